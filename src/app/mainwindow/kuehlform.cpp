/*
 * The main window of the load calculation. It builds its menus, the tree of floors and rooms, the
 * time list, the four sheets and the two button bars in code. It then hands the project logic to
 * KuehlSteuerung, the room editor RaumEditor and the page holder Seitenhalter, and wires their
 * callbacks to its own widgets. Report buttons run a command over the working room or over the
 * building, fill the print preview's document and show it modally. On the first show it restores
 * its placement and the last project file from the program ini and loads that project while
 * SpaeteErgebnisse holds back the room's results. On close it offers to save and writes its
 * placement, file and sketch state back, and an application-wide event filter swallows input while
 * a wait runs or the window is being torn down.
 */
#include "kuehlform.h"

#include "app/logic/baumzeilen.h"
#include "app/logic/eingaberegeln.h"
#include "app/logic/gebaeudebefehle.h"
#include "app/logic/jahresverlauf.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/logic/projektseite.h"
#include "app/logic/raumbefehle.h"
#include "app/logic/raumpruefung.h"
#include "app/mainwindow/raumeditor.h"

#include "controls/core/formbau.h"
#include "controls/core/mycontrol.h"
#include "controls/buttons/mybtn.h"
#include "controls/core/mysplitter.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/dialogs/inputdlg.h"
#include "controls/dialogs/wartenform.h"
#include "controls/edit/mycombobox.h"
#include "controls/forms/applystil.h"
#include "controls/images/bildlisten.h"
#include "controls/listview/mylistview.h"
#include "controls/menus/mymainmenu.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mypanel.h"

#include "print/vorschau/druckform.h"

#include "draw/canvas.h"

#include "base/binarydata.h"
#include "base/inifile2.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/shellstart.h"
#include "base/stringlib.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QScreen>

namespace frigano {

namespace {

// The ini section that holds the last project file ("Datei") and whether the sketch was open
// ("Skizze").
const QString kAllgemein = QStringLiteral("Allgemein");
// Section of the window's placement ("Fenster" + its name) and its maximised state there.
const QString kFensterPlatz = QStringLiteral("Fenster");
const QString kMaximiert = QStringLiteral("Maximiert");

// The project file dialogs: "*.frg" files, starting in the working folder.
void dateiDialog(TMyOpenDialog &Dialog)
{
    Dialog.DefaultExt = QStringLiteral("*.frg");
    Dialog.Filter = QStringLiteral("Projektdateien (*.frg)|*.frg");
    Dialog.InitialDir = progInfo().DatenPfad;
}

// Mouse, key, wheel and shortcut events count as input. eventFilter swallows these for this
// window's widgets while a wait runs and during teardown.
bool istEingabe(const QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

// Focus events are blocked only during teardown, so that a field losing the focus cannot hand its
// value on.
bool istFokus(const QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
        return true;
    default:
        return false;
    }
}

// Creates an item under Menu and appends it after setting its name, image and caption. The caption
// "-" is used for the separators N1 and N2.
TmyMenuItem *menuPunkt(TmyMenuItem *Menu, const QString &Name, const QString &Caption, tbild Bild)
{
    auto *punkt = new TmyMenuItem(Menu);
    punkt->SetName(Name);
    punkt->SetImage(Bild);
    punkt->SetCaption(Caption);
    Menu->Add(punkt);
    return punkt;
}

// A 34-pixel-high bar aligned to the top of Owner. The width of 600 is only a starting value,
// since the alignment stretches the bar.
TMyPanel *knopfleiste(QWidget *Owner, const QString &Name)
{
    auto *leiste = new TMyPanel(Owner);
    leiste->setObjectName(Name);
    leiste->setGeometry(0, 0, 600, 34);
    leiste->SetAlign(alTop);
    return leiste;
}

// A button of a button bar right of the previous one, its picture from a built-in image or
// from Images at Index.
Tmybtn *knopf(TMyPanel *Leiste,
              const QString &Name,
              const QString &Caption,
              tbild Bild,
              const TImageList *Images = nullptr,
              int Index = -1)
{
    // The new button starts 4 pixels right of the furthest Right() among the bar's direct child
    // buttons. For example, buttons with Right() 84 and 170 give links 174, and the first button
    // starts at 4.
    int links = 4;
    for (const Tmybtn *b : Leiste->findChildren<Tmybtn *>(Qt::FindDirectChildrenOnly)) {
        links = qMax(links, b->Right() + 4);
    }
    auto *b = new Tmybtn(Leiste);
    b->setObjectName(Name);
    if (Images) {
        b->SetImages(Images);
        b->SetImageIndex(Index);
    } else {
        b->SetImage(Bild);
    }
    b->SetCaption(Caption);
    // A width of 80 is only a starting value: autosize fits the button to its caption, and
    // knopfleistenOrdnen later packs the bar again.
    b->setGeometry(links, 4, 80, 26);
    b->SetAutosize(true);
    return b;
}

using Befehl = bool (*)(RaumBericht &);

// Builds the report of one command over the working room and shows it in the preview.
void bericht(TKuehlForm &Form,
             Befehl Ausfuehren,
             std::function<void(const QString &)> Deckblatt,
             const QString &Protokoll,
             const QString &Titel,
             const QString &Art)
{
    // Without a preview there is no report.
    TDruck *druck = Form.Anwendung().Druck();
    if (!druck) {
        return;
    }
    Projektdaten &d = Form.Daten();
    // The settings come from Berichtseinstellungen when it is set, otherwise from a default
    // KuehlEinstellungen.
    RaumBericht b(druck->Dokument(),
                  d.Arbeitsraum,
                  d.Projekt,
                  Form.Anwendung().Tabellen(),
                  Form.Berichtseinstellungen ? Form.Berichtseinstellungen() : KuehlEinstellungen{});
    KuehlSteuerung &steuerung = Form.Steuerung();
    b.Bearbeitet = d.Bearbeitet;
    // Before the command reads the working room, Anwenden lets the editor apply its fields to it
    // (Form2cool). The lambda captures the control by reference, and the control lives in the
    // form, which outlives b.
    b.Anwenden = [&steuerung] { return steuerung.Editor().Form2cool(); };
    // Leeren empties the preview's document.
    b.Leeren = [druck] { druck->clear(); };
    b.Deckblatt = std::move(Deckblatt);
    b.Diagramm = Form.Diagrammschreiber;
    b.Hinweis = [](const QString &Text) { ShowInfo(Text); };
    // When a project value is refused, the message is shown first and then the project field that
    // holds it.
    b.ProjektAbgelehnt = [&steuerung](const QString &Text) {
        ShowInfo(Text);
        steuerung.ProjektfeldZeigen();
    };
    // A command that returns false shows nothing and writes no log line.
    if (!Ausfuehren(b)) {
        return;
    }
    // Only the EDV button passes a protocol name. Its report writes "ShowModal" to the log before
    // the preview and the name ("edvbtn") after the preview closes.
    if (!Protokoll.isEmpty()) {
        Log(QStringLiteral("ShowModal"), 0);
    }
    Form.berichtZeigen(Titel, Art);
    if (!Protokoll.isEmpty()) {
        Log(Protokoll, 0);
    }
}

// The room editor while the first show loads the project: the room's results wait until the
// window is shown (they read the VDI 2078 tables, which are read then).
class SpaeteErgebnisse : public Raumbearbeitung
{
public:
    // Forwards every call to the wrapped editor except RaumErgebnisAnzeigen, which only sets
    // Offen. FormShow reads Offen after the load to show the results once.
    explicit SpaeteErgebnisse(Raumbearbeitung &Editor)
        : m_editor(Editor)
    { }
    void RaumZuForm() override { m_editor.RaumZuForm(); }
    bool Form2cool() override { return m_editor.Form2cool(); }
    bool RaumAlsGezeigt(tRaum &Raum) const override { return m_editor.RaumAlsGezeigt(Raum); }
    QList<OffeneAenderung *> Aenderungen() override { return m_editor.Aenderungen(); }
    void RaumErgebnisAnzeigen() override { Offen = true; }
    void WandpanelPruefen() override { m_editor.WandpanelPruefen(); }
    void KWertListeFuellen() override { m_editor.KWertListeFuellen(); }
    void ListenLeeren() override { m_editor.ListenLeeren(); }

    bool Offen = false;

private:
    Raumbearbeitung &m_editor;
};

// Each callback forwards to the shared wait window, and Start opens it with both of its flags
// false.
Wartefortschritt wartefenster()
{
    Wartefortschritt w;
    w.Start = [](const QString &Text) { GetWartenForm()->Start(Text, false, false); };
    w.Info = [](const QString &Text) { GetWartenForm()->SetInfo(Text); };
    w.Schritt = [] { GetWartenForm()->Step(); };
    w.Position = [](double X) { GetWartenForm()->SetPosition(X); };
    w.Prozent = [](int P) { GetWartenForm()->SetProzent(P); };
    w.Ende = [] { GetWartenForm()->Ende(); };
    return w;
}

} // namespace

// The order matters. aufbauen creates tree, ptree and the sheets whose cores and pointers
// KuehlSteuerung and the pages receive next. The room editor exists before SeitenKontext takes it,
// and the control gets its pages and editor only after the callbacks are wired.
TKuehlForm::TKuehlForm(QWidget *Owner)
    : TMyForm(Owner)
{
    // The image strip is set up before aufbauen, because the lists, the sheets and the menu
    // pictures keep &m_imageList1.
    LoadImageStripLazy(QStringLiteral("KUEHLFORM16"), m_imageList1, 16);
    aufbauen();
    // The project and the working room live in the application object from here on.
    Hauptansicht &ansicht = *this;
    m_steuerung = std::make_unique<KuehlSteuerung>(m_anwendung.Daten,
                                                   tree->Core(),
                                                   ptree->Core(),
                                                   ansicht);
    m_raumEditor = new RaumEditor(Raumsheet, m_anwendung, *m_steuerung, m_imageList1, ptree);
    SeitenKontext seiten;
    seiten.Fenster = this;
    seiten.Projektsheet = Projektsheet;
    seiten.SheetFenster = SheetFenster;
    seiten.sheetKwert = sheetKwert;
    seiten.Bilder = &m_imageList1;
    seiten.Anwendung = &m_anwendung;
    seiten.Steuerung = m_steuerung.get();
    seiten.Editor = m_raumEditor;
    seiten.ProjektGeaendert = [this] { PageControl1Change(); };
    KuehlFormTeile &teile = *this;
    m_seiten = std::make_unique<Seitenhalter>(teile, seiten);
    m_raumEditor->ProjektansichtWaehlen = [this](bool Waerme) {
        m_seiten->ProjektansichtWaehlen(Waerme);
    };
    // Enables or disables the room sheet and the time list together.
    m_raumEditor->RaumFreigeben = [this](bool MitZeile) {
        Raumsheet->setEnabled(MitZeile);
        ptree->setEnabled(MitZeile);
    };
    // The EDV, short-method and annual-course buttons are visible only in the cooling case.
    m_raumEditor->KuehlknoepfeZeigen = [this](bool Kuehlung) {
        for (Tmybtn *b : {kurzbtn, Jahresbtn, edvbtn}) {
            b->setVisible(Kuehlung);
        }
    };
    m_raumEditor->RaumsheetWaehlen = [this] { PageControl1->SetActivePage(Raumsheet); };
    m_raumEditor->KatalogfehlerZeigen = [this](const RaumFehler &Fehler) {
        m_seiten->KatalogfehlerZeigen(Fehler);
    };
    m_raumEditor->KWertListeGefuellt = [this](TMyComboBox &Box) {
        m_seiten->KwertboxUebernehmen(Box);
    };
    m_steuerung->SetSeiten(m_seiten.get());
    tree->OnKeyUp = [this](QObject *, quint16 &Key, TShiftState) { m_steuerung->BaumTaste(Key); };
    ptree->OnKeyUp = [this](QObject *, quint16 &Key, TShiftState) { m_steuerung->ZeitTaste(Key); };
    TreeMenu->OnPopup = [this](QObject *) { TreeMenuPopup(); };
    NeueEtage1->OnClick = [this](QObject *) { m_steuerung->NeueEtage(); };
    NeuerRaum1->OnClick = [this](QObject *) { m_steuerung->NeuerRaum(); };
    TreeUmbenennen->OnClick = [this](QObject *) { m_steuerung->Umbenennen(); };
    TreeKopieerstellen->OnClick = [this](QObject *) { m_steuerung->Dublizieren(); };
    TreeKopieren->OnClick = [this](QObject *) { m_steuerung->DatenKopieren(); };
    Drehenbtn->OnClick = [this](QObject *) { m_steuerung->DrehenSpiegeln(); };
    gebaeudeCoolbtn->OnClick = [this](QObject *) { gebaeudeCoolbtnClick(); };
    gebaeudeHeatbtn->OnClick = [this](QObject *) { gebaeudeHeatbtnClick(); };
    Jahresbtn->OnClick = [this](QObject *) { JahresbtnClick(); };
    TreeLschen->OnClick = [this](QObject *) { m_steuerung->Loeschen(); };
    umKhllastergnzen->OnClick = [this](QObject *) { m_steuerung->KuehllastErgaenzen(); };
    UpdateRaumbtn->OnClick = [this](QObject *) { m_steuerung->Sichern(); };
    PageControl1->OnChange = [this](QObject *) { PageControl1Change(); };
    // The sheet "Raum" shows the room's results: what they read is asked about before the
    // sheet changes, and "a" keeps the sheet shown.
    PageControl1->OnChanging = [this](QObject *, TmyTabSheet *Neu, bool &Erlaubt) {
        Erlaubt = Neu != Raumsheet || m_steuerung->RaumanzeigeKlaeren();
    };
    berichteVerbinden();

    Neu1->OnClick = [this](QObject *) { m_steuerung->Neu(); };
    Laden1->OnClick = [this](QObject *) { loadbtnClick(); };
    Speichern1->OnClick = [this](QObject *) { m_steuerung->ProjektSpeichern(); };
    Speichernunter1->OnClick = [this](QObject *) { Speichernunter1Click(); };
    Ende1->OnClick = [this](QObject *) { close(); };
    // Each handler captures the std::function member by reference and tests it at click time. An
    // Einstellungen, VorschlagMailen, ScreenshotMailen or Ueber assigned after construction
    // therefore still takes effect, and an unset one does nothing.
    const auto weiter = [](const std::function<void()> &Form) {
        return [&Form](QObject *) {
            if (Form) {
                Form();
            }
        };
    };
    Einstellungen1->OnClick = weiter(Einstellungen);
    Vorschlagmailen1->OnClick = weiter(VorschlagMailen);
    Screenshotmailen1->OnClick = weiter(ScreenshotMailen);
    ber1->OnClick = weiter(Ueber);
    AnleitungimInternet1->OnClick = [this](QObject *) { StarteHTML(AnleitungAdresse); };
    Homepagebesuchen1->OnClick = [](QObject *) { StarteHTML(progInfo().WWW); };
    // Refreshed each time the menu opens: the save entry shows the current file name, and
    // "Einstellungen" is enabled only while its callback is set.
    connect(Projektmnu->SubMenu(), &QMenu::aboutToShow, this, [this] { ProjektmnuClick(); });
    connect(Info1->SubMenu(), &QMenu::aboutToShow, this, [this] {
        // The help entries are enabled only while their callbacks are set, and this is checked
        // each time the menu opens.
        Vorschlagmailen1->SetEnabled(bool(VorschlagMailen));
        Screenshotmailen1->SetEnabled(bool(ScreenshotMailen));
        ber1->SetEnabled(bool(Ueber));
        // Entries whose address the build does not give are left out.
        AnleitungimInternet1->SetVisible(!AnleitungAdresse.isEmpty());
        Homepagebesuchen1->SetVisible(!progInfo().WWW.isEmpty());
    });

    // The control asks for a name together with a checkbox through InputDlg, passing na_text and 0
    // as they are.
    m_steuerung->EingabeMitHaken = [](const QString &Caption,
                                      const QString &Prompt,
                                      const QString &CheckText,
                                      QString &Text,
                                      bool &Checked) {
        return InputDlg(Caption, Prompt, CheckText, Text, Checked, na_text, 0);
    };
    m_steuerung->SetEditor(m_raumEditor);
    m_steuerung->SichernPruefen();
    // An application-wide filter sees the events of every child widget, which eventFilter needs in
    // order to swallow input aimed at this window's controls.
    qApp->installEventFilter(this);
}

TKuehlForm::~TKuehlForm()
{
    // Hidden while all its parts are there, with the focus and input of its parts dropped: a
    // field that loses the focus would hand its change to the project logic freed below.
    m_abbau = true;
    hide();
    if (QWidget *fokus = QApplication::focusWidget(); fokus && fokus->window() == this) {
        fokus->clearFocus();
    }
    qApp->removeEventFilter(this);
    // The pages are dismantled and detached from the control before it is freed, and the editor is
    // detached and its lists emptied, so no later call from the control reaches them.
    m_seiten->Abbauen();
    m_steuerung->SetSeiten(nullptr);
    m_steuerung->SetEditor(nullptr);
    m_raumEditor->ListenLeeren();
    // The control is freed here, while the widgets its callbacks capture still exist.
    m_steuerung.reset();
}

QString TKuehlForm::Dateiname() const
{
    return m_steuerung->Dateiname();
}

bool TKuehlForm::RaumGeaendert() const
{
    return m_steuerung->RaumGeaendert();
}

bool TKuehlForm::SpeichernOk() const
{
    return m_steuerung->SpeichernOk();
}

void TKuehlForm::SeitenAktualisieren()
{
    m_steuerung->SeitenAktualisieren();
}

void TKuehlForm::RaumsheetPruefen()
{
    m_steuerung->RaumsheetPruefen();
}

void TKuehlForm::RaumsheetZeigen(bool Sichtbar)
{
    Raumsheet->SetTabVisible(Sichtbar);
    // As on a change of sheets: the first room of a new project finds its buttons enabled,
    // "sichern" only while the room has edits.
    kopfpanel->SetEnabled(Sichtbar);
    UpdateRaumbtn->SetEnabled(m_sichernFrei);
    // Skipped while m_raumEditor is not set.
    if (m_raumEditor) {
        m_raumEditor->Teile().ArtControl->setEnabled(Sichtbar);
    }
}

void TKuehlForm::ProjektsheetWaehlen()
{
    PageControl1->SetActivePage(Projektsheet);
}

void TKuehlForm::RaumdatenWaehlen()
{
    const RaumEditorTeile &t = m_raumEditor->Teile();
    t.ArtControl->SetActivePage(t.Raum2Sheet);
}

void TKuehlForm::KuehlsheetWaehlen()
{
    const RaumEditorTeile &t = m_raumEditor->Teile();
    t.ArtControl->SetActivePage(t.KuehlSheet);
}

// The flag is kept so that PageControl1Change and RaumsheetZeigen restore the "sichern" button
// after they re-enable the header bar.
void TKuehlForm::SichernFreigeben(bool Frei)
{
    m_sichernFrei = Frei;
    UpdateRaumbtn->SetEnabled(Frei);
}

void TKuehlForm::SetGlasdialog(TgvForm *Form)
{
    m_seiten->SetGlasdialog(Form);
}

// Runs on every sheet change and through ProjektGeaendert. The project page's fields are stored
// first, the room sheet gets its result line, and the header bar and ArtControl are enabled only
// while the project has rooms.
void TKuehlForm::PageControl1Change()
{
    m_seiten->SpeichereProjekt(Daten().Projekt);
    if (PageControl1->ActivePage() == Raumsheet) {
        m_steuerung->Editor().RaumErgebnisAnzeigen();
    }
    const bool raeume = m_steuerung->HatRaeume();
    kopfpanel->SetEnabled(raeume);
    UpdateRaumbtn->SetEnabled(m_sichernFrei);
    m_raumEditor->Teile().ArtControl->setEnabled(raeume);
}

// Uses normalGeometry when it is valid, so a maximised window stores its un-maximised bounds.
FormPlacement TKuehlForm::Placement() const
{
    return {objectName(),
            normalGeometry().isValid() ? normalGeometry() : geometry(),
            FormSizing::PositionAndSize};
}

void TKuehlForm::showEvent(QShowEvent *e)
{
    TMyForm::showEvent(e);
    // Once: a restore from minimised shows the window again without reloading.
    if (!m_gezeigt) {
        m_gezeigt = true;
        m_seiten->FensterGezeigt();
        FormShow();
    }
}

// The order is caption, style, button bars, pages and then the "Projekt" sheet; after that the
// stored placement, the example file, the last project file and the sketch; then the project load,
// and finally the preview's header.
void TKuehlForm::FormShow()
{
    const TProgInfo &info = progInfo();
    // An empty home page is left out with its separator.
    SetCaption(info.TitelVersion + ConcatNonEmpty(QStringLiteral(" - "), info.WWW)
               + QStringLiteral(
                       " - Kühllast nach VDI 2078 und Norm-Wärmebedarfsberechnung nach DIN 4701"));
    ApplyStil(nullptr);
    knopfleistenOrdnen();
    SeitenAktualisieren();
    PageControl1->SetActivePage(Projektsheet);

    FormPlacement placement = Placement();
    const QScreen *bildschirm = screen();
    // placement starts from the current bounds and goes to OpenProgramIni by pointer; the bounds
    // it holds afterwards are applied. An empty QSize is passed when the window has no screen.
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(&placement,
                                                    true,
                                                    bildschirm ? bildschirm->size() : QSize());
    setGeometry(placement.bounds);
    // The stored bounds are the normal ones; a window closed maximised opens maximised.
    if (ini->ReadBool(kFensterPlatz + objectName(), kMaximiert, false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const QString ordner = info.DatenPfad;
    // beispiel.frg in the data folder is written from the built-in "beispieldatei" when it is
    // missing. It is also the default when the ini names no file.
    const QString beispiel = ordner + QStringLiteral("beispiel.frg");
    if (!QFileInfo::exists(beispiel)) {
        TBinaryData(QStringLiteral("beispieldatei")).SaveToFile(beispiel);
    }
    m_steuerung->SetDateiname(
            ProjektdateiAusIni(ini->ReadString(kAllgemein, QStringLiteral("Datei"), beispiel),
                               ordner));
    m_skizze = ini->ReadBool(kAllgemein, QStringLiteral("Skizze"), false);
    // The sketch opens only when it was stored as open and SkizzeZeigen is set.
    if (m_skizze && SkizzeZeigen) {
        SkizzeZeigen();
    }
    // The ini is closed before the project loads.
    ini.reset();

    // spaet wraps m_raumEditor only for the load. The real editor is set back afterwards, and also
    // before a caught exception is rethrown, so the control never keeps a pointer to this local
    // past the scope.
    SpaeteErgebnisse spaet(*m_raumEditor);
    m_steuerung->SetEditor(&spaet);
    try {
        m_steuerung->Starten();
    } catch (...) {
        m_steuerung->SetEditor(m_raumEditor);
        throw;
    }
    m_steuerung->SetEditor(m_raumEditor);
    const RaumEditorTeile &editor = m_raumEditor->Teile();
    // Both pages are activated in turn, which leaves Raum2Sheet as the active one.
    editor.ArtControl->SetActivePage(editor.KuehlSheet);
    editor.ArtControl->SetActivePage(editor.Raum2Sheet);
    // The fill flag is cleared only after the load and the page changes, so the editor's handlers
    // stay quiet until then.
    m_raumEditor->SetFuellen(false);
    if (spaet.Offen) {
        // Right after the show, as after any load: the result line of the room shown.
        QMetaObject::invokeMethod(
                this, [this] { m_raumEditor->RaumErgebnisAnzeigen(); }, Qt::QueuedConnection);
    }
    // Without a preview no header is set. The header text is the version, "||", the firm and
    // title, and the web site when there is one.
    if (TDruck *druck = m_anwendung.Druck()) {
        // "???" leaves the preview's stored foot text as it is.
        druck->Dokument().Kopfzeilen(info.TitelVersion + QStringLiteral("||")
                                             + FirmaUndTitel(info, QStringLiteral(" : "))
                                             + ConcatNonEmpty(QStringLiteral(" "), info.WWW),
                                     QString(),
                                     QString(),
                                     QStringLiteral("???"));
    }
    // The sheet "Projekt" showed while the project loaded; it stays when the project has no
    // room to show.
    if (PageControl1->ActivePage() == Projektsheet) {
        m_seiten->Projektseite();
    }
}

// Saves with StandNachSpeichern::Vergessen. If the save fails, a cancelled save keeps the window
// open; otherwise it closes only when the answer is the first code "j" (result 0).
bool TKuehlForm::FormClose()
{
    bool schliessen = true;
    if (!m_steuerung->ProjektSpeichern(StandNachSpeichern::Vergessen)) {
        schliessen = !m_steuerung->SpeichernAbgebrochen()
                     && ShowMessageCodes(QStringLiteral("Das Projekt wurde nicht gespeichert. "
                                                        "Programm trotzdem beenden?"),
                                         mk_Bestaetigen,
                                         QStringLiteral("j|n"))
                                == 0;
    }
    // Also when the window stays open.
    const FormPlacement placement = Placement();
    std::unique_ptr<TIniFile2> ini = StoreFormPosition(&placement, true);
    // The maximised state is stored on its own, because the stored bounds are the normal ones.
    ini->WriteBool(kFensterPlatz + objectName(), kMaximiert, isMaximized());
    ini->setPacked(true);
    ini->WriteString(kAllgemein, QStringLiteral("Datei"), m_steuerung->Dateiname());
    // Takes the sketch's visibility now when SkizzeSichtbar is set, otherwise the value read at
    // start.
    const bool skizze = SkizzeSichtbar ? SkizzeSichtbar() : m_skizze;
    ini->WriteBool(kAllgemein, QStringLiteral("Skizze"), skizze);
    if (skizze && SkizzeSchliessen) {
        SkizzeSchliessen();
    }
    ini.reset();
    return schliessen;
}

void TKuehlForm::closeEvent(QCloseEvent *e)
{
    // Closing is refused while the wait window runs or when FormClose keeps the window open.
    if (WartenFormLaeuft() || !FormClose()) {
        e->ignore();
        return;
    }
    TMyForm::closeEvent(e);
}

// During teardown, both input and focus events to widgets of this window are swallowed; during a
// wait, only input events are. Events to other windows, the wait window among them, pass on to
// TMyForm.
bool TKuehlForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (m_abbau && Watched->isWidgetType() && static_cast<QWidget *>(Watched)->window() == this
        && (istEingabe(Event) || istFokus(Event))) {
        return true;
    }
    // While a wait runs the window takes no input.
    if (istEingabe(Event) && Watched->isWidgetType()
        && static_cast<QWidget *>(Watched)->window() == this && WartenFormLaeuft()) {
        return true;
    }
    return TMyForm::eventFilter(Watched, Event);
}

void TKuehlForm::ProjektmnuClick()
{
    // The save entry's caption shows the current project file, for example "Speichern
    // (C:/daten/haus.frg)".
    Speichern1->SetCaption(QStringLiteral("Speichern  (") + m_steuerung->Dateiname() + u')');
    Einstellungen1->SetEnabled(bool(Einstellungen));
}

void TKuehlForm::loadbtnClick()
{
    TMyOpenDialog OpenDialog(this);
    dateiDialog(OpenDialog);
    if (OpenDialog.Execute()) {
        // The project is loaded only when the dialog was accepted.
        m_steuerung->Laden(OpenDialog.FileName);
    }
}

void TKuehlForm::Speichernunter1Click()
{
    TMySaveDialog SaveDialog(this);
    dateiDialog(SaveDialog);
    // The project's own file is proposed, also a new one's that is not written yet.
    const QFileInfo datei(m_steuerung->Dateiname());
    // With no file name, the dialog keeps the data folder that dateiDialog set.
    if (!datei.fileName().isEmpty()) {
        SaveDialog.InitialDir = datei.absolutePath() + u'/';
        SaveDialog.FileName = datei.fileName();
    }
    if (SaveDialog.Execute()) {
        m_steuerung->ProjektSpeichernUnter(SaveDialog.FileName);
    }
}

// Each entry follows the tree's menu state. Copying and adding a load also need their dialogs,
// Kopierziel and KuehllastDialog, to be set.
void TKuehlForm::TreeMenuPopup()
{
    const BaumMenuZustand z = m_steuerung->MenuZustand();
    NeueEtage1->SetEnabled(z.NeueEtage);
    NeuerRaum1->SetEnabled(z.NeuerRaum);
    TreeUmbenennen->SetEnabled(z.Umbenennen);
    TreeKopieerstellen->SetEnabled(z.Dublizieren);
    TreeKopieren->SetEnabled(z.Kopieren && bool(m_steuerung->Kopierziel));
    TreeLschen->SetEnabled(z.Loeschen);
    umKhllastergnzen->SetEnabled(z.KuehllastErgaenzen && bool(m_steuerung->KuehllastDialog));
}

void TKuehlForm::aufbauen()
{
    setObjectName(QStringLiteral("KuehlForm"));
    setWindowFlags(Qt::Window);
    setMinimumSize(800, 500);
    resize(943, 640);
    // Key preview lets the form see keys before the focused control does.
    SetKeyPreview(true);
    menuesAufbauen();

    MyPanel1 = new TMyPanel(this);
    MyPanel1->setObjectName(QStringLiteral("MyPanel1"));
    MyPanel1->setGeometry(0, 0, 220, 600);
    MyPanel1->SetAlign(alLeft);
    // Bottom first: the time-range list at the bottom edge, the splitter above it.
    ptree = new Tmylistview(MyPanel1);
    ptree->setObjectName(QStringLiteral("ptree"));
    ptree->setGeometry(0, 480, 220, 120);
    ptree->SetAlign(alBottom);
    // One column, "Zeit", with the clock as the list's logo.
    ptree->Core().Columns().Add(QStringLiteral("Zeit"), -1, -1, QString());
    ptree->Core().Logo = bi_Clock;
    ptree->Core().SetSmallimages(&m_imageList1);
    TreeSplitter = new TmySplitter(MyPanel1);
    TreeSplitter->setObjectName(QStringLiteral("TreeSplitter"));
    TreeSplitter->setGeometry(0, 470, 220, 8);
    TreeSplitter->SetAlign(alBottom);
    TreeSplitter->SetLineType(spSingle);
    // The splitter keeps at least 60 pixels.
    TreeSplitter->SetMinSize(60);
    tree = new Tmylistview(MyPanel1);
    tree->setObjectName(QStringLiteral("tree"));
    tree->Core().SetTyp(myListTree);
    tree->Core().Columns().Add(QStringLiteral("Aufbau"), -1, -1, QString());
    tree->Core().SetSmallimages(&m_imageList1);
    // The tree fills what the time list and the splitter leave free.
    tree->SetAlign(alClient);

    PageControl1 = new TmyPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetImages(&m_imageList1);
    PageControl1->SetAlign(alClient);
    // The tabs appear in the order they are created here: Projekt, Raum, Fenster, k-Werte. The
    // k-Werte tab has no image (-1).
    Projektsheet = formbau::blatt(PageControl1,
                                  QStringLiteral("Projektsheet"),
                                  QStringLiteral("Projekt"),
                                  KuehlBild::Projekt);
    Raumsheet = formbau::blatt(PageControl1,
                               QStringLiteral("Raumsheet"),
                               QStringLiteral("Raum"),
                               KuehlBild::Raum);
    SheetFenster = formbau::blatt(PageControl1,
                                  QStringLiteral("SheetFenster"),
                                  QStringLiteral("Fenster"),
                                  KuehlBild::Fenster);
    sheetKwert = formbau::blatt(PageControl1,
                                QStringLiteral("sheetKwert"),
                                QStringLiteral("k-Werte"),
                                -1);
    projektsheetAufbauen();
    raumsheetAufbauen();
    // As the window-type page shows its empty list.
    SheetFenster->SetAnzahl(0);
    baumMenuAufbauen();
}

// Each button is fitted to its caption and placed 2 pixels after the previous one, in the order
// findChildren returns them. A button whose Right() is 120 puts the next one at 122.
void TKuehlForm::knopfleistenOrdnen()
{
    // 2 pixels between the buttons: the room sheet's eight fit the window's designed width.
    for (TMyPanel *leiste : {gebaeudepanel, kopfpanel}) {
        int links = 4;
        for (Tmybtn *b : leiste->findChildren<Tmybtn *>(Qt::FindDirectChildrenOnly)) {
            b->AdjustSize();
            b->move(links, b->y());
            links = b->Right() + 2;
        }
    }
}

void TKuehlForm::menuesAufbauen()
{
    MainMenu1 = new tmyMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    Projektmnu = new TmyMenuItem(MainMenu1);
    Projektmnu->SetName(QStringLiteral("Projektmnu"));
    Projektmnu->SetCaption(QStringLiteral("Projekt"));
    Neu1 = menuPunkt(Projektmnu, QStringLiteral("Neu1"), QStringLiteral("Neu..."), bi_neu);
    Laden1 = menuPunkt(Projektmnu, QStringLiteral("loadbtn"), QStringLiteral("Laden..."), bi_Open);
    Speichern1 = menuPunkt(Projektmnu,
                           QStringLiteral("savebtn"),
                           QStringLiteral("Speichern"),
                           bi_save);
    Speichernunter1 = menuPunkt(Projektmnu,
                                QStringLiteral("Speichernunter1"),
                                QStringLiteral("Speichern unter..."),
                                bi_saveas);
    Einstellungen1 = menuPunkt(Projektmnu,
                               QStringLiteral("Einstellungen"),
                               QStringLiteral("Einstellungen..."),
                               bi_setup);
    menuPunkt(Projektmnu, QStringLiteral("N1"), QStringLiteral("-"), bi_none);
    Ende1 = menuPunkt(Projektmnu, QStringLiteral("Ende1"), QStringLiteral("Ende"), bi_close);
    // Alt+F4 triggers "Ende", which closes the window through closeEvent.
    Ende1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    MainMenu1->Add(Projektmnu);

    Info1 = new TmyMenuItem(MainMenu1);
    Info1->SetName(QStringLiteral("Info1"));
    Info1->SetCaption(QStringLiteral("Hilfe"));
    Vorschlagmailen1 = menuPunkt(Info1,
                                 QStringLiteral("Vorschlagmailen1"),
                                 QStringLiteral("Vorschlag mailen"),
                                 bi_mail);
    Screenshotmailen1 = menuPunkt(Info1,
                                  QStringLiteral("Screenshotmailen1"),
                                  QStringLiteral("Screenshot mailen"),
                                  bi_mail);
    AnleitungimInternet1 = menuPunkt(Info1,
                                     QStringLiteral("AnleitungimInternet1"),
                                     QStringLiteral("Anleitung im Internet"),
                                     bi_none);
    ber1 = menuPunkt(Info1, QStringLiteral("ber1"), QStringLiteral("Über..."), bi_info);
    menuPunkt(Info1, QStringLiteral("N2"), QStringLiteral("-"), bi_none);
    Homepagebesuchen1 = menuPunkt(Info1,
                                  QStringLiteral("Homepagebesuchen1"),
                                  QStringLiteral("Homepage besuchen"),
                                  bi_www);
    MainMenu1->Add(Info1);
    // The menu spans the form's designed width of 943 before it is aligned to the top.
    MainMenu1->setGeometry(0, 0, 943, MainMenu1->sizeHint().height());
    SetAlign(MainMenu1, alTop);
}

void TKuehlForm::projektsheetAufbauen()
{
    // The "Projekt" sheet's bar holds the two building reports, with pictures taken from the
    // form's image list.
    gebaeudepanel = knopfleiste(Projektsheet, QStringLiteral("gebaeudepanel"));
    gebaeudeCoolbtn = knopf(gebaeudepanel,
                            QStringLiteral("gebaeudeCoolbtn"),
                            QStringLiteral("Gebäudekühllast"),
                            bi_none,
                            &m_imageList1,
                            KuehlBild::Kuehllast);
    gebaeudeHeatbtn = knopf(gebaeudepanel,
                            QStringLiteral("gebaeudeHeatbtn"),
                            QStringLiteral("Gebäudewärmebedarf"),
                            bi_none,
                            &m_imageList1,
                            KuehlBild::Waermebedarf);
}

void TKuehlForm::raumsheetAufbauen()
{
    // The creation order sets the left-to-right order of the room sheet's eight buttons.
    kopfpanel = knopfleiste(Raumsheet, QStringLiteral("kopfpanel"));
    UpdateRaumbtn = knopf(kopfpanel,
                          QStringLiteral("UpdateRaumbtn"),
                          QStringLiteral("sichern"),
                          bi_save);
    UpdateRaumbtn->SetHint(QStringLiteral(
            "Änderungen werden erst dann übernommen, wenn Sie diesen Knopf drücken"));
    edvbtn = knopf(kopfpanel,
                   QStringLiteral("edvbtn"),
                   QStringLiteral("EDV-Verfahren"),
                   bi_none,
                   &m_imageList1,
                   KuehlBild::Kuehllast);
    edvbtn->SetHint(QStringLiteral(
            "Die Kühllastberechnung der VDI 2078 geht vom periodisch eingeschwungenen Zustand des "
            "Raumes ist. Dies ist ein oberer Grenzfall, der in der Realität unserer klimatischen "
            "Bedingungen normalerweise nicht erreicht wird."));
    kurzbtn = knopf(kopfpanel, QStringLiteral("kurzbtn"), QStringLiteral("KurzVerfahren"), bi_none);
    Jahresbtn = knopf(kopfpanel,
                      QStringLiteral("Jahresbtn"),
                      QStringLiteral("Jahresverlauf"),
                      bi_none);
    heizbtn = knopf(kopfpanel,
                    QStringLiteral("heizbtn"),
                    QStringLiteral("Wärmebedarf"),
                    bi_none,
                    &m_imageList1,
                    KuehlBild::Waermebedarf);
    skizzebtn = knopf(kopfpanel, QStringLiteral("skizzebtn"), QStringLiteral("Raumskizze"), bi_none);
    Raumaufbaubtn = knopf(kopfpanel,
                          QStringLiteral("Raumaufbaubtn"),
                          QStringLiteral("Raumaufbau"),
                          bi_none);
    Drehenbtn = knopf(kopfpanel,
                      QStringLiteral("Drehenbtn"),
                      QStringLiteral("Drehen / Spiegeln"),
                      bi_none);
}

// Builds the tree's context menu. Some entries draw a picture from m_imageList1 and the others use
// built-in ones or none.
void TKuehlForm::baumMenuAufbauen()
{
    TreeMenu = new TmyPopupMenu(this);
    TreeMenu->SetName(QStringLiteral("TreeMenu"));
    const auto bildAusListe = [this](TmyMenuItem *Punkt, int Bild) {
        Punkt->OnDrawBild =
                [this, Bild](TmyMenuItem *Sender, TmyCanvas &Canvas, const QRect &Rect, bool) {
                    // The picture is centred in Rect. For a Rect 24 wide and a 16-pixel image, it
                    // starts 4 pixels from the left, and it is drawn greyed while the entry is
                    // disabled.
                    Canvas.DrawListImage(m_imageList1,
                                         Bild,
                                         Rect.x() + (Rect.width() - m_imageList1.Width) / 2,
                                         Rect.y() + (Rect.height() - m_imageList1.Height) / 2,
                                         Sender->Enabled());
                };
    };
    NeueEtage1 = TreeMenu->AddItem(QStringLiteral("Neue Etage..."));
    NeueEtage1->SetName(QStringLiteral("NeueEtage1"));
    bildAusListe(NeueEtage1, KuehlBild::Etage);
    NeuerRaum1 = TreeMenu->AddItem(QStringLiteral("Neuer Raum..."));
    NeuerRaum1->SetName(QStringLiteral("NeuerRaum1"));
    bildAusListe(NeuerRaum1, KuehlBild::Raum);
    TreeMenu->AddItem(QStringLiteral("-"));
    TreeUmbenennen = TreeMenu->AddItem(QStringLiteral("Umbenennen..."));
    TreeUmbenennen->SetName(QStringLiteral("TreeUmbenennen"));
    TreeKopieerstellen = TreeMenu->AddItem(QStringLiteral("Raum dublizieren"));
    TreeKopieerstellen->SetName(QStringLiteral("TreeKopieerstellen"));
    TreeKopieren = TreeMenu->AddItem(QStringLiteral("einzelne Daten aus anderen Raum kopieren..."));
    TreeKopieren->SetName(QStringLiteral("TreeKopieren"));
    TreeLschen = TreeMenu->AddItem(QStringLiteral("Löschen..."), bi_del);
    TreeLschen->SetName(QStringLiteral("TreeLschen"));
    TreeMenu->AddItem(QStringLiteral("-"));
    umKhllastergnzen = TreeMenu->AddItem(QStringLiteral("Raum um Kühllast ergänzen..."));
    umKhllastergnzen->SetName(QStringLiteral("umKhllastergnzen"));
    // The menu opens on the tree, and TreeMenuPopup sets its entries first.
    tree->SetPopupMenu(TreeMenu);
}

void TKuehlForm::berichteVerbinden()
{
    edvbtn->OnClick = [this](QObject *) { edvbtnClick(); };
    kurzbtn->OnClick = [this](QObject *) { kurzbtnClick(); };
    heizbtn->OnClick = [this](QObject *) { heizbtnClick(); };
    Raumaufbaubtn->OnClick = [this](QObject *) { RaumaufbaubtnClick(); };
    skizzebtn->OnClick = [this](QObject *) { skizzebtnClick(); };
}

void TKuehlForm::edvbtnClick()
{
    // Only this report passes a protocol name, so its preview is logged.
    bericht(*this,
            &EdvBericht,
            deckblattschreiber(),
            QStringLiteral("edvbtn"),
            QStringLiteral("Kühllastberechnung - EDV-Verfahren"),
            QStringLiteral("Kühllast EDV-Verfahren"));
}

void TKuehlForm::kurzbtnClick()
{
    bericht(*this,
            &KurzBericht,
            deckblattschreiber(),
            QString(),
            QStringLiteral("Kühllastberechnung - Kurzverfahren"),
            QStringLiteral("Kühllast Kurzverfahren"));
}

void TKuehlForm::heizbtnClick()
{
    bericht(*this,
            &HeizBericht,
            deckblattschreiber(),
            QString(),
            QStringLiteral("Norm-Wärmebedarfsberechnung nach DIN 4701"),
            QStringLiteral("Wärmebedarf"));
}

void TKuehlForm::RaumaufbaubtnClick()
{
    // The room-structure report gets no cover sheet (nullptr).
    bericht(*this,
            &RaumaufbauBericht,
            nullptr,
            QString(),
            QStringLiteral("Raumaufbau"),
            QStringLiteral("Raumaufbau"));
}

void TKuehlForm::skizzebtnClick()
{
    if (SkizzeZeigen) {
        SkizzeZeigen();
    }
}

// The preview's document is emptied before the run. Tabellen() gives the blocks at their first
// need, and the file name goes along as well.
Rechenlauf TKuehlForm::rechenlauf()
{
    TDruck *druck = m_anwendung.Druck();
    druck->clear();
    return {druck->Dokument(),
            Daten().Projekt,
            m_anwendung.Tabellen(),
            wartefenster(),
            MonatsnamenVon(QLocale::system()),
            {},
            Dateiname()};
}

void TKuehlForm::berichtZeigen(const QString &Titel, const QString &Art)
{
    TDruck *druck = m_anwendung.Druck();
    if (!druck) {
        return;
    }
    const tProjekt &projekt = Daten().Projekt;
    // The PDF name falls back to the project's name when the project has no number.
    druck->Ausgabe().setBericht({Titel, Art, projekt.pnr, Projektname(projekt, Dateiname())});
    druck->ShowModal();
}

void TKuehlForm::gebaeudeCoolbtnClick()
{
    gebaeudeBericht(Gebaeudekuehllast,
                    QStringLiteral("Gebäudekühllast"),
                    QStringLiteral("Gebäudekühllast"));
}

void TKuehlForm::gebaeudeHeatbtnClick()
{
    gebaeudeBericht([](const Rechenlauf &Lauf,
                       const QList<Gebaeudeetage> &Etagen,
                       const Deckblattschreiber &
                               Deckblatt) { return Gebaeudewaermebedarf(Lauf, Etagen, Deckblatt); },
                    QStringLiteral("Norm-Gebäudewärmebedarf"),
                    QStringLiteral("Gebäudewärmebedarf"));
}

// Three checks run before any calculation, and any refusal stops the command: pending catalogue
// edits used by the project, the room editor's pending edits, and the project page's fields.
void TKuehlForm::gebaeudeBericht(const std::function<bool(const Rechenlauf &,
                                                          const QList<Gebaeudeetage> &,
                                                          const Deckblattschreiber &)> &Befehl,
                                 const QString &Titel,
                                 const QString &Art)
{
    // A pending edit of a window type or U-value entry a room of the project uses is asked
    // about first.
    const tProjekt &projekt = Daten().Projekt;
    // Tells KatalogeKlaeren whether the project reads the entry of that kind and title.
    const auto liest = [&projekt](Aenderungsart Satzart, const QString &Satztitel) {
        return ProjektLiest(projekt, Satzart, Satztitel);
    };
    if (!m_steuerung->KatalogeKlaeren(liest)) {
        return;
    }
    // So is the room's: the commands read the project's rooms, not the editor.
    if (!m_steuerung->RaumKlaeren()) {
        return;
    }
    // The project page's fields count, as after leaving the sheet.
    if (const QString ablehnung = m_steuerung->ProjektfelderNehmen(); !ablehnung.isEmpty()) {
        // The refusal is shown, then the project field it names.
        ShowInfo(ablehnung);
        m_steuerung->ProjektfeldZeigen();
        return;
    }
    const QList<Gebaeudeetage> etagen = Gebaeudeetagen(Daten().Projekt);
    // A project without floors runs nothing.
    if (etagen.isEmpty()) {
        return;
    }
    Rechenlauf lauf = rechenlauf();
    // A project value or rooms the check refuses are named; the value's field is shown, or the
    // first room in the editor with its field, which leads to its first fault without saying it
    // again.
    lauf.ProjektAbgelehnt = [this](const QString &Text) {
        ShowInfo(Text);
        m_steuerung->ProjektfeldZeigen();
    };
    // The refused room is shown in the editor through Gesagt once the message is out. Raum is
    // captured by reference, because the room lives in the project.
    lauf.Abgelehnt = [this](const QString &Text, tRaum &Raum) {
        ShowInfo(Text);
        m_raumEditor->Gesagt([this, &Raum] { m_steuerung->RaumZeigen(&Raum); });
    };
    // The cover sheet follows the settings, and the preview opens only when the command returns
    // true.
    if (Befehl(lauf, etagen, deckblattschreiber())) {
        berichtZeigen(Titel, Art);
    }
}

void TKuehlForm::JahresbtnClick()
{
    // Runs only when the editor's fields apply and the working room's Typ has the bit of value 2
    // set.
    if (!m_steuerung->Editor().Form2cool() || (Daten().Arbeitsraum.Typ & 2) == 0) {
        return;
    }
    // The two switches come from the pages.
    const Jahresschalter schalter = m_seiten->Jahresverlauf();
    const auto hinweis = [](const QString &Text) { ShowInfo(Text); };
    if (Jahresverlauf(rechenlauf(), Daten().Arbeitsraum, schalter, hinweis)) {
        berichtZeigen(QStringLiteral("Kühllast - Jahresverlauf"), QStringLiteral("Jahresverlauf"));
    }
}

std::function<void(const QString &Titel)> TKuehlForm::deckblattschreiber()
{
    // "Deckblatt" of the settings decides, as for the room reports.
    if (Berichtseinstellungen && !Berichtseinstellungen().Deckblatt) {
        return {};
    }
    // The project's cover sheet, also while its page is not built.
    return [this](const QString &Titel) {
        // Without a preview nothing is written.
        if (TDruck *druck = m_anwendung.Druck()) {
            ProjektDeckblatt(druck->Dokument(), Daten().Projekt, Titel);
        }
    };
}

} // namespace frigano
