#pragma once

#include "app/felder/feldtabelle.h"
#include "app/logic/kuehlsteuerung.h"

#include "controls/core/myform.h"

#include <QString>

#include <array>
#include <functional>

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TCompass;
class TEdit2;
class TMyCheckbox;
class TMyComboBox;
class TMyGroupBox;
class TMyLabel;
class TMyRadioButton;
class TPanelBtn;
class tmylistitem;

// The controls of the rotate / mirror dialog.
struct DrehenTeile
{
    TCompass *Compass = nullptr;
    TMyRadioButton *ra1 = nullptr;
    TMyRadioButton *ra2 = nullptr;
    TBtnOk *OkBtn = nullptr;
    TBtnCancel *AbbruchBtn = nullptr;
};

// "Raum drehen oder spiegeln": an angle in steps of 45° or a mirror axis on the compass rose.
// Each show starts with "Drehen" and 0°; "Spiegeln" switches the rose to its four axes.
class TRaumDrehenForm : public TMyForm, private DrehenTeile
{
    Q_OBJECT
public:
    explicit TRaumDrehenForm(QWidget *Owner = nullptr);

    // The controls, built first.
    const DrehenTeile &Teile() const { return Gebaut(static_cast<const DrehenTeile &>(*this)); }

    // Shown modally; true on OK.
    bool Execute();
    // "Drehen" is checked (else "Spiegeln").
    bool Drehen() const;
    // The rose's direction button 0..7 (an axis 0..3 when mirroring).
    int Winkel() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void aufbauen();
    void artClick();
};

// The controls of the add cooling load dialog.
struct AddKuehlTeile
{
    TMyLabel *Label2 = nullptr;
    TMyComboBox *bauartbox = nullptr;
    TEdit2 *solltemp = nullptr;
    TBtnOk *OkBtn = nullptr;
    TBtnCancel *AbbruchBtn = nullptr;
};

// The numbers the add cooling load dialog asks for: the summer set temperature in °C.
struct KuehlAngaben
{
    double Solltemp = 26.0;
};

// "Raum um Kühllast ergänzen": construction class and summer set temperature of a room that
// so far has only heating-load data. The temperature goes through the room editor's binding;
// OK stays disabled while the field refuses its number.
class Tkuehl_addkuehlform : public TMyForm, private AddKuehlTeile
{
    Q_OBJECT
public:
    explicit Tkuehl_addkuehlform(QWidget *Owner = nullptr);

    // The controls, built first.
    const AddKuehlTeile &Teile() const { return Gebaut(static_cast<const AddKuehlTeile &>(*this)); }

    // Presets "M" and 26 °C for the room Titel and shows the form modally; on OK Bauart is the
    // chosen item's index and Solltemp the temperature.
    bool Execute(const QString &Titel, int &Bauart, double &Solltemp);

    // Ends the dialog; OK only while no field refuses its number.
    void done(int r) override;

private:
    void aufbauen();
    void okPruefen();

    KuehlAngaben m_angaben;
    Feldtabelle<KuehlAngaben> m_felder;
};

// The controls of the room copy dialog.
struct KopierformTeile
{
    TMyLabel *Label1 = nullptr;
    TMyLabel *vonlabel = nullptr;
    TMyGroupBox *GroupBox1 = nullptr;
    TMyCheckbox *wandchk = nullptr;
    TMyCheckbox *perchk = nullptr;
    TMyCheckbox *belchk = nullptr;
    TMyCheckbox *stochk = nullptr;
    TMyCheckbox *maschk = nullptr;
    TMyCheckbox *Anlagechk = nullptr;
    TMyCheckbox *sonstchk = nullptr;
    TBtnOk *bi_ok = nullptr;
    TBtnCancel *bi_cancel = nullptr;
};

// "Einzelne Raumdaten kopieren": shown without blocking the main window and on top of it; the
// room clicked in the tree meanwhile becomes the source (SetQuelle), "&Ok" copies the chosen
// parts into the target room through the project logic.
class TKuehl_Kopierform : public TMyForm, private KopierformTeile
{
    Q_OBJECT
public:
    TKuehl_Kopierform(KuehlSteuerung &Steuerung, QWidget *Owner = nullptr);

    // The controls, built first.
    const KopierformTeile &Teile() const
    {
        return Gebaut(static_cast<const KopierformTeile &>(*this));
    }

    // Shows the form for the target row.
    void Zeigen(tmylistitem *Ziel);
    // A row clicked in the tree while the form is open.
    void SetQuelle(tmylistitem *Quelle);
    tmylistitem *Quelle() const { return m_quelle; }

    // Disables (false) or enables the main window's page control and menu "Projekt".
    std::function<void(bool Frei)> HauptfensterFreigeben;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void aufbauen();
    // FormShow: the target's label, the load boxes by its use, no source yet.
    void vorbereiten();
    // The parts of the room chosen by the check boxes.
    KopierTeile auswahl() const;
    // Checks the source and enables OK.
    void Aktualisieren();
    void OkbuttonClick();

    KuehlSteuerung &m_steuerung;
    tmylistitem *m_ziel = nullptr;
    tmylistitem *m_quelle = nullptr;
};

} // namespace frigano
