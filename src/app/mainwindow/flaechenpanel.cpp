/*
 * Builds and drives the room editor's surface panel: a list of the working room's surfaces, one
 * row per tWand bound through Katalogzeilen, above an input panel whose sub-panels appear
 * according to the chosen type. Each input change runs WandpanelPruefen, which gathers the
 * controls into a WandpanelEingabe, passes it to the free WandpanelPruefen, and writes the
 * resulting WandpanelZustand back while m_fuellen is set, so those writes do not start the check
 * again. listClick fills the inputs from the selected row. m_gezeigt records the input as shown,
 * so WandOffen can detect typed changes, and listKlick asks WandKlaeren before discarding them.
 * Insert, update and delete change Arbeitsraum.Waende, recompute the room's results and ask the
 * controller to judge saving again.
 */
#include "flaechenpanel.h"
#include "kuehlanwendung.h"

#include "app/felder/bindungsfeld.h"
#include "app/felder/boxwahl.h"
#include "app/felder/feldtabelle.h"
#include "app/logic/katalogzeilen.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/logic/raumbearbeitung.h"
#include "app/logic/raumtexte.h"
#include "app/logic/wandpanel.h"
#include "app/logic/zahlbindung.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/core/formbau.h"
#include "controls/core/myform.h"
#include "controls/dialogs/listform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "model/konstanten.h"

#include "base/binarydata.h"
#include "base/numformat.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopedValueRollback>

#include <utility>

namespace frigano {

namespace {

// Vertical step in pixels between the stacked inputs of a sub-panel: the rows sit at y 4, 4 +
// kZeile and 4 + 2 * kZeile.
constexpr int kZeile = 24;

// A surface row refers to its record in the working room's surfaces.
using Wandverweise = Katalogzeilen<tWand>;

// The text of a new row: its 16 cells empty until the results are shown.
QString leereZeile()
{
    return QString(16, u'|');
}

} // namespace

// Recomputes the working room first so that tNormAKorrigiert is current, then offers the heating
// table. Returns false on cancel, when nothing is selected, or when the chosen row has an empty
// temperature cell. Otherwise Temperatur receives that cell read as a whole number, so "20" gives
// 20.0.
bool HeiztemperaturWaehlen(Projektdaten &Daten, double &Temperatur)
{
    tRaum &a = Daten.Arbeitsraum;
    a.acalc(Daten.Projekt);
    TListForm pick(QStringLiteral("Temperaturen - nach DIN 4701"),
                   QStringLiteral("Raumart|-°C"),
                   false,
                   false);
    for (const QString &zeile : TnrHeizZeilen(TnrHeizBlock(), a.tNormAKorrigiert)) {
        tmylistitem *z = pick.AddLine(zeile);
        // A line with no cell separator is a section heading, so it is marked as a title row.
        if (!zeile.contains(u'|')) {
            z->TitelZeile = true;
        }
    }
    if (pick.Execute() != 1 || !pick.Selected()) {
        return false;
    }
    const QString temperatur = pick.Selected()->GetCellText(1);
    if (temperatur.isEmpty()) {
        return false;
    }
    Temperatur = double(myStrToInt64(temperatur));
    return true;
}

// Controls are built before they are wired, because verbinden assigns handlers to the members that
// wandpanelAufbauen creates.
FlaechenPanel::FlaechenPanel(QWidget *Owner,
                             Raumbearbeitung &Editor,
                             KuehlAnwendung &Anwendung,
                             KuehlSteuerung &Steuerung,
                             const TImageList &Bilder,
                             bool &Fuellen)
    : m_editor(Editor)
    , m_anwendung(Anwendung)
    , m_steuerung(Steuerung)
    , m_bilder(Bilder)
    , m_fuellen(Fuellen)
{
    wandpanelAufbauen(Owner);
    verbinden();
}

Projektdaten &FlaechenPanel::Daten() const
{
    return m_anwendung.Daten;
}

void FlaechenPanel::verbinden()
{
    // Turns a member-function pointer into a handler that ignores its sender, so each control is
    // wired to a panel method in one line.
    const auto ruft = [this](auto &&Handler) {
        return [this, Handler](QObject *) { (this->*Handler)(); };
    };
    Wandverweise::Binden(list->Core());
    // Clicks and key releases both go through listKlick, so moving the selection with the keyboard
    // asks about unsaved input just as a click does.
    list->Core().OnClick = [this](ListViewCore *) { listKlick(); };
    list->OnKeyUp = [this](QObject *, quint16 &, TShiftState) { listKlick(); };
    typbox->OnChange = ruft(&FlaechenPanel::typboxChange);
    // Every input reruns the panel check through breitetxtExit. The casts give the initializer
    // list a single element type.
    for (TEdit2 *f : {static_cast<TEdit2 *>(hrbox),
                      anztxt,
                      breitetxt,
                      hoehetxt,
                      static_cast<TEdit2 *>(kwertbox),
                      static_cast<TEdit2 *>(wandklassebox),
                      ztxt,
                      static_cast<TEdit2 *>(absobox),
                      tnrtxt,
                      tNrHtxt,
                      static_cast<TEdit2 *>(FugenAtxt)}) {
        f->OnChange = ruft(&FlaechenPanel::breitetxtExit);
    }
    for (TMyCheckbox *c : {minuschk, minus2chk, anstrom2chk, anstromchk, ErdeChk, FBSchk}) {
        c->OnClick = ruft(&FlaechenPanel::breitetxtExit);
    }
    addbtn->OnClick = ruft(&FlaechenPanel::addbtnClick);
    updatebtn->OnClick = ruft(&FlaechenPanel::updatebtnClick);
    delbtn->OnClick = ruft(&FlaechenPanel::delbtnClick);
    clearbtn->OnClick = ruft(&FlaechenPanel::clearbtnClick);
    FarbeInfolabel->OnClick = ruft(&FlaechenPanel::FarbeInfolabelClick);
    tNRlabel->OnClick = ruft(&FlaechenPanel::tNRlabelClick);
    // The label and the field's drop-down button share this handler. A chosen heating temperature
    // is written into tNrHtxt in its binding's format; cancelling leaves the field unchanged.
    const auto heiztemperatur = [this](QObject *) {
        double temperatur = 0.0;
        if (HeiztemperaturWaehlen(Daten(), temperatur)) {
            BindungZeigen(tNrHtxt, bindung::WandTnrH, temperatur);
        }
    };
    tNRHlabel->OnClick = heiztemperatur;
    tNrHtxt->OnButtonClick = heiztemperatur;
    TRbutton->OnClick = ruft(&FlaechenPanel::TRbuttonClick);
    fenstertypbtn->OnClick = ruft(&FlaechenPanel::fenstertypbtnClick);
    // Insert, update and delete start disabled; WandpanelPruefen enables them when the state
    // allows.
    for (Tmybtn *b : {addbtn, updatebtn, delbtn}) {
        b->SetEnabled(false);
    }
}

// Rebuilds the rows from Arbeitsraum.Waende with empty cells and forgets which row the panel
// showed. ZeilenAnzeigen or ZeilenOhneErgebnis fill the cells later.
void FlaechenPanel::ZeilenFuellen()
{
    Panel1->SetEnabled(true);
    m_gezeigteZeile = nullptr;
    Wandverweise::Zeigen(list->Core(), Daten().Arbeitsraum.Waende, [](const tWand &) {
        return leereZeile();
    });
}

// Selects the first row. When there are no rows, keineWand resets the panel to an empty surface.
void FlaechenPanel::ErsteZeileWaehlen()
{
    if (list->Core().ItemCount() > 0) {
        list->Core().SelectItem(list->Core().FirstItem());
    } else {
        keineWand();
    }
}

// The shown row is forgotten before the rows are cleared, so no pointer to a removed row stays
// behind.
void FlaechenPanel::Leeren()
{
    m_gezeigteZeile = nullptr;
    list->Core().ClearItems();
}

// Fills each row's input cells while the results are not current. Cells 7, 10 and 12 are the
// columns A', Q,K and Q,H.
void FlaechenPanel::ZeilenOhneErgebnis(bool Heizansicht, bool Unbeheizt)
{
    ListViewCore &v = list->Core();
    for (int i = 0; i < v.ItemCount(); ++i) {
        tmylistitem *zeile = v.Items().GetItem(i);
        if (const tWand *w = WandVon(zeile)) {
            // The net area and the loads are results.
            QStringList zellen = WandZellen(*w, Heizansicht, Unbeheizt);
            zellen[7].clear();
            zellen[10].clear();
            zellen[12].clear();
            zeile->SetText(zellen.join(u'|'));
            zeile->SetImageIndex(WandZeilenBild(w->Typ));
        }
    }
}

// Columns 9 and 10 (t,Nr, Q,K) belong to the cooling view, and columns 11 to 15 (t,Nr, Q,H, l, a,
// A/N) to the heating view. Heizansicht shows one group and hides the other.
void FlaechenPanel::SpaltenZeigen(bool Heizansicht)
{
    const int spalten[] = {9, 10, 11, 12, 13, 14, 15};
    for (int i : spalten) {
        if (tMyColumn *c = list->Core().Columns().GetColumn(i)) {
            c->SetVisible(i <= 10 ? !Heizansicht : Heizansicht);
        }
    }
}

// Refills every row from the freshly computed room. When the controller supplies a sketch
// callback, the sketch then follows the selected index.
void FlaechenPanel::ZeilenAnzeigen(bool Heizansicht)
{
    wandZeilenAnzeigen(Heizansicht);
    if (m_steuerung.SkizzeAktualisieren) {
        m_steuerung.SkizzeAktualisieren(list->Core().ItemIndex());
    }
    list->Core().Repaint();
}

void FlaechenPanel::KWertListeFuellen(const QStringList &Items)
{
    // New items are no typing: a panel with nothing pending stays so.
    const bool offen = WandOffen();
    kwertbox->SetItems(Items);
    // Loading items can change what kwertbox shows. Recording the baseline again keeps WandOffen
    // false when it was false before.
    if (!offen) {
        gezeigtMerken(m_gezeigteZeile);
    }
}

// Creates the heading label, the list and the input panel with every sub-panel at a fixed
// position. Several sub-panels share a spot (x 108 or 332) because only some are visible at once,
// and wandpanelOrdnen lines up the visible ones. Must run before verbinden and before any fill.
void FlaechenPanel::wandpanelAufbauen(QWidget *Owner)
{
    Panel1 = new TMyPanel(Owner);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 200, 700, 82);
    Panel1->SetAlign(alBottom);

    heizlabel = new TMyLabel(Owner);
    heizlabel->setObjectName(QStringLiteral("heizlabel"));
    heizlabel->setGeometry(0, 170, 700, 22);
    heizlabel->SetAlign(alBottom);

    list = new Tmylistview(Owner);
    list->setObjectName(QStringLiteral("list"));
    list->Core().SetSmallimages(&m_bilder);
    const char *spalten[] = {"Typ",
                             "Hr",
                             "Anzahl",
                             "Breite",
                             "Höhe",
                             "A",
                             "-",
                             "A'",
                             "k-Wert",
                             "t,Nr",
                             "Q,K",
                             "t,Nr",
                             "Q,H",
                             "l",
                             "a",
                             "A/N"};
    // The rows stand in the order of the room's surfaces, which is data (a surface flagged
    // "-" is deducted from the next row): no head sorts them.
    for (int i = 0; i < 16; ++i) {
        // Right-aligned number columns: 2 to 5, 7 and 10 to 14. Left-aligned: Typ, Hr, "-",
        // k-Wert, the first t,Nr and A/N (0, 1, 6, 8, 9, 15).
        const bool zahl = i >= 2 && i != 6 && i != 8 && i != 9 && i != 15;
        list->Core().Columns().Add(QString::fromUtf8(spalten[i]),
                                   -1,
                                   -1,
                                   zahl ? QStringLiteral("r") : QStringLiteral("l"));
    }
    list->Core().SetSortSpalte(-1);
    list->SetAlign(alClient);

    QWidget *p = Panel1;
    typbox = formbau::auswahl(p, "typbox", QString(), {4, 4, 100, 0}, TypboxItems());
    typbox->SetKopfZeile(QStringLiteral("Typ|Bezeichnung"));
    hrbox = formbau::auswahl(p, "hrbox", QStringLiteral("Hr"), {48, 4 + kZeile, 56, 0});
    anztxt = BindungsFeld(p,
                          "anztxt",
                          QStringLiteral("Anzahl"),
                          {48, 4 + 2 * kZeile, 56, 0},
                          bindung::WandAnz);

    BreitePanel = formbau::panel(p, "BreitePanel", {108, 0, 222, 82});
    BreitePanel->SetBevelOuter(bvNone);
    breitetxt = BindungsFeld(BreitePanel,
                             "breitetxt",
                             QStringLiteral("Breite"),
                             {44, 4, 56, 0},
                             bindung::WandBreite);
    breitetxt->SetHint(QStringLiteral("lichte Breite (lichtes Rohbaumaß)"));
    hoehetxt = BindungsFeld(BreitePanel,
                            "hoehetxt",
                            QStringLiteral("Höhe"),
                            {44, 4 + kZeile, 56, 0},
                            bindung::WandHoehe);
    hoehetxt->SetHint(
            QStringLiteral("wenn Wand dann Geschoßhöhe. Bei Fenstern+Türen das Maueröffnungsmaß"));
    kwertbox = new TMyComboBox(BreitePanel);
    kwertbox->setObjectName(QStringLiteral("kwertbox"));
    kwertbox->setGeometry(44, 4 + 2 * kZeile, 172, kwertbox->height());
    kwertbox->SetCapLinks(QStringLiteral("k-Wert "));
    kwertbox->SetExaktString(true);
    // The box receives a callback instead of a project pointer, so it reaches the project of the
    // current Daten each time it asks.
    KwertBoxBinden(kwertbox, [this] { return &Daten().Projekt; });
    minuschk = formbau::haken(BreitePanel, "minuschk", QStringLiteral("-"), {106, 4, 34, 20});
    minuschk->SetHint(QStringLiteral("von der nachfolgenden Zeile abziehen"));

    AFpanel = formbau::panel(p, "AFpanel", {108, 0, 222, 82});
    AFpanel->SetBevelOuter(bvNone);
    fenstertypbtn = formbau::knopf(AFpanel,
                                   "fenstertypbtn",
                                   QStringLiteral("Typ"),
                                   QRect(4, 4, 50, 22));
    fensterLabel = formbau::label(AFpanel, "fensterLabel", QStringLiteral("-"), {60, 7, 0, 0});
    minus2chk = formbau::haken(AFpanel, "minus2chk", QStringLiteral("-"), {4, 4 + kZeile, 60, 20});
    anstrom2chk = formbau::haken(AFpanel,
                                 "anstrom2chk",
                                 QStringLiteral("angeströmt"),
                                 {4, 4 + 2 * kZeile, 150, 20});

    AWpanel = formbau::panel(p, "AWpanel", {332, 0, 160, 82});
    AWpanel->SetBevelOuter(bvNone);
    wandklassebox = formbau::auswahl(AWpanel,
                                     "wandklassebox",
                                     QStringLiteral("Bauartkl."),
                                     {58, 4, 45, 0},
                                     WandklassenItems());
    ztxt = BindungsFeld(AWpanel,
                        "ztxt",
                        QStringLiteral("z [h]"),
                        {58, 4 + kZeile, 45, 0},
                        bindung::WandZ);
    ztxt->SetHint(QStringLiteral("Zeitverschiebung z in h für Kurzverfahren"));
    absobox = formbau::auswahl(AWpanel, "absobox", QString(), {40, 4 + 2 * kZeile, 118, 0});
    absobox->SetKopfZeile(QStringLiteral("Farbe|-°(epsilon|-a°(sub s"));
    FarbeInfolabel = formbau::label(AWpanel,
                                    "FarbeInfolabel",
                                    QStringLiteral("Farbe"),
                                    {4, 7 + 2 * kZeile, 0, 0});

    NRpanel = formbau::panel(p, "NRpanel", {332, 0, 110, 82});
    NRpanel->SetBevelOuter(bvNone);
    tNRlabel = formbau::label(NRpanel,
                              "tNRlabel",
                              QStringLiteral("t°(colblau °(sub NR"),
                              {4, 7, 0, 0});
    tnrtxt = new TEdit2(NRpanel);
    tnrtxt->setObjectName(QStringLiteral("tnrtxt"));
    tnrtxt->setGeometry(40, 4, 60, tnrtxt->height());
    tnrtxt->SetHint(QStringLiteral("Nachbarraumtemperatur im Sommerfall"));
    // The field's own check, whenever it runs, refuses as the panel and the room check do
    // while the neighbour fields are open; a blank text only leaves the surface incomplete.
    tnrtxt->OnCheck = [this](QObject *, QString &Fehler) {
        const QString text = tnrtxt->Text();
        // The field is checked only while NRpanel is enabled, so a disabled neighbour part never
        // blocks it.
        if (NRpanel->Enabled() && NachbarSommerLesen(text).Fehler()) {
            Fehler = NachbarSommerAbgelehnt(text);
        }
    };
    tNRHlabel = formbau::label(NRpanel,
                               "tNRHlabel",
                               QStringLiteral("t°(colrot °(sub NR"),
                               {4, 7 + kZeile, 0, 0});
    tNrHtxt = BindungsFeld(NRpanel, "tNrHtxt", QString(), {40, 4 + kZeile, 60, 0}, bindung::WandTnrH);
    tNrHtxt->SetHint(QStringLiteral("Nachbarraumtemperatur im Winterfall"));
    // The drop-down image gives the field a button, which verbinden wires to the
    // heating-temperature picker.
    tNrHtxt->SetImage(bi_DropDown);

    erdpanel = formbau::panel(p, "erdpanel", {494, 0, 115, 82});
    erdpanel->SetBevelOuter(bvNone);
    ErdeChk = formbau::haken(erdpanel,
                             "ErdeChk",
                             QStringLiteral("erdreichberührt"),
                             {2, 4, 112, 20});
    FBSchk = formbau::haken(erdpanel, "FBSchk", QStringLiteral("FBS"), {2, 4 + kZeile, 112, 20});
    FBSchk->SetHint(
            QStringLiteral("ganztägige Fremdbeschattung (erscheint im Programm dann als FBS)"));

    fugenPanel = formbau::panel(p, "fugenPanel", {332, 0, 240, 82});
    fugenPanel->SetBevelOuter(bvNone);
    FugenAtxt = new TMyComboBox(fugenPanel);
    FugenAtxt->setObjectName(QStringLiteral("FugenAtxt"));
    // FugenAtxt is a combo box, not a BindungsFeld, so it is given number type, decimals and
    // bounds of bindung::WandFugenA one by one.
    FugenAtxt->SetNa_typ(na_zahl);
    FugenAtxt->SetNa_Stellen(bindung::WandFugenA.Stellen);
    FugenAtxt->SetMinWert(bindung::WandFugenA.Min);
    FugenAtxt->SetMaxWert(bindung::WandFugenA.Max);
    FugenAtxt->SetExaktString(true);
    FugenAtxt->setGeometry(120, 4, 110, FugenAtxt->height());
    FugenAtxt->SetCapLinks(QStringLiteral("Fugendurchlässigkeit"));
    FugenAtxt->SetHint(QStringLiteral("nach DIN 4701 Teil 2, Tabelle 9"));
    FugenAtxt->SetKopfZeile(QStringLiteral("-a|Tür"));
    anstromchk = formbau::haken(fugenPanel,
                                "anstromchk",
                                QStringLiteral("angeströmt"),
                                {4, 4 + kZeile, 150, 20});
    anstromchk->SetHint(QStringLiteral("Angeströmt oder nicht angeströmt?"));
    formbau::label(fugenPanel,
                   "WSchVlabel",
                   QStringLiteral("oder WSchV 95"),
                   {8, 7 + 2 * kZeile, 0, 0});

    IRpanel = formbau::panel(p, "IRpanel", {108, 0, 360, 82});
    IRpanel->SetBevelOuter(bvNone);
    // The I-beam fields have no binding: they are plain number fields with 3 or 2 decimals and are
    // not part of m_zahlfelder.
    irbtxt = formbau::zahlFeld(IRpanel, "irbtxt", QStringLiteral("b [m]"), {60, 4, 60, 0}, 3);
    irLtxt = formbau::zahlFeld(IRpanel,
                               "irLtxt",
                               QStringLiteral("Länge [m]"),
                               {60, 4 + kZeile, 60, 0},
                               2);
    irDtxt = formbau::zahlFeld(IRpanel, "irDtxt", QStringLiteral("d [m]"), {190, 4, 60, 0}, 3);
    irStxt = formbau::zahlFeld(IRpanel,
                               "irStxt",
                               QStringLiteral("s [m]"),
                               {190, 4 + kZeile, 60, 0},
                               3);
    irLAtxt = formbau::zahlFeld(IRpanel, "irLAtxt", QString(), {190, 4 + 2 * kZeile, 60, 0}, 2);
    // The report name carries λ because the caption shown on screen is a separate label written in
    // markup.
    irLAtxt->SetMeldename(QStringLiteral("λ [W/mK]"));
    formbau::label(IRpanel,
                   "irLAlabel",
                   QStringLiteral("°(lambda [W/mK]"),
                   {110, 7 + 2 * kZeile, 0, 0});
    TRbutton = formbau::knopf(IRpanel, "TRbutton", QStringLiteral("Skizze"), QRect(270, 4, 80, 24));
    TRbutton->SetHint(QStringLiteral("Skizze anzeigen"));

    Panel1Knoepfe = formbau::panel(p, "Panel1Knoepfe", {600, 0, 104, 82});
    Panel1Knoepfe->SetBevelOuter(bvNone);
    Panel1Knoepfe->SetAlign(alRight);
    addbtn = formbau::knopf(Panel1Knoepfe,
                            "addbtn",
                            QStringLiteral("einfügen"),
                            QRect(2, 1, 100, 20),
                            bi_insert);
    updatebtn = formbau::knopf(Panel1Knoepfe,
                               "updatebtn",
                               QStringLiteral("aktualisieren"),
                               QRect(2, 21, 100, 20),
                               bi_update);
    delbtn = formbau::knopf(Panel1Knoepfe,
                            "delbtn",
                            QStringLiteral("löschen"),
                            QRect(2, 41, 100, 20),
                            bi_del);
    clearbtn = formbau::knopf(Panel1Knoepfe,
                              "clearbtn",
                              QStringLiteral("clear"),
                              QRect(2, 61, 100, 20));

    // Of the sub-panels, only BreitePanel starts visible; WandpanelPruefen decides which others to
    // show for each type.
    for (TMyPanel *teil : {NRpanel, AWpanel, IRpanel, erdpanel, fugenPanel, AFpanel}) {
        teil->hide();
    }
    FBSchk->hide();

    // The number fields of the rows of Wandzeilen, each checked against its row's binding.
    m_zahlfelder = FelderDerZeilen(Wandzeilen(),
                                   {{&bindung::WandAnz, anztxt},
                                    {&bindung::WandBreite, breitetxt},
                                    {&bindung::WandHoehe, hoehetxt},
                                    {&bindung::WandTnrH, tNrHtxt},
                                    {&bindung::WandZ, ztxt},
                                    {&bindung::WandFugenA, FugenAtxt}},
                                   QStringLiteral("Flächenpanel"));
}

// The tWand record a row refers to. Callers pass SelectedItem() directly and test the result for
// null.
tWand *FlaechenPanel::WandVon(const tmylistitem *Zeile)
{
    return Wandverweise::Von(Zeile);
}

// Index Zeile follows Wandzeilen(): m_zahlfelder is built from that list, so row i and field i
// belong together.
TEdit2 *FlaechenPanel::zahlfeld(size_t Zeile) const
{
    return m_zahlfelder.at(qsizetype(Zeile));
}

void FlaechenPanel::keineWand()
{
    // No surface of the room before stays in the panel: no code, no window type.
    Wand = tWand();
    auswahlLeeren(typbox);
    fenstertypZeigen(Wand.fenstertyp);
    anstrom2chk->SetChecked(false);
    anstromchk->SetChecked(false);
    // With no row selected, listClick finds no surface and resets the inputs through
    // clearbtnClick.
    listClick();
}

// Recomputes the room before writing the cells, so net areas, loads and a.unbeheizt match the
// current surfaces.
void FlaechenPanel::wandZeilenAnzeigen(bool Heizansicht)
{
    tRaum &a = Daten().Arbeitsraum;
    a.acalc(Daten().Projekt);
    ListViewCore &v = list->Core();
    for (int i = 0; i < v.ItemCount(); ++i) {
        tmylistitem *zeile = v.Items().GetItem(i);
        if (const tWand *w = WandVon(zeile)) {
            zeile->SetText(WandZellen(*w, Heizansicht, a.unbeheizt).join(u'|'));
            zeile->SetImageIndex(WandZeilenBild(w->Typ));
        }
    }
}

// Loads the orientation items for the chosen type and selects the surface's own HR. A listed value
// selects its item; an unlisted value that HRUngelistet accepts stays as stored text; anything
// else selects the first item. With no type chosen, insert and update are disabled, the outer-wall
// and soil panels are hidden, and hrbox keeps its old items.
void FlaechenPanel::HRboxFuellen()
{
    const int typ = typbox->ItemIndex();
    if (typ < 0) {
        addbtn->SetEnabled(false);
        updatebtn->SetEnabled(false);
        AWpanel->hide();
        erdpanel->hide();
        return;
    }
    const QStringList items = HRItems(typ);
    hrbox->SetItems(items);
    const int index = items.indexOf(Wand.HR);
    if (index >= 0) {
        hrbox->SetItemIndex(index);
    } else if (HRUngelistet(typ, Wand.HR)) {
        // An orientation the box does not list (hand-edited, "s") shows as stored, with the
        // box's error, and stays: never the first item.
        hrbox->SetStoredText(Wand.HR);
    } else {
        hrbox->SetItemIndex(0);
    }
    // For a type without an orientation choice the box stays disabled.
    hrbox->SetEnabled(!HROhneWahl(typ));
}

// Runs only for a user's type change, not during a fill. It writes the room's default width and
// height for the new type while m_fuellen is set, so these two writes do not each start the check,
// then reloads the orientation and checks once.
void FlaechenPanel::typboxChange()
{
    if (m_fuellen) {
        return;
    }
    const int typ = typbox->ItemIndex();
    Wand.Typ = typ;
    const WandMasse m = TypVorgaben(typ, Daten().Arbeitsraum);
    {
        QScopedValueRollback<bool> fuellen(m_fuellen, true);
        // The room's measure when it has one, else an empty field.
        breitetxt->SetText(m.Breite > 0.0 ? ZahlText(bindung::WandBreite, m.Breite) : QString());
        hoehetxt->SetText(m.Hoehe > 0.0 ? ZahlText(bindung::WandHoehe, m.Hoehe) : QString());
    }
    HRboxFuellen();
    WandpanelPruefen();
}

void FlaechenPanel::breitetxtExit()
{
    WandpanelPruefen();
}

// Snapshot of every control in the form the free check expects. The surface starts from the row's
// record only when eigeneZeile confirms that the panel still shows that row with its type;
// otherwise it starts from a default tWand. Einfuegen and Aktualisieren pass the buttons' current
// enabled state into the check.
WandpanelEingabe FlaechenPanel::eingabe() const
{
    const tWand *zeilenWand = WandVon(list->Core().SelectedItem());
    WandpanelEingabe e;
    e.Typ = typbox->ItemIndex();
    e.Kuehlung = (Daten().Arbeitsraum.Typ & 2) != 0;
    // What the panel does not show for the code stays the surface's: the row's, or a new one's.
    const tWand *eigen = eigeneZeile();
    e.Wand = eigen ? *eigen : tWand();
    e.Gezeigt = eigen ? &m_gezeigt : nullptr;
    // The number fields through their rows.
    const std::span<const Wandzeile> zeilen = Wandzeilen();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Each Wandzeile names the WandpanelEingabe member that receives its field's text, written
        // here through a pointer to member.
        e.*zeilen[i].Text = zahlfeld(i)->Text();
    }
    e.Ks = kwertbox->Text();
    e.Tnr = tnrtxt->Text();
    e.Wandklasse = wandklassebox->Text();
    e.HR = hrbox->Text();
    e.Fenstertyp = m_fenstertyp;
    e.Abso = absobox->ItemIndex();
    e.AbsoListe = m_absoListe;
    e.Minus = minuschk->Checked();
    e.Minus2 = minus2chk->Checked();
    e.Anstrom = anstromchk->Checked();
    e.Anstrom2 = anstrom2chk->Checked();
    e.Erde = ErdeChk->Checked();
    e.FBS = FBSchk->Checked();
    e.HatZeilen = list->Core().ItemCount() > 0;
    e.ZeileTyp = zeilenWand ? zeilenWand->Typ : -1;
    e.Einfuegen = addbtn->Enabled();
    e.Aktualisieren = updatebtn->Enabled();
    return e;
}

// Central refresh, skipped during a fill. The state is computed from the controls first, then
// stored in Wand and m_zustand, then applied. The applying writes run with m_fuellen set, so the
// change handlers they trigger return at once instead of checking again.
void FlaechenPanel::WandpanelPruefen()
{
    if (m_fuellen) {
        return;
    }
    const WandpanelZustand z = frigano::WandpanelPruefen(eingabe(), Daten().Projekt);
    Wand = z.Wand;
    m_zustand = z;
    delbtn->SetEnabled(z.Loeschen);

    {
        // The panel's own writes below must not run the check again.
        QScopedValueRollback<bool> fuellen(m_fuellen, true);
        BreitePanel->setVisible(z.BreitePanel);
        NRpanel->setVisible(z.NRpanel);
        NRpanel->SetEnabled(z.NRpanelAn);
        AWpanel->setVisible(z.AWpanel);
        erdpanel->setVisible(z.erdpanel);
        fugenPanel->setVisible(z.fugenPanel);
        AFpanel->setVisible(z.AFpanel);
        IRpanel->setVisible(z.IRpanel);
        tnrtxt->setVisible(z.TnrSichtbar);
        tNRlabel->setVisible(z.TnrSichtbar);
        ErdeChk->SetEnabled(z.ErdeAn);
        FBSchk->setVisible(z.FBSSichtbar);
        FBSchk->SetEnabled(z.FBSAn);
        // The checkbox is relabelled only when the state names a caption; an empty caption keeps
        // the current label and hint.
        if (!z.FBSCaption.isEmpty()) {
            FBSchk->SetCaption(z.FBSCaption);
            FBSchk->SetHint(z.FBSHint);
        }
        hoehetxt->SetCapLinks(z.HoeheCaption);
        absobox->SetEnabled(z.FarbeAn);
        FarbeInfolabel->SetEnabled(z.FarbeAn);
        hrbox->SetEnabled(z.HRAn);
        // HRText is written only when it differs from the box, and an empty value clears the
        // choice instead of writing empty text.
        if (hrbox->Text() != z.HRText) {
            if (z.HRText.isEmpty()) {
                auswahlLeeren(hrbox);
            } else {
                hrbox->SetText(z.HRText);
            }
        }
        if (z.TnrSichtbar && tnrtxt->Text() != z.TnrText) {
            tnrtxt->SetText(z.TnrText);
        }
        // AbsoLaden 0 keeps the loaded colour list. Any other value reloads that list and records
        // it in m_absoListe, which eingabe returns to the check as AbsoListe.
        if (z.AbsoLaden != 0) {
            absobox->SetItems(FarbItems(z.AbsoLaden));
            m_absoListe = z.AbsoLaden;
            auswahlWaehlen(absobox, z.AbsoIndex);
        }
        if (z.fugenPanel) {
            // The text as it stands, a stored value with its decimals.
            const QString text = FugenAtxt->Text();
            FugenAtxt->SetItems(FugenItems());
            // Reloading the items may change the field's text; writing back the saved text keeps
            // what was typed or stored.
            FugenAtxt->SetStoredText(text);
        }
        if (z.ErdeAus) {
            ErdeChk->SetChecked(false);
        }
        kwertbox->SetFehler(z.FehlerKs);
        fenstertypbtn->SetFehler(z.FehlerTyp);
        addbtn->SetEnabled(z.Einfuegen);
        updatebtn->SetEnabled(z.Aktualisieren);
        // A disabled button names the field the surface waits for.
        const QString wartet = z.Wartet.isEmpty() ? QString()
                                                  : QStringLiteral("Bitte ausfüllen: ") + z.Wartet;
        addbtn->SetHint(wartet);
        updatebtn->SetHint(wartet);
        wandpanelOrdnen();
    }
    // The info message appears only after every write is done and the flag is restored.
    if (z.Meldung) {
        ShowInfo(kSchattenUndErde);
    }
    // What is typed into the panel counts as an edit of the room.
    m_steuerung.SichernPruefen();
}

// Places the visible sub-panels left to right in a fixed order, starting at BreitePanel's x with a
// 2-pixel gap, and hidden panels take no room. Example: BreitePanel at x 108 with width 222, then
// NRpanel moves to x 332.
void FlaechenPanel::wandpanelOrdnen()
{
    int x = BreitePanel->x();
    for (TMyPanel *teil : {BreitePanel, AFpanel, IRpanel, NRpanel, AWpanel, fugenPanel, erdpanel}) {
        if (!teil->isHidden()) {
            teil->move(x, 0);
            x += teil->width() + 2;
        }
    }
}

// Overwrites the record behind row Index and, if asked, selects that row; a row without a record
// is left alone. The row's cells are not refreshed here.
void FlaechenPanel::WandZeileSetzen(int Index, const tWand &Record, bool Auswahl)
{
    tmylistitem *zeile = list->Core().Items().GetItem(Index);
    if (tWand *w = WandVon(zeile)) {
        *w = Record;
        if (Auswahl) {
            list->Core().SelectItem(zeile);
        }
    }
}

// Protects typed input when the selection changes. If WandKlaeren is set and the panel holds
// unsaved changes, the previous row is selected quietly and WandKlaeren decides. Only when it
// returns true is the new row selected and filled.
void FlaechenPanel::listKlick()
{
    ListViewCore &v = list->Core();
    tmylistitem *neu = v.SelectedItem();
    // The row the panel's surface belongs to, when the list still holds it.
    tmylistitem *vorher = nullptr;
    // m_auswahl may point to a row that is no longer listed; it is used only if the list still
    // holds it.
    for (int i = 0; m_auswahl && i < v.ItemCount(); ++i) {
        if (v.Items().GetItem(i) == m_auswahl) {
            vorher = v.Items().GetItem(i);
        }
    }
    if (!m_fuellen && WandKlaeren && WandOffen()) {
        // A click on that row keeps what was typed.
        if (neu == vorher) {
            return;
        }
        // Asked with that row selected: "j" takes the surface there (or inserts it after it),
        // "a" and the close box keep it.
        stillWaehlen(vorher);
        if (!WandKlaeren()) {
            return;
        }
        stillWaehlen(neu);
    }
    listClick();
}

// FocusClick is switched off only for the SelectItem call and then restored to whatever value it
// had.
void FlaechenPanel::stillWaehlen(tmylistitem *Zeile)
{
    ListViewCore &v = list->Core();
    const bool klick = v.FocusClick;
    v.FocusClick = false;
    v.SelectItem(Zeile);
    v.FocusClick = klick;
}

// Fills the inputs from the selected row's surface, or starts a new surface when no row is
// selected. Only the parts the type uses are written, as chosen by Gefragt and WandpanelTeile;
// fields of other parts keep their last text.
void FlaechenPanel::listClick()
{
    const tWand *w = WandVon(list->Core().SelectedItem());
    if (!w) {
        clearbtnClick();
        return;
    }
    const bool kuehl = (Daten().Arbeitsraum.Typ & 2) != 0;
    // An exception restores the flag; the fill ends with it cleared.
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    // The panel shows the row's surface from here on.
    m_gezeigteZeile = list->Core().SelectedItem();
    Wand = *w;
    auswahlWaehlen(typbox, Wand.Typ);
    HRboxFuellen();
    // Every number field the code shows, through its row.
    const std::span<const Wandzeile> zeilen = Wandzeilen();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].Gefragt(Wand, kuehl)) {
            BindungZeigen(zahlfeld(i), *zeilen[i].Bindung, zeilen[i].Wert(Wand));
        }
    }
    const WandTeile teile = WandpanelTeile(Wand.Typ, kuehl);
    if (teile.Masse) {
        kwertbox->SetStoredText(Wand.Ks);
        minuschk->SetChecked(Wand.Abzug);
    }
    if (m_steuerung.SkizzeAktualisieren) {
        m_steuerung.SkizzeAktualisieren(list->Core().ItemIndex());
    }
    if (kuehl) {
        // A negative Bauart selects the first class.
        auswahlWaehlen(wandklassebox, Wand.Bauart < 0 ? 0 : Wand.Bauart);
    }
    if (teile.Aussenwand) {
        // Outer walls use colour list 1; other types with an outer-wall part use list 2.
        const int liste = Wand.Typ == WandAW ? 1 : 2;
        absobox->SetItems(FarbItems(liste));
        m_absoListe = liste;
        auswahlWaehlen(absobox, Wand.abso);
    }
    if (teile.Fenster) {
        fenstertypZeigen(Wand.fenstertyp);
        anstrom2chk->SetChecked(Wand.Anstrom);
        minus2chk->SetChecked(Wand.Abzug);
    }
    if (teile.Fugen) {
        anstromchk->SetChecked(Wand.Anstrom);
    }
    if (teile.Nachbar && kuehl) {
        tnrtxt->SetText(Wand.tnr);
    }
    if (teile.Erde) {
        // The surface's own, whatever its kind: what the boxes show is taken.
        ErdeChk->SetChecked(Wand.erde);
        if (kuehl || Wand.Typ == WandFB) {
            FBSchk->SetChecked(Wand.FBS);
        }
    }
    // The inputs as filled stand for the surface's own values in the check; the check may
    // change what a field shows (a neighbour temperature cut at its comma). Still filling:
    // "sichern" is judged once, below.
    gezeigtMerken(list->Core().SelectedItem());
    m_fuellen = false;
    // commit() makes the rollback keep the cleared flag, so the check below actually runs and the
    // flag stays false afterwards.
    fuellen.commit();
    WandpanelPruefen();
    // The baseline is recorded a second time because the check may have rewritten fields.
    gezeigtMerken(list->Core().SelectedItem());
}

// Resets the panel to an empty new surface of the type currently chosen. typboxChange runs with
// the flag briefly cleared, so it loads that type's default sizes and orientation. The remaining
// writes run with the flag set, and a single WandpanelPruefen at the end applies the result.
void FlaechenPanel::clearbtnClick()
{
    // The flag as before when done.
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    // A new surface from here on.
    m_gezeigteZeile = nullptr;
    auswahlLeeren(hrbox);
    breitetxt->SetText(QString());
    m_fuellen = false;
    typboxChange();
    m_fuellen = true;
    kwertbox->SetText(QString());
    tnrtxt->SetText(QString());
    tNrHtxt->SetText(QString());
    FugenAtxt->SetText(QString());
    for (TEdit2 *f : {irbtxt, irLtxt, irDtxt, irStxt, irLAtxt}) {
        f->SetText(QString());
    }
    // A new surface starts with a count of 1 and, below, a time shift z of 0.
    BindungZeigen(anztxt, bindung::WandAnz, 1);
    minuschk->SetChecked(false);
    minus2chk->SetChecked(false);
    // A new surface: its window type and exposure at their defaults.
    const tWand neu;
    fenstertypZeigen(neu.fenstertyp);
    anstromchk->SetChecked(neu.Anstrom);
    anstrom2chk->SetChecked(neu.Anstrom);
    absobox->SetItems({});
    absobox->SetItemIndex(-1);
    m_absoListe = -2;
    wandklassebox->SetItemIndex(0);
    BindungZeigen(ztxt, bindung::WandZ, 0);
    ErdeChk->SetChecked(false);
    FBSchk->SetChecked(false);
    m_fuellen = false;
    WandpanelPruefen();
    // A new surface, also while a row stays selected.
    gezeigtMerken(nullptr);
}

// Where a new row goes: at the end when no row or the last row is selected, at the top when the
// first row is selected, otherwise right after the selected row. Example with 5 rows: selected 0
// gives 0, selected 2 gives 3, selected 4 or none gives 5.
int FlaechenPanel::neueZeile() const
{
    const ListViewCore &v = list->Core();
    const int gewaehlt = v.ItemIndex();
    if (gewaehlt < 0 || gewaehlt == v.ItemCount() - 1) {
        return v.ItemCount();
    }
    return gewaehlt == 0 ? 0 : gewaehlt + 1;
}

// Adds Wand to Arbeitsraum.Waende at neueZeile with empty cells and selects it quietly. It is
// recorded as shown before the room's results are recomputed and the panel is checked again.
void FlaechenPanel::einfuegen()
{
    ListViewCore &v = list->Core();
    tmylistitem *zeile = Wandverweise::Einfuegen(v,
                                                 Daten().Arbeitsraum.Waende,
                                                 neueZeile(),
                                                 Wand,
                                                 leereZeile());
    stillWaehlen(zeile);
    // The panel shows the new row's surface.
    gezeigtMerken(zeile);
    m_editor.RaumErgebnisAnzeigen();
    WandpanelPruefen();
    m_steuerung.SichernPruefen();
}

// Copies the checked panel surface into the row's record and records the panel as shown, so
// WandOffen then reports nothing pending.
void FlaechenPanel::aktualisieren(tWand &Zeile)
{
    Zeile = Wand;
    gezeigtMerken(list->Core().SelectedItem());
    m_editor.RaumErgebnisAnzeigen();
    m_steuerung.SichernPruefen();
}

void FlaechenPanel::addbtnClick()
{
    // The check runs again first, so the refusal reflects the current input even if no change
    // event fired.
    WandpanelPruefen();
    if (!m_zustand.Ablehnung.isEmpty()) {
        ShowInfo(m_zustand.Ablehnung);
        return;
    }
    einfuegen();
}

void FlaechenPanel::updatebtnClick()
{
    WandpanelPruefen();
    if (!m_zustand.Ablehnung.isEmpty()) {
        ShowInfo(m_zustand.Ablehnung);
        return;
    }
    tWand *w = WandVon(list->Core().SelectedItem());
    if (!w) {
        ShowInfo(QStringLiteral("Kein Eintrag ausgewählt"));
        return;
    }
    // The row's surface as the panel showed it, nothing typed: no edit of the room.
    if (w == eigeneZeile() && !WandpanelUnterscheidet(eingabe(), m_gezeigt)) {
        return;
    }
    aktualisieren(*w);
}

// Removes the selected row with its record. It then selects the row that moved into that index, or
// the new last row. Example with rows 0 to 3: deleting row 3 selects row 2, deleting row 1 selects
// the former row 2.
void FlaechenPanel::delbtnClick()
{
    ListViewCore &v = list->Core();
    const int index = v.ItemIndex();
    if (index < 0) {
        return;
    }
    Wandverweise::Entfernen(v.Items().GetItem(index));
    // The panel shows the surface now at the index, or none, before the room is computed:
    // what was typed for the deleted surface goes with it.
    stillWaehlen(v.ItemCount() > 0 ? v.Items().GetItem(qMin(index, v.ItemCount() - 1)) : nullptr);
    listClick();
    m_editor.RaumErgebnisAnzeigen();
    m_steuerung.SichernPruefen();
}

// Records the current input as the baseline for WandOffen and updatebtnClick, with Gezeigt set to
// null so that the baseline does not refer to itself. Also records the shown and the selected row.
// Outside a fill, the controller judges saving again.
void FlaechenPanel::gezeigtMerken(const tmylistitem *Zeile)
{
    m_gezeigt = eingabe();
    m_gezeigt.Gezeigt = nullptr;
    m_gezeigteZeile = Zeile;
    m_auswahl = list->Core().SelectedItem();
    if (!m_fuellen) {
        m_steuerung.SichernPruefen();
    }
}

// Input is pending only while the panel is enabled and the controls differ from the recorded
// baseline.
bool FlaechenPanel::WandOffen() const
{
    return Panel1->Enabled() && WandpanelUnterscheidet(eingabe(), m_gezeigt);
}

// Returns the row's record only when the selected row is the one the panel shows and the type box
// agrees with its type. A code outside 0 to WandTypAnzahl - 1 matches an empty type box. In every
// other case the panel holds a new surface.
tWand *FlaechenPanel::eigeneZeile() const
{
    const tmylistitem *zeile = list->Core().SelectedItem();
    tWand *w = zeile == m_gezeigteZeile ? WandVon(zeile) : nullptr;
    if (!w) {
        return nullptr;
    }
    // A code beyond the box's items (a damaged file) shows no choice.
    const int typ = typbox->ItemIndex();
    const bool keinTyp = w->Typ < 0 || w->Typ >= WandTypAnzahl;
    return w->Typ == typ || (typ < 0 && keinTyp) ? w : nullptr;
}

QString FlaechenPanel::WandTitel() const
{
    // Names the surface by the row it edits, or by the index a new surface would get.
    const int zeile = eigeneZeile() ? list->Core().ItemIndex() : neueZeile();
    return WandName(zeile, typbox->ItemIndex());
}

// Commits the panel for a caller that is leaving it. For refused or incomplete input it fills
// Meldung and returns the control to focus. Otherwise it updates the own row or inserts a new
// surface and returns null.
QWidget *FlaechenPanel::WandNehmen(QString &Meldung)
{
    WandpanelPruefen();
    const WandpanelZustand &z = m_zustand;
    // The control of an input; the type box for none (no code chosen).
    const auto feld = [this](QString WandpanelEingabe::*Eingabe) -> QWidget * {
        const std::span<const Wandzeile> zeilen = Wandzeilen();
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].Text == Eingabe) {
                return zahlfeld(i);
            }
        }
        using E = WandpanelEingabe;
        const std::pair<QString E::*, QWidget *> andere[] = {{&E::Ks, kwertbox},
                                                             {&E::Tnr, tnrtxt},
                                                             {&E::Wandklasse, wandklassebox},
                                                             {&E::HR, hrbox},
                                                             {&E::Fenstertyp, fenstertypbtn}};
        for (const auto &[eingabe, steuer] : andere) {
            if (eingabe == Eingabe) {
                return steuer;
            }
        }
        return typbox;
    };
    if (!z.Ablehnung.isEmpty()) {
        Meldung = z.Ablehnung;
        return feld(z.AbgelehntIn);
    }
    if (!z.Vollstaendig) {
        // As the disabled buttons name it.
        Meldung = QStringLiteral("Bitte ausfüllen: ")
                  + (z.Wartet.isEmpty() ? QStringLiteral("Typ") : z.Wartet);
        return feld(z.WartetAuf);
    }
    if (tWand *w = eigeneZeile()) {
        aktualisieren(*w);
    } else {
        einfuegen();
    }
    return nullptr;
}

void FlaechenPanel::WandVerwerfen()
{
    listClick();
}

void FlaechenPanel::fenstertypZeigen(const QString &Titel)
{
    // m_fenstertyp is what eingabe passes on as Fenstertyp; the label only displays it.
    m_fenstertyp = Titel;
    // Shown whole, whatever the title holds.
    fensterLabel->SetCaption(PlatzhalterFuellen(QStringLiteral("%a"), {Titel}));
}

void FlaechenPanel::FarbeInfolabelClick()
{
    ShowInfo(FarbeText(typbox->ItemIndex()));
}

void FlaechenPanel::tNRlabelClick()
{
    TListForm pick(QStringLiteral("Temperaturen"),
                   QStringLiteral("Raumart bzw. Erdreich|-°C"),
                   false,
                   false);
    for (const QString &zeile : TnrSommerZeilen()) {
        pick.AddLine(zeile);
    }
    // Cancelling, or confirming with no row selected, leaves tnrtxt unchanged.
    if (pick.Execute() == 1 && pick.Selected()) {
        tnrtxt->SetText(pick.Selected()->GetCellText(1));
    }
}

// Shows the I-beam sketch from the BMP_Tr resource in a modal window 50 pixels wider than the
// image. Esc sets modal result 2 to close it.
void FlaechenPanel::TRbuttonClick()
{
    constexpr quint16 kTasteEsc = 27;
    TBinaryData block(QStringLiteral("BMP_Tr"));
    const QImage bild = QImage::fromData(block.DataStream().data());
    TMyForm fenster(list->window());
    fenster.setObjectName(QStringLiteral("TraegerForm"));
    fenster.SetCaption(QStringLiteral("I-Träger in der Außenwand"));
    fenster.SetColor(clWhite);
    auto *flaeche = new QLabel(&fenster);
    flaeche->setPixmap(QPixmap::fromImage(bild));
    flaeche->setAlignment(Qt::AlignCenter);
    fenster.setFixedSize(bild.width() + 50, bild.height());
    flaeche->setGeometry(0, 0, bild.width() + 50, bild.height());
    // No button takes Esc here: the window closes on it as a dialog's Abbruch closes one.
    fenster.OnKeyDown = [&fenster](QObject *, quint16 &Key, TShiftState) {
        if (Key == kTasteEsc) {
            fenster.SetModalResult(2);
        }
    };
    fenster.ShowModal();
}

void FlaechenPanel::fenstertypbtnClick()
{
    const QList<tFenster> &fenster = Daten().Projekt.Fenster;
    if (fenster.isEmpty()) {
        ShowInfo(QStringLiteral(
                "Es wurden keine Fenster auf der Registerkarte \"Fenster\" hinterlegt."));
        return;
    }
    TListForm pick(QStringLiteral("Fenstertyp wählen"),
                   QStringLiteral("Bezeichnung|-k-Wert"),
                   false,
                   false);
    for (const tFenster &f : fenster) {
        // A "|" in a title would split the row into an extra cell, so it is replaced by a space.
        pick.AddLine(QString(f.titel).replace(u'|', u' ') + u'|' + f.kwerts);
    }
    if (pick.Execute() == 1 && pick.Selected()) {
        // The selected row's index picks the window type; QList::value gives a default tFenster
        // for an index outside the list.
        fenstertypZeigen(fenster.value(pick.Selected()->Index()).titel);
        WandpanelPruefen();
    }
}

} // namespace frigano
