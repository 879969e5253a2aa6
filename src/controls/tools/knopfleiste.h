#pragma once

#include "controls/tools/logic/knopfleisteregeln.h"

#include "controls/core/controltypes.h"
#include "controls/panels/panelfuss.h"

#include <QPointer>

namespace frigano {

class Tmybtn;
class Tmylistview;

// The edit button bar under a list: "neu" and "bearbeiten" while browsing, "speichern",
// "abbrechen" and "löschen" while editing, each shown only when its action (on...) is
// assigned, laid out from the left and enabled by its en... switch. In edit mode the list
// (View) is disabled and the page's detail panel (PanelInhalt) shown, else hidden. A click on
// the list enables "bearbeiten" for an enabled selected row; a double click runs onEdit.
// 300 x 26 without bevel, at the bottom of its parent.
class tKnopfleiste : public TPanelFuss
{
    Q_OBJECT
public:
    explicit tKnopfleiste(QWidget *Owner = nullptr);
    ~tKnopfleiste() override;

    bool EditMode() const { return m_zustand.EditMode; }
    // Switches the mode (KnopfleisteModus with the list's rows), disables or enables the list
    // and shows or hides PanelInhalt; lays the bar out when a switch changed.
    void SetEditMode(bool Value);

    bool enNeu() const { return en(kn_Neu); }
    bool enEdit() const { return en(kn_Bearbeiten); }
    bool enSave() const { return en(kn_Speichern); }
    bool enCancel() const { return en(kn_Abbrechen); }
    bool enDel() const { return en(kn_Loeschen); }
    // Store the value and lay the bar out, only when it changes.
    void SetenNeu(bool Value) { setEn(kn_Neu, Value); }
    void SetenEdit(bool Value) { setEn(kn_Bearbeiten, Value); }
    void SetenSave(bool Value) { setEn(kn_Speichern, Value); }
    void SetenCancel(bool Value) { setEn(kn_Abbrechen, Value); }
    void SetenDel(bool Value) { setEn(kn_Loeschen, Value); }

    Tmylistview *View() const;
    // The list's click handler becomes the bar's, its double click onEdit (at each layout).
    void SetView(Tmylistview *Value);
    QWidget *PanelInhalt() const { return m_panelInhalt; }
    void SetPanelInhalt(QWidget *Value) { m_panelInhalt = Value; }
    // The button of that index (KnopfIndex).
    Tmybtn *Knopf(int Index) const;

    // Places, shows and enables the buttons; runs on every size change.
    void Layout();

    // The page's actions; the sender is the bar. Assigned before the next layout.
    TNotifyEvent onNeu;
    TNotifyEvent onEdit;
    TNotifyEvent onSave;
    TNotifyEvent onCancel;
    TNotifyEvent onDel;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    bool en(int Knopf) const { return m_zustand.En.at(size_t(Knopf)); }
    void setEn(int Knopf, bool Value);
    void listClick();
    const TNotifyEvent &action(int Knopf) const;

    KnopfleisteZustand m_zustand;
    QList<Tmybtn *> m_knoepfe;
    QPointer<QWidget> m_panelInhalt;
    QPointer<Tmylistview> m_view;
};

} // namespace frigano
