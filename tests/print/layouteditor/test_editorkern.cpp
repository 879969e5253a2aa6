/*
 * Runs LayoutEditorKern with FakeFenster as its window: mouse and key events at page-unit
 * coordinates, dialogs answered from the fake's fields and files written into a temporary folder.
 * Each test starts from an empty working layout at 100 % zoom. Helpers draw an element with the
 * two-click sequence the core expects and click to select; repaints go through the fake, whose
 * recording canvas lets tests check paint order and painted text. The tests cover drawing and
 * snapping, selection, dragging, zones, keys, zoom, formatting, alignment, pages, dialogs, file
 * handling, layout data and large or extreme input.
 */
#include "fakefenster.h"

#include "print/layouteditor/editorbild.h"
#include "print/layouteditor/editorkern.h"

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"
#include "print/layout/zone.h"

#include "base/proginfo.h"

#include "support/dateidialoge.h"
#include "support/fakes.h"
#include "support/strichaufnahme.h"
#include "support/vollesdateisystem.h"

#include "print/layoutform/layoutformtest.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace frigano {
namespace {

class EditorKernTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // Points the program's data path at the fixture's temporary folder.
        progInfo().DatenPfad = ordner.path() + u'/';
        // Without this link the fake's repaints only count and do not paint.
        fenster.kern = &kern;
        // Emptying the working layout makes tool counts start at zero.
        kern.Arbeitslayout().Tools().Clear();
        // 100 %: 3 screen pixels are about 8 units, one about 3.
        kern.LayoutPicture({800, 600});
    }

    // A new element drawn with two clicks.
    TTool_grund *zeichnen(Werkzeug Art, QPoint A, QPoint B)
    {
        // The first press and release fix the start corner, the move sets the other corner, and
        // the second press and release complete the element, which is appended last.
        kern.WerkzeugWaehlen(Art);
        kern.MouseDown(A, false);
        kern.MouseUp(false);
        kern.MouseMove(B, false);
        kern.MouseDown(B, false);
        kern.MouseUp(false);
        return kern.Arbeitslayout().Tools()[kern.Arbeitslayout().Tools().Count() - 1];
    }

    // Rectangles, texts and lines are all read through their p0 and p1.
    TTool_Line *linie(TTool_grund *T) { return dynamic_cast<TTool_Line *>(T); }

    // Ctrl matters only on the press; the release always passes false.
    void klick(QPoint P, bool Ctrl = false)
    {
        kern.MouseDown(P, Ctrl);
        kern.MouseUp(false);
    }

    QTemporaryDir ordner;
    test::FakeFenster fenster;
    LayoutEditorKern kern{fenster};
};

TEST_F(EditorKernTest, NewElementsSnapToTheGridAndJoinTheLayout)
{
    // Grid 50 snaps each coordinate to the nearest line: 74 → 50, 175 → 200, 126 → 150; the new
    // element goes on page 3 and is not selected.
    TTool_grund *r = zeichnen(Werkzeug::Rechteck, {74, 74}, {175, 126});
    ASSERT_EQ(kern.Arbeitslayout().Tools().Count(), 1);
    EXPECT_EQ(linie(r)->p0, QPoint(50, 50));
    EXPECT_EQ(linie(r)->p1, QPoint(200, 150));
    EXPECT_EQ(r->page, 3);
    EXPECT_EQ(r->Zustand, 0);
    EXPECT_TRUE(kern.Auswahl().isEmpty());
    EXPECT_FALSE(kern.NeuesObjekt());

    kern.Arbeitslayout().Raster.fixwidth = 10;
    kern.FontList = QStringLiteral("Times New Roman");
    kern.SizeList = 14;
    // The new text takes its font and size from the toolbar fields.
    TTool_grund *t = zeichnen(Werkzeug::Text, {84, 0}, {300, 100});
    EXPECT_EQ(linie(t)->p0.x(), 60);
    EXPECT_EQ(t->Font.Name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(t->Font.Groesse, 14);

    // Ruling: the picture tool adds nothing.
    kern.WerkzeugWaehlen(Werkzeug::Bild, QStringLiteral("/x/bild.png"));
    // With the picture tool chosen there is no pending element and the count stays at 2.
    EXPECT_FALSE(kern.NeuesObjekt());
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 2);
}

TEST_F(EditorKernTest, ClicksSelectTheTopmostAndCtrlTogglesMembers)
{
    // oben overlaps unten from 200 to 400, and drittes lies apart.
    TTool_grund *unten = zeichnen(Werkzeug::Rechteck, {100, 100}, {400, 400});
    TTool_grund *oben = zeichnen(Werkzeug::Rechteck, {200, 200}, {500, 500});
    TTool_grund *drittes = zeichnen(Werkzeug::Rechteck, {1000, 1000}, {1100, 1100});

    // (300, 300) hits both rectangles; the one drawn later, on top, is taken.
    klick({300, 300});
    EXPECT_EQ(kern.Auswahl(), QList<TTool_grund *>({oben}));
    klick({1050, 1050}, true);
    klick({150, 150}, true);
    // Ctrl-clicks append in click order, and a second Ctrl-click on a member removes it.
    EXPECT_EQ(kern.Auswahl(), QList<TTool_grund *>({oben, drittes, unten}));
    klick({1050, 1050}, true);
    EXPECT_EQ(kern.Auswahl(), QList<TTool_grund *>({oben, unten}));
    // The selected ones are painted last, in selection order.
    kern.Repaint();
    const QStringList &calls = fenster.leinwand->calls;
    const auto zuerst = [&calls](const char *Ecke) {
        return calls.indexOf(QStringLiteral("MoveTo(") + QLatin1String(Ecke) + u')');
    };
    EXPECT_GE(zuerst("1000,1000"), 0);
    // Unselected drittes comes first, then oben before unten.
    EXPECT_LT(zuerst("1000,1000"), zuerst("200,200"));
    EXPECT_LT(zuerst("200,200"), zuerst("100,100"));

    // A click on empty paper with a selection changes nothing; Esc empties it.
    klick({1800, 2800});
    EXPECT_EQ(kern.Auswahl().size(), 2);
    // 27 is Esc; the call returns true when it handled the key.
    EXPECT_TRUE(kern.KeyPress(QChar(27)));
    EXPECT_TRUE(kern.Auswahl().isEmpty());
    klick({1800, 2800});
    EXPECT_TRUE(kern.Auswahl().isEmpty());
    // Clicks far off the page must neither select nor fail.
    klick({-500, -500});
    klick({90000, 90000});
    EXPECT_TRUE(kern.Auswahl().isEmpty());
}

TEST_F(EditorKernTest, DragMovesTheSelectionOnTheGridAndHandlesResize)
{
    TTool_grund *r = zeichnen(Werkzeug::Rechteck, {100, 100}, {400, 400});
    klick({250, 250});
    // Pressing inside a selected element starts a move instead of a new selection.
    kern.MouseDown({250, 250}, false);
    EXPECT_TRUE(kern.Verschieben());
    kern.MouseMove({330, 260}, false);
    // The total offset (110, 20) snaps to (100, 0) on the 50 grid, so p0 goes from (100, 100) to
    // (200, 100).
    kern.MouseMove({360, 270}, true);
    EXPECT_EQ(linie(r)->p0, QPoint(200, 100));
    kern.MouseUp(false);
    EXPECT_EQ(r->Zustand, 0);
    EXPECT_FALSE(kern.Verschieben());

    // A handle near the click: the corner is dragged.
    kern.MouseDown({502, 402}, false);
    EXPECT_FALSE(kern.Verschieben());
    // (502, 402) is within reach of the corner (500, 400), so Zustand 3 drags that corner, and
    // (610, 590) snaps to (600, 600).
    EXPECT_EQ(r->Zustand, 3);
    kern.MouseMove({610, 590}, false);
    kern.MouseUp(false);
    EXPECT_EQ(linie(r)->p1, QPoint(600, 600));

    // Esc in the middle of a drag: the selection is gone and the release does no harm.
    kern.MouseDown({300, 300}, false);
    kern.MouseMove({400, 300}, false);
    EXPECT_TRUE(kern.KeyPress(QChar(27)));
    kern.MouseMove({500, 300}, false);
    kern.MouseUp(false);
    // Only the move to (400, 300) before Esc counts: 200 + 100 = 300.
    EXPECT_EQ(linie(r)->p0, QPoint(300, 100));
    EXPECT_TRUE(kern.Auswahl().isEmpty());
}

TEST_F(EditorKernTest, ArrowsMoveLineFamilyByHalfAGridStep)
{
    TTool_grund *r = zeichnen(Werkzeug::Rechteck, {100, 100}, {400, 400});
    TTool_grund *t = zeichnen(Werkzeug::Text, {500, 500}, {800, 600});
    klick({200, 200});
    klick({600, 550}, true);
    // Key codes 39 right, 40 down, 37 left; each step is half a grid step, 25, so p0 (100, 100) →
    // (125, 150) and the text moves with it.
    kern.KeyDown(39);
    kern.KeyDown(40);
    kern.KeyDown(40);
    EXPECT_EQ(linie(r)->p0, QPoint(125, 150));
    EXPECT_EQ(linie(r)->p1, QPoint(425, 450));
    EXPECT_EQ(linie(t)->p0, QPoint(525, 550));
    kern.Arbeitslayout().Raster.Breite = 7;
    // With a grid width of 7, half a step is cut to 3: 125 − 3 = 122.
    kern.KeyDown(37);
    EXPECT_EQ(linie(r)->p0.x(), 122);

    // Zones are no selection: the arrows leave them and their tools alone.
    kern.AuswahlAufheben();
    kern.Arbeitslayout().Raster.Breite = 50;
    // In flex-zone mode, choosing the zone tool adds a zone, and elements drawn then get page 4.
    kern.SetSeitenmodus(smFlexZone);
    kern.WerkzeugWaehlen(Werkzeug::Bereich);
    TTool_grund *flex = zeichnen(Werkzeug::Rechteck, {100, 100}, {300, 200});
    kern.KeyDown(40);
    // The zone keeps its 500 height, and the rectangle inside keeps its place.
    EXPECT_EQ(kern.Arbeitslayout().Zone(0)->height, 500);
    EXPECT_EQ(linie(flex)->p0, QPoint(100, 100));
    EXPECT_EQ(flex->page, 4);
}

TEST_F(EditorKernTest, ZoneBottomsAreDraggedNoLowerThanFiftyAndTheirContent)
{
    kern.SetSeitenmodus(smFlexZone);
    kern.WerkzeugWaehlen(Werkzeug::Bereich);
    // Two zones of 500 each, so z0 ends at 500 and z1 at 1000.
    kern.WerkzeugWaehlen(Werkzeug::Bereich);
    TTool_grund *r = zeichnen(Werkzeug::Rechteck, {100, 300}, {300, 400});
    TTool_grund *unten = zeichnen(Werkzeug::Rechteck, {100, 600}, {300, 700});
    TTool_Print_Zone *z0 = kern.Arbeitslayout().Zone(0);
    TTool_Print_Zone *z1 = kern.Arbeitslayout().Zone(1);
    EXPECT_NE(fenster.leinwand->texte().indexOf(QStringLiteral("10,0,norm")), -1);

    // Pressing at z0's bottom edge picks that zone for resizing.
    kern.MouseDown({600, 501}, false);
    EXPECT_EQ(kern.BereichGroesse(), z0);
    kern.MouseMove({600, 0}, false);
    // r ends at 400, so z0 cannot end above it: height 401 however far up the mouse goes.
    EXPECT_EQ(z0->height, 401);
    kern.MouseUp(false);
    // Tools below move with the bottom edge: 600 − 99 = 501, while r inside z0 stays.
    EXPECT_EQ(linie(unten)->p0.y(), 501);
    EXPECT_EQ(linie(r)->p0.y(), 300);

    // The next zone holds the moved rectangle: no lower than it; an empty one goes down to 50.
    kern.MouseDown({600, 901}, false);
    EXPECT_EQ(kern.BereichGroesse(), z1);
    // z1 now runs from 401 and holds unten, moved to end at 601, so its height is 601 − 401 + 1 =
    // 201.
    kern.MouseMove({600, -2000}, false);
    kern.MouseUp(false);
    EXPECT_EQ(z1->height, 201);
    kern.WerkzeugWaehlen(Werkzeug::Bereich);
    TTool_Print_Zone *z2 = kern.Arbeitslayout().Zone(2);
    // z2 starts at 401 + 201 = 602, so its bottom edge is at 1102.
    kern.MouseDown({600, 1102}, false);
    EXPECT_EQ(kern.BereichGroesse(), z2);
    kern.MouseMove({600, 0}, false);
    kern.MouseUp(false);
    EXPECT_EQ(z2->height, 50);
    // After the release no zone is being resized.
    EXPECT_EQ(kern.BereichGroesse(), nullptr);
    kern.WerkzeugWaehlen(Werkzeug::Bereich);
    EXPECT_EQ(kern.Arbeitslayout().ZoneCount(), 4);

    // The label column opens the zone dialog; its delete request deletes zone and tools.
    klick({-50, 100});
    EXPECT_EQ(fenster.bereiche, 1);
    EXPECT_EQ(kern.Arbeitslayout().ZoneCount(), 4);
    fenster.bereichLoeschen = true;
    klick({-50, 100});
    // Deleting z0 takes r with it; only unten is left.
    EXPECT_EQ(kern.Arbeitslayout().ZoneCount(), 3);
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 1);
}

TEST_F(EditorKernTest, EscOrDelAbandonAPendingCreation)
{
    // A line whose first corner is set is dropped by Esc or by Del (46); the press and release
    // after that add nothing.
    for (const bool del : {false, true}) {
        SCOPED_TRACE(del);
        kern.WerkzeugWaehlen(Werkzeug::Linie);
        kern.MouseDown({100, 100}, false);
        kern.MouseUp(false);
        kern.MouseMove({300, 100}, false);
        if (del) {
            EXPECT_TRUE(kern.KeyDown(46));
        } else {
            EXPECT_TRUE(kern.KeyPress(QChar(27)));
        }
        kern.MouseDown({300, 100}, false);
        kern.MouseUp(false);
        EXPECT_FALSE(kern.NeuesObjekt());
        EXPECT_TRUE(kern.Auswahl().isEmpty());
        EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 0);
    }
    // Del on a selection deletes the elements from the layout.
    zeichnen(Werkzeug::Rechteck, {100, 100}, {400, 400});
    klick({200, 200});
    // With a selection, Del removes the selected element.
    kern.KeyDown(46);
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 0);
}

TEST_F(EditorKernTest, ZoomButtonsStopAtTheirEnds)
{
    // Twelve steps in reach the 200 % end; after that the button is off and a press returns false.
    for (int i = 0; i < 12; ++i) {
        kern.ZoomDruecken(ZoomKnopf::Rein, {800, 600});
    }
    EXPECT_EQ(kern.Zoom().Zoom, 200);
    EXPECT_FALSE(kern.UpdateButtons().ZoomRein);
    EXPECT_FALSE(kern.ZoomDruecken(ZoomKnopf::Rein, {800, 600}));
    for (int i = 0; i < 25; ++i) {
        kern.ZoomDruecken(ZoomKnopf::Raus, {800, 600});
    }
    EXPECT_EQ(kern.Zoom().Zoom, 10);
    EXPECT_FALSE(kern.UpdateButtons().ZoomRaus);
    // At 10 % the page picture is 79 × 112 pixels.
    EXPECT_EQ(kern.Zoom().Bild, QSize(79, 112));
}

TEST_F(EditorKernTest, FontButtonsLeaveTheStyleAndBordersSetOrClearAllSides)
{
    TTool_grund *t = zeichnen(Werkzeug::Text, {100, 100}, {600, 200});
    t->Fonttyp = fs_subject;
    klick({300, 150});
    // A font change detaches the text from its style: Fonttyp becomes fs_none and the style box
    // marks "individuell".
    kern.SchriftstilSetzen(fsBold, true);
    EXPECT_EQ(t->Fonttyp, fs_none);
    EXPECT_TRUE(t->Font.Stil.testFlag(fsBold));
    int index = -1;
    const QStringList items = kern.FillStyleBox(index);
    EXPECT_EQ(items.value(index), QStringLiteral("0|individuell"));
    // Style 3 sets fs_headline and puts its size, 12, into the toolbar.
    kern.StilSetzen(3);
    EXPECT_EQ(t->Fonttyp, fs_headline);
    EXPECT_EQ(kern.SizeList, 12);
    // Sizes stop at 200.
    kern.GroesseSetzen(500);
    EXPECT_EQ(t->Font.Groesse, 200);
    kern.AuswahlAufheben();

    TTool_grund *r = zeichnen(Werkzeug::Rechteck, {1000, 1000}, {1200, 1200});
    TTool_grund *l = zeichnen(Werkzeug::Linie, {1000, 1500}, {1500, 1500});
    r->Raender.fill({});
    klick({1100, 1100});
    klick({1000, 1500}, true);
    // The array holds the four side buttons' states; setting the left side gives width 1 to every
    // selected element, line included.
    kern.RahmenKnopf(RandLinks, {true, false, false, false});
    EXPECT_EQ(r->Raender[RandLinks].Breite, 1);
    EXPECT_EQ(l->Raender[RandLinks].Breite, 1);
    EXPECT_EQ(r->Raender[RandOben].Breite, 0);
    r->Raender[RandOben].Breite = 3;
    // A side that already has a width keeps it.
    kern.RahmenKnopf(RandOben, {true, true, false, false});
    EXPECT_EQ(r->Raender[RandOben].Breite, 3);
    // Side −1 with all buttons down clears all four sides of every selected element.
    kern.RahmenKnopf(-1, {true, true, true, true});
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(r->Raender[s].Breite, 0);
        EXPECT_EQ(l->Raender[s].Breite, 0);
    }

    fenster.farbe = 0x00FF00;
    // The fake's colour goes to the borders, and the background dialog gets "ohne" as its
    // no-colour text.
    kern.RahmenfarbeWaehlen();
    EXPECT_EQ(r->Raender[RandUnten].Farbe, TColor(0x00FF00));
    kern.HintergrundfarbeWaehlen();
    EXPECT_EQ(fenster.farbOhne, QStringLiteral("ohne"));
    EXPECT_EQ(l->colorback, TColor(0x00FF00));
}

TEST_F(EditorKernTest, JointAlignmentAndStackingOrder)
{
    TTool_grund *a = zeichnen(Werkzeug::Rechteck, {100, 300}, {200, 400});
    TTool_grund *b = zeichnen(Werkzeug::Rechteck, {500, 700}, {600, 800});
    TTool_grund *c = zeichnen(Werkzeug::Linie, {900, 1000}, {1300, 1100});
    klick({150, 350});
    klick({550, 750}, true);
    klick({900, 1000}, true);
    EXPECT_TRUE(kern.Popup().Ausrichten);
    // Only the top edges move to a's 300: p0.y changes and p1 stays, so b and c grow.
    kern.AusrichtenOben();
    EXPECT_EQ(linie(b)->p0, QPoint(500, 300));
    EXPECT_EQ(linie(b)->p1, QPoint(600, 800));
    EXPECT_EQ(linie(c)->p0, QPoint(900, 300));
    EXPECT_EQ(linie(c)->p1, QPoint(1300, 1100));
    kern.AusrichtenLinks();
    // Left edges line up on a's 100, and the element is no longer in an edit state.
    EXPECT_EQ(linie(c)->p0.x(), 100);
    EXPECT_EQ(c->Zustand, 0);

    // All three go back together; then b alone goes back to index 0 and, sent forward, to index 2.
    kern.NachHinten();
    kern.AuswahlAufheben();
    klick({550, 750});
    kern.NachHinten();
    WerkzeugListe &tools = kern.Arbeitslayout().Tools();
    EXPECT_EQ(tools.IndexOf(b), 0);
    klick({550, 750});
    kern.NachVorne();
    EXPECT_EQ(tools.IndexOf(b), 2);
    EXPECT_EQ(tools.IndexOf(a), 0);
    // Sending forward clears the selection.
    EXPECT_TRUE(kern.Auswahl().isEmpty());
}

TEST_F(EditorKernTest, UntickingTheLastPageAsksBeforeDeleting)
{
    TTool_grund *r = zeichnen(Werkzeug::Rechteck, {100, 100}, {400, 400});
    klick({200, 200});
    PopupZustand p = kern.Popup();
    EXPECT_TRUE(p.Seiten && p.ErsteSeite && p.FolgendeSeite && p.Position);
    // Page 3 stands for both pages; toggling 1 leaves 2 and clears the selection.
    kern.SeiteUmschalten(1);
    EXPECT_EQ(r->page, 2);
    EXPECT_TRUE(kern.Auswahl().isEmpty());
    kern.SetSeitenmodus(smFolgendeSeiten);
    klick({200, 200});
    // Unticking the only page left asks first: answer 1 keeps the element, answer 0 deletes it.
    ui.answers = {1};
    kern.SeiteUmschalten(2);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral("Das Objekt wird danach auf keiner Seite mehr angezeigt."));
    EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("löschen|a"));
    EXPECT_EQ(r->page, 2);
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 1);
    ui.answers = {0};
    kern.SeiteUmschalten(2);
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 0);
    EXPECT_TRUE(kern.Auswahl().isEmpty());

    TTool_grund *t = zeichnen(Werkzeug::Text, {100, 100}, {400, 400});
    klick({200, 200});
    kern.BriefbogenUmschalten();
    kern.SeitennummerUmschalten();
    // Both flags are set on the selected text.
    EXPECT_TRUE(t->isHeaderFooter && t->isPageNumber);
    kern.SetSeitenmodus(smFlexZone);
    // In flex-zone mode the page marks entry is hidden.
    EXPECT_FALSE(kern.Popup().Marken);
}

TEST_F(EditorKernTest, DialogsOfTheElementsAndTheTextDialogsFieldNames)
{
    kern.SetFeldnamen({QStringLiteral("raum")});
    TTool_grund *t = zeichnen(Werkzeug::Text, {100, 100}, {400, 200});
    klick({200, 150});
    fenster.textAntwort = QStringLiteral("(raum)");
    // A double-click opens the text dialog with the field names, takes its answer and clears the
    // selection.
    kern.DblClick();
    EXPECT_EQ(dynamic_cast<TTool_Text *>(t)->text, QStringLiteral("(raum)"));
    EXPECT_EQ(fenster.feldnamen, QStringList({"raum"}));
    EXPECT_TRUE(kern.Auswahl().isEmpty());
    EXPECT_EQ(t->Zustand, 0);

    klick({200, 150});
    fenster.position = [](PositionsDaten &d) {
        d.p0 = {10, 20};
        return true;
    };
    // P opens the position dialog; the callback's p0 is taken and the selection stays.
    EXPECT_TRUE(kern.KeyPress(u'P'));
    EXPECT_EQ(fenster.positionen, 1);
    EXPECT_EQ(linie(t)->p0, QPoint(10, 20));
    EXPECT_EQ(kern.Auswahl().size(), 1);

    fenster.raster = [](RasterFelder &f) {
        f.Horizontal = 2.5;
        f.Art = 1;
    };
    kern.RasterEigenschaften();
    // 2.5 mm is 25 tenths, and the grid button is on afterwards.
    EXPECT_EQ(kern.Arbeitslayout().Raster.Breite, 25);
    EXPECT_TRUE(kern.UpdateButtons().Raster);

    fenster.stile = [](TFontStyleArray &s) {
        s[5].Titel = QStringLiteral("Eigener");
        s[5].Programmstandard = false;
    };
    kern.StileBearbeiten();
    int index = 0;
    // Style index 5 is listed as entry 6 with its new title.
    EXPECT_TRUE(kern.FillStyleBox(index).contains(QStringLiteral("6|Eigener|Arial|10")));
}

TEST_F(EditorKernTest, LoadingAFailedFileKeepsTheWorkAndSavingKeepsTheOldFile)
{
    test::PresetFileDialogs dialoge;
    zeichnen(Werkzeug::Rechteck, {100, 100}, {400, 400});
    // Without a file name there is no plain save; Speichern then asks for a name through the file
    // dialog.
    EXPECT_FALSE(kern.SpeichernMoeglich());

    const QString datei = ordner.filePath(QStringLiteral("neu.xml"));
    dialoge.answers = {datei};
    EXPECT_TRUE(kern.Speichern());
    EXPECT_EQ(dialoge.requests.size(), 1);
    EXPECT_EQ(kern.Dateiname(), datei);
    EXPECT_EQ(kern.SpeichernCaption(), QStringLiteral("Speichern (") + datei + u')');
    TTool_Layout gelesen;
    ASSERT_TRUE(gelesen.Load(datei));
    EXPECT_EQ(gelesen.Tools().Count(), 1);

    // A file that is no layout, and one that is missing: the edited layout stays.
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.xml"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<kein xml");
    f.close();
    // A broken file and a missing one both fail, and the work and the file name stay.
    for (const QString &name : {kaputt, ordner.filePath(QStringLiteral("fehlt.xml"))}) {
        dialoge.answers = {name};
        EXPECT_FALSE(kern.Laden());
        EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 1);
        EXPECT_EQ(kern.Dateiname(), datei);
    }

    // A save that fails reports it and leaves the file as it was (as root the folder is a
    // file system mounted read-only; otherwise a folder without the write right).
    test::KleinesDateisystem tmpfs;
    QTemporaryDir ersatz;
    const QString schutz = tmpfs.bereit() ? tmpfs.ordner() : ersatz.path();
    const QString alt = schutz + QStringLiteral("/alt.xml");
    dialoge.answers = {alt};
    ASSERT_TRUE(kern.SpeichernUnter());
    // The file's bytes before the failing save, to compare afterwards.
    const QByteArray vorher = [&] {
        QFile d(alt);
        d.open(QIODevice::ReadOnly);
        return d.readAll();
    }();
    zeichnen(Werkzeug::Rechteck, {500, 500}, {600, 600});
    if (tmpfs.bereit()) {
        ASSERT_TRUE(tmpfs.schreibschuetzen());
    } else {
        ASSERT_TRUE(QFile::setPermissions(schutz, QFile::ReadOwner | QFile::ExeOwner));
    }
    EXPECT_FALSE(kern.Speichern());
    if (!tmpfs.bereit()) {
        // Write permission comes back so the temporary folder can be removed.
        QFile::setPermissions(schutz, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Exactly one message: the save error naming alt.
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("Fehler beim Speichern der Datei ") + alt);
    QFile d(alt);
    d.open(QIODevice::ReadOnly);
    EXPECT_EQ(d.readAll(), vorher);

    dialoge.answers = {datei};
    // The file saved first still loads and replaces the work: one rectangle.
    EXPECT_TRUE(kern.Laden());
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 1);
}

TEST_F(EditorKernTest, LayoutDataGoInAndComeBackAsXml)
{
    TLayoutdata ein;
    kern.LoadLayouts(ein);
    // The built-in default: nine text boxes on both pages.
    EXPECT_EQ(kern.Arbeitslayout().Tools().Count(), 9);
    // Loading alone does not count as a change.
    EXPECT_FALSE(kern.Geaendert());

    TLayoutdata aus = kern.Layoutdaten();
    // Slot 0 holds the working layout with Nummer 1; slot 1 keeps Nummer 0 as there is no
    // template.
    EXPECT_EQ(aus[0].Nummer, 1);
    ASSERT_FALSE(aus[0].Stream.isEmpty());
    EXPECT_EQ(aus[1].Nummer, 0);

    klick({500, 270});
    ASSERT_EQ(kern.Auswahl().size(), 1);
    // Moving the clicked box down half a grid step marks the layout as changed.
    kern.KeyDown(40);
    EXPECT_TRUE(kern.Geaendert());
    aus = kern.Layoutdaten();

    // Back in, with a template: the template's tools are painted behind.
    aus[1] = {1, QStringLiteral("vorlage.lay"), aus[0].Stream};
    // A second core on the same fake; the fake points to it so repaints show its page, and back to
    // kern at the end.
    LayoutEditorKern zweiter(fenster);
    fenster.kern = &zweiter;
    zweiter.LoadLayouts(aus);
    EXPECT_FALSE(zweiter.Geaendert());
    EXPECT_EQ(zweiter.Arbeitslayout().basedonid, 1);
    EXPECT_EQ(zweiter.Arbeitslayout().basedonidtext, QStringLiteral("vorlage.lay"));
    EXPECT_EQ(zweiter.Vorlage().Tools().Count(), 9);
    const auto *erstes = dynamic_cast<TTool_Line *>(zweiter.Arbeitslayout().Tools()[0]);
    // The first working tool keeps the move down, at 276.
    EXPECT_EQ(erstes->p0.y(), 276);
    // The header text is painted twice: once from the template and once from the working layout.
    EXPECT_EQ(fenster.leinwand->count(QStringLiteral("(PAGE.HEAD1LEFT)")), 2);
    fenster.kern = &kern;
}

// A line of a layout file that runs far past the page: the editor draws it once, from where
// it starts on the page.
TEST_F(EditorKernTest, LongLineOfALayoutFileIsDrawnOnce)
{
    TLayoutdata ein;
    ein[0] = {1, QStringLiteral("lang.lay"), test::layoutMitLangerLinie(false)};
    kern.LoadLayouts(ein);
    ASSERT_EQ(kern.Arbeitslayout().Tools().Count(), 1);
    // Flex-zone mode shows the label column left of the page, which the expected start adds.
    kern.SetSeitenmodus(smFlexZone);
    const QSize bild = kern.Zoom().Bild;
    ASSERT_FALSE(bild.isEmpty());

    test::Strichaufnahme geraet(bild);
    QPainter maler(&geraet);
    EditorSeiteZeichnen(kern, maler, bild);
    maler.end();
    // Units to picture pixels, as the picture's window maps them.
    const double sx = double(bild.width()) / kern.PageSize().width();
    const double sy = double(bild.height()) / kern.PageSize().height();
    // The line starts at x 200, y 100 in units, shifted right by the label column.
    const QPointF anfang((kLabelWidth + 200) * sx, 100 * sy);
    const auto linie = std::find_if(geraet.Striche().begin(),
                                    geraet.Striche().end(),
                                    [&](const QRectF &r) { return r.height() > bild.height(); });
    ASSERT_NE(linie, geraet.Striche().end());
    EXPECT_NEAR(linie->top(), anfang.y(), 1.0);
    EXPECT_NEAR(linie->left(), anfang.x(), 1.0);
    // Fewer than 100 strokes: the long line is not drawn in pieces or again and again.
    EXPECT_LT(geraet.Striche().size(), 100U);
}

TEST_F(EditorKernTest, TenThousandElementsAndBadInput)
{
    for (int i = 0; i < 10'000; ++i) {
        auto r = std::make_unique<TTool_Rectangle>();
        // A 100 × 100 grid of 40-unit squares every 20 units, so neighbours overlap.
        r->p0 = {(i % 100) * 20, (i / 100) * 20};
        r->p1 = r->p0 + QPoint(40, 40);
        r->page = 3;
        r->Editor = &kern;
        r->Layout = &kern.Arbeitslayout();
        kern.Arbeitslayout().Tools().Add(std::move(r));
    }
    kern.Arbeitslayout().Raster.Art = 1;
    kern.Arbeitslayout().Raster.Breite = 1;
    kern.Arbeitslayout().Raster.Hoehe = 1;
    klick({1010, 900});
    // Where several squares overlap, one click selects just one.
    EXPECT_EQ(kern.Auswahl().size(), 1);
    kern.SetSeitenmodus(smFlexZone);
    kern.WerkzeugWaehlen(Werkzeug::Bereich);
    // An oversized zone, clicks far outside, a double click and an arrow key must neither crash
    // nor hang; reaching the end passes.
    kern.Arbeitslayout().Zone(0)->height = 1'000'000;
    kern.Repaint();
    klick({50, 999'999});
    klick({-2'000'000, 2'000'000});
    kern.DblClick();
    kern.KeyDown(37);
    SUCCEED();
}

} // namespace
} // namespace frigano
