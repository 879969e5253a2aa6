/*
 * Drives the layout editor window and its dialogs with real mouse and key events and checks what
 * comes back into the layouts. answerNextModal answers the next modal window by running its steps
 * in order: inspect callbacks look at or change the open form, clickOn presses a named button and
 * closeBox closes the window. Each test gets a fresh preview environment. Screenshots are saved
 * with saveShot after pending events have been processed.
 */
#include "print/layouteditor/bereichform.h"
#include "print/layouteditor/editorbild.h"
#include "print/layouteditor/layouteditor.h"
#include "print/layouteditor/positionsform.h"
#include "print/layouteditor/rasterform.h"
#include "print/layouteditor/seitenformat.h"
#include "print/layouteditor/stilvorlagenform.h"
#include "print/layouteditor/texteditform.h"

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"
#include "print/layout/zone.h"

#include "print/vorschau/vorschauumgebung.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiogroup.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/tools/colorcombobox.h"
#include "controls/tools/toolbar.h"

#include "support/dateidialoge.h"
#include "support/uitest.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace frigano {
namespace {

class LayoutEditorFormTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The preview environment is created after the UI base is set up and is dropped in
        // TearDown before the base tears down.
        umgebung = std::make_unique<test::VorschauUmgebung>();
    }
    void TearDown() override
    {
        umgebung.reset();
        UiTest::TearDown();
    }

    // Clicks at a point given in layout units (0.1 mm). BildPunkt maps it to picture pixels at the
    // current zoom, and the mouse moves there before the click.
    void klickAuf(TDruck_Layoutedit &Form, QPoint Layoutpunkt, Qt::KeyboardModifiers M = {})
    {
        QTest::mouseMove(Form.Bild(), Form.BildPunkt(Layoutpunkt));
        QTest::mouseClick(Form.Bild(), Qt::LeftButton, M, Form.BildPunkt(Layoutpunkt));
    }

    std::unique_ptr<test::VorschauUmgebung> umgebung;
};

TEST_F(LayoutEditorFormTest, FlexibleZoneWithZonesAndASelection)
{
    TDruck_Layoutedit form;
    form.resize(1100, 820);
    form.LoadLayouts({});
    form.show();
    LayoutEditorKern &kern = form.Kern();
    EXPECT_EQ(kern.Zoom().Zoom, 100);
    // The picture is the widget's size less one pixel each way.
    EXPECT_EQ(kern.Zoom().Bild, form.Bild()->size() - QSize(1, 1));

    QApplication::processEvents();

    test::saveShot(&form, QStringLiteral("layouteditor_seite1"));
    // The flex view enables the zone tool. Each click on that tool adds a zone, and the second
    // zone is then made a table row.
    form.Knopf(QStringLiteral("btn_page_flex"))->Click(nullptr);
    EXPECT_TRUE(form.Knopf(QStringLiteral("btn_page_flex"))->Down());
    EXPECT_TRUE(form.Knopf(QStringLiteral("btn_tool_zone"))->Enabled());
    form.Knopf(QStringLiteral("btn_tool_zone"))->Click(nullptr);
    form.Knopf(QStringLiteral("btn_tool_zone"))->Click(nullptr);
    kern.Arbeitslayout().Zone(1)->Art = zaTablerow;
    // Each drawing tool takes two clicks, one per corner: the text line spans (200,100)-(900,250)
    // and the rectangle (200,600)-(1200,800).
    form.Knopf(QStringLiteral("btn_tool_textzeile"))->Click(nullptr);
    klickAuf(form, {200, 100});
    klickAuf(form, {900, 250});
    form.Knopf(QStringLiteral("btn_tool_rectangle"))->Click(nullptr);
    klickAuf(form, {200, 600});
    klickAuf(form, {1200, 800});
    // The last tool drawn carries page bits 4 because it was made in the flex view.
    ASSERT_EQ(kern.Arbeitslayout().Tools().Count(), 11);
    EXPECT_EQ(kern.Arbeitslayout().Tools()[10]->page, 4);

    // A plain click selects one tool, and Ctrl adds the tool at (500,150). With a selection the
    // drawing tools go off and the frame buttons come on.
    klickAuf(form, {500, 700});
    ASSERT_EQ(kern.Auswahl().size(), 1);
    klickAuf(form, {500, 150}, Qt::ControlModifier);
    EXPECT_EQ(kern.Auswahl().size(), 2);
    EXPECT_FALSE(form.Knopf(QStringLiteral("btn_tool_line"))->Enabled());
    EXPECT_TRUE(form.Knopf(QStringLiteral("btnBordernone"))->Enabled());
    QApplication::processEvents();
    test::saveShot(&form, QStringLiteral("layouteditor_flex"));

    // The arrow keys reach the core through the form.
    QTest::keyClick(&form, Qt::Key_Right);
    // One press of the right arrow moves the first selected tool by 25, from the x of 200 it was
    // drawn at.
    EXPECT_EQ(dynamic_cast<TTool_Line *>(kern.Auswahl().first())->p0.x(), 225);
    // Escape clears the selection.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(kern.Auswahl().isEmpty());
}

TEST_F(LayoutEditorFormTest, LayoutBearbeitenHandsTheEditBack)
{
    TLayoutdata daten;
    // The script runs on the editor while LayoutBearbeiten holds it open: it selects the date box,
    // presses Down twice and then closes the window.
    answerNextModal({test::inspect([this](QWidget *w) {
                         auto *form = static_cast<TDruck_Layoutedit *>(w);
                         // The date box of the default layout: one grid step down.
                         klickAuf(*form, {600, 2720});
                         ASSERT_EQ(form->Kern().Auswahl().size(), 1);
                         QTest::keyClick(form, Qt::Key_Down);
                         QTest::keyClick(form, Qt::Key_Down);
                     }),
                     test::closeBox()});
    // The edit is taken: the call returns true, and the first entry gets number 1 and a stream
    // whose date box now starts at y 2750. The two literals join to the attribute name pointp0.y.
    EXPECT_TRUE(LayoutBearbeiten(nullptr, daten, {{{QStringLiteral("raum"), {}}}}));
    EXPECT_EQ(daten[0].Nummer, 1);
    ASSERT_FALSE(daten[0].Stream.isEmpty());
    EXPECT_TRUE(daten[0].Stream.contains("point"
                                         "p0.y=\"2750\""));

    // Unchanged: false, the same XML.
    const QByteArray xml = daten[0].Stream;
    answerNextModal({test::closeBox()});
    EXPECT_FALSE(LayoutBearbeiten(nullptr, daten, {}));
    EXPECT_EQ(daten[0].Stream, xml);
}

TEST_F(LayoutEditorFormTest, ZoneMovesActAtOnceAndCancelKeepsThem)
{
    TTool_Layout layout;
    // Three zones, 100, 200 and 300 high; the middle one is a table head with a count marker.
    for (int i = 0; i < 3; ++i) {
        auto z = std::make_unique<TTool_Print_Zone>();
        z->height = 100 * (i + 1);
        layout.AddZone(std::move(z));
    }
    TTool_Print_Zone *mitte = layout.Zone(1);
    mitte->Art = zaTablehead;
    mitte->countmarker = QStringLiteral("raum");
    // Choosing entry 2 in the kind box disables the count marker field. Once moved up, the zone is
    // first, so moving up is off.
    answerNextModal({test::inspect([](QWidget *w) {
                         auto *f = static_cast<Tdruck_tool_bereichform *>(w);
                         EXPECT_EQ(f->typbox->Text(), QStringLiteral("Tabellen-Kopf"));
                         EXPECT_TRUE(f->countmarkertxt->Enabled());
                         EXPECT_TRUE(f->moveupbtn->Enabled());
                         QApplication::processEvents();
                         test::saveShot(w, QStringLiteral("layouteditor_bereich"));
                         f->typbox->SetItemIndex(2);
                         EXPECT_FALSE(f->countmarkertxt->Enabled());
                     }),
                     test::clickOn(QStringLiteral("moveupbtn")),
                     test::inspect([](QWidget *w) {
                         auto *f = static_cast<Tdruck_tool_bereichform *>(w);
                         EXPECT_FALSE(f->moveupbtn->Enabled());
                     }),
                     test::clickOn(QStringLiteral("BtnCancel"))});
    // Cancel returns false and undoes the kind change, but the move has already taken effect and
    // the zone stays at index 0.
    EXPECT_FALSE(BereichDialog(nullptr, layout, *mitte));
    EXPECT_EQ(layout.ZoneIndex(mitte), 0);
    EXPECT_EQ(mitte->Art, zaTablehead);

    answerNextModal({test::inspect([](QWidget *w) {
                         static_cast<Tdruck_tool_bereichform *>(w)->typbox->SetItemIndex(7);
                     }),
                     test::clickOn(QStringLiteral("BtnOk"))});
    // OK keeps kind 7, zaNewpage, yet still returns false. True comes back only after delbtn, as
    // the third call shows.
    EXPECT_FALSE(BereichDialog(nullptr, layout, *mitte));
    EXPECT_EQ(mitte->Art, zaNewpage);

    answerNextModal({test::clickOn(QStringLiteral("delbtn"))});
    EXPECT_TRUE(BereichDialog(nullptr, layout, *mitte));
}

TEST_F(LayoutEditorFormTest, VariablesGoInAtTheCaretAndFormatStepsComeBackInOrder)
{
    // The text has two spaces between its words, one formula of style_capital and one extra
    // variable, raum.
    Tdruck_layout_textedit form(QStringLiteral("Seite  von"),
                                {TText_Formel(style_capital)},
                                {QStringLiteral("raum")},
                                nullptr);
    form.show();
    QApplication::processEvents();
    test::saveShot(&form, QStringLiteral("layouteditor_text"));
    ListViewCore &variablen = form.viewv->Core();
    ASSERT_EQ(variablen.Items().GetItem(0)->GetCellText(0), QStringLiteral("PAGE"));
    // The caret sits between the two spaces. The top entry PAGE inserts nothing, while PAGE.NUMBER
    // goes in at the caret in brackets.
    form.Edit->SetCaretPos(6);
    form.VariableDoppelklick(variablen.Items().GetItem(0));
    EXPECT_EQ(form.Text(), QStringLiteral("Seite  von"));
    tmylistitem *nummer = variablen.FindItem(QStringLiteral("PAGE.NUMBER"), 0, nullptr, true, 0);
    ASSERT_NE(nummer, nullptr);
    form.VariableDoppelklick(nummer);
    EXPECT_EQ(form.Text(), QStringLiteral("Seite (PAGE.NUMBER) von"));
    EXPECT_NE(variablen.FindItem(QStringLiteral("raum"), 0, nullptr, true, 0), nullptr);

    ListViewCore &funktionen = form.fview->Core();
    // After one function entry, then Runden 10er, then the first format, the form holds a single
    // formula with style_round10.
    form.FunktionDoppelklick(funktionen.Items().GetItem(0));
    form.FunktionDoppelklick(
            funktionen.FindItem(QStringLiteral("Runden 10er"), 0, nullptr, true, 0));
    ListViewCore &formate = form.view->Core();
    form.FormatDoppelklick(formate.Items().GetItem(0));
    const QList<TText_Formel> formeln = form.Formeln();
    ASSERT_EQ(formeln.size(), 1);
    EXPECT_EQ(formeln[0].Stil, style_round10);
}

TEST_F(LayoutEditorFormTest, StyleDialogRowsAndItsControls)
{
    TTool_Layout layout;
    Tdruck_layoutstilform form(layout.Stile, DefaultFontStyles());
    ListViewCore &zeilen = form.view->Core();
    // There are nine rows. Row 4 shows title, font, size and style words, and the untitled row 8
    // reads (frei).
    ASSERT_EQ(zeilen.Items().Count(), 9);
    form.show();
    QApplication::processEvents();
    test::saveShot(&form, QStringLiteral("layouteditor_stile"));
    EXPECT_EQ(zeilen.Items().GetItem(4)->GetText(),
              QStringLiteral("Kommentar (P)|Arial|10|Kursiv|"));
    EXPECT_EQ(zeilen.Items().GetItem(8)->GetCellText(0), QStringLiteral("(frei)"));
    // Renaming is off until a row is chosen and is on for row 5. Row 1 is a program style with
    // bold set.
    EXPECT_FALSE(form.renamebtn->Enabled());
    form.ZeileWaehlen(5);
    EXPECT_TRUE(form.renamebtn->Enabled());

    form.ZeileWaehlen(1);
    EXPECT_TRUE(form.progchk->Checked());
    EXPECT_TRUE(form.boldchk->Checked());
    // Changing the colour unchecks the program-style box, drops (P) from the row title and writes
    // the colour into the core's style 1.
    form.colorbox->SetFarbe(0x0000FF);
    EXPECT_FALSE(form.progchk->Checked());
    EXPECT_EQ(zeilen.Items().GetItem(1)->GetCellText(0), QStringLiteral("Betreff"));
    EXPECT_EQ(form.Kern().Stile()[1].Farbe, TColor(0x0000FF));
}

TEST_F(LayoutEditorFormTest, PageFormatTakesPaperFormsAndRefusesOutsideTemplates)
{
    TTool_Layout arbeit;
    TTool_Layout vorlage;
    // With template -1 the template field reads keine and the width field starts disabled.
    TDruck_Seitenformat form(arbeit, vorlage, -1, QString());
    EXPECT_EQ(form.vorlagetxt->Text(), QStringLiteral("keine"));
    EXPECT_FALSE(form.pagewidth->Enabled());
    EXPECT_EQ(form.formatbox->GetItemText(0), QStringLiteral("Benutzerdefiniert"));
    // Landscape is set first, then A4, so width and height come out swapped: 2970 by 2100.
    form.Orientationbox->SetItemIndex(1);
    const int a4 = form.formatbox->Items().indexOf(QStringLiteral("A4"));
    ASSERT_GT(a4, 0);
    form.formatbox->SetItemIndex(a4);
    EXPECT_EQ(form.pagewidth->val(), 2970);
    EXPECT_EQ(form.pageheight->val(), 2100);
    form.show();
    QApplication::processEvents();
    test::saveShot(&form, QStringLiteral("layouteditor_seitenformat"));
    form.border0top->SetVal(150);
    // The copy button carries the first-page margins over to the following pages.
    form.copybtn->Click(nullptr);
    EXPECT_EQ(form.border1top->val(), 150);

    // A template outside the working folder is refused.
    QTemporaryDir fremd;
    const QString draussen = fremd.filePath(QStringLiteral("vorlage.lay"));
    ASSERT_TRUE(arbeit.Save(draussen));
    // The template lies in a separate temporary folder. Choosing it shows the refusal once, and
    // the number stays -1.
    form.VorlageWaehlen(draussen);
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral("Layout muß sich im Programmverzeichnis befinden."));
    EXPECT_EQ(form.Vorlagennummer(), -1);

    // One inside is read; the page then is the template's and cannot be changed.
    TTool_Layout quer;
    quer.PapierBreite = 2970;
    quer.PapierHoehe = 2100;
    // Saved under the data path, the layout is taken as template 1: its name is shown, the format
    // box goes off and the page height comes from it. Speichern then writes the number, name and
    // paper width into the working layout.
    const QString drinnen = progInfo().DatenPfad + QStringLiteral("quer.lay");
    ASSERT_TRUE(quer.Save(drinnen));
    form.VorlageWaehlen(drinnen);
    EXPECT_EQ(form.Vorlagennummer(), 1);
    EXPECT_EQ(form.vorlagetxt->Text(), QStringLiteral("quer.lay"));
    EXPECT_FALSE(form.formatbox->Enabled());
    EXPECT_EQ(form.pageheight->val(), 2100);
    form.Speichern();
    EXPECT_EQ(arbeit.basedonid, 1);
    EXPECT_EQ(arbeit.basedonidtext, QStringLiteral("quer.lay"));
    EXPECT_EQ(arbeit.PapierBreite, 2970);
}

TEST_F(LayoutEditorFormTest, PositionAndGridDialogsGiveBackOnlyOnOk)
{
    // Auto height turns the height field off. The dialog works in millimetres on a page 210 wide,
    // so a right margin of 20 puts the right edge at 190.
    PositionsDaten d{fhSchrift | fhAutoHoehe, 2100, 2970, true, {200, 251}, {819, 293}};
    answerNextModal({test::inspect([](QWidget *w) {
                         auto *f = static_cast<Tdruck_LayoutTextform *>(w);
                         EXPECT_FALSE(f->heighttxt->Enabled());
                         f->abstandrechts->SetValr(20.0);
                         EXPECT_DOUBLE_EQ(f->righttxt->valr(), 190.0);
                         QApplication::processEvents();
                         test::saveShot(w, QStringLiteral("layouteditor_position"));
                     }),
                     test::clickOn(QStringLiteral("BtnCancel"))});
    // Cancel leaves p1 as it was. OK writes the right edge back in 0.1 mm, so p1.x becomes 1900.
    EXPECT_FALSE(PositionDialog(nullptr, d));
    EXPECT_EQ(d.p1, QPoint(819, 293));
    answerNextModal({test::inspect([](QWidget *w) {
                         static_cast<Tdruck_LayoutTextform *>(w)->abstandrechts->SetValr(20.0);
                     }),
                     test::clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(PositionDialog(nullptr, d));
    EXPECT_EQ(d.p1, QPoint(1900, 293));

    // OK hands back the chosen kind, 1, in the first field and the horizontal step, 2.5, in the
    // third.
    RasterFelder r{2, true, 5.0, 5.0};
    answerNextModal({test::inspect([](QWidget *w) {
                         auto *f = static_cast<Tdruck_layoutRasterForm *>(w);
                         f->distancehori->SetValr(2.5);
                         f->rastermode->SetItemindex(1);
                         QApplication::processEvents();
                         test::saveShot(w, QStringLiteral("layouteditor_raster"));
                     }),
                     test::clickOn(QStringLiteral("BtnOk"))});
    EXPECT_TRUE(RasterDialog(nullptr, r));
    EXPECT_EQ(r.Art, 1);
    EXPECT_DOUBLE_EQ(r.Horizontal, 2.5);
}

} // namespace
} // namespace frigano
