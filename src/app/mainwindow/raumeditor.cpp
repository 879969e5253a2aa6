#include "raumeditor.h"
#include "flaechenpanel.h"
#include "kuehlanwendung.h"
#include "lastlisten.h"

#include "app/felder/bindungsfeld.h"
#include "app/felder/boxwahl.h"
#include "app/logic/baumzeilen.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/logic/kwertrechnung.h"
#include "app/logic/projektpruefung.h"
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
#include "base/textcollector.h"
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

// A stored choice: beyond the box's items (a damaged file) the box shows none and its error.
void zeigeWahl(TMyComboBox *Box, int Index)
{
    auswahlWaehlen(Box, Index);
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

// The surface panel's pending surface among the forms' pending edits: "j" takes it as its
// buttons do, a refusal leads to its field on the sheet "Raum"; "n" shows the row's surface
// again.
class RaumEditor::Wandaenderung : public OffeneAenderung
{
public:
    explicit Wandaenderung(RaumEditor &Editor)
        : m_editor(Editor)
    { }
    bool Offen() const override { return m_editor.m_flaechen->WandOffen(); }
    Aenderungsart Art() const override { return Aenderungsart::Wand; }
    QString Titel() const override { return m_editor.m_flaechen->WandTitel(); }
    bool Uebernehmen() override
    {
        QString meldung;
        QWidget *feld = m_editor.m_flaechen->WandNehmen(meldung);
        if (!feld) {
            return true;
        }
        // The sheet's change applies again: quietly, the message is said.
        QScopedValueRollback<bool> meldet(m_editor.m_meldet, true);
        if (m_editor.RaumsheetWaehlen) {
            m_editor.RaumsheetWaehlen();
        }
        return m_editor.ablehnenBei(feld, meldung);
    }
    void Verwerfen() override { m_editor.m_flaechen->WandVerwerfen(); }

private:
    RaumEditor &m_editor;
};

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
    m_wandAenderung = std::make_unique<Wandaenderung>(*this);
    // A click on another surface row asks about the surface typed first.
    m_flaechen->WandKlaeren = [this] { return m_steuerung.AenderungKlaeren(*m_wandAenderung); };
}

RaumEditor::~RaumEditor()
{
    ListenLeeren();
}

const tWand &RaumEditor::PanelWand() const
{
    return m_flaechen->PanelWand();
}

void RaumEditor::WandpanelPruefen()
{
    m_flaechen->WandpanelPruefen();
}

Projektdaten &RaumEditor::Daten() const
{
    return m_anwendung.Daten;
}

void RaumEditor::sichernPruefen()
{
    if (!m_fuellen) {
        m_steuerung.SichernPruefen();
    }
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
    WaermeDatenPanel = new TMyPanel(WaermeSheet);
    WaermeDatenPanel->setObjectName(QStringLiteral("WaermeDatenPanel"));
    WaermeDatenPanel->SetBevelOuter(bvNone);
    WaermeDatenPanel->SetAlign(alClient);
    waermedatenAufbauen();
    m_flaechen = std::make_unique<FlaechenPanel>(this,
                                                 *this,
                                                 m_anwendung,
                                                 m_steuerung,
                                                 m_bilder,
                                                 m_fuellen);
}

void RaumEditor::raumdatenAufbauen()
{
    QWidget *s = Raum2Sheet;
    anzraeumetxt = zahlFeld(s,
                            "anzraeumetxt",
                            QStringLiteral("Anzahl gleicher Räume"),
                            {150, 8, 60, 0},
                            bindung::Anzahl);
    anzraeumetxt->SetHint(QStringLiteral("für Gebäudesimulation"));
    raumbtxt = zahlFeld(s,
                        "raumbtxt",
                        QStringLiteral("Raumbreite"),
                        {150, 8 + kZeile, 60, 0},
                        bindung::RaumB);
    raumltxt = zahlFeld(s,
                        "raumltxt",
                        QStringLiteral("Raumlänge"),
                        {150, 8 + 2 * kZeile, 60, 0},
                        bindung::RaumL);
    raumhtxt = zahlFeld(s,
                        "raumhtxt",
                        QStringLiteral("lichte Raumhöhe"),
                        {150, 8 + 3 * kZeile, 60, 0},
                        bindung::RaumH);
    raumdtxt = zahlFeld(s,
                        "raumdtxt",
                        QStringLiteral("Deckendicke"),
                        {150, 8 + 4 * kZeile, 60, 0},
                        bindung::RaumD);
    Label38 = formbau::label(s, "Label38", GeschosshoeheText(0, 0), {20, 12 + 5 * kZeile, 0, 0});

    MyLabel18 = formbau::label(s,
                               "MyLabel18",
                               QStringLiteral("Raumvolumen V°(sub R"),
                               {250, 10, 0, 0});
    vraumtxt = zahlFeld(s, "vraumtxt", QString(), {390, 8, 70, 0}, bindung::VRaum);
    MyLabel2 = formbau::label(s,
                              "MyLabel2",
                              QStringLiteral("Fußbodenfläche A°(sub R"),
                              {250, 10 + kZeile, 0, 0});
    Araumtxt = zahlFeld(s, "Araumtxt", QString(), {390, 8 + kZeile, 70, 0}, bindung::ARaum);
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
                                 RaumWahlItems(RaumWahl::Bauart));
    sibox = formbau::auswahl(p,
                             "sibox",
                             QStringLiteral("KurzZeitSpanne"),
                             {112, 8 + kZeile, 140, 0},
                             RaumWahlItems(RaumWahl::SiBereich));
    solltxt = zahlFeld(p,
                       "solltxt",
                       QStringLiteral("Solltemperatur [°C]"),
                       {112, 8 + 2 * kZeile, 60, 0},
                       bindung::Solltemp);
    Regelungbox = formbau::auswahl(p,
                                   "Regelungbox",
                                   QStringLiteral("Soll-Temperatur"),
                                   {112, 8 + 3 * kZeile, 146, 0},
                                   RaumWahlItems(RaumWahl::Regelung));
    moebeltxt = zahlFeld(p,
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

void RaumEditor::waermedatenZeigen()
{
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    const tRaum &a = Daten().Arbeitsraum;
    // A room is shown when it has a row (RaumZuForm); without one the controls stay empty.
    if (Daten().Bearbeitet) {
        // Also for a room without the heating load, which an apply gives it: its own
        // heaviness, not the one of the room shown before.
        zeigeWahl(bauartHbox, a.BauartH);
        bauartHboxChange();
        tuerschellechk->SetChecked(a.TuerMitSchwelle);
        unbeheiztchk->SetChecked(a.unbeheizt);
    }
}

void RaumEditor::waermedatenAufbauen()
{
    // Labels on the left, fields in one column at x 280; the air data on the right.
    QWidget *s = WaermeDatenPanel;
    constexpr int feldX = 280;
    const auto zeile = [](int Nr) { return 4 + Nr * kZeile; };
    tnrHlabel = formbau::label(s,
                               "tnrHlabel",
                               QStringLiteral("Norminnentemperatur °(teta °(sub i"),
                               {8, zeile(0) + 2, 0, 0});
    tnormitxt = zahlFeld(s, "tnormitxt", QString(), {feldX, zeile(0), 60, 0}, bindung::tNormI);
    tnormitxt->SetImage(bi_DropDown);
    formbau::label(s,
                   "hoeheerdelabel",
                   QStringLiteral("Höhe UK Fenster über Erdboden h"),
                   {8, zeile(1) + 2, 0, 0});
    hoeheerdetxt = zahlFeld(s,
                            "hoeheerdetxt",
                            QString(),
                            {feldX, zeile(1), 60, 0},
                            bindung::HoeheErde);
    formbau::label(s, "bauartHlabel", QStringLiteral("Bauart"), {8, zeile(2) + 2, 0, 0});
    bauartHbox = formbau::auswahl(s,
                                  "bauartHbox",
                                  QString(),
                                  {feldX, zeile(2), 100, 0},
                                  RaumWahlItems(RaumWahl::BauartH));
    taussenlabel = formbau::label(s, "taussenlabel", QString(), {100, zeile(3) + 2, 0, 0});
    formbau::label(s,
                   "betaminlabel",
                   QStringLiteral("Mindestaußenluftwechsel ß°(sub min°(-sub  [1/h]"),
                   {8, zeile(4) + 2, 0, 0});
    betamintxt = zahlFeld(s, "betamintxt", QString(), {feldX, zeile(4), 60, 0}, bindung::BetaMin);
    formbau::label(s,
                   "innentuerlabel",
                   QStringLiteral("Anzahl der Innentüren zwischen An- und Abströmseite"),
                   {8, zeile(5) + 2, 0, 0});
    innentuerspin = zahlFeld(s,
                             "innentuerspin",
                             QString(),
                             {feldX, zeile(5), 60, 0},
                             bindung::Innentueren);
    innentuereng = formbau::label(s, "innentuereng", QString(), {feldX + 64, zeile(5) + 2, 0, 0});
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
    Vablufttxt = zahlFeld(AbluftBox,
                          "Vablufttxt",
                          QStringLiteral("Abluftüberschuß [m³/h]"),
                          {222, 18, 60, 0},
                          bindung::VAbluftstrom);
    tablufttxt = zahlFeld(AbluftBox,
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

void RaumEditor::raumeditorVerbinden()
{
    const auto ruft = [this](auto &&Handler) {
        return [this, Handler](QObject *) { (this->*Handler)(); };
    };
    raumFelderBinden();
    // Every typed character counts: the room is pending while what the editor shows differs
    // from the project's room (KuehlSteuerung::RaumGeaendert), "sichern" enabled with it.
    for (const auto &z : m_felder.Zeilen()) {
        z.Feld->OnChange = [this](QObject *) { sichernPruefen(); };
    }
    for (TEdit2 *f : {anzraeumetxt, raumbtxt, raumltxt, raumhtxt, raumdtxt, vraumtxt, Araumtxt}) {
        f->OnChange = [this, f](QObject *) {
            anzraeumetxtExit();
            if (!m_fuellen && (f == raumbtxt || f == raumltxt || f == raumhtxt)) {
                masseNachfuehren();
            }
            sichernPruefen();
        };
    }
    anzraeumetxt->OnExit = [this](QObject *) { anzraeumetxtExit(); };
    Memo1->OnChange = [this](QObject *) { sichernPruefen(); };
    MyLabel18->OnClick = ruft(&RaumEditor::MyLabel18Click);
    MyLabel2->OnClick = ruft(&RaumEditor::MyLabel2Click);
    for (TEdit2 *f : {moebeltxt, solltxt}) {
        f->OnExit = [this, f](QObject *) { feldVerlassen(f); };
    }
    Regelungbox->OnChange = ruft(&RaumEditor::SiboxChange);
    bauartbox->OnChange = ruft(&RaumEditor::bauartHboxChange);
    sibox->OnChange = ruft(&RaumEditor::bauartHboxChange);
    vzuermitteln->OnClick = ruft(&RaumEditor::vzuermittelnClick);
    ArtControl->OnChange = ruft(&RaumEditor::ArtControlChange);
    // The sheets show the results anew: what they read is asked about before the sheet goes.
    ArtControl->OnChanging = [this](QObject *, TmyTabSheet *, bool &Erlaubt) {
        Erlaubt = m_fuellen || m_steuerung.RaumanzeigeKlaeren();
    };
    waermedatenVerbinden();
}

void RaumEditor::waermedatenVerbinden()
{
    const auto ruft = [this](auto &&Handler) {
        return [this, Handler](QObject *) { (this->*Handler)(); };
    };
    for (TEdit2 *f : {Vablufttxt, tablufttxt, betamintxt}) {
        f->OnExit = [this, f](QObject *) { feldVerlassen(f); };
    }
    bauartHbox->OnChange = ruft(&RaumEditor::bauartHboxChange);
    unbeheiztchk->OnClick = ruft(&RaumEditor::unbeheiztchkClick);
    tuerschellechk->OnClick = ruft(&RaumEditor::SiboxChange);
    tnrHlabel->OnClick = ruft(&RaumEditor::tnrHlabelClick);
    tnormitxt->OnButtonClick = ruft(&RaumEditor::tnrHlabelClick);
}

TEdit2 *RaumEditor::zahlFeld(QWidget *Owner,
                             const QString &Name,
                             const QString &Caption,
                             const QRect &Ort,
                             const Zahlbindung &B)
{
    return m_zahlfelder.Feld(Owner, Name, Caption, Ort, B);
}

void RaumEditor::raumFelderBinden()
{
    // The rows of the room's numbers, each with the field built from its binding and its
    // condition, read of the working room: its cooling load as the hidden box CheckBox1 shows
    // it (both only filled from the room), "unbeheizt" taken from its box at each click. An
    // unheated room's rows are not asked: their fields are disabled too.
    m_felder = m_zahlfelder.Tabelle(Raumzeilen());
}

TEdit2 *RaumEditor::wahlFeld(RaumWahl Wahl) const
{
    switch (Wahl) {
    case RaumWahl::Bauart:
        return bauartbox;
    case RaumWahl::SiBereich:
        return sibox;
    case RaumWahl::Regelung:
        return Regelungbox;
    case RaumWahl::BauartH:
        return bauartHbox;
    case RaumWahl::Keine:
        break;
    }
    return nullptr;
}

TEdit2 *RaumEditor::feldVon(const Zahlbindung *Bindung, RaumWahl Wahl) const
{
    if (!Bindung) {
        return wahlFeld(Wahl);
    }
    const auto *z = m_felder.Finden(Bindung);
    return z ? z->Feld : nullptr;
}

const Feldtabelle<tRaum>::Zeile &RaumEditor::raumFeld(const TEdit2 *Feld) const
{
    return *m_felder.Finden(Feld);
}

bool RaumEditor::feldUnterscheidet(const TEdit2 *Feld) const
{
    const auto *f = m_felder.Finden(Feld);
    return f && Feldtabelle<tRaum>::Unterscheidet(*f, Daten().Arbeitsraum);
}

void RaumEditor::feldVerlassen(const TEdit2 *Feld)
{
    if (!m_fuellen && feldUnterscheidet(Feld)) {
        // A refusal stays quiet here: the field shows its error, "sichern" and the
        // calculations say it (once, not again for the click that moved the focus).
        QScopedValueRollback<bool> still(m_still, true);
        RaumErgebnisAnzeigen();
    }
}

Zahllesung RaumEditor::feldWert(const TEdit2 *Feld) const
{
    return Feldtabelle<tRaum>::Lesen(raumFeld(Feld), Daten().Arbeitsraum);
}

bool RaumEditor::feldAblehnen(const TEdit2 *Feld, const QString &Meldung)
{
    return ablehnenBei(const_cast<TEdit2 *>(Feld), Meldung);
}

bool RaumEditor::feldAblehnen(const Zahlbindung *Bindung, const QString &Meldung)
{
    return m_still ? false : ablehnenBei(feldVon(Bindung, RaumWahl::Keine), Meldung);
}

QString RaumEditor::raumMeldung(const QString &Meldung) const
{
    return RaumMeldung(Daten().Arbeitsraum, TranslateText(Meldung));
}

void RaumEditor::Gesagt(const std::function<void()> &Zeigen)
{
    QScopedValueRollback<bool> gesagt(m_gesagt, true);
    Zeigen();
}

void RaumEditor::sagen(const QString &Meldung) const
{
    if (!m_gesagt) {
        ShowInfo(Meldung);
    }
}

bool RaumEditor::ablehnenBei(QWidget *Feld, const QString &Meldung)
{
    if (m_still) {
        return false;
    }
    // The sheet's change and the focus's move apply again: quietly, the message is said.
    QScopedValueRollback<bool> meldet(m_meldet, true);
    sagen(Meldung);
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
    Tmylistview *list = m_flaechen->Teile().list;
    switch (f.Ort) {
    case RaumFehlerOrt::Wand:
        // The surface row, in the panel.
        if (!m_still) {
            QScopedValueRollback<bool> meldet(m_meldet, true);
            list->Core().SelectItem(list->Core().Items().GetItem(f.Wand));
        }
        return ablehnenBei(list, meldung);
    case RaumFehlerOrt::Last:
        if (!m_still) {
            QScopedValueRollback<bool> meldet(m_meldet, true);
            ArtControl->SetActivePage(KuehlSheet);
            Lastlisten->ZeileZeigen(f.Liste, f.Zeile);
        }
        return ablehnenBei(Lastlisten->Liste(f.Liste), meldung);
    case RaumFehlerOrt::Fenstertyp:
    case RaumFehlerOrt::Kwert:
        // The entry on its page, where it is mended.
        if (!m_still) {
            QScopedValueRollback<bool> meldet(m_meldet, true);
            sagen(meldung);
            if (KatalogfehlerZeigen) {
                KatalogfehlerZeigen(f);
            }
        }
        return false;
    case RaumFehlerOrt::Raum:
        break;
    }
    QWidget *feld = m_still ? nullptr : feldVon(f.Bindung, f.Wahl);
    return ablehnenBei(feld ? feld : list, meldung);
}

void RaumEditor::KWertListeFuellen()
{
    const QStringList items = KWertItems(Daten().Projekt.KWerte);
    m_flaechen->KWertListeFuellen(items);
    if (KWertListeGefuellt) {
        KWertListeGefuellt(*m_flaechen->Teile().kwertbox);
    }
}

QList<OffeneAenderung *> RaumEditor::Aenderungen()
{
    return {m_wandAenderung.get()};
}

void RaumEditor::ListenLeeren()
{
    m_flaechen->Leeren();
    Lastlisten->LastlistenLeeren();
}

void RaumEditor::RaumZuForm()
{
    tRaum &a = Daten().Arbeitsraum;
    // An exception restores the flag; a fill ends with it cleared, and a room without a row
    // keeps it set until the next fill.
    QScopedValueRollback<bool> fuellen(m_fuellen, true);
    m_volumen = Folge();
    m_flaeche = Folge();
    // The result line is the shown room's, written when its results are shown.
    m_flaechen->Teile().heizlabel->SetCaption(QString());
    const bool mitZeile = Daten().Bearbeitet != nullptr;
    if (RaumFreigeben) {
        RaumFreigeben(mitZeile);
    }
    if (!mitZeile) {
        keinRaum();
        fuellen.commit();
        return;
    }
    Memo1->SetText(a.memo);
    m_memoGezeigt = Memo1->GetText();
    // Every number as the room holds it; one beyond its field's bounds shows its error.
    m_felder.Zeigen(a);

    const bool heiz = (a.Typ & 1) != 0;
    const bool kuehl = (a.Typ & 2) != 0;
    WaermeSheet->SetTabVisible(heiz);
    KuehlSheet->SetTabVisible(kuehl);
    if (KuehlknoepfeZeigen) {
        KuehlknoepfeZeigen(kuehl);
    }
    CheckBox1->SetChecked(kuehl);

    waermedatenZeigen();

    if (kuehl) {
        zeigeWahl(bauartbox, a.Bauart);
        zeigeWahl(sibox, a.SiBereich);
        zeigeWahl(Regelungbox, a.Regelung);
        m_vzuTag = a.VzuT;
        vzuermitteln->SetChecked(a.VZuermitteln);
        vzulabel->SetCaption(QStringLiteral("V,zu ermitteln"));
    }
    // The lists show the room's own records, on the sheet "Kühllast" of a cooled room.
    Lastlisten->LastlistenFuellen();

    m_flaechen->ZeilenFuellen();

    if (heiz) {
        unbeheiztchkClick();
    }
    RaumErgebnisAnzeigen();
    m_flaechen->ErsteZeileWaehlen();
    if (RaumsheetWaehlen) {
        RaumsheetWaehlen();
    }
    m_fuellen = false;
    fuellen.commit();
}

void RaumEditor::keinRaum()
{
    // Nothing of a room shown before stays, also after the project was replaced.
    m_felder.Leeren();
    Memo1->SetText(QString());
    m_memoGezeigt.clear();
    for (TMyComboBox *b : {bauartbox, sibox, Regelungbox, bauartHbox}) {
        auswahlLeeren(b);
    }
    for (TMyCheckbox *c : {vzuermitteln, tuerschellechk, unbeheiztchk}) {
        c->SetChecked(false);
    }
    for (TMyLabel *l : {Label38, acalclabel, taussenlabel, m_flaechen->Teile().heizlabel}) {
        l->SetCaption(QString());
    }
    innentuerenZeigen(QString());
    ListenLeeren();
    m_flaechen->keineWand();
    // Without a room there is nothing to secure.
    m_steuerung.SichernPruefen();
}

bool RaumEditor::Form2cool()
{
    if (m_fuellen || m_meldet) {
        return false;
    }
    Log(QStringLiteral("Form2cool"), 0);
    tRaum &a = Daten().Arbeitsraum;
    const bool kuehl = CheckBox1->Checked();
    // A volume or floor area whose product of the sizes its field refuses is refused at the
    // size, before anything is taken.
    if (!folgenGeprueft()) {
        return false;
    }
    // A number the field refuses (beyond its bounds, typed or stored, or missing) refuses the
    // apply before anything is taken; the room keeps its values and nothing is calculated.
    QString feldMeldung;
    if (const auto *f = m_felder.Ablehnung(a, &feldMeldung)) {
        return feldAblehnen(f->Bindung, raumMeldung(feldMeldung));
    }
    // A pending edit of a window type or U-value entry the room uses is asked about before
    // anything is computed with the record (quietly refused on leaving a field); the apply
    // from a focus the question moves is refused quietly.
    {
        QScopedValueRollback<bool> meldet(m_meldet, true);
        const auto liest = [this](Aenderungsart Art, const QString &Titel) {
            return WaendeLesen(Daten().Arbeitsraum.Waende, Daten().Projekt, Art, Titel);
        };
        if (!m_steuerung.KatalogeKlaeren(liest, m_still ? Nachfrage::Still : Nachfrage::Fragen)) {
            return false;
        }
        // So is a surface typed into the panel and not taken, which the room's surfaces do not
        // hold: "j" takes it first.
        if (m_wandAenderung->Offen()
            && (m_still || !m_steuerung.AenderungKlaeren(*m_wandAenderung))) {
            return false;
        }
    }
    // The values as the table reads them, taken in stages below: what is taken before a
    // refusal stays in the working room.
    const tRaum stand = a;
    // So do the project's, as its page shows them (its fields taken as after leaving its
    // sheet): the calculations read them.
    QString projektMeldung = m_steuerung.ProjektfelderNehmen();
    if (projektMeldung.isEmpty()) {
        projektMeldung = ProjektPruefen(Daten().Projekt);
    }
    if (!projektMeldung.isEmpty()) {
        if (!m_still) {
            QScopedValueRollback<bool> meldet(m_meldet, true);
            sagen(projektMeldung);
            m_steuerung.ProjektfeldZeigen();
        }
        return false;
    }
    // A room always keeps the heating load.
    a.Typ = 1 + (kuehl ? 2 : 0);
    // The rows up to and with Letztes (all: nullptr), in the table's order, from the room as
    // it was before the apply.
    qsizetype genommen = 0;
    const auto nimmBis = [&](const TEdit2 *Letztes) {
        const QList<Feldtabelle<tRaum>::Zeile> &zeilen = m_felder.Zeilen();
        while (genommen < zeilen.size()) {
            const auto &f = zeilen.at(genommen++);
            const Zahllesung l = Feldtabelle<tRaum>::Lesen(f, stand);
            if (l.Meldung.isEmpty()) {
                f.Schreiben(a, l.Wert);
            }
            if (f.Feld == Letztes) {
                return;
            }
        }
    };
    nimmBis(Araumtxt);
    // A stored choice the box does not hold stays; the room check below names it.
    const int bauart = gewaehlt(bauartbox, a.Bauart, RaumWahl::Bauart);
    const int siBereich = gewaehlt(sibox, a.SiBereich, RaumWahl::SiBereich);
    const RaumAblehnung ablehnung = RaumeingabenPruefen(
            {kuehl, bauart, siBereich, unbeheizt(), a.VRaum});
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
    }
    // The rest as the editor shows it.
    nimmBis(nullptr);
    wahlenNehmen(a, kuehl);
    // A class beyond the list has no room type: the room check below names it.
    if (kuehl && a.Bauart < RaumWahlAnzahl(RaumWahl::Bauart)) {
        a.Raumtyp(Daten().Projekt);
    }
    if (ablehnung == RaumAblehnung::Raumvolumen) {
        return ablehnen(ablehnung);
    }

    // The whole room as every calculation checks it: choices and surfaces too.
    if (const QList<RaumFehler> fehler = RaumPruefen(a, Daten().Projekt); !fehler.isEmpty()) {
        return pruefungAblehnen(fehler);
    }
    Log(QStringLiteral("Form2cool:ok"), 0);
    return true;
}

bool RaumEditor::RaumAlsGezeigt(tRaum &Raum) const
{
    // While the program fills the controls, the working room is what they are to show.
    if (m_fuellen) {
        return true;
    }
    // Each row read as the apply reads it, against the room as it is.
    const tRaum stand = Raum;
    bool lesbar = true;
    for (const auto &z : m_felder.Zeilen()) {
        const Zahllesung l = Feldtabelle<tRaum>::Lesen(z, stand);
        if (l.Meldung.isEmpty()) {
            z.Schreiben(Raum, l.Wert);
        } else if (Feldtabelle<tRaum>::Unterscheidet(z, stand)) {
            lesbar = false;
        }
    }
    wahlenNehmen(Raum, CheckBox1->Checked());
    return lesbar;
}

void RaumEditor::wahlenNehmen(tRaum &Raum, bool Kuehl) const
{
    Raum.Typ = 1 + (Kuehl ? 2 : 0);
    // The memo as it was filled stands for the room's own text: the control keeps line breaks
    // in its own way.
    if (const QString memo = Memo1->GetText(); memo != m_memoGezeigt) {
        Raum.memo = memo;
    }
    if (Kuehl) {
        Raum.Bauart = gewaehlt(bauartbox, Raum.Bauart, RaumWahl::Bauart);
        Raum.SiBereich = gewaehlt(sibox, Raum.SiBereich, RaumWahl::SiBereich);
        Raum.Regelung = gewaehlt(Regelungbox, Raum.Regelung, RaumWahl::Regelung);
        Raum.VZuermitteln = vzuermitteln->Checked();
        Raum.VzuT = m_vzuTag;
    }
    Raum.BauartH = gewaehlt(bauartHbox, Raum.BauartH, RaumWahl::BauartH);
    Raum.TuerMitSchwelle = tuerschellechk->Checked();
    Raum.unbeheizt = unbeheiztchk->Checked();
}

bool RaumEditor::ablehnen(RaumAblehnung Ablehnung)
{
    if (m_still) {
        return false;
    }
    QScopedValueRollback<bool> meldet(m_meldet, true);
    sagen(raumMeldung(RaumAblehnungText(Ablehnung)));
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
        // listed as entered, without results, in the columns of the sheet's view.
        for (TMyLabel *l : {acalclabel, m_flaechen->Teile().heizlabel}) {
            l->SetCaption(QString());
        }
        innentuerenZeigen(QString());
        const bool heizansicht = ArtControl->ActivePage() == WaermeSheet || !CheckBox1->Checked();
        m_flaechen->SpaltenZeigen(heizansicht);
        m_flaechen->ZeilenOhneErgebnis(heizansicht, unbeheizt());
        return;
    }
    tRaum &a = Daten().Arbeitsraum;
    tProjekt &projekt = Daten().Projekt;
    acalclabel->SetCaption(AcalcText(a.acalc(projekt)));
    innentuerenZeigen(InnentuerenText(a.InnentuerenGezaehlt));

    const bool heiz = (a.Typ & 1) != 0;
    const bool kuehl = (a.Typ & 2) != 0;
    const bool heizansicht = ArtControl->ActivePage() == WaermeSheet || !kuehl;
    m_flaechen->SpaltenZeigen(heizansicht);

    DruckDokument eigenes;
    TDruck *druck = m_anwendung.Druck();
    DruckDokument &dokument = druck ? druck->Dokument() : eigenes;
    const bool gerechnet = (heizansicht && heiz) || kuehl;
    if (heizansicht && heiz) {
        if (ArtControl->ActivePage() == KuehlSheet) {
            ArtControl->SetActivePage(WaermeSheet);
        }
        if (ProjektansichtWaehlen) {
            ProjektansichtWaehlen(true);
        }
        const double ergebnis = a.heizlast(dokument, projekt, false);
        m_flaechen->Teile().heizlabel->SetCaption(
                a.Ueberlauf ? HeizlabelNichtBerechenbar(true, a.unbeheizt, false)
                            : HeizlabelWaerme(a.unbeheizt, ergebnis, a.NennerNull));
    } else if (kuehl) {
        if (ArtControl->ActivePage() == WaermeSheet) {
            ArtControl->SetActivePage(KuehlSheet);
        }
        if (ProjektansichtWaehlen) {
            ProjektansichtWaehlen(false);
        }
        if (druck) {
            druck->clear();
        } else {
            dokument.clear();
        }
        // The line names this run's maximum: a run that computes nothing leaves none.
        a.MaxKuehllast = 0;
        a.MaxKuehllastStunde = 0;
        a.kuehllast(dokument, projekt, m_anwendung.Tabellen(), projekt.WerteEDV, false);
        m_flaechen->Teile().heizlabel->SetCaption(
                a.Ueberlauf ? HeizlabelNichtBerechenbar(false, false, projekt.WerteEDV)
                            : HeizlabelKuehl(projekt.WerteEDV,
                                             projekt.Uhrzeit,
                                             a.MaxKuehllast,
                                             a.MaxKuehllastStunde));
    }
    // A result beyond the room's fields (values from a damaged file) is named, not thrown.
    if (gerechnet && a.Ueberlauf) {
        ShowInfo(NichtBerechenbarMeldung(a.Titel, *a.Ueberlauf));
    }
    m_flaechen->ZeilenAnzeigen(heizansicht && heiz);
}

void RaumEditor::ArtControlChange()
{
    RaumErgebnisAnzeigen();
}

void RaumEditor::SiboxChange()
{
    if (!m_fuellen) {
        RaumErgebnisAnzeigen();
        sichernPruefen();
    }
}

void RaumEditor::anzraeumetxtExit()
{
    // No floor height from a size its field refuses or without a clear height; a ceiling
    // thickness not given counts as none.
    const Zahllesung h = feldWert(raumhtxt);
    const Zahllesung d = feldWert(raumdtxt);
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
        const Zahllesung l = feldWert(feld);
        if (!l.Meldung.isEmpty()) {
            return Melden ? feldAblehnen(feld, l.Meldung) : false;
        }
        leer = leer || l.Leer;
        Produkt *= l.Wert;
    }
    return !leer;
}

void RaumEditor::masseErrechnen(std::initializer_list<const TEdit2 *> Masse,
                                TEdit2 *Feld,
                                const Zahlbindung &Bindung)
{
    double produkt = 0.0;
    if (!masseProdukt(Masse, produkt)) {
        return;
    }
    const QString meldung = ErrechnetAbgelehnt(Bindung, produkt);
    if (meldung.isEmpty()) {
        BindungErrechnet(Feld, Bindung, produkt);
        return;
    }
    masseAblehnen(Masse, Bindung, produkt, meldung);
}

bool RaumEditor::masseAblehnen(std::initializer_list<const TEdit2 *> Masse,
                               const Zahlbindung &Bindung,
                               double Produkt,
                               const QString &Meldung)
{
    // Said at the size that weighs most: of a product too large the one nearest its field's
    // maximum, of one too small the one farthest from it.
    const bool gross = Produkt > Bindung.Max;
    const TEdit2 *mass = nullptr;
    double anteil = 0.0;
    for (const TEdit2 *f : Masse) {
        const double a = feldWert(f).Wert / raumFeld(f).Bindung->Max;
        if (!mass || (gross ? a > anteil : a < anteil)) {
            mass = f;
            anteil = a;
        }
    }
    return feldAblehnen(mass, Meldung);
}

void RaumEditor::MyLabel18Click()
{
    masseErrechnen({raumbtxt, raumhtxt, raumltxt}, vraumtxt, bindung::VRaum);
}

void RaumEditor::MyLabel2Click()
{
    masseErrechnen({raumbtxt, raumltxt}, Araumtxt, bindung::ARaum);
}

void RaumEditor::masseNachfuehren()
{
    const Projektraum *gespeichert = Daten().Bearbeitet;
    const auto nachfuehren = [this, gespeichert](std::initializer_list<const TEdit2 *> Masse,
                                                 TEdit2 *Feld,
                                                 const Zahlbindung &Bindung,
                                                 Folge &F) {
        // A value typed over the one filled in is the user's and stays.
        const Zahllesung jetzt = feldWert(Feld);
        const bool frei = jetzt.Meldung.isEmpty()
                          && (jetzt.Leer || jetzt.Wert == 0.0
                              || (F.Nach >= 0.0 && jetzt.Wert == F.Nach));
        F.Abgelehnt = false;
        if (!frei) {
            return;
        }
        double produkt = 0.0;
        const bool gegeben = masseProdukt(Masse, produkt, false);
        if (gegeben && ErrechnetAbgelehnt(Bindung, produkt).isEmpty()) {
            BindungErrechnet(Feld, Bindung, produkt);
        } else {
            // No product of the sizes as they are: the room's own value, as it was shown.
            F.Abgelehnt = gegeben;
            const double wert = gespeichert ? raumFeld(Feld).Wert(gespeichert->Lesen()) : 0.0;
            BindungZeigen(Feld, Bindung, wert);
        }
        F.Nach = feldWert(Feld).Wert;
    };
    nachfuehren({raumbtxt, raumhtxt, raumltxt}, vraumtxt, bindung::VRaum, m_volumen);
    nachfuehren({raumbtxt, raumltxt}, Araumtxt, bindung::ARaum, m_flaeche);
}

bool RaumEditor::folgenGeprueft()
{
    const auto geprueft = [this](std::initializer_list<const TEdit2 *> Masse,
                                 const TEdit2 *Feld,
                                 const Zahlbindung &Bindung,
                                 const Folge &F) {
        // Only while the field still shows what the follow left in it.
        double produkt = 0.0;
        if (!F.Abgelehnt || feldWert(Feld).Wert != F.Nach || !masseProdukt(Masse, produkt, false)) {
            return true;
        }
        const QString meldung = ErrechnetAbgelehnt(Bindung, produkt);
        return meldung.isEmpty() || masseAblehnen(Masse, Bindung, produkt, raumMeldung(meldung));
    };
    return geprueft({raumbtxt, raumhtxt, raumltxt}, vraumtxt, bindung::VRaum, m_volumen)
           && geprueft({raumbtxt, raumltxt}, Araumtxt, bindung::ARaum, m_flaeche);
}

bool RaumEditor::unbeheizt() const
{
    return unbeheiztchk->Checked();
}

void RaumEditor::beheiztFreigeben(bool Frei)
{
    for (const Raumzeile &z : Raumzeilen()) {
        if (z.Gilt != &RaumBeheizt) {
            continue;
        }
        if (z.Bindung) {
            m_felder.Finden(z.Bindung)->SetFrei(Frei);
        } else if (TEdit2 *box = wahlFeld(z.Wahl)) {
            box->SetEnabled(Frei);
        }
    }
    tuerschellechk->SetEnabled(Frei);
}

void RaumEditor::innentuerenZeigen(const QString &Text)
{
    innentuereng->SetCaption(Text);
}

void RaumEditor::unbeheiztchkClick()
{
    // The room as the editor edits it: its rows' conditions read it.
    Daten().Arbeitsraum.unbeheizt = unbeheizt();
    beheiztFreigeben(!unbeheizt());
    RaumErgebnisAnzeigen();
    sichernPruefen();
}

void RaumEditor::bauartHboxChange()
{
    tRaum &a = Daten().Arbeitsraum;
    const tProjekt &projekt = Daten().Projekt;
    a.BauartH = gewaehlt(bauartHbox, a.BauartH, RaumWahl::BauartH);
    a.acalc(projekt);
    taussenlabel->SetCaption(TaussenText(projekt.tNormA, a.tNormAKorrigiert));
    sichernPruefen();
}

void RaumEditor::vzuermittelnClick()
{
    if (!m_fuellen) {
        if (vzuermitteln->Checked()) {
            QString text = m_vzuTag == 0 ? QString() : ZahlText(bindung::VzuT, m_vzuTag);
            if (!InputDlgText(QStringLiteral("Zuluftvolumenstrom ermitteln"),
                              QStringLiteral("Zuluft-Temperatur [°C]:"),
                              text)) {
                // Cancelled: the box stays as it was.
                vzuermitteln->SetChecked(false);
                return;
            }
            const Zahllesung l = ZahlLesen(bindung::VzuT, text);
            if (!l.Meldung.isEmpty()) {
                // No temperature, or one beyond the bounds: said, and the box stays as it was.
                vzuermitteln->SetChecked(false);
                ShowInfo(l.Meldung);
                return;
            }
            m_vzuTag = roundToInt(l.Wert);
        }
    }
    vzulabel->SetCaption(VzuCaption(m_vzuTag));
    sichernPruefen();
}

void RaumEditor::tnrHlabelClick()
{
    double temperatur = 0.0;
    if (HeiztemperaturWaehlen(Daten(), temperatur)) {
        // Shown as it is: a temperature beyond the field's bounds is its error, not its bound.
        BindungZeigen(tnormitxt, bindung::tNormI, temperatur);
    }
}

} // namespace frigano
