/*
 * Checks the FensterDruck settings record. lesen() fills it from the FensterDruck section of a
 * TIniFile2, applying defaults and range checks, and schreiben() writes it back.
 * FensterDruckLayout does the same for a layout form's subset of keys plus the thumbnail width.
 * The fixture fixes the program's documents path so the default file name is predictable.
 * mitWert() writes one key and reads the whole record back.
 */
#include "print/vorschau/logic/fensterdruck.h"

#include "base/inifile2.h"
#include "base/proginfo.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class FensterDruckTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // The default Filename is this folder, as the empty-section test shows.
        progInfo().EigenePfad = QStringLiteral("/home/anna/Dokumente/");
    }

    FensterDruck mitWert(const QString &Key, const QString &Wert)
    {
        ini.WriteString(QStringLiteral("FensterDruck"), Key, Wert);
        // Each call reads the whole section, so keys from earlier writes stay unless the section
        // is erased first.
        return FensterDruck::lesen(ini);
    }

    TIniFile2 ini;
};

TEST_F(FensterDruckTest, EmptySectionGivesTheDefaults)
{
    const FensterDruck e = FensterDruck::lesen(ini);
    // Defaults: auto-open, print limits and large symbols on; grey view, internal copies, the
    // shown note and external PDF off; 100 % in the set-percentage state.
    EXPECT_TRUE(e.AutoOpen);
    EXPECT_EQ(e.Filename, QStringLiteral("/home/anna/Dokumente/"));
    EXPECT_EQ(e.ZoomState, ZoomZustand::zsZoomOther);
    EXPECT_EQ(e.Zoom, 100);
    EXPECT_FALSE(e.DiaSW);
    EXPECT_TRUE(e.Druckgrenze);
    EXPECT_FALSE(e.MehrfachIntern);
    EXPECT_FALSE(e.MehrfachdruckHintShown);
    EXPECT_FALSE(e.externalPDF);
    EXPECT_TRUE(e.big_icons);
}

TEST_F(FensterDruckTest, StoredZoomIsRoundedHalfToEvenAndKeptInRange)
{
    // The stored zoom is a fraction with a decimal comma, read as percent and rounded half to
    // even: 0,125 → 12.5 → 12, 0,375 → 37.5 → 38, 2,125 → 212.5 → 212. Unreadable text gives 10,
    // and results stay within 10..400: 9 → 400, -3 → 10. A ZoomState above the range becomes
    // zsZoomToFit; a negative or unreadable one becomes zsZoomOther.
    const struct
    {
        const char *Key;
        const char *Wert;
        ZoomZustand Zustand;
        int Zoom;
    } faelle[] = {
            {"ZoomState", "7", ZoomZustand::zsZoomToFit, 100},
            {"ZoomState", "-2", ZoomZustand::zsZoomOther, 100},
            {"ZoomState", "99999999999999", ZoomZustand::zsZoomToFit, 100},
            {"ZoomState", "abc", ZoomZustand::zsZoomOther, 100},
            {"ZoomState", "2", ZoomZustand::zsZoomToHeight, 100},
            {"zoom", "1,3", ZoomZustand::zsZoomOther, 130},
            {"zoom", "0,555", ZoomZustand::zsZoomOther, 56},
            {"zoom", "0,125", ZoomZustand::zsZoomOther, 12},
            {"zoom", "0,375", ZoomZustand::zsZoomOther, 38},
            {"zoom", "2,125", ZoomZustand::zsZoomOther, 212},
            {"zoom", "abc", ZoomZustand::zsZoomOther, 10},
            {"zoom", "9", ZoomZustand::zsZoomOther, 400},
            {"zoom", "1e300", ZoomZustand::zsZoomOther, 400},
            {"zoom", "-3", ZoomZustand::zsZoomOther, 10},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.Key) + "=" + f.Wert);
        // Erasing first makes each row stand alone.
        ini.EraseSection(QStringLiteral("FensterDruck"));
        const FensterDruck e = mitWert(QString::fromUtf8(f.Key), QString::fromUtf8(f.Wert));
        EXPECT_EQ(e.ZoomState, f.Zustand);
        EXPECT_EQ(e.Zoom, f.Zoom);
    }
}

TEST_F(FensterDruckTest, ZoomIsWrittenOnlyForASetPercentage)
{
    // Only the set-percentage state writes zoom=; a fitting state leaves the line out.
    FensterDruck e;
    e.ZoomState = ZoomZustand::zsZoomOther;
    e.Zoom = 130;
    e.schreiben(ini);
    // 130 % is written as 1,300, with three decimals and a comma.
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("zoom=1,300")));
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("ZoomState=0")));

    // A fresh ini for the second write, so no zoom= line is left from the first.
    TIniFile2 breite;
    e.ZoomState = ZoomZustand::zsZoomToWidth;
    e.schreiben(breite);
    EXPECT_TRUE(breite.Lines().contains(QStringLiteral("ZoomState=1")));
    for (const QString &zeile : breite.Lines()) {
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("zoom="))) << zeile.toStdString();
    }
}

TEST_F(FensterDruckTest, SettingsSurviveAWriteAndRead)
{
    FensterDruck e;
    e.AutoOpen = false;
    e.Filename = QStringLiteral("/h/docs/alt.pdf");
    e.Zoom = 70;
    e.DiaSW = true;
    e.Druckgrenze = false;
    e.MehrfachIntern = true;
    e.MehrfachdruckHintShown = true;
    e.externalPDF = true;
    e.big_icons = false;
    // Every field differs from its default, so a field that is not written or not read back fails
    // the round trip.
    e.schreiben(ini);
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("big_icons=0")));
    EXPECT_TRUE(ini.Lines().contains(QStringLiteral("DiaSW=1")));

    const FensterDruck r = FensterDruck::lesen(ini);
    EXPECT_FALSE(r.AutoOpen);
    EXPECT_EQ(r.Filename, e.Filename);
    EXPECT_EQ(r.Zoom, 70);
    EXPECT_TRUE(r.DiaSW);
    EXPECT_FALSE(r.Druckgrenze);
    EXPECT_TRUE(r.MehrfachIntern);
    EXPECT_TRUE(r.MehrfachdruckHintShown);
    EXPECT_TRUE(r.externalPDF);
    EXPECT_FALSE(r.big_icons);
}

TEST(Werkzeugleiste, LargeSymbolsMakeTheBarAndButtonsTaller)
{
    // Bar and button heights: 50 and 40 with large symbols, 36 and 30 without, as the form test
    // expects.
    EXPECT_EQ(werkzeugleiste(true).Hoehe, 50);
    EXPECT_EQ(werkzeugleiste(true).KnopfHoehe, 40);
    EXPECT_EQ(werkzeugleiste(false).Hoehe, 36);
    EXPECT_EQ(werkzeugleiste(false).KnopfHoehe, 30);
}

TEST_F(FensterDruckTest, LayoutFormKeepsItsKeysAndTheThumbnailWidth)
{
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("ZoomState"),
                    QStringLiteral("7"));
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("Thumbwidth"),
                    QStringLiteral("5000"));
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("big_icons"),
                    QStringLiteral("0"));
    // The reader caps Thumbwidth at the width given: 5000 becomes 1280. A limit of 0 leaves 5000,
    // a negative value becomes 0, and an absent key gives 150.
    FensterDruckLayout e = FensterDruckLayout::lesen(ini, 1280);
    EXPECT_EQ(e.ZoomState, ZoomZustand::zsZoomToFit);
    EXPECT_EQ(e.Thumbwidth, 1280);
    EXPECT_EQ(e.Filename, QStringLiteral("/home/anna/Dokumente/"));
    EXPECT_EQ(FensterDruckLayout::lesen(ini, 0).Thumbwidth, 5000);
    ini.WriteString(QStringLiteral("FensterDruck"),
                    QStringLiteral("Thumbwidth"),
                    QStringLiteral("-3"));
    EXPECT_EQ(FensterDruckLayout::lesen(ini, 1280).Thumbwidth, 0);
    TIniFile2 leer;
    EXPECT_EQ(FensterDruckLayout::lesen(leer, 1280).Thumbwidth, 150);

    e.ZoomState = ZoomZustand::zsZoomOther;
    e.Zoom = 130;
    e.Thumbwidth = 200;
    e.DiaSW = true;
    // Writing the layout emits its own keys, including big_icons read earlier, but none of the
    // preview-only keys.
    e.schreiben(ini);
    const QStringList zeilen = ini.Lines();
    for (const char *zeile :
         {"zoom=1,300", "Thumbwidth=200", "DiaSW=1", "ZoomState=0", "big_icons=0"}) {
        EXPECT_TRUE(zeilen.contains(QLatin1String(zeile))) << zeile;
    }
    // The print preview's own keys stay as they were.
    for (const char *key : {"MehrfachIntern=", "externalPDF="}) {
        for (const QString &z : zeilen) {
            EXPECT_FALSE(z.startsWith(QLatin1String(key))) << z.toStdString();
        }
    }
}

} // namespace
