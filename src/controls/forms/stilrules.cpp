/*
 * Styles one control from a table. ApplyStilRules searches StilRules in order: first by each row's
 * Matches test, and only when no row matched by its Ancestor test. A row's When test can skip it
 * and let the search continue, and its Apply sets colours, fonts or captions from the shared
 * StilRun. Row order matters: the forms' font row does not stop, so a form also gets the later
 * "form" colour row. The Apply helpers all write through setColor, setFontColor, setFontName and
 * setFontSize.
 */
#include "stilrules.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/myform.h"
#include "controls/core/mysplitter.h"
#include "controls/core/plainimage.h"
#include "controls/dialogs/laufbalken.h"
#include "controls/edit/editinternal.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/myframe.h"
#include "controls/panels/mypanel.h"
#include "controls/panels/panelbtn.h"
#include "controls/panels/panelfuss.h"
#include "controls/panels/panelhead.h"
#include "controls/tools/statusbar.h"

#include "draw/fontmap.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace frigano {

namespace {

// isA is true for T and for every class derived from it.
template<class T>
bool isA(const QWidget *w)
{
    return qobject_cast<const T *>(w);
}

// exactly compares meta-objects, so a subclass of T does not count.
template<class T>
bool exactly(const QWidget *w)
{
    return w->metaObject() == &T::staticMetaObject;
}

// Stands for one of the class library's panels (tab sheets and frames are built on the same
// container here, but are none).
bool isLibraryPanel(const QWidget *w)
{
    // Tab sheets and frames are excluded, so they reach their own rows instead of the panel rows.
    return isA<PlainPanel>(w) && !isA<TmyTabSheet>(w) && !isA<tmyFrame>(w);
}

// Stands for the class library's plain panel or a class derived from it.
bool isPlainPanelKind(const QWidget *w)
{
    // This is the Ancestor test of the TPanel row. It covers panel subclasses that no row matched
    // and leaves TMyPanel to its own row.
    return isLibraryPanel(w) && !isA<TMyPanel>(w);
}

bool isMenu(const QWidget *w)
{
    return isA<QMenuBar>(w) || isA<QMenu>(w);
}

bool takesParentColour(const QWidget *w, const StilRun &)
{
    // The static_cast is sound only because this test is used in rows whose Matches or Ancestor
    // already proved a PlainPanel.
    return static_cast<const PlainPanel *>(w)->ParentColor();
}

bool plainPanelColoured(const QWidget *w, const StilRun &Run)
{
    return Run.ColorPanels || takesParentColour(w, Run);
}

bool takesParentFont(const QWidget *w, const StilRun &)
{
    // Without WA_SetFont the widget has no font of its own and inherits its parent's.
    return !w->testAttribute(Qt::WA_SetFont);
}

bool headColourSet(const QWidget *, const StilRun &Run)
{
    // -1 means the style sets no head colour. The TPanelHead row is then skipped, and the search
    // goes on to the later rows.
    return Run.Stil.FarbeKopf != TColor(-1);
}

void setFontColor(QWidget *w, TColor Color)
{
    const QColor color = toQColor(Color);
    QPalette p = w->palette();
    // All three roles are set, so labels, edit text and button captions all take the colour.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

void setFontName(QWidget *w, const QString &Name)
{
    QFont f = w->font();
    f.setFamily(resolveFontFamily(Name));
    w->setFont(f);
}

void setFontSize(QWidget *w, int PointSize)
{
    QFont f = w->font();
    f.setPointSize(PointSize);
    w->setFont(f);
}

// The background colour of any container or own control.
void setColor(QWidget *w, TColor Color)
{
    // The first class that matches wins; a widget of none of these classes gets
    // SetBackgroundColor.
    if (auto *c = qobject_cast<TMyControl *>(w)) {
        c->SetColor(Color);
    } else if (auto *p = qobject_cast<PlainPanel *>(w)) {
        p->SetColor(Color);
    } else if (auto *f = qobject_cast<TMyForm *>(w)) {
        f->SetColor(Color);
    } else if (auto *pc = qobject_cast<TmyPageControl *>(w)) {
        pc->SetColor(Color);
    } else {
        SetBackgroundColor(w, Color);
    }
}

void panelColour(QWidget *w, const StilRun &Run)
{
    setColor(w, Run.PanelColor);
}

void panelAndTextColour(QWidget *w, const StilRun &Run)
{
    setColor(w, Run.PanelColor);
    setFontColor(w, Run.TextColor);
}

void buttonPanelColour(QWidget *w, const StilRun &Run)
{
    setColor(w, Run.Stil.FarbeButtonPanel);
}

void footColour(QWidget *w, const StilRun &Run)
{
    setColor(w, Run.Stil.FarbeFuss);
}

void textColour(QWidget *w, const StilRun &Run)
{
    setFontColor(w, Run.TextColor);
}

void formFont(QWidget *w, const StilRun &Run)
{
    setFontName(w, Run.Stil.Schrift);
    // With KeepFontSize only the font family changes, and each form keeps its size.
    if (!Run.KeepFontSize) {
        setFontSize(w, Run.Stil.Schriftgroesse);
    }
}

void headPanel(QWidget *w, const StilRun &Run)
{
    setColor(w, Run.Stil.FarbeKopf);
    setFontColor(w, Run.Stil.FarbeKopfText);
    // A head size of 0 or less leaves the current size.
    if (Run.Stil.KopfSchriftgroesse > 0) {
        setFontSize(w, Run.Stil.KopfSchriftgroesse);
    }
    w->update();
}

void formColour(QWidget *w, const StilRun &Run)
{
    auto *form = static_cast<TMyForm *>(w);
    // Only a form still at clBtnFace or the style's form colour is recoloured. A form given
    // another colour keeps both its colour and its text colour.
    if (form->Color() == clBtnFace || form->Color() == Run.Stil.FarbeForm) {
        form->SetColor(Run.PanelColor);
        setFontColor(form, Run.TextColor);
    }
    // In the compact style (Klein) the form keeps its font family.
    if (!Run.Stil.Klein) {
        setFontName(form, Run.Stil.Schrift);
    }
}

void frame(QWidget *w, const StilRun &Run)
{
    setColor(w, Run.PanelColor);
    setFontName(w, Run.Stil.Schrift);
    // The compact style always gets the style's size, even when KeepFontSize is set.
    if (!Run.KeepFontSize || Run.Stil.Klein) {
        setFontSize(w, Run.Stil.Schriftgroesse);
    }
}

void memo(QWidget *w, const StilRun &Run)
{
    auto *m = static_cast<TMyMemo *>(w);
    // A memo that inherits its font gets the family through its form, so only a memo with its own
    // font is set directly.
    if (!takesParentFont(m, Run)) {
        setFontName(m, Run.Stil.Schrift);
    }
    setFontColor(m, Run.TextColor);
    // Either caption label may be null and is then skipped.
    for (QLabel *label : {m->CaptionLeft(), m->CaptionTop()}) {
        if (label) {
            setFontColor(label, Run.TextColor);
        }
    }
}

// Input fields and combo boxes: their caption labels.
void editCaptions(QWidget *w, const StilRun &Run)
{
    static_cast<TEditinternal *>(w)->SetCaptionColor(Run.TextColor);
}

// The list view: its font name and colour, then its other colours, each where the style sets
// it (not -1). The font comes first: every change of it is copied into the header font,
// which would lose the header's own colour.
void listView(QWidget *w, const StilRun &Run)
{
    auto *view = static_cast<tMylistviewBase *>(w);
    ListViewCore &core = view->Core();
    const TStil &stil = Run.Stil;
    const TColor unset = TColor(-1);
    setFontName(view, stil.Schrift);
    if (stil.ListeText != unset) {
        view->SetFontColor(stil.ListeText);
    }
    if (stil.ListeKopf != unset) {
        core.HeaderColorBack = stil.ListeKopf;
    }
    if (stil.ListeKopf2 != unset) {
        core.HeaderColorBackEnd = stil.ListeKopf2;
    }
    if (stil.ListeKopfText != unset) {
        CanvasFont header = core.HeaderFont();
        header.Color = stil.ListeKopfText;
        core.SetHeaderFont(header);
    }
    if (stil.ListeFarbe != unset) {
        core.Color = stil.ListeFarbe;
    }
    // The core fields are assigned directly above, so a single repaint shows them all.
    core.Repaint();
}

// An own control's background colour, without repaint.
void controlColour(QWidget *w, const StilRun &Run)
{
    static_cast<TMyControl *>(w)->SetColor(Run.PanelColor);
}

// Rows using nothing still count as a match, so the search stops and these kinds get no styling
// from later rows or from the ancestor pass.
void nothing(QWidget *, const StilRun &) { }

bool holds(const StilRule &Rule, QWidget *Control, const StilRun &Run, bool ByAncestor)
{
    // Most rows have no Ancestor test, so in the second pass they never hold.
    const auto test = ByAncestor ? Rule.Ancestor : Rule.Matches;
    return test && test(Control) && (!Rule.When || Rule.When(Control, Run));
}

} // namespace

const QList<StilRule> &StilRules()
{
    // Built once and shared by every call. A TMyForm first gets formFont, whose row does not stop,
    // and then formColour from the "form" row, which stops.
    static const QList<StilRule> rules = {
            {"every form: font", isA<TMyForm>, nullptr, nullptr, formFont, false},
            {"Tmybtn", isA<Tmybtn>, nullptr, nullptr, textColour},
            {"TPanelHead", isA<TPanelHead>, nullptr, headColourSet, headPanel},
            {"TPanelBtn", isA<TPanelBtn>, nullptr, nullptr, buttonPanelColour},
            {"TPanelFuss", isA<TPanelFuss>, nullptr, nullptr, footColour},
            {"TPanel", exactly<PlainPanel>, isPlainPanelKind, plainPanelColoured, panelAndTextColour},
            {"TMyPanel", exactly<TMyPanel>, isA<TMyPanel>, nullptr, panelColour},
            {"TMyComboBox, TEdit2", isA<TEditinternal>, nullptr, nullptr, editCaptions},
            {"group box", isA<QGroupBox>, nullptr, nullptr, panelColour},
            {"TmyStatusBar", isA<TmyStatusBar>, nullptr, nullptr, panelAndTextColour},
            {"TmyPageControl", isA<TmyPageControl>, nullptr, nullptr, panelColour},
            {"form", isA<TMyForm>, nullptr, nullptr, formColour},
            {"tmyFrame", isA<tmyFrame>, nullptr, nullptr, frame},
            {"TMyMemo", isA<TMyMemo>, nullptr, nullptr, memo},
            {"label", isA<QLabel>, nullptr, takesParentFont, textColour},
            {"custom panel", isLibraryPanel, nullptr, takesParentColour, panelColour},
            {"Tmylistview", isA<tMylistviewBase>, nullptr, nullptr, listView},
            {"TMyControl", isA<TMyControl>, nullptr, nullptr, controlColour},
            // Kinds that keep their own look: a sheet takes its page control's colour.
            {"TmyTabSheet", isA<TmyTabSheet>, nullptr, nullptr, nothing},
            {"TmySplitter", isA<TmySplitter>, nullptr, nullptr, nothing},
            {"TLaufbalken", isA<TLaufbalken>, nullptr, nullptr, nothing},
            {"image", isA<PlainImage>, nullptr, nullptr, nothing},
            {"menus", isMenu, nullptr, nullptr, nothing},
    };
    return rules;
}

void ApplyStilRules(QWidget *Control, const StilRun &Run)
{
    // The rows for a class by its own name first; the ancestors' names only when none
    // matched at all.
    bool matched = false;
    // Pass false checks the Matches tests, and pass true the Ancestor tests.
    for (const bool byAncestor : {false, true}) {
        for (const StilRule &rule : StilRules()) {
            if (holds(rule, Control, Run, byAncestor)) {
                matched = true;
                rule.Apply(Control, Run);
                // A stopping row ends the search, so no later row is applied.
                if (rule.Stops) {
                    return;
                }
            }
        }
        // After the first pass, any match ends the search, even when none of the matched rows
        // stopped.
        if (matched) {
            return;
        }
    }
}

} // namespace frigano
