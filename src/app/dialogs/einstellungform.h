#pragma once

#include "app/logic/kuehleinstellungen.h"

#include "controls/core/myform.h"

#include "base/programini.h"

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TMyCheckbox;
class TMyGroupBox;

// The controls of the settings dialog.
struct EinstellungTeile
{
    TMyGroupBox *GroupBox1 = nullptr;
    TMyCheckbox *deckblattchk = nullptr;
    TMyCheckbox *eigenchk = nullptr;
    TMyCheckbox *diagrammchk = nullptr;
    TBtnOk *Okbtn = nullptr;
    TBtnCancel *Abbruchbtn = nullptr;
};

// The settings dialog "Einstellungen": the report switches of the calculation commands in
// the group "Drucken". Its check boxes are the live settings. Creating it reads them from
// the program ini (section "Kühl_Einstellungen", a missing key on; held until the check boxes
// are built at the first show) and restores its placement ("Fenster" + "Kuehl_Einstellungform"); closing it with either button stores the
// placement and writes the three switches. "&Abbruch" undoes nothing.
class TKuehl_Einstellungform : public TMyForm, private EinstellungTeile
{
    Q_OBJECT
public:
    // FormCreate: the program's first access to the program ini (a template in the program
    // folder is copied into the working folder).
    explicit TKuehl_Einstellungform(QWidget *Owner = nullptr);
    ~TKuehl_Einstellungform() override;

    // The controls, built first.
    const EinstellungTeile &Teile() const
    {
        return Gebaut(static_cast<const EinstellungTeile &>(*this));
    }

    // The switches as the check boxes hold them.
    KuehlEinstellungen Einstellungen() const;
    FormPlacement Placement() const;

    // FormClose with either button (and the close box).
    void done(int r) override;

private:
    void aufbauen();
    void FormCreate();
    void FormClose();

    KuehlEinstellungen m_gelesen;
};

} // namespace frigano
