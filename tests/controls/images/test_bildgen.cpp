/*
 * Checks the picture generator against the files kept in the source tree. erzeugen reads the icon
 * manifest and the form manifest and draws the 16 and 32 pixel strips and the form strip into one
 * Streifen. The first test compares these, the pictures from ZeichneFensterbild, ZeichneTraeger
 * and the arrows, and the README text with what lies under data/images. Further tests check the
 * tolerance allowed to strips written on another processor, the generator's own straight-alpha
 * conversion, its unfiltered PNG writer, and the messages for broken manifests.
 */
#include "bildgen/bildgen.h"
#include "bildgen/fensterbild.h"
#include "bildgen/formbilder.h"
#include "bildgen/traeger.h"

#include "base/bildnamen.h"

#include "support/bildvergleich.h"
#include "support/uitest.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

namespace frigano {
namespace {

using BildgenTest = test::UiTest;

// Every path below starts with a slash and is appended to this source root.
const QString kQuelle = QStringLiteral(FRIGANO_SOURCE_DIR);

// Returns the whole file as UTF-8 text, or an empty string when it cannot be opened, so a missing
// file is reported by whatever then reads the text.
QString lesen(const QString &name)
{
    QFile f(kQuelle + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The strips as the generator draws them now.
struct Streifen
{
    bildgen::Ergebnis ergebnis;
    QImage form;
    QString formText;
};

// ASSERT macros in a void helper return only from the helper, so the caller wraps it in
// ASSERT_NO_FATAL_FAILURE to stop the test. The icon strips go to Neu.ergebnis; the form strip
// comes from a separate manifest and the same tango folder, its image going to Neu.form and its
// README part to Neu.formText.
void erzeugen(Streifen &Neu)
{
    QList<bildgen::Eintrag> eintraege;
    QString fehler;
    ASSERT_TRUE(bildgen::LeseManifest(lesen(QStringLiteral("/tools/bildgen/manifest.txt")),
                                      eintraege,
                                      fehler))
            << fehler.toStdString();
    ASSERT_TRUE(bildgen::Erzeuge(eintraege,
                                 kQuelle + QStringLiteral("/tools/bildgen/tango"),
                                 Neu.ergebnis,
                                 fehler))
            << fehler.toStdString();
    QList<bildgen::FormBild> formBilder;
    ASSERT_TRUE(bildgen::LeseFormManifest(lesen(QStringLiteral("/tools/bildgen/kuehlform16.txt")),
                                          formBilder,
                                          fehler))
            << fehler.toStdString();
    ASSERT_TRUE(bildgen::ErzeugeFormStreifen(formBilder,
                                             kQuelle + QStringLiteral("/tools/bildgen/tango"),
                                             QStringLiteral("The main window's strip ImageList1"),
                                             QStringLiteral("kuehlform16.png"),
                                             Neu.form,
                                             Neu.formText,
                                             fehler))
            << fehler.toStdString();
}

// The strips as the generator wrote them with Qt's conversion to straight alpha on a
// processor of another kind: a step off here and there where a pixel is partly transparent.
const QString kAndererProzessor = kQuelle
                                  + QStringLiteral("/tests/controls/images/anderer-prozessor/");

// Converts to straight-alpha ARGB32, the format the generated strips are compared in; a file that
// does not load gives a null image, which compares unequal.
QImage lesenArgb(const QString &Datei)
{
    return QImage(Datei).convertToFormat(QImage::Format_ARGB32);
}

// The committed strips and their description are what the generator writes, on any machine.
// Strips written on another processor with Qt's rounding still pass for them.
TEST_F(BildgenTest, RegeneratedStripsMatchTheCommittedOnes)
{
    Streifen neu;
    ASSERT_NO_FATAL_FAILURE(erzeugen(neu));
    const QString daten = kQuelle + QStringLiteral("/data/images/");
    EXPECT_EQ(lesenArgb(daten + QStringLiteral("images16.png")), neu.ergebnis.Streifen16)
            << "regenerate with: frigano_bildgen tools/bildgen data/images";
    EXPECT_EQ(lesenArgb(daten + QStringLiteral("images32.png")), neu.ergebnis.Streifen32);
    EXPECT_EQ(lesenArgb(daten + QStringLiteral("kuehlform16.png")), neu.form);
    // The exact checks above hold only for the committed files; this loop applies the looser
    // comparison to both folders, so strips from the other processor must match within alpha
    // rounding.
    for (const QString &ordner : {daten, kAndererProzessor}) {
        SCOPED_TRACE(ordner.toStdString());
        EXPECT_TRUE(
                test::gleichBisAufAlphaRundung(lesenArgb(ordner + QStringLiteral("images16.png")),
                                               neu.ergebnis.Streifen16));
        EXPECT_TRUE(
                test::gleichBisAufAlphaRundung(lesenArgb(ordner + QStringLiteral("images32.png")),
                                               neu.ergebnis.Streifen32));
        EXPECT_TRUE(test::gleichBisAufAlphaRundung(lesenArgb(ordner
                                                             + QStringLiteral("kuehlform16.png")),
                                                   neu.form));
    }
    // The window picture, the carrier picture and the arrows are compared as RGB32, so only their
    // colours must match what is drawn, not their alpha.
    EXPECT_EQ(QImage(kQuelle + QStringLiteral("/data/images/") + bildgen::kFensterbildDatei)
                      .convertToFormat(QImage::Format_RGB32),
              bildgen::ZeichneFensterbild());
    const QImage traeger(kQuelle + QStringLiteral("/data/images/") + bildgen::kTraegerDatei);
    EXPECT_EQ(traeger.convertToFormat(QImage::Format_RGB32), bildgen::ZeichneTraeger());
    // The README is the four generated text parts joined in this order; changing any part or the
    // order changes the expected file.
    EXPECT_EQ(lesen(QStringLiteral("/data/images/README.md")),
              neu.ergebnis.Liesmich + neu.formText + bildgen::FensterbildText()
                      + bildgen::TraegerLiesmich());
    // Exactly three arrow pictures are expected, each keyed by its block name, which also gives
    // its file name through PfeilDatei.
    ASSERT_EQ(neu.ergebnis.Pfeile.size(), 3);
    for (const auto &[block, bild] : std::as_const(neu.ergebnis.Pfeile)) {
        SCOPED_TRACE(block.toStdString());
        const QImage datei(kQuelle + QStringLiteral("/data/images/") + bildgen::PfeilDatei(block));
        EXPECT_EQ(datei.convertToFormat(QImage::Format_RGB32), bild);
    }
}

// The rounding allowed between machines still tells a broken picture: one icon of the other
// processor's strip moved, missing, swapped or recoloured no longer matches the committed
// strip.
TEST_F(BildgenTest, BrokenIconFailsTheStripComparison)
{
    const QImage committed = lesenArgb(kQuelle + QStringLiteral("/data/images/images16.png"));
    const QImage anders = lesenArgb(kAndererProzessor + QStringLiteral("images16.png"));
    // The other processor's strip must pass unchanged first, so each failure below comes from the
    // single change made to it.
    ASSERT_TRUE(test::gleichBisAufAlphaRundung(anders, committed));
    // Maps a picture value to its 16 pixel cell in a grid 32 cells wide: index 33, for example,
    // lies at x = 16, y = 16.
    const auto zelle = [](tbild Bild) {
        const int n = ImageIndexOfBild(Bild);
        return QRect((n % 32) * 16, (n / 32) * 16, 16, 16);
    };
    const QRect ok = zelle(bi_ok);
    // A pixel of the ok icon that is opaque and one that is partly transparent.
    QPoint deckend(-1, -1);
    QPoint halb(-1, -1);
    // Scans the cell in row order and keeps the last opaque and the last partly transparent pixel
    // found; the ASSERTs below stop the test if the icon has neither.
    for (int y = ok.top(); y <= ok.bottom(); ++y) {
        for (int x = ok.left(); x <= ok.right(); ++x) {
            const int a = qAlpha(anders.pixel(x, y));
            if (a == 255) {
                deckend = QPoint(x, y);
            } else if (a > 0) {
                halb = QPoint(x, y);
            }
        }
    }
    ASSERT_GE(deckend.x(), 0);
    ASSERT_GE(halb.x(), 0);
    // Returns a copy with red moved by Schritte, upward below 128 and downward otherwise, so it
    // stays within 0 to 255: red 250 with 2 steps becomes 248.
    const auto faerben = [&anders](QPoint Ort, int Schritte) {
        QImage b = anders;
        const QRgb p = b.pixel(Ort);
        const int rot = qRed(p) < 128 ? qRed(p) + Schritte : qRed(p) - Schritte;
        b.setPixel(Ort, qRgba(rot, qGreen(p), qBlue(p), qAlpha(p)));
        return b;
    };
    // Source composition makes painting replace pixels; under the default blending a transparent
    // fill would leave the icon unchanged.
    const auto zeichnen = [&anders](auto Malen) {
        QImage b = anders;
        QPainter p(&b);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        Malen(p);
        return b;
    };
    const struct
    {
        const char *was;
        QImage bild;
    } faelle[] = {
            {"moved one pixel right", zeichnen([&](QPainter &p) {
                 p.fillRect(ok, Qt::transparent);
                 // Copies all but the last column and draws it one pixel to the right, so the
                 // moved icon still fits its cell.
                 p.drawImage(ok.topLeft() + QPoint(1, 0), anders.copy(ok.adjusted(0, 0, -1, 0)));
             })},
            {"missing", zeichnen([&](QPainter &p) { p.fillRect(ok, Qt::transparent); })},
            {"swapped with cancel", zeichnen([&](QPainter &p) {
                 // anders is the untouched original, so the second draw still copies the ok icon
                 // although b already holds cancel in its place.
                 p.drawImage(ok.topLeft(), anders.copy(zelle(bi_cancel)));
                 p.drawImage(zelle(bi_cancel).topLeft(), anders.copy(ok));
             })},
            {"opaque pixel one step off", faerben(deckend, 1)},
            {"partly transparent pixel two steps off", faerben(halb, 2)},
    };
    // Each case alters one icon of a strip that passed above and must now fail, down to one red
    // step on an opaque pixel or two on a partly transparent one.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_FALSE(test::gleichBisAufAlphaRundung(f.bild, committed));
    }
}

// The generator's own straight alpha: halves rounded up, each value premultiplied again
// gives the pixel it came from.
TEST_F(BildgenTest, StraightAlphaIsTheSameOnEveryMachine)
{
    // Both cases of the strips where processors disagreed: 3 x 255 / 6 and 133 x 255 / 238
    // are exact halves.
    QImage halbe(3, 1, QImage::Format_ARGB32_Premultiplied);
    // Premultiplied 3 at alpha 6 gives 3 x 255 / 6 = 127.5, rounded up to 128 (0x80), hence
    // 0x06808080 below; red 133 at 238 gives 142.5, so 143 (0x8F).
    halbe.setPixel(0, 0, qRgba(3, 3, 3, 6));
    halbe.setPixel(1, 0, qRgba(133, 135, 131, 238));
    halbe.setPixel(2, 0, qRgba(0, 0, 0, 0));
    const QImage gerade = bildgen::GeradesAlpha(halbe);
    EXPECT_EQ(gerade.format(), QImage::Format_ARGB32);
    EXPECT_EQ(gerade.pixel(0, 0), 0x06808080u);
    // The other channels round normally: 135 x 255 / 238 = 144.6 gives 145 (0x91) and 131 gives
    // 140.4, so 140 (0x8C).
    EXPECT_EQ(gerade.pixel(1, 0), 0xEE8F918Cu);
    EXPECT_EQ(gerade.pixel(2, 0), 0u);

    // Row a holds alpha a and column c a channel value clamped to a, so every pixel is valid
    // premultiplied data; all 65,536 pairs must round-trip.
    QImage alle(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            const int k = std::min(a, c);
            alle.setPixel(c, a, qRgba(k, k / 2, 0, a));
        }
    }
    const QImage zurueck = bildgen::GeradesAlpha(alle);
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            // Premultiplying the straight result again must give back the exact input pixel;
            // ASSERT stops at the first mismatch and names its value and alpha.
            ASSERT_EQ(qPremultiply(zurueck.pixel(c, a)), alle.pixel(c, a))
                    << c << " at alpha " << a;
        }
    }
}

TEST_F(BildgenTest, UnfilteredPngKeepsEveryPixelAndAlpha)
{
    // The set pixels cover full opacity, half alpha and alpha 1 on a transparent background; read
    // back with Qt's PNG decoder, the image must equal the one written.
    QImage bild(5, 3, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    bild.setPixelColor(0, 0, QColor(255, 0, 0));
    bild.setPixelColor(4, 2, QColor(10, 20, 30, 128));
    bild.setPixelColor(2, 1, QColor(0, 0, 255, 1));
    const QByteArray png = bildgen::PngOhneFilter(bild);
    QImage gelesen;
    ASSERT_TRUE(gelesen.loadFromData(png, "PNG"));
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_ARGB32), bild);
}

// Each case edits one line of the real manifest and expects LeseManifest to fail with a message
// holding the given words; the contains check makes sure the edit really changes the text. The
// last case drops the bi_bilderanzahl line so the manifest ends before it.
TEST_F(BildgenTest, ManifestMistakesAreNamed)
{
    const QString manifest = lesen(QStringLiteral("/tools/bildgen/manifest.txt"));
    struct Fall
    {
        QString von;
        QString nach;
        const char *meldung;
    };
    const Fall faelle[] = {
            {QStringLiteral("bi_cancel tango"),
             QStringLiteral("bi_retry tango"),
             "expected bi_cancel"},
            {QStringLiteral("bi_Montage same bi_Material"),
             QStringLiteral("bi_Montage same bi_ok"),
             "does not share"},
            {QStringLiteral("bi_Plugin none"),
             QStringLiteral("bi_Plugin glyph ok"),
             "has no picture of its own"},
            {QStringLiteral("bi_ok glyph ok"), QStringLiteral("bi_ok glyph nix"), "unknown glyph"},
            {QStringLiteral("bi_Frau tile F CC0000"),
             QStringLiteral("bi_Frau tile F red"),
             "RRGGBB"},
            {QStringLiteral("bi_Frau tile F CC0000"),
             QStringLiteral("bi_Frau tile FRA CC0000"),
             "one or two"},
            {QStringLiteral("bi_Android tile AN 5C3566\nbi_bilderanzahl none"),
             QStringLiteral("bi_Android tile AN 5C3566"),
             "ends before"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.meldung);
        ASSERT_TRUE(manifest.contains(f.von));
        QList<bildgen::Eintrag> eintraege;
        QString fehler;
        QString geaendert = manifest;
        geaendert.replace(f.von, f.nach);
        EXPECT_FALSE(bildgen::LeseManifest(geaendert, eintraege, fehler));
        EXPECT_TRUE(fehler.contains(QLatin1String(f.meldung))) << fehler.toStdString();
    }

    // Two values that would look alike.
    QList<bildgen::Eintrag> eintraege;
    QString fehler;
    QString doppelt = manifest;
    // Gives bi_Frau the glyph bi_ok already uses: the manifest still parses, and only Erzeuge
    // refuses the pair, naming bi_Frau in its message.
    doppelt.replace(QStringLiteral("bi_Frau tile F CC0000"), QStringLiteral("bi_Frau glyph ok"));
    ASSERT_TRUE(bildgen::LeseManifest(doppelt, eintraege, fehler)) << fehler.toStdString();
    bildgen::Ergebnis ergebnis;
    EXPECT_FALSE(bildgen::Erzeuge(eintraege,
                                  kQuelle + QStringLiteral("/tools/bildgen/tango"),
                                  ergebnis,
                                  fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("looks like bi_Frau"))) << fehler.toStdString();
}

TEST_F(BildgenTest, FormManifestMistakesAreNamed)
{
    // A line is a position, a kind with its arguments and, after a bar, a text; positions must
    // rise, so 70 after 70 is refused, and a single line at 96 gets the same message.
    const struct
    {
        const char *zeile;
        const char *meldung;
    } faelle[] = {
            {"70 glyph clock | a\n70 glyph ok | b", "rising position"},
            {"96 glyph clock | a", "rising position"},
            {"70 glyph clock", "position kind"},
            {"70 paint x | a", "position kind"},
            {"70 glyph nix | a", "unknown glyph"},
            {"70 tile ABC 112233 | a", "RRGGBB"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeile);
        QList<bildgen::FormBild> bilder;
        QString fehler;
        EXPECT_FALSE(bildgen::LeseFormManifest(QString::fromUtf8(f.zeile), bilder, fehler));
        EXPECT_TRUE(fehler.contains(QLatin1String(f.meldung))) << fehler.toStdString();
    }
}

} // namespace
} // namespace frigano
