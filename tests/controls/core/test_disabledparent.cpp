/*
 * Checks that each kind of control inside a disabled group box paints exactly like a copy of
 * itself that was disabled on its own in an enabled box. arten() gives one builder per kind. The
 * test builds three copies of each kind in three group boxes placed side by side on one form,
 * disables the first box and the second copy, paints once and compares the grabbed images. Every
 * kind runs under both the modern and the classic style. For kinds flagged as having their own
 * disabled look, it also checks that the enabled copy differs.
 */
#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"
#include "controls/calendar/kalender.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiobutton.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/formbau.h"
#include "controls/core/myform.h"
#include "controls/core/myscrollbar.h"
#include "controls/core/mysplitter.h"
#include "controls/dialogs/laufbalken.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelhead.h"
#include "controls/tools/compass.h"
#include "controls/tools/statusbar.h"
#include "controls/tools/toolbar.h"

#include "support/bildvergleich.h"
#include "support/uitest.h"

#include <QApplication>
#include <QImage>

#include <functional>

namespace frigano {
namespace {

using DisabledParentTest = test::UiTest;

// One kind of control, built on Owner at (10, 30); Anders: its disabled look differs from its
// enabled one.
struct Art
{
    // Shown in SCOPED_TRACE so that a failing comparison names the kind of control.
    const char *name;
    // Called three times per kind and style, each time with a different group box as owner, so
    // every call must build a fresh, independent control on the owner it is given.
    std::function<QWidget *(QWidget *Owner)> bauen;
    // False for kinds whose disabled picture may legitimately match the enabled one, such as
    // panels, the calendar, the compass and the scroll bar; only the equality with the
    // self-disabled copy is then checked.
    bool anders = true;
};

// Returns a new list on every call; the lambdas hold no state except the captured rectangle, so
// building the same kind again gives an identical control.
QList<Art> arten()
{
    // Height 0 leaves the field builders to keep their own height (see the formbau tests), so only
    // position and width come from here.
    const QRect ort(10, 30, 160, 0);
    return {
            {"text field",
             [ort](QWidget *o) {
                 // Plain text field with content, so the disabled text colour has something to
                 // show.
                 TEdit2 *f = formbau::textFeld(o, QStringLiteral("f"), QString(), ort);
                 f->SetText(QStringLiteral("Würzburg"));
                 return f;
             }},
            {"text field with button",
             [ort](QWidget *o) {
                 TEdit2 *f = formbau::textFeld(o, QStringLiteral("f"), QString(), ort);
                 // Adds the field's button picture, so the comparison also covers how the disabled
                 // button part is painted.
                 f->SetImage(bi_select);
                 f->SetText(QStringLiteral("Würzburg"));
                 return f;
             }},
            {"number field in error",
             [ort](QWidget *o) {
                 TEdit2 *f = formbau::textFeld(o, QStringLiteral("f"), QString(), ort);
                 // A number field marked in error, so the error look and the disabled look are
                 // compared together.
                 f->SetNa_typ(na_zahl);
                 f->SetText(QStringLiteral("0"));
                 f->SetFehler(true);
                 return f;
             }},
            {"hint",
             [ort](QWidget *o) {
                 TEdit2 *f = formbau::textFeld(o, QStringLiteral("f"), QString(), ort);
                 // Empty field with only a hint text, so the disabled look of the hint is what
                 // gets compared.
                 f->SetTextHint(QStringLiteral("Suchen"));
                 return f;
             }},
            {"combo box",
             [ort](QWidget *o) {
                 TMyComboBox *b = formbau::auswahl(o, QStringLiteral("b"), QString(), ort);
                 b->SetItems({QStringLiteral("Juni"), QStringLiteral("Juli")});
                 // Selects the second item, so the box shows text instead of being empty.
                 b->SetItemIndex(1);
                 return b;
             }},
            {"memo",
             [](QWidget *o) {
                 auto *m = new TMyMemo(o);
                 m->setGeometry(10, 30, 160, 60);
                 // Two lines with a CR LF break, so the memo paints more than one line.
                 m->SetText(QStringLiteral("Die Höhenlagenzone 5\r\nist nicht abgegrenzt."));
                 return m;
             }},
            {"button",
             [](QWidget *o) {
                 auto *k = new Tmybtn(o);
                 k->move(10, 30);
                 k->SetCaption(QStringLiteral("&Speichern"));
                 // The button also gets a click handler; this is the only difference from a bare
                 // button.
                 k->OnClick = [](QObject *) {};
                 return k;
             }},
            {"flat button",
             [](QWidget *o) {
                 auto *k = new Tmybtn(o);
                 k->move(10, 30);
                 // Flat, autosized, picture-only button: its size comes from the picture, and it
                 // is only fixed at the first paint that the test forces.
                 k->SetFlat(true);
                 k->SetImage(bi_back);
                 k->SetAutosize(true);
                 return k;
             }},
            {"OK button",
             [](QWidget *o) {
                 // Builds the ready-made OK button with its defaults and only moves it into place.
                 auto *k = new TBtnOk(o);
                 k->move(10, 30);
                 return k;
             }},
            {"check box",
             [](QWidget *o) {
                 auto *h = new TMyCheckbox(o);
                 h->move(10, 30);
                 h->SetCaption(QStringLiteral("Lage in Nord-, Westdeutschland"));
                 // Checked, so the disabled tick mark is painted as well.
                 h->SetChecked(true);
                 return h;
             }},
            {"radio button",
             [](QWidget *o) {
                 auto *r = new TMyRadioButton(o);
                 r->move(10, 30);
                 r->SetCaption(QStringLiteral("windstark"));
                 return r;
             }},
            {"group box",
             [](QWidget *o) {
                 TMyGroupBox *g = formbau::gruppe(o,
                                                  QStringLiteral("g"),
                                                  QStringLiteral("Kühllastzone 5"),
                                                  QRect(10, 30, 160, 60));
                 g->SetImage(bi_info);
                 return g;
             }},
            {"group box with check box",
             [](QWidget *o) {
                 TMyGroupBox *g = formbau::gruppe(o,
                                                  QStringLiteral("g"),
                                                  QStringLiteral("Lüftung"),
                                                  QRect(10, 30, 160, 60));
                 // With the checkbox on and checked, the caption carries a tick mark; the disabled
                 // parent must grey it exactly like a self-disabled box.
                 g->SetCheckbox(true);
                 g->SetChecked(true);
                 return g;
             }},
            {"radio group",
             [](QWidget *o) {
                 TmyRadiogroup *g = formbau::optionen(o,
                                                      QStringLiteral("g"),
                                                      QStringLiteral("Gegend"),
                                                      QRect(10, 30, 160, 60),
                                                      {QStringLiteral("windschwach"),
                                                       QStringLiteral("windstark")});
                 // Selects the second option, so a checked radio button appears inside the
                 // disabled group.
                 g->SetItemindex(1);
                 return g;
             }},
            {"label",
             [](QWidget *o) {
                 TMyLabel *l = formbau::label(o,
                                              QStringLiteral("l"),
                                              QStringLiteral("°(teta °(sub a°(-sub  in °C"),
                                              QRect(10, 30, 0, 0));
                 return l;
             }},
            {"panel head",
             [](QWidget *o) {
                 auto *h = new TPanelHead(o);
                 h->setGeometry(10, 30, 160, 22);
                 h->SetImage(bi_info);
                 h->SetCaption(QStringLiteral("Räume (3)"));
                 return h;
             }},
            {"list view",
             [](QWidget *o) {
                 auto *v = new Tmylistview(o);
                 v->setGeometry(10, 30, 160, 80);
                 // Two columns, 90 and 50 wide, which together fit the 160-wide view.
                 v->Core().Columns().Add(QStringLiteral("Name"), 90, -1, QStringLiteral("t"));
                 v->Core().Columns().Add(QStringLiteral("Wert"), 50, -1, QStringLiteral("z"));
                 v->Core().AddItem(QStringLiteral("AW1|0,35"));
                 v->Core().AddItem(QStringLiteral("IW1|2,39"));
                 // Selects the second row, so a selection highlight is part of the compared
                 // picture.
                 v->Core().SetItemIndex(1);
                 return v;
             }},
            {"page control",
             [](QWidget *o) {
                 auto *p = new TmyPageControl(o);
                 p->setGeometry(10, 30, 160, 60);
                 for (const QString &c : {QStringLiteral("Kühllast"), QStringLiteral("Wärme")}) {
                     // Each sheet created on the page control becomes a tab, giving two tabs to
                     // compare.
                     auto *s = new TmyTabSheet(p);
                     s->SetCaption(c);
                 }
                 return p;
             }},
            {"panel",
             [](QWidget *o) {
                 TMyPanel *p = formbau::panel(o, QStringLiteral("p"), QRect(10, 30, 160, 40));
                 p->SetCaption(QStringLiteral("Panel"));
                 return p;
             },
             false},
            {"calendar",
             [](QWidget *o) {
                 auto *k = new tKalender(o);
                 k->move(10, 30);
                 return k;
             },
             false},
            {"compass",
             [](QWidget *o) {
                 auto *k = new TCompass(o);
                 k->setGeometry(10, 30, 60, 60);
                 k->SetWinkel(45);
                 return k;
             },
             false},
            {"scroll bar",
             [](QWidget *o) {
                 auto *s = new TMyScrollBar(o);
                 s->setGeometry(10, 30, 160, 17);
                 s->SetParams(30, 0, 100);
                 return s;
             },
             false},
            {"splitter",
             [](QWidget *o) {
                 auto *s = new TmySplitter(o);
                 s->setGeometry(10, 30, 8, 60);
                 return s;
             },
             false},
            {"progress bar",
             [](QWidget *o) {
                 auto *l = new TLaufbalken(o);
                 l->setGeometry(10, 30, 160, 20);
                 l->SetPro(40);
                 return l;
             },
             false},
            {"status bar",
             [](QWidget *o) {
                 auto *s = new TmyStatusBar(o);
                 s->setGeometry(10, 30, 160, 19);
                 return s;
             },
             false},
            {"tool bar",
             [](QWidget *o) {
                 auto *t = new TmyToolBar(o);
                 t->setGeometry(10, 30, 160, 30);
                 auto *k = new TmyToolButton(t);
                 k->SetImage(bi_Print);
                 // The tool bar is compared with a picture button on it.
                 return t;
             }},
    };
}

// Grabs the widget's own area into an image, which is what all comparisons use.
QImage bild(QWidget *W)
{
    return W->grab().toImage();
}

// Every kind of control inside a disabled group box paints exactly as the same control
// disabled itself in an enabled one; those with a disabled look differ from the enabled one.
TEST_F(DisabledParentTest, EveryKindPaintsAsWhenDisabledItself)
{
    // The loop sets the global style flag in place; both styles are tried for every kind.
    for (const bool modern : {true, false}) {
        currentStil().Modern = modern;
        for (const Art &art : arten()) {
            SCOPED_TRACE(std::string(art.name) + (modern ? " modern" : " classic"));
            TMyForm form;
            form.resize(600, 300);
            // Places the three boxes at x 10, 205 and 400, each 190 wide, so they fit side by side
            // in the 600-wide form without overlapping.
            const auto gruppe = [&form](int X) {
                return formbau::gruppe(&form,
                                       QString(),
                                       QStringLiteral("Gruppe"),
                                       {X, 10, 190, 250});
            };
            TMyGroupBox *gesperrt = gruppe(10);
            TMyGroupBox *offen = gruppe(205);
            TMyGroupBox *vergleich = gruppe(400);
            // The three copies come from the same builder, so any pixel difference can only come
            // from the enabled state.
            QWidget *inGesperrt = art.bauen(gesperrt);
            QWidget *selbst = art.bauen(offen);
            QWidget *aktiv = art.bauen(vergleich);
            form.show();
            // Only the box is disabled here; its child keeps its own enabled flag.
            gesperrt->SetEnabled(false);
            // Disables the control itself, which is the reference look.
            SetControlEnabled(selbst, false);
            // Controls that size themselves do so at their first paint; the enabled one is
            // compared unfocused.
            form.grab();
            QApplication::processEvents();
            // If a copy holds focus, it may paint a focus frame; the comparison assumes no copy
            // shows focus.
            if (QWidget *fokus = QApplication::focusWidget()) {
                fokus->clearFocus();
            }
            // Effectively disabled through its parent, while its own flag, checked next, is still
            // on; this is the case under test.
            ASSERT_FALSE(inGesperrt->isEnabled());
            ASSERT_TRUE(OwnEnabled(inGesperrt));
            const QImage soll = bild(selbst);
            // Equal apart from rounding in the alpha channel, as decided by
            // gleichBisAufAlphaRundung.
            EXPECT_TRUE(test::gleichBisAufAlphaRundung(bild(inGesperrt), soll));
            if (art.anders) {
                // The enabled copy in the third box must look different from the reference.
                EXPECT_NE(bild(aktiv), soll);
            }
            // Saves one screenshot only, for the modern text field case.
            if (art.name == std::string("text field") && modern) {
                test::saveShot(&form, QStringLiteral("disabledparent_textfield"));
            }
        }
    }
}

} // namespace
} // namespace frigano
