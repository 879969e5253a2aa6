#include "raumeditor.h"
#include "bindungsfeld.h"
#include "kuehlanwendung.h"
#include "lastlisten.h"

#include "app/logic/baumzeilen.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/logic/kwertrechnung.h"
#include "app/logic/raumpruefung.h"
#include "app/logic/raumtexte.h"
#include "app/logic/wandpanel.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/core/formbau.h"
#include "controls/dialogs/listform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"
#include "print/vorschau/druckform.h"

#include "model/druckdokument.h"
#include "model/konstanten.h"

#include "base/binarydata.h"
#include "base/numeric.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/uiservices.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopedValueRollback>

#include <algorithm>

namespace frigano {

namespace {

constexpr int kZeile = 24;

// Empties the box's text; a read-only box keeps its text while it has items.
void leeren(TMyComboBox *Box)
{
    const QStringList items = Box->Items();
    Box->SetItems({});
    Box->SetText(QString());
    Box->SetItems(items);
}

// Selects Index, or nothing when the box has no such item (a hand-edited file).
void waehle(TMyComboBox *Box, int Index)
{
    if (Index >= 0 && Index < Box->ItemCount()) {
        Box->SetItemIndex(Index);
    } else {
        leeren(Box);
    }
}

// A stored choice: beyond the box's items (a damaged file) the box shows none and its error.
void zeigeWahl(TMyComboBox *Box, int Index)
{
    waehle(Box, Index);
    if (Index < 0 || Index >= Box->ItemCount()) {
        Box->SetFehler(true);
    }
}

// The box's choice. Without one a stored value beyond the list stays, as a stored number
// does; a stored value of the list gives none (-1).
int gewaehlt(TMyComboBox *Box, int Gespeichert, RaumWahl Liste)
{
    const int index = Box->ItemIndex();
    if (index >= 0) {
        return index;
    }
    return Gespeichert < 0 || Gespeichert >= RaumWahlAnzahl(Liste) ? Gespeichert : -1;
}

} // namespace

tWand *RaumEditor::WandVon(const tmylistitem *Zeile)
{
    return Zeile ? static_cast<tWand *>(Zeile->Data) : nullptr;
}

RaumEditor::RaumEditor(QWidget *Owner,
                       KuehlAnwendung &Anwendung,
                       KuehlSteuerung &Steuerung,
                       const TImageList &Bilder,
                       Tmylistview *Zeiten)
    : TMyPanel(Owner)
    , m_anwendung(Anwendung)
    , m_steuerung(Steuerung)
    , m_bilder(Bilder)
{
    setObjectName(QStringLiteral("RaumEditor"));
    SetBevelOuter(bvNone);
    SetAlign(alClient);
    raumeditorAufbauen();
    Lastlisten = new TLastlisten(KuehlSheet, m_steuerung, Zeiten);
    Lastlisten->SetAlign(alClient);
    raumeditorVerbinden();
    ArtControl->SetActivePage(Raum2Sheet);
}

RaumEditor::~RaumEditor()
{
    ListenLeeren();
}

Projektdaten &RaumEditor::Daten() const
{
    return m_anwendung.Daten;
}

void RaumEditor::SetRaumGeaendert(bool Value)
{
    m_steuerung.SetRaumGeaendert(Value);
}

void RaumEditor::raumeditorAufbauen()
{
    ArtControl = new TmyPageControl(this);
    ArtControl->setObjectName(QStringLiteral("ArtControl"));
    // The surface list fills the room sheet between the head bar and the sheets below.
    ArtControl->setGeometry(0, 300, 700, 250);
    ArtControl->SetAlign(alBottom);
    Raum2Sheet = formbau::blatt(ArtControl,
                                QStringLiteral("Raum2Sheet"),
                                QStringLiteral("Allgemeine Raumdaten"));
    KuehlSheet = formbau::blatt(ArtControl,
                                QStringLiteral("KuehlSheet"),
                                QStringLiteral("Kühllast"));
    WaermeSheet = formbau::blatt(ArtControl,
                                 QStringLiteral("WaermeSheet"),
                                 QStringLiteral("Wärmebedarf"));
    raumdatenAufbauen();
    kuehldatenAufbauen();
    waermedatenAufbauen();
    wandpanelAufbauen();
}

void RaumEditor::raumdatenAufbauen()
{
    QWidget *s = Raum2Sheet;
    anzraeumetxt = BindungsFeld(s,
                                "anzraeumetxt",
                                QStringLiteral("Anzahl gleicher Räume"),
                                {150, 8, 60, 0},
                                bindung::Anzahl);
    anzraeumetxt->SetHint(QStringLiteral("für Gebäudesimulation"));
    raumbtxt = BindungsFeld(s,
                            "raumbtxt",
                            QStringLiteral("Raumbreite"),
                            {150, 8 + kZeile, 60, 0},
                            bindung::RaumB);
    raumltxt = BindungsFeld(s,
                            "raumltxt",
                            QStringLiteral("Raumlänge"),
                            {150, 8 + 2 * kZeile, 60, 0},
                            bindung::RaumL);
    raumhtxt = BindungsFeld(s,
                            "raumhtxt",
                            QStringLiteral("lichte Raumhöhe"),
                            {150, 8 + 3 * kZeile, 60, 0},
                            bindung::RaumH);
    raumdtxt = BindungsFeld(s,
                            "raumdtxt",
                            QStringLiteral("Deckendicke"),
                            {150, 8 + 4 * kZeile, 60, 0},
                            bindung::RaumD);
    Label38 = formbau::label(s, "Label38", GeschosshoeheText(0, 0), {20, 12 + 5 * kZeile, 0, 0});

    MyLabel18 = formbau::label(s,
                               "MyLabel18",
                               QStringLiteral("Raumvolumen V°(sub R"),
                               {250, 10, 0, 0});
    vraumtxt = BindungsFeld(s, "vraumtxt", QString(), {390, 8, 70, 0}, bindung::VRaum);
    MyLabel2 = formbau::label(s,
                              "MyLabel2",
                              QStringLiteral("Fußbodenfläche A°(sub R"),
                              {250, 10 + kZeile, 0, 0});
    Araumtxt = BindungsFeld(s, "Araumtxt", QString(), {390, 8 + kZeile, 70, 0}, bindung::ARaum);
    acalclabel = formbau::label(s, "acalclabel", AcalcText(0), {250, 12 + 2 * kZeile, 0, 0});

    Memo1 = new TMyMemo(s);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(250, 20 + 4 * kZeile, 420, 90);
    Memo1->SetCapOben(QStringLiteral("Rauminformationen"));

    CheckBox1 = formbau::haken(s, "CheckBox1", QStringLiteral("Kühl"), {480, 8, 60, 20});
    CheckBox1->hide();
}

void RaumEditor::kuehldatenAufbauen()
{
    KuehlDatenPanel = new TMyPanel(KuehlSheet);
    KuehlDatenPanel->setObjectName(QStringLiteral("KuehlDatenPanel"));
    KuehlDatenPanel->SetBevelOuter(bvNone);
    KuehlDatenPanel->setGeometry(0, 0, 262, 220);
    KuehlDatenPanel->SetAlign(alLeft);
    QWidget *p = KuehlDatenPanel;
    bauartbox = formbau::auswahl(p,
                                 "bauartbox",
                                 QStringLiteral("Bauart"),
                                 {112, 8, 60, 0},
                                 {QStringLiteral("1"),
                                  QStringLiteral("2"),
                                  QStringLiteral("3"),
                                  QStringLiteral("4"),
                                  QStringLiteral("5"),
                                  QStringLiteral("6"),
                                  QStringLiteral("XL"),
                                  QStringLiteral("L"),
                                  QStringLiteral("M"),
                                  QStringLiteral("S")});
    sibox = formbau::auswahl(p,
                             "sibox",
                             QStringLiteral("KurzZeitSpanne"),
                             {112, 8 + kZeile, 140, 0},
                             {QStringLiteral("8 - 16 Uhr"),
                              QStringLiteral("8 - 20 Uhr"),
                              QStringLiteral("7-12 14-17 Uhr"),
                              QStringLiteral("6-12 14-18 Uhr")});
    solltxt = BindungsFeld(p,
                           "solltxt",
                           QStringLiteral("Solltemperatur [°C]"),
                           {112, 8 + 2 * kZeile, 60, 0},
                           bindung::Solltemp);
    Regelungbox = formbau::auswahl(p,
                                   "Regelungbox",
                                   QStringLiteral("Soll-Temperatur"),
                                   {112, 8 + 3 * kZeile, 146, 0},
                                   {QStringLiteral("konstante Temperatur"),
                                    QStringLiteral("gleitend nach DIN 1946-T2 (nur EDV)"),
                                    QStringLiteral("frei schwingend (Anlage aus, nur EDV)")});
    moebeltxt = BindungsFeld(p,
                             "moebeltxt",
                             QStringLiteral("Möblierung %"),
                             {112, 8 + 4 * kZeile, 60, 0},
                             bindung::Moeblierung);
    moebeltxt->SetHint(QStringLiteral("ist beim Kurzverfahren immer 20%"));
    // The caption holds markup (a dotted V, a subscript), which the check box would show as
    // it is: a label draws it beside the box, and a click on it reaches the box.
    const QRect vzuOrt(8, 12 + 5 * kZeile, 250, 20);
    vzuermitteln = formbau::haken(p, "vzuermitteln", QString(), vzuOrt);
    vzuermitteln->SetAutosize(false);
    vzuermitteln->setGeometry(vzuOrt);
    vzulabel = formbau::label(vzuermitteln, "vzulabel", VzuCaption(0), {16, 1, 0, 0});
    vzulabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RaumEditor::waermedatenAufbauen()
{
    // Labels on the left, fields in one column at x 280; the air data on the right.
    QWidget *s = WaermeSheet;
    constexpr int feldX = 280;
    const auto zeile = [](int Nr) { return 4 + Nr * kZeile; };
    tnrHlabel = formbau::label(s,
                               "tnrHlabel",
                               QStringLiteral("Norminnentemperatur °(teta °(sub i"),
                               {8, zeile(0) + 2, 0, 0});
    tnormitxt = BindungsFeld(s, "tnormitxt", QString(), {feldX, zeile(0), 60, 0}, bindung::tNormI);
    tnormitxt->SetImage(bi_DropDown);
    formbau::label(s,
                   "hoeheerdelabel",
                   QStringLiteral("Höhe UK Fenster über Erdboden h"),
                   {8, zeile(1) + 2, 0, 0});
    hoeheerdetxt = BindungsFeld(s,
                                "hoeheerdetxt",
                                QString(),
                                {feldX, zeile(1), 60, 0},
                                bindung::HoeheErde);
    formbau::label(s, "bauartHlabel", QStringLiteral("Bauart"), {8, zeile(2) + 2, 0, 0});
    bauartHbox = formbau::auswahl(s,
                                  "bauartHbox",
                                  QString(),
                                  {feldX, zeile(2), 100, 0},
                                  {QStringLiteral("leicht"),
                                   QStringLiteral("schwer"),
                                   QStringLiteral("sehr schwer")});
    taussenlabel = formbau::label(s, "taussenlabel", QString(), {100, zeile(3) + 2, 0, 0});
    formbau::label(s,
                   "betaminlabel",
                   QStringLiteral("Mindestaußenluftwechsel ß°(sub min°(-sub  [1/h]"),
                   {8, zeile(4) + 2, 0, 0});
    betamintxt = BindungsFeld(s, "betamintxt", QString(), {feldX, zeile(4), 60, 0}, bindung::BetaMin);
    formbau::label(s,
                   "innentuerlabel",
                   QStringLiteral("Anzahl der Innentüren zwischen An- und Abströmseite"),
                   {8, zeile(5) + 2, 0, 0});
    innentuerspin = BindungsFeld(s,
                                 "innentuerspin",
                                 QString(),
                                 {feldX, zeile(5), 60, 0},
                                 bindung::Innentueren);
    innentuereng = formbau::label(s,
                                  "innentuereng",
                                  InnentuerenText(0),
                                  {feldX + 64, zeile(5) + 2, 0, 0});
    tuerschellechk = formbau::haken(s,
                                    "tuerschellechk",
                                    QStringLiteral("Tür dicht (mit Schwelle)"),
                                    {8, zeile(6), 250, 20});
    unbeheiztchk = formbau::haken(s,
                                  "unbeheiztchk",
                                  QStringLiteral("Raum ist unbeheizt"),
                                  {8, zeile(7), 250, 20});

    constexpr int rechts = 420;
    constexpr int breite = 290;
    AbluftBox = new TMyGroupBox(s);
    AbluftBox->setObjectName(QStringLiteral("AbluftBox"));
    AbluftBox->SetCaption(QStringLiteral("Abluft"));
    AbluftBox->setGeometry(rechts, 4, breite, 68);
    Vablufttxt = BindungsFeld(AbluftBox,
                              "Vablufttxt",
                              QStringLiteral("Abluftüberschuß [m³/h]"),
                              {222, 18, 60, 0},
                              bindung::VAbluftstrom);
    tablufttxt = BindungsFeld(AbluftBox,
                              "tablufttxt",
                              QStringLiteral("Temperatur der nachströmenden Luft [°C]"),
                              {222, 18 + kZeile, 60, 0},
                              bindung::TAbluftstrom);
    auto *hinweis = new TMyLabel(s);
    hinweis->setObjectName(QStringLiteral("LuftwechselHinweis"));
    hinweis->SetCaption(QStringLiteral(
            "Bei Daueraufenthaltsräumen wird ein 0,5 facher stündlicher Luftwechsel angenommen.  "
            "Bei innenliegenden Sanitärräumen 4.          (DIN 18017 Teil 3)"));
    // The width first: the height follows the lines the caption wraps into.
    hinweis->setGeometry(rechts, 80, breite, 60);
    hinweis->SetAutoheight(true);
    formbau::label(s,
                   "WSchVHinweis",
                   QStringLiteral("WSchV 95 §1.6.2 beachten"),
                   {rechts, 150, 0, 0});
}

void RaumEditor::wandpanelAufbauen()
{
    Panel1 = new TMyPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 200, 700, 82);
    Panel1->SetAlign(alBottom);

    heizlabel = new TMyLabel(this);
    heizlabel->setObjectName(QStringLiteral("heizlabel"));
    heizlabel->setGeometry(0, 170, 700, 22);
    heizlabel->SetAlign(alBottom);

    list = new Tmylistview(this);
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
    for (int i = 0; i < 16; ++i) {
        const bool zahl = i >= 2 && i != 6 && i != 8 && i != 9 && i != 15;
        list->Core().Columns().Add(QString::fromUtf8(spalten[i]),
                                   -1,
                                   -1,
                                   zahl ? QStringLiteral("z") : QStringLiteral("t"));
    }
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
                                     {QStringLiteral("-"),
                                      QStringLiteral("1"),
                                      QStringLiteral("2"),
                                      QStringLiteral("3"),
                                      QStringLiteral("4"),
                                      QStringLiteral("5"),
                                      QStringLiteral("6")});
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
    tNRHlabel = formbau::label(NRpanel,
                               "tNRHlabel",
                               QStringLiteral("t°(colrot °(sub NR"),
                               {4, 7 + kZeile, 0, 0});
    tNrHtxt = BindungsFeld(NRpanel, "tNrHtxt", QString(), {40, 4 + kZeile, 60, 0}, bindung::WandTnrH);
    tNrHtxt->SetHint(QStringLiteral("Nachbarraumtemperatur im Winterfall"));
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

    for (TMyPanel *teil : {NRpanel, AWpanel, IRpanel, erdpanel, fugenPanel, AFpanel}) {
        teil->hide();
    }
    FBSchk->hide();
}

void RaumEditor::raumeditorVerbinden()
{
    const auto ruft = [this](auto &&Handler) {
        return [this, Handler](QObject *) { (this->*Handler)(); };
    };
    raumFelderBinden();
    // Room fields: a change counts as an edit when the value differs from the room's.
    for (TEdit2 *f : {anzraeumetxt, raumbtxt, raumltxt, raumhtxt, raumdtxt, vraumtxt, Araumtxt}) {
        f->OnChange = [this, f](QObject *) {
            anzraeumetxtExit();
            feldGeaendert(f);
            if (!m_fuellen && (f == raumbtxt || f == raumltxt || f == raumhtxt)) {
                masseNachfuehren();
            }
        };
    }
    anzraeumetxt->OnExit = [this](QObject *) {
        anzraeumetxtExit();
        feldGeaendert(anzraeumetxt);
    };
    Memo1->OnChange = [this](QObject *) {
        if (!m_fuellen) {
            SetRaumGeaendert(true);
        }
    };
    for (TEdit2 *f : {hoeheerdetxt, tnormitxt, innentuerspin}) {
        f->OnChange = [this, f](QObject *) { feldGeaendert(f); };
    }
    MyLabel18->OnClick = ruft(&RaumEditor::MyLabel18Click);
    MyLabel2->OnClick = ruft(&RaumEditor::MyLabel2Click);
    for (TEdit2 *f : {moebeltxt, solltxt, Vablufttxt, tablufttxt, betamintxt}) {
        f->OnExit = [this, f](QObject *) { feldVerlassen(f); };
    }
    Regelungbox->OnChange = ruft(&RaumEditor::SiboxChange);
    bauartbox->OnChange = ruft(&RaumEditor::bauartHboxChange);
    sibox->OnChange = ruft(&RaumEditor::bauartHboxChange);
    bauartHbox->OnChange = ruft(&RaumEditor::bauartHboxChange);
    unbeheiztchk->OnClick = ruft(&RaumEditor::unbeheiztchkClick);
    tuerschellechk->OnClick = ruft(&RaumEditor::SiboxChange);
    vzuermitteln->OnClick = ruft(&RaumEditor::vzuermittelnClick);
    tnrHlabel->OnClick = [this](QObject *) { tnrHlabelClick(true); };
    tnormitxt->OnButtonClick = [this](QObject *) { tnrHlabelClick(true); };
    ArtControl->OnChange = ruft(&RaumEditor::ArtControlChange);

    // Surface list and panel.
    list->Core().OnItemAdd = [](ListViewCore *, tmylistitem *li) {
        if (li && !li->Data) {
            li->Data = new tWand;
        }
    };
    list->Core().OnItemDelete = [](ListViewCore *, tmylistitem *li) {
        if (li) {
            delete WandVon(li);
            li->Data = nullptr;
        }
    };
    list->Core().OnClick = [this](ListViewCore *) { listClick(); };
    list->OnKeyUp = [this](QObject *, quint16 &, TShiftState) { listClick(); };
    typbox->OnChange = ruft(&RaumEditor::typboxChange);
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
        f->OnChange = ruft(&RaumEditor::breitetxtExit);
    }
    for (TMyCheckbox *c : {minuschk, minus2chk, anstrom2chk, anstromchk, ErdeChk, FBSchk}) {
        c->OnClick = ruft(&RaumEditor::breitetxtExit);
    }
    addbtn->OnClick = ruft(&RaumEditor::addbtnClick);
    updatebtn->OnClick = ruft(&RaumEditor::updatebtnClick);
    delbtn->OnClick = ruft(&RaumEditor::delbtnClick);
    clearbtn->OnClick = ruft(&RaumEditor::clearbtnClick);
    FarbeInfolabel->OnClick = ruft(&RaumEditor::FarbeInfolabelClick);
    tNRlabel->OnClick = ruft(&RaumEditor::tNRlabelClick);
    tNRHlabel->OnClick = [this](QObject *) { tnrHlabelClick(false); };
    tNrHtxt->OnButtonClick = [this](QObject *) { tnrHlabelClick(false); };
    TRbutton->OnClick = ruft(&RaumEditor::TRbuttonClick);
    fenstertypbtn->OnClick = ruft(&RaumEditor::fenstertypbtnClick);
    for (Tmybtn *b : {addbtn, updatebtn, delbtn}) {
        b->SetEnabled(false);
    }
}

void RaumEditor::raumFelderBinden()
{
    // In the order the apply takes them: the general room data, the cooling load's (set
    // temperature before the span's refusal, furnishing after it), then the heating load's.
    m_felder = {
            {anzraeumetxt,
             &bindung::Anzahl,
             [](const tRaum &a) { return double(a.Anzahl); },
             [](tRaum &a, double v) { a.Anzahl = roundToInt(v); }},
            {raumbtxt,
             &bindung::RaumB,
             [](const tRaum &a) { return a.RaumB; },
             [](tRaum &a, double v) { a.RaumB = v; }},
            {raumltxt,
             &bindung::RaumL,
             [](const tRaum &a) { return a.RaumL; },
             [](tRaum &a, double v) { a.RaumL = v; }},
            {raumhtxt,
             &bindung::RaumH,
             [](const tRaum &a) { return a.RaumH; },
             [](tRaum &a, double v) { a.RaumH = v; }},
            {raumdtxt,
             &bindung::RaumD,
             [](const tRaum &a) { return a.RaumD; },
             [](tRaum &a, double v) { a.RaumD = v; }},
            {vraumtxt,
             &bindung::VRaum,
             [](const tRaum &a) { return a.VRaum; },
             [](tRaum &a, double v) { a.VRaum = v; }},
            {Araumtxt,
             &bindung::ARaum,
             [](const tRaum &a) { return a.ARaum; },
             [](tRaum &a, double v) { a.ARaum = v; }},
            {solltxt,
             &bindung::Solltemp,
             [](const tRaum &a) { return a.Solltemp; },
             [](tRaum &a, double v) { a.Solltemp = v; },
             true},
            {moebeltxt,
             &bindung::Moeblierung,
             [](const tRaum &a) { return double(a.Moeblierung); },
             [](tRaum &a, double v) { a.Moeblierung = roundToInt(v); },
             true},
            {tnormitxt,
             &bindung::tNormI,
             [](const tRaum &a) { return double(a.tNormI); },
             [](tRaum &a, double v) { a.tNormI = roundToInt(v); }},
            {hoeheerdetxt,
             &bindung::HoeheErde,
             [](const tRaum &a) { return a.HoeheErde; },
             [](tRaum &a, double v) { a.HoeheErde = v; }},
            {betamintxt,
             &bindung::BetaMin,
             [](const tRaum &a) { return a.BetaMin; },
             [](tRaum &a, double v) { a.BetaMin = v; }},
            {Vablufttxt,
             &bindung::VAbluftstrom,
             [](const tRaum &a) { return double(a.VAbluftstrom); },
             [](tRaum &a, double v) { a.VAbluftstrom = roundToInt(v); }},
            {tablufttxt,
             &bindung::TAbluftstrom,
             [](const tRaum &a) { return double(a.TAbluftstrom); },
             [](tRaum &a, double v) { a.TAbluftstrom = roundToInt(v); }},
            // Stored as its absolute value; a negative one from a file is shown and refused.
            {innentuerspin,
             &bindung::Innentueren,
             [](const tRaum &a) { return double(a.Innentueren); },
             [](tRaum &a, double v) { a.Innentueren = qAbs(roundToInt(v)); }},
    };
}

const RaumEditor::RaumFeld *RaumEditor::raumFeld(const TEdit2 *Feld) const
{
    for (const RaumFeld &f : m_felder) {
        if (f.Feld == Feld) {
            return &f;
        }
    }
    return nullptr;
}

bool RaumEditor::feldUnterscheidet(const TEdit2 *Feld) const
{
    const RaumFeld *f = raumFeld(Feld);
    return f && BindungUnterscheidet(Feld, *f->Bindung, f->Lesen(Daten().Arbeitsraum));
}

bool RaumEditor::felderUnterscheiden() const
{
    const tRaum &a = Daten().Arbeitsraum;
    const tRaum *gespeichert = RaumVon(a.Listeneintrag);
    const tRaum &raum = gespeichert ? *gespeichert : a;
    const bool kuehl = CheckBox1->Checked();
    return std::any_of(m_felder.cbegin(), m_felder.cend(), [&](const RaumFeld &f) {
        return (kuehl || !f.NurKuehl) && BindungUnterscheidet(f.Feld, *f.Bindung, f.Lesen(raum));
    });
}

void RaumEditor::feldGeaendert(const TEdit2 *Feld)
{
    // A value typed back to the stored one leaves nothing to secure, unless more was edited.
    if (!m_fuellen && raumFeld(Feld)) {
        m_steuerung.RaumFelderGeaendert(felderUnterscheiden());
    }
}

void RaumEditor::feldVerlassen(const TEdit2 *Feld)
{
    if (!m_fuellen && feldUnterscheidet(Feld)) {
        // A refusal stays quiet here: the field shows its error, "sichern" and the
        // calculations say it (once, not again for the click that moved the focus).
        QScopedValueRollback<bool> still(m_still, true);
        feldGeaendert(Feld);
        RaumErgebnisAnzeigen();
    }
}

Zahllesung RaumEditor::feldWert(const RaumFeld &F) const
{
    const double gespeichert = F.Lesen(Daten().Arbeitsraum);
    Zahllesung l = BindungUebernehmen(F.Feld, *F.Bindung, gespeichert);
    if (!F.Feld->Enabled() && !l.Meldung.isEmpty()) {
        // A disabled field (an unheated room's) keeps the room's value; it is not asked.
        l.Meldung.clear();
        l.Wert = gespeichert;
    }
    return l;
}

bool RaumEditor::feldAblehnen(const RaumFeld &F, const QString &Meldung)
{
    return ablehnenBei(F.Feld, Meldung);
}

bool RaumEditor::ablehnenBei(QWidget *Feld, const QString &Meldung)
{
    if (m_still) {
        return false;
    }
    // The sheet's change and the focus's move apply again: quietly, the message is said.
    QScopedValueRollback<bool> meldet(m_meldet, true);
    ShowInfo(Meldung);
    for (TmyTabSheet *blatt : {Raum2Sheet, KuehlSheet, WaermeSheet}) {
        if (blatt->isAncestorOf(Feld)) {
            ArtControl->SetActivePage(blatt);
        }
    }
    Feld->setFocus();
    return false;
}

bool RaumEditor::pruefungAblehnen(const QList<RaumFehler> &Fehler)
{
    const RaumFehler &f = Fehler.first();
    const QString meldung = RaumFehlerMeldung(Daten().Arbeitsraum, Fehler);
    if (f.Wand >= 0) {
        // The surface row, in the panel.
        if (!m_still) {
            QScopedValueRollback<bool> meldet(m_meldet, true);
            list->Core().SelectItem(list->Core().Items().GetItem(f.Wand));
        }
        return ablehnenBei(list, meldung);
    }
    QWidget *feld = list;
    switch (f.Wahl) {
    case RaumWahl::Bauart:
        feld = bauartbox;
        break;
    case RaumWahl::SiBereich:
        feld = sibox;
        break;
    case RaumWahl::Regelung:
        feld = Regelungbox;
        break;
    case RaumWahl::BauartH:
        feld = bauartHbox;
        break;
    case RaumWahl::Keine:
        for (const RaumFeld &r : std::as_const(m_felder)) {
            if (r.Bindung == f.Bindung) {
                feld = r.Feld;
            }
        }
        break;
    }
    return ablehnenBei(feld, meldung);
}

void RaumEditor::KWertListeFuellen()
{
    const QStringList items = KWertItems(Daten().Projekt.KWerte);
    if (kwertbox) {
        kwertbox->SetItems(items);
        if (FensterKwertbox) {
            FensterKwertbox->AssignItems(kwertbox);
        }
    } else if (FensterKwertbox) {
        FensterKwertbox->SetItems(items);
    }
}

void RaumEditor::ListenLeeren()
{
    list->Core().ClearItems();
    Lastlisten->LastlistenLeeren();
}

void RaumEditor::RaumZuForm()
{
    tRaum &a = Daten().Arbeitsraum;
    // An exception restores the flag; a fill ends with it cleared, and a room without a row
    // keeps it set until the next fill.
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    m_volumenNach = -1.0;
    m_flaecheNach = -1.0;
    // The result line is the shown room's, written when its results are shown.
    heizlabel->SetCaption(QString());
    const bool mitZeile = a.Listeneintrag != nullptr;
    if (RaumFreigeben) {
        RaumFreigeben(mitZeile);
    }
    if (!mitZeile) {
        keinRaum();
        fuellen.commit();
        return;
    }
    Memo1->SetText(a.memo);
    // Every number as the room holds it; one beyond its field's bounds shows its error.
    for (const RaumFeld &f : std::as_const(m_felder)) {
        BindungZeigen(f.Feld, *f.Bindung, f.Lesen(a));
    }

    const bool heiz = (a.Typ & 1) != 0;
    const bool kuehl = (a.Typ & 2) != 0;
    WaermeSheet->SetTabVisible(heiz);
    KuehlSheet->SetTabVisible(kuehl);
    if (KuehlknoepfeZeigen) {
        KuehlknoepfeZeigen(kuehl);
    }
    CheckBox1->SetChecked(kuehl);

    if (heiz) {
        zeigeWahl(bauartHbox, a.BauartH);
        bauartHboxChange();
    }
    tuerschellechk->SetChecked(a.TuerMitSchwelle);
    unbeheiztchk->SetChecked(a.unbeheizt);

    if (kuehl) {
        zeigeWahl(bauartbox, a.Bauart);
        zeigeWahl(sibox, a.SiBereich);
        zeigeWahl(Regelungbox, a.Regelung);
        m_vzuTag = a.VzuT;
        vzuermitteln->SetChecked(a.VZuermitteln);
        vzulabel->SetCaption(QStringLiteral("V,zu ermitteln"));
        Lastlisten->LastlistenFuellen(a);
    }

    Panel1->SetEnabled(true);
    list->Core().ClearItems();
    for (const tWand &w : std::as_const(a.Waende)) {
        tmylistitem *zeile = list->Core().AddItem(QString(16, u'|'));
        *WandVon(zeile) = w;
    }

    if (heiz) {
        unbeheiztchkClick();
    }
    RaumErgebnisAnzeigen();
    if (list->Core().ItemCount() > 0) {
        list->Core().SelectItem(list->Core().FirstItem());
    } else {
        keineWand();
    }
    if (RaumsheetWaehlen) {
        RaumsheetWaehlen();
    }
    m_fuellen = false;
    fuellen.commit();
}

void RaumEditor::keinRaum()
{
    // Nothing of a room shown before stays, also after the project was replaced.
    for (const RaumFeld &f : std::as_const(m_felder)) {
        f.Feld->SetText(QString());
    }
    Memo1->SetText(QString());
    for (TMyComboBox *b : {bauartbox, sibox, Regelungbox, bauartHbox}) {
        leeren(b);
    }
    for (TMyCheckbox *c : {vzuermitteln, tuerschellechk, unbeheiztchk}) {
        c->SetChecked(false);
    }
    for (TMyLabel *l : {Label38, acalclabel, taussenlabel, innentuereng, heizlabel}) {
        l->SetCaption(QString());
    }
    ListenLeeren();
    keineWand();
    // Without a room there is nothing to secure.
    SetRaumGeaendert(false);
}

void RaumEditor::keineWand()
{
    // No surface of the room before stays in the panel: no code, no window type.
    Wand = tWand();
    leeren(typbox);
    fensterLabel->SetCaption(Wand.fenstertyp);
    anstrom2chk->SetChecked(false);
    anstromchk->SetChecked(false);
    listClick();
}

bool RaumEditor::Form2cool()
{
    if (m_fuellen || m_meldet) {
        return false;
    }
    Log(QStringLiteral("Form2cool"), 0);
    tRaum &a = Daten().Arbeitsraum;
    const bool kuehl = CheckBox1->Checked();
    // A number the field refuses (beyond its bounds, typed or stored, or missing) refuses the
    // apply before anything is taken; the room keeps its values and nothing is calculated.
    QList<std::pair<const RaumFeld *, double>> werte;
    for (const RaumFeld &f : std::as_const(m_felder)) {
        if (f.NurKuehl && !kuehl) {
            continue;
        }
        const Zahllesung l = feldWert(f);
        if (!l.Meldung.isEmpty()) {
            return feldAblehnen(f, l.Meldung);
        }
        werte.append({&f, l.Wert});
    }
    // So do the project's: the calculations read them.
    if (Projektseite) {
        const QString meldung = Projektseite->Ablehnung();
        if (!meldung.isEmpty()) {
            if (!m_still) {
                QScopedValueRollback<bool> meldet(m_meldet, true);
                ShowInfo(meldung);
            }
            return false;
        }
    }
    // A room always keeps the heating load.
    a.Typ = 1 + (kuehl ? 2 : 0);
    // The values read above, in the order of m_felder, up to and with Letztes (all: nullptr);
    // what is taken before a refusal below stays in the working room.
    qsizetype genommen = 0;
    const auto nimmBis = [&](const TEdit2 *Letztes) {
        while (genommen < werte.size()) {
            const auto &[f, wert] = werte.at(genommen++);
            f->Schreiben(a, wert);
            if (f->Feld == Letztes) {
                return;
            }
        }
    };
    nimmBis(Araumtxt);
    a.memo = Memo1->GetText();
    // A stored choice the box does not hold stays; the room check below names it.
    const int bauart = gewaehlt(bauartbox, a.Bauart, RaumWahl::Bauart);
    const int siBereich = gewaehlt(sibox, a.SiBereich, RaumWahl::SiBereich);
    const RaumAblehnung ablehnung = RaumeingabenPruefen(
            {kuehl, bauart, siBereich, unbeheiztchk->Checked(), a.VRaum});
    if (Fensterseite) {
        Daten().Projekt.Fenster = Fensterseite->Fensterliste();
    }

    if (kuehl) {
        a.Bauart = bauart;
        if (ablehnung == RaumAblehnung::Bauart) {
            return ablehnen(ablehnung);
        }
        nimmBis(solltxt);
        a.SiBereich = siBereich;
        if (ablehnung == RaumAblehnung::SiBereich) {
            return ablehnen(ablehnung);
        }
        a.Regelung = gewaehlt(Regelungbox, a.Regelung, RaumWahl::Regelung);
        nimmBis(moebeltxt);
        a.VZuermitteln = vzuermitteln->Checked();
        a.VzuT = m_vzuTag;
        // A class beyond the list has no room type: the room check below names it.
        if (a.Bauart < RaumWahlAnzahl(RaumWahl::Bauart)) {
            a.Raumtyp(Daten().Projekt);
        }
        Lastlisten->LastlistenUebernehmen(a);
    }

    a.BauartH = gewaehlt(bauartHbox, a.BauartH, RaumWahl::BauartH);
    nimmBis(nullptr);
    a.TuerMitSchwelle = tuerschellechk->Checked();
    a.unbeheizt = unbeheiztchk->Checked();
    if (ablehnung == RaumAblehnung::Raumvolumen) {
        return ablehnen(ablehnung);
    }

    a.Waende.clear();
    for (int i = 0; i < list->Core().ItemCount(); ++i) {
        if (const tWand *w = WandVon(list->Core().Items().GetItem(i))) {
            a.Waende.append(*w);
        }
    }
    // The whole room as every calculation checks it: choices and surfaces too.
    if (const QList<RaumFehler> fehler = RaumPruefen(a); !fehler.isEmpty()) {
        return pruefungAblehnen(fehler);
    }
    Log(QStringLiteral("Form2cool:ok"), 0);
    return true;
}

bool RaumEditor::ablehnen(RaumAblehnung Ablehnung)
{
    if (m_still) {
        return false;
    }
    QScopedValueRollback<bool> meldet(m_meldet, true);
    ShowInfo(RaumAblehnungText(Ablehnung));
    const bool raumdaten = Ablehnung == RaumAblehnung::Raumvolumen;
    ArtControl->SetActivePage(raumdaten ? Raum2Sheet : KuehlSheet);
    if (raumdaten) {
        vraumtxt->setFocus();
    } else {
        (Ablehnung == RaumAblehnung::Bauart ? bauartbox : sibox)->setFocus();
    }
    return false;
}

void RaumEditor::RaumErgebnisAnzeigen()
{
    // While the fields are filled or a message is up, nothing is applied and the list stays.
    if (m_fuellen || m_meldet) {
        return;
    }
    if (!Form2cool()) {
        // Refused: no figure of another room or of other values stays; the surfaces are
        // listed as entered, without results.
        for (TMyLabel *l : {acalclabel, innentuereng, heizlabel}) {
            l->SetCaption(QString());
        }
        ListViewCore &v = list->Core();
        for (int i = 0; i < v.ItemCount(); ++i) {
            tmylistitem *zeile = v.Items().GetItem(i);
            if (const tWand *w = WandVon(zeile)) {
                QStringList zellen = WandZellen(*w, false, false);
                zellen[7].clear();
                zellen[10].clear();
                zeile->SetText(zellen.join(u'|'));
                zeile->SetImageIndex(WandZeilenBild(w->Typ));
            }
        }
        return;
    }
    tRaum &a = Daten().Arbeitsraum;
    tProjekt &projekt = Daten().Projekt;
    acalclabel->SetCaption(AcalcText(a.acalc(projekt)));
    innentuereng->SetCaption(InnentuerenText(a.InnentuerenGezaehlt));

    const bool heiz = (a.Typ & 1) != 0;
    const bool kuehl = (a.Typ & 2) != 0;
    const bool heizansicht = ArtControl->ActivePage() == WaermeSheet || !kuehl;
    const int spalten[] = {9, 10, 11, 12, 13, 14, 15};
    for (int i : spalten) {
        if (tMyColumn *c = list->Core().Columns().GetColumn(i)) {
            c->SetVisible(i <= 10 ? !heizansicht : heizansicht);
        }
    }

    DruckDokument eigenes;
    TDruck *druck = m_anwendung.Druck();
    DruckDokument &dokument = druck ? druck->Dokument() : eigenes;
    const bool gerechnet = (heizansicht && heiz) || kuehl;
    if (heizansicht && heiz) {
        if (ArtControl->ActivePage() == KuehlSheet) {
            ArtControl->SetActivePage(WaermeSheet);
        }
        if (Projektseite) {
            Projektseite->configsheet->SetActivePage(Projektseite->waermesheet);
        }
        const double ergebnis = a.heizlast(dokument, projekt, false);
        heizlabel->SetCaption(a.Ueberlauf ? HeizlabelNichtBerechenbar(true, a.unbeheizt, false)
                                          : HeizlabelWaerme(a.unbeheizt, ergebnis, a.NennerNull));
    } else if (kuehl) {
        if (ArtControl->ActivePage() == WaermeSheet) {
            ArtControl->SetActivePage(KuehlSheet);
        }
        if (Projektseite) {
            Projektseite->configsheet->SetActivePage(Projektseite->kuehlsheet);
        }
        if (druck) {
            druck->clear();
        } else {
            dokument.clear();
        }
        // The line names this run's maximum: a run that computes nothing leaves none.
        a.MaxKuehllast = 0;
        a.MaxKuehllastStunde = 0;
        a.kuehllast(dokument, projekt, *Daten().Tabellen, projekt.WerteEDV, false);
        heizlabel->SetCaption(a.Ueberlauf
                                      ? HeizlabelNichtBerechenbar(false, false, projekt.WerteEDV)
                                      : HeizlabelKuehl(projekt.WerteEDV,
                                                       projekt.Uhrzeit,
                                                       a.MaxKuehllast,
                                                       a.MaxKuehllastStunde));
    }
    // A result beyond the room's fields (values from a damaged file) is named, not thrown.
    if (gerechnet && a.Ueberlauf) {
        ShowInfo(NichtBerechenbarMeldung(a.Titel, *a.Ueberlauf));
    }
    wandZeilenAnzeigen(heizansicht && heiz);
    if (m_steuerung.SkizzeAktualisieren) {
        m_steuerung.SkizzeAktualisieren(list->Core().ItemIndex());
    }
    list->Core().Repaint();
}

void RaumEditor::wandZeilenAnzeigen(bool Heizansicht)
{
    tRaum &a = Daten().Arbeitsraum;
    a.acalc(Daten().Projekt);
    ListViewCore &v = list->Core();
    for (int i = 0; i < v.ItemCount() && i < a.Waende.size(); ++i) {
        tmylistitem *zeile = v.Items().GetItem(i);
        const tWand &w = a.Waende.at(i);
        zeile->SetText(WandZellen(w, Heizansicht, a.unbeheizt).join(u'|'));
        zeile->SetImageIndex(WandZeilenBild(w.Typ));
        if (tWand *eigen = WandVon(zeile)) {
            eigen->Flaeche = w.Flaeche;
        }
    }
}

void RaumEditor::ArtControlChange()
{
    RaumErgebnisAnzeigen();
}

void RaumEditor::SiboxChange()
{
    if (!m_fuellen) {
        SetRaumGeaendert(true);
        RaumErgebnisAnzeigen();
    }
}

void RaumEditor::anzraeumetxtExit()
{
    // No floor height from a size its field refuses or without a clear height; a ceiling
    // thickness not given counts as none.
    const Zahllesung h = feldWert(*raumFeld(raumhtxt));
    const Zahllesung d = feldWert(*raumFeld(raumdtxt));
    const bool ohne = !h.Meldung.isEmpty() || !d.Meldung.isEmpty() || h.Leer;
    Label38->SetCaption(ohne ? QString() : GeschosshoeheText(h.Wert, d.Wert));
}

bool RaumEditor::masseProdukt(std::initializer_list<const TEdit2 *> Felder,
                              double &Produkt,
                              bool Melden)
{
    Produkt = 1.0;
    bool leer = false;
    for (const TEdit2 *feld : Felder) {
        const RaumFeld &f = *raumFeld(feld);
        const Zahllesung l = feldWert(f);
        if (!l.Meldung.isEmpty()) {
            return Melden ? feldAblehnen(f, l.Meldung) : false;
        }
        leer = leer || l.Leer;
        Produkt *= l.Wert;
    }
    return !leer;
}

void RaumEditor::MyLabel18Click()
{
    // The field's change flags the edit when the volume differs.
    double volumen = 0.0;
    if (masseProdukt({raumbtxt, raumhtxt, raumltxt}, volumen)) {
        BindungZeigen(vraumtxt, bindung::VRaum, volumen);
    }
}

void RaumEditor::MyLabel2Click()
{
    double flaeche = 0.0;
    if (masseProdukt({raumbtxt, raumltxt}, flaeche)) {
        BindungZeigen(Araumtxt, bindung::ARaum, flaeche);
    }
}

void RaumEditor::masseNachfuehren()
{
    const auto nachfuehren = [this](std::initializer_list<const TEdit2 *> Masse,
                                    TEdit2 *Feld,
                                    const Zahlbindung &Bindung,
                                    double &Nach) {
        // A value typed over the one filled in is the user's and stays.
        const Zahllesung jetzt = feldWert(*raumFeld(Feld));
        const bool frei = jetzt.Meldung.isEmpty()
                          && (jetzt.Leer || jetzt.Wert == 0.0
                              || (Nach >= 0.0 && jetzt.Wert == Nach));
        double produkt = 0.0;
        if (!frei || !masseProdukt(Masse, produkt, false) || produkt > Bindung.Max) {
            return;
        }
        BindungZeigen(Feld, Bindung, produkt);
        Nach = feldWert(*raumFeld(Feld)).Wert;
    };
    nachfuehren({raumbtxt, raumhtxt, raumltxt}, vraumtxt, bindung::VRaum, m_volumenNach);
    nachfuehren({raumbtxt, raumltxt}, Araumtxt, bindung::ARaum, m_flaecheNach);
}

void RaumEditor::unbeheiztchkClick()
{
    const bool an = !unbeheiztchk->Checked();
    tnormitxt->SetEnabled(an);
    hoeheerdetxt->SetEnabled(an);
    bauartHbox->SetEnabled(an);
    innentuerspin->SetEnabled(an);
    tuerschellechk->SetEnabled(an);
    if (!m_fuellen) {
        SetRaumGeaendert(true);
    }
    RaumErgebnisAnzeigen();
}

void RaumEditor::bauartHboxChange()
{
    tRaum &a = Daten().Arbeitsraum;
    const tProjekt &projekt = Daten().Projekt;
    a.BauartH = gewaehlt(bauartHbox, a.BauartH, RaumWahl::BauartH);
    a.acalc(projekt);
    taussenlabel->SetCaption(TaussenText(projekt.tNormA, a.tNormAKorrigiert));
    if (!m_fuellen) {
        SetRaumGeaendert(true);
    }
}

void RaumEditor::vzuermittelnClick()
{
    if (!m_fuellen) {
        if (vzuermitteln->Checked()) {
            QString text = m_vzuTag == 0 ? QString() : QString::number(m_vzuTag);
            bool zahl = false;
            int wert = 0;
            if (InputDlgText(QStringLiteral("Zuluftvolumenstrom ermitteln"),
                             QStringLiteral("Zuluft-Temperatur [°C]:"),
                             text)) {
                wert = text.trimmed().toInt(&zahl);
            }
            if (!zahl) {
                // Cancelled, or no temperature: the box stays as it was.
                vzuermitteln->SetChecked(false);
                return;
            }
            m_vzuTag = wert;
        }
        SetRaumGeaendert(true);
    }
    vzulabel->SetCaption(VzuCaption(m_vzuTag));
}

void RaumEditor::tnrHlabelClick(bool AusNormtemperatur)
{
    tRaum &a = Daten().Arbeitsraum;
    a.acalc(Daten().Projekt);
    TListForm pick(QStringLiteral("Temperaturen - nach DIN 4701"),
                   QStringLiteral("Raumart|-°C"),
                   false,
                   false);
    for (const QString &zeile : TnrHeizZeilen(TnrHeizBlock(), a.tNormAKorrigiert)) {
        tmylistitem *z = pick.AddLine(zeile);
        if (!zeile.contains(u'|')) {
            z->TitelZeile = true;
        }
    }
    if (pick.Execute() != 1 || !pick.Selected()) {
        return;
    }
    const QString temperatur = pick.Selected()->GetCellText(1);
    if (temperatur.isEmpty()) {
        return;
    }
    // Shown as it is: a temperature beyond the field's bounds is its error, not its bound.
    if (AusNormtemperatur) {
        BindungZeigen(tnormitxt, bindung::tNormI, double(myStrToInt64(temperatur)));
    } else {
        BindungZeigen(tNrHtxt, bindung::WandTnrH, double(myStrToInt64(temperatur)));
    }
}

void RaumEditor::HRboxFuellen()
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
    hrbox->SetItemIndex(index >= 0 ? index : 0);
    hrbox->SetEnabled(!HROhneWahl(typ));
}

void RaumEditor::typboxChange()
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

void RaumEditor::breitetxtExit()
{
    WandpanelPruefen();
}

void RaumEditor::WandpanelPruefen()
{
    if (m_fuellen) {
        return;
    }
    const tRaum &a = Daten().Arbeitsraum;
    tmylistitem *zeile = list->Core().SelectedItem();
    const tWand *zeilenWand = WandVon(zeile);

    WandpanelEingabe e;
    e.Typ = typbox->ItemIndex();
    e.Kuehlung = (a.Typ & 2) != 0;
    e.Wand = Wand;
    e.Anz = anztxt->Text();
    e.Breite = breitetxt->Text();
    e.Hoehe = hoehetxt->Text();
    e.Ks = kwertbox->Text();
    e.Tnr = tnrtxt->Text();
    e.TnrH = tNrHtxt->Text();
    e.FugenA = FugenAtxt->Text();
    e.Wandklasse = wandklassebox->Text();
    e.Z = ztxt->Text();
    e.HR = hrbox->Text();
    e.Fenstertyp = fensterLabel->Caption();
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

    const WandpanelZustand z = frigano::WandpanelPruefen(e, Daten().Projekt);
    Wand = z.Wand;
    m_wandAblehnung = z.Ablehnung;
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
        if (!z.FBSCaption.isEmpty()) {
            FBSchk->SetCaption(z.FBSCaption);
            FBSchk->SetHint(z.FBSHint);
        }
        hoehetxt->SetCapLinks(z.HoeheCaption);
        absobox->SetEnabled(z.FarbeAn);
        FarbeInfolabel->SetEnabled(z.FarbeAn);
        hrbox->SetEnabled(z.HRAn);
        if (hrbox->Text() != z.HRText) {
            if (z.HRText.isEmpty()) {
                leeren(hrbox);
            } else {
                hrbox->SetText(z.HRText);
            }
        }
        if (z.TnrSichtbar && tnrtxt->Text() != z.TnrText) {
            tnrtxt->SetText(z.TnrText);
        }
        if (z.AbsoLaden != 0) {
            absobox->SetItems(FarbItems(z.AbsoLaden));
            m_absoListe = z.AbsoLaden;
            waehle(absobox, z.AbsoIndex);
        }
        if (z.fugenPanel) {
            const QString text = FugenAtxt->Text();
            FugenAtxt->SetItems(FugenItems());
            FugenAtxt->SetText(text);
        }
        if (z.ErdeAus) {
            ErdeChk->SetChecked(false);
        }
        kwertbox->SetFehler(z.FehlerKs);
        // The message first: its writer runs the field's check, which clears the flag.
        tnrtxt->SetFehlertext(z.MeldungTnr);
        tnrtxt->SetFehler(z.FehlerTnr);
        fenstertypbtn->SetFehler(z.FehlerTyp);
        addbtn->SetEnabled(z.Einfuegen);
        updatebtn->SetEnabled(z.Aktualisieren);
        wandpanelOrdnen();
    }
    if (z.Meldung) {
        ShowInfo(kSchattenUndErde);
    }
}

void RaumEditor::wandpanelOrdnen()
{
    int x = BreitePanel->x();
    for (TMyPanel *teil : {BreitePanel, AFpanel, IRpanel, NRpanel, AWpanel, fugenPanel, erdpanel}) {
        if (!teil->isHidden()) {
            teil->move(x, 0);
            x += teil->width() + 2;
        }
    }
}

void RaumEditor::WandZeileSetzen(int Index, const tWand &Record, bool Auswahl)
{
    tmylistitem *zeile = list->Core().Items().GetItem(Index);
    if (tWand *w = WandVon(zeile)) {
        *w = Record;
        if (Auswahl) {
            list->Core().SelectItem(zeile);
        }
    }
}

void RaumEditor::listClick()
{
    const tWand *w = WandVon(list->Core().SelectedItem());
    if (!w) {
        clearbtnClick();
        return;
    }
    const bool kuehl = (Daten().Arbeitsraum.Typ & 2) != 0;
    // An exception restores the flag; the fill ends with it cleared.
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    Wand = *w;
    waehle(typbox, Wand.Typ);
    HRboxFuellen();
    BindungZeigen(anztxt, bindung::WandAnz, Wand.Anz);
    if (Wand.Typ != WandAF && Wand.Typ != WandIR) {
        BindungZeigen(breitetxt, bindung::WandBreite, Wand.Breite);
        BindungZeigen(hoehetxt, bindung::WandHoehe, Wand.Hoehe);
        kwertbox->SetText(Wand.Ks);
        minuschk->SetChecked(Wand.Abzug);
    }
    if (m_steuerung.SkizzeAktualisieren) {
        m_steuerung.SkizzeAktualisieren(list->Core().ItemIndex());
    }
    if (kuehl) {
        waehle(wandklassebox, Wand.Bauart < 0 ? 0 : Wand.Bauart);
    }
    switch (Wand.Typ) {
    case WandAW:
    case WandDA:
        if (kuehl) {
            BindungZeigen(ztxt, bindung::WandZ, Wand.z);
            waehle(wandklassebox, Wand.Bauart < 0 ? 0 : Wand.Bauart);
            const int liste = Wand.Typ == WandAW ? 1 : 2;
            absobox->SetItems(FarbItems(liste));
            m_absoListe = liste;
            waehle(absobox, Wand.abso);
        }
        break;
    case WandAF:
        fensterLabel->SetCaption(Wand.fenstertyp);
        anstrom2chk->SetChecked(Wand.Anstrom);
        minus2chk->SetChecked(Wand.Abzug);
        ErdeChk->SetChecked(false);
        if (kuehl) {
            FBSchk->SetChecked(Wand.FBS);
        }
        break;
    case WandAT:
        BindungZeigen(FugenAtxt, bindung::WandFugenA, Wand.FugenA);
        anstromchk->SetChecked(Wand.Anstrom);
        break;
    default:
        break;
    }
    if (Wand.Typ == WandIT || Wand.Typ == WandIW || Wand.Typ == WandDE || Wand.Typ == WandFB) {
        if (kuehl) {
            tnrtxt->SetText(Wand.tnr);
        }
        BindungZeigen(tNrHtxt, bindung::WandTnrH, Wand.tnrh);
    }
    if (Wand.Typ == WandFB || Wand.Typ == WandAW || Wand.Typ == WandDA) {
        if (Wand.Typ != WandDA) {
            ErdeChk->SetChecked(Wand.erde);
        }
        if (kuehl || Wand.Typ == WandFB) {
            FBSchk->SetChecked(Wand.FBS);
        }
    }
    m_fuellen = false;
    fuellen.commit();
    WandpanelPruefen();
}

void RaumEditor::clearbtnClick()
{
    // The flag as before when done.
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    leeren(hrbox);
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
    anztxt->SetVal(1);
    minuschk->SetChecked(false);
    minus2chk->SetChecked(false);
    absobox->SetItems({});
    absobox->SetItemIndex(-1);
    m_absoListe = -2;
    wandklassebox->SetItemIndex(0);
    ztxt->SetVal(0);
    ErdeChk->SetChecked(false);
    FBSchk->SetChecked(false);
    m_fuellen = false;
    WandpanelPruefen();
}

void RaumEditor::addbtnClick()
{
    WandpanelPruefen();
    if (!m_wandAblehnung.isEmpty()) {
        ShowInfo(m_wandAblehnung);
        return;
    }
    ListViewCore &v = list->Core();
    const int gewaehlt = v.ItemIndex();
    tmylistitem *zeile = nullptr;
    if (gewaehlt < 0 || gewaehlt == v.ItemCount() - 1) {
        zeile = v.AddItem(QString(16, u'|'));
    } else if (gewaehlt == 0) {
        zeile = v.InsertItem(0, QString(16, u'|'));
    } else {
        zeile = v.InsertItem(gewaehlt + 1, QString(16, u'|'));
    }
    *WandVon(zeile) = Wand;
    const bool klick = v.FocusClick;
    v.FocusClick = false;
    v.SelectItem(zeile);
    v.FocusClick = klick;
    SetRaumGeaendert(true);
    RaumErgebnisAnzeigen();
    WandpanelPruefen();
}

void RaumEditor::updatebtnClick()
{
    WandpanelPruefen();
    if (!m_wandAblehnung.isEmpty()) {
        ShowInfo(m_wandAblehnung);
        return;
    }
    tWand *w = WandVon(list->Core().SelectedItem());
    if (!w) {
        ShowInfo(QStringLiteral("Kein Eintrag ausgewählt"));
        return;
    }
    *w = Wand;
    SetRaumGeaendert(true);
    RaumErgebnisAnzeigen();
}

void RaumEditor::delbtnClick()
{
    ListViewCore &v = list->Core();
    const int index = v.ItemIndex();
    if (index < 0) {
        return;
    }
    v.Items().Delete(index, false);
    SetRaumGeaendert(true);
    RaumErgebnisAnzeigen();
    if (v.ItemCount() > 0) {
        v.SelectItem(v.Items().GetItem(qMin(index, v.ItemCount() - 1)));
    } else {
        listClick();
    }
}

void RaumEditor::FarbeInfolabelClick()
{
    ShowInfo(FarbeText(typbox->ItemIndex()));
}

void RaumEditor::tNRlabelClick()
{
    TListForm pick(QStringLiteral("Temperaturen"),
                   QStringLiteral("Raumart bzw. Erdreich|-°C"),
                   false,
                   false);
    for (const QString &zeile : TnrSommerZeilen()) {
        pick.AddLine(zeile);
    }
    if (pick.Execute() == 1 && pick.Selected()) {
        tnrtxt->SetText(pick.Selected()->GetCellText(1));
    }
}

void RaumEditor::TRbuttonClick()
{
    TBinaryData block(QStringLiteral("BMP_Tr"));
    const QImage bild = QImage::fromData(block.DataStream().data());
    TMyForm fenster(window());
    fenster.setObjectName(QStringLiteral("TraegerForm"));
    fenster.SetCaption(QStringLiteral("I-Träger in der Außenwand"));
    fenster.SetColor(clWhite);
    auto *flaeche = new QLabel(&fenster);
    flaeche->setPixmap(QPixmap::fromImage(bild));
    flaeche->setAlignment(Qt::AlignCenter);
    fenster.setFixedSize(bild.width() + 50, bild.height());
    flaeche->setGeometry(0, 0, bild.width() + 50, bild.height());
    fenster.ShowModal();
}

void RaumEditor::fenstertypbtnClick()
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
        pick.AddLine(QString(f.titel).replace(u'|', u' ') + u'|' + f.kwerts);
    }
    if (pick.Execute() == 1 && pick.Selected()) {
        fensterLabel->SetCaption(fenster.value(pick.Selected()->Index()).titel);
        WandpanelPruefen();
    }
}

} // namespace frigano
