#include "lastlisten.h"

#include "app/dialogs/anlagenform.h"
#include "app/dialogs/lightform.h"
#include "app/dialogs/maschinform.h"
#include "app/dialogs/personform.h"
#include "app/dialogs/stoffform.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/kuehlsteuerung.h"

#include "controls/choice/mygroupbox.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"

#include "base/uiservices.h"

#include <type_traits>

namespace frigano {

namespace {

constexpr quint16 kVkDelete = 46;

// Each kind of load record: its list, where the room keeps the records, and the row's text.
template<class Satz>
struct Lastart;

template<>
struct Lastart<tPerson>
{
    static constexpr LastListe Liste = LastListe::Personen;
    static constexpr QList<tPerson> tRaum::*Saetze = &tRaum::Personen;
    static QString Text(const tPerson &P) { return PersonText(P); }
};

template<>
struct Lastart<tBeleuchtung>
{
    static constexpr LastListe Liste = LastListe::Beleuchtung;
    static constexpr QList<tBeleuchtung> tRaum::*Saetze = &tRaum::Beleuchtung;
    static QString Text(const tBeleuchtung &B) { return BeleuchtungText(B); }
};

template<>
struct Lastart<tStoff>
{
    static constexpr LastListe Liste = LastListe::Stoffe;
    static constexpr QList<tStoff> tRaum::*Saetze = &tRaum::Stoffe;
    static QString Text(const tStoff &S) { return StoffText(S); }
};

template<>
struct Lastart<tMaschine>
{
    static constexpr LastListe Liste = LastListe::Maschinen;
    static constexpr QList<tMaschine> tRaum::*Saetze = &tRaum::Maschinen;
    static QString Text(const tMaschine &M) { return MaschineText(M); }
};

template<>
struct Lastart<tAnlage>
{
    static constexpr LastListe Liste = LastListe::Anlagen;
    static constexpr QList<tAnlage> tRaum::*Saetze = &tRaum::Anlagen;
    static QString Text(const tAnlage &A) { return AnlageText(A); }
};

// Tun with the room's records of the kind Liste names; nothing for none.
template<class F>
void mitSaetzen(tRaum &Raum, LastListe Liste, F &&Tun)
{
    switch (Liste) {
    case LastListe::Personen:
        Tun(Raum.Personen);
        break;
    case LastListe::Beleuchtung:
        Tun(Raum.Beleuchtung);
        break;
    case LastListe::Stoffe:
        Tun(Raum.Stoffe);
        break;
    case LastListe::Maschinen:
        Tun(Raum.Maschinen);
        break;
    case LastListe::Anlagen:
        Tun(Raum.Anlagen);
        break;
    case LastListe::Keine:
        break;
    }
}

} // namespace

TLastlisten::TLastlisten(QWidget *Owner, KuehlSteuerung &Steuerung, Tmylistview *Zeiten)
    : TMyPanel(Owner)
    , m_steuerung(Steuerung)
    , m_zeitenView(Zeiten)
    , m_zeiten(Zeiten->Core())
{
    setObjectName(QStringLiteral("Lastpanel"));
    personlist = neueListe(Personbox,
                           LastListe::Personen,
                           QStringLiteral("personlist"),
                           QStringLiteral("Personen"),
                           {QStringLiteral("Zeit"), QStringLiteral("Anz"), QStringLiteral("Aktiv")});
    lightlist = neueListe(Lightbox,
                          LastListe::Beleuchtung,
                          QStringLiteral("lightlist"),
                          QStringLiteral("Beleuchtung"),
                          {QStringLiteral("Zeit"),
                           QStringLiteral("P [W]"),
                           QStringLiteral("µ,b"),
                           QStringLiteral("l"),
                           QStringLiteral("kA %")});
    lightlist->Core().Columns().GetColumn(3)->SetVisible(false);
    lightlist->Core().Columns().GetColumn(4)->SetVisible(false);
    Stofflist = neueListe(Stoffbox,
                          LastListe::Stoffe,
                          QStringLiteral("Stofflist"),
                          QStringLiteral("Stoffdurchsatz / Nachbarraum"),
                          {QStringLiteral("Zeit"), QStringLiteral("Info")});
    Maschinelist = neueListe(Maschinebox,
                             LastListe::Maschinen,
                             QStringLiteral("Maschinelist"),
                             QStringLiteral("Maschinen und Geräte"),
                             {QStringLiteral("Zeit"), QStringLiteral("Info")});
    anlagelist = neueListe(Anlagebox,
                           LastListe::Anlagen,
                           QStringLiteral("anlagelist"),
                           QStringLiteral("Anlagenzeiten (nur EDV-Verfahren)"),
                           {QStringLiteral("Zeit"),
                            QStringLiteral("Kühllast"),
                            QStringLiteral("Heizlast")});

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
    if (m_zeitenView) {
        m_zeiten.OnCanDragItem = nullptr;
        m_zeiten.OnDragOver = nullptr;
        m_zeiten.OnDragDrop = nullptr;
    }
}

Tmylistview *TLastlisten::neueListe(TMyGroupBox *&Box,
                                    LastListe Art,
                                    const QString &Name,
                                    const QString &Caption,
                                    const QStringList &Spalten)
{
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
        const bool zeit = core.Columns().Count() == 0;
        core.Columns().Add(spalte, zeit ? (info ? 50 : 40) : -1, -1, QString());
    }
    core.SpalteVariabel = info ? 1 : 2;
    liste->OnMouseDown = [this, Art](QObject *, TMouseButton, TShiftState, int, int) {
        m_zuletzt = Art;
    };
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
    core.OnCanDragItem = [](ListViewCore *, tmylistitem *li) { return li != nullptr; };
    core.OnDragOver =
            [this, Art](ListViewCore *, const void *Source, int X, int Y, TDragState, bool &Accept) {
                Accept = ListeDragOver(Art, Source, X, Y);
            };
    core.OnDragDrop = [this, Art](ListViewCore *, const void *Source, int, int) {
        ListeDragDrop(Art, Source);
    };
    return liste;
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
    Stoffbox->setGeometry(0, oben, w / 2, h - oben);
    Maschinebox->setGeometry(w / 2, oben, w - w / 2, h - oben);
}

Tmylistview *TLastlisten::Liste(LastListe Liste) const
{
    switch (Liste) {
    case LastListe::Personen:
        return personlist;
    case LastListe::Beleuchtung:
        return lightlist;
    case LastListe::Stoffe:
        return Stofflist;
    case LastListe::Maschinen:
        return Maschinelist;
    case LastListe::Anlagen:
        return anlagelist;
    case LastListe::Keine:
        break;
    }
    return nullptr;
}

Tmylistview *TLastlisten::ZeileZeigen(LastListe Liste, int Zeile)
{
    Tmylistview *view = this->Liste(Liste);
    if (!view) {
        return nullptr;
    }
    m_zuletzt = Liste;
    if (tmylistitem *z = view->Core().Items().GetItem(Zeile)) {
        view->Core().SelectItem(z);
    }
    return view;
}

tRaum &TLastlisten::Raum() const
{
    return m_steuerung.Daten().Arbeitsraum;
}

void TLastlisten::LastlistenFuellen()
{
    LastlistenLeeren();
    const tRaum &raum = Raum();
    const auto fuellen = [this](const auto &Saetze) {
        using Satz = std::decay_t<decltype(Saetze.at(0))>;
        ListViewCore &core = Liste(Lastart<Satz>::Liste)->Core();
        for (const Satz &s : Saetze) {
            core.AddItem(Lastart<Satz>::Text(s));
        }
    };
    fuellen(raum.Personen);
    fuellen(raum.Beleuchtung);
    fuellen(raum.Stoffe);
    fuellen(raum.Maschinen);
    fuellen(raum.Anlagen);
}

void TLastlisten::LastlistenLeeren()
{
    for (Tmylistview *liste : {personlist, lightlist, Stofflist, Maschinelist, anlagelist}) {
        liste->Core().ClearItems();
    }
}

template<class Satz>
void TLastlisten::zeileSetzen(int Index, const Satz &S)
{
    QList<Satz> &saetze = Raum().*Lastart<Satz>::Saetze;
    tmylistitem *z = Liste(Lastart<Satz>::Liste)->Core().Items().GetItem(Index);
    if (z && Index < saetze.size()) {
        saetze[Index] = S;
        z->SetText(Lastart<Satz>::Text(S));
    }
}

template<class Satz>
void TLastlisten::zeileAnhaengen(const Satz &S)
{
    (Raum().*Lastart<Satz>::Saetze).append(S);
    Liste(Lastart<Satz>::Liste)->Core().AddItem(Lastart<Satz>::Text(S));
}

template<class Satz>
Satz TLastlisten::satzDerZeile(int Index) const
{
    const QList<Satz> &saetze = Raum().*Lastart<Satz>::Saetze;
    const bool zeile = Liste(Lastart<Satz>::Liste)->Core().Items().GetItem(Index) != nullptr;
    return zeile && Index < saetze.size() ? saetze.at(Index) : Satz();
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
    switch (Liste) {
    case LastListe::Personen: {
        TKuehl_PersonForm *d = m_dialoge.Personen;
        if (!d) {
            return;
        }
        // The count not given; the activity level as a new record has it.
        d->Person = tPerson{0, 0, -1, 1};
        if (d->ShowModal() != mrOk) {
            return;
        }
        zeileAnhaengen(d->Person);
        break;
    }
    case LastListe::Beleuchtung: {
        Tkuehl_Lightform *d = m_dialoge.Beleuchtung;
        if (!d) {
            return;
        }
        // The power not given; simultaneity and µb as a new record has them.
        d->Licht = tBeleuchtung{1, 0, -1, 50, 1.0, 1.0};
        if (d->ShowModal() != mrOk) {
            return;
        }
        zeileAnhaengen(d->Licht);
        break;
    }
    case LastListe::Stoffe: {
        TKuehl_StoffForm *d = m_dialoge.Stoffe;
        if (!d) {
            return;
        }
        // Kind and convective share keep the values of the last use.
        d->Stoff.Von = 1;
        d->Stoff.Bis = 0;
        d->Stoff.M = -1.0;
        d->Stoff.c = 0.0;
        d->Stoff.tein = 0;
        d->Stoff.taus = 0;
        if (d->ShowModal() != mrOk) {
            return;
        }
        zeileAnhaengen(d->Stoff);
        break;
    }
    case LastListe::Maschinen: {
        TKuehl_MaschinForm *d = m_dialoge.Maschinen;
        if (!d) {
            return;
        }
        // Everything else keeps the values of the last use.
        d->Maschine.Typ = -1;
        if (d->ShowModal() != mrOk) {
            return;
        }
        zeileAnhaengen(d->Maschine);
        break;
    }
    case LastListe::Anlagen: {
        Tkuehl_AnlagenForm *d = m_dialoge.Anlagen;
        if (!d) {
            return;
        }
        d->Anlage = tAnlage{0, 0, 0, 0};
        if (d->ShowModal() != mrOk) {
            return;
        }
        zeileAnhaengen(d->Anlage);
        break;
    }
    case LastListe::Keine:
        return;
    }
    geaendert();
}

template<class Satz, class Dialog>
bool TLastlisten::satzAendern(Dialog *D, Satz Dialog::*Feld, int Index)
{
    if (!D) {
        return false;
    }
    const Satz alt = satzDerZeile<Satz>(Index);
    D->*Feld = alt;
    if (D->ShowModal() != mrOk) {
        return false;
    }
    zeileSetzen(Index, D->*Feld);
    return !(D->*Feld == alt);
}

void TLastlisten::Aendern(LastListe Liste)
{
    Tmylistview *view = this->Liste(Liste);
    const tmylistitem *zeile = view ? view->Core().SelectedItem() : nullptr;
    if (!zeile) {
        return;
    }
    const int i = zeile->Index();
    bool anders = false;
    switch (Liste) {
    case LastListe::Personen:
        anders = satzAendern(m_dialoge.Personen, &TKuehl_PersonForm::Person, i);
        break;
    case LastListe::Beleuchtung:
        anders = satzAendern(m_dialoge.Beleuchtung, &Tkuehl_Lightform::Licht, i);
        break;
    case LastListe::Stoffe:
        anders = satzAendern(m_dialoge.Stoffe, &TKuehl_StoffForm::Stoff, i);
        break;
    case LastListe::Maschinen:
        anders = satzAendern(m_dialoge.Maschinen, &TKuehl_MaschinForm::Maschine, i);
        break;
    case LastListe::Anlagen:
        anders = satzAendern(m_dialoge.Anlagen, &Tkuehl_AnlagenForm::Anlage, i);
        break;
    case LastListe::Keine:
        break;
    }
    // OK on a record left as it was changes nothing.
    if (anders) {
        geaendert();
    }
}

void TLastlisten::Loeschen(LastListe Liste)
{
    Tmylistview *view = this->Liste(Liste);
    const tmylistitem *zeile = view ? view->Core().SelectedItem() : nullptr;
    if (!zeile) {
        return;
    }
    const int i = zeile->Index();
    mitSaetzen(Raum(), Liste, [i](auto &Saetze) {
        if (i < Saetze.size()) {
            Saetze.removeAt(i);
        }
    });
    view->Core().Items().Delete(i, true);
    geaendert();
}

ZeitSpanne TLastlisten::zeitDerZeile(LastListe Liste, int Index) const
{
    ZeitSpanne zeit;
    mitSaetzen(Raum(), Liste, [&zeit, Index](const auto &Saetze) {
        if (Index >= 0 && Index < Saetze.size()) {
            zeit = {Saetze.at(Index).Von, Saetze.at(Index).Bis};
        }
    });
    return zeit;
}

void TLastlisten::zeitSetzen(LastListe Liste, int Index, int Von, int Bis)
{
    // The record keeps all its values but the time.
    mitSaetzen(Raum(), Liste, [this, Index, Von, Bis](const auto &Saetze) {
        using Satz = std::decay_t<decltype(Saetze.at(0))>;
        Satz satz = satzDerZeile<Satz>(Index);
        satz.Von = Von;
        satz.Bis = Bis;
        zeileSetzen(Index, satz);
    });
}

bool TLastlisten::ZeitAufnehmen(const void *Source)
{
    m_zeit = GezogeneZeit();
    for (LastListe art : {LastListe::Personen,
                          LastListe::Beleuchtung,
                          LastListe::Stoffe,
                          LastListe::Maschinen,
                          LastListe::Anlagen}) {
        const ListViewCore &core = Liste(art)->Core();
        if (Source == &core) {
            const tmylistitem *z = core.SelectedItem();
            if (z) {
                const ZeitSpanne zeit = zeitDerZeile(art, z->Index());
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
    if (!LastlisteNimmtZeit(Ziel, Source == &core, core.ItemCount(), m_zeit)) {
        return false;
    }
    if (tmylistitem *z = core.ItemAtPos(X, Y); z && z != core.SelectedItem()) {
        core.SelectItem(z);
    }
    return core.SelectedItem() != nullptr;
}

void TLastlisten::ListeDragDrop(LastListe Ziel, const void *Source)
{
    ListViewCore &core = Liste(Ziel)->Core();
    const tmylistitem *z = core.SelectedItem();
    if (Source == &core || !ZeitAufnehmen(Source) || !z
        || !LastlisteNimmtZeit(Ziel, false, core.ItemCount(), m_zeit)) {
        return;
    }
    zeitSetzen(Ziel, z->Index(), m_zeit.Von, m_zeit.Bis);
    geaendert();
}

bool TLastlisten::ptreeDragOver(const void *Source)
{
    ZeitAufnehmen(Source);
    return ZeitraeumeNehmenZeit(m_zeit);
}

void TLastlisten::ptreeDragDrop(const void *Source)
{
    if (Source == &m_zeiten || !ZeitAufnehmen(Source) || !ZeitraeumeNehmenZeit(m_zeit)) {
        return;
    }
    const ZeitraumEintrag neu = ZeitraumAus(m_zeit);
    QList<ZeitraumEintrag> vorhanden;
    for (int i = 0; i < m_zeiten.ItemCount(); ++i) {
        if (const ZeitraumEintrag *e = ZeitraumVon(m_zeiten.Items().GetItem(i))) {
            vorhanden.append(*e);
        }
    }
    if (ZeitraumVorhanden(vorhanden, neu)) {
        ShowInfo(QStringLiteral("Eintrag existiert bereits."));
        return;
    }
    tmylistitem *zeile = m_zeiten.AddItem(QString());
    if (!zeile->Data) {
        zeile->Data = new ZeitraumEintrag;
    }
    *ZeitraumVon(zeile) = neu;
    ZeitZeileAnzeigen(zeile);
}

void TLastlisten::geaendert()
{
    m_steuerung.SetRaumGeaendert(true);
    m_steuerung.Editor().RaumErgebnisAnzeigen();
}

} // namespace frigano
