#pragma once

#include "app/felder/feldtabelle.h"
#include "app/logic/offeneaenderung.h"
#include "app/logic/zahlbindung.h"

#include "controls/panels/mypanel.h"

#include "model/projekt.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace frigano {

class PlainImage;
class TEdit2;
class TIniFile2;
class TMyComboBox;
class TMyLabel;
class TgvForm;
class Tmybtn;
class Tmylistview;
class TmyTabSheet;
class tKnopfleiste;
class tmylistitem;

// The window-type page "Frame_Fenster" on the main window's sheet "Fenster": the project's
// window types as the rows of `view`, each row referring to its record in the project's
// catalogue (no copy), with the button bar `k` and the edit panel (title, opening, U-value,
// glazing through the glazing dialog, joint length and permeability, the four dimensions on
// the window drawing). "speichern", the deletion and a sort of the list change the project's
// catalogue itself. In edit mode the editor is pending while its fields (and the glazing
// dialog's values taken into it) differ from the record it edits: "speichern" takes them.
class TFrame_Fenster : public TMyPanel, public OffeneAenderung
{
    Q_OBJECT
public:
    // FormCreate's part: the list, the button bar and the edit panel.
    explicit TFrame_Fenster(QWidget *Owner = nullptr);
    ~TFrame_Fenster() override;

    // What the page works with: the project (building height, the catalogue the rows show and
    // edit, the rooms the delete check reads), the sheet whose tab shows the row count and
    // the glazing dialog. Not owned; each may be nullptr (without a project nothing is shown
    // or stored).
    tProjekt *Projekt = nullptr;
    TmyTabSheet *Sheet = nullptr;
    QPointer<TgvForm> gvForm;

    // Once after creation: the drawing from "bilddata" when it has none yet, browse mode.
    void Init();
    // Exchanges one window type with section Section of Ini (the model's FensterAustausch).
    static void Austausch(TIniFile2 &Ini, const QString &Section, bool Read, tFenster &Fenster);
    // One row per window type of the project's catalogue, the count on the tab; an entry being
    // edited is left (the project was replaced, or its catalogue read anew).
    void FensterZeigen();
    // The U-value box takes the items of Quelle (the surface panel's box) and keeps its text:
    // the window type's U-value, or what was typed.
    void KwertItemsUebernehmen(TMyComboBox &Quelle);
    // The cells of row i from its record.
    void ZeileSetzen(int i);

    // Browse (false) or edit mode; leaving edit mode ends a new entry and deletes nothing.
    void SetEditMode(bool On);
    bool EditMode() const;
    bool NeuerEintrag() const { return m_neu; }
    // The working record of the edit panel.
    const tFenster &Arbeitsfenster() const { return m_fenster; }

    // Commands of the button bar and the panel.
    void kNeu();
    void kEdit();
    void kSave();
    void kCancel();
    // Deletes the selected window type and leaves edit mode; one a room still uses is kept and
    // the message names the room.
    void kDel();
    void gVtxtButtonClick();
    void MyLabel9Click();
    // The state check: title field, save and delete buttons.
    void Pruefen();
    // OffeneAenderung: the edit-mode editor against the selected row's record (a new entry
    // against the empty one it starts from); "j" as "speichern", "n" as "abbrechen".
    bool Offen() const override;
    Aenderungsart Art() const override { return Aenderungsart::Fenstertyp; }
    QString Titel() const override;
    bool Uebernehmen() override;
    void Verwerfen() override;

    // Leads to the window type Titel whose value of Bindung a calculation refused: its row
    // selected and, unless an entry's edit is pending, opened for editing with the focus in the
    // field (a value of the glazing dialog: in "gV", whose button opens it).
    void EintragZeigen(const QString &Titel, const Zahlbindung *Bindung);

    Tmylistview *view = nullptr;
    tKnopfleiste *k = nullptr;
    TMyPanel *editpanel = nullptr;
    TEdit2 *name1 = nullptr;
    TEdit2 *breitetxt = nullptr;
    TEdit2 *hoehetxt = nullptr;
    TMyComboBox *kwertbox = nullptr;
    TEdit2 *gVtxt = nullptr;
    TEdit2 *btxt = nullptr;
    TEdit2 *fugenLtxt = nullptr;
    Tmybtn *Lbtn = nullptr;
    TMyComboBox *fugenAtxt = nullptr;
    PlainImage *Image = nullptr;
    TEdit2 *fbtxt = nullptr;
    TEdit2 *ctxt = nullptr;
    TEdit2 *dtxt = nullptr;
    TEdit2 *ftxt = nullptr;

private:
    // Shows the page's sheet, Meldung, and focuses the field ("gV" for a read-only one).
    void ablehnen(TEdit2 *Feld, const QString &Meldung);
    // "speichern": the fields into the row; false after a refusal (nothing taken).
    bool speichern();
    // Width and height as the fields give them; false after a refusal.
    bool oeffnungLesen(double &Breite, double &Hoehe);
    // The fields from the working record.
    void FelderSetzen();
    void anzahlZeigen();

    // The edit panel's number fields and the record's values they stand for.
    Feldtabelle<tFenster> m_zahlfelder;
    tFenster m_fenster;
    bool m_neu = false;
};

// The window type a row of the page refers to, in the project's catalogue; nullptr for none.
tFenster *FensterVon(const tmylistitem *Zeile);

} // namespace frigano
