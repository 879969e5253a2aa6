/*
 * Validates the input controls of a container and keeps one message: that of the invalid control
 * with the smallest key. walk passes each enabled, shown child to checkOne with key depth ×
 * kDepthStep + tab order, then goes one level deeper. checkOne asks the registry first, then the
 * sheet and frame checks, else the first matching row of controlChecks. Walk writes into the
 * caller's message by reference.
 */
#include "checkcontrols.h"

#include "checkcontrollist.h"
#include "checkedlistview.h"
#include "controlchildren.h"

#include "controls/choice/myradiogroup.h"
#include "controls/edit/editinternal.h"
#include "controls/edit/mymemo.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/myframe.h"

#include "base/numeric.h"
#include "base/stringlib.h"
#include "base/textcollector.h"

#include <QList>
#include <QWidget>

#include <utility>

namespace frigano {

namespace {

// At depth 2 a child with tab order 5 gets key 2005, so a shallower control ranks first while tab
// orders stay below 1000.
constexpr int kDepthStep = 1000;

// The own check of one kind of input control: true when Control is invalid, Message then
// holds what the form reports.
struct ControlCheck
{
    bool (*Matches)(const QWidget *Control);
    bool (*Invalid)(QWidget *Control, QString &Message);
};

template<class T>
bool isA(const QWidget *w)
{
    return qobject_cast<const T *>(w);
}

bool isListView(const QWidget *w)
{
    return dynamic_cast<const CheckedListView *>(w) != nullptr;
}

bool radioGroupInvalid(QWidget *Control, QString &Message)
{
    const auto *group = static_cast<TmyRadiogroup *>(Control);
    Message = QStringLiteral("bitte aus der Gruppe \"%a\" einen Eintrag wählen|")
              + group->Caption();
    return group->Fehler();
}

bool editInvalid(QWidget *Control, QString &Message)
{
    auto *edit = static_cast<TEditinternal *>(Control);
    // Check runs first so that Fehler and Fehlertext match the current input.
    edit->Check();
    Message = edit->Fehlertext();
    return edit->Fehler();
}

bool memoInvalid(QWidget *Control, QString &Message)
{
    auto *memo = static_cast<TMyMemo *>(Control);
    if (memo->CheckLength()) {
        return false;
    }
    const QString caption = memo->CapLinks().isEmpty() ? memo->CapOben() : memo->CapLinks();
    Message = caption.isEmpty() ? QStringLiteral("Memo ist zu kurz")
                                : QStringLiteral("\"%a\" ist zu kurz|") + caption;
    return true;
}

bool listViewInvalid(QWidget *Control, QString &Message)
{
    auto *view = dynamic_cast<CheckedListView *>(Control);
    // A view without a handler counts as valid; otherwise the message starts as "Ok" and RunCheck
    // may replace it.
    if (!view->HasCheckHandler()) {
        return false;
    }
    Message = QStringLiteral("Ok");
    view->RunCheck(Message);
    return view->Fehler();
}

// The input controls with their own check, one row each.
const QList<ControlCheck> &controlChecks()
{
    static const QList<ControlCheck> checks = {
            {isA<TmyRadiogroup>, radioGroupInvalid},
            {isA<TEditinternal>, editInvalid},
            {isA<TMyMemo>, memoInvalid},
            {isListView, listViewInvalid},
    };
    return checks;
}

struct Walk
{
    QString &message;
    bool descend;
    // The key of the message held; -1 while none was set.
    int best = -1;

    // The first message is always taken; a later one only with a strictly smaller key, so on a tie
    // the earlier control wins.
    bool takes(int key) const { return message.isEmpty() || key < best; }
    void take(const QString &text, int key)
    {
        message = text;
        best = key;
    }
};

// The control's tab order: its TabOrder when set, else its place among its siblings.
int tabOrderOf(const QWidget *Control, int Place)
{
    const auto *own = qobject_cast<const TMyControl *>(Control);
    return qint16(own && own->TabOrder() >= 0 ? own->TabOrder() : Place);
}

void checkSheet(TmyTabSheet *Sheet, Walk &w)
{
    // The sheet gets its own full check from depth 0 and is marked either way; its message is used
    // only when none was held.
    const QString aside = std::exchange(w.message, QString());
    QString found;
    const bool ok = CheckControls(Sheet, found, true);
    Sheet->SetFehler(!ok);
    if (!aside.isEmpty()) {
        w.message = aside;
    } else if (!ok) {
        w.message = QStringLiteral("Registerkarte %a: %b|") + CaptionWithoutAnzahl(Sheet->Caption())
                    + QLatin1Char('|') + TranslateText(found);
    }
}

void checkFrame(tmyFrame *Frame, Walk &w)
{
    const QString aside = std::exchange(w.message, QString());
    // The held message comes back when there was one, or when the frame answered with an ok text;
    // best stays unchanged.
    Frame->CheckOk(w.message);
    if (!aside.isEmpty() || IsOkText(w.message)) {
        w.message = aside;
    }
}

void checkOne(QWidget *Control, int Key, int KeyBase, Walk &w)
{
    const tCheckcontrol_list &registered = CheckcontrolList();
    if (registered.Handles(Control)) {
        QString text;
        int position = -1;
        // Unlike takes, this also replaces a message held without a key. Position -1 gives KeyBase
        // - 1, which at depth 1 is 999, ahead of that level's tab order 0 (1000).
        if (!registered.Check(Control, text, position)
            && (w.message.isEmpty() || w.best < 0 || KeyBase + position < w.best)) {
            w.take(text, KeyBase + position);
        }
        return;
    }
    if (auto *sheet = qobject_cast<TmyTabSheet *>(Control)) {
        if (w.descend) {
            checkSheet(sheet, w);
        }
        return;
    }
    if (auto *frame = qobject_cast<tmyFrame *>(Control)) {
        if (frame->CheckEnabled()) {
            checkFrame(frame, w);
        }
        return;
    }
    for (const ControlCheck &check : controlChecks()) {
        if (check.Matches(Control)) {
            QString text;
            if (check.Invalid(Control, text) && w.takes(Key)) {
                w.take(text, Key);
            }
            return;
        }
    }
}

bool skipped(const QWidget *Control)
{
    if (!OwnEnabled(Control)) {
        return true;
    }
    const auto *sheet = qobject_cast<const TmyTabSheet *>(Control);
    // A hidden sheet is still checked while TabShowing holds.
    return Control->isHidden() && !(sheet && sheet->TabShowing());
}

bool entered(const QWidget *Control)
{
    const auto *frame = qobject_cast<const tmyFrame *>(Control);
    // Hidden containers are never entered, so a sheet's controls reach the check through
    // checkSheet only.
    return !CheckcontrolList().Handles(Control) && !Control->isHidden()
           && !ControlChildren(Control).isEmpty() && (!frame || frame->CheckEnabled());
}

void walk(QWidget *Container, int Depth, Walk &w)
{
    const QList<QWidget *> children = ControlChildren(Container);
    const int keyBase = Depth * kDepthStep;
    for (int i = 0; i < children.size(); ++i) {
        QWidget *child = children.at(i);
        if (!skipped(child)) {
            checkOne(child, keyBase + tabOrderOf(child, i), keyBase, w);
        }
    }
    if (!w.descend) {
        return;
    }
    for (QWidget *child : children) {
        if (entered(child)) {
            walk(child, Depth + 1, w);
        }
    }
}

} // namespace

bool CheckControls(QWidget *Container, QString &Message, bool Descend)
{
    // If nothing is found, the caller's earlier text comes back unchanged.
    const QString old = std::exchange(Message, QString());
    Walk w{Message, Descend};
    walk(Container, 0, w);
    if (Message.isEmpty()) {
        Message = old;
        return true;
    }
    return false;
}

bool HasInvalidControls(QWidget *Form, QString &Message, bool Descend)
{
    return !CheckControls(Form, Message, Descend);
}

} // namespace frigano
