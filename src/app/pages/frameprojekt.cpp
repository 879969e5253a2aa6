/*
 * The project page: a header panel with dates, editor and remark above a page control with a
 * cooling-load sheet, a heat-demand sheet and a project-properties sheet. The constructor builds
 * all widgets and then `verbinden` ties the number fields to the project's rows through `m_felder`
 * and routes every change to one handler. `LadeProjekt` fills the fields from a `Projektkopf` with
 * change reports held back by `m_laden`, remembering each shown text. `SpeichereProjekt` writes
 * them back, keeping stored values wherever a field still shows what was loaded. `Ablehnung` and
 * `AblehnungZeigen` report a refused value and lead to its field.
 */
#include "frameprojekt.h"

#include "app/logic/projektseite.h"
#include "app/logic/projektpruefung.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/zahlbindung.h"
#include "app/felder/bindungsfeld.h"
#include "app/mainwindow/kuehlanwendung.h"

#include "controls/choice/mycheckbox.h"
#include "controls/choice/mygroupbox.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/formbau.h"
#include "controls/dialogs/listform.h"
#include "controls/edit/edit2.h"
#include "controls/edit/mycombobox.h"
#include "controls/edit/mymemo.h"
#include "controls/listview/listviewcore.h"
#include "controls/listview/mycolumns.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/mypanel.h"

#include "print/vorschau/druckform.h"

#include "base/binarydata.h"
#include "base/numeric.h"
#include "base/colorvalues.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

#include "model/projekt.h"

#include <QLocale>

#include <tuple>

namespace frigano {

namespace {

// Vertical pitch in pixels between two rows of fields; the layouts below step their y by multiples
// of it.
constexpr int kZeile = 26;
// Bounds of the outdoor temperatures (design and long-term mean), °C.

// The rows of a list block from the second line on.
QStringList listenzeilen(const QString &Block)
{
    // The first line of the block is dropped, so a block of one line, or none, yields an empty
    // list.
    TBinaryData daten(Block);
    return daten.Lines().mid(1);
}

// Selects the row whose first cell equals Text.
void zeileWaehlen(TListForm &Liste, const QString &Text)
{
    // A linear scan in which the first row whose first cell matches exactly is selected; with no
    // match the list's selection stays as it was.
    ListViewCore &core = Liste.View()->Core();
    for (int i = 0; i < core.ItemCount(); ++i) {
        tmylistitem *z = core.Items().GetItem(i);
        if (z->GetCellText(0) == Text) {
            core.SelectItem(z);
            return;
        }
    }
}

} // namespace

// The order matters: the sheets must exist before `verbinden`, which reads every field they
// create.
TFrame_Projekt::TFrame_Projekt(QWidget *Owner, const TImageList *Images, KuehlAnwendung &Anwendung)
    : tmyFrame(Owner)
    , m_anwendung(Anwendung)
{
    setObjectName(QStringLiteral("Frame_Projekt"));
    kopfAufbauen();
    configsheet = new TmyPageControl(this);
    configsheet->setObjectName(QStringLiteral("configsheet"));
    configsheet->SetImages(Images);
    configsheet->SetAlign(alClient);
    kuehlsheetAufbauen();
    waermesheetAufbauen();
    eigenschaftenAufbauen();
    // The cooling-load sheet is the one shown first.
    configsheet->SetActivePage(kuehlsheet);
    verbinden();
}

TFrame_Projekt::~TFrame_Projekt() = default;

void TFrame_Projekt::kopfAufbauen()
{
    kopfpanel = new TMyPanel(this);
    kopfpanel->setObjectName(QStringLiteral("kopfpanel"));
    // Two rows of fields at y 6 and 6 + 26; the height is 2 * 26 + 10 = 62.
    kopfpanel->setGeometry(0, 0, 700, 2 * kZeile + 10);
    kopfpanel->SetAlign(alTop);
    kopfpanel->SetBevelOuter(bvNone);
    createdatumtxt = formbau::textFeld(kopfpanel,
                                       "createdatumtxt",
                                       QStringLiteral("Erstellungsdatum"),
                                       {110, 6, 90, 0});
    createdatumtxt->SetNa_typ(na_datum);
    createdatumtxt->SetCapRechtsDatum(true);
    changetxt = formbau::textFeld(kopfpanel,
                                  "changetxt",
                                  QStringLiteral("Änderungsdatum"),
                                  {110, 6 + kZeile, 90, 0});
    changetxt->SetNa_typ(na_datum);
    bearbeitertxt = formbau::textFeld(kopfpanel,
                                      "bearbeitertxt",
                                      QStringLiteral("Bearbeiter"),
                                      {330, 6, 360, 0});
    bemerktxt = formbau::textFeld(kopfpanel,
                                  "bemerktxt",
                                  QStringLiteral("Bemerkung"),
                                  {330, 6 + kZeile, 360, 0});
}

void TFrame_Projekt::kuehlsheetAufbauen()
{
    kuehlsheet = new TmyTabSheet(configsheet);
    kuehlsheet->setObjectName(QStringLiteral("kuehlsheet"));
    kuehlsheet->SetCaption(QStringLiteral("Kühllast"));
    kuehlsheet->SetImageIndex(KuehlBild::Kuehllast);
    // The column where the fields start; the captions are placed to the left of it.
    constexpr int x = 180;
    ortKtxt = formbau::textFeld(kuehlsheet,
                                "ortKtxt",
                                QStringLiteral("gewählter Ort nach VDI 2078"),
                                {x, 10, 200, 0});
    ortKtxt->SetImage(bi_select);
    klimabox = formbau::auswahl(kuehlsheet,
                                "klimabox",
                                QStringLiteral("Kühllastzone"),
                                {x, 10 + kZeile, 50, 0});
    klimabox->SetAlignment(EditAlignment::Right);
    // Item index and zone differ by one: zone 3 is index 2, as `LadeProjekt` selects with
    // `Klimazone - 1`. `zone5Zeigen` compares the text "5" itself.
    klimabox->SetItems({QStringLiteral("1"),
                        QStringLiteral("2"),
                        QStringLiteral("3"),
                        QStringLiteral("4"),
                        QStringLiteral("5")});

    GroupBox4 = formbau::gruppe(kuehlsheet,
                                "GroupBox4",
                                QStringLiteral("Kühllastzone 5"),
                                QRect(10, 16 + 2 * kZeile, 600, 150));
    Memo5 = new TMyMemo(GroupBox4);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setGeometry(10, 22, 580, 64);
    // A field tied to `bindung::Klimazone5h`; `verbinden` enters it in `m_felder`, which shows and
    // takes its number.
    k5txt = BindungsFeld(GroupBox4,
                         "k5txt",
                         QStringLiteral("Höhe über NN"),
                         {170, 94, 70, 0},
                         bindung::Klimazone5h);
    k5txt->SetCapRechts(QStringLiteral("m"));
    k5chk = formbau::haken(GroupBox4,
                           "k5chk",
                           QStringLiteral("Lage in Nord-, Westdeutschland"),
                           {10, 122, 0, 0});
    formbau::label(GroupBox4, QString(), QStringLiteral("sonst Süddeutschland"), {260, 122, 0, 0});

    // 26 + 52 + 150 = 228, below the zone-5 group that spans 68 to 218.
    const int y = 26 + 2 * kZeile + 150;
    monatbox = formbau::auswahl(kuehlsheet,
                                "monatbox",
                                QStringLiteral("Berechnung für Monat"),
                                {x, y, 120, 0});
    uhrbox = formbau::auswahl(kuehlsheet,
                              "uhrbox",
                              QStringLiteral("Uhrzeit oder max"),
                              {x, y + kZeile, 60, 0});
    uhrbox->SetAlignment(EditAlignment::Right);
    uhrbox->SetHint(
            QStringLiteral("betrifft den Berechnungszeitpunkt für die ausführliche Berechnung"));
    // "max" is index 0. `Init` appends the hours 1 to 24, so index h stands for hour h and the
    // stored `Uhrzeit` equals the index (0 for max).
    uhrbox->SetItems({QStringLiteral("max")});
    werteedvchk = formbau::haken(kuehlsheet,
                                 "werteedvchk",
                                 QStringLiteral(
                                         "Werte auf Registerkarte Raum für EDV-Verfahren anzeigen "
                                         "(sonst Kurz-Verfahren)"),
                                 {10, y + 2 * kZeile + 6, 0, 0});
    jahrdrehenchk = formbau::haken(kuehlsheet,
                                   "jahrdrehenchk",
                                   QStringLiteral("bei Jahresverlauf-Kühllast Raum auch für andere "
                                                  "Ausrichtungen berechnen (Raum drehen)"),
                                   {10, y + 3 * kZeile, 0, 0});
    Jahrbeidechk = formbau::haken(kuehlsheet,
                                  "Jahrbeidechk",
                                  QStringLiteral("Jahresverlauf nach beiden Verfahren berechnen"),
                                  {10, y + 4 * kZeile - 6, 0, 0});
}

void TFrame_Projekt::waermesheetAufbauen()
{
    waermesheet = new TmyTabSheet(configsheet);
    waermesheet->setObjectName(QStringLiteral("waermesheet"));
    waermesheet->SetCaption(QStringLiteral("Wärmebedarf"));
    waermesheet->SetImageIndex(KuehlBild::Waermebedarf);
    constexpr int x = 180;
    ortHtxt = formbau::textFeld(waermesheet,
                                "ortHtxt",
                                QStringLiteral("gewählter Ort nach DIN4701"),
                                {x, 10, 200, 0});
    ortHtxt->SetImage(bi_select);
    formbau::label(waermesheet,
                   QString(),
                   QStringLiteral("Außentemperatur °(teta °(sub a '"),
                   {10, 10 + kZeile + 2, 0, 0});
    // Design outdoor temperatures in °C: the coldest inhabited places lie near -60.
    tNormAtxt = BindungsFeld(waermesheet,
                             "tNormAtxt",
                             QString(),
                             {x, 10 + kZeile, 70, 0},
                             bindung::tNormA);
    tNormAtxt->SetCapRechts(QStringLiteral("°C"));

    // 16 + 2 * 26 = 68, the row below the place and the outdoor temperature.
    int y = 16 + 2 * kZeile;
    windbox = formbau::optionen(waermesheet,
                                "windbox",
                                QStringLiteral("Gegend"),
                                {10, y, 130, 62},
                                {QStringLiteral("windschwach"), QStringLiteral("windstark")});
    LageBox = formbau::optionen(waermesheet,
                                "LageBox",
                                QStringLiteral("Lage"),
                                {150, y, 130, 62},
                                {QStringLiteral("normal"), QStringLiteral("frei")});
    haustypbox = formbau::optionen(waermesheet,
                                   "haustypbox",
                                   QStringLiteral("Haustyp"),
                                   {290, y, 180, 62},
                                   {QStringLiteral("Einzelhaustyp (Typ I)"),
                                    QStringLiteral("Reihenhaustyp (Typ II)")});
    // The radio groups are 62 high; 68 + 70 = 138 leaves a gap of 8.
    y += 70;
    gebaeudehtxt = BindungsFeld(waermesheet,
                                "gebaeudehtxt",
                                QStringLiteral("Gebäudehöhe"),
                                {x, y, 70, 0},
                                bindung::GebaeudeH);
    gebaeudehtxt->SetCapRechts(QStringLiteral("m"));

    // 138 + 30 = 168; the group is 3 * 26 + 28 = 106 high, one row for each of its three fields.
    y += kZeile + 4;
    GroupBox6 = formbau::gruppe(waermesheet,
                                "GroupBox6",
                                QStringLiteral("Beheizte Fläche    (Räume mit t > 8°C)"),
                                QRect(10, y, 600, 3 * kZeile + 28));
    // The length takes decimals as the width does: the file keeps both with two.
    Glaengetxt = BindungsFeld(GroupBox6,
                              "Glaengetxt",
                              QStringLiteral("Länge (l) des Gebäudes"),
                              {220, 22, 70, 0},
                              bindung::GebaeudeL);
    Glaengetxt->SetCapRechts(QStringLiteral("m"));
    Glaengetxt->SetTextHint(QStringLiteral("oder die gesamt Länge der Reihenhäuser nebeneinander"));
    GBreitetxt = BindungsFeld(GroupBox6,
                              "GBreitetxt",
                              QStringLiteral("Breite (b) des Gebäudes"),
                              {220, 22 + kZeile, 70, 0},
                              bindung::GebaeudeB);
    GBreitetxt->SetCapRechts(QStringLiteral("m"));
    // Shows the text `GlaengetxtChange` builds from length and breadth; it has no field of its
    // own.
    LBlabel = new TMyLabel(GroupBox6);
    LBlabel->setObjectName(QStringLiteral("LBlabel"));
    LBlabel->SetAutosize(true);
    LBlabel->move(340, 24 + kZeile);
    LBlabel->setToolTip(QStringLiteral("Verhältnis für erdberührte Teile"));
    Abodentxt = BindungsFeld(GroupBox6,
                             "Abodentxt",
                             QStringLiteral("Beheizte Grundfläche des Gebäudes"),
                             {220, 22 + 2 * kZeile, 70, 0},
                             bindung::ABoden);
    Abodentxt->SetCapRechts(QStringLiteral("m²"));
    Abodentxt->SetTextHint(QStringLiteral(
            "wärmeabgebende Grundfläch. z.B. alle beheizte Fläche aller Reihenhäuser"));

    // 168 + 78 + 36 = 282, below the group's bottom at 274.
    y += 3 * kZeile + 36;
    formbau::label(waermesheet,
                   QString(),
                   QStringLiteral("Mittlere Grundwassertemperatur im Winter °(teta °(sub GW"),
                   {10, y + 2, 0, 0});
    // Groundwater is liquid: 0 to 40 °C.
    twassertxt = BindungsFeld(waermesheet,
                              "twassertxt",
                              QString(),
                              {280, y, 70, 0},
                              bindung::tWasser);
    formbau::label(waermesheet,
                   QString(),
                   QStringLiteral("°C  (DIN 4701: °(teta °(sub GW°(-sub  = +10°C)"),
                   {360, y + 2, 0, 0});
    y += kZeile;
    gwtiefetxt = BindungsFeld(waermesheet,
                              "gwtiefetxt",
                              QStringLiteral("Tiefe bis zum Grundwasser [m]"),
                              {280, y, 70, 0},
                              bindung::Grundwassertiefe);
    gwtiefetxt->SetCapRechts(QStringLiteral("m"));
    gwtiefetxt->SetHint(QStringLiteral("Abstand vom Gebäude bis zum Grundwasser"));
    y += kZeile;
    TMyLabel *lambda = formbau::label(waermesheet,
                                      QString(),
                                      QStringLiteral("°(lambda °(sub Erdreich"),
                                      {10, y + 2, 0, 0});
    lambda->setToolTip(QStringLiteral("Vorgabe nach DIN 4701: 1,2"));
    lamtxt = BindungsFeld(waermesheet, "lamtxt", QString(), {280, y, 70, 0}, bindung::LambdaErdreich);
    lamtxt->SetCapRechts(QStringLiteral("[W/(m K)]"));
    y += kZeile;
    TMyLabel *tal = formbau::label(waermesheet,
                                   QString(),
                                   QStringLiteral("°(teta °(sub AL"),
                                   {10, y + 2, 0, 0});
    tal->setToolTip(QStringLiteral("Mittlere Außentemperatur über eine längere Kälteperiode "));
    // θa + 15 °C is below 0 for the coldest places; a mean over a cold period lies within
    // the design temperatures' range.
    tAUlangtxt = BindungsFeld(waermesheet,
                              "tAUlangtxt",
                              QString(),
                              {280, y, 70, 0},
                              bindung::tAUlang);
    // A click on this label fills `tAUlangtxt` (see `MyLabel13Click`).
    MyLabel13 = formbau::label(waermesheet,
                               QString(),
                               QStringLiteral("°C  (DIN4701: °(teta °(sub AL°(-sub  = °(teta °(sub "
                                              "a°(-sub + 15°C )"),
                               {360, y + 2, 0, 0});
    // The name is set here because the label was built with an empty one.
    MyLabel13->setObjectName(QStringLiteral("MyLabel13"));
}

void TFrame_Projekt::eigenschaftenAufbauen()
{
    eigenschaftensheet = new TmyTabSheet(configsheet);
    eigenschaftensheet->setObjectName(QStringLiteral("eigenschaftensheet"));
    eigenschaftensheet->SetCaption(QStringLiteral("Projekteigenschaften"));
    eigenschaftensheet->SetImageIndex(KuehlBild::Projekt);
    QWidget *s = eigenschaftensheet;
    constexpr int x = 130;
    constexpr int breite = 300;
    pnrtxt = formbau::textFeld(s, "pnrtxt", QStringLiteral("Projekt-Nr."), {x, 10, 120, 0});
    p1 = formbau::textFeld(s,
                           "p1",
                           QStringLiteral("Projekt-Bezeichnung"),
                           {x, 10 + kZeile, breite, 0});
    p2 = formbau::textFeld(s, "p2", QString(), {x, 10 + 2 * kZeile, breite, 0});
    pstrassetxt = formbau::textFeld(s,
                                    "pstrassetxt",
                                    QStringLiteral("Straße"),
                                    {x, 10 + 3 * kZeile, breite, 0});
    porttxt = formbau::textFeld(s,
                                "porttxt",
                                QStringLiteral("PLZ Ort"),
                                {x, 10 + 4 * kZeile, breite, 0});

    // Builds one group with name, street and place fields, 120 from the group's left edge, and
    // writes their pointers through the reference parameters into the page's members; N1 to N3
    // become the fields' object names.
    const auto partei = [&](const char *Name,
                            const QString &Caption,
                            int Y,
                            TEdit2 *&NameFeld,
                            TEdit2 *&Strasse,
                            TEdit2 *&Ort,
                            const char *N1,
                            const char *N2,
                            const char *N3) {
        TMyGroupBox *g = formbau::gruppe(s, Name, Caption, QRect(10, Y, 440, 3 * kZeile + 28));
        NameFeld = formbau::textFeld(g, N1, QStringLiteral("Name"), {x - 10, 22, breite, 0});
        Strasse = formbau::textFeld(g,
                                    N2,
                                    QStringLiteral("Straße"),
                                    {x - 10, 22 + kZeile, breite, 0});
        Ort = formbau::textFeld(g,
                                N3,
                                QStringLiteral("PLZ Ort"),
                                {x - 10, 22 + 2 * kZeile, breite, 0});
    };
    // 20 + 5 * 26 = 150, below the project's place field at 10 + 4 * 26 = 114; the second group
    // follows at 150 + 78 + 36 = 264.
    int y = 20 + 5 * kZeile;
    partei("GroupBox1",
           QStringLiteral("Bauherr"),
           y,
           bnametxt,
           bstrassetxt,
           borttxt,
           "bnametxt",
           "bstrassetxt",
           "borttxt");
    y += 3 * kZeile + 36;
    partei("GroupBox2",
           QStringLiteral("Planer"),
           y,
           anametxt,
           astrassetxt,
           aorttxt,
           "anametxt",
           "astrassetxt",
           "aorttxt");
}

void TFrame_Projekt::verbinden()
{
    // The project's rows of numbers, each with its field; the altitude is asked in zone 5 only.
    m_felder = Feldtabelle<Projektkopf>::Aus(Projektzeilen(),
                                             {{&bindung::tNormA, tNormAtxt},
                                              {&bindung::tWasser, twassertxt},
                                              {&bindung::tAUlang, tAUlangtxt},
                                              {&bindung::Klimazone5h, k5txt},
                                              {&bindung::GebaeudeH, gebaeudehtxt},
                                              {&bindung::GebaeudeL, Glaengetxt},
                                              {&bindung::GebaeudeB, GBreitetxt},
                                              {&bindung::ABoden, Abodentxt},
                                              {&bindung::Grundwassertiefe, gwtiefetxt},
                                              {&bindung::LambdaErdreich, lamtxt}},
                                             QStringLiteral("Projektseite"));
    // One handler for most fields: `createdatumtxtChange` ignores the sender and, unless a load is
    // running, refreshes the zone-5 group and reports through `OnAenderung`.
    const TNotifyEvent aenderung = [this](QObject *Sender) { createdatumtxtChange(Sender); };
    // The boxes are cast so the braced list has the one element type `TEdit2 *`.
    for (TEdit2 *f : {createdatumtxt,
                      changetxt,
                      bearbeitertxt,
                      bemerktxt,
                      ortKtxt,
                      static_cast<TEdit2 *>(klimabox),
                      k5txt,
                      static_cast<TEdit2 *>(monatbox),
                      static_cast<TEdit2 *>(uhrbox),
                      ortHtxt,
                      tNormAtxt,
                      Abodentxt,
                      pnrtxt,
                      p1,
                      p2,
                      pstrassetxt,
                      porttxt,
                      bnametxt,
                      bstrassetxt,
                      borttxt,
                      anametxt,
                      astrassetxt,
                      aorttxt}) {
        f->OnChange = aenderung;
    }
    // These report on a click, not while typing.
    for (TEdit2 *f : {gebaeudehtxt, twassertxt, tAUlangtxt, gwtiefetxt, lamtxt}) {
        f->OnClick = aenderung;
    }
    // Check boxes and radio groups report on a click.
    for (TMyCheckbox *c : {k5chk, werteedvchk, jahrdrehenchk, Jahrbeidechk}) {
        c->OnClick = aenderung;
    }
    for (TmyRadiogroup *g : {windbox, LageBox, haustypbox}) {
        g->OnClick = aenderung;
    }
    // Length and breadth are in neither list above; their change redraws the ratio label and does
    // not call `createdatumtxtChange`.
    Glaengetxt->OnChange = [this](QObject *) { GlaengetxtChange(); };
    GBreitetxt->OnChange = [this](QObject *) { GlaengetxtChange(); };
    // The place fields' buttons open the city lists.
    ortKtxt->OnButtonClick = [this](QObject *) { ortKtxtButtonClick(); };
    ortHtxt->OnButtonClick = [this](QObject *) { ortHtxtButtonClick(); };
    MyLabel13->OnClick = [this](QObject *) { MyLabel13Click(); };
}

void TFrame_Projekt::Init()
{
    // Filling the boxes below must not report a change.
    m_laden = true;
    // Month names follow the system locale; index 6 is the seventh month, stored as `Monat` 7.
    monatbox->SetItems(MonatsnamenLang(QLocale::system()));
    monatbox->SetItemIndex(6);
    // Appended after "max", so the hour h lands at index h.
    for (int h = 1; h <= 24; ++h) {
        uhrbox->AddItem(QString::number(h));
    }
    uhrbox->SetItemIndex(0);
    Memo5->SetLines(
            {QStringLiteral("Die Höhenlagenzone 5 ist räumlich nicht abgegrenzt."),
             QStringLiteral("Höhenlagen der nördlichen und zentralen Mittelgebirge über 600 m "
                            "(z.B. Kahler Asten, Rhön), Höhenlagen der südlichen und östlichen "
                            "Mittelgebirge über 1000m (z.B. Schwarzwald, Bayerischer Wald, "
                            "Erzgebirge) sind dieser Zone zuzuordnen.")});
    Memo5->SetWordWrap(true);
    Memo5->SetReadOnly(true);
    Memo5->SetColor(clBtnFace);
    Memo5->SetColorReadonly(clBtnFace);
    // The group's state follows whatever `klimabox` shows at this point.
    zone5Zeigen();
    m_laden = false;
}

void TFrame_Projekt::LadeProjekt(const Projektkopf &Projekt)
{
    // Held during the whole load so none of the `SetText` and `SetChecked` calls below reach
    // `OnAenderung`.
    m_laden = true;
    const QList<std::pair<TEdit2 *, QString>> texte = {{pnrtxt, Projekt.pnr},
                                                       {p1, Projekt.pb1},
                                                       {p2, Projekt.pb2},
                                                       {pstrassetxt, Projekt.pstrasse},
                                                       {porttxt, Projekt.port},
                                                       {bnametxt, Projekt.bname},
                                                       {bstrassetxt, Projekt.bstrasse},
                                                       {borttxt, Projekt.bort},
                                                       {anametxt, Projekt.aname},
                                                       {astrassetxt, Projekt.astrasse},
                                                       {aorttxt, Projekt.aort},
                                                       {bearbeitertxt, Projekt.Bearbeiter},
                                                       {createdatumtxt, Projekt.BeDatum},
                                                       {changetxt, Projekt.ChDatum},
                                                       {bemerktxt, Projekt.Bemerkung},
                                                       {ortKtxt, Projekt.OrtK},
                                                       {ortHtxt, Projekt.OrtH}};
    // For each text field: the raw text it shows after `SetText`, and the stored text. A field may
    // display a text differently from the stored one (a date, for one), so `SpeichereProjekt`
    // needs both to tell an untouched field.
    m_textGezeigt.clear();
    for (const auto &[f, text] : texte) {
        f->SetText(text);
        m_textGezeigt.insert(f, {f->RawText(), text});
    }
    // A value outside a box's items shows no choice and is kept for the save.
    const auto waehle = [](TMyComboBox *Box, int Index) {
        if (Index >= 0 && Index < Box->ItemCount()) {
            Box->SetItemIndex(Index);
        } else {
            // A read-only box keeps its text for one that is none of its items.
            Box->SetReadOnly(false);
            Box->SetText(QString());
            Box->SetReadOnly(true);
        }
    };
    // Kept as fallbacks for `Auswahlwert` in `SpeichereProjekt`, where a box showing no choice
    // gives the stored value back.
    m_zone = Projekt.Klimazone;
    m_monat = Projekt.Monat;
    m_uhrzeit = Projekt.Uhrzeit;
    waehle(klimabox, Projekt.Klimazone - 1);
    werteedvchk->SetChecked(Projekt.WerteEDV);
    waehle(monatbox, Projekt.Monat - 1);
    // `Uhrzeit` 0 selects "max"; hour h selects index h.
    waehle(uhrbox, Projekt.Uhrzeit);
    // Only in zone 5 is the site box loaded; in other zones it keeps its previous state, matching
    // the save, which takes it in zone 5 only.
    if (klimabox->ItemIndex() == 4) {
        k5chk->SetChecked(Projekt.Klimazone5N);
    }
    // Stored numbers are shown as they are: one beyond the bounds is reported, not clamped.
    m_felder.Zeigen(Projekt);
    // Outside zone 5 the altitude field shows 0 rather than the stored altitude.
    if (klimabox->ItemIndex() != 4) {
        BindungZeigen(k5txt, bindung::Klimazone5h, 0);
    }
    // A true flag selects the first option of each group.
    windbox->SetItemindex(Projekt.Windschwach ? 0 : 1);
    LageBox->SetItemindex(Projekt.normaleLage ? 0 : 1);
    haustypbox->SetItemindex(Projekt.Einzelhaustyp ? 0 : 1);
    // The group shows the loaded zone: one enabled for another zone would take a key and
    // grey out under it.
    zone5Zeigen();
    // Released only after `zone5Zeigen`, so the whole load stays silent.
    m_laden = false;
}

void TFrame_Projekt::SpeichereProjekt(Projektkopf &Projekt) const
{
    // A text field that shows what the last load showed keeps the stored text; one typed is
    // taken as it stands (the addresses trimmed).
    const auto text = [this](const TEdit2 *Feld, QString &Ziel, QString Getippt) {
        // Example: a date stored as "" and shown in its empty form compares equal with the
        // remembered raw text, so "" is written back. An address loaded as " Main " and left alone
        // keeps its spaces, while one typed is trimmed.
        const auto gezeigt = m_textGezeigt.constFind(Feld);
        Ziel = gezeigt != m_textGezeigt.cend() && Feld->RawText() == gezeigt->first
                       ? gezeigt->second
                       : std::move(Getippt);
    };
    const auto roh = [&text](const TEdit2 *Feld, QString &Ziel) {
        // The field's raw text with no trimming.
        text(Feld, Ziel, Feld->RawText());
    };
    const auto getrimmt = [&text](const TEdit2 *Feld, QString &Ziel) {
        text(Feld, Ziel, myTrim(Feld->RawText()));
    };
    // The date fields show their empty form for an empty date.
    const auto datum = [&text](const TEdit2 *Feld, QString &Ziel) {
        const QString t = Feld->Text();
        // `Text()` rather than the raw text; a typed field showing the empty form becomes "".
        text(Feld, Ziel, t == emptyFormOf(na_datum) ? QString() : t);
    };
    roh(pnrtxt, Projekt.pnr);
    roh(p1, Projekt.pb1);
    roh(p2, Projekt.pb2);
    roh(pstrassetxt, Projekt.pstrasse);
    roh(porttxt, Projekt.port);
    getrimmt(bnametxt, Projekt.bname);
    getrimmt(bstrassetxt, Projekt.bstrasse);
    getrimmt(borttxt, Projekt.bort);
    getrimmt(anametxt, Projekt.aname);
    getrimmt(astrassetxt, Projekt.astrasse);
    getrimmt(aorttxt, Projekt.aort);
    roh(bearbeitertxt, Projekt.Bearbeiter);
    datum(createdatumtxt, Projekt.BeDatum);
    datum(changetxt, Projekt.ChDatum);
    roh(bemerktxt, Projekt.Bemerkung);

    roh(ortKtxt, Projekt.OrtK);
    // Box index plus offset: index 2 gives zone 3; with no choice shown `Auswahlwert` receives the
    // loaded zone as its fallback.
    Projekt.Klimazone = Auswahlwert(klimabox->ItemIndex(), 1, m_zone);
    Projekt.WerteEDV = werteedvchk->Checked();
    Projekt.Monat = Auswahlwert(monatbox->ItemIndex(), 1, m_monat);
    // Offset 0 because index and hour coincide, "max" being 0.
    Projekt.Uhrzeit = Auswahlwert(uhrbox->ItemIndex(), 0, m_uhrzeit);
    // A field that refuses its text leaves the project's value; the calculations refuse
    // meanwhile. A value shown unchanged is kept exactly (a size read from a file with more
    // decimals than its field).
    m_felder.Nehmen(Projekt);
    // The zone-5 site's box counts in zone 5 only, as the file keeps it.
    if (klimabox->ItemIndex() == 4) {
        Projekt.Klimazone5N = k5chk->Checked();
    }

    // The heating place is written as shown, untrimmed unless it matches the load.
    roh(ortHtxt, Projekt.OrtH);
    // Index 0 gives true; any other index gives false.
    Projekt.Windschwach = windbox->Itemindex() == 0;
    Projekt.normaleLage = LageBox->Itemindex() == 0;
    Projekt.Einzelhaustyp = haustypbox->Itemindex() == 0;
}

Projektkopf TFrame_Projekt::bearbeitet(const Projektkopf &Projekt) const
{
    // A copy with the zone as the box shows it, so checks whose outcome depends on the zone (the
    // altitude is asked in zone 5 only) judge the zone being edited before it is saved.
    Projektkopf p = Projekt;
    p.Klimazone = Auswahlwert(klimabox->ItemIndex(), 1, m_zone);
    return p;
}

QString TFrame_Projekt::Ablehnung(const Projektkopf *Stand) const
{
    // Stays empty unless `m_felder.Ablehnung` writes a message into it.
    QString meldung;
    // Without `Stand` the application's current project is checked; the third argument passes
    // whether a state was given.
    m_felder.Ablehnung(bearbeitet(Stand ? *Stand : m_anwendung.Daten.Projekt),
                       &meldung,
                       Stand != nullptr);
    return meldung;
}

void TFrame_Projekt::AblehnungZeigen(const Projektkopf *Stand)
{
    const Projektkopf projekt = bearbeitet(Stand ? *Stand : m_anwendung.Daten.Projekt);
    TEdit2 *feld = nullptr;
    // The number fields come first; the row found names the field to lead to.
    if (const auto *zeile = m_felder.Ablehnung(projekt, nullptr, Stand != nullptr)) {
        feld = zeile->Feld;
    } else {
        // Then a stored choice that its box does not list, as the project's check goes.
        for (const Satzzeile<Projektkopf> &z : Projektzeilen()) {
            // The first refused choice row ends the search; `Wahlbox` returns nullptr for a row it
            // has no box for, and then nothing is focused.
            if (z.Auswahl && !z.Abgelehnt(projekt).isEmpty()) {
                feld = Wahlbox(z);
                break;
            }
        }
    }
    if (!feld) {
        return;
    }
    // Only the two sheets holding bound fields are searched; a field on neither leaves the active
    // page as it is.
    for (TmyTabSheet *blatt : {kuehlsheet, waermesheet}) {
        if (blatt->isAncestorOf(feld)) {
            configsheet->SetActivePage(blatt);
        }
    }
    feld->setFocus();
}

TMyComboBox *TFrame_Projekt::Wahlbox(const Satzzeile<Projektkopf> &Zeile) const
{
    // Member pointer to box; a row matches when it is a choice row and its member is the listed
    // one.
    const std::pair<int Projektkopf::*, TMyComboBox *> boxen[] = {{&Projektkopf::Klimazone,
                                                                   klimabox},
                                                                  {&Projektkopf::Monat, monatbox},
                                                                  {&Projektkopf::Uhrzeit, uhrbox}};
    for (const auto &[glied, box] : boxen) {
        if (Zeile.Auswahl && Zeile.Glied == Satzzeile<Projektkopf>::Glied_t(glied)) {
            return box;
        }
    }
    // Neither a choice row nor one of the three members.
    return nullptr;
}

void TFrame_Projekt::drucken(const QString &Titel)
{
    // Without a print object nothing is printed.
    if (TDruck *druck = m_anwendung.Druck()) {
        ProjektDeckblatt(druck->Dokument(), m_anwendung.Daten.Projekt, Titel);
    }
}

void TFrame_Projekt::createdatumtxtChange(QObject *)
{
    // Loads run with `m_laden` set; this keeps them from reporting.
    if (m_laden) {
        return;
    }
    zone5Zeigen();
    if (OnAenderung) {
        OnAenderung(this);
    }
}

void TFrame_Projekt::zone5Zeigen()
{
    // The text, not the index, decides; a zone set by text from the city list enables the group
    // just as a selection does.
    GroupBox4->SetEnabled(klimabox->Text() == QStringLiteral("5"));
}

void TFrame_Projekt::GlaengetxtChange()
{
    // The sizes as their fields read them; one refused counts as not given.
    const auto mass = [](const TEdit2 *Feld, const Zahlbindung &B) {
        // A size its binding refuses counts as 0 for the ratio.
        const Zahllesung l = BindungLesen(Feld, B);
        return l.Meldung.isEmpty() ? l.Wert : 0.0;
    };
    LBlabel->SetCaption(
            LBText(mass(Glaengetxt, bindung::GebaeudeL), mass(GBreitetxt, bindung::GebaeudeB)));
}

void TFrame_Projekt::MyLabel13Click()
{
    // From the working data's corrected design temperature, not from the field: -12 gives 3. The
    // field's change report goes out through its click handler.
    BindungZeigen(tAUlangtxt, bindung::tAUlang, m_anwendung.Daten.Arbeitsraum.tNormAKorrigiert + 15);
}

void TFrame_Projekt::ortKtxtButtonClick()
{
    TListForm liste(QStringLiteral("Zuordnung der Großstädte zu Kühllastzonen"),
                    QStringLiteral("Stadt|City|Umgebung"),
                    false,
                    false);
    ListViewCore &core = liste.View()->Core();
    // Cells can be selected, and columns 1 and 2 are made selectable, so the cell picked in a row
    // decides, through `Colselected`, which zone `ZoneAusWahl` returns.
    core.ZellenSelect = true;
    for (int i = 1; i <= 2; ++i) {
        tMyColumn *spalte = core.Columns().GetColumn(i);
        spalte->Width = i == 1 ? 80 : 100;
        spalte->Select = true;
    }
    // Each line is passed by value so `ZonenzeileAufbereiten` can rework it before it is added.
    for (QString zeile : listenzeilen(QStringLiteral("zonenliste"))) {
        ZonenzeileAufbereiten(zeile);
        liste.AddLine(zeile);
    }
    // The list opens on the place already entered.
    zeileWaehlen(liste, ortKtxt->Text());
    // Cancelling, or confirming with no row, leaves every field unchanged.
    if (liste.Execute() != mrOk || !liste.Selected()) {
        return;
    }
    const tmylistitem *z = liste.Selected();
    // `ortKtxt` is in the change list, so this reports a change unless a load is running.
    ortKtxt->SetText(z->GetCellText(0));
    const QString zone = ZoneAusWahl(z->GetCellText(1), z->GetCellText(2), core.Colselected());
    // An empty zone keeps the box's choice; the place name is taken anyway.
    if (!zone.isEmpty()) {
        klimabox->SetText(zone);
    }
}

void TFrame_Projekt::ortHtxtButtonClick()
{
    TListForm liste(QStringLiteral("Außenlufttemperaturen verschiedener Städte"),
                    QStringLiteral("Stadt|Außenlufttemperatur"),
                    false,
                    false);
    // Width of the temperature column.
    liste.View()->Core().Columns().GetColumn(1)->Width = 80;
    for (const QString &zeile : listenzeilen(QStringLiteral("ortliste"))) {
        liste.AddLine(zeile);
    }
    zeileWaehlen(liste, ortHtxt->Text());
    if (liste.Execute() != mrOk || !liste.Selected()) {
        return;
    }
    const tmylistitem *z = liste.Selected();
    ortHtxt->SetText(z->GetCellText(0));
    // The temperature cell gives both the design temperature and whether the region is windy.
    const Heizortwerte w = HeizortAusZelle(z->GetCellText(1));
    // Windy selects the second option, "windstark".
    windbox->SetItemindex(w.Windstark ? 1 : 0);
    // The temperature goes in as text; the field's binding judges it like a typed value.
    tNormAtxt->SetText(w.Temperatur);
}

} // namespace frigano
