#pragma once

#include "app/logic/wandpanel.h"

#include "model/raum.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <functional>

class QWidget;

namespace frigano {

class KuehlAnwendung;
class KuehlSteuerung;
struct Projektdaten;
class Raumbearbeitung;
class TEdit2;
class TImageList;
class TMyCheckbox;
class TMyComboBox;
class TMyLabel;
class TMyPanel;
class Tmybtn;
class Tmylistview;
class tmylistitem;

// The pick list of DIN 4701 room temperatures for the working room; true and Temperatur (°C)
// when one was chosen.
bool HeiztemperaturWaehlen(Projektdaten &Daten, double &Temperatur);

// The controls of the surface list and the surface-entry panel, named as the form names them.
struct FlaechenPanelTeile
{
    // The room's result line above the panel.
    TMyLabel *heizlabel = nullptr;
    Tmylistview *list = nullptr;
    TMyPanel *Panel1 = nullptr;
    TMyComboBox *typbox = nullptr;
    TMyComboBox *hrbox = nullptr;
    TEdit2 *anztxt = nullptr;
    TMyPanel *BreitePanel = nullptr;
    TEdit2 *breitetxt = nullptr;
    TEdit2 *hoehetxt = nullptr;
    TMyComboBox *kwertbox = nullptr;
    TMyCheckbox *minuschk = nullptr;
    TMyPanel *AFpanel = nullptr;
    Tmybtn *fenstertypbtn = nullptr;
    TMyLabel *fensterLabel = nullptr;
    TMyCheckbox *minus2chk = nullptr;
    TMyCheckbox *anstrom2chk = nullptr;
    TMyPanel *AWpanel = nullptr;
    TMyComboBox *wandklassebox = nullptr;
    TEdit2 *ztxt = nullptr;
    TMyComboBox *absobox = nullptr;
    TMyLabel *FarbeInfolabel = nullptr;
    TMyPanel *NRpanel = nullptr;
    TMyLabel *tNRlabel = nullptr;
    TEdit2 *tnrtxt = nullptr;
    TMyLabel *tNRHlabel = nullptr;
    TEdit2 *tNrHtxt = nullptr;
    TMyPanel *erdpanel = nullptr;
    TMyCheckbox *ErdeChk = nullptr;
    TMyCheckbox *FBSchk = nullptr;
    TMyPanel *fugenPanel = nullptr;
    TMyComboBox *FugenAtxt = nullptr;
    TMyCheckbox *anstromchk = nullptr;
    TMyPanel *IRpanel = nullptr;
    TEdit2 *irbtxt = nullptr;
    TEdit2 *irLtxt = nullptr;
    TEdit2 *irDtxt = nullptr;
    TEdit2 *irStxt = nullptr;
    TEdit2 *irLAtxt = nullptr;
    Tmybtn *TRbutton = nullptr;
    TMyPanel *Panel1Knoepfe = nullptr;
    Tmybtn *addbtn = nullptr;
    Tmybtn *updatebtn = nullptr;
    Tmybtn *delbtn = nullptr;
    Tmybtn *clearbtn = nullptr;
};

// The room editor's surface list with its result line and the surface-entry panel below it:
// the rows of the working room's surfaces and the panel that edits one of them. A row refers
// to its record in the working room's surfaces and owns no copy: "einfügen", "aktualisieren",
// "löschen" and a sort of the rows change the working room's list itself, and the rows show
// the results the calculation wrote there. Its widgets sit on the editor (Owner); the editor's
// fill flag (Fuellen) keeps its handlers quiet while the program fills the controls, and
// Editor applies the room after a row is changed.
//
// What is typed into the panel reaches a row only through "einfügen" and "aktualisieren": it
// is pending (WandOffen) while the panel's inputs differ from the surface it last showed (the
// selected row's record, or the cleared panel of a new surface); the editor asks about it as
// about the room's edits. "aktualisieren" on the row the panel shows, nothing typed, changes
// nothing.
class FlaechenPanel : private FlaechenPanelTeile
{
public:
    FlaechenPanel(QWidget *Owner,
                  Raumbearbeitung &Editor,
                  KuehlAnwendung &Anwendung,
                  KuehlSteuerung &Steuerung,
                  const TImageList &Bilder,
                  bool &Fuellen);

    const FlaechenPanelTeile &Teile() const { return *this; }

    // The working room's surface a row of the surface list refers to; nullptr for none.
    static tWand *WandVon(const tmylistitem *Zeile);
    // The record the surface-entry panel edits.
    const tWand &PanelWand() const { return Wand; }

    // One row per surface of the working room, in its order (the panel enabled).
    void ZeilenFuellen();
    // Selects the first row, or shows the panel without a surface.
    void ErsteZeileWaehlen();
    // Empties the list and the panel (the working room's surfaces stay).
    void Leeren();
    // The panel without a surface (the list has no row).
    void keineWand();
    // A refused apply: the surfaces listed as entered, without results, in the heat view
    // (Heizansicht) of an unheated room or not, or the cooling view.
    void ZeilenOhneErgebnis(bool Heizansicht, bool Unbeheizt);
    // The columns of the heating or the cooling view.
    void SpaltenZeigen(bool Heizansicht);
    // The rows' cells from the working room's results, and the sketch.
    void ZeilenAnzeigen(bool Heizansicht);
    // Fills the U-value box from the project's catalogue.
    void KWertListeFuellen(const QStringList &Items);

    // Reloads the orientation box for the panel's code and shows the record's orientation.
    void HRboxFuellen();
    // The working room's surface of row Index becomes Record (the row selected when Auswahl).
    void WandZeileSetzen(int Index, const tWand &Record, bool Auswahl);
    void WandpanelPruefen();

    // The panel's pending surface: typed and not taken by "einfügen" or "aktualisieren" (the
    // panel enabled, its inputs differ from what it last showed, WandpanelUnterscheidet).
    bool WandOffen() const;
    // The surface as messages name it: the selected row when the panel shows its surface (with
    // its code), else the row "einfügen" would give it ('Wände Zeile 3 (AW)').
    QString WandTitel() const;
    // Takes the pending surface as the buttons do: into the selected row when the panel shows
    // its surface ("aktualisieren"), else as a new row ("einfügen"); nullptr. A value the panel
    // refuses, or one it waits for, takes nothing: that input's control, with the refusal or
    // "Bitte ausfüllen: <field>" in Meldung.
    QWidget *WandNehmen(QString &Meldung);
    // Drops what was typed: the panel shows the selected row's surface again (or is cleared).
    void WandVerwerfen();

    // A click (or a key) that selects another row while the panel's surface is pending: asks
    // about it (the editor's question, KuehlSteuerung::AenderungKlaeren) with the row the
    // surface belongs to selected again; false keeps that row and what was typed. Unset: not
    // asked.
    std::function<bool()> WandKlaeren;

private:
    Projektdaten &Daten() const;
    void wandpanelAufbauen(QWidget *Owner);
    void verbinden();
    void typboxChange();
    void breitetxtExit();
    // The list's click and key handler: another row while the panel's surface is pending is
    // asked about first (WandKlaeren), then shown (listClick).
    void listKlick();
    void listClick();
    // Selects Zeile without the click handling.
    void stillWaehlen(tmylistitem *Zeile);
    void addbtnClick();
    void updatebtnClick();
    void delbtnClick();
    void clearbtnClick();
    void FarbeInfolabelClick();
    void tNRlabelClick();
    void TRbuttonClick();
    void fenstertypbtnClick();
    // The window type of the panel's surface, shown in fensterLabel.
    void fenstertypZeigen(const QString &Titel);
    // The visible sub-panels of the surface-entry panel side by side.
    void wandpanelOrdnen();
    void wandZeilenAnzeigen(bool Heizansicht);
    // The number field of row Zeile of Wandzeilen.
    TEdit2 *zahlfeld(size_t Zeile) const;
    // The panel's inputs as they are now.
    WandpanelEingabe eingabe() const;
    // The inputs as the panel shows a surface, the row's (Zeile) or a new one (nullptr): no
    // longer pending.
    void gezeigtMerken(const tmylistitem *Zeile);
    // The selected row's record when the panel shows that row's surface (with its code);
    // nullptr otherwise.
    tWand *eigeneZeile() const;
    // The index "einfügen" gives a new row: after the selected row, at the top when the first
    // is selected, at the end without a selection.
    int neueZeile() const;
    // The panel's record as a new row, selected, or into the row's record Zeile; the edit
    // flagged and the results shown.
    void einfuegen();
    void aktualisieren(tWand &Zeile);

    Raumbearbeitung &m_editor;
    KuehlAnwendung &m_anwendung;
    KuehlSteuerung &m_steuerung;
    const TImageList &m_bilder;
    bool &m_fuellen;
    // The surface in the surface-entry panel.
    tWand Wand;
    // The colour list absobox holds: 1 outer wall, 2 roof, -2 none.
    int m_absoListe = -2;
    // The window type the panel shows (fensterLabel only shows it).
    QString m_fenstertyp = tWand().fenstertyp;
    // The last check of the panel: its refusal (a filled field beyond its bounds), what it
    // waits for.
    WandpanelZustand m_zustand;
    // The fields of the rows of Wandzeilen, in their order.
    QList<TEdit2 *> m_zahlfelder;
    // The inputs as the panel last showed a surface, and its row (nullptr: a new surface). The
    // row is only compared with the selected one.
    WandpanelEingabe m_gezeigt;
    const tmylistitem *m_gezeigteZeile = nullptr;
    // The row selected when the panel last showed a surface (nullptr: none); only compared
    // with the rows the list holds.
    const tmylistitem *m_auswahl = nullptr;
};

} // namespace frigano
