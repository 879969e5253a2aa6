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

namespace frigano {

namespace {

constexpr quint16 kVkDelete = 46;

tStoff *stoffVon(const tmylistitem *Zeile)
{
    return Zeile ? static_cast<tStoff *>(Zeile->Data) : nullptr;
}

tMaschine *maschineVon(const tmylistitem *Zeile)
{
    return Zeile ? static_cast<tMaschine *>(Zeile->Data) : nullptr;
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

    // The material and machine rows own their records (StofflistItemAdd, MaschinelistItemAdd,
    // listDeleteItem).
    ListViewCore &stoffe = Stofflist->Core();
    stoffe.OnItemAdd = [](ListViewCore *, tmylistitem *li) {
        if (li && !li->Data) {
            li->Data = new tStoff;
        }
    };
    stoffe.OnItemDelete = [](ListViewCore *, tmylistitem *li) {
        if (li) {
            delete stoffVon(li);
            li->Data = nullptr;
        }
    };
    ListViewCore &maschinen = Maschinelist->Core();
    maschinen.OnItemAdd = [](ListViewCore *, tmylistitem *li) {
        if (li && !li->Data) {
            li->Data = new tMaschine;
        }
    };
    maschinen.OnItemDelete = [](ListViewCore *, tmylistitem *li) {
        if (li) {
            delete maschineVon(li);
            li->Data = nullptr;
        }
    };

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
    // Destroying a view fires no handler: the records go here.
    Stofflist->Core().ClearItems();
    Maschinelist->Core().ClearItems();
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

void TLastlisten::LastlistenFuellen(const tRaum &Raum)
{
    LastlistenLeeren();
    for (const tPerson &p : Raum.Personen) {
        personlist->Core().AddItem(PersonText(p));
    }
    for (const tBeleuchtung &b : Raum.Beleuchtung) {
        lightlist->Core().AddItem(BeleuchtungText(b));
    }
    for (const tStoff &s : Raum.Stoffe) {
        StoffZeile(Stofflist->Core().AddItem(QString())->Index(), s);
    }
    for (const tMaschine &m : Raum.Maschinen) {
        MaschineZeile(Maschinelist->Core().AddItem(QString())->Index(), m);
    }
    for (const tAnlage &a : Raum.Anlagen) {
        anlagelist->Core().AddItem(AnlageText(a));
    }
}

void TLastlisten::LastlistenUebernehmen(tRaum &Raum) const
{
    Raum.Personen.clear();
    for (int i = 0; i < personlist->Core().ItemCount(); ++i) {
        Raum.Personen.append(PersonAusZeile(i));
    }
    Raum.Beleuchtung.clear();
    for (int i = 0; i < lightlist->Core().ItemCount(); ++i) {
        Raum.Beleuchtung.append(BeleuchtungAusZeile(i));
    }
    Raum.Stoffe.clear();
    for (int i = 0; i < Stofflist->Core().ItemCount(); ++i) {
        if (const tStoff *s = stoffVon(Stofflist->Core().Items().GetItem(i))) {
            Raum.Stoffe.append(*s);
        }
    }
    Raum.Maschinen.clear();
    for (int i = 0; i < Maschinelist->Core().ItemCount(); ++i) {
        if (const tMaschine *m = maschineVon(Maschinelist->Core().Items().GetItem(i))) {
            Raum.Maschinen.append(*m);
        }
    }
    Raum.Anlagen.clear();
    for (int i = 0; i < anlagelist->Core().ItemCount(); ++i) {
        Raum.Anlagen.append(AnlageAusZeile(i));
    }
}

void TLastlisten::LastlistenLeeren()
{
    for (Tmylistview *liste : {personlist, lightlist, Stofflist, Maschinelist, anlagelist}) {
        liste->Core().ClearItems();
    }
}

void TLastlisten::PersonZeile(int Index, const tPerson &Person)
{
    if (tmylistitem *z = personlist->Core().Items().GetItem(Index)) {
        z->SetText(PersonText(Person));
    }
}

tPerson TLastlisten::PersonAusZeile(int Index) const
{
    const tmylistitem *z = personlist->Core().Items().GetItem(Index);
    return z ? PersonAusText(z->GetText()) : tPerson();
}

void TLastlisten::BeleuchtungZeile(int Index, const tBeleuchtung &Licht)
{
    if (tmylistitem *z = lightlist->Core().Items().GetItem(Index)) {
        z->SetText(BeleuchtungText(Licht));
    }
}

tBeleuchtung TLastlisten::BeleuchtungAusZeile(int Index) const
{
    const tmylistitem *z = lightlist->Core().Items().GetItem(Index);
    return z ? BeleuchtungAusText(z->GetText()) : tBeleuchtung();
}

void TLastlisten::AnlageZeile(int Index, const tAnlage &Anlage)
{
    if (tmylistitem *z = anlagelist->Core().Items().GetItem(Index)) {
        z->SetText(AnlageText(Anlage));
    }
}

tAnlage TLastlisten::AnlageAusZeile(int Index) const
{
    const tmylistitem *z = anlagelist->Core().Items().GetItem(Index);
    return z ? AnlageAusText(z->GetText()) : tAnlage();
}

void TLastlisten::StoffZeile(int Index, const tStoff &Stoff)
{
    tmylistitem *z = Stofflist->Core().Items().GetItem(Index);
    if (tStoff *s = stoffVon(z)) {
        *s = Stoff;
        z->SetText(StoffText(Stoff));
    }
}

void TLastlisten::MaschineZeile(int Index, const tMaschine &Maschine)
{
    tmylistitem *z = Maschinelist->Core().Items().GetItem(Index);
    if (tMaschine *m = maschineVon(z)) {
        *m = Maschine;
        z->SetText(MaschineText(Maschine));
    }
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
        PersonZeile(personlist->Core().AddItem(QString())->Index(), d->Person);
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
        BeleuchtungZeile(lightlist->Core().AddItem(QString())->Index(), d->Licht);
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
        StoffZeile(Stofflist->Core().AddItem(QString())->Index(), d->Stoff);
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
        MaschineZeile(Maschinelist->Core().AddItem(QString())->Index(), d->Maschine);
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
        AnlageZeile(anlagelist->Core().AddItem(QString())->Index(), d->Anlage);
        break;
    }
    case LastListe::Keine:
        return;
    }
    geaendert();
}

void TLastlisten::Aendern(LastListe Liste)
{
    Tmylistview *view = this->Liste(Liste);
    const tmylistitem *zeile = view ? view->Core().SelectedItem() : nullptr;
    if (!zeile) {
        return;
    }
    const int i = zeile->Index();
    switch (Liste) {
    case LastListe::Personen: {
        TKuehl_PersonForm *d = m_dialoge.Personen;
        if (!d) {
            return;
        }
        d->Person = PersonAusZeile(i);
        if (d->ShowModal() != mrOk) {
            return;
        }
        PersonZeile(i, d->Person);
        break;
    }
    case LastListe::Beleuchtung: {
        Tkuehl_Lightform *d = m_dialoge.Beleuchtung;
        if (!d) {
            return;
        }
        d->Licht = BeleuchtungAusZeile(i);
        if (d->ShowModal() != mrOk) {
            return;
        }
        BeleuchtungZeile(i, d->Licht);
        break;
    }
    case LastListe::Stoffe: {
        TKuehl_StoffForm *d = m_dialoge.Stoffe;
        const tStoff *s = stoffVon(zeile);
        if (!d || !s) {
            return;
        }
        d->Stoff = *s;
        if (d->ShowModal() != mrOk) {
            return;
        }
        StoffZeile(i, d->Stoff);
        break;
    }
    case LastListe::Maschinen: {
        TKuehl_MaschinForm *d = m_dialoge.Maschinen;
        const tMaschine *m = maschineVon(zeile);
        if (!d || !m) {
            return;
        }
        d->Maschine = *m;
        if (d->ShowModal() != mrOk) {
            return;
        }
        MaschineZeile(i, d->Maschine);
        break;
    }
    case LastListe::Anlagen: {
        Tkuehl_AnlagenForm *d = m_dialoge.Anlagen;
        if (!d) {
            return;
        }
        d->Anlage = AnlageAusZeile(i);
        if (d->ShowModal() != mrOk) {
            return;
        }
        AnlageZeile(i, d->Anlage);
        break;
    }
    case LastListe::Keine:
        return;
    }
    geaendert();
}

void TLastlisten::Loeschen(LastListe Liste)
{
    Tmylistview *view = this->Liste(Liste);
    const tmylistitem *zeile = view ? view->Core().SelectedItem() : nullptr;
    if (!zeile) {
        return;
    }
    view->Core().Items().Delete(zeile->Index(), true);
    geaendert();
}

ZeitSpanne TLastlisten::zeitDerZeile(LastListe Liste, int Index) const
{
    switch (Liste) {
    case LastListe::Stoffe:
        if (const tStoff *s = stoffVon(Stofflist->Core().Items().GetItem(Index))) {
            return {s->Von, s->Bis};
        }
        break;
    case LastListe::Maschinen:
        if (const tMaschine *m = maschineVon(Maschinelist->Core().Items().GetItem(Index))) {
            return {m->Von, m->Bis};
        }
        break;
    case LastListe::Personen: {
        const tPerson p = PersonAusZeile(Index);
        return {p.Von, p.Bis};
    }
    default:
        if (const Tmylistview *view = this->Liste(Liste)) {
            if (const tmylistitem *z = view->Core().Items().GetItem(Index)) {
                return ZeitAusText(z->GetText());
            }
        }
        break;
    }
    return {};
}

void TLastlisten::zeitSetzen(LastListe Liste, int Index, int Von, int Bis)
{
    switch (Liste) {
    case LastListe::Personen: {
        tPerson p = PersonAusZeile(Index);
        p.Von = Von;
        p.Bis = Bis;
        PersonZeile(Index, p);
        break;
    }
    case LastListe::Beleuchtung: {
        tBeleuchtung b = BeleuchtungAusZeile(Index);
        b.Von = Von;
        b.Bis = Bis;
        BeleuchtungZeile(Index, b);
        break;
    }
    case LastListe::Stoffe:
        if (const tStoff *s = stoffVon(Stofflist->Core().Items().GetItem(Index))) {
            tStoff neu = *s;
            neu.Von = Von;
            neu.Bis = Bis;
            StoffZeile(Index, neu);
        }
        break;
    case LastListe::Maschinen:
        if (const tMaschine *m = maschineVon(Maschinelist->Core().Items().GetItem(Index))) {
            tMaschine neu = *m;
            neu.Von = Von;
            neu.Bis = Bis;
            MaschineZeile(Index, neu);
        }
        break;
    case LastListe::Anlagen: {
        tAnlage a = AnlageAusZeile(Index);
        a.Von = Von;
        a.Bis = Bis;
        AnlageZeile(Index, a);
        break;
    }
    case LastListe::Keine:
        break;
    }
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
