/*
 * Checks the layout editor's window-free rules: grid snapping, screen-to-layout conversion, zoom
 * steps and fitting, page-bit visibility, zone-kind list positions, the style box and the button
 * states derived from a selection, and the working-folder check for templates. Each test calls
 * these functions directly with hand-built values, so each expected number can be traced by hand.
 */
#include "print/layouteditor/dialogregeln.h"
#include "print/layouteditor/editorregeln.h"

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"

#include "support/fakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano {
namespace {

class EditorRegelnTest : public test::FoundationTest
{ };

TEST(EditorRegeln, SnapRoundsToTheGridCountedFromItsOrigin)
{
    // Each case gives a point, the grid origin for both axes, whether the magnet is on, and the
    // result on a page 2100 wide.
    struct Fall
    {
        QPoint p;
        int fix;
        bool magnet;
        QPoint erwartet;
    };
    // The default grid steps 50 apart, so 74 rounds to 50 and 75 to 100. With origin 10, 84 minus
    // 10 is 74, which rounds to 50, and adding 10 back gives 60; 34 gives 24, then 0, then 10. The
    // page width holds x at 2100, while y 9000 is left alone. 2099 snaps to 2100, which is 42
    // steps.
    const Fall faelle[] = {
            {{74, 74}, 0, true, {50, 50}},
            {{75, 75}, 0, true, {100, 100}},
            {{84, 84}, 10, true, {60, 60}},
            {{85, 34}, 10, true, {110, 10}},
            {{74, 74}, 0, false, {74, 74}},
            // Outside the page: held at the edges first.
            {{-30, -30}, 0, false, {0, 0}},
            {{2500, 9000}, 0, false, {2100, 9000}},
            {{2099, 10}, 0, true, {2100, 0}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.p.x() << "," << f.p.y() << " fix " << f.fix);
        LayoutRaster raster;
        raster.fixwidth = raster.fixheight = f.fix;
        EXPECT_EQ(Snap(f.p, 2100, raster, f.magnet), f.erwartet);
    }
    // A grid with zero width or negative height turns snapping off even with the magnet on.
    LayoutRaster ohne;
    ohne.Breite = 0;
    ohne.Hoehe = -5;
    EXPECT_EQ(Snap({77, 33}, 2100, ohne, true), QPoint(77, 33));
}

TEST(EditorRegeln, ScreenToLayoutCutsTowardZeroAndTakesOffTheLabelColumn)
{
    const QSize seite(2100, 2970);
    // Layout is pixel times page over picture, cut toward zero: 397*2100/794 gives 1050, and
    // 561*2970/1123 gives 1483.6, so 1483.
    EXPECT_EQ(ScreenToLayout({397, 561}, seite, {794, 1123}, false), QPoint(1050, 1483));
    EXPECT_EQ(ScreenToLayout({1, 1}, seite, {794, 1123}, false), QPoint(2, 2));
    // With the label column on, 10 px gives 26, and then kLabelWidth is taken off.
    EXPECT_EQ(ScreenToLayout({10, 0}, seite, {794, 1123}, true), QPoint(26 - kLabelWidth, 0));
    // Negative pixels are also cut toward zero: -26.4 gives -26, not -27, and -7.9 gives -7.
    EXPECT_EQ(ScreenToLayout({-10, -3}, seite, {794, 1123}, false), QPoint(-26, -7));
    // A picture with zero width yields no point at all.
    EXPECT_FALSE(ScreenToLayout({5, 5}, seite, {0, 1123}, false).has_value());
}

TEST(EditorRegeln, ZoomStaysWithinTenAndTwoHundredAndFitsTheBox)
{
    const QSize seite(2100, 2970);
    // 2100 tenths of a millimetre is 8.27 inches, which is 793.7 px at 96 dpi and rounds to 794;
    // the height comes to 1122.5 and rounds to 1123.
    const QSize px = PagePixels(seite, 96.0);
    EXPECT_EQ(px, QSize(794, 1123));

    EditorZoom z;
    z.Zoom = 190;
    // Zoom is held within 10..200, so 190 zoomed in gives 200 and 15 zoomed out gives 10. A press
    // already at the limit returns false and changes nothing.
    EXPECT_TRUE(ZoomKnopfDruecken(z, ZoomKnopf::Rein));
    EXPECT_EQ(z.Zoom, 200);
    EXPECT_FALSE(ZoomKnopfDruecken(z, ZoomKnopf::Rein));
    EXPECT_EQ(z.Zoom, 200);
    z.Zoom = 15;
    EXPECT_TRUE(ZoomKnopfDruecken(z, ZoomKnopf::Raus));
    EXPECT_EQ(z.Zoom, 10);
    EXPECT_FALSE(ZoomKnopfDruecken(z, ZoomKnopf::Raus));

    z = EditorZoom();
    LayoutPicture(z, px, seite, {600, 400});
    EXPECT_EQ(z.Bild, px);
    // At zoom 100 the picture has the page's pixel size. The handle tolerance is three pixels and
    // the zone tolerance one pixel, both in layout units of 2100/794 per pixel.
    EXPECT_NEAR(z.HandleTolerance, 3 * 2100.0 / 794, 1e-9);
    EXPECT_NEAR(z.ZoneTolerance, 2100.0 / 794, 1e-9);

    // Fitting to a width of 600 gives a height of 1123*600/794 = 848.6, rounded to 849, and a zoom
    // of 75.6, rounded to 76. The new zoom is read only after LayoutPicture has run.
    EXPECT_TRUE(ZoomKnopfDruecken(z, ZoomKnopf::Breite));
    LayoutPicture(z, px, seite, {600, 400});
    EXPECT_EQ(z.Bild, QSize(600, 849));
    EXPECT_EQ(z.Zoom, 76);
    // The whole page fits the tighter side of the box: the height for 600x400 and the width for
    // 400x900.
    ZoomKnopfDruecken(z, ZoomKnopf::Ganz);
    LayoutPicture(z, px, seite, {600, 400});
    EXPECT_EQ(z.Bild.height(), 400);
    ZoomKnopfDruecken(z, ZoomKnopf::Ganz);
    LayoutPicture(z, px, seite, {400, 900});
    EXPECT_EQ(z.Bild.width(), 400);
    ZoomKnopfDruecken(z, ZoomKnopf::Original);
    EXPECT_EQ(z.Zoom, 100);

    // No box: the picture and the tolerances stay.
    const EditorZoom vorher = z;
    ZoomKnopfDruecken(z, ZoomKnopf::Hoehe);
    LayoutPicture(z, px, seite, {0, 0});
    EXPECT_EQ(z.Bild, vorher.Bild);
    EXPECT_EQ(z.HandleTolerance, vorher.HandleTolerance);
}

TEST(EditorRegeln, VisibilityByPageBits)
{
    struct Fall
    {
        int page;
        bool erste, folgende, flex;
    };
    // Bit 1 is the first page, bit 2 the following pages and bit 4 the flex zone, and 0 shows on
    // both normal pages. Of these cases only 4 shows in the flex zone; 5 and 7 do not.
    const Fall faelle[] = {{0, true, true, false},
                           {1, true, false, false},
                           {2, false, true, false},
                           {3, true, true, false},
                           {4, false, false, true},
                           {5, true, false, false},
                           {7, true, true, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.page);
        EXPECT_EQ(IsVisible(f.page, smErsteSeite), f.erste);
        EXPECT_EQ(IsVisible(f.page, smFolgendeSeiten), f.folgende);
        EXPECT_EQ(IsVisible(f.page, smFlexZone), f.flex);
    }
    // New tools get 3, both normal pages, in the normal view and 4 in the flex view.
    EXPECT_EQ(NeueSeitenbits(smErsteSeite), 3);
    EXPECT_EQ(NeueSeitenbits(smFlexZone), 4);
}

TEST(EditorRegeln, ZoneKindsAreTheDialogPositionPlusOne)
{
    const QStringList eintraege = ZonenArtEintraege();
    // The list has eight entries, and the entry at kCountmarkerPosition is the table head. Kinds
    // without an entry, such as 0 or 99, map back to position 0.
    ASSERT_EQ(eintraege.size(), 8);
    EXPECT_EQ(eintraege[kCountmarkerPosition], QStringLiteral("Tabellen-Kopf"));
    EXPECT_EQ(ZonenArtAusPosition(kCountmarkerPosition), zaTablehead);
    EXPECT_EQ(ZonenArtAusPosition(0), zaNormal);
    EXPECT_EQ(ZonenArtAusPosition(7), zaNewpage);
    EXPECT_EQ(eintraege[PositionAusZonenArt(zaTableend)], QStringLiteral("Tabellen-Ende"));
    EXPECT_EQ(PositionAusZonenArt(0), 0);
    EXPECT_EQ(PositionAusZonenArt(99), 0);
}

TEST_F(EditorRegelnTest, StyleBoxListsTitledStylesAndTheButtonsFollowTheFirst)
{
    TTool_Layout l;
    l.Programmstile = DefaultFontStyles();
    // Only titled styles are listed, each as number|title|font|size, with program styles marked
    // (P). The user slot fs_user0 - 1 appears as number 6.
    l.Stile[fs_user0 - 1] = {QStringLiteral("Fußnote"), QStringLiteral("Times"), 8, 0, {}, false};
    const QStringList items = StilboxEintraege(l);
    EXPECT_EQ(items,
              QStringList({"0|individuell",
                           "1|Standard-Stil (P)|Arial|10",
                           "2|Betreff (P)|Arial|10",
                           "3|Überschrift (P)|Arial|12",
                           "4|Tabellenkopf (P)|Arial|10",
                           "5|Kommentar (P)|Arial|10",
                           "6|Fußnote|Times|8"}));
    // A style number without a row falls back to row 0, the individual setting.
    EXPECT_EQ(StilboxIndex(items, 6), 6);
    EXPECT_EQ(StilboxIndex(items, 8), 0);

    TTool_Text text;
    text.Fonttyp = fs_subject;
    text.Font.Stil = fsItalic;
    text.Raender[RandOben].Breite = 2;
    text.Alignment = 2;
    QList<TTool_grund *> auswahl{&text};
    // With one text selected the tool buttons go off, style, italic and alignment follow the text,
    // and its top border of width 2 clears KeinRahmen. Zoom 200 disables zooming in.
    KnopfZustand k = KnoepfeAus(auswahl, l, smErsteSeite, 200);
    EXPECT_FALSE(k.Werkzeuge);
    EXPECT_TRUE(k.Schrift && k.Ausrichtung && k.Rahmen && k.Hintergrund && k.Stapeln);
    EXPECT_TRUE(k.Kursiv);
    EXPECT_FALSE(k.Fett);
    EXPECT_EQ(k.Stil, 2);
    EXPECT_FALSE(k.KeinRahmen);
    EXPECT_EQ(k.Seiten, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(k.Alignment, 2);
    EXPECT_FALSE(k.ZoomRein);

    TTool_Line linie;
    linie.Zustand = 3;
    auswahl = {&linie};
    k = KnoepfeAus(auswahl, l, smErsteSeite, 100);
    // A line with Zustand 3 offers no font, frame, background or stacking buttons.
    EXPECT_FALSE(k.Schrift || k.Rahmen || k.Hintergrund || k.Stapeln);

    // With nothing selected the tools return, the zone button needs the flex view, and zoom 10
    // disables zooming out.
    k = KnoepfeAus({}, l, smFlexZone, 10);
    EXPECT_TRUE(k.Werkzeuge && k.Bereich);
    EXPECT_FALSE(k.ZoomRaus);
    EXPECT_FALSE(KnoepfeAus({}, l, smErsteSeite, 100).Bereich);
}

TEST(EditorRegeln, TemplateMustLieInTheWorkingFolder)
{
    QTemporaryDir tmp;
    const QString arbeit = tmp.path() + QStringLiteral("/Arbeit");
    QDir().mkpath(arbeit + QStringLiteral("/unter"));
    QDir().mkpath(tmp.path() + QStringLiteral("/arbeit"));
    // Only files directly in the folder count, and a path through unter/.. or a trailing slash on
    // the folder still counts. A file in a subfolder, in a folder differing only in case, or in a
    // missing folder does not count.
    EXPECT_TRUE(DateiImOrdner(arbeit + QStringLiteral("/a.lay"), arbeit));
    EXPECT_TRUE(DateiImOrdner(arbeit + QStringLiteral("/unter/../a.lay"), arbeit + u'/'));
    EXPECT_FALSE(DateiImOrdner(arbeit + QStringLiteral("/unter/a.lay"), arbeit));
    // Linux paths keep their case.
    EXPECT_FALSE(DateiImOrdner(tmp.path() + QStringLiteral("/arbeit/a.lay"), arbeit));
    EXPECT_FALSE(DateiImOrdner(tmp.path() + QStringLiteral("/fehlt/a.lay"), arbeit));
}

} // namespace
} // namespace frigano
