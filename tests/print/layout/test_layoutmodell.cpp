/*
 * Tests for the layout editor's model: how drawing tools react to mouse clicks and drags, how
 * selected shapes are dragged by their handles and hit-tested, how property dialogs feed their
 * answers back through a fake editor, how head and foot boxes are built from a margin command, how
 * zone changes move the tools in later zones, how text format steps change text, and how a text
 * box paints. The fixture's helpers add lines and zones to one shared layout, which takes
 * ownership of them. Each helper hands back a raw pointer so the test can check that tool or zone
 * later.
 */
#include "print/layout/drucktabelle.h"
#include "print/layout/layout.h"
#include "print/layout/textformel.h"
#include "print/layout/werkzeuge.h"
#include "print/layout/zone.h"

#include "base/numformat.h"

#include "support/fakes.h"

#include "fakeeditor.h"
#include "messcanvas.h"

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LayoutModellTest : public test::FoundationTest
{
protected:
    // A flex tool (page 4) of the layout at y.
    TTool_Line *linie(int Y)
    {
        // Ownership passes to the layout through Add, so the raw pointer is taken before the move.
        // The end point lies 5 below the start, so a check of p1.y shows that both ends moved.
        auto l = std::make_unique<TTool_Line>();
        l->page = pgFlex;
        l->p0 = QPoint(10, Y);
        l->p1 = QPoint(90, Y + 5);
        l->Layout = &layout;
        TTool_Line *zeiger = l.get();
        layout.Tools().Add(std::move(l));
        return zeiger;
    }
    // Zones are appended in order. The zone test below expects each zone to start where the one
    // before it ends: heights 100, 200 and 300 give tops at 0, 100 and 300.
    TTool_Print_Zone *zone(int Hoehe)
    {
        auto z = std::make_unique<TTool_Print_Zone>();
        z->height = Hoehe;
        TTool_Print_Zone *zeiger = z.get();
        layout.AddZone(std::move(z));
        return zeiger;
    }

    // gtest builds a new fixture for each test, so every test starts with an empty layout.
    TTool_Layout layout;
};

} // namespace

// With Zustand 1, a first click sets Zustand to 2, and a second click on the same point sets it to
// -2. The rectangle then gets a default size: p0 (100,200) gives p1 (150,250).
TEST_F(LayoutModellTest, RectangleOfOneClickIsFiftyByFifty)
{
    TTool_Rectangle r;
    r.Zustand = 1;
    r.MouseDown(100, 200);
    EXPECT_EQ(r.Zustand, 2);
    r.MouseDown(100, 200);
    EXPECT_EQ(r.Zustand, -2);
    EXPECT_EQ(r.p0, QPoint(100, 200));
    EXPECT_EQ(r.p1, QPoint(150, 250));
}

// With shift held, a line snaps to vertical when |Dy| >= |Dx| and to horizontal otherwise. (30,30)
// is a tie, so p1 becomes (100,130). (30,-29) gives (130,100).
TEST_F(LayoutModellTest, ShiftSnapsLinesAndSquaresRectangles)
{
    struct Fall
    {
        int Dx;
        int Dy;
        QPoint Soll;
    };
    for (const Fall &f :
         {Fall{30, 30, {100, 130}}, Fall{30, -29, {130, 100}}, Fall{-5, 40, {100, 140}}}) {
        TTool_Line l;
        l.Zustand = 1;
        l.MouseDown(100, 100);
        l.MouseMove(100 + f.Dx, 100 + f.Dy, true);
        EXPECT_EQ(l.p1, f.Soll) << f.Dx << "," << f.Dy;
        // The second click ends the line wherever it lands.
        l.MouseDown(0, 0);
        EXPECT_EQ(l.Zustand, -2);
    }
    TTool_Rectangle r;
    r.Zustand = 1;
    r.MouseDown(100, 100);
    r.MouseMove(130, 140, true);
    // A drag of 30×40 with shift held is expected to end as a 50×50 square.
    EXPECT_EQ(r.p1, QPoint(150, 150));
}

// The click at (205,295) is 5 from corner p1 (200,300). It does nothing until the editor's
// selection holds the rectangle. Once selected, the click grabs handle 2 and sets Zustand 3, and
// MouseUp puts p1 where the mouse last moved.
TEST_F(LayoutModellTest, HandlesAreDraggedWhileSelected)
{
    test::FakeEditor editor;
    TTool_Rectangle r;
    r.Editor = &editor;
    r.p0 = QPoint(100, 100);
    r.p1 = QPoint(200, 300);
    r.MouseDown(205, 295);
    EXPECT_EQ(r.Zustand, 0) << "not selected";
    editor.auswahl.insert(&r);
    r.MouseDown(205, 295);
    EXPECT_EQ(r.Zustand, 3);
    EXPECT_EQ(r.Griff, 2);
    r.MouseMove(250, 260, false);
    r.MouseUp(false);
    EXPECT_EQ(r.Zustand, 0);
    EXPECT_EQ(r.p1, QPoint(250, 260));

    // In Zustand 6, a rectangle with no size (p1 == p0 == (100,100)) is given the default 50×50 on
    // MouseUp.
    r.Zustand = 6;
    r.p1 = r.p0;
    r.MouseUp(false);
    EXPECT_EQ(r.Zustand, 0);
    EXPECT_EQ(r.p1, QPoint(150, 150)) << "normalised with growth";

    // Equal distances: the handle tested first.
    GriffCursor cursor = GriffCursor::Keiner;
    int griff = -1;
    r.p0 = QPoint(0, 0);
    r.p1 = QPoint(100, 100);
    // (25,0) lies on the top edge, 25 from handle 0 at (0,0). The returned distance is that 25.
    EXPECT_DOUBLE_EQ(r.HitTest(QPoint(25, 0), cursor, griff), 25.0);
    EXPECT_EQ(griff, 0);
    EXPECT_EQ(cursor, GriffCursor::NordwestSuedost);
    TTool_Line l;
    l.p1 = QPoint(100, 0);
    // The line runs from (0,0) to (100,0). Point 25 is nearer p0, so it gives handle 0, and 75
    // gives handle 1.
    l.HitTest(QPoint(25, 0), cursor, griff);
    EXPECT_EQ(griff, 0);
    l.HitTest(QPoint(75, 0), cursor, griff);
    EXPECT_EQ(griff, 1);
}

// EditProperties shows the dialog the tool's Area (its Breite comes back as 1700). It then takes
// the answered points, sets Zustand -2 and asks the editor for one redraw. The redraw count adds
// up across both tools, so it ends at 2.
TEST_F(LayoutModellTest, DialogsTakeTheirAnswersBack)
{
    test::FakeEditor editor;
    TTool_Rectangle r;
    r.Editor = &editor;
    r.Area.Breite = 1700;
    editor.positionOk = true;
    editor.positionAntwort.p0 = QPoint(1, 2);
    editor.positionAntwort.p1 = QPoint(3, 4);
    r.EditProperties();
    EXPECT_EQ(editor.positionGefragt.Breite, 1700);
    EXPECT_EQ(r.p1, QPoint(3, 4));
    EXPECT_EQ(r.Zustand, -2);
    EXPECT_EQ(editor.neuZeichnungen, 1);

    TTool_Text t;
    t.Editor = &editor;
    editor.textAntwort = QStringLiteral("neu");
    t.EditProperties();
    EXPECT_EQ(t.text, QStringLiteral("neu"));
    EXPECT_EQ(editor.neuZeichnungen, 2);
}

TEST_F(LayoutModellTest, HeadAndFootAreBuiltFromTheMarginCommand)
{
    // The values in millimetres are stored in tenths: 15 becomes a top margin of 150 and 20 a
    // bottom margin of 200. The left margin, not given here, is 200. The fifth field, 10, puts the
    // first row of head boxes at y 100, and the second row at y 140.
    layout.KopfFussAnlegen(QStringLiteral("15,20,,,10"));
    EXPECT_EQ(layout.Raender[0].Oben, 150);
    EXPECT_EQ(layout.Raender[0].Unten, 200);
    EXPECT_EQ(layout.Raender[0].Links, 200);
    ASSERT_EQ(layout.Tools().Count(), 8);
    auto box = [&](int I) { return static_cast<TTool_Text *>(layout.Tools()[I]); };
    EXPECT_EQ(box(0)->text, QStringLiteral("(PAGE.HEAD1LEFT)"));
    EXPECT_EQ(box(7)->text, QStringLiteral("Seite (PAGE.NUMBER) / (PAGE.COUNT)"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box(i)->p0.y(), 100);
        EXPECT_EQ(box(i + 3)->p0.y(), 140);
    }
    EXPECT_EQ(box(3)->p0.x(), 200);

    // A second call replaces the eight boxes rather than adding more. Without the fifth field, the
    // rows start at 0 and 40.
    layout.KopfFussAnlegen(QStringLiteral("15,20"));
    EXPECT_EQ(layout.Tools().Count(), 8);
    EXPECT_EQ(static_cast<TTool_Text *>(layout.Tools()[0])->p0.y(), 0);
    EXPECT_EQ(static_cast<TTool_Text *>(layout.Tools()[3])->p0.y(), 40);
}

TEST_F(LayoutModellTest, ZoneChangesMoveTheToolsOfLaterZones)
{
    TTool_Print_Zone *a = zone(100);
    TTool_Print_Zone *b = zone(200);
    TTool_Print_Zone *c = zone(300);
    TTool_Line *inA = linie(50);
    TTool_Line *inB = linie(150);
    TTool_Line *inC = linie(350);

    // Zone a grows by 50, so tools in b and c move down 50 and inA stays put. inC's end point
    // moves as well, from 355 to 405.
    a->SetHeight(150);
    EXPECT_EQ(inA->p0.y(), 50);
    EXPECT_EQ(inB->p0.y(), 200);
    EXPECT_EQ(inC->p0.y(), 400);
    EXPECT_EQ(inC->p1.y(), 405);

    // After the growth, c spans 350–650 and inC sits 50 into it. Moved to index 1, c starts at
    // 150, so inC goes to 200. Zone b now starts at 450, so inB, 50 into b, goes to 500.
    layout.ZoneNachOben(c);
    EXPECT_EQ(layout.ZoneIndex(c), 1);
    EXPECT_EQ(inC->p0.y(), 200);
    EXPECT_EQ(inB->p0.y(), 500);

    // Deleting c also deletes its line, which leaves 2 tools. Zone b moves back up to start at
    // 150.
    layout.ZoneLoeschen(c);
    EXPECT_EQ(layout.ZoneCount(), 2);
    EXPECT_EQ(layout.Tools().Count(), 2);
    EXPECT_EQ(inB->p0.y(), 200);
    EXPECT_EQ(layout.Zone(1), b);

    // zonePrepare moves each tool out of the layout's list into its zone, with y now measured from
    // the zone's top: 200 - 150 = 50.
    layout.zonePrepare(true);
    EXPECT_EQ(layout.Tools().Count(), 0);
    ASSERT_EQ(b->Tools.Count(), 1);
    EXPECT_EQ(b->Tools[0], inB);
    EXPECT_EQ(inB->p0.y(), 50) << "relative to its zone's top";
    EXPECT_EQ(a->Tools[0], inA);
    layout.zonePrepare(true);
    ASSERT_EQ(b->Tools.Count(), 1);
    EXPECT_EQ(inB->p0.y(), 50) << "a second preparation leaves prepared zones";
}

TEST_F(LayoutModellTest, FormatStepsDoWhatTheirNamesSay)
{
    struct Fall
    {
        TFormelstyle Stil;
        const char *Ein;
        const char *Aus;
    };
    // The numbers use a decimal comma and a thousands dot. round005 goes to the nearest 0,05:
    // 12,34 becomes 12,35 and 12,32 becomes 12,30. capitalfirst raises the first letter after a
    // space or a hyphen.
    const Fall faelle[] = {
            {style_round1000, "12.345,6", "12.000"},
            {style_round100, "12.345,6", "12.300"},
            {style_round10, "12.345,6", "12.350"},
            {style_round1, "12,345", "12"},
            {style_round01, "12,345", "12,3"},
            {style_round001, "12,347", "12,35"},
            {style_round005, "12,34", "12,35"},
            {style_round005, "12,32", "12,30"},
            {style_round0001, "1,23456", "1,235"},
            {style_decimal0, "7,6", "8"},
            {style_decimal2, "7", "7,00"},
            {style_capital, "gräfin", "GRÄFIN"},
            {style_capitalfirst, "kühl-last der räume", "Kühl-Last Der Räume"},
            {style_small, "ABC", "abc"},
            {style_nospace, " a b ", "ab"},
            {style_none, " a ", " a "},
    };
    for (const Fall &f : faelle) {
        QString text = QString::fromUtf8(f.Ein);
        TText_Formel(f.Stil).Apply(text);
        EXPECT_EQ(text, QString::fromUtf8(f.Aus)) << FormelstyleText(f.Stil).toStdString();
    }
    EXPECT_EQ(FormelstyleText(style_round005), QStringLiteral("Runden auf 0,05"));
    EXPECT_EQ(FormelstyleText(style_none), QStringLiteral("?"));
}

TEST_F(LayoutModellTest, TextBoxPrintsInItsStyleOrNothing)
{
    test::MessCanvas c;
    TTool_Text leer;
    // A text box with no text draws nothing and returns 0.
    EXPECT_EQ(leer.Paint(c), 0);
    EXPECT_TRUE(c.calls.isEmpty());

    TTool_Text t;
    t.Layout = &layout;
    layout.Programmstile = DefaultFontStyles();
    t.Fonttyp = fs_headline;
    t.p0 = QPoint(300, 20);
    t.p1 = QPoint(900, 80);
    t.Area = {2100, 2970, 0, 1000};
    t.texttrans = QStringLiteral("Überschrift");
    t.Formeln = {TText_Formel(style_capital)};
    // The text is drawn at y 1020, which is p0.y 20 plus the last Area value, 1000. Paint returns
    // 17 more than that y. The format step applies only to what is drawn, so texttrans keeps its
    // case.
    EXPECT_EQ(t.Paint(c), 1020 + 17);
    EXPECT_EQ(c.calls, QStringList{QStringLiteral("TextOut(300,1020,\"ÜBERSCHRIFT\") h=-16")});
    EXPECT_EQ(t.texttrans, QStringLiteral("Überschrift"));
}
