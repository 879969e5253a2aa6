/*
 * Manages the working room's five load lists: persons, lighting, materials, machines and plant
 * times. Each list is a list view in a group box, and each row refers to one record in the room's
 * lists. Everything that differs between the kinds is gathered in the Lastart specialisations.
 * mitLastart turns a LastListe value into one of them, so one generic lambda serves filling,
 * adding, editing, deleting and the drag-and-drop of times. Every change to the room's records
 * ends in geaendert, which refreshes the room result and checks the save button again through
 * KuehlSteuerung. Times can also be dragged between the lists and the project's time-range list.
 */
#include "lastlisten.h"

#include "app/dialogs/anlagenform.h"
#include "app/dialogs/lightform.h"
#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/dialogs/stoffform.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/katalogzeilen.h"
#include "app/logic/kuehlsteuerung.h"

#include "model/satzfelder.h"

#include "controls/choice/mygroupbox.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"

#include "base/uiservices.h"

#include <algorithm>

namespace frigano {

namespace {

// OnKeyDown compares the key code with this value, and a match deletes the selected row.
constexpr quint16 kVkDelete = 46;

// Each kind of load record, the one table every operation of the lists reads (through
// mitLastart): where the room keeps the records, the view whose rows refer to them, the dialog
// that edits one and the dialog's record, the row's text and what a new item starts with.
template<class S>
struct LastartBasis
{
    using Satz = S;
    using Verweise = Katalogzeilen<S>;
};

// This template is only declared. Every record type that mitLastart names needs one of the
// specialisations below.
template<class Satz>
struct Lastart;

template<>
struct Lastart<tPerson> : LastartBasis<tPerson>
{
    // These member pointers name, in order: the room's list, the member holding the view, the
    // member holding the dialog, and the dialog's own record. The generic code reaches each of
    // them through ->* or .*.
    static constexpr QList<tPerson> tRaum::*Saetze = &tRaum::Personen;
    static constexpr Tmylistview *TLastlisten::*Ansicht = &TLastlisten::personlist;
    static constexpr TKuehl_PersonForm *LastDialoge::*Dialog = &LastDialoge::Personen;
    static constexpr tPerson TKuehl_PersonForm::*Dialogsatz = &TKuehl_PersonForm::Person;
    static QString Text(const tPerson &P) { return PersonText(P); }
    // The record's table's defaults, the count not given.
    static void Neu(tPerson &P)
    {
        P = NeuerSatz<tPerson>();
        P.Anz = int(bindung::PersonAnz.LeerWert);
    }
};

template<>
struct Lastart<tBeleuchtung> : LastartBasis<tBeleuchtung>
{
    static constexpr QList<tBeleuchtung> tRaum::*Saetze = &tRaum::Beleuchtung;
    static constexpr Tmylistview *TLastlisten::*Ansicht = &TLastlisten::lightlist;
    static constexpr Tkuehl_Lightform *LastDialoge::*Dialog = &LastDialoge::Beleuchtung;
    static constexpr tBeleuchtung Tkuehl_Lightform::*Dialogsatz = &Tkuehl_Lightform::Licht;
    static QString Text(const tBeleuchtung &B) { return BeleuchtungText(B); }
    // The record's table's defaults (simultaneity and µb 1), from 1 o'clock, the power not
    // given.
    static void Neu(tBeleuchtung &B)
    {
        B = NeuerSatz<tBeleuchtung>();
        B.Von = 1;
        B.P = int(bindung::LichtP.LeerWert);
    }
};

template<>
struct Lastart<tStoff> : LastartBasis<tStoff>
{
    static constexpr QList<tStoff> tRaum::*Saetze = &tRaum::Stoffe;
    static constexpr Tmylistview *TLastlisten::*Ansicht = &TLastlisten::Stofflist;
    static constexpr TKuehl_StoffForm *LastDialoge::*Dialog = &LastDialoge::Stoffe;
    static constexpr tStoff TKuehl_StoffForm::*Dialogsatz = &TKuehl_StoffForm::Stoff;
    static QString Text(const tStoff &S) { return StoffText(S); }
    // Kind and convective share keep the values of the last use.
    static void Neu(tStoff &S)
    {
        S.Von = 1;
        S.Bis = 0;
        S.M = bindung::StoffM.LeerWert;
        S.c = bindung::StoffC.LeerWert;
        S.tein = 0;
        S.taus = 0;
    }
};

template<>
struct Lastart<tMaschine> : LastartBasis<tMaschine>
{
    static constexpr QList<tMaschine> tRaum::*Saetze = &tRaum::Maschinen;
    static constexpr Tmylistview *TLastlisten::*Ansicht = &TLastlisten::Maschinelist;
    static constexpr TKuehl_MaschinForm *LastDialoge::*Dialog = &LastDialoge::Maschinen;
    static constexpr tMaschine TKuehl_MaschinForm::*Dialogsatz = &TKuehl_MaschinForm::Maschine;
    static QString Text(const tMaschine &M) { return MaschineText(M); }
    // Everything else keeps the values of the last use.
    static void Neu(tMaschine &M) { M.Typ = -1; }
};

template<>
struct Lastart<tAnlage> : LastartBasis<tAnlage>
{
    static constexpr QList<tAnlage> tRaum::*Saetze = &tRaum::Anlagen;
    static constexpr Tmylistview *TLastlisten::*Ansicht = &TLastlisten::anlagelist;
    static constexpr Tkuehl_AnlagenForm *LastDialoge::*Dialog = &LastDialoge::Anlagen;
    static constexpr tAnlage Tkuehl_AnlagenForm::*Dialogsatz = &Tkuehl_AnlagenForm::Anlage;
    static QString Text(const tAnlage &A) { return AnlageText(A); }
    static void Neu(tAnlage &A) { A = NeuerSatz<tAnlage>(); }
};

// The five lists in the order of their numbers.
constexpr LastListe kArten[] = {LastListe::Personen,
                                LastListe::Beleuchtung,
                                LastListe::Stoffe,
                                LastListe::Maschinen,
                                LastListe::Anlagen};

// Tun with the kind Liste names, as Lastart<Satz>{}; nothing for none.
template<class F>
void mitLastart(LastListe Liste, F &&Tun)
{
    // Tun gets an empty value; only its type matters. For Keine, Tun is not called at all, so
    // callers keep whatever they set beforehand, such as nullptr in Liste.
    switch (Liste) {
    case LastListe::Personen:
        Tun(Lastart<tPerson>{});
        break;
    case LastListe::Beleuchtung:
        Tun(Lastart<tBeleuchtung>{});
        break;
    case LastListe::Stoffe:
        Tun(Lastart<tStoff>{});
        break;
    case LastListe::Maschinen:
        Tun(Lastart<tMaschine>{});
        break;
    case LastListe::Anlagen:
        Tun(Lastart<tAnlage>{});
        break;
    case LastListe::Keine:
        break;
    }
}

// The record Zeile refers to made S, and the row shows it; nothing for a row without one.
template<class Satz>
void satzSetzen(tmylistitem *Zeile, const Satz &S)
{
    // Von gives null for a row that is bound to no record; then neither the record nor the row's
    // text changes.
    if (Satz *satz = Lastart<Satz>::Verweise::Von(Zeile)) {
        *satz = S;
        Zeile->SetText(Lastart<Satz>::Text(S));
    }
}

} // namespace

// m_zeiten is bound to Zeiten->Core() before the body runs, so Zeiten must not be null.
TLastlisten::TLastlisten(QWidget *Owner, KuehlSteuerung &Steuerung, Tmylistview *Zeiten)
    : TMyPanel(Owner)
    , m_steuerung(Steuerung)
    , m_zeitenView(Zeiten)
    , m_zeiten(Zeiten->Core())
{
    setObjectName(QStringLiteral("Lastpanel"));
    // The five group boxes are created in kArten order, each with its own column headers.
    neueListe(Personbox,
              LastListe::Personen,
              QStringLiteral("personlist"),
              QStringLiteral("Personen"),
              {QStringLiteral("Zeit"), QStringLiteral("Anz"), QStringLiteral("Aktiv")});
    neueListe(Lightbox,
              LastListe::Beleuchtung,
              QStringLiteral("lightlist"),
              QStringLiteral("Beleuchtung"),
              {QStringLiteral("Zeit"),
               QStringLiteral("P [W]"),
               QStringLiteral("µ,b"),
               QStringLiteral("l"),
               QStringLiteral("kA %")});
    // The lighting list's fourth and fifth columns ("l" and "kA %") are created but hidden.
    lightlist->Core().Columns().GetColumn(3)->SetVisible(false);
    lightlist->Core().Columns().GetColumn(4)->SetVisible(false);
    neueListe(Stoffbox,
              LastListe::Stoffe,
              QStringLiteral("Stofflist"),
              QStringLiteral("Stoffdurchsatz / Nachbarraum"),
              {QStringLiteral("Zeit"), QStringLiteral("Info")});
    neueListe(Maschinebox,
              LastListe::Maschinen,
              QStringLiteral("Maschinelist"),
              QStringLiteral("Maschinen und Geräte"),
              {QStringLiteral("Zeit"), QStringLiteral("Info")});
    neueListe(Anlagebox,
              LastListe::Anlagen,
              QStringLiteral("anlagelist"),
              QStringLiteral("Anlagenzeiten (nur EDV-Verfahren)"),
              {QStringLiteral("Zeit"), QStringLiteral("Kühllast"), QStringLiteral("Heizlast")});

    // Any row of the time-range list can be dragged. Dragging over it and dropping on it go to
    // ptreeDragOver and ptreeDragDrop.
    m_zeiten.OnCanDragItem = [](ListViewCore *, tmylistitem *li) { return li != nullptr; };
    m_zeiten.OnDragOver =
            [this](ListViewCore *, const void *Source, int, int, TDragState, bool &Accept) {
                Accept = ptreeDragOver(Source);
            };
    m_zeiten.OnDragDrop = [this](ListViewCore *, const void *Source, int, int) {
        ptreeDragDrop(Source);
    };
}

TLastlisten::~TLastlisten()
{
    // The views free their rows without their handlers.
    for (LastListe art : kArten) {
        mitLastart(art, [this](auto A) {
            decltype(A)::Verweise::AlleLoesen((this->*decltype(A)::Ansicht)->Core());
        });
    }
    // These handlers capture this. Clearing them means the time-range list keeps no handler that
    // refers to the destroyed panel.
    if (m_zeitenView) {
        m_zeiten.OnCanDragItem = nullptr;
        m_zeiten.OnDragOver = nullptr;
        m_zeiten.OnDragDrop = nullptr;
    }
}

void TLastlisten::neueListe(TMyGroupBox *&Box,
                            LastListe Art,
                            const QString &Name,
                            const QString &Caption,
                            const QStringList &Spalten)
{
    // Box is a reference to the group-box member, so each call fills its own member.
    Box = new TMyGroupBox(this);
    Box->setObjectName(Name + QStringLiteral("box"));
    Box->SetCaption(Caption);
    auto *liste = new Tmylistview(Box);
    liste->setObjectName(Name);
    liste->SetAlign(alClient);
    ListViewCore &core = liste->Core();
    // The material and machine texts take the room the time leaves; in the other lists the
    // third column does, and the time keeps room for "24-24".
    const bool info = Spalten.size() == 2;
    for (const QString &spalte : Spalten) {
        // The first column added is the time column. Example: the persons list has three columns,
        // so its time column is 40 wide and "Aktiv" is the variable one. The materials list has
        // two, so its time column is 50 wide and "Info" is variable.
        const bool zeit = core.Columns().Count() == 0;
        core.Columns().Add(spalte, zeit ? (info ? 50 : 40) : -1, -1, QString());
    }
    core.SpalteVariabel = info ? 1 : 2;
    // The kind's view, whose rows refer to their records in the room's list.
    mitLastart(Art, [this, liste, &core](auto A) {
        this->*decltype(A)::Ansicht = liste;
        decltype(A)::Verweise::Binden(core);
    });
    // m_zuletzt remembers the list last pressed, double-clicked or shown through ZeileZeigen.
    liste->OnMouseDown = [this, Art](QObject *, TMouseButton, TShiftState, int, int) {
        m_zuletzt = Art;
    };
    // A double-click edits the selected row, or adds a new record when no row is selected.
    liste->OnDblClick = [this, Art](QObject *) {
        m_zuletzt = Art;
        if (Liste(Art)->Core().SelectedItem()) {
            Aendern(Art);
        } else {
            Hinzufuegen(Art);
        }
    };
    liste->OnKeyDown = [this, Art](QObject *, quint16 &Key, TShiftState) {
        if (Key == kVkDelete) {
            Loeschen(Art);
        }
    };
    // Each row can be dragged. Dragging over and dropping go to ListeDragOver and ListeDragDrop
    // together with this list's kind.
    core.OnCanDragItem = [](ListViewCore *, tmylistitem *li) { return li != nullptr; };
    core.OnDragOver =
            [this, Art](ListViewCore *, const void *Source, int X, int Y, TDragState, bool &Accept) {
                Accept = ListeDragOver(Art, Source, X, Y);
            };
    core.OnDragDrop = [this, Art](ListViewCore *, const void *Source, int, int) {
        ListeDragDrop(Art, Source);
    };
}

void TLastlisten::resizeEvent(QResizeEvent *e)
{
    TMyPanel::resizeEvent(e);
    anordnen();
}

void TLastlisten::anordnen()
{
    // Two rows: persons, lighting and plant times above, material and machines below.
    const int w = width();
    const int h = height();
    // Example with w = 900 and h = 400: oben = 200 and drittel = 300. The plant-times box gets
    // max(300, caption width + 24). With a 260-pixel caption it is 300, links = 300, and the three
    // boxes are 300 wide each. With a 320-pixel caption it is 344, so the persons and lighting
    // boxes get 278 each. min(w, …) keeps it within the panel.
    const int oben = h / 2;
    const int drittel = w / 3;
    // The plant times keep room for their caption (as the group box draws it); the other two
    // share the rest.
    const int anlage = std::min(w,
                                std::max(w - 2 * drittel,
                                         Anlagebox->fontMetrics().horizontalAdvance(
                                                 Anlagebox->Caption())
                                                 + 24));
    const int links = (w - anlage) / 2;
    Personbox->setGeometry(0, 0, links, oben);
    Lightbox->setGeometry(links, 0, w - anlage - links, oben);
    Anlagebox->setGeometry(w - anlage, 0, anlage, oben);
    // The bottom row is split at w / 2. For an odd width such as 901, the machines box gets the
    // extra pixel (450 and 451).
    Stoffbox->setGeometry(0, oben, w / 2, h - oben);
    Maschinebox->setGeometry(w / 2, oben, w - w / 2, h - oben);
}

// Returns nullptr for LastListe::Keine.
Tmylistview *TLastlisten::Liste(LastListe Liste) const
{
    Tmylistview *view = nullptr;
    mitLastart(Liste, [this, &view](auto A) { view = this->*decltype(A)::Ansicht; });
    return view;
}

// For Keine it returns nullptr and leaves m_zuletzt unchanged. An index outside the room's list
// still returns the view and sets m_zuletzt, but changes no selection.
Tmylistview *TLastlisten::ZeileZeigen(LastListe Liste, int Zeile)
{
    Tmylistview *view = this->Liste(Liste);
    if (!view) {
        return nullptr;
    }
    m_zuletzt = Liste;
    mitLastart(Liste, [this, view, Zeile](auto A) {
        using Art = decltype(A);
        QList<typename Art::Satz> &saetze = Raum().*Art::Saetze;
        if (Zeile < 0 || Zeile >= saetze.size()) {
            return;
        }
        // The row is found by the record's address. This only works while the rows are bound to
        // the current room's list, as LastlistenFuellen binds them.
        if (tmylistitem *z = Art::Verweise::Zeile(view->Core(), &saetze[Zeile])) {
            view->Core().SelectItem(z);
        }
    });
    return view;
}

tRaum &TLastlisten::Raum() const
{
    // Every list works on the project data's working room, not on the room stored in the project.
    return m_steuerung.Daten().Arbeitsraum;
}

void TLastlisten::LastlistenFuellen()
{
    for (LastListe art : kArten) {
        mitLastart(art, [this](auto A) {
            using Art = decltype(A);
            // Rebuilds each view from the room's list of its kind, with each row's text from the
            // kind's Text function.
            Art::Verweise::Zeigen((this->*Art::Ansicht)->Core(), Raum().*Art::Saetze, &Art::Text);
        });
    }
}

void TLastlisten::LastlistenLeeren()
{
    for (LastListe art : kArten) {
        Liste(art)->Core().ClearItems();
    }
}

template<class Satz>
void TLastlisten::zeileSetzen(int Index, const Satz &S)
{
    // The record and the text of row Index are replaced through the row's reference, so the room's
    // list changes too.
    satzSetzen((this->*Lastart<Satz>::Ansicht)->Core().Items().GetItem(Index), S);
}

template<class Satz>
Satz TLastlisten::satzDerZeile(int Index) const
{
    using Art = Lastart<Satz>;
    const Satz *satz = Art::Verweise::Von((this->*Art::Ansicht)->Core().Items().GetItem(Index));
    // A row bound to no record yields a default-constructed record.
    return satz ? *satz : Satz();
}

void TLastlisten::PersonZeile(int Index, const tPerson &Person)
{
    zeileSetzen(Index, Person);
}

tPerson TLastlisten::PersonAusZeile(int Index) const
{
    return satzDerZeile<tPerson>(Index);
}

void TLastlisten::BeleuchtungZeile(int Index, const tBeleuchtung &Licht)
{
    zeileSetzen(Index, Licht);
}

tBeleuchtung TLastlisten::BeleuchtungAusZeile(int Index) const
{
    return satzDerZeile<tBeleuchtung>(Index);
}

void TLastlisten::AnlageZeile(int Index, const tAnlage &Anlage)
{
    zeileSetzen(Index, Anlage);
}

tAnlage TLastlisten::AnlageAusZeile(int Index) const
{
    return satzDerZeile<tAnlage>(Index);
}

void TLastlisten::StoffZeile(int Index, const tStoff &Stoff)
{
    zeileSetzen(Index, Stoff);
}

void TLastlisten::MaschineZeile(int Index, const tMaschine &Maschine)
{
    zeileSetzen(Index, Maschine);
}

void TLastlisten::Hinzufuegen(LastListe Liste)
{
    bool neu = false;
    // The dialog's own record is first prepared with Neu. For materials and machines Neu resets
    // only some fields, so the rest keeps its values from the dialog's last use. Cancel, or a
    // missing dialog, adds nothing and skips geaendert.
    mitLastart(Liste, [this, &neu](auto A) {
        using Art = decltype(A);
        auto *d = m_dialoge.*Art::Dialog;
        if (!d) {
            return;
        }
        typename Art::Satz &satz = d->*Art::Dialogsatz;
        Art::Neu(satz);
        if (d->ShowModal() != mrOk) {
            return;
        }
        // On OK, the record is appended to the room's list and a row bound to it is added to the
        // view.
        Art::Verweise::Anhaengen((this->*Art::Ansicht)->Core(),
                                 Raum().*Art::Saetze,
                                 satz,
                                 Art::Text(satz));
        neu = true;
    });
    if (neu) {
        geaendert();
    }
}

template<class Satz>
bool TLastlisten::satzAendern(tmylistitem *Zeile)
{
    using Art = Lastart<Satz>;
    auto *d = m_dialoge.*Art::Dialog;
    const Satz *satz = Art::Verweise::Von(Zeile);
    if (!d || !satz) {
        return false;
    }
    // The dialog edits a copy. The row's record is overwritten only when OK is pressed and the
    // edited record compares unequal to the old one.
    const Satz alt = *satz;
    d->*Art::Dialogsatz = alt;
    if (d->ShowModal() != mrOk) {
        return false;
    }
    // OK on a record left as it was changes nothing.
    if (d->*Art::Dialogsatz == alt) {
        return false;
    }
    satzSetzen(Zeile, d->*Art::Dialogsatz);
    return true;
}

void TLastlisten::Aendern(LastListe Liste)
{
    Tmylistview *view = this->Liste(Liste);
    tmylistitem *zeile = view ? view->Core().SelectedItem() : nullptr;
    if (!zeile) {
        return;
    }
    bool anders = false;
    mitLastart(Liste, [this, zeile, &anders](auto A) {
        anders = satzAendern<typename decltype(A)::Satz>(zeile);
    });
    if (anders) {
        geaendert();
    }
}

void TLastlisten::Loeschen(LastListe Liste)
{
    Tmylistview *view = this->Liste(Liste);
    tmylistitem *zeile = view ? view->Core().SelectedItem() : nullptr;
    if (!zeile) {
        return;
    }
    // The index is taken before the row is removed, because the row is gone afterwards.
    const int i = zeile->Index();
    bool entfernt = false;
    mitLastart(Liste, [zeile, &entfernt](auto A) {
        using Art = decltype(A);
        if (Art::Verweise::Von(zeile)) {
            Art::Verweise::Entfernen(zeile);
            entfernt = true;
        }
    });
    if (!entfernt) {
        return;
    }
    // The row now at its place is selected, or the one before it.
    ListViewCore &core = view->Core();
    // Example with three rows: deleting index 2 leaves two rows, and min(2, 1) selects index 1,
    // the row before. Deleting index 0 selects the new first row. Only a row that GetItem returns
    // is selected.
    if (tmylistitem *naechste = core.Items().GetItem(std::min(i, core.ItemCount() - 1))) {
        naechste->SetSelected(true);
    }
    geaendert();
}

ZeitSpanne TLastlisten::zeitDerZeile(LastListe Liste, const tmylistitem *Zeile) const
{
    // A row bound to no record gives a default ZeitSpanne.
    ZeitSpanne zeit;
    mitLastart(Liste, [&zeit, Zeile](auto A) {
        if (const auto *satz = decltype(A)::Verweise::Von(Zeile)) {
            zeit = {satz->Von, satz->Bis};
        }
    });
    return zeit;
}

void TLastlisten::zeitSetzen(LastListe Liste, tmylistitem *Zeile, int Von, int Bis)
{
    // The record keeps all its values but the time.
    mitLastart(Liste, [Zeile, Von, Bis](auto A) {
        if (const auto *satz = decltype(A)::Verweise::Von(Zeile)) {
            auto neu = *satz;
            neu.Von = Von;
            neu.Bis = Bis;
            satzSetzen(Zeile, neu);
        }
    });
}

bool TLastlisten::ZeitAufnehmen(const void *Source)
{
    // m_zeit is reset first, so a source that is neither a load list nor the time-range list
    // returns false with no time. From a load list the time comes from the selected row's record.
    // From the time-range list it comes from the selected entry's uhrvon and uhrbis.
    m_zeit = GezogeneZeit();
    for (LastListe art : kArten) {
        const ListViewCore &core = Liste(art)->Core();
        if (Source == &core) {
            if (const tmylistitem *z = core.SelectedItem()) {
                const ZeitSpanne zeit = zeitDerZeile(art, z);
                m_zeit = frigano::ZeitAufnehmen(&zeit);
            }
            return m_zeit.Gueltig();
        }
    }
    if (Source == &m_zeiten) {
        if (const ZeitraumEintrag *e = ZeitraumVon(m_zeiten.SelectedItem())) {
            const ZeitSpanne zeit{e->uhrvon, e->uhrbis};
            m_zeit = frigano::ZeitAufnehmen(&zeit);
        }
    }
    return m_zeit.Gueltig();
}

bool TLastlisten::ListeDragOver(LastListe Ziel, const void *Source, int X, int Y)
{
    ListViewCore &core = Liste(Ziel)->Core();
    ZeitAufnehmen(Source);
    // LastlisteNimmtZeit is told whether the drag started in this same list.
    if (!LastlisteNimmtZeit(Ziel, Source == &core, core.ItemCount(), m_zeit)) {
        return false;
    }
    // While dragging, the row under the cursor becomes selected, so a drop writes into the row
    // hovered last. The drag is accepted only when some row is selected.
    if (tmylistitem *z = core.ItemAtPos(X, Y); z && z != core.SelectedItem()) {
        core.SelectItem(z);
    }
    return core.SelectedItem() != nullptr;
}

void TLastlisten::ListeDragDrop(LastListe Ziel, const void *Source)
{
    ListViewCore &core = Liste(Ziel)->Core();
    tmylistitem *z = core.SelectedItem();
    // A drop from within the same list changes nothing. Because that case is already excluded,
    // false is passed as the same-list flag.
    if (Source == &core || !ZeitAufnehmen(Source) || !z
        || !LastlisteNimmtZeit(Ziel, false, core.ItemCount(), m_zeit)) {
        return;
    }
    // Only Von and Bis of the selected row's record change, and then the room result and the save
    // state are refreshed.
    zeitSetzen(Ziel, z, m_zeit.Von, m_zeit.Bis);
    geaendert();
}

bool TLastlisten::ptreeDragOver(const void *Source)
{
    ZeitAufnehmen(Source);
    return ZeitraeumeNehmenZeit(m_zeit);
}

void TLastlisten::ptreeDragDrop(const void *Source)
{
    // A drop that comes from the time-range list itself is ignored.
    if (Source == &m_zeiten || !ZeitAufnehmen(Source) || !ZeitraeumeNehmenZeit(m_zeit)) {
        return;
    }
    const ZeitraumEintrag neu = ZeitraumAus(m_zeit);
    tProjekt &projekt = m_steuerung.Daten().Projekt;
    QList<ZeitraumEintrag> vorhanden;
    // The project's entries are dereferenced into a plain list of values so ZeitraumVorhanden can
    // compare them with the new entry.
    for (const auto &e : projekt.Gebaeude.Zeitraeume) {
        vorhanden.append(*e);
    }
    if (ZeitraumVorhanden(vorhanden, neu)) {
        ShowInfo(QStringLiteral("Eintrag existiert bereits."));
        return;
    }
    // The new range is appended to the project first. The entry that call returns then becomes the
    // new row.
    ZeitzeileAnfuegen(m_zeiten, projekt.ZeitraumAnfuegen(neu));
}

void TLastlisten::geaendert()
{
    // Every change to the room's records ends here: the room result is shown again, then the save
    // state is checked.
    m_steuerung.Editor().RaumErgebnisAnzeigen();
    m_steuerung.SichernPruefen();
}

} // namespace frigano
