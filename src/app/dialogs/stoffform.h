#pragma once

#include "lastdialog.h"

#include "app/felder/feldtabelle.h"

#include "model/raum.h"

namespace frigano {

class TEdit2;
class TMyLabel;
class TMyPanel;
class TMyRadioButton;
class TZeitwahl;

// The controls of the material throughput dialog.
struct StoffTeile
{
    TZeitwahl *Zeit = nullptr;
    TMyPanel *Artpanel = nullptr;
    TMyRadioButton *chk1 = nullptr;
    TMyRadioButton *chk2 = nullptr;
    TMyRadioButton *chk3 = nullptr;
    TMyPanel *panel1 = nullptr;
    TMyPanel *panel2 = nullptr;
    TMyPanel *panel3 = nullptr;
    TEdit2 *mtxt = nullptr;
    TEdit2 *ctxt = nullptr;
    TEdit2 *eintxt = nullptr;
    TEdit2 *austxt = nullptr;
    TEdit2 *katxt = nullptr;
    TMyLabel *delta = nullptr;
    TMyLabel *Qlabel = nullptr;
    TEdit2 *voltxt = nullptr;
    TEdit2 *volttxt = nullptr;
    TEdit2 *vptxt = nullptr;
};

// The dialog "Stoffdurchsatz und Nachbarraumvolumenströme": time and one of three kinds,
// each with its panel enabled only while chosen: material throughput (mass flow, c, θein,
// θaus, convective share, with ΔT and the load it brings shown), air from a neighbour room
// (volume flow and its temperature) and an outdoor-air volume flow.
class TKuehl_StoffForm : public TLastDialog, private StoffTeile
{
    Q_OBJECT
public:
    explicit TKuehl_StoffForm();

    // The controls, built first.
    const StoffTeile &Teile() const { return Gebaut(static_cast<const StoffTeile &>(*this)); }

    // The item: preset by the caller, written while the user types.
    tStoff Stoff;

protected:
    void fuellen() override;
    bool pruefeEintrag() override;
    void fokussieren() override;

private:
    void aufbauen();
    int art() const;
    void panelsAnpassen();

    Feldtabelle<tStoff> m_felder;
};

} // namespace frigano
