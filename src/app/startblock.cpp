#include "startblock.h"

#include "dialogs/anlagenform.h"
#include "dialogs/einstellungform.h"
#include "dialogs/gvform.h"
#include "dialogs/infoform.h"
#include "dialogs/lightform.h"
#include "dialogs/maschinform.h"
#include "dialogs/personform.h"
#include "dialogs/raumdialoge.h"
#include "dialogs/screenshotform.h"
#include "dialogs/stoffform.h"
#include "mainwindow/kuehlform.h"
#include "mainwindow/lastlisten.h"
#include "mainwindow/raumeditor.h"
#include "pages/framefenster.h"
#include "views/grafikform.h"
#include "views/raumskizzeform.h"

#include "app/logic/kuehlsteuerung.h"
#include "controls/menus/mymenuitem.h"
#include "controls/pages/mypagecontrol.h"

#include "base/foundation.h"
#include "base/inifile2.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/proginfo.h"
#include "base/programini.h"
#include "base/programstart.h"
#include "base/streams.h"
#include "base/switches.h"
#include "base/textcollector.h"

#include "draw/fontmap.h"
#include "draw/stil.h"

#include "controls/core/application.h"
#include "controls/core/controlsstart.h"
#include "controls/dialogs/vorschlagmailen.h"
#include "print/vorschau/druckerzugang.h"
#include "print/vorschau/druckform.h"
#include "print/layout/radialdiagramm.h"
#include "print/layoutform/druck2form.h"

#include "platform/registrystore.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyleHints>
#include <QLocale>
#include <QTranslator>

#ifndef FRIGANO_ANLEITUNG_ADRESSE
#define FRIGANO_ANLEITUNG_ADRESSE ""
#endif
#ifndef FRIGANO_FIRMA
#define FRIGANO_FIRMA ""
#endif

namespace frigano {

namespace {

// The start's view of the system, with the screens and the caret blink time of the desktop.
class DesktopStartEnvironment : public StartEnvironment
{
public:
    std::optional<QString> cursorBlinkRateText() const override
    {
        // Qt's flash time is a whole on-off cycle; the blink rate is one phase of it.
        return QString::number(QGuiApplication::styleHints()->cursorFlashTime() / 2);
    }

    DisplayMode displayMode() const override
    {
        DisplayMode mode;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            mode.Width = screen->size().width();
            mode.Height = screen->size().height();
            mode.Depth = screen->depth();
            mode.RefreshRate = roundToInt(screen->refreshRate());
        }
        return mode;
    }

    QList<QSize> monitorSizes() const override
    {
        QList<QSize> sizes;
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QScreen *screen : screens) {
            sizes.append(screen->size());
        }
        return sizes;
    }
};

// The product identity and the program's own style, before the program start.
void Programmkennung()
{
    TProgInfo &info = progInfo();
    info.ProgId = QStringLiteral("FRIGANO");
    info.Titel = QStringLiteral("Frigano");
    info.Firma = QStringLiteral(FRIGANO_FIRMA);
    currentStil().Aktiv = true;
    currentStil().Modern = true;
    // The forms' design font: the style's family at 8 points (ApplyStil keeps the sizes).
    QFont schrift(resolveFontFamily(currentStil().Schrift));
    schrift.setPointSize(8);
    QApplication::setFont(schrift);
}

// Qt's own texts (file, print and page set-up dialogs, standard buttons) in German, whatever
// the system's locale: the translations of qtbase, which holds every Qt module the program
// uses (Core, Gui, Widgets, PrintSupport, Network). Once per application object; missing
// files are logged and leave Qt's English. Qt's views (the file dialog's dates and file
// types) follow the default locale, which is German too; the program's own number format is
// taken from the system locale and stays as it is.
void QtDeutsch()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication *app = QCoreApplication::instance();
    const QString name = QStringLiteral("qtbase_de");
    if (!app || app->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly)) {
        return;
    }
    auto *uebersetzung = new QTranslator(app);
    uebersetzung->setObjectName(name);
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!uebersetzung->load(name, ordner) || !QCoreApplication::installTranslator(uebersetzung)) {
        Log(QStringLiteral("Qt-Übersetzung fehlt: ") + ordner + u'/' + name, 0);
    }
}

// A later start of the program asks this copy forward: its main window is shown (back from
// the task bar; a maximised window stays maximised), raised and activated, then the beep.
void NachVorn(QWidget &Fenster)
{
    Fenster.setWindowState(Fenster.windowState() & ~Qt::WindowMinimized);
    Fenster.show();
    Fenster.raise();
    Fenster.activateWindow();
    ShortBeep();
}

} // namespace

template<class Form, class... Args>
std::unique_ptr<Form> Startformen::erzeugen(Args &&...args)
{
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    m_formen.append(form.get());
    return form;
}

Startformen::Startformen(std::unique_ptr<DruckerZugang> Drucker, InfoFormStart Einrichtung)
{
    Log(QStringLiteral("Formen erzeugen"), 1);
    m_hauptfenster = erzeugen<TKuehlForm>();
    m_hauptfenster->AnleitungAdresse = QStringLiteral(FRIGANO_ANLEITUNG_ADRESSE);
    m_hauptfenster->VorschlagMailen = [] { VorschlagMailen(); };
    // The VDI 2078 tables are read at their first need (KuehlAnwendung::Tabellen).
    KuehlAnwendung &anwendung = m_hauptfenster->Anwendung();
    m_personForm = erzeugen<TKuehl_PersonForm>();
    m_lightform = erzeugen<Tkuehl_Lightform>();
    anwendung.DruckErzeugen(std::move(Drucker));
    m_formen.append(anwendung.Druck());
    m_stoffForm = erzeugen<TKuehl_StoffForm>();
    // The glazing dialog, seventh form.
    m_gvForm = erzeugen<TgvForm>();
    m_hauptfenster->SetGlasdialog(m_gvForm.get());
    m_maschinForm = erzeugen<TKuehl_MaschinForm>();
    // The folder dialog is made on its first use (VerzeichnisWaehlen).
    m_kopierform = erzeugen<TKuehl_Kopierform>(m_hauptfenster->Steuerung());
    m_grafikForm = erzeugen<TGrafikForm>(anwendung.Druck());
    m_anlagenForm = erzeugen<Tkuehl_AnlagenForm>();
    m_raumDrehenForm = erzeugen<TRaumDrehenForm>();
    m_addkuehlform = erzeugen<Tkuehl_addkuehlform>();
    raumdialogeVerbinden();
    // The settings dialog's creation is the first access to the program ini.
    m_einstellungform = erzeugen<TKuehl_Einstellungform>();
    m_skizzenform = erzeugen<Tkuehl_raumSkizzeform>(anwendung.Daten.Arbeitsraum);
    formenVerbinden();
    m_hauptfenster->Raumeditor().Teile().Lastlisten->SetDialoge({m_personForm.get(),
                                                                 m_lightform.get(),
                                                                 m_stoffForm.get(),
                                                                 m_maschinForm.get(),
                                                                 m_anlagenForm.get()});
    // After the room sketch, before the layout print form: may end the program here.
    m_infoForm = erzeugen<TInfoForm>(std::move(Einrichtung));
    TInfoForm *info = m_infoForm.get();
    m_hauptfenster->Ueber = [info] { info->Zeigen(); };
    // The layout print form, last of all forms.
    m_druck2 = erzeugen<TDruck2>(*anwendung.Drucker());
    TKuehlForm *fenster = m_hauptfenster.get();
    singleInstance().setRaiseHandler([fenster] { NachVorn(*fenster); });
    Log(QStringLiteral("Formen erzeugt"), -1);
}

// The layout print form, made last, goes first; the main window, whose working room the
// sketch draws and whose preview the graph form writes into, goes last. The preview belongs
// to the main window and is freed at its own place.
Startformen::~Startformen()
{
    singleInstance().setRaiseHandler({});
    m_formen.clear();
    m_druck2.reset();
    m_infoForm.reset();
    m_skizzenform.reset();
    m_einstellungform.reset();
    m_addkuehlform.reset();
    m_raumDrehenForm.reset();
    m_anlagenForm.reset();
    m_grafikForm.reset();
    m_kopierform.reset();
    m_maschinForm.reset();
    m_gvForm.reset();
    m_stoffForm.reset();
    m_hauptfenster->Anwendung().DruckFreigeben();
    m_lightform.reset();
    m_personForm.reset();
    m_hauptfenster.reset();
}

void Startformen::formenVerbinden()
{
    TKuehlForm &k = *m_hauptfenster;
    TGrafikForm *grafik = m_grafikForm.get();
    TKuehl_Einstellungform *einstellungen = m_einstellungform.get();
    Tkuehl_raumSkizzeform *skizze = m_skizzenform.get();
    const tRaum *arbeitsraum = &k.Daten().Arbeitsraum;
    k.Einstellungen = [einstellungen] { einstellungen->ShowModal(); };
    k.Berichtseinstellungen = [einstellungen] { return einstellungen->Einstellungen(); };
    k.Diagrammschreiber = [grafik, arbeitsraum](bool edv, int Modus) {
        grafik->Raum = arbeitsraum;
        grafik->EDV = edv;
        grafik->Modus = Modus;
        grafik->Werte(true);
    };
    k.SkizzeZeigen = [skizze] {
        skizze->show();
        skizze->raise();
        // Opened, it takes the keys: Esc closes it.
        skizze->activateWindow();
    };
    k.SkizzeSichtbar = [skizze] { return skizze->isVisible(); };
    k.SkizzeSchliessen = [skizze] { skizze->close(); };
    k.Steuerung().SkizzeAktualisieren = [skizze](int Wand) { skizze->SetAuswahl(Wand); };
}

void Startformen::raumdialogeVerbinden()
{
    TKuehlForm *fenster = m_hauptfenster.get();
    KuehlSteuerung &steuerung = fenster->Steuerung();
    TKuehl_Kopierform *kopie = m_kopierform.get();
    steuerung.Kopierziel = [kopie](tmylistitem *Zeile) { kopie->Zeigen(Zeile); };
    steuerung.Kopierquelle = [kopie](tmylistitem *Zeile) {
        if (!kopie->isVisible()) {
            return false;
        }
        kopie->SetQuelle(Zeile);
        return true;
    };
    steuerung.KopierdialogOffen = [kopie] { return kopie->isVisible(); };
    kopie->HauptfensterFreigeben = [fenster](bool Frei) {
        fenster->Teile().PageControl1->setEnabled(Frei);
        fenster->Teile().Projektmnu->SetEnabled(Frei);
    };
    TRaumDrehenForm *drehen = m_raumDrehenForm.get();
    steuerung.DrehenDialog = [drehen](bool &Drehen, int &Winkel) {
        if (!drehen->Execute()) {
            return false;
        }
        Drehen = drehen->Drehen();
        Winkel = drehen->Winkel();
        return true;
    };
    Tkuehl_addkuehlform *add = m_addkuehlform.get();
    steuerung.KuehllastDialog = [add](const QString &Titel, int &Bauart, double &Solltemp) {
        return add->Execute(Titel, Bauart, Solltemp);
    };
    fenster->ScreenshotMailen = [] { ScreenshotMailen(); };
}

int runFrigano(int argc, char **argv)
{
    ensureRuntimeFolder();
    Application app(argc, argv);
    setProcessArguments(QCoreApplication::arguments().mid(1));
    FoundationStart();
    Programmkennung();
    QtDeutsch();

    // The message placeholders are filled and the built-in images loaded from here on.
    ControlsStart();

    // The print objects of the layout print form.
    RadialRegistrieren();

    DesktopStartEnvironment environment;
    setStartEnvironment(&environment);
    int ergebnis = 0;
    if (ProgrammStart(true)) {
        Startformen formen;
        formen.Hauptfenster().show();
        ergebnis = app.exec();
    }

    ProgrammEnde();
    DrucklistFreigeben();
    ControlsEnd();
    FoundationEnd();
    setStartEnvironment(nullptr);
    return ergebnis;
}

// Every folder of the program start inside the working folder.
class Testlauf::Umgebung : public StartEnvironment
{
public:
    explicit Umgebung(const QString &Ordner)
        : m_ordner(QDir(Ordner).absolutePath() + u'/')
    {
        QDir().mkpath(m_ordner + QStringLiteral("temp"));
    }
    QString programFile() const override { return m_ordner + QStringLiteral("frigano"); }
    QString tempFolder(const QString &) const override
    {
        return m_ordner + QStringLiteral("temp/");
    }
    QString dataFolder() const override { return m_ordner; }
    QString documentsFolder() const override { return m_ordner; }
    QString programsFolder() const override { return m_ordner; }
    QString homeFolder() const override { return m_ordner; }
    std::optional<QString> cursorBlinkRateText() const override { return QStringLiteral("500"); }
    void setApplicationTitle(const QString &) override { }

private:
    QString m_ordner;
};

Testlauf::Testlauf(const QString &Arbeitsordner, std::unique_ptr<DruckerZugang> Drucker)
    : m_umgebung(std::make_unique<Umgebung>(Arbeitsordner))
    , m_registry(makeFileRegistryStore(QDir(Arbeitsordner).filePath(QStringLiteral("registry.reg"))))
{
    Programmkennung();
    QtDeutsch();
    setStartEnvironment(m_umgebung.get());
    ProgrammStart(false);
    InfoFormStart einrichtung;
    einrichtung.Registry = m_registry.get();
    einrichtung.Beenden = [] { Log(QStringLiteral("Testlauf: Programmende verlangt"), 0); };
    m_formen = std::make_unique<Startformen>(std::move(Drucker), std::move(einrichtung));
}

Testlauf::~Testlauf()
{
    m_formen.reset();
    ProgrammEnde();
    setStartEnvironment(nullptr);
}

} // namespace frigano
