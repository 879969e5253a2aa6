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
// plant times (computer method only). Person, lighting and plant-time rows are text only;
// material and machine rows own their record (tStoff, tMaschine). A double click changes
// the selected row in its dialog, or adds one without a selection; Delete removes the
// selected row. Times are dragged from a row onto another list's row or onto the
// time-range list ptree, and from ptree onto a row. Every change flags the room's edits and
// shows its results.
//
// The room editor fills the lists from the working room (LastlistenFuellen) and takes them
// back into it (LastlistenUebernehmen).
class TLastlisten : public TMyPanel
{
    Q_OBJECT
public:
    // On Owner (the sheet "Kühllast"). Zeiten is ptree, whose drag handlers it sets.
    TLastlisten(QWidget *Owner, KuehlSteuerung &Steuerung, Tmylistview *Zeiten);
    // Frees the material and machine records of the rows.
    ~TLastlisten() override;

    const LastDialoge &Dialoge() const { return m_dialoge; }
    void SetDialoge(const LastDialoge &Dialoge) { m_dialoge = Dialoge; }

    // The five lists rebuilt from the room's records, in record order.
    void LastlistenFuellen(const tRaum &Raum);
    // The room's persons, lighting, material, machine and plant-time records rebuilt from
    // the rows, in row order.
    void LastlistenUebernehmen(tRaum &Raum) const;
    // Empties the five lists.
    void LastlistenLeeren();

    // Row operations; Index is the row's position, outside the rows nothing happens (the
    // readers give a default record).
    void PersonZeile(int Index, const tPerson &Person);
    tPerson PersonAusZeile(int Index) const;
    void BeleuchtungZeile(int Index, const tBeleuchtung &Licht);
    tBeleuchtung BeleuchtungAusZeile(int Index) const;
    void AnlageZeile(int Index, const tAnlage &Anlage);
    tAnlage AnlageAusZeile(int Index) const;
    void StoffZeile(int Index, const tStoff &Stoff);
    void MaschineZeile(int Index, const tMaschine &Maschine);

    // "Hinzufügen" and "Ändern" of a list: its dialog, preset with a new item or the selected
    // row's record; OK appends or rewrites the row, flags the edits and shows the results.
    void Hinzufuegen(LastListe Liste);
    void Aendern(LastListe Liste);
    // Delete in a list: removes its selected row (nothing without one), flags the edits and
    // shows the results.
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
    // Leads to row Zeile (0-based) of a list: selects it and makes the list the one pressed
    // last, so that "Ändern" opens that row's dialog. The list, nullptr for Keine; a row
    // outside the list's rows leaves the selection as it is.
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
    Tmylistview *neueListe(TMyGroupBox *&Box,
                           LastListe Art,
                           const QString &Name,
                           const QString &Caption,
                           const QStringList &Spalten);
    // The from and to hour of row Index of a list (0 and 0 outside its rows).
    ZeitSpanne zeitDerZeile(LastListe Liste, int Index) const;
    void zeitSetzen(LastListe Liste, int Index, int Von, int Bis);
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
