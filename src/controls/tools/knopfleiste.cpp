/*
 * Builds a footer bar of five buttons whose clicks run the matching on... actions, and places them
 * from a KnopfleisteZustand through the rule functions KnopfleisteModus and KnopfleistePlaetze.
 * Layout runs again after a resize, a show, an enabled change, a changed en switch, a mode switch
 * that changed the state, and SetView; each run also rewires the list's click and double-click
 * handlers.
 */
#include "knopfleiste.h"

#include "controls/buttons/mybtn.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"

#include <QEvent>

namespace frigano {

tKnopfleiste::tKnopfleiste(QWidget *Owner)
    : TPanelFuss(Owner)
{
    resize(300, 26);
    // The image order matches the button index and the action order in action().
    const tbild images[kKnopfAnzahl] = {bi_neu, bi_edit, bi_save, bi_cancel, bi_del};
    for (int i = 0; i < kKnopfAnzahl; ++i) {
        auto *b = new Tmybtn(this);
        b->SetCaption(KnopfCaption(i));
        b->setObjectName(KnopfName(KnopfCaption(i)));
        b->SetImage(images[i]);
        b->SetAutosize(true);
        // The action is looked up at click time, so one assigned after construction is used; an
        // unassigned action does nothing.
        b->OnClick = [this, i](QObject *) {
            if (const TNotifyEvent &a = action(i)) {
                a(this);
            }
        };
        m_knoepfe.append(b);
    }
}

tKnopfleiste::~tKnopfleiste() = default;

const TNotifyEvent &tKnopfleiste::action(int Knopf) const
{
    const TNotifyEvent *actions[kKnopfAnzahl] = {&onNeu, &onEdit, &onSave, &onCancel, &onDel};
    // There is no range check; Knopf must be 0 .. kKnopfAnzahl - 1.
    return *actions[Knopf];
}

Tmybtn *tKnopfleiste::Knopf(int Index) const
{
    return m_knoepfe.value(Index);
}

Tmylistview *tKnopfleiste::View() const
{
    return m_view;
}

void tKnopfleiste::SetView(Tmylistview *Value)
{
    m_view = Value;
    Layout();
}

void tKnopfleiste::listClick()
{
    // Only a list view of exactly this class, as the bar was made for.
    if (m_view && m_view->metaObject() == &Tmylistview::staticMetaObject) {
        const tmylistitem *row = m_view->Core().SelectedItem();
        SetenEdit(row && row->Enabled);
    }
}

void tKnopfleiste::setEn(int Knopf, bool Value)
{
    if (en(Knopf) == Value) {
        return;
    }
    m_zustand.En[size_t(Knopf)] = Value;
    Layout();
}

void tKnopfleiste::SetEditMode(bool Value)
{
    if (m_view) {
        m_view->SetEnabled(!Value);
    }
    if (m_panelInhalt) {
        m_panelInhalt->setVisible(Value);
    }
    const KnopfleisteZustand before = m_zustand;
    KnopfleisteModus(m_zustand, Value, m_view ? m_view->Core().ItemCount() : 0);
    // Only the en switches and the mode are compared to decide whether to lay out again.
    if (before.En != m_zustand.En || before.EditMode != m_zustand.EditMode) {
        Layout();
    }
}

void tKnopfleiste::Layout()
{
    if (m_view) {
        m_view->Core().OnClick = [this](ListViewCore *) { listClick(); };
        m_view->OnDblClick = onEdit;
    }
    for (int i = 0; i < kKnopfAnzahl; ++i) {
        // Records which actions are assigned, so the rules can hide buttons that have none.
        m_zustand.Zugewiesen[size_t(i)] = bool(action(i));
    }
    QList<int> widths;
    for (Tmybtn *b : std::as_const(m_knoepfe)) {
        b->AdjustSize();
        widths.append(b->width());
    }
    const QList<KnopfPlatz> places = KnopfleistePlaetze(m_zustand, OwnEnabled(this), widths);
    for (int i = 0; i < kKnopfAnzahl; ++i) {
        Tmybtn *b = m_knoepfe.at(i);
        const KnopfPlatz &p = places.at(i);
        b->SetVisible(p.Visible);
        b->SetEnabled(p.Enabled);
        b->SetTabOrder(p.TabOrder);
        // A hidden button keeps its x position and is shrunk to zero width; the vertical position
        // comes from KnopfleisteOben.
        b->move(p.Visible ? p.Left : b->x(), KnopfleisteOben(height(), b->height()));
        if (!p.Visible) {
            b->resize(0, b->height());
        }
    }
}

void tKnopfleiste::resizeEvent(QResizeEvent *e)
{
    TPanelFuss::resizeEvent(e);
    Layout();
}

void tKnopfleiste::showEvent(QShowEvent *e)
{
    TPanelFuss::showEvent(e);
    Layout();
}

void tKnopfleiste::changeEvent(QEvent *e)
{
    TPanelFuss::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        Layout();
    }
}

} // namespace frigano
