#pragma once

#include "app/logic/lastzeilen.h"
#include "app/logic/zeitziehen.h"

#include "controls/panels/mypanel.h"

#include "model/raum.h"

#include <QPointer>

namespace frigano {

class KuehlSteuerung;
class ListViewCore;
class TKuehl_MaschinForm;
class TKuehl_PersonForm;
class TKuehl_StoffForm;
class TMyGroupBox;
class Tkuehl_AnlagenForm;
class Tkuehl_Lightform;
class Tmylistview;
class tmylistitem;

// The dialogs the load lists open; not owned. A missing one leaves its add and change
// commands without effect.
struct LastDialoge
{
    TKuehl_PersonForm *Personen = nullptr;
    Tkuehl_Lightform *Beleuchtung = nullptr;
    TKuehl_StoffForm *Stoffe = nullptr;
    TKuehl_MaschinForm *Maschinen = nullptr;
    Tkuehl_AnlagenForm *Anlagen = nullptr;
};

// The five load lists of the room editor's sheet "Kühllast", each in its group box:
// persons, lighting, material throughput / neighbour-room air, machines and appliances, and
// plant times (computer method only). They show and edit the working room's load records: each
// row refers to its record in the room's list and owns no copy and no text to read back, so a
// row stays with its record whatever the rows' order (the lists' heads do not sort: the
// records' order is data). A double click changes the selected row's record in its dialog, or
// adds one without a selection; Delete removes the selected row and its record. Times are
// dragged from a row onto another list's row or onto the time-range list ptree, and from ptree
// onto a row. Every change flags the room's edits and shows its results.
class TLastlisten : public TMyPanel
{
    Q_OBJECT
public:
    // On Owner (the sheet "Kühllast"). Zeiten is ptree, whose drag handlers it sets. The lists
    // show Steuerung's working room.
    TLastlisten(QWidget *Owner, KuehlSteuerung &Steuerung, Tmylistview *Zeiten);
    ~TLastlisten() override;

    const LastDialoge &Dialoge() const { return m_dialoge; }
    void SetDialoge(const LastDialoge &Dialoge) { m_dialoge = Dialoge; }

    // The room whose records the lists show: the working room.
    tRaum &Raum() const;
    // The five lists rebuilt from the room's records, one row referring to each record, in
    // record order.
    void LastlistenFuellen();
    // Empties the five lists (the room's records stay).
    void LastlistenLeeren();

    // Row operations: row Index and the room's record it refers to. The setters make the
    // record the given one and the row show it; the readers give the record (a default one
    // outside the rows).
    void PersonZeile(int Index, const tPerson &Person);
    tPerson PersonAusZeile(int Index) const;
    void BeleuchtungZeile(int Index, const tBeleuchtung &Licht);
    tBeleuchtung BeleuchtungAusZeile(int Index) const;
    void AnlageZeile(int Index, const tAnlage &Anlage);
    tAnlage AnlageAusZeile(int Index) const;
    void StoffZeile(int Index, const tStoff &Stoff);
    void MaschineZeile(int Index, const tMaschine &Maschine);

    // "Hinzufügen" and "Ändern" of a list: its dialog, preset with a new item or the selected
    // row's record; OK appends the record (and its row) to the room's list, or makes it the
    // row's record when it differs, flags the edits and shows the results.
    void Hinzufuegen(LastListe Liste);
    void Aendern(LastListe Liste);
    // Delete in a list: removes its selected row and the room's record (nothing without one),
    // flags the edits and shows the results.
    void Loeschen(LastListe Liste);

    // Takes up the time of Source's selected row (one of the five lists or ptree): true when
    // there is one. Source as the list views pass it.
    bool ZeitAufnehmen(const void *Source);
    const GezogeneZeit &Zeit() const { return m_zeit; }
    // The drag handlers of the lists (Ziel) and of ptree, callable as the views call them.
    bool ListeDragOver(LastListe Ziel, const void *Source, int X, int Y);
    void ListeDragDrop(LastListe Ziel, const void *Source);
    bool ptreeDragOver(const void *Source);
    void ptreeDragDrop(const void *Source);

    // The list pressed last.
    LastListe Zuletzt() const { return m_zuletzt; }
    // Leads to the row of the room's record Zeile (0-based, its place in the room's list) of
    // a list: selects it and makes the list the one pressed last, so that "Ändern" opens that
    // record's dialog. The list, nullptr for Keine; a record without a row leaves the
    // selection as it is.
    Tmylistview *ZeileZeigen(LastListe Liste, int Zeile);

    Tmylistview *Liste(LastListe Liste) const;

    TMyGroupBox *Personbox = nullptr;
    TMyGroupBox *Lightbox = nullptr;
    TMyGroupBox *Stoffbox = nullptr;
    TMyGroupBox *Maschinebox = nullptr;
    TMyGroupBox *Anlagebox = nullptr;
    Tmylistview *personlist = nullptr;
    Tmylistview *lightlist = nullptr;
    Tmylistview *Stofflist = nullptr;
    Tmylistview *Maschinelist = nullptr;
    Tmylistview *anlagelist = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // The view of the kind Art in its box Box.
    void neueListe(TMyGroupBox *&Box,
                   LastListe Art,
                   const QString &Name,
                   const QString &Caption,
                   const QStringList &Spalten);
    // The from and to hour of the record a row of a list refers to (0 and 0 for none).
    ZeitSpanne zeitDerZeile(LastListe Liste, const tmylistitem *Zeile) const;
    // The record a row of a list refers to takes the hours, its row shows it.
    void zeitSetzen(LastListe Liste, tmylistitem *Zeile, int Von, int Bis);
    // Row Index of the list of a kind and the record it refers to: the record made S and
    // shown, or read (a default record for no row or no record).
    template<class Satz>
    void zeileSetzen(int Index, const Satz &S);
    template<class Satz>
    Satz satzDerZeile(int Index) const;
    // The record Zeile refers to in its dialog's record, shown modally; OK on a record that
    // differs makes it the row's record and shows it. True then.
    template<class Satz>
    bool satzAendern(tmylistitem *Zeile);
    // Flags the room's edits and shows the results.
    void geaendert();
    void anordnen();

    KuehlSteuerung &m_steuerung;
    QPointer<Tmylistview> m_zeitenView;
    ListViewCore &m_zeiten;
    LastDialoge m_dialoge;
    GezogeneZeit m_zeit;
    LastListe m_zuletzt = LastListe::Keine;
};

} // namespace frigano
