#pragma once

#include "lastdialog.h"

#include "app/felder/feldtabelle.h"

#include "model/raum.h"

namespace frigano {

class TEdit2;
class TMyGroupBox;
class TMyLabel;
class TMyMemo;
class TMyRadioButton;
class TZeitwahl;
class Tmybtn;
class TmyRadiogroup;

// The controls of the lighting dialog.
struct LichtTeile
{
    TZeitwahl *Zeit = nullptr;
    TEdit2 *ptxt = nullptr;
    TMyLabel *Label10 = nullptr;
    TEdit2 *Ltxt = nullptr;
    TEdit2 *muehtxt = nullptr;
    TEdit2 *katxt = nullptr;
    TmyRadiogroup *konvektgroup = nullptr;
    TMyGroupBox *Abluftgroup = nullptr;
    TEdit2 *lufttxt = nullptr;
    TMyRadioButton *mueh0 = nullptr;
    TMyRadioButton *mueh1 = nullptr;
    TMyRadioButton *mueh2 = nullptr;
    TMyRadioButton *mueh3 = nullptr;
    TMyLabel *mueh1label = nullptr;
    TMyLabel *mueh2label = nullptr;
    TMyLabel *mueh3label = nullptr;
    Tmybtn *Malbtn = nullptr;
    TMyMemo *Memo1 = nullptr;
};

// The lighting dialog "Beleuchtung": time, installed power with P × L beside it,
// simultaneity L, room load factor µb, convective share with its group of luminaire kinds,
// and the guide values of µb for exhaust-air luminaires (VDI 2078 table A4) over the air
// flow per lamp power, whose options put their µb into the µb field. OK needs a power
// above 0 and every field valid.
class Tkuehl_Lightform : public TLastDialog, private LichtTeile
{
    Q_OBJECT
public:
    explicit Tkuehl_Lightform();

    // The controls, built first.
    const LichtTeile &Teile() const { return Gebaut(static_cast<const LichtTeile &>(*this)); }

    // The item: preset by the caller, written while the user types.
    tBeleuchtung Licht;

protected:
    void fuellen() override;
    bool pruefeEintrag() override;
    void fokussieren() override;

private:
    void aufbauen();
    // The µb labels of the three exhaust options from the air flow (lufttxtChangeHier); an
    // air flow above 1 is set back to 1 first.
    void lufttxtChangeHier();
    // A click on an exhaust option: its µb into the µb field.
    void mueh1Click(TMyRadioButton *Option);
    // "*": the ceiling void's µb times 0.9.
    void MalBtnClick();
    // An item of the convective group: its share into the convective field.
    void konvektgroupClick();

    Feldtabelle<tBeleuchtung> m_felder;
};

} // namespace frigano
