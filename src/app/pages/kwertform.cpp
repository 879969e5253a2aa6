#include "kwertform.h"

#include "controls/buttons/mybtn.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistitems.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "draw/canvas.h"

#include "model/projekt.h"

#include "base/stringlib.h"
#include "base/uiservices.h"

#include <QPainter>
#include <QResizeEvent>

namespace frigano {

namespace {

// The picture of the layer calculation: paints the page's drawing and asks for a new one
// when its size changes.
class KwertBild : public QWidget
{
public:
    KwertBild(QWidget *Owner, Tkuehl_kWertform &Seite)
        : QWidget(Owner)
        , m_seite(Seite)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        TCanvasOri canvas(&maler);
        KwertZeichnungMalen(canvas, m_seite.Zeichnung());
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        m_seite.Zeichnen();
    }

private:
    Tkuehl_kWertform &m_seite;
};

tKwert *eintragVon(const tmylistitem *Zeile)
{
    return Zeile ? static_cast<tKwert *>(Zeile->Data) : nullptr;
}

// The value of a number field; an empty field counts 0 (its reader gives -1).
double wert(const TEdit2 *Feld)
{
    return Feld->Text().isEmpty() ? 0.0 : Feld->valr();
}

// After a deletion no row is selected, without the click handling: the row that took the
// deleted one's place is not what the editor shows.
void ohneAuswahl(ListViewCore &View)
{
    const bool klick = View.FocusClick;
    View.FocusClick = false;
    View.SetItemIndex(-1);
    View.FocusClick = klick;
}

TmyTabSheet *blatt(TmyPageControl *Seiten, const char *Name, const QString &Caption)
{
    auto *sheet = new TmyTabSheet(Seiten);
    sheet->setObjectName(QString::fromLatin1(Name));
    sheet->SetCaption(Caption);
    return sheet;
}

} // namespace

void KwertZeichnungMalen(TmyCanvas &Canvas, const KwertZeichnung &Zeichnung)
{
    const auto rahmen = [&Canvas](const QRect &r) {
        Canvas.SetBrushStyle(bsSolid);
        Canvas.SetBrushColor(clWhite);
        Canvas.FillRect(r);
        Canvas.SetPenColor(clBlack);
        Canvas.MoveTo(r.left(), r.top());
        Canvas.LineTo(r.right(), r.top());
        Canvas.LineTo(r.right(), r.bottom());
        Canvas.LineTo(r.left(), r.bottom());
        Canvas.LineTo(r.left(), r.top());
    };
    rahmen(QRect(QPoint(0, 0), Zeichnung.Groesse));
    for (const QRect &b : Zeichnung.Balken) {
        rahmen(b);
    }
    Canvas.SetPenColor(clRed);
    for (const QLine &l : Zeichnung.Verlauf) {
        Canvas.MoveTo(l.x1(), l.y1());
        Canvas.LineTo(l.x2(), l.y2());
    }
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetFontColor(clBlack);
    for (const KwertZeichnung::Text &t : Zeichnung.Texte) {
        Canvas.TextOut(t.X - Canvas.TextWidth(t.Inhalt) / 2, t.Y, t.Inhalt);
    }
}

KwertSchrift KwertSchriftVon(const TmyCanvas &Canvas)
{
    return {[&Canvas](const QString &Text) { return Canvas.TextWidth(Text); },
            Canvas.TextHeight(QStringLiteral("0"))};
}

Tkuehl_kWertform::Tkuehl_kWertform(QWidget *Owner)
    : tmyFrame(Owner)
{
    setObjectName(QStringLiteral("kuehl_kWertform"));
    aufbauen();
    verbinden();
    ti2txtChangeHier();
}

Tkuehl_kWertform::~Tkuehl_kWertform()
{
    view->Core().OnClick = nullptr;
    view->Core().ClearItems();
    view->Core().OnItemDelete = nullptr;
}

void Tkuehl_kWertform::aufbauen()
{
    setGeometry(0, 0, 900, 560);
    SetAlign(alClient);
    auto *links = new TMyPanel(this);
    links->setObjectName(QStringLiteral("linkspanel"));
    // The pages right of it keep their captions at the main window's designed width.
    links->setGeometry(0, 0, 300, 560);
    links->SetAlign(alLeft);
    katalogAufbauen(links);

    PageControl = new TmyPageControl(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(300, 0, 600, 560);
    PageControl->SetAlign(alClient);
    Sheet1 = blatt(PageControl, "Sheet1", QStringLiteral("direkte Vorgabe"));
    formbau::label(Sheet1,
                   QString(),
                   QStringLiteral(
                           "Der k-Wert unten links wird direkt übernommen. Alternativ können Sie "
                           "diesen auf den anderen Registerkarten berechnen"),
                   {10, 10, 400, 32})
            ->SetClickmarker(false);
    Sheet2 = blatt(PageControl, "Sheet2", QStringLiteral("Berechnung"));
    messsheet = blatt(PageControl, "messsheet", QStringLiteral("Messung"));
    berechnungAufbauen();
    messungAufbauen();
    PageControl->SetActivePage(Sheet1);
}

void Tkuehl_kWertform::katalogAufbauen(QWidget *Links)
{
    editpanel = new TMyPanel(Links);
    editpanel->setObjectName(QStringLiteral("editpanel"));
    editpanel->setGeometry(0, 440, 300, 120);
    editpanel->SetAlign(alBottom);
    titeltxt = formbau::textFeld(editpanel, "titeltxt", QString(), {8, 22, 60, 0});
    titeltxt->SetCapOben(QStringLiteral("Titel"));
    titeltxt->SetMaxLength(4);
    titeltxt->SetFehlerMinLength(2);
    ktxt = formbau::zahlFeld(editpanel, "ktxt", QString(), {76, 22, 60, 0}, 2);
    ktxt->SetCapOben(QStringLiteral("k-Wert"));
    ktxt->SetMinWert(0.01);
    ktxt->SetMaxWert(10);
    btxt = formbau::textFeld(editpanel, "btxt", QString(), {144, 22, 150, 0});
    btxt->SetCapOben(QStringLiteral("Beschreibung"));
    btxt->SetFehlerMinLength(3);
    Addbtn = formbau::knopf(editpanel,
                            "Addbtn",
                            QStringLiteral("Hinzufügen/Update"),
                            {8, 60, 90, 24},
                            bi_add);
    Addbtn->setGeometry(8, 60, 150, 24);
    delbtn = formbau::knopf(editpanel,
                            "delbtn",
                            QStringLiteral("löschen"),
                            {166, 60, 90, 24},
                            bi_del);

    view = new Tmylistview(Links);
    view->setObjectName(QStringLiteral("view"));
    view->setGeometry(0, 0, 300, 440);
    view->SetAlign(alClient);
    TmyColumns &spalten = view->Core().Columns();
    spalten.Add(QStringLiteral("Titel"), 50, -1, QString());
    spalten.Add(QStringLiteral("k-Wert"), 60, -1, QString());
    spalten.Add(QStringLiteral("Beschreibung"), 256, -1, QString());
    view->Core().SpalteVariabel = 2;
}

void Tkuehl_kWertform::berechnungAufbauen()
{
    auto *kopf = new TMyPanel(Sheet2);
    kopf->setObjectName(QStringLiteral("kopfpanel"));
    kopf->setGeometry(0, 0, 500, 84);
    kopf->SetAlign(alTop);
    ralabel = formbau::label(kopf,
                             "ralabel",
                             QStringLiteral("R°(sub a °(-sub [m²K/W]"),
                             {8, 4, 0, 0});
    ralabel->setToolTip(QStringLiteral("durch Klick 0,04 eintragen"));
    ratxt = formbau::zahlFeld(kopf, "ratxt", QString(), {8, 22, 70, 0}, 2);
    ratxt->SetText(QStringLiteral("0,04"));
    rilabel = formbau::label(kopf,
                             "rilabel",
                             QStringLiteral("R°(sub i°(-sub  [m²K/W]"),
                             {90, 4, 0, 0});
    rilabel->setToolTip(QStringLiteral("durch Klick 0,13 eintragen"));
    ritxt = formbau::zahlFeld(kopf, "ritxt", QString(), {90, 22, 70, 0}, 2);
    ritxt->SetText(QStringLiteral("0,13"));
    tatxt = formbau::zahlFeld(kopf, "tatxt", QString(), {172, 22, 70, 0}, 0);
    tatxt->SetCapOben(QStringLiteral("Außentemperatur"));
    tatxt->SetNa_Negativ(true);
    tatxt->SetCapRechts(QStringLiteral("[°C]"));
    tatxt->SetText(QStringLiteral("-10"));
    titxt = formbau::zahlFeld(kopf, "titxt", QString(), {290, 22, 70, 0}, 0);
    titxt->SetCapOben(QStringLiteral("Innentemperatur"));
    titxt->SetNa_Negativ(true);
    titxt->SetCapRechts(QStringLiteral("[°C]"));
    titxt->SetText(QStringLiteral("20"));
    formbau::label(kopf,
                   QString(),
                   QStringLiteral("Die Außenflächenkorrektur wird für den Wärmebedarf automatisch "
                                  "vorgenommen."),
                   {8, 52, 480, 32})
            ->SetClickmarker(false);

    list2 = new Tmylistview(Sheet2);
    list2->setObjectName(QStringLiteral("list2"));
    list2->setGeometry(0, 84, 500, 110);
    list2->SetAlign(alTop);
    TmyColumns &spalten = list2->Core().Columns();
    spalten.Add(QStringLiteral("Schichtbezeichnung"), 190, -1, QString());
    spalten.Add(QStringLiteral("d [m]"), 40, -1, QString());
    spalten.Add(QStringLiteral("lambda"), 43, -1, QString());
    spalten.Add(QStringLiteral("roh"), 40, -1, QString());
    spalten.Add(QStringLiteral("c"), 40, -1, QString());
    spalten.Add(QStringLiteral("µ"), 40, -1, QString());

    auto *schicht = new TMyPanel(Sheet2);
    schicht->setObjectName(QStringLiteral("schichtpanel"));
    schicht->setGeometry(0, 194, 500, 100);
    schicht->SetAlign(alTop);
    // The six fields side by side within the sheet at the main window's first size.
    schichttxt = formbau::textFeld(schicht, "schichttxt", QString(), {8, 20, 120, 0});
    schichttxt->SetCapOben(QStringLiteral("Schichtbezeichnung"));
    schichttxt->SetFehlerMinLength(2);
    stxt = formbau::zahlFeld(schicht, "stxt", QString(), {134, 20, 50, 0}, 3);
    stxt->SetCapOben(QStringLiteral("d [m]"));
    stxt->SetMinWert(0.001);
    stxt->SetMaxWert(10);
    lamtxt = formbau::zahlFeld(schicht, "lamtxt", QString(), {190, 20, 50, 0}, 3);
    lamtxt->SetCapOben(QStringLiteral("λ"));
    lamtxt->SetMinWert(0.001);
    lamtxt->SetMaxWert(99);
    dichtetxt = formbau::zahlFeld(schicht, "dichtetxt", QString(), {246, 20, 55, 0}, 1);
    dichtetxt->SetCapOben(QStringLiteral("ρ"));
    dichtetxt->SetMinWert(0.1);
    dichtetxt->SetMaxWert(9999);
    ctxt = formbau::zahlFeld(schicht, "ctxt", QString(), {307, 20, 50, 0}, 3);
    ctxt->SetCapOben(QStringLiteral("c"));
    ctxt->SetMinWert(0.1);
    ctxt->SetMaxWert(19);
    muehtxt = formbau::zahlFeld(schicht, "muehtxt", QString(), {363, 20, 50, 0}, 0);
    muehtxt->SetCapOben(QStringLiteral("µ"));
    addbtn2 = formbau::knopf(schicht,
                             "addbtn2",
                             QStringLiteral("Einfügen"),
                             {8, 48, 90, 24},
                             bi_insert);
    updatebtn = formbau::knopf(schicht,
                               "updatebtn",
                               QStringLiteral("Update"),
                               {104, 48, 90, 24},
                               bi_update);
    delbtn2 = formbau::knopf(schicht,
                             "delbtn2",
                             QStringLiteral("löschen"),
                             {200, 48, 90, 24},
                             bi_del);
    erglabel = formbau::label(schicht, "erglabel", QStringLiteral("k= -"), {8, 78, 0, 0});
    erglabel->setToolTip(QStringLiteral("durch Klick übernehmen"));

    im = new KwertBild(Sheet2, *this);
    im->setObjectName(QStringLiteral("im"));
    im->setGeometry(0, 294, 500, 260);
    frigano::SetAlign(im, alClient);
}

void Tkuehl_kWertform::messungAufbauen()
{
    formbau::label(
            messsheet,
            QString(),
            QStringLiteral(
                    "Hier können Sie mit Hilfe einer °(colfett genauen °(col-fett Messung den "
                    "k-Wert bestimmen."),
            {8, 8, 460, 32})
            ->SetClickmarker(false);
    ti2txt = formbau::zahlFeld(messsheet, "ti2txt", QString(), {8, 56, 70, 0}, 1);
    ti2txt->SetCapLinks(QStringLiteral("Innentemperatur"));
    tiwtxt = formbau::zahlFeld(messsheet, "tiwtxt", QString(), {8, 86, 70, 0}, 1);
    tiwtxt->SetCapLinks(QStringLiteral("Wand- / Fensteroberflächentemperatur innen"));
    ta2txt = formbau::zahlFeld(messsheet, "ta2txt", QString(), {8, 116, 70, 0}, 1);
    ta2txt->SetCapLinks(QStringLiteral("Aussentemperatur"));
    ri2txt = formbau::zahlFeld(messsheet, "ri2txt", QString(), {8, 146, 70, 0}, 3);
    ri2txt->SetCapLinks(QStringLiteral("Ri [m²K/W]"));
    for (TEdit2 *f : {ti2txt, tiwtxt, ta2txt, ri2txt}) {
        f->SetNa_Negativ(true);
        f->move(290, f->y());
    }
    ti2txt->SetText(QStringLiteral("20,0"));
    tiwtxt->SetText(QStringLiteral("14,8"));
    ta2txt->SetText(QStringLiteral("-10,0"));
    ri2txt->SetText(QStringLiteral("0,100"));
    kwertlabel2 = formbau::label(messsheet,
                                 "kwertlabel2",
                                 QStringLiteral("k = ungültig"),
                                 {290, 180, 0, 0});
    kwertlabel2->SetClickmarker(false);
}

void Tkuehl_kWertform::verbinden()
{
    ListViewCore &katalog = view->Core();
    katalog.OnItemDelete = [](ListViewCore *, tmylistitem *li) {
        if (li) {
            delete eintragVon(li);
            li->Data = nullptr;
        }
    };
    katalog.OnClick = [this](ListViewCore *) { viewClick(); };
    titeltxt->OnChange = [this](QObject *) { Pruefen(); };
    btxt->OnChange = [this](QObject *) { Pruefen(); };
    titeltxt->OnExit = [this](QObject *) { Pruefen(); };
    ktxt->OnExit = [this](QObject *) { Pruefen(); };
    Addbtn->OnClick = [this](QObject *) { AddbtnClick(); };
    delbtn->OnClick = [this](QObject *) { delbtnClick(); };

    for (TEdit2 *f : {schichttxt, stxt, lamtxt, dichtetxt, ctxt, muehtxt}) {
        f->OnExit = [this](QObject *) { SchichtPruefen(); };
    }
    list2->Core().OnClick = [this](ListViewCore *) { List2Click(); };
    addbtn2->OnClick = [this](QObject *) { addbtn2Click(); };
    updatebtn->OnClick = [this](QObject *) { updatebtnClick(); };
    delbtn2->OnClick = [this](QObject *) { delbtn2Click(); };
    erglabel->OnClick = [this](QObject *) { erglabelClick(); };
    rilabel->OnClick = [this](QObject *) { ritxt->SetValr(0.13); };
    ralabel->OnClick = [this](QObject *) { ratxt->SetValr(0.04); };

    for (TEdit2 *f : {ti2txt, tiwtxt, ta2txt, ri2txt}) {
        f->OnChange = [this](QObject *) { ti2txtChangeHier(); };
        f->OnExit = [this](QObject *) { ti2txtChangeHier(); };
    }
    PageControl->OnChange = [this](QObject *) {
        Zeichnen();
        ti2txtChangeHier();
    };
}

void Tkuehl_kWertform::LadeProjekt(tProjekt &Projekt)
{
    ListViewCore &katalog = view->Core();
    katalog.ClearItems();
    for (const tKwert &e : Projekt.KWerte) {
        tmylistitem *zeile = katalog.AddItem(KwertZeile(e));
        zeile->Data = new tKwert(e);
    }
    katalog.SelectItem(katalog.FirstItem());
    viewClick();
    if (auto *sheet = qobject_cast<TmyTabSheet *>(parentWidget())) {
        sheet->SetAnzahl(katalog.ItemCount());
    }
}

void Tkuehl_kWertform::SpeichereProjekt(tProjekt &Projekt)
{
    // Only the flag: the catalogue keeps the rows' order.
    view->Core().SetSortUp(true);
    KatalogInProjekt(Projekt);
}

void Tkuehl_kWertform::KatalogInProjekt(tProjekt &Projekt) const
{
    const ListViewCore &katalog = view->Core();
    Projekt.KWerte.clear();
    for (int i = 0; i < katalog.ItemCount(); ++i) {
        if (const tKwert *e = eintragVon(katalog.Items().GetItem(i))) {
            Projekt.KWerte.append(*e);
        }
    }
}

bool Tkuehl_kWertform::Pruefen()
{
    delbtn->SetEnabled(view->Core().SelectedItem() != nullptr);
    const double k = wert(ktxt);
    const bool speicherbar = k > 0.0 && k < 10.0 && !titeltxt->Fehler();
    Addbtn->SetEnabled(speicherbar);
    m_eintrag.Titel = titeltxt->Text();
    m_eintrag.Text = btxt->Text();
    m_eintrag.k = k;
    if (PageControl->ActivePage() != Sheet2) {
        m_eintrag.Typ = 0;
        m_eintrag.Wandteile.clear();
    } else {
        m_eintrag.Typ = 1;
        m_eintrag.Ri = wert(ritxt);
        m_eintrag.Ra = wert(ratxt);
        m_eintrag.Wandteile = schichten();
    }
    return speicherbar;
}

void Tkuehl_kWertform::viewClick()
{
    m_eintrag.Wandteile.clear();
    ritxt->SetValr(0.13);
    ratxt->SetValr(0.04);
    const tKwert *e = eintragVon(view->Core().SelectedItem());
    if (e) {
        m_eintrag = *e;
        titeltxt->SetText(e->Titel);
        ktxt->SetValr(e->k);
        btxt->SetText(e->Text);
        if (e->Typ == 1) {
            ritxt->SetValr(e->Ri);
            ratxt->SetValr(e->Ra);
            ListViewCore &schichtliste = list2->Core();
            schichtliste.ClearItems();
            for (int i = 0; i < e->Wandteile.size(); ++i) {
                schichtliste.AddItem(QString());
                SchichtZeileSetzen(i, e->Wandteile.at(i));
            }
            PageControl->SetActivePage(Sheet2);
            schichtliste.SelectItem(schichtliste.FirstItem());
            List2Click();
        } else {
            PageControl->SetActivePage(Sheet1);
        }
    } else {
        titeltxt->SetText(QString());
        ktxt->SetText(QString());
        btxt->SetText(QString());
        PageControl->SetActivePage(Sheet1);
    }
    Pruefen();
}

void Tkuehl_kWertform::AddbtnClick()
{
    const QString titel = myUpperCase(titeltxt->Text()).trimmed();
    if (titel.isEmpty() || !Pruefen()) {
        return;
    }
    // Stored upper case, the form tProjekt::KWert looks titles up in.
    tKwert eintrag = m_eintrag;
    eintrag.Titel = titel;
    ListViewCore &katalog = view->Core();
    const int gefunden = KwertZeileSuchen(katalog, titel);
    if (gefunden >= 0) {
        tmylistitem *zeile = katalog.Items().GetItem(gefunden);
        if (tKwert *alt = eintragVon(zeile)) {
            *alt = eintrag;
        } else {
            zeile->Data = new tKwert(eintrag);
        }
        zeile->SetText(KwertZeile(eintrag));
    } else {
        tmylistitem *zeile = katalog.AddItem(KwertZeile(eintrag));
        zeile->Data = new tKwert(eintrag);
    }
    // An update writes through as an addition does, so the next calculation uses it.
    katalogGeaendert();
}

void Tkuehl_kWertform::delbtnClick()
{
    tmylistitem *zeile = view->Core().SelectedItem();
    const tKwert *e = eintragVon(zeile);
    if (!e) {
        return;
    }
    if (Baum) {
        const QString raum = KwertVerwendetIn(*Baum, e->Titel);
        if (!raum.isEmpty()) {
            ShowInfo(KwertVerwendetText(raum));
            return;
        }
    }
    zeile->Delete(false);
    ohneAuswahl(view->Core());
    katalogGeaendert();
    Pruefen();
}

void Tkuehl_kWertform::katalogGeaendert()
{
    if (AktuellesProjekt) {
        SpeichereProjekt(*AktuellesProjekt);
    }
    if (KWerteGeaendert) {
        KWerteGeaendert();
    }
}

void Tkuehl_kWertform::SchichtZeileSetzen(int i, const tKwertwandteil &Schicht)
{
    if (tmylistitem *zeile = list2->Core().Items().GetItem(i)) {
        zeile->SetText(SchichtZeile(Schicht));
    }
}

tKwertwandteil Tkuehl_kWertform::SchichtLesen(int i) const
{
    const tmylistitem *zeile = list2->Core().Items().GetItem(i);
    return zeile ? SchichtAusZeile(zeile->GetText()) : tKwertwandteil();
}

QList<tKwertwandteil> Tkuehl_kWertform::schichten() const
{
    QList<tKwertwandteil> liste;
    for (int i = 0; i < list2->Core().ItemCount(); ++i) {
        liste.append(SchichtLesen(i));
    }
    return liste;
}

void Tkuehl_kWertform::SchichtPruefen()
{
    addbtn2->SetEnabled(false);
    updatebtn->SetEnabled(false);
    const bool gewaehlt = list2->Core().SelectedItem() != nullptr;
    delbtn2->SetEnabled(gewaehlt);
    m_schicht.Titel = schichttxt->Text().trimmed();
    m_schicht.s = wert(stxt);
    m_schicht.lambda = wert(lamtxt);
    if (!m_schicht.Titel.isEmpty() && m_schicht.s != 0.0 && m_schicht.lambda != 0.0) {
        m_schicht.c = wert(ctxt);
        m_schicht.roh = wert(dichtetxt);
        m_schicht.mueh = wert(muehtxt);
        addbtn2->SetEnabled(true);
        updatebtn->SetEnabled(gewaehlt);
    }
    Zeichnen();
}

void Tkuehl_kWertform::List2Click()
{
    const tmylistitem *zeile = list2->Core().SelectedItem();
    const auto zelle = [zeile](int i) {
        const QString t = zeile->GetCellText(i);
        return t == u'-' ? QString() : t;
    };
    schichttxt->SetText(zeile ? zeile->GetCellText(0) : QString());
    stxt->SetText(zeile ? zeile->GetCellText(1) : QString());
    lamtxt->SetText(zeile ? zeile->GetCellText(2) : QString());
    dichtetxt->SetText(zeile ? zelle(3) : QString());
    ctxt->SetText(zeile ? zelle(4) : QString());
    muehtxt->SetText(zeile ? zelle(5) : QString());
    SchichtPruefen();
}

void Tkuehl_kWertform::addbtn2Click()
{
    SchichtPruefen();
    if (!addbtn2->Enabled()) {
        return;
    }
    ListViewCore &schichtliste = list2->Core();
    const int position = SchichtEinfuegePosition(schichtliste.ItemCount(), schichtliste.ItemIndex());
    if (position >= schichtliste.ItemCount()) {
        schichtliste.AddItem(SchichtZeile(m_schicht));
    } else {
        schichtliste.InsertItem(position, SchichtZeile(m_schicht));
    }
    schichtenGeaendert();
}

void Tkuehl_kWertform::updatebtnClick()
{
    const int i = list2->Core().ItemIndex();
    if (i >= 0) {
        SchichtZeileSetzen(i, m_schicht);
    }
    schichtenGeaendert();
}

void Tkuehl_kWertform::delbtn2Click()
{
    const int i = list2->Core().ItemIndex();
    if (i >= 0) {
        list2->Core().Items().Delete(i, false);
        ohneAuswahl(list2->Core());
    }
    schichtenGeaendert();
}

void Tkuehl_kWertform::schichtenGeaendert()
{
    Pruefen();
    // The result and the drawing show the layers as they now are.
    Zeichnen();
}

void Tkuehl_kWertform::Zeichnen()
{
    erglabel->SetCaption(QStringLiteral("k= -"));
    m_zeichnung = KwertZeichnung();
    m_zeichnung.Groesse = im->size();
    if (PageControl->ActivePage() == Sheet2) {
        const QList<tKwertwandteil> liste = schichten();
        const double ri = wert(ritxt);
        const double ra = wert(ratxt);
        const double ti = wert(titxt);
        const double ta = wert(tatxt);
        const float r = KwertWiderstand(ri, ra, liste);
        erglabel->SetCaption(KwertErgebnisText(r, ti, ta));
        const TCanvasOri mass;
        m_zeichnung = KwertZeichnen(im->size(),
                                    ti,
                                    ta,
                                    ri,
                                    ra,
                                    liste,
                                    KwertWaermestrom(r, ti, ta),
                                    KwertSchriftVon(mass));
    }
    im->update();
}

void Tkuehl_kWertform::erglabelClick()
{
    const QString k = KwertAusErgebnis(erglabel->Caption());
    if (!k.isEmpty()) {
        ktxt->SetText(k);
        Pruefen();
    }
}

void Tkuehl_kWertform::ti2txtChangeHier()
{
    kwertlabel2->SetCaption(
            KwertMessungText(wert(ri2txt), wert(ti2txt), wert(tiwtxt), wert(ta2txt)));
}

} // namespace frigano
