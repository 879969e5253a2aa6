#pragma once

#include "app/felder/feldtabelle.h"
#include "app/logic/verglasung.h"

#include "controls/core/myform.h"

#include "draw/stil.h"
#include "model/projekt.h"

#include <functional>

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TEdit2;
class TMyCheckbox;
class TMyGroupBox;
class TMyLabel;
class TMyPanel;
class TMyRadioButton;
class Tmybtn;
class Tmylistview;
class TmyRadiogroup;
class TmySplitter;

// The controls of the glazing dialog.
struct GvTeile
{
    TMyPanel *Panel1 = nullptr;
    TMyLabel *amlabel = nullptr;
    TmyRadiogroup *bauartgroup = nullptr;
    TEdit2 *gvtxt = nullptr;
    TMyGroupBox *abzuggroup = nullptr;
    TMyCheckbox *Check1 = nullptr;
    TMyCheckbox *Check2 = nullptr;
    TMyCheckbox *Check3 = nullptr;
    TMyLabel *gvlabel = nullptr;
    TBtnOk *okbtn = nullptr;
    TBtnCancel *cancelbtn = nullptr;
    TMyPanel *Panel2 = nullptr;
    Tmybtn *BitBtn1 = nullptr;
    Tmylistview *list = nullptr;
    TmySplitter *Splitter1 = nullptr;
    Tmylistview *list2 = nullptr;
    TEdit2 *b1txt = nullptr;
    TMyLabel *b1label = nullptr;
    Tmybtn *gbtn = nullptr;
    TEdit2 *b2txt = nullptr;
    TEdit2 *btxt = nullptr;
    TMyGroupBox *szgroup = nullptr;
    TMyRadioButton *ra1 = nullptr;
    TMyRadioButton *ra2 = nullptr;
    TMyRadioButton *ra3 = nullptr;
    TEdit2 *szEdit = nullptr;
    TEdit2 *szab = nullptr;
};

// The glazing dialog "gvForm": the glass share gV of one window type after VDI 2078 table A12
// (construction, deductions for transom, mullion and glazing bars) and the transmission
// factors b1 of the glazing and b2 of additional sun protection after table A13. The caller
// presets Fenster, shows the dialog modally and takes Fenster back on OK; the dialog writes
// its results into Fenster while the user works. Created once and reused; its controls are
// built at the first show.
class TgvForm : public TMyForm, private GvTeile
{
    Q_OBJECT
public:
    // FormCreate: caption, the eight constructions, the glass and sun-protection lists.
    explicit TgvForm(QWidget *Owner = nullptr);
    ~TgvForm() override;

    // The controls, built first.
    const GvTeile &Teile() const { return Gebaut(static_cast<const GvTeile &>(*this)); }

    // The window type being edited; A_M = Breite × Hoehe in m², set when shown.
    tFenster Fenster;
    double A_M() const { return m_am; }

    // The "g" button's question; unset: the input dialog. True with the typed text.
    std::function<bool(QString &Text)> GAbfrage;

    // Ends the dialog; the glass list's height goes into the program ini (OK or Cancel).
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void aufbauen();
    // The recalculation (construction, deductions, sun-protection share, given values).
    void Check1Click();
    // The glass list's click handling.
    void ListClick();
    // The sun-protection list's click handling on its selected row.
    void List2DblClick();
    // "g": b1 from the energy transmittance g.
    void gbtnClick();
    // "!": the recommendation to measure special glazing.
    void BitBtn1Click();
    // FormShow: the controls from Fenster.
    void FormShow();
    // FormClose: the glass list's height into the program ini.
    void FormClose();
    // b, bSz and btxt from the two factor fields.
    void faktorenUebernehmen();
    // The sun-protection list's marks and pictures from m_wahl.
    void hakenZeigen();
    // gV as given in its field: the typed value, Fenster's while it refuses the text.
    double gvVorgabe() const;
    // The first field that refuses its number (Meldung); nullptr when none.
    TEdit2 *ablehnung(QString &Meldung) const;
    // The record as the dialog edits it, which its rows' conditions read: "Vorgabe kA" stands
    // for a share of its own (the field's, also one it refuses), the other choices for 5 and 50.
    tFenster bearbeitet() const;

    // The factor and sun-protection fields and Fenster's values they stand for.
    Feldtabelle<tFenster> m_felder;
    Sonnenschutzwahl m_wahl;
    TImageList m_bilder;
    double m_am = 0.0;
    bool m_laden = false;
};

} // namespace frigano
