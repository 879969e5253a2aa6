#pragma once

#include "lastdialog.h"

#include "app/felder/feldtabelle.h"

#include "model/raum.h"

namespace frigano {

class TEdit2;
class TZeitwahl;
class TmyRadiogroup;

// The controls of the persons dialog.
struct PersonTeile
{
    TZeitwahl *Zeit = nullptr;
    TEdit2 *anztxt = nullptr;
    TmyRadiogroup *aktivbox = nullptr;
};

// The persons dialog "Angabe zu den Personen": the time (clock span, or "Zeiten vom
// Kurzverfahren" for Von -2 and Bis 0), the number of persons and the activity level
// (1, 3 or 4). OK needs at least one person.
class TKuehl_PersonForm : public TLastDialog, private PersonTeile
{
    Q_OBJECT
public:
    explicit TKuehl_PersonForm();

    // The controls, built first.
    const PersonTeile &Teile() const { return Gebaut(static_cast<const PersonTeile &>(*this)); }

    // The item: preset by the caller, written while the user types.
    tPerson Person;

protected:
    void fuellen() override;
    bool pruefeEintrag() override;
    void fokussieren() override;

private:
    void aufbauen();

    Feldtabelle<tPerson> m_felder;
};

} // namespace frigano
