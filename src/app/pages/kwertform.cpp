/*
 * Runs the project's catalogue of k-values: the list of entries with its editor on the left, and
 * on the right three sheets ("direkte Vorgabe", "Berechnung" from layers, "Messung"). LadeProjekt
 * binds the list rows to the project's KWerte. A click on a row goes through viewKlick, which
 * calls Klaeren while the editor holds a pending edit (Offen), and then viewClick copies the entry
 * into the working record m_eintrag and into the fields. Layers are edited in list2 with their own
 * pending edit (Schichtaenderung), and each change redraws through Zeichnen, whose stored drawing
 * KwertBild paints. AddbtnClick writes Eintrag() over the entry ziel finds, or appends it, and
 * reports through KWerteGeaendert.
 */
#include "kwertform.h"

#include "app/felder/bindungsfeld.h"
#include "app/logic/katalogpruefung.h"
#include "app/logic/katalogzeilen.h"
#include "app/logic/textfeld.h"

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

#include "base/uiservices.h"

#include <QPainter>
#include <QResizeEvent>

#include <optional>

namespace frigano {

namespace {

// The picture of the layer calculation: paints the page's drawing and asks for a new one
// when its size changes.
class KwertBild : public QWidget
{
public:
    // Holds the page by reference and paints what the page last computed. The widget is created
    // inside the sheet "Berechnung".
    KwertBild(QWidget *Owner, Tkuehl_kWertform &Seite)
        : QWidget(Owner)
        , m_seite(Seite)
    {
        // Qt does not clear the background first, because the painting fills the whole drawing
        // rectangle white itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Only paints the stored drawing. Computing it is Zeichnen's job, so a repaint never
    // recalculates.
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        TCanvasOri canvas(&maler);
        KwertZeichnungMalen(canvas, m_seite.Zeichnung());
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QWidget::resizeEvent(e);
        // The page rebuilds the drawing for the new size, and its update call then repaints with
        // it.
        m_seite.Zeichnen();
    }

private:
    Tkuehl_kWertform &m_seite;
};

using Kwertverweise = Katalogzeilen<tKwert>;
using Schichtverweise = Katalogzeilen<tKwertwandteil>;

tKwert *eintragVon(const tmylistitem *Zeile)
{
    return Kwertverweise::Von(Zeile);
}

// Selects Zeile (nullptr: none) without the click handling.
void stillWaehlen(ListViewCore &View, const tmylistitem *Zeile)
{
    // The flag is saved and put back around the index change, so the selection moves without
    // running the click handler. An index of -1 selects no row.
    const bool klick = View.FocusClick;
    View.FocusClick = false;
    View.SetItemIndex(Zeile ? Zeile->Index() : -1);
    View.FocusClick = klick;
}

// After a deletion no row is selected, without the click handling: the row that took the
// deleted one's place is not what the editor shows.
void ohneAuswahl(ListViewCore &View)
{
    stillWaehlen(View, nullptr);
}

// An entry as the editor shows it: one given directly with the standard resistances.
tKwert gezeigterEintrag(const tKwert &Eintrag)
{
    tKwert gezeigt = Eintrag;
    // Typ 1 is the entry computed from layers (Eintrag sets it while "Berechnung" is active). Any
    // other entry shows the default-constructed tKwert's Ri and Ra instead of its own.
    if (gezeigt.Typ != 1) {
        const tKwert standard;
        gezeigt.Ri = standard.Ri;
        gezeigt.Ra = standard.Ra;
    }
    return gezeigt;
}

TmyTabSheet *blatt(TmyPageControl *Seiten, const char *Name, const QString &Caption)
{
    auto *sheet = new TmyTabSheet(Seiten);
    sheet->setObjectName(QString::fromLatin1(Name));
    sheet->SetCaption(Caption);
    return sheet;
}

} // namespace

// Draws in three passes so that later ones lie on top: the white, black-framed outer rectangle and
// each bar, then the red course lines, then the texts. Each text is centred on its X; for example,
// a text 30 px wide at X 100 starts at 85.
void KwertZeichnungMalen(TmyCanvas &Canvas, const KwertZeichnung &Zeichnung)
{
    // Fills r white, then outlines it clockwise from the top left corner back to the start.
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
    // A clear brush keeps the texts from blanking the lines under them.
    Canvas.SetBrushStyle(bsClear);
    Canvas.SetFontColor(clBlack);
    for (const KwertZeichnung::Text &t : Zeichnung.Texte) {
        Canvas.TextOut(t.X - Canvas.TextWidth(t.Inhalt) / 2, t.Y, t.Inhalt);
    }
}

// The width function captures Canvas by reference, so the result may only be used while that
// canvas lives. The line height is the height of "0".
KwertSchrift KwertSchriftVon(const TmyCanvas &Canvas)
{
    return {[&Canvas](const QString &Text) { return Canvas.TextWidth(Text); },
            Canvas.TextHeight(QStringLiteral("0"))};
}

// The layer editor's layer, typed and not taken, as a pending edit of its own: "j" takes it as
// "Update" (or "Einfügen") does, "n" shows the layer of its row again.
class Tkuehl_kWertform::Schichtaenderung : public OffeneAenderung
{
public:
    // Holds only a reference to the page; every question about the pending layer is forwarded to
    // the page.
    explicit Schichtaenderung(Tkuehl_kWertform &Seite)
        : m_seite(Seite)
    { }
    bool Offen() const override { return m_seite.schichtOffen(); }
    Aenderungsart Art() const override { return Aenderungsart::Schicht; }
    QString Titel() const override
    {
        // Uses the stored title of the layer on display; with no layer shown, the trimmed typed
        // name.
        return m_seite.m_schichtGezeigt ? m_seite.m_schichtGezeigt->Titel
                                        : m_seite.schichttxt->Text().trimmed();
    }
    // False when the layer is refused (a bounded field or an empty name), so the question can stay
    // open.
    bool Uebernehmen() override { return m_seite.schichtNehmen(); }
    // Reloads the editor from the selected layer row, dropping what was typed.
    void Verwerfen() override { m_seite.List2Click(); }

private:
    Tkuehl_kWertform &m_seite;
};

// The fields must exist before verbinden attaches handlers to them. The last call gives the
// measurement label its first text from the starting values.
Tkuehl_kWertform::Tkuehl_kWertform(QWidget *Owner)
    : tmyFrame(Owner)
    , m_schichtAenderung(std::make_unique<Schichtaenderung>(*this))
{
    setObjectName(QStringLiteral("kuehl_kWertform"));
    aufbauen();
    verbinden();
    ti2txtChangeHier();
}

Tkuehl_kWertform::~Tkuehl_kWertform()
{
    // Click handlers go first, so clearing the rows runs no click handling. The delete handlers
    // stay set while the rows are cleared and are removed only afterwards.
    view->Core().OnClick = nullptr;
    view->Core().ClearItems();
    view->Core().OnItemDelete = nullptr;
    list2->Core().OnClick = nullptr;
    list2->Core().ClearItems();
    list2->Core().OnItemDelete = nullptr;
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

    // Starts at x 300, right of the 300 px panel, and takes the remaining width.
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
    felderAufbauen();
    // Opens on "direkte Vorgabe" until a loaded entry chooses its sheet in viewClick.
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
    // The title field takes at most four characters and reports an error below two.
    titeltxt->SetMaxLength(4);
    titeltxt->SetFehlerMinLength(2);
    // Bound to KwertK, so the field table checks its text against that binding's bounds.
    ktxt = BindungsFeld(editpanel,
                        QStringLiteral("ktxt"),
                        QString(),
                        {76, 22, 60, 0},
                        bindung::KwertK);
    ktxt->SetCapOben(QStringLiteral("k-Wert"));
    btxt = formbau::textFeld(editpanel, "btxt", QString(), {144, 22, 150, 0});
    btxt->SetCapOben(QStringLiteral("Beschreibung"));
    // The description field reports an error below three characters.
    btxt->SetFehlerMinLength(3);
    Addbtn = formbau::knopf(editpanel,
                            "Addbtn",
                            QStringLiteral("Hinzufügen/Update"),
                            {8, 60, 90, 24},
                            bi_add);
    // Overrides the width of 90 given to formbau::knopf and widens the button to 150.
    Addbtn->setGeometry(8, 60, 150, 24);
    delbtn = formbau::knopf(editpanel,
                            "delbtn",
                            QStringLiteral("löschen"),
                            {166, 60, 90, 24},
                            bi_del);

    // Fills the left panel above the editor panel, which is aligned to the bottom.
    view = new Tmylistview(Links);
    view->setObjectName(QStringLiteral("view"));
    view->setGeometry(0, 0, 300, 440);
    view->SetAlign(alClient);
    TmyColumns &spalten = view->Core().Columns();
    spalten.Add(QStringLiteral("Titel"), 50, -1, QString());
    spalten.Add(QStringLiteral("k-Wert"), 60, -1, QString());
    spalten.Add(QStringLiteral("Beschreibung"), 256, -1, QString());
    // Column 2 (the description) is given to SpalteVariabel.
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
    ratxt = BindungsFeld(kopf, QStringLiteral("ratxt"), QString(), {8, 22, 70, 0}, bindung::KwertRa);
    rilabel = formbau::label(kopf,
                             "rilabel",
                             QStringLiteral("R°(sub i°(-sub  [m²K/W]"),
                             {90, 4, 0, 0});
    rilabel->setToolTip(QStringLiteral("durch Klick 0,13 eintragen"));
    ritxt = BindungsFeld(kopf, QStringLiteral("ritxt"), QString(), {90, 22, 70, 0}, bindung::KwertRi);
    tatxt = BindungsFeld(kopf,
                         QStringLiteral("tatxt"),
                         QString(),
                         {172, 22, 70, 0},
                         bindung::KwertTa);
    tatxt->SetCapOben(QStringLiteral("Außentemperatur"));
    tatxt->SetCapRechts(QStringLiteral("[°C]"));
    titxt = BindungsFeld(kopf,
                         QStringLiteral("titxt"),
                         QString(),
                         {290, 22, 70, 0},
                         bindung::KwertTi);
    titxt->SetCapOben(QStringLiteral("Innentemperatur"));
    titxt->SetCapRechts(QStringLiteral("[°C]"));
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
    // Each layer number field sits on the row y 20 and takes its caption from its binding's Name.
    const auto schichtfeld = [schicht](const char *Name, int X, int Breite, const Zahlbindung &B) {
        TEdit2 *f = BindungsFeld(schicht,
                                 QString::fromLatin1(Name),
                                 QString(),
                                 {X, 20, Breite, 0},
                                 B);
        f->SetCapOben(B.Name);
        return f;
    };
    stxt = schichtfeld("stxt", 134, 50, bindung::SchichtD);
    lamtxt = schichtfeld("lamtxt", 190, 50, bindung::SchichtLambda);
    dichtetxt = schichtfeld("dichtetxt", 246, 55, bindung::SchichtRoh);
    ctxt = schichtfeld("ctxt", 307, 50, bindung::SchichtC);
    muehtxt = schichtfeld("muehtxt", 363, 50, bindung::SchichtMueh);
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
    // "k= -" is also the text Zeichnen sets whenever it shows no result.
    erglabel = formbau::label(schicht, "erglabel", QStringLiteral("k= -"), {8, 78, 0, 0});
    erglabel->setToolTip(QStringLiteral("durch Klick übernehmen"));

    // The drawing takes the rest of the sheet below the layer panel, so its size follows the
    // sheet.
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
    // A bound field with its caption on the left, then moved to x 290, right of the caption. The
    // rows are 30 px apart from y 56.
    const auto messfeld = [this](const char *Name, int Y, const Zahlbindung &B) {
        TEdit2 *f = BindungsFeld(messsheet, QString::fromLatin1(Name), QString(), {8, Y, 70, 0}, B);
        f->SetCapLinks(B.Name);
        f->move(290, f->y());
        return f;
    };
    ti2txt = messfeld("ti2txt", 56, bindung::MessungTi);
    tiwtxt = messfeld("tiwtxt", 86, bindung::MessungTiw);
    ta2txt = messfeld("ta2txt", 116, bindung::MessungTa);
    ri2txt = messfeld("ri2txt", 146, bindung::MessungRi);
    kwertlabel2 = formbau::label(messsheet,
                                 "kwertlabel2",
                                 QStringLiteral("k = ungültig"),
                                 {290, 180, 0, 0});
    kwertlabel2->SetClickmarker(false);
}

void Tkuehl_kWertform::felderAufbauen()
{
    // Ri and Ra belong to an entry computed from layers, stored from "Berechnung" (Pruefen
    // takes the sheet into the entry).
    m_eintragfelder = Feldtabelle<tKwert>::Aus(Kwertzeilen(),
                                               {{&bindung::KwertK, ktxt},
                                                {&bindung::KwertRi, ritxt},
                                                {&bindung::KwertRa, ratxt}});
    m_schichtfelder = Feldtabelle<tKwertwandteil>::Aus(Schichtzeilen(),
                                                       {{&bindung::SchichtD, stxt},
                                                        {&bindung::SchichtLambda, lamtxt},
                                                        {&bindung::SchichtRoh, dichtetxt},
                                                        {&bindung::SchichtC, ctxt},
                                                        {&bindung::SchichtMueh, muehtxt}});
    // Temperatures and the measurement's values belong to no entry. They live only in
    // m_rechenwerte, which these fields are read from.
    m_rechenfelder = {
            {titxt, &bindung::KwertTi, &KwertRechenwerte::Ti},
            {tatxt, &bindung::KwertTa, &KwertRechenwerte::Ta},
            {ti2txt, &bindung::MessungTi, &KwertRechenwerte::MessTi},
            {tiwtxt, &bindung::MessungTiw, &KwertRechenwerte::MessTiw},
            {ta2txt, &bindung::MessungTa, &KwertRechenwerte::MessTa},
            {ri2txt, &bindung::MessungRi, &KwertRechenwerte::MessRi},
    };
    m_rechenfelder.Zeigen(m_rechenwerte);
    const tKwert standard;
    // Ri and Ra start at the default tKwert's values, the same ones the label clicks enter.
    BindungZeigen(ritxt, bindung::KwertRi, standard.Ri);
    BindungZeigen(ratxt, bindung::KwertRa, standard.Ra);
}

void Tkuehl_kWertform::verbinden()
{
    ListViewCore &katalog = view->Core();
    Kwertverweise::Binden(katalog);
    // When a row is deleted, its link is released and the editor forgets the row, so m_gezeigt
    // never names a row that is gone.
    katalog.OnItemDelete = [this](ListViewCore *, tmylistitem *li) {
        Kwertverweise::Loesen(li);
        if (li == m_gezeigt) {
            m_gezeigt = nullptr;
        }
    };
    // Clicks go through viewKlick, which settles a pending edit before viewClick replaces the
    // editor's content.
    katalog.OnClick = [this](ListViewCore *) { viewKlick(); };
    Schichtverweise::Binden(list2->Core());
    // Title and description re-check the buttons on every keystroke; the title and the k field do
    // so again on leaving.
    for (TEdit2 *f : {titeltxt, btxt}) {
        f->OnChange = [this](QObject *) { Pruefen(); };
    }
    titeltxt->OnExit = [this](QObject *) { Pruefen(); };
    ktxt->OnExit = [this](QObject *) { Pruefen(); };
    Addbtn->OnClick = [this](QObject *) { AddbtnClick(); };
    delbtn->OnClick = [this](QObject *) { delbtnClick(); };

    // Layer fields re-check, and so redraw, only on leaving, not on each keystroke.
    for (TEdit2 *f : {schichttxt, stxt, lamtxt, dichtetxt, ctxt, muehtxt}) {
        f->OnExit = [this](QObject *) { SchichtPruefen(); };
    }
    list2->Core().OnClick = [this](ListViewCore *) { list2Klick(); };
    addbtn2->OnClick = [this](QObject *) { addbtn2Click(); };
    updatebtn->OnClick = [this](QObject *) { updatebtnClick(); };
    delbtn2->OnClick = [this](QObject *) { delbtn2Click(); };
    erglabel->OnClick = [this](QObject *) { erglabelClick(); };
    // Label clicks enter the default-constructed tKwert's Ri or Ra into their field.
    rilabel->OnClick = [this](QObject *) { BindungZeigen(ritxt, bindung::KwertRi, tKwert().Ri); };
    ralabel->OnClick = [this](QObject *) { BindungZeigen(ratxt, bindung::KwertRa, tKwert().Ra); };

    // The measured result follows every keystroke and every exit of its four fields.
    for (TEdit2 *f : {ti2txt, tiwtxt, ta2txt, ri2txt}) {
        f->OnChange = [this](QObject *) { ti2txtChangeHier(); };
        f->OnExit = [this](QObject *) { ti2txtChangeHier(); };
    }
    // A sheet change redraws, because Zeichnen shows a result only while "Berechnung" is active.
    PageControl->OnChange = [this](QObject *) {
        Zeichnen();
        ti2txtChangeHier();
    };
}

// Keeps a pointer to Projekt, which every later store writes into. Because viewClick is called
// directly, loading drops any pending edit without asking.
void Tkuehl_kWertform::LadeProjekt(tProjekt &Projekt)
{
    AktuellesProjekt = &Projekt;
    // Nothing of the last project's entry stays, its layers neither.
    m_eintrag = tKwert();
    // Empties the layer list and the layer editor before the new catalogue's first entry is shown.
    schichtenZeigen();
    List2Click();
    ListViewCore &katalog = view->Core();
    Kwertverweise::Zeigen(katalog, Projekt.KWerte, KwertZeile);
    stillWaehlen(katalog, katalog.FirstItem());
    viewClick();
    anzahlZeigen();
}

void Tkuehl_kWertform::anzahlZeigen()
{
    // The count goes onto a tab only when the page sits directly on a TmyTabSheet.
    if (auto *sheet = qobject_cast<TmyTabSheet *>(parentWidget())) {
        sheet->SetAnzahl(view->Core().ItemCount());
    }
}

// Starts from the working record, so the values no field carries (the layers among them) come from
// the last shown or edited entry.
tKwert Tkuehl_kWertform::Eintrag() const
{
    tKwert e = m_eintrag;
    e.Titel = titeltxt->Text();
    // The description as stored while the field shows it (a blank at its end, a control
    // character of a file).
    e.Text = TextNehmen(btxt->Text(), m_eintrag.Text);
    // The way is the active sheet's.
    e.Typ = PageControl->ActivePage() == Sheet2 ? 1 : 0;
    if (e.Typ != 1) {
        e.Wandteile.clear();
    }
    // A number its field refuses leaves the entry's value; Ri and Ra only from "Berechnung".
    m_eintragfelder.NehmenGeltende(e);
    return e;
}

// The delete button follows the selection. The store button needs a title without error and no
// number field that refuses its text; the result is returned for Uebernehmen and AddbtnClick.
bool Tkuehl_kWertform::Pruefen()
{
    delbtn->SetEnabled(view->Core().SelectedItem() != nullptr);
    const bool speicherbar = !titeltxt->Fehler() && !m_eintragfelder.Ablehnung(Eintrag());
    Addbtn->SetEnabled(speicherbar);
    return speicherbar;
}

void Tkuehl_kWertform::EintragZeigen(const QString &Titel, const Zahlbindung *Bindung)
{
    ListViewCore &katalog = view->Core();
    // Without a project, or when no entry has Titel, nothing happens.
    tmylistitem *zeile = AktuellesProjekt
                                 ? Kwertverweise::Zeile(katalog,
                                                        AktuellesProjekt->KwertEintrag(Titel))
                                 : nullptr;
    if (!zeile) {
        return;
    }
    // As a click: a pending edit of another entry is asked about first, and after "a" the
    // editor keeps it.
    katalog.SelectItem(zeile);
    // SelectItem runs the click handling. If the editor still shows another row afterwards, the
    // pending edit was kept and the focus stays where it is.
    if (m_gezeigt != zeile) {
        return;
    }
    if (const auto *z = m_eintragfelder.Finden(Bindung)) {
        z->Feld->setFocus();
    }
}

// With nothing pending it loads the clicked row at once.
void Tkuehl_kWertform::viewKlick()
{
    const tmylistitem *zeile = view->Core().SelectedItem();
    if (Offen()) {
        // A click on the row being edited keeps the editor as it is; one on another row asks
        // first, and "a" or a refused take keeps the entry shown.
        if (zeile == m_gezeigt) {
            return;
        }
        // Without a Klaeren handler the pending edit is dropped and the clicked row is loaded.
        if (Klaeren && !Klaeren(*this)) {
            stillWaehlen(view->Core(), m_gezeigt);
            return;
        }
        stillWaehlen(view->Core(), zeile);
    }
    viewClick();
}

// Makes the selected row the shown entry and copies it into the working record and the fields.
// m_titelGezeigt and m_schichtenGezeigt then hold what was shown, for Offen's comparisons.
void Tkuehl_kWertform::viewClick()
{
    m_gezeigt = view->Core().SelectedItem();
    const tKwert *e = eintragVon(m_gezeigt);
    const bool berechnet = e && e->Typ == 1;
    // An entry given directly shows the layer list as it was: the working record keeps its
    // layers, and their rows stay.
    QList<tKwertwandteil> schichten = std::move(m_eintrag.Wandteile);
    m_eintrag = e ? *e : tKwert();
    if (berechnet) {
        schichtenZeigen();
    } else {
        m_eintrag.Wandteile = std::move(schichten);
    }
    PageControl->SetActivePage(berechnet ? Sheet2 : Sheet1);
    m_eintragfelder.Zeigen(gezeigterEintrag(m_eintrag));
    titeltxt->SetText(e ? e->Titel : QString());
    m_titelGezeigt = titeltxt->Text();
    if (e) {
        btxt->SetText(e->Text);
        if (berechnet) {
            // The entry's first layer in the layer editor: what was typed there goes with the
            // entry shown before.
            ListViewCore &schichtliste = list2->Core();
            stillWaehlen(schichtliste, schichtliste.FirstItem());
            List2Click();
        }
    } else {
        ktxt->SetText(QString());
        btxt->SetText(QString());
    }
    // The shown layers are recorded last, after List2Click, so that they match what the list holds
    // now.
    Pruefen();
    m_schichtenGezeigt = m_eintrag.Wandteile;
}

void Tkuehl_kWertform::schichtenZeigen()
{
    // Rebuilds list2 from the working record's layers; each row is bound to its element in
    // m_eintrag.Wandteile.
    Schichtverweise::Zeigen(list2->Core(), m_eintrag.Wandteile, SchichtZeile);
}

QString Tkuehl_kWertform::titelGespeichert() const
{
    // While the title field still shows what viewClick put there, the stored title is kept
    // exactly. Otherwise the typed text is brought into KwertTitelForm, which can come out empty.
    if (const tKwert *e = eintragVon(m_gezeigt); e && titeltxt->Text() == m_titelGezeigt) {
        return e->Titel;
    }
    return tProjekt::KwertTitelForm(titeltxt->Text());
}

// Gives the entry a store would overwrite, or nullptr when the store appends.
const tKwert *Tkuehl_kWertform::ziel() const
{
    const tKwert *gezeigt = eintragVon(m_gezeigt);
    // An unchanged title keeps the shown entry. An emptied one also keeps it, since AddbtnClick
    // stores nothing then.
    if (gezeigt && titeltxt->Text() == m_titelGezeigt) {
        return gezeigt;
    }
    const QString titel = titelGespeichert();
    if (titel.isEmpty()) {
        return gezeigt;
    }
    if (!AktuellesProjekt) {
        return nullptr;
    }
    // A renamed title targets the project's entry of that name. For example, while "AW1" is shown
    // and "IW2" is typed and exists, a store overwrites "IW2"; a negative position means none, and
    // the store appends.
    const qsizetype i = AktuellesProjekt->KwertPosition(titel);
    return i >= 0 ? &AktuellesProjekt->KWerte.at(i) : nullptr;
}

// The rule for the main window's question: true when a store would change or create something.
bool Tkuehl_kWertform::Offen() const
{
    // One rule on every sheet: what "Hinzufügen/Update" would write differs from the entry.
    const QString titel = titelGespeichert();
    const tKwert *satz = ziel();
    if (!satz) {
        // A new entry: anything typed.
        return !titel.isEmpty() || !ktxt->Text().isEmpty() || !btxt->Text().isEmpty()
               || schichtseiteOffen(nullptr);
    }
    // Only the k field is compared here; Ri, Ra and the layers are compared in schichtseiteOffen.
    return titel != satz->Titel || TextUnterscheidet(btxt->Text(), satz->Text)
           || Feldtabelle<tKwert>::Unterscheidet(*m_eintragfelder.Finden(ktxt), *satz)
           || schichtseiteOffen(satz);
}

bool Tkuehl_kWertform::schichtseiteOffen(const tKwert *Satz) const
{
    // Ri and Ra are compared with what viewClick would show for the target: the standard values
    // for a direct entry, its own for a computed one.
    const tKwert gezeigt = gezeigterEintrag(Satz ? *Satz : tKwert());
    for (const TEdit2 *f : {ritxt, ratxt}) {
        if (Feldtabelle<tKwert>::Unterscheidet(*m_eintragfelder.Finden(f), gezeigt)) {
            return true;
        }
    }
    // A computed target's layers are compared with its stored ones. For a direct target, or for a
    // new entry, they are compared with the list as last shown.
    const QList<tKwertwandteil> &liste = Satz && Satz->Typ == 1 ? Satz->Wandteile
                                                                : m_schichtenGezeigt;
    return SchichtenUnterscheiden(m_eintrag.Wandteile, liste) || schichtOffen();
}

// The name used in the question: the shown entry's title while the typed one is empty.
QString Tkuehl_kWertform::Titel() const
{
    const QString titel = titelGespeichert();
    const tKwert *gezeigt = eintragVon(m_gezeigt);
    return titel.isEmpty() && gezeigt ? gezeigt->Titel : titel;
}

bool Tkuehl_kWertform::Uebernehmen()
{
    // The entry keeps its way unless its layers were edited: a U-value typed for a computed
    // entry leaves its layers, a layer typed for any entry makes it computed.
    const tKwert *satz = ziel();
    // Decided before the pending layer is taken, because taking it changes the working layers that
    // schichtseiteOffen compares.
    const bool berechnet = (satz && satz->Typ == 1) || schichtseiteOffen(satz);
    // A pending layer must be taken first; if it is refused, the entry is not stored either.
    if (schichtOffen() && !schichtNehmen()) {
        return false;
    }
    if (!Offen()) {
        return true;
    }
    titeltxt->Check();
    if (titelGespeichert().isEmpty() || titeltxt->Fehler()) {
        ablehnen(titeltxt, titeltxt->Fehlertext());
        return false;
    }
    // The sheet is set before Pruefen, so that Eintrag gives the type decided above.
    if (berechnet) {
        PageControl->SetActivePage(Sheet2);
    } else if (PageControl->ActivePage() == Sheet2) {
        PageControl->SetActivePage(Sheet1);
    }
    if (!Pruefen()) {
        eintragAblehnen();
        return false;
    }
    AddbtnClick();
    return true;
}

void Tkuehl_kWertform::Verwerfen()
{
    // An entry given directly gets back the layer list it showed.
    m_eintrag.Wandteile = m_schichtenGezeigt;
    schichtenZeigen();
    stillWaehlen(view->Core(), m_gezeigt);
    viewClick();
    List2Click();
}

void Tkuehl_kWertform::AddbtnClick()
{
    const QString titel = titelGespeichert();
    // An empty normalised title stores nothing, without a message.
    if (titel.isEmpty()) {
        return;
    }
    if (!Pruefen()) {
        eintragAblehnen();
        return;
    }
    if (!AktuellesProjekt) {
        return;
    }
    // Stored in the form every reference is compared with (tProjekt::KwertTitelForm).
    tKwert eintrag = Eintrag();
    eintrag.Titel = titel;
    ListViewCore &katalog = view->Core();
    QList<tKwert> &kwerte = AktuellesProjekt->KWerte;
    if (const tKwert *satz = ziel()) {
        // ziel's pointer points into KWerte (a row's bound entry or a found position), so its
        // distance from the list's start is the index that is overwritten.
        tKwert &alt = kwerte[satz - kwerte.constData()];
        alt = eintrag;
        if (tmylistitem *zeile = Kwertverweise::Zeile(katalog, &alt)) {
            zeile->SetText(KwertZeile(alt));
        }
    } else {
        Kwertverweise::Anhaengen(katalog, kwerte, eintrag, KwertZeile(eintrag));
    }
    // The layer list is the stored entry's now (or, stored as given directly, as it was).
    m_schichtenGezeigt = m_eintrag.Wandteile;
    katalogGeaendert();
}

// Deletes the selected entry unless the project names its title elsewhere; in that case the
// message is shown and nothing is removed.
void Tkuehl_kWertform::delbtnClick()
{
    tmylistitem *zeile = view->Core().SelectedItem();
    const tKwert *e = eintragVon(zeile);
    if (!e) {
        return;
    }
    if (AktuellesProjekt) {
        const QString meldung = KwertGenanntText(
                AktuellesProjekt->TitelGenanntVon(Wandbezug::Kwert, e->Titel));
        if (!meldung.isEmpty()) {
            ShowInfo(meldung);
            return;
        }
    }
    Kwertverweise::Entfernen(zeile);
    // The selection is cleared before viewClick, so the editor empties instead of showing the row
    // that moved up.
    ohneAuswahl(view->Core());
    katalogGeaendert();
    // The editor shows no entry, as after a load of an empty catalogue.
    viewClick();
}

void Tkuehl_kWertform::katalogGeaendert()
{
    anzahlZeigen();
    // The handler is optional; a null one only skips the report.
    if (KWerteGeaendert) {
        KWerteGeaendert();
    }
}

void Tkuehl_kWertform::ablehnen(TEdit2 *Feld, const QString &Meldung)
{
    // Also when the page's sheet does not show (a question asked elsewhere), or the field's.
    if (auto *sheet = qobject_cast<TmyTabSheet *>(parentWidget()); sheet && sheet->PageControl()) {
        sheet->PageControl()->SetActivePage(sheet);
    }
    if (Sheet2->isAncestorOf(Feld)) {
        PageControl->SetActivePage(Sheet2);
    }
    ShowInfo(Meldung);
    Feld->setFocus();
}

// Writes Schicht into the element the row at i is bound to and refreshes its cells. A row without
// a binding is left unchanged.
void Tkuehl_kWertform::SchichtZeileSetzen(int i, const tKwertwandteil &Schicht)
{
    tmylistitem *zeile = list2->Core().Items().GetItem(i);
    if (tKwertwandteil *s = Schichtverweise::Von(zeile)) {
        *s = Schicht;
        zeile->SetText(SchichtZeile(Schicht));
    }
}

// An index with no bound row gives a default layer.
tKwertwandteil Tkuehl_kWertform::SchichtLesen(int i) const
{
    const tKwertwandteil *s = Schichtverweise::Von(list2->Core().Items().GetItem(i));
    return s ? *s : tKwertwandteil();
}

// Starts from the shown layer, so a field that refuses its text keeps that layer's number. The
// name is normalised with Wandbezug::Keiner, as in schichtOffen.
tKwertwandteil Tkuehl_kWertform::Schicht() const
{
    tKwertwandteil s = m_schichtGezeigt.value_or(tKwertwandteil());
    s.Titel = tProjekt::TitelForm(Wandbezug::Keiner, schichttxt->Text());
    // A number its field refuses leaves the shown layer's value.
    m_schichtfelder.Nehmen(s);
    return s;
}

void Tkuehl_kWertform::SchichtPruefen()
{
    const bool gewaehlt = list2->Core().SelectedItem() != nullptr;
    delbtn2->SetEnabled(gewaehlt);
    const tKwertwandteil schicht = Schicht();
    // A layer can be inserted with any valid name and numbers; updating also needs a selected row.
    const bool speicherbar = !schicht.Titel.isEmpty() && !m_schichtfelder.Ablehnung(schicht);
    addbtn2->SetEnabled(speicherbar);
    updatebtn->SetEnabled(speicherbar && gewaehlt);
    // The drawing and the result follow each check.
    Zeichnen();
}

bool Tkuehl_kWertform::schichtOffen() const
{
    // With no layer shown, any field that is not blank is a pending layer.
    if (!m_schichtGezeigt) {
        for (const TEdit2 *f : {schichttxt, stxt, lamtxt, dichtetxt, ctxt, muehtxt}) {
            if (!f->Text().trimmed().isEmpty()) {
                return true;
            }
        }
        return false;
    }
    // With a layer shown, pending means a normalised name or a number that differs from that
    // layer.
    return tProjekt::TitelForm(Wandbezug::Keiner, schichttxt->Text()) != m_schichtGezeigt->Titel
           || m_schichtfelder.Unterscheidet(*m_schichtGezeigt);
}

bool Tkuehl_kWertform::schichtNehmen()
{
    // The check comes first so that the button states read below are current.
    SchichtPruefen();
    if (schichtAblehnen()) {
        return false;
    }
    // A blank name is refused with the name field's own error text.
    if (schichttxt->Text().trimmed().isEmpty()) {
        schichttxt->Check();
        ablehnen(schichttxt, schichttxt->Fehlertext());
        return false;
    }
    // A selected row is updated; without one, the layer is inserted.
    if (list2->Core().SelectedItem()) {
        updatebtnClick();
    } else {
        addbtn2Click();
    }
    return true;
}

void Tkuehl_kWertform::eintragAblehnen()
{
    QString meldung;
    if (const auto *z = m_eintragfelder.Ablehnung(Eintrag(), &meldung)) {
        ablehnen(z->Feld, meldung);
    }
}

bool Tkuehl_kWertform::schichtAblehnen()
{
    QString meldung;
    const auto *z = m_schichtfelder.Ablehnung(Schicht(), &meldung);
    if (z) {
        ablehnen(z->Feld, meldung);
    }
    return z != nullptr;
}

void Tkuehl_kWertform::list2Klick()
{
    ListViewCore &schichtliste = list2->Core();
    const tmylistitem *neu = schichtliste.SelectedItem();
    // Asks only when a handler exists and the layer editor differs from its layer.
    if (Klaeren && schichtOffen()) {
        // The row the layer belongs to, when the list still holds it.
        const tmylistitem *vorher = nullptr;
        // The row the editor was loaded from may have been deleted since; scanning the rows finds
        // whether it is still there.
        for (int i = 0; m_schichtZeile && i < schichtliste.ItemCount(); ++i) {
            if (schichtliste.Items().GetItem(i) == m_schichtZeile) {
                vorher = m_schichtZeile;
            }
        }
        // A click on the row already being edited keeps the typed layer.
        if (neu == vorher) {
            return;
        }
        // Asked with that row selected, which "j" takes the layer into.
        stillWaehlen(schichtliste, vorher);
        // When the pending layer is kept, the earlier row stays selected.
        if (!Klaeren(*m_schichtAenderung)) {
            return;
        }
        stillWaehlen(schichtliste, neu);
    }
    List2Click();
}

void Tkuehl_kWertform::List2Click()
{
    // Without a selected row the editor shows a default layer with empty number fields.
    m_schichtZeile = list2->Core().SelectedItem();
    const tKwertwandteil *s = Schichtverweise::Von(m_schichtZeile);
    m_schichtGezeigt = s ? std::optional<tKwertwandteil>(*s) : std::nullopt;
    const tKwertwandteil schicht = m_schichtGezeigt.value_or(tKwertwandteil());
    schichttxt->SetText(schicht.Titel);
    // The layer's numbers as stored; without a row the fields are emptied.
    m_schichtfelder.ZeigenGeltende(schicht, s != nullptr);
    SchichtPruefen();
}

void Tkuehl_kWertform::addbtn2Click()
{
    SchichtPruefen();
    // The enabled state carries the check on the name as well as on the numbers.
    if (schichtAblehnen() || !addbtn2->Enabled()) {
        return;
    }
    const tKwertwandteil schicht = Schicht();
    ListViewCore &schichtliste = list2->Core();
    // The insert position comes from the row count and the selected index through
    // SchichtEinfuegePosition.
    Schichtverweise::Einfuegen(schichtliste,
                               m_eintrag.Wandteile,
                               SchichtEinfuegePosition(schichtliste.ItemCount(),
                                                       schichtliste.ItemIndex()),
                               schicht,
                               SchichtZeile(schicht));
    schichtenGeaendert(schicht);
}

void Tkuehl_kWertform::updatebtnClick()
{
    SchichtPruefen();
    if (schichtAblehnen() || !updatebtn->Enabled()) {
        return;
    }
    const tKwertwandteil schicht = Schicht();
    const int i = list2->Core().ItemIndex();
    if (i >= 0) {
        SchichtZeileSetzen(i, schicht);
    }
    schichtenGeaendert(schicht);
}

void Tkuehl_kWertform::delbtn2Click()
{
    // Read before the row goes, so the editor afterwards shows the deleted layer as its own, and
    // its unchanged fields do not count as pending.
    const tKwertwandteil schicht = Schicht();
    if (tmylistitem *zeile = list2->Core().SelectedItem()) {
        Schichtverweise::Entfernen(zeile);
        ohneAuswahl(list2->Core());
    }
    schichtenGeaendert(schicht);
}

void Tkuehl_kWertform::schichtenGeaendert(const tKwertwandteil &Schicht)
{
    // The layer editor shows the layer it took (or deleted).
    m_schichtGezeigt = Schicht;
    Pruefen();
    // The result and the drawing show the layers as they now are.
    Zeichnen();
}

void Tkuehl_kWertform::Zeichnen()
{
    // Starts from "no result" with an empty drawing of the widget's size, which stays when any
    // condition below fails.
    erglabel->SetCaption(QStringLiteral("k= -"));
    m_zeichnung = KwertZeichnung();
    m_zeichnung.Groesse = im->size();
    // Only with every number as its field gives it: a refused one shows no result.
    const std::optional<double> ri = m_eintragfelder.Wert(ritxt, m_eintrag);
    const std::optional<double> ra = m_eintragfelder.Wert(ratxt, m_eintrag);
    const std::optional<double> ti = m_rechenfelder.Wert(titxt, m_rechenwerte);
    const std::optional<double> ta = m_rechenfelder.Wert(tatxt, m_rechenwerte);
    // Computed only while "Berechnung" is active and all four numbers are accepted by their
    // fields.
    if (PageControl->ActivePage() == Sheet2 && ri && ra && ti && ta) {
        const QList<tKwertwandteil> &liste = m_eintrag.Wandteile;
        const float r = KwertWiderstand(*ri, *ra, liste);
        erglabel->SetCaption(KwertErgebnisText(r, *ti, *ta));
        // A separate canvas used only to measure text; it lives through the KwertZeichnen call
        // that uses its width function.
        const TCanvasOri mass;
        m_zeichnung = KwertZeichnen(im->size(),
                                    *ti,
                                    *ta,
                                    *ri,
                                    *ra,
                                    liste,
                                    KwertWaermestrom(r, *ti, *ta),
                                    KwertSchriftVon(mass));
    }
    // Requests a repaint of whatever drawing is now stored.
    im->update();
}

void Tkuehl_kWertform::erglabelClick()
{
    // When the caption yields no k, nothing changes.
    const QString k = KwertAusErgebnis(erglabel->Caption());
    if (!k.isEmpty()) {
        // The value goes through KwertK's number reading, and then the store button is re-checked.
        BindungZeigen(ktxt, bindung::KwertK, ZahlLesen(bindung::KwertK, k).Wert);
        Pruefen();
    }
}

void Tkuehl_kWertform::ti2txtChangeHier()
{
    // Each value is passed as an optional, and a field that refuses its text passes none.
    kwertlabel2->SetCaption(KwertMessungText(m_rechenfelder.Wert(ri2txt, m_rechenwerte),
                                             m_rechenfelder.Wert(ti2txt, m_rechenwerte),
                                             m_rechenfelder.Wert(tiwtxt, m_rechenwerte),
                                             m_rechenfelder.Wert(ta2txt, m_rechenwerte)));
}

} // namespace frigano
