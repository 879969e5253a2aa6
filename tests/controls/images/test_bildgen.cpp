#include "bildgen/bildgen.h"
#include "bildgen/fensterbild.h"
#include "bildgen/formbilder.h"
#include "bildgen/traeger.h"

#include "support/uitest.h"

#include <QFile>

namespace frigano {
namespace {

using BildgenTest = test::UiTest;

const QString kQuelle = QStringLiteral(FRIGANO_SOURCE_DIR);

QString lesen(const QString &name)
{
    QFile f(kQuelle + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The committed strips and their description are what the generator writes.
TEST_F(BildgenTest, RegeneratedStripsMatchTheCommittedOnes)
{
    QList<bildgen::Eintrag> eintraege;
    QString fehler;
    ASSERT_TRUE(bildgen::LeseManifest(lesen(QStringLiteral("/tools/bildgen/manifest.txt")),
                                      eintraege,
                                      fehler))
            << fehler.toStdString();
    bildgen::Ergebnis ergebnis;
    ASSERT_TRUE(bildgen::Erzeuge(eintraege,
                                 kQuelle + QStringLiteral("/tools/bildgen/tango"),
                                 ergebnis,
                                 fehler))
            << fehler.toStdString();
    QList<bildgen::FormBild> formBilder;
    ASSERT_TRUE(bildgen::LeseFormManifest(lesen(QStringLiteral("/tools/bildgen/kuehlform16.txt")),
                                          formBilder,
                                          fehler))
            << fehler.toStdString();
    QImage formStreifen;
    QString formText;
    ASSERT_TRUE(bildgen::ErzeugeFormStreifen(formBilder,
                                             kQuelle + QStringLiteral("/tools/bildgen/tango"),
                                             QStringLiteral("The main window's strip ImageList1"),
                                             QStringLiteral("kuehlform16.png"),
                                             formStreifen,
                                             formText,
                                             fehler))
            << fehler.toStdString();
    const QImage s16(kQuelle + QStringLiteral("/data/images/images16.png"));
    const QImage s32(kQuelle + QStringLiteral("/data/images/images32.png"));
    const QImage form(kQuelle + QStringLiteral("/data/images/kuehlform16.png"));
    EXPECT_EQ(s16.convertToFormat(QImage::Format_ARGB32), ergebnis.Streifen16)
            << "regenerate with: frigano_bildgen tools/bildgen data/images";
    EXPECT_EQ(s32.convertToFormat(QImage::Format_ARGB32), ergebnis.Streifen32);
    EXPECT_EQ(form.convertToFormat(QImage::Format_ARGB32), formStreifen);
    EXPECT_EQ(QImage(kQuelle + QStringLiteral("/data/images/") + bildgen::kFensterbildDatei)
                      .convertToFormat(QImage::Format_RGB32),
              bildgen::ZeichneFensterbild());
    const QImage traeger(kQuelle + QStringLiteral("/data/images/") + bildgen::kTraegerDatei);
    EXPECT_EQ(traeger.convertToFormat(QImage::Format_RGB32), bildgen::ZeichneTraeger());
    EXPECT_EQ(lesen(QStringLiteral("/data/images/README.md")),
              ergebnis.Liesmich + formText + bildgen::FensterbildText()
                      + bildgen::TraegerLiesmich());
    ASSERT_EQ(ergebnis.Pfeile.size(), 3);
    for (const auto &[block, bild] : std::as_const(ergebnis.Pfeile)) {
        SCOPED_TRACE(block.toStdString());
        const QImage datei(kQuelle + QStringLiteral("/data/images/") + bildgen::PfeilDatei(block));
        EXPECT_EQ(datei.convertToFormat(QImage::Format_RGB32), bild);
    }
}

TEST_F(BildgenTest, UnfilteredPngKeepsEveryPixelAndAlpha)
{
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
