/*
 * Tests report pictures. QR matrices are turned into images; JPEG and BMP bytes are read from the
 * escaped text of "°GX" lines into a GrafikListe that finds entries by name; and
 * GrafikPlatzieren() places a picture by its options on a page described by BildSeite. The fixture
 * tests render whole documents in which "°GX" registers a picture under a name and "°GN" or "°KL"
 * lines call it up. A picture must be registered before its call. Missing or rejected pictures are
 * reported through ui, and nothing is drawn for them.
 */
#include "drucktest.h"

#include "support/bilddaten.h"

#include "print/berichtbilder.h"

#include "draw/bitmap.h"
#include "base/codec1252.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano::test {
namespace {

// This is where the page icon is drawn, so picture counts leave it out.
const QRect kIconFeld(90, 50, 32, 32);

// Bytes as the escaped text of a "°GX" line: "\0", "\\", "\n", "\r", the rest as 8-bit
// characters.
QString escaped(const QByteArray &Bytes)
{
    QString text;
    for (const char b : Bytes) {
        switch (b) {
        // Zero, the backslash and the line ends are written as two-character escapes so the whole
        // byte run fits on one text line.
        case 0:
            text += QStringLiteral("\\0");
            break;
        case '\\':
            text += QStringLiteral("\\\\");
            break;
        case '\n':
            text += QStringLiteral("\\n");
            break;
        case '\r':
            text += QStringLiteral("\\r");
            break;
        default:
            // Every other byte becomes one character through the 8-bit codepage, so the reading
            // side can map it back byte for byte.
            text += fromAnsi(&b, 1);
        }
    }
    return text;
}

// The data is read row by row. Cells (0,0) and (1,1) are black, each becoming a 5 × 5 block:
// pixels 0..4 and 5..9. Pixel (5,4) falls in cell (1,0), whose data is '0', so it is white.
TEST(Berichtbilder, QrMatrixIsEnlargedFiveTimes)
{
    QString fehler;
    const QImage bild = qrBild(QStringLiteral("w=2,h=2,data=1001"), fehler);
    ASSERT_EQ(bild.size(), QSize(10, 10));
    EXPECT_TRUE(fehler.isEmpty());
    const QColor schwarz(Qt::black);
    const QColor weiss(Qt::white);
    EXPECT_EQ(bild.pixelColor(0, 0), schwarz);
    EXPECT_EQ(bild.pixelColor(4, 4), schwarz);
    EXPECT_EQ(bild.pixelColor(5, 5), schwarz);
    EXPECT_EQ(bild.pixelColor(9, 9), schwarz);
    EXPECT_EQ(bild.pixelColor(5, 4), weiss);
    EXPECT_EQ(bild.pixelColor(9, 0), weiss);
    EXPECT_EQ(bild.pixelColor(0, 9), weiss);
}

// 3 × 2 needs six digits but gets three, the data key is missing, sizes are negative, or the
// matrix is too large. An unknown key is reported together with the rest of the text from that key
// on.
TEST(Berichtbilder, RejectedQrData)
{
    struct Fall
    {
        QString daten;
        QString meldung;
    };
    const Fall faelle[] = {
            {QStringLiteral("w=3,h=2,data=101"), meldungQrDaten()},
            {QStringLiteral("w=2,h=2"), meldungQrDaten()},
            {QStringLiteral("w=-1,h=-1,data=1"), meldungQrDaten()},
            {QStringLiteral("w=2,x=1,data=1001"),
             meldungQrKennung() + QStringLiteral("x=1,data=1001")},
            {QStringLiteral("w=99999,h=99999,data=1"), meldungQrDaten()},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.daten.toStdString());
        QString fehler;
        EXPECT_TRUE(qrBild(fall.daten, fehler).isNull());
        EXPECT_EQ(fehler, fall.meldung);
    }
}

// Blue is checked within 8 for JPEG, whose compression is lossy, but exactly for BMP.
TEST(Berichtbilder, JpegAndBmpFromEscapedBytes)
{
    QImage quelle(40, 20, QImage::Format_RGB888);
    quelle.fill(QColor(0, 0, 255));
    const QByteArray jpeg = jpegBytes(quelle);
    ASSERT_FALSE(jpeg.isEmpty());
    QByteArray bmp;
    {
        QBuffer puffer(&bmp);
        puffer.open(QIODevice::WriteOnly);
        quelle.save(&puffer, "BMP");
    }

    GrafikListe liste;
    QString fehler;
    ASSERT_TRUE(liste.registrieren(grafikRegistrierungLesen(QStringLiteral("°GXFoto|JPG|")
                                                            + escaped(jpeg)),
                                   3,
                                   fehler));
    ASSERT_TRUE(liste.registrieren(grafikRegistrierungLesen(QStringLiteral("°GXkarte|BMP|")
                                                            + escaped(bmp)),
                                   4,
                                   fehler));
    // Looking up "foto" finds the picture registered as "Foto".
    const tgrafikeintrag *foto = liste.finden(QStringLiteral("foto"));
    ASSERT_NE(foto, nullptr);
    EXPECT_EQ(foto->Bild.size(), QSize(40, 20));
    EXPECT_NEAR(foto->Bild.pixelColor(20, 10).blue(), 255, 8);
    EXPECT_EQ(foto->Zeile, 3);
    const tgrafikeintrag *karte = liste.finden(QStringLiteral("karte"));
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(karte->Bild.pixelColor(1, 1), QColor(0, 0, 255));

    // A name registered again keeps the first picture; broken bytes give no picture.
    EXPECT_FALSE(liste.registrieren(grafikRegistrierungLesen(QStringLiteral("°GXfoto|BMP|")
                                                             + escaped(bmp)),
                                    5,
                                    fehler));
    EXPECT_EQ(liste.finden(QStringLiteral("foto"))->Art, QStringLiteral("JPG"));
    EXPECT_TRUE(jpegBild(jpeg.left(jpeg.size() / 3)).isNull());
    EXPECT_TRUE(jpegBild(QByteArrayLiteral("keine Bilddaten")).isNull());
    EXPECT_TRUE(bmpBild(bmp.left(20)).isNull());

    // A BMP stored top-down is read; cut inside its header it gives no picture.
    ASSERT_TRUE(liste.registrieren(grafikRegistrierungLesen(QStringLiteral("°GXoben|BMP|")
                                                            + escaped(test::kopfstehendesBmp())),
                                   6,
                                   fehler));
    EXPECT_EQ(liste.finden(QStringLiteral("oben"))->Bild.size(), QSize(40, 30));
    EXPECT_EQ(liste.finden(QStringLiteral("oben"))->Bild.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(bmpBild(test::kopfstehendesBmp().left(100)).isNull());
}

// The usable width is 2100 less both margins, 1700. Widths given without % are in mm: B30 gives
// 300, and the height keeps the 2:1 ratio. A negative O or L counts from the bottom or right edge,
// for example y = 2970 - 200 - 150. Z centres: 200 + (1700 - 500) / 2 = 800. Only the placements
// with O leave YWeiter false.
TEST(Berichtbilder, PlacementOptions)
{
    // A4, 20 mm margins, the flow at 500; the picture 100 x 50 pixels (= 0.1 mm).
    BildSeite seite;
    seite.Breite = 2100;
    seite.Hoehe = 2970;
    seite.Links = 200;
    seite.Rechts = 200;
    seite.Einzug = 127;
    seite.Y = 500;
    seite.UntenReserve = 235;
    struct Fall
    {
        QString optionen;
        QRect rechteck;
        bool yWeiter;
    };
    const Fall faelle[] = {
            {QString(), QRect(327, 500, 100, 50), true}, // own size at the indent
            {QStringLiteral("B50%"), QRect(327, 500, 850, 425), true}, // half the usable width
            {QStringLiteral("B150%"), QRect(327, 500, 2100, 1050), true},
            {QStringLiteral("B30,O-20"), QRect(327, 2970 - 150 - 200, 300, 150), false},
            {QStringLiteral("B40,L-30"), QRect(2100 - 300 - 400, 500, 400, 200), true},
            {QStringLiteral("B50,Z"), QRect(800, 500, 500, 250), true},
            {QStringLiteral("L15,O30"), QRect(150, 300, 100, 50), false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.optionen.toStdString());
        const GrafikAufruf aufruf = grafikAufrufLesen(QStringLiteral("bild,") + fall.optionen);
        const BildPlatz platz = GrafikPlatzieren(QSize(100, 50), aufruf.Optionen, seite);
        EXPECT_EQ(platz.Rechteck, fall.rechteck);
        EXPECT_EQ(platz.Hoehe, fall.rechteck.height());
        EXPECT_EQ(platz.YWeiter, fall.yWeiter);
    }
}

// B100 asks for 1000 × 1000 from y 2500, which runs past the bottom reserve, so the picture is
// scaled down.
TEST(Berichtbilder, TallPictureNearTheBottomIsShrunkToThePage)
{
    BildSeite seite;
    seite.Breite = 2100;
    seite.Hoehe = 2970;
    seite.Links = 200;
    seite.Rechts = 200;
    seite.Y = 2500;
    seite.UntenReserve = 235;
    const GrafikAufruf aufruf = grafikAufrufLesen(QStringLiteral("bild,B100,Z"));
    const BildPlatz platz = GrafikPlatzieren(QSize(100, 100), aufruf.Optionen, seite);
    // Ends just over 4 mm above the bottom reserve, its width in proportion, centred again.
    EXPECT_EQ(platz.Rechteck.bottom() + 1, 2970 - 235 - 40 - 1);
    EXPECT_EQ(platz.Rechteck.width(), platz.Rechteck.height());
    EXPECT_EQ(platz.Rechteck.x(), 200 + (1700 - platz.Rechteck.width()) / 2);

    // With Notiz set, the gap above the bottom reserve doubles from 40 to 80.
    seite.Notiz = true;
    EXPECT_EQ(GrafikPlatzieren(QSize(100, 100), aufruf.Optionen, seite).Rechteck.bottom() + 1,
              2970 - 235 - 80 - 1);
}

class BilderDruck : public DruckTest
{
protected:
    // The pictures drawn besides the page icon.
    QList<RecordedPicture> bilder() const
    {
        QList<RecordedPicture> ergebnis;
        for (const auto &b : aufnahme->pictures) {
            if (b.rect != kIconFeld) {
                ergebnis.append(b);
            }
        }
        return ergebnis;
    }
};

// The 2 × 2 matrix becomes a 10 × 10 image and is drawn 200 × 200 (B20) at the margins. The text
// after it starts at 200 + 200 + 2, and no message is shown.
TEST_F(BilderDruck, RegisteredPictureIsPlacedInTheFlowByItsNameInAnyCase)
{
    zeilen({QStringLiteral("°GXlogo|QRDATA|w=2,h=2,data=1001"),
            QStringLiteral("°GNLogo,B20"),
            QStringLiteral("danach")});
    rendern();
    ASSERT_EQ(bilder().size(), 1);
    EXPECT_EQ(bilder().first().rect, QRect(200, 200, 200, 200));
    EXPECT_EQ(bilder().first().size, QSize(10, 10));
    EXPECT_EQ(aufnahme->find(QStringLiteral("danach")).y, 402);
    EXPECT_TRUE(ui.texts().isEmpty());
}

// "spaeter" is called before its registration and is reported once; the test expects "unbekannt"
// twice. No picture takes room, so "Text" stays on the first line.
TEST_F(BilderDruck, PictureCalledBeforeItsRegistrationIsReportedOnceAndNotDrawn)
{
    zeilen({QStringLiteral("°GNspaeter"),
            QStringLiteral("°GXspaeter|QRDATA|w=2,h=2,data=1001"),
            QStringLiteral("°GNunbekannt"),
            QStringLiteral("Text")});
    rendern();
    EXPECT_TRUE(bilder().isEmpty());
    EXPECT_EQ(ui.texts(),
              (QStringList{meldungGrafikFehlt() + QStringLiteral("spaeter"),
                           meldungGrafikFehlt() + QStringLiteral("unbekannt"),
                           meldungGrafikFehlt() + QStringLiteral("unbekannt")}));
    EXPECT_EQ(aufnahme->find(QStringLiteral("Text")).y, 202);
}

// The rejected matrix is reported as an error request whose text holds the QR data message.
TEST_F(BilderDruck, RejectedMatrixIsReportedAndPlacesNothing)
{
    zeilen({QStringLiteral("°GXqr|QRDATA|w=3,h=2,data=101"),
            QStringLiteral("°GNqr"),
            QStringLiteral("Text")});
    rendern();
    ASSERT_FALSE(ui.requests.isEmpty());
    EXPECT_EQ(ui.requests.first().kind, QStringLiteral("error"));
    EXPECT_TRUE(ui.requests.first().text.contains(meldungQrDaten()));
    EXPECT_TRUE(bilder().isEmpty());
}

// The head picture (B10, 100 × 100) is drawn on both pages. Each page's text starts below it, at
// 200 + 100 + 2.
TEST_F(BilderDruck, HeadPictureMovesTheContentOfItsPagesDown)
{
    zeilen({QStringLiteral("°GXlogo|QRDATA|w=2,h=2,data=1001"),
            QStringLiteral("°KLlogo,B10"),
            QStringLiteral("A"),
            QStringLiteral("°XA"),
            QStringLiteral("B")});
    rendern();
    ASSERT_EQ(seiten.Anzahl(), 2);
    ASSERT_EQ(bilder().size(), 2);
    EXPECT_EQ(bilder()[0].rect, QRect(200, 200, 100, 100));
    EXPECT_EQ(bilder()[1].page, 1);
    EXPECT_EQ(aufnahme->find(QStringLiteral("A")).y, 302);
    EXPECT_EQ(aufnahme->find(QStringLiteral("B")).y, 302);
}

} // namespace
} // namespace frigano::test
