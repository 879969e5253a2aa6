#pragma once

#include "app/logic/lastpruefung.h"

#include "controls/core/myform.h"

#include <QRect>
#include <QString>

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TEdit2;
class TPanelBtn;

// A number field's value: empty (nullopt) for an empty or unreadable text; any number as
// typed otherwise (one beyond the bounds puts the field in its error state).
Zahlwert FeldWert(const TEdit2 *Field);
// Writes a value into a number field; nullopt empties it.
void FeldSetzen(TEdit2 *Field, const Zahlwert &Wert);
// A number field of the load dialogs at Ort (height 0: its own), with Decimals, right
// aligned; Caption is the label on its left (none when empty). MaxWert above 0 bounds it
// (0..MaxWert), Negativ allows negative numbers; a whole number without MaxWert or sign is
// bounded by the largest 32-bit integer.
TEdit2 *ZahlFeld(QWidget *Owner,
                 const QString &Name,
                 const QString &Caption,
                 const QRect &Ort,
                 int Decimals,
                 double MaxWert = 0.0,
                 bool Negativ = false);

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
