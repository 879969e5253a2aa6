#include "friganofenster.h"
#include "zufallsnutzer.h"

#include "support/eigeneordner.h"
#include "support/fakes.h"

#include "controls/core/application.h"
#include "controls/dialogs/dialoguiservices.h"
#include "controls/dialogs/filedialogs.h"
#include "controls/dialogs/waitmessages.h"

#include "draw/screen.h"

#include <QDir>
#include <QFileInfo>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace frigano {
namespace {

// Fixed seeds of the run in every test round, and its events per seed.
constexpr quint32 kSaaten[] = {11, 12, 13, 14};
constexpr int kEreignisse = 2500;
// Seconds without an event sent before the program counts as no longer answering.
constexpr int kWacheSekunden = 120;
constexpr int kLetzteZeilen = 40;

// The run in progress, for the report of a crash.
test::Zufallsnutzer *g_nutzer = nullptr;
quint32 g_saat = 0;

void meldeLetzte(const char *Was)
{
    std::fprintf(stderr, "\n=== Zufallstest, Saat %u: %s; die letzten Ereignisse:\n", g_saat, Was);
    if (g_nutzer) {
        for (const QString &zeile : g_nutzer->letzte(kLetzteZeilen)) {
            std::fprintf(stderr, "  %s\n", zeile.toUtf8().constData());
        }
    }
    std::fflush(stderr);
}

[[maybe_unused]] void beimAbsturz()
{
    meldeLetzte("Absturz oder Sanitizer-Bericht");
}

void beimAbbruch(int Signal)
{
    meldeLetzte("Abbruch (SIGABRT)");
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

// Watches the run from a thread of its own: when no event was sent for Sekunden, the
// program no longer answers. The events are reported and the main thread gets a SIGSEGV, so
// the sanitizer prints where it hangs.
class Wache
{
public:
    Wache(const test::Zufallsnutzer &Nutzer, int Sekunden)
        : m_nutzer(Nutzer)
        , m_haupt(pthread_self())
        , m_sekunden(Sekunden)
        , m_faden([this] { wachen(); })
    { }
    ~Wache()
    {
        {
            std::lock_guard<std::mutex> sperre(m_sperre);
            m_ende = true;
        }
        m_signal.notify_all();
        m_faden.join();
    }

private:
    void wachen()
    {
        std::unique_lock<std::mutex> sperre(m_sperre);
        quint64 puls = m_nutzer.puls();
        auto seit = std::chrono::steady_clock::now();
        while (!m_ende) {
            m_signal.wait_for(sperre, std::chrono::seconds(1));
            const auto jetzt = std::chrono::steady_clock::now();
            if (m_nutzer.puls() != puls) {
                puls = m_nutzer.puls();
                seit = jetzt;
            } else if (jetzt - seit > std::chrono::seconds(m_sekunden)) {
                meldeLetzte("keine Antwort mehr (ein modales Formular oder das Hauptfenster "
                            "hängt)");
                pthread_kill(m_haupt, SIGSEGV);
                return;
            }
        }
    }

    const test::Zufallsnutzer &m_nutzer;
    pthread_t m_haupt;
    int m_sekunden;
    std::mutex m_sperre;
    std::condition_variable m_signal;
    bool m_ende = false;
    std::thread m_faden;
};

// The real message boxes and input dialogs, so that the run answers them; the error report
// is recorded instead of shown.
class EchteDialoge : public DialogUiServices
{
public:
    void errorReport(const QString &text, const QString &) override
    {
        berichte.append(text);
        if (beimBericht) {
            beimBericht(text);
        }
    }
    QStringList berichte;
    std::function<void(const QString &)> beimBericht;
};

int umgebungsZahl(const char *Name, int Vorgabe)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(Name, &ok);
    return ok && n > 0 ? n : Vorgabe;
}

// The program started on the example project in a fresh working folder, then driven by a
// random user: with the real message dialogs, printer, mail and program starts recorded,
// and the file dialogs answered inside the working folder. It fails on an error report, on
// a modal form that does not close, and (through the process) on a crash, a sanitizer
// report or a program that stops answering; then it prints the seed and the last events.
class Zufall : public test::FriganoFenster
{
protected:
    void SetUp() override
    {
        FriganoFenster::SetUp();
        // The run answers every modal form itself.
        modals.reset();
        setUiServices(&echteDialoge);
        // The user's folders lie in the test's folder: the information page's links and
        // every other write into a session folder stay there.
        for (const SessionFolder f : {SessionFolder::Home,
                                      SessionFolder::Desktop,
                                      SessionFolder::Documents,
                                      SessionFolder::ApplicationMenu,
                                      SessionFolder::Config,
                                      SessionFolder::Data,
                                      SessionFolder::Temp}) {
            const QString sitzung = pfad(QStringLiteral("sitzung/%1").arg(static_cast<int>(f)));
            QDir().mkpath(sitzung);
            m_fakten.folders[f] = sitzung;
        }
        setSystemFacts(&m_fakten);
        m_ordnerVorher = QDir::currentPath();
        QDir::setCurrent(ordner.path());
    }
    void TearDown() override
    {
        // The program ends as after its main window closed: the window is hidden first, so
        // the exit handlers of its focused field run on a whole window (answered neutrally).
        setUiServices(&ui);
        if (lauf) {
            fenster().hide();
            QApplication::processEvents();
        }
        QDir::setCurrent(m_ordnerVorher);
        setSystemFacts(nullptr);
        modals = std::make_unique<test::ModalAnswers>();
        FriganoFenster::TearDown();
    }

    void laufen(quint32 Saat, int Ereignisse)
    {
        starten();
        test::Zufallsnutzer nutzer(Saat, Ereignisse);
        g_nutzer = &nutzer;
        g_saat = Saat;
        int neustarts = 0;
        nutzer.VorEreignis = [&] {
            if (!fenster().isVisible()) {
                nutzer.notiere(QStringLiteral("# Hauptfenster geschlossen: Neustart"));
                ++neustarts;
                lauf.reset();
                starten();
            }
        };
        setWaitMessageHandler([&nutzer](UserInput Input) {
            if (Input == UserInput::Delivered) {
                myProcessMessages();
                return;
            }
            ++nutzer.Gehalten;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            --nutzer.Gehalten;
        });
        setDateiDialogLauf([this, &nutzer](const DateiDialogAnfrage &Anfrage, QString &Datei) {
            const QStringList da = QDir(ordner.path()).entryList(QDir::Files, QDir::Name);
            const int wahl = nutzer.zahl(10);
            if (wahl < 4) {
                Datei.clear();
            } else if (wahl < 7 || da.isEmpty()) {
                const QString endung = Anfrage.Endung.isEmpty() ? QStringLiteral("frg")
                                                                : Anfrage.Endung;
                Datei = pfad(QStringLiteral("zufall%1.").arg(nutzer.zahl(3)) + endung);
            } else {
                Datei = pfad(da.at(nutzer.zahl(int(da.size()))));
            }
            nutzer.notiere(QStringLiteral("# Dateidialog \"") + Anfrage.Titel
                           + QStringLiteral("\": ")
                           + (Datei.isEmpty() ? QStringLiteral("abgebrochen")
                                              : QFileInfo(Datei).fileName()));
            return !Datei.isEmpty();
        });
        echteDialoge.beimBericht = [&nutzer](const QString &Text) {
            nutzer.notiere(QStringLiteral("# Fehlerbericht: ") + Text);
            nutzer.abbrechen(QStringLiteral("Fehlerbericht"));
        };
        {
            Wache wache(nutzer, umgebungsZahl("FRIGANO_ZUFALL_WACHE", kWacheSekunden));
            nutzer.laufen();
        }
        echteDialoge.beimBericht = {};
        setDateiDialogLauf({});

        for (const QString &bericht : std::as_const(echteDialoge.berichte)) {
            ADD_FAILURE() << "Fehlerbericht \"Sie haben einen Fehler in der Software gefunden\": "
                          << bericht.toStdString();
        }
        std::cout << "Zufallstest Saat " << Saat << ": " << nutzer.gesendet() << " Ereignisse, "
                  << neustarts << " Neustarts" << std::endl;
        if (HasFailure()) {
            meldeLetzte("Fehler");
            std::fprintf(stderr, "=== die letzten Zeilen des Protokolls:\n");
            for (const QString &zeile :
                 debug.lines.mid(std::max<qsizetype>(0, debug.lines.size() - 15))) {
                std::fprintf(stderr, "  %s\n", zeile.toUtf8().constData());
            }
        }
        g_nutzer = nullptr;
    }

    EchteDialoge echteDialoge;
    test::FakeSystemFacts m_fakten;

private:
    QString m_ordnerVorher;
};

class ZufallMitSaat : public Zufall, public ::testing::WithParamInterface<quint32>
{ };

TEST_P(ZufallMitSaat, RandomEventsNeitherCrashNorReportAnError)
{
    laufen(GetParam(), umgebungsZahl("FRIGANO_ZUFALL_EREIGNISSE", kEreignisse));
}

INSTANTIATE_TEST_SUITE_P(Saaten, ZufallMitSaat, ::testing::ValuesIn(kSaaten));

// The seed of FRIGANO_ZUFALL_SAAT, for longer runs (scripts/zufallstest.sh).
TEST_F(Zufall, SeedFromTheEnvironment)
{
    const int saat = umgebungsZahl("FRIGANO_ZUFALL_SAAT", 0);
    if (saat == 0) {
        GTEST_SKIP() << "FRIGANO_ZUFALL_SAAT ist nicht gesetzt";
    }
    laufen(quint32(saat), umgebungsZahl("FRIGANO_ZUFALL_EREIGNISSE", kEreignisse));
}

} // namespace
} // namespace frigano

// The platform is offscreen unless FRIGANO_ZUFALL_PLATTFORM names another (xcb under Xvfb
// for the longer runs); a crash and an abort print the seed and the last events.
int main(int argc, char **argv)
{
    frigano::test::EigeneBenutzerordner();
    const QByteArray plattform = qgetenv("FRIGANO_ZUFALL_PLATTFORM");
    qputenv("QT_QPA_PLATFORM", plattform.isEmpty() ? QByteArray("offscreen") : plattform);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&frigano::beimAbsturz);
#endif
    std::signal(SIGABRT, &frigano::beimAbbruch);
    frigano::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
