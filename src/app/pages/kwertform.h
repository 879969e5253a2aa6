#pragma once

#include "app/felder/feldtabelle.h"
#include "app/logic/kwertrechnung.h"
#include "app/logic/offeneaenderung.h"

#include "controls/panels/myframe.h"

#include <functional>
#include <memory>
#include <optional>

namespace frigano {

class ListViewCore;
class TEdit2;
class Tmybtn;
class Tmylistview;
class TMyLabel;
class TMyPanel;
class TmyCanvas;
class TmyPageControl;
class TmyTabSheet;
class tProjekt;
class tmylistitem;

// Paints the drawing of the layered wall: the picture white with a black frame, the bars
// black on white, the course red, the temperatures centred on their points in black.
void KwertZeichnungMalen(TmyCanvas &Canvas, const KwertZeichnung &Zeichnung);
// The measures of the texts as KwertZeichnungMalen writes them on Canvas.
KwertSchrift KwertSchriftVon(const TmyCanvas &Canvas);

// The numbers of the layer calculation and the measurement that no catalogue entry keeps: the
// air temperatures inside and outside (°C) and, for the measurement, the inner surface
// temperature and Ri (m²K/W); the page starts with these values.
struct KwertRechenwerte
{
    double Ti = 20.0;
    double Ta = -10.0;
    double MessTi = 20.0;
    double MessTiw = 14.8;
    double MessTa = -10.0;
    double MessRi = 0.1;
};

// The U-value page: the project's catalogue of wall constructions on the left (list and the
// editor of one entry), on the right three ways to the U-value: direct entry ("direkte
// Vorgabe"), the calculation from layers with its drawing ("Berechnung") and the
// measurement ("Messung"). The list's rows refer to the entries of the project's catalogue
// (no copies): "Hinzufügen/Update" and "löschen" change the catalogue itself. The entry being
// edited is a working record apart from the catalogue's: the layer list's rows refer to its
// layers, which "Einfügen", "Update" and the layer "löschen" change, and it reaches the
// catalogue only by "Hinzufügen/Update". The entry's editor and the layer editor are pending
// while their fields and the working record's layers differ from the record they show.
class Tkuehl_kWertform : public tmyFrame, public OffeneAenderung
{
    Q_OBJECT
public:
    explicit Tkuehl_kWertform(QWidget *Owner = nullptr);
    ~Tkuehl_kWertform() override;

    // The project whose catalogue the page shows and edits (LadeProjekt sets it; its rooms
    // the deletion checks) and the refresh of the U-value boxes after every change of the
    // catalogue. Not owned; without them nothing is stored, nothing counts as used, nothing is
    // refreshed.
    tProjekt *AktuellesProjekt = nullptr;
    std::function<void()> KWerteGeaendert;
    // Asks about the editor's pending edit before a click on another catalogue row shows that
    // row (KuehlSteuerung::AenderungKlaeren); false keeps the entry shown. Unset: not asked.
    std::function<bool(OffeneAenderung &)> Klaeren;

    // Shows Projekt's catalogue (AktuellesProjekt := Projekt): one row per entry, the first
    // selected and shown (the layer list and editor emptied first); the row count on the tab.
    void LadeProjekt(tProjekt &Projekt);

    // OffeneAenderung: the editor against the entry "Hinzufügen/Update" would write into (the
    // row of the typed title; without a title the shown row's; none: a new entry), on every
    // sheet: title, U-value, description, the resistances and layers as the page shows them
    // for it (an entry given directly: the standard resistances and the layer list as it was),
    // and the layer editor against the layer it shows. "j" takes the layer, then the entry as
    // computed from layers when it is one or its layers were edited, else as given directly;
    // "n" shows the entry again.
    bool Offen() const override;
    Aenderungsart Art() const override { return Aenderungsart::Kwert; }
    QString Titel() const override;
    bool Uebernehmen() override;
    void Verwerfen() override;

    // The buttons enabled by the editor; true when the entry may be stored. Writes nothing.
    bool Pruefen();
    // A click on a catalogue row (viewKlick): a pending edit is asked about first (Klaeren),
    // then the row is shown (viewClick).
    void viewKlick();
    void viewClick();
    // Leads to the entry Titel whose value of Bindung a calculation refused: its row selected
    // and shown, the focus in the field.
    void EintragZeigen(const QString &Titel, const Zahlbindung *Bindung);
    // "Hinzufügen/Update" and "löschen" of the catalogue.
    void AddbtnClick();
    void delbtnClick();

    // Layers: the layer that row i of the layer list refers to, in the working record, set
    // (with the row's cells) and read; a row that refers to none is left, reads empty.
    void SchichtZeileSetzen(int i, const tKwertwandteil &Schicht);
    tKwertwandteil SchichtLesen(int i) const;
    void SchichtPruefen();
    // A click on a layer row (list2Klick): a layer typed into the layer editor and not taken
    // is asked about first (Klaeren with the layer's question: "j" takes it into the row it
    // belongs to, "n" drops it, "a" and the close box keep it and its row), then the row is
    // shown (List2Click). A click on the row it belongs to keeps it.
    void list2Klick();
    void List2Click();
    void addbtn2Click();
    void updatebtnClick();
    void delbtn2Click();
    // Result label and drawing of the layer calculation.
    void Zeichnen();
    void erglabelClick();
    // The measurement's label.
    void ti2txtChangeHier();

    // The entry as "Hinzufügen/Update" would store it (the title as typed): the working
    // record with the editor's fields, computed from its layers on "Berechnung", else given
    // directly without layers; a number its field refuses leaves the record's value.
    tKwert Eintrag() const;
    // The layer as "Einfügen" and "Update" would take it: the one the layer editor shows (none:
    // an empty one) with the editor's fields.
    tKwertwandteil Schicht() const;
    // What the picture shows.
    const KwertZeichnung &Zeichnung() const { return m_zeichnung; }

    Tmylistview *view = nullptr;
    TMyPanel *editpanel = nullptr;
    TEdit2 *titeltxt = nullptr;
    TEdit2 *ktxt = nullptr;
    TEdit2 *btxt = nullptr;
    Tmybtn *Addbtn = nullptr;
    Tmybtn *delbtn = nullptr;
    TmyPageControl *PageControl = nullptr;
    TmyTabSheet *Sheet1 = nullptr;
    TmyTabSheet *Sheet2 = nullptr;
    TmyTabSheet *messsheet = nullptr;
    TMyLabel *ralabel = nullptr;
    TEdit2 *ratxt = nullptr;
    TMyLabel *rilabel = nullptr;
    TEdit2 *ritxt = nullptr;
    TEdit2 *tatxt = nullptr;
    TEdit2 *titxt = nullptr;
    Tmylistview *list2 = nullptr;
    TEdit2 *schichttxt = nullptr;
    TEdit2 *stxt = nullptr;
    TEdit2 *lamtxt = nullptr;
    TEdit2 *dichtetxt = nullptr;
    TEdit2 *ctxt = nullptr;
    TEdit2 *muehtxt = nullptr;
    Tmybtn *addbtn2 = nullptr;
    Tmybtn *updatebtn = nullptr;
    Tmybtn *delbtn2 = nullptr;
    TMyLabel *erglabel = nullptr;
    QWidget *im = nullptr;
    TEdit2 *ti2txt = nullptr;
    TEdit2 *tiwtxt = nullptr;
    TEdit2 *ta2txt = nullptr;
    TEdit2 *ri2txt = nullptr;
    TMyLabel *kwertlabel2 = nullptr;

private:
    void aufbauen();
    // The number fields' tables and the values the page starts with.
    void felderAufbauen();
    void katalogAufbauen(QWidget *Links);
    void berechnungAufbauen();
    void messungAufbauen();
    void verbinden();
    // After the catalogue changed: the tab's count and the U-value boxes refreshed.
    void katalogGeaendert();
    // The row count in the caption of the page's tab.
    void anzahlZeigen();
    // After "Einfügen", "Update" and the layer "löschen" of Schicht, which the layer editor
    // shows from then on.
    void schichtenGeaendert(const tKwertwandteil &Schicht);
    // Shows the first refusal of the entry's number fields and puts the focus into its field.
    void eintragAblehnen();
    // Shows the first refusal of the layer fields and puts the focus into its field; false
    // when there is none.
    bool schichtAblehnen();
    // Shows the page's sheet and Meldung and puts the focus into Feld.
    void ablehnen(TEdit2 *Feld, const QString &Meldung);
    // One row per layer of the working record.
    void schichtenZeigen();
    // The title as "Hinzufügen/Update" stores it: the shown entry's own while the field shows
    // what it showed for it, else the typed one in the catalogue's form (upper case, trimmed).
    QString titelGespeichert() const;
    // The entry "Hinzufügen/Update" would write into: the shown one while the title field
    // shows what it showed for it, else the first with the typed title; nullptr for a new one.
    const tKwert *ziel() const;
    // The resistances, the layer list or the layer editor differ from what the page shows for
    // Satz (nullptr: no entry).
    bool schichtseiteOffen(const tKwert *Satz) const;
    // The layer editor's fields differ from the layer it shows (none: they hold anything).
    bool schichtOffen() const;
    // "Update" of the selected layer row, else "Einfügen"; false after a refusal.
    bool schichtNehmen();

    // The layer editor's pending layer, asked about at a click on another layer row.
    class Schichtaenderung;
    std::unique_ptr<Schichtaenderung> m_schichtAenderung;

    // The number fields of the entry (Ri and Ra asked on "Berechnung" only), of the layer
    // editor and of the calculation and measurement.
    Feldtabelle<tKwert> m_eintragfelder;
    Feldtabelle<tKwertwandteil> m_schichtfelder;
    Feldtabelle<KwertRechenwerte> m_rechenfelder;
    const KwertRechenwerte m_rechenwerte;

    // The working record: the entry shown (none: an empty one) with the layers the layer list
    // shows and its rows refer to (one given directly keeps those of the entry before).
    tKwert m_eintrag;
    // The catalogue row the editor shows (viewClick); nullptr: none, or deleted since.
    const tmylistitem *m_gezeigt = nullptr;
    // The title field's text as viewClick showed the entry's title: a title longer than the
    // field, or with characters it leaves out, shows otherwise than it is stored.
    QString m_titelGezeigt;
    // The working record's layers as the entry was shown or last stored.
    QList<tKwertwandteil> m_schichtenGezeigt;
    // The layer the layer editor shows: its row's, or the one it last took; none when emptied.
    std::optional<tKwertwandteil> m_schichtGezeigt;
    // The layer row selected when the layer editor last showed a row (List2Click); only
    // compared with the rows the list holds.
    const tmylistitem *m_schichtZeile = nullptr;
    KwertZeichnung m_zeichnung;
};

} // namespace frigano
