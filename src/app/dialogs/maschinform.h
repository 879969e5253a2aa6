#pragma once

#include "lastdialog.h"

#include "app/felder/feldtabelle.h"

#include "model/raum.h"

namespace frigano {

class TEdit2;
class TMyGroupBox;
class TMyPanel;
class TMyRadioButton;
class TZeitwahl;

// The controls of the machines dialog.
struct MaschinenTeile
{
    TEdit2 *texttxt = nullptr;
    TMyGroupBox *Zeitgroup = nullptr;
    TZeitwahl *Zeit = nullptr;
    TMyPanel *Artpanel = nullptr;
    TMyRadioButton *chk1 = nullptr;
    TMyRadioButton *chk2 = nullptr;
    TMyPanel *panel1 = nullptr;
    TMyPanel *panel2 = nullptr;
    TEdit2 *anztxt = nullptr;
    TEdit2 *ltxt = nullptr;
    TEdit2 *ptxt = nullptr;
    TEdit2 *etatxt = nullptr;
    TEdit2 *muehtxt = nullptr;
    TEdit2 *katxt = nullptr;
    TEdit2 *anz2txt = nullptr;
    TEdit2 *l2txt = nullptr;
    TEdit2 *p2txt = nullptr;
    TEdit2 *ka2txt = nullptr;
};

// The dialog "Maschinen und Geräte": a description, the operating time ("Betriebszeit") and
// one of two kinds, each with its panel enabled only while chosen: a machine or motor
// (count, simultaneity %, rated power, motor efficiency, load factor, convective share) or
// an appliance (count, simultaneity %, power, convective share).
class TKuehl_MaschinForm : public TLastDialog, private MaschinenTeile
{
    Q_OBJECT
public:
    explicit TKuehl_MaschinForm();

    // The controls, built first.
    const MaschinenTeile &Teile() const
    {
        return Gebaut(static_cast<const MaschinenTeile &>(*this));
    }

    // The item: preset by the caller, written while the user types.
    tMaschine Maschine;

protected:
    void fuellen() override;
    bool pruefeEintrag() override;
    void fokussieren() override;

private:
    void aufbauen();
    int art() const;
    void panelsAnpassen();

    Feldtabelle<tMaschine> m_felder;
    // The description as the record held it when shown, and as its field showed it.
    struct
    {
        QString Gespeichert;
        QString Gezeigt;
    } m_text;
};

} // namespace frigano
