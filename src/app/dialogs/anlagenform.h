#pragma once

#include "lastdialog.h"

#include "app/felder/feldtabelle.h"

#include "model/raum.h"

namespace frigano {

class TEdit2;
class TZeitwahl;

// The controls of the plant-times dialog.
struct AnlagenTeile
{
    TZeitwahl *Zeit = nullptr;
    TEdit2 *cooltxt = nullptr;
    TEdit2 *heattxt = nullptr;
};

// The dialog "Anlagenzeiten": the plant's operating time and the limits of the cooling and
// the heating load in W (an empty limit is none).
class Tkuehl_AnlagenForm : public TLastDialog, private AnlagenTeile
{
    Q_OBJECT
public:
    explicit Tkuehl_AnlagenForm();

    // The controls, built first.
    const AnlagenTeile &Teile() const { return Gebaut(static_cast<const AnlagenTeile &>(*this)); }

    // The item: preset by the caller, written while the user types.
    tAnlage Anlage;

protected:
    void fuellen() override;
    bool pruefeEintrag() override;
    void fokussieren() override;

private:
    void aufbauen();

    Feldtabelle<tAnlage> m_felder;
};

} // namespace frigano
