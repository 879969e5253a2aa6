#pragma once

#include "app/logic/lastpruefung.h"

#include "controls/core/myform.h"

#include <QString>

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TPanelBtn;

// The button bar of the load dialogs.
struct LastLeiste
{
    TPanelBtn *Panel = nullptr;
    TBtnOk *BtnOk = nullptr;
    TBtnCancel *BtnCancel = nullptr;
};

// The pattern of the five load dialogs: a record that the caller presets and takes back on
// OK, a loading flag that keeps the check quiet while the show fills the controls, and one
// check routine (Pruefen), bound to every change of the fields and choices, that disables
// OK first and enables it again only when the whole item is valid and no control of the
// dialog is in error. "&Ok" (OK, default) and "&Abbruch" (Cancel, Esc) sit on the button
// bar at the foot. Created once and reused: the controls, built at the first show, keep their
// last contents, and each show refreshes only what it fills.
class TLastDialog : public TMyForm, protected LastLeiste
{
    Q_OBJECT
public:
    // MitTitel puts the program title in front of the caption: title + " - " + Caption.
    TLastDialog(const QString &Name, const QString &Caption, bool MitTitel, QSize Client);
    ~TLastDialog() override;

    // The button bar, built first.
    const LastLeiste &Leiste() const { return Gebaut(static_cast<const LastLeiste &>(*this)); }
    // The loading flag: set while the show fills the controls.
    bool Laden() const { return m_laden; }

protected:
    // The check routine that the dialog's controls call: nothing while loading; else OK
    // disabled, the dialog's check, OK enabled when it passes and no control is invalid.
    void Pruefen();
    // The show's filling of the controls from the record (loading is on).
    virtual void fuellen() = 0;
    // The dialog's check: stores the valid values into the record; true when complete.
    virtual bool pruefeEintrag() = 0;
    // The focus after the show.
    virtual void fokussieren() = 0;

    void showEvent(QShowEvent *e) override;

private:
    void leisteBauen();

    bool m_laden = false;
};

} // namespace frigano
