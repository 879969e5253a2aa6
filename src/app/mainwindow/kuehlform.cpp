#include "kuehlform.h"

#include "app/logic/eingaberegeln.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/logic/kwertrechnung.h"
#include "app/mainwindow/lastlisten.h"
#include "app/pages/framefenster.h"
#include "app/pages/frameprojekt.h"
#include "app/pages/kwertform.h"

#include "controls/buttons/mybtn.h"
#include "controls/forms/applystil.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/dialogs/inputdlg.h"
#include "controls/dialogs/wartenform.h"
#include "controls/edit/mycombobox.h"
#include "controls/images/bildlisten.h"
#include "controls/listview/mylistview.h"
#include "controls/menus/mymenuitem.h"
#include "controls/menus/mypopupmenu.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"
#include "controls/panels/mypanel.h"
#include "print/vorschau/druckform.h"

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
#include <QMenu>
#include <QScreen>

namespace frigano {

namespace {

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

} // namespace

TKuehlForm::TKuehlForm(QWidget *Owner)
    : TMyForm(Owner)
{
    LoadImageStrip(QStringLiteral("KUEHLFORM16"), m_imageList1, 16);
    aufbauen();
    projektseiteAufbauen();
    // The project and the working room live in the application object from here on.
    Hauptansicht &ansicht = *this;
    m_steuerung = std::make_unique<KuehlSteuerung>(m_anwendung.Daten,
                                                   tree->Core(),
                                                   ptree->Core(),
                                                   ansicht);
    Lastlisten = new TLastlisten(KuehlSheet, *m_steuerung, ptree);
    Lastlisten->SetAlign(alClient);
    ProjektSeiten &seiten = *this;
    m_steuerung->SetSeiten(&seiten);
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
    berichteVerbinden();

    Neu1->OnClick = [this](QObject *) { m_steuerung->Neu(); };
    Laden1->OnClick = [this](QObject *) { loadbtnClick(); };
    Speichern1->OnClick = [this](QObject *) { m_steuerung->ProjektSpeichern(); };
    Speichernunter1->OnClick = [this](QObject *) { Speichernunter1Click(); };
    Ende1->OnClick = [this](QObject *) { close(); };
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
    connect(Projektmnu->SubMenu(), &QMenu::aboutToShow, this, [this] { ProjektmnuClick(); });
    connect(Info1->SubMenu(), &QMenu::aboutToShow, this, [this] {
        Vorschlagmailen1->SetEnabled(bool(VorschlagMailen));
        Screenshotmailen1->SetEnabled(bool(ScreenshotMailen));
        ber1->SetEnabled(bool(Ueber));
        // Entries whose address the build does not give are left out.
        AnleitungimInternet1->SetVisible(!AnleitungAdresse.isEmpty());
        Homepagebesuchen1->SetVisible(!progInfo().WWW.isEmpty());
    });

    m_steuerung->EingabeMitHaken = [](const QString &Caption,
                                      const QString &Prompt,
                                      const QString &CheckText,
                                      QString &Text,
                                      bool &Checked) {
        return InputDlg(Caption, Prompt, CheckText, Text, Checked, na_text, 0);
    };
    RaumEditor &editor = *this;
    m_steuerung->SetEditor(&editor);
    raumeditorVerbinden();
    m_steuerung->SetRaumGeaendert(false);
    ArtControl->SetActivePage(Raum2Sheet);
    qApp->installEventFilter(this);
}

TKuehlForm::~TKuehlForm()
{
    qApp->removeEventFilter(this);
    Frame_Projekt->OnAenderung = nullptr;
    m_steuerung->SetEditor(nullptr);
    ListenLeeren();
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

void TKuehlForm::SetRaumGeaendert(bool Value)
{
    m_steuerung->SetRaumGeaendert(Value);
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
}

void TKuehlForm::ProjektsheetWaehlen()
{
    PageControl1->SetActivePage(Projektsheet);
}

void TKuehlForm::RaumdatenWaehlen()
{
    ArtControl->SetActivePage(Raum2Sheet);
}

void TKuehlForm::KuehlsheetWaehlen()
{
    ArtControl->SetActivePage(KuehlSheet);
}

void TKuehlForm::SichernFreigeben(bool Frei)
{
    UpdateRaumbtn->SetEnabled(Frei);
}

void TKuehlForm::LadeProjekt(tProjekt &Projekt)
{
    Frame_Projekt->LadeProjekt(Projekt);
    kWertform->LadeProjekt(Projekt);
}

void TKuehlForm::SpeichereProjekt(tProjekt &Projekt)
{
    Frame_Projekt->SpeichereProjekt(Projekt);
    kWertform->SpeichereProjekt(Projekt);
}

void TKuehlForm::KWertListeFuellen()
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

void TKuehlForm::LadeFenster(TIniFile2 &Ini, tProjekt &)
{
    FrameFenster->LadeFenster(Ini);
}

void TKuehlForm::SpeichereFenster(TIniFile2 &Ini, tProjekt &)
{
    FrameFenster->SpeichereFenster(Ini);
}

void TKuehlForm::PageControl1Change()
{
    Frame_Projekt->SpeichereProjekt(Daten().Projekt);
    if (PageControl1->ActivePage() == Raumsheet) {
        m_steuerung->Editor().RaumErgebnisAnzeigen();
    }
    const bool raeume = m_steuerung->HatRaeume();
    kopfpanel->SetEnabled(raeume);
    ArtControl->setEnabled(raeume);
}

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
        FormShow();
    }
}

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
    std::unique_ptr<TIniFile2> ini = OpenProgramIni(&placement,
                                                    true,
                                                    bildschirm ? bildschirm->size() : QSize());
    setGeometry(placement.bounds);
    // The stored bounds are the normal ones; a window closed maximised opens maximised.
    if (ini->ReadBool(kFensterPlatz + objectName(), kMaximiert, false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const QString ordner = info.DatenPfad;
    const QString beispiel = ordner + QStringLiteral("beispiel.frg");
    if (!QFileInfo::exists(beispiel)) {
        TBinaryData(QStringLiteral("beispieldatei")).SaveToFile(beispiel);
    }
    m_steuerung->SetDateiname(
            ProjektdateiAusIni(ini->ReadString(kAllgemein, QStringLiteral("Datei"), beispiel),
                               ordner));
    m_skizze = ini->ReadBool(kAllgemein, QStringLiteral("Skizze"), false);
    if (m_skizze && SkizzeZeigen) {
        SkizzeZeigen();
    }
    ini.reset();

    m_steuerung->ProjektLaden();
    ArtControl->SetActivePage(KuehlSheet);
    ArtControl->SetActivePage(Raum2Sheet);
    m_steuerung->Fuellen = false;
    if (TDruck *druck = m_anwendung.Druck()) {
        // "???" leaves the preview's stored foot text as it is.
        druck->Dokument().Kopfzeilen(info.TitelVersion + QStringLiteral("||") + info.Firma
                                             + QStringLiteral(" : ") + info.Titel
                                             + ConcatNonEmpty(QStringLiteral(" "), info.WWW),
                                     QString(),
                                     QString(),
                                     QStringLiteral("???"));
    }
}

bool TKuehlForm::FormClose()
{
    bool schliessen = true;
    if (!m_steuerung->ProjektSpeichern()) {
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
    ini->WriteBool(kFensterPlatz + objectName(), kMaximiert, isMaximized());
    ini->setPacked(true);
    ini->WriteString(kAllgemein, QStringLiteral("Datei"), m_steuerung->Dateiname());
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
    if (WartenFormLaeuft() || !FormClose()) {
        e->ignore();
        return;
    }
    TMyForm::closeEvent(e);
}

bool TKuehlForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // While a wait runs the window takes no input.
    if (istEingabe(Event) && Watched->isWidgetType()
        && static_cast<QWidget *>(Watched)->window() == this && WartenFormLaeuft()) {
        return true;
    }
    return TMyForm::eventFilter(Watched, Event);
}

void TKuehlForm::ProjektmnuClick()
{
    Speichern1->SetCaption(QStringLiteral("Speichern  (") + m_steuerung->Dateiname() + u')');
    Einstellungen1->SetEnabled(bool(Einstellungen));
}

void TKuehlForm::loadbtnClick()
{
    TMyOpenDialog OpenDialog(this);
    dateiDialog(OpenDialog);
    if (OpenDialog.Execute()) {
        m_steuerung->ProjektLadenAus(OpenDialog.FileName);
    }
}

void TKuehlForm::Speichernunter1Click()
{
    TMySaveDialog SaveDialog(this);
    dateiDialog(SaveDialog);
    if (SaveDialog.Execute()) {
        m_steuerung->ProjektSpeichernUnter(SaveDialog.FileName);
    }
}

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

} // namespace frigano
