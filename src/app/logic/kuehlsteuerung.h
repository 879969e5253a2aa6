#pragma once

#include "hauptansicht.h"
#include "katalogstaende.h"
#include "kopierquelle.h"
#include "offeneaenderung.h"
#include "projektseiten.h"
#include "raumbearbeitung.h"
#include "projektdaten.h"

#include "model/projektbaum.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace frigano {

class ListViewCore;
class TIniFile2;
class tmylistitem;

// Whether a save keeps the digest of what it wrote, against which ProjektGeaendert compares.
// The save at closing does not need it: the project is unknown afterwards, so it counts as
// changed.
enum class StandNachSpeichern { Merken, Vergessen };

// Whether pending edits are asked about or refuse quietly (a calculation on leaving a field).
enum class Nachfrage { Fragen, Still };

// Which items of the tree's context menu are enabled.
struct BaumMenuZustand
{
    bool NeueEtage = true;
    bool NeuerRaum = false;
    bool Umbenennen = false;
    bool Dublizieren = false;
    bool Kopieren = false;
    bool Loeschen = false;
    bool KuehllastErgaenzen = false;

    bool operator==(const BaumMenuZustand &) const = default;
};

// The main window's project logic without its widgets: the project file (load, save, new),
// the project tree of floors and rooms with its context-menu commands, and the time-range
// list. It works on the two list views' cores, the project state and the window's sheets
// (Hauptansicht); the room editor and the pages plug in through their interfaces. Questions
// and notes go through the message boxes of uiservices.h.
//
// The project holds the floors, rooms and time ranges; the rows of both views refer to them
// (baumzeilen.h) and what the commands add, rename or delete goes through the project. The
// working room refers to the project's room it was taken from (Projektdaten::Bearbeitet) and
// loses that reference whenever the room goes.
class KuehlSteuerung
{
public:
    KuehlSteuerung(Projektdaten &Daten,
                   ListViewCore &Baum,
                   ListViewCore &Zeiten,
                   Hauptansicht &Ansicht);
    // Empties both views; the project keeps its records.
    ~KuehlSteuerung();
    KuehlSteuerung(const KuehlSteuerung &) = delete;
    KuehlSteuerung &operator=(const KuehlSteuerung &) = delete;

    // The room editor and the pages; nullptr puts the defaults back. Not owned.
    void SetEditor(Raumbearbeitung *Editor);
    void SetSeiten(ProjektSeiten *Seiten);
    Raumbearbeitung &Editor() const { return *m_editor; }

    Projektdaten &Daten() const { return m_daten; }
    ListViewCore &Baum() const { return m_baum; }
    ListViewCore &Zeiten() const { return m_zeiten; }

    // Full path of the current project file.
    const QString &Dateiname() const { return m_dateiname; }
    void SetDateiname(const QString &Value) { m_dateiname = Value; }
    // Room edits are pending: what the editor shows differs from the project's room it edits
    // (Projektdaten::Bearbeitet). A form of the editor whose fields reach the room only through
    // its own button is pending (Raumbearbeitung::Aenderungen: the surface panel's), or the room
    // as the editor shows it (the working room with every field as typed, the focused one
    // included: Raumbearbeitung::RaumAlsGezeigt) has another digest (RaumVergleichsstand) than
    // the project's room, or shows a text no value stands for. One comparison, no flag: an edit
    // undone is no edit. False without a room in the editor.
    bool RaumGeaendert() const;
    // Enables "sichern" exactly while RaumGeaendert; after whatever may have changed what the
    // editor shows. A room just shown from the project is its record: "sichern" is dark then
    // without a comparison.
    void SichernPruefen();
    // Before a road that reads the project's rooms (a building command): the editor's pending
    // edits (the surface panel's, then the room's) asked about as by ProjektSpeichern: "j" takes
    // one, "n" drops it (the editor shows the project's room again). False on "a", a closed box
    // or a refused take.
    bool RaumKlaeren();
    // Result of the last project save.
    bool SpeichernOk() const { return m_speichernOk; }
    // The last save ended by the user's choice ("a", a closed box or a refused apply) and not
    // by a file that could not be written.
    bool SpeichernAbgebrochen() const { return m_speichernAbgebrochen; }

    // Project file. ProjektLaden loads Dateiname: nothing when it names no existing file. A
    // file is read whole or not at all: one that cannot be read or unpacked, or whose read
    // stops part-way by any road (a throw, or a part that cannot be read whole:
    // ProjektdateiLaden), gives the information "Die Projektdatei "..." konnte nicht gelesen
    // werden." and leaves the project, its rows, pages and Dateiname as they were. Such a file,
    // when it is Dateiname, is never written over by ProjektSpeichern. True when read whole.
    bool ProjektLaden();
    // The program's start: ProjektLaden, and the project as the window then shows it counts as
    // saved, also when no file was read.
    bool Starten();
    // Dateiname := Datei when it can be read, then as ProjektLaden.
    bool ProjektLadenAus(const QString &Datei);
    // Asks about the pending edits (the pages' forms, then the room's; AenderungFrage, "j|n|a":
    // "j" takes one, "n" leaves it out), then writes Dateiname packed. False (and SpeichernOk
    // false, pending flag kept) on "a", a refused apply, a file that was not read whole, or a
    // store that does not write.
    bool ProjektSpeichern(StandNachSpeichern Stand = StandNachSpeichern::Merken);
    // "Speichern unter...": ProjektSpeichern into Datei (chosen by the user, so it may replace
    // a file that was not read whole); Dateiname becomes Datei only when the file was written.
    bool ProjektSpeichernUnter(const QString &Datei);
    // "Laden...": ErsetzenErlaubt, then ProjektLadenAus(Datei); false when the project stays.
    bool Laden(const QString &Datei);
    // "Neu...": asks for a name, then (ErsetzenErlaubt) starts an empty project in working
    // folder + name + ".frg" (nothing written yet). The editor shows no room.
    void Neu();
    // Before the open project is replaced: when the project has changed, asks (confirmation,
    // "j|n|a") whether to save: "j" takes the pending edits (the forms', the room's) and saves,
    // "n" discards them. Else each pending edit is asked about as by ProjektSpeichern, and the
    // project saved when one was taken. "a" or a closed box keeps everything as it is. True
    // when the project may go: nothing unsaved, "n", or a save that wrote the file.
    bool ErsetzenErlaubt();
    // Before a page's form shows another record: its pending edit asked about as by
    // ProjektSpeichern. False on "a", a closed box or a refused take.
    bool AenderungKlaeren(OffeneAenderung &Aenderung);
    // Before a road shows the results of the editor's room (the sheet "Raum" chosen, or a
    // sheet of the editor): the pending edits of the pages' forms whose record they read,
    // asked about as by ProjektSpeichern. False on "a", a closed box or a refused take: the
    // road stops where it stood.
    bool RaumanzeigeKlaeren();
    // Before a calculation: the pending edits of the pages' forms whose record it reads (Liest,
    // by kind and title) asked about one after the other as by ProjektSpeichern, or with
    // Nachfrage::Still refused quietly. False while one stays pending: "a", a closed box, a
    // refused take, or Still.
    bool KatalogeKlaeren(const std::function<bool(Aenderungsart, const QString &)> &Liest,
                         Nachfrage Frage = Nachfrage::Fragen);
    // The project differs from what was last loaded, saved, started with "Neu..." or marked
    // with StandMerken (which tree row is selected aside; the pages' fields count, taken as a
    // save would take them but left on the pages). Room edits not yet secured are
    // RaumGeaendert. Asking changes nothing.
    bool ProjektGeaendert();
    // The project as it is now counts as saved (the start, once the pages show it).
    void StandMerken();
    // Before a calculation: the project page's fields taken into the project, as leaving its
    // sheet does (ProjektSeiten::Projektfelder); the message of one that refuses its number,
    // else empty. The calculations check the project's values themselves (ProjektPruefen).
    QString ProjektfelderNehmen();
    // After a refused project value's message: the project page's field that refuses its
    // number, with the focus in it.
    void ProjektfeldZeigen();
    // Refreshes the pages, the U-value box and the sheet "Raum" from the project.
    void SeitenAktualisieren();
    // Shows the sheet "Raum" only when some floor has rooms.
    void RaumsheetPruefen();
    bool HatRaeume() const;
    // Index of the selected tree row ("Treenode"); 0 when none.
    int Treenode() const;

    // Tree. BaumKlick is the click handler (treeClick).
    void BaumKlick();
    // Selects the row of a room of the tree and shows it in the editor as a click does
    // (pending edits asked about first); nothing for a room without a row.
    void RaumZeigen(const tRaum *Raum);
    // "sichern": the working room into its row's room; false when it has no row or the
    // editor refuses.
    bool Sichern();
    // "n" to the room's question: the editor shows the project's room again; nothing without a
    // room in the editor.
    void RaumVerwerfen();
    void NeueEtage();
    void NeuerRaum();
    void Umbenennen();
    // "Raum dublizieren": pending edits asked about first, then a copy of the selected room
    // under a name no other room has (KopieName), selected and in the editor.
    void Dublizieren();
    void Loeschen();
    // "einzelne Daten aus anderen Raum kopieren...".
    void DatenKopieren();
    // "&Ok" of the copy dialog: the chosen parts of Quelle's room into Ziel's room; Ziel keeps
    // its row, title, floor and use. When Ziel is the editor's room, pending edits are asked
    // about first (false on a refused apply) and the editor shows the copy afterwards, so
    // "sichern" never writes over it. False for rows that are no rooms, and, after an
    // information naming the source and its value, when the room check (RaumPruefen) refuses
    // a value of the source in the chosen parts (the header for "Sonstige", the surfaces for
    // "Wandaufbau").
    bool RaumTeileKopieren(tmylistitem *Quelle, tmylistitem *Ziel, const KopierTeile &Teile);
    // The tree row of the editor's room; nullptr when the editor has no room.
    tmylistitem *ArbeitsraumZeile() const;
    // Selects the editor's room in the tree without the click handling (the copy dialog's
    // clicks chose its source meanwhile); nothing when the editor has no room.
    void EditorraumWaehlen();
    // "Raum um Kühllast ergänzen...".
    void KuehllastErgaenzen();
    // "Drehen / Spiegeln": the editor applied, the dialog (DrehenDialog), then the working room
    // turned or mirrored by the chosen index; the editor shows it as a pending edit.
    void DrehenSpiegeln();
    BaumMenuZustand MenuZustand() const;
    // Key released in the tree (treeKeyUp): Delete runs "Löschen...". Virtual-key codes.
    void BaumTaste(quint16 Key);

    // Key released in the time-range list (ptreeKeyUp): Delete asks "Eintrag löschen?".
    void ZeitTaste(quint16 Key);

    // Forms of later parts of the program. Unset: the copy dialog is never open, the sketch
    // not shown, "Raum um Kühllast ergänzen..." does nothing.
    // The copy dialog is open: it takes the clicked row as the room to copy from (true).
    std::function<bool(tmylistitem *Zeile)> Kopierquelle;
    // The copy dialog is open: the tree's context menu and Delete key do nothing meanwhile.
    std::function<bool()> KopierdialogOffen;
    // Shows the copy dialog with the row as the room to copy into.
    std::function<void(tmylistitem *Zeile)> Kopierziel;
    // Refreshes the room sketch with surface Wand (-1: none).
    std::function<void(int Wand)> SkizzeAktualisieren;
    // The add-cooling-load dialog preset with the room's title; true on OK with the chosen
    // construction class (index of its box) and set temperature in °C.
    std::function<bool(const QString &Titel, int &Bauart, double &Solltemp)> KuehllastDialog;
    // The rotate / mirror dialog; true on OK with "Drehen" (else mirror) and the rose's index.
    std::function<bool(bool &Drehen, int &Winkel)> DrehenDialog;
    // Input box with a check box; unset: the plain input box and an unticked check box.
    std::function<bool(const QString &Caption,
                       const QString &Prompt,
                       const QString &CheckText,
                       QString &Text,
                       bool &Checked)>
            EingabeMitHaken;

private:
    // The working room forgets its room and floor (before they go).
    void arbeitsraumLoesen();
    // Asks about pending edits of the working room ("Raumdaten sichern?", "j|n"); "n" drops
    // them (the editor shows the project's room again). False when the room stays in the
    // editor: a closed box or Esc, or a "yes" apply refused.
    bool aenderungenAbfragen();
    // Before the editor shows the room Ziel (nullptr: a new room, which reads nothing): the
    // pending edits of the pages' forms whose record Ziel's results read, and those the
    // editor's room reads while its own edits are pending (their "j" applies it, their "n"
    // shows it again), asked about first as by ProjektSpeichern. False on "a", a closed box
    // or a refused take.
    bool katalogeVorRaumwechsel(const tRaum *Ziel);
    // The editor's pending edits: its forms' (the surface panel's), then the room's.
    QList<OffeneAenderung *> raumAenderungen() const;
    // The pending edits: the pages' forms first (the room reads their records), then the room.
    QList<OffeneAenderung *> offeneAenderungen() const;
    // The question about pending edits (AenderungFrage, "j|n|a") for each of Liste in turn:
    // "j" takes it, "n" drops it. False on "a", a closed box or a refused take, the rest not
    // asked. Genommen is set when one was taken.
    bool aenderungenKlaeren(const QList<OffeneAenderung *> &Liste, bool *Genommen = nullptr);
    // ProjektSpeichern; with Nachfrage::Still nothing is asked and pending edits are left out.
    bool speichern(StandNachSpeichern Stand, Nachfrage Frage);
    // Selects Zeile without the click handling.
    void stillWaehlen(ListViewCore &View, tmylistitem *Zeile);
    // The project's room into the working room (with its memo), Raum as the room it edits.
    void raumUebernehmen(Projektraum &Raum);
    // The project's room into the working room and the editor: its controls, the surface
    // panel, its results and the sketch.
    void raumZeigen(Projektraum &Raum);
    // The tree row of the project's room; the selected row when it is Raum's.
    tmylistitem *zeileVon(const Projektraum *Raum) const;
    // The working room becomes an empty room without a row and the editor shows none.
    void editorLeeren();
    // ProjektLadenAus; Ersetzt tells whether the project was replaced (and its stand taken).
    bool ladenAus(const QString &Datei, bool &Ersetzt);
    // The digest of what a save would write now (Treenode aside), the model left alone: the
    // project page's fields count (ProjektdateiStand).
    QByteArray projektStand();
    // The titles of the project's rooms, upper-cased (ansiUpper); read anew only when a room
    // may have changed since (tProjekt::RaumMarke).
    const QSet<QString> &raumnamen();

    Projektdaten &m_daten;
    ListViewCore &m_baum;
    ListViewCore &m_zeiten;
    Hauptansicht &m_ansicht;
    Raumbearbeitung m_standardEditor;
    ProjektSeiten m_standardSeiten;
    Raumbearbeitung *m_editor = &m_standardEditor;
    ProjektSeiten *m_seiten = &m_standardSeiten;
    // The room's pending edit among the forms' (RaumGeaendert, taken by Sichern).
    std::unique_ptr<OffeneAenderung> m_raumAenderung;
    QString m_dateiname;
    // The project's own file that could not be read whole: never written over implicitly.
    QString m_gesperrt;
    // A file as the program last read it whole or wrote it: a save over it while it is
    // unchanged need not read it to learn that it can be.
    struct Dateistempel
    {
        QString Pfad;
        qint64 Groesse = -1;
        QDateTime Geaendert;
        bool operator==(const Dateistempel &) const = default;
    };
    static Dateistempel stempelVon(const QString &Datei);
    Dateistempel m_bekannt;
    // The digest (RaumVergleichsstand) of the project's room the editor edits, with the digest
    // that room kept (RaumStand) when it was taken: taken anew only when the room changed.
    struct Raumvergleich
    {
        QByteArray Gehalten;
        QByteArray Stand;
    };
    mutable Raumvergleich m_raumvergleich;
    // Set while raumZeigen fills the editor: SichernPruefen waits for its end.
    bool m_zeigt = false;
    bool m_speichernOk = true;
    bool m_speichernAbgebrochen = false;
    // The digest of the project as last loaded or saved (projektStand); empty: unknown,
    // the project counts as changed.
    QByteArray m_stand;
    // The catalogues' digests for the question, each record's kept while it stays as it was.
    Katalogstaende<tFenster> m_fensterstaende = FensterStaende();
    Katalogstaende<tKwert> m_kwertstaende = KwertStaende();
    static constexpr quint64 kKeinStand = ~quint64(0);
    QSet<QString> m_raumnamen;
    // The project's RaumMarke that m_raumnamen belongs to.
    quint64 m_raumnamenStand = kKeinStand;
};

} // namespace frigano
