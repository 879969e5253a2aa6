/*
 * Tests the program start and end routines against fakes for the environment, the single-instance
 * claim, the system facts, the launcher and a file-backed registry store. The fixture installs
 * these fakes as process-wide services in SetUp and removes them again in TearDown, so each test
 * sees only its own temporary folder tree. freshStart resets the program info, the log and the
 * start state, and clears every recorder before a run, so one test can call ProgrammStart several
 * times in a loop. Report lines are matched by their fixed 16-character label column, both in the
 * log file and in the in-memory log buffer.
 */
#include "base/programstart.h"

#include "base/codec1252.h"
#include "base/datetime.h"
#include "base/foundation.h"
#include "base/log.h"
#include "base/proginfo.h"
#include "base/switches.h"
#include "base/systeminfo.h"

#include "platform/launcher.h"
#include "platform/registrystore.h"
#include "platform/singleinstance.h"
#include "platform/systemfacts.h"

#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace frigano;

namespace {

// Folders inside the test's temporary folder; the folders listed in refused fail the probe.
class FakeEnvironment : public StartEnvironment
{
public:
    // Every answer comes from a public field that a test sets before calling ProgrammStart;
    // tempFolder ignores its argument.
    QString programFile() const override { return program; }
    QString tempFolder(const QString &) const override { return temp; }
    QString documentsFolder() const override { return documents; }
    QString programsFolder() const override { return programs; }
    QString homeFolder() const override { return home; }
    bool canCreateFileIn(const QString &folder) const override
    {
        // A folder listed in refused fails before the real probe runs. An entry must equal the
        // string passed in exactly, and the cases below list their folders with a trailing slash.
        return !refused.contains(folder) && StartEnvironment::canCreateFileIn(folder);
    }
    // An empty optional stands for a system that reports no blink rate.
    std::optional<QString> cursorBlinkRateText() const override { return blinkRate; }
    void setApplicationTitle(const QString &t) override { title = t; }

    // title keeps the last title set, which the start report test reads back.
    QString program, temp, documents, programs, home, title;
    QStringList refused;
    std::optional<QString> blinkRate;
};

// Records each product id it is asked to claim and returns the preset answer; release only counts
// its calls, so tests can check that the claim is held until ProgrammEnde.
class FakeInstance : public SingleInstance
{
public:
    InstanceClaim claim(const QString &productId) override
    {
        claims.append(productId);
        return answer;
    }
    void release() override { ++releases; }
    // The handler is dropped, because no test brings a window forward.
    void setRaiseHandler(std::function<void()>) override { }

    InstanceClaim answer = InstanceClaim::Claimed;
    QStringList claims;
    int releases = 0;
};

// Reads a whole file as UTF-8 and splits it on CRLF. A missing or unreadable file gives an empty
// list, and text that ends in CRLF leaves an empty last element.
QStringList fileLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

// The report line of a label, without its indentation; empty when there is none.
QString reportLine(const QStringList &lines, const QString &label)
{
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        // The label is padded with spaces to 16 characters before matching: "Parameter" (9
        // characters) gets 7 spaces, and "Programm" padded this way cannot match a line labelled
        // "Programmende".
        if (text.startsWith(label.leftJustified(16, u' '))) {
            return text;
        }
    }
    return QString();
}

class ProgramStartTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // root ends in a slash, so folder and file names are appended directly.
        root = tmp.path() + u'/';
        for (const char *name : {"prog", "tmp", "docs", "home", "opt"}) {
            ASSERT_TRUE(QDir().mkpath(root + QLatin1String(name)));
        }
        env.program = root + QStringLiteral("prog/frigano");
        QFile program(env.program);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        // The program file holds the three bytes "ELF", which the start report shows as its size
        // "3 Byte".
        program.write("ELF");
        program.close();
        env.temp = root + QStringLiteral("tmp");
        env.documents = root + QStringLiteral("docs");
        env.programs = root + QStringLiteral("opt");
        env.home = root + QStringLiteral("home");

        facts.user = QStringLiteral("anna");
        facts.computer = QStringLiteral("werkstatt");
        facts.os = QStringLiteral("Debian GNU/Linux 12");
        facts.processor = QStringLiteral("Test CPU");
        facts.processors = 4;
        facts.mhz = 2400.0;
        facts.total = 8000000000;
        facts.available = 2000000000;
        facts.session = 7;
        facts.userLoc = facts.systemLoc = QStringLiteral("de_DE");
        // The user's data folder (XDG_DATA_HOME), not made yet.
        facts.folders[SessionFolder::Data] = root + QStringLiteral("xdg");

        // The registry lives in a file inside the temporary folder.
        registry = makeFileRegistryStore(root + QStringLiteral("registry.reg"));
        setRegistryStore(registry.get());
        setSystemFacts(&facts);
        setStartEnvironment(&env);
        setSingleInstance(&instance);
        setLauncher(&launcher);
        // Cached system information is dropped, so the fake facts installed above are the ones
        // read.
        resetSystemInfoCache();
        freshStart(QString());
    }

    void TearDown() override
    {
        // The start state and the caches are undone first; then the services are unset in the
        // reverse order of their installation.
        resetProgramStart();
        clearSummerTimeCache();
        resetSystemInfoCache();
        setLauncher(nullptr);
        setSingleInstance(nullptr);
        setStartEnvironment(nullptr);
        setSystemFacts(nullptr);
        setRegistryStore(nullptr);
        FoundationTest::TearDown();
    }

    // The state before the application's start: foundation defaults, the product identity.
    void freshStart(const QString &commandLine)
    {
        // Each run starts from defaults with a known product id and title; "FRIGANO" is the id
        // that the instance claim and the checks expect.
        resetProgInfo();
        resetLog();
        resetProgramStart();
        applyFoundationDefaults();
        setProcessCommandLine(commandLine);
        progInfo().ProgId = QStringLiteral("FRIGANO");
        progInfo().Titel = QStringLiteral("Frigano");
        // The recorders are cleared so their lists and counts describe this run only;
        // instance.answer is kept and is set by the tests as needed.
        instance.claims.clear();
        instance.releases = 0;
        ui.requests.clear();
        launcher.calls.clear();
        debug.lines.clear();
    }

    QTemporaryDir tmp;
    QString root;
    FakeEnvironment env;
    FakeInstance instance;
    test::RecordingLauncher launcher;
    test::FakeSystemFacts facts;
    std::unique_ptr<RegistryStore> registry;
};

} // namespace

// The running copy comes forward; when it cannot be reached, the second start says why it ends.
TEST_F(ProgramStartTest, SecondStartEndsBeforeTheFoldersAreChosen)
{
    // OtherRunning ends the start with no text shown; OtherRunningUnreached ends it with one
    // message.
    const struct
    {
        InstanceClaim answer;
        QStringList shown;
    } cases[] = {
            {InstanceClaim::OtherRunning, {}},
            {InstanceClaim::OtherRunningUnreached, {QStringLiteral("Frigano läuft bereits.")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        freshStart(QString());
        instance.answer = c.answer;

        // The start returns false after exactly one claim. The empty DatenPfad and the missing ">
        // Utili" line show that neither the folders nor the report were reached.
        EXPECT_FALSE(ProgrammStart(true));

        EXPECT_EQ(instance.claims, QStringList{QStringLiteral("FRIGANO")});
        EXPECT_TRUE(ProgrammEndet);
        EXPECT_TRUE(progInfo().DatenPfad.isEmpty());
        EXPECT_FALSE(debug.lines.contains(QStringLiteral("> Utili")));
        EXPECT_EQ(ui.texts(), c.shown);
    }
}

TEST_F(ProgramStartTest, StartHoldsTheInstanceUntilTheEndAndRunsAgainAfterIt)
{
    // The claim is taken once at start and released once at ProgrammEnde; a second start in the
    // same process clears ProgrammEndet again.
    ASSERT_TRUE(ProgrammStart(true));
    EXPECT_EQ(instance.claims, QStringList{QStringLiteral("FRIGANO")});
    EXPECT_FALSE(ProgrammEndet);
    EXPECT_EQ(instance.releases, 0);

    ProgrammEnde();
    EXPECT_EQ(instance.releases, 1);
    EXPECT_TRUE(ProgrammEndet);

    // Started again in the same process: the program runs again.
    ASSERT_TRUE(ProgrammStart(true));
    EXPECT_FALSE(ProgrammEndet);
    ProgrammEnde();
}

TEST_F(ProgramStartTest, RestartSkipsTheInstanceCheckAndMayNameTheStartFolder)
{
    const QString existing = root + QStringLiteral("start");
    ASSERT_TRUE(QDir().mkpath(existing));
    struct Case
    {
        QString commandLine;
        QString startPfad;
    };
    // StartPfad is set, with a trailing slash, only when the switch names an existing folder. A
    // bare switch, "true" and a missing folder leave it empty, and a leading slash before the
    // switch is accepted.
    const Case cases[] = {
            {QStringLiteral("restart"), QString()},
            {QStringLiteral("restart:true"), QString()},
            {QStringLiteral("restart:") + existing, existing + u'/'},
            {QStringLiteral("/restart:") + existing, existing + u'/'},
            {QStringLiteral("restart:") + root + QStringLiteral("fehlt"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        freshStart(c.commandLine);
        // OtherRunning would end a normal start, so a successful start with no claim recorded
        // shows that restart skips the check.
        instance.answer = InstanceClaim::OtherRunning;

        EXPECT_TRUE(ProgrammStart(true));
        EXPECT_TRUE(instance.claims.isEmpty());
        EXPECT_EQ(progInfo().StartPfad, c.startPfad);
    }
}

// The program folder when it is writable, else the program's folder in the user's data
// folder, made when needed and logged; the other folders only when that fails too.
TEST_F(ProgramStartTest, WorkingFolderIsTheProgramFolderElseTheUsersDataFolder)
{
    const QString prog = root + QStringLiteral("prog/");
    const QString data = root + QStringLiteral("xdg/frigano/");
    const QString docs = root + QStringLiteral("docs/");
    const QString home = root + QStringLiteral("home/");
    struct Case
    {
        const char *name;
        QStringList refused;
        QString expected;
    };
    // The expected folders follow the fallback order: program, data, documents, home and finally
    // the temp folder.
    const Case cases[] = {
            {"portable install", {}, prog},
            {"read-only program folder", {prog}, data},
            {"no data folder either", {prog, data}, docs},
            {"only home", {prog, data, docs}, home},
            {"nothing writable", {prog, data, docs, home}, root + QStringLiteral("tmp/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshStart(QString());
        env.refused = c.refused;

        ASSERT_TRUE(ProgrammStart(true));
        EXPECT_EQ(progInfo().DatenPfad, c.expected);
        EXPECT_EQ(progInfo().ProgPfad, prog);
        // The data folder exists after the start exactly when the program folder was refused, even
        // in the cases where the data folder is then refused itself.
        EXPECT_EQ(QFileInfo(data).isDir(), c.refused.contains(prog));
        const QString logged = QStringLiteral("Arbeitsordner: ") + c.expected
                               + QStringLiteral(" (Programmordner ") + prog
                               + QStringLiteral(" nicht beschreibbar)");
        // The fallback is logged once and names the chosen folder; a writable program folder logs
        // nothing.
        EXPECT_EQ(debug.lines.filter(logged).size(), c.expected == prog ? 0 : 1)
                << debug.lines.join(u'\n').toStdString();
        // The folder is removed so the next case starts without it.
        QDir(data).removeRecursively();
    }
    // The probes left nothing behind.
    EXPECT_EQ(QDir(prog).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("frigano")});
}

TEST_F(ProgramStartTest, LogSwitchNamesTheLogFileAndTellsTheUser)
{
    // The log file lies in the working folder, and its name is built from the title and the start
    // time.
    const QString logFile = root + QStringLiteral("prog/Frigano_2024-03-05_14_07_09.log");
    struct Case
    {
        QString commandLine;
        int answer;
        bool logs;
        QString parameter;
    };
    // The switch may come before or after the file argument, in either letter case. Without an
    // argument the Parameter line shows "leer". Without the switch no file is written and no
    // question is asked, so the answer -1 is never used.
    const Case cases[] = {
            {QStringLiteral("/L projekt.frg"), 0, true, QStringLiteral("projekt.frg")},
            {QStringLiteral("projekt.frg /l"), 1, true, QStringLiteral("projekt.frg")},
            {QStringLiteral("/L"), 1, true, QStringLiteral("leer")},
            {QStringLiteral("projekt.frg"), -1, false, QStringLiteral("projekt.frg")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        QFile::remove(logFile);
        freshStart(c.commandLine);
        // The recording UI answers the single question with the case's button index.
        ui.answers = {c.answer};

        ASSERT_TRUE(ProgrammStart(true));

        const TProgInfo &info = progInfo();
        EXPECT_EQ(info.LogDateiName, logFile);
        EXPECT_EQ(info.LogDatei, c.logs);
        EXPECT_EQ(QFileInfo::exists(logFile), c.logs);
        // The in-memory buffer holds 8-bit text decoded with fromAnsi, and it carries the report
        // whether or not a log file is written.
        const QStringList buffered = fromAnsi(info.LogBuffer->Data()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(reportLine(buffered, QStringLiteral("Parameter")),
                  QStringLiteral("Parameter       ") + c.parameter);
        if (!c.logs) {
            EXPECT_TRUE(ui.requests.isEmpty());
            continue;
        }
        ASSERT_EQ(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests[0].kind, QStringLiteral("codes"));
        EXPECT_EQ(ui.requests[0].text, QStringLiteral("Logbuch wird gespeichert in: ") + logFile);
        EXPECT_EQ(ui.requests[0].messageKind, 3);
        EXPECT_EQ(ui.requests[0].buttons, QStringLiteral("Pfad im Explorer anzeigen|weiter"));
        // Answer 0, the first button, opens the working folder through the launcher; answer 1
        // opens nothing.
        EXPECT_EQ(launcher.targets(), c.answer == 0 ? QStringList{info.DatenPfad} : QStringList());
        const QStringList lines = fileLines(logFile);
        EXPECT_TRUE(lines.contains(QStringLiteral("> Utili")));
        EXPECT_EQ(reportLine(lines, QStringLiteral("Parameter")),
                  QStringLiteral("Parameter       ") + c.parameter);
    }
}

TEST_F(ProgramStartTest, StartReportDescribesTheRun)
{
    // The /L switch writes the report to a file, which the checks then read back.
    freshStart(QStringLiteral("/L"));
    ASSERT_TRUE(ProgrammStart(true));
    const QStringList lines = fileLines(progInfo().LogDateiName);

    const QString prog = root + QStringLiteral("prog/");
    EXPECT_EQ(reportLine(lines, QStringLiteral("Startzeit")),
              QStringLiteral("Startzeit       5.03.2024  14:07:09"));
    EXPECT_EQ(reportLine(lines, QStringLiteral("Programm")),
              QStringLiteral("Programm        ") + env.program);
    EXPECT_EQ(reportLine(lines, QStringLiteral("Größe")), QStringLiteral("Größe           3 Byte"));
    EXPECT_EQ(reportLine(lines, QStringLiteral("restart")), QStringLiteral("restart         Nein"));
    EXPECT_EQ(reportLine(lines, QStringLiteral("save")), QStringLiteral("save            ") + prog);
    EXPECT_EQ(reportLine(lines, QStringLiteral("Benutzer")), QStringLiteral("Benutzer        anna"));
    // 2000000000 and 8000000000 bytes divided by 1000000 give 2000 and 8000, written with a dot as
    // the thousands separator.
    EXPECT_EQ(reportLine(lines, QStringLiteral("RAM frei")),
              QStringLiteral("RAM frei        2.000 von 8.000 MByte"));
    EXPECT_TRUE(reportLine(lines, QStringLiteral("Timezone")).contains(QStringLiteral("  UTC ")));
    // The block closes and the separator follows.
    const qsizetype close = lines.indexOf(QStringLiteral("< Utili"));
    ASSERT_GE(close, 0);
    // Exactly 40 dashes follow the closing marker.
    EXPECT_EQ(lines.value(close + 1), QString(40, u'-'));
    // The start sets the application title to Titel, while TitelVersion adds the version after a
    // space.
    EXPECT_EQ(env.title, QStringLiteral("Frigano"));
    EXPECT_EQ(progInfo().TitelVersion, QStringLiteral("Frigano ") + progInfo().Version);
}

TEST_F(ProgramStartTest, FoldersAndBlinkRateFromTheSystem)
{
    struct Case
    {
        std::optional<QString> blinkRate;
        int expected;
    };
    // No rate gives 500; a number below 100 and text that is no number both give 100; 530 is taken
    // as it is.
    const Case cases[] = {
            {std::nullopt, 500},
            {QStringLiteral("50"), 100},
            {QStringLiteral("530"), 530},
            {QStringLiteral("schnell"), 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.blinkRate.value_or(QStringLiteral("(none)")).toStdString());
        freshStart(QString());
        env.blinkRate = c.blinkRate;
        ASSERT_TRUE(ProgrammStart(true));
        EXPECT_EQ(progInfo().CursorBlinkRate, c.expected);
    }

    const TProgInfo &info = progInfo();
    // These are checked after the last loop run, and every folder has gained a trailing slash.
    EXPECT_EQ(info.TempPfad, root + QStringLiteral("tmp/"));
    EXPECT_EQ(info.EigenePfad, root + QStringLiteral("docs/"));
    EXPECT_EQ(info.ProgrammePfad, root + QStringLiteral("opt/"));
    EXPECT_EQ(info.HomePfad, root + QStringLiteral("home/"));
    EXPECT_EQ(info.Benutzer, QStringLiteral("anna"));
    EXPECT_EQ(info.Computer, QStringLiteral("werkstatt"));

    // Without a documents folder the home folder serves.
    freshStart(QString());
    env.documents.clear();
    ASSERT_TRUE(ProgrammStart(true));
    EXPECT_EQ(progInfo().EigenePfad, root + QStringLiteral("home/"));
}

TEST_F(ProgramStartTest, EmptyProductIdComesFromTheProgramFile)
{
    // With ProgId and Titel empty, the id comes from the program file name. "Kuehl.Last.bin" loses
    // its last suffix and is lower-cased to "kuehl.last", which is also the name claimed.
    progInfo().ProgId.clear();
    progInfo().Titel.clear();
    env.program = root + QStringLiteral("prog/Kuehl.Last.bin");
    ASSERT_TRUE(ProgrammStart(true));
    EXPECT_EQ(instance.claims, QStringList{QStringLiteral("kuehl.last")});
    EXPECT_EQ(progInfo().ProgId, QStringLiteral("kuehl.last"));
}

TEST_F(ProgramStartTest, EndLogsItsTimeOutsideTheBuffer)
{
    freshStart(QStringLiteral("/L"));
    ASSERT_TRUE(ProgrammStart(true));
    const QString logFile = progInfo().LogDateiName;
    const QString endLine = QStringLiteral("Programmende: 5.03.2024  14:07:09");

    ProgrammEnde();

    EXPECT_TRUE(ProgrammEndet);
    EXPECT_EQ(debug.lines.constLast(), endLine);
    // fileLines leaves an empty element after the final CRLF, so size() - 2 is the last written
    // line.
    EXPECT_EQ(fileLines(logFile).value(fileLines(logFile).size() - 2), endLine);
    // ProgrammEnde releases the log buffer.
    EXPECT_FALSE(progInfo().LogBuffer);
}

using ProgramStartBasics = test::FoundationTest;

TEST_F(ProgramStartBasics, LogFieldPadsOrCutsTheLabel)
{
    // Labels are padded to 16 characters. A longer label is cut to 16 and the value follows with
    // no space, giving "EineSehrLangeBez" followed by "x".
    LogField(QStringLiteral("Temp"), QStringLiteral("/tmp/"));
    LogField(QStringLiteral("EineSehrLangeBezeichnung"), QStringLiteral("x"));
    EXPECT_EQ(debug.lines,
              (QStringList{QStringLiteral("Temp            /tmp/"),
                           QStringLiteral("EineSehrLangeBezx")}));
}

TEST(ProgramStart, VersionFieldsShowTheReleaseOnlyWhenSet)
{
    struct Case
    {
        quint16 major, minor, release, build;
        int nr;
        QString version, lang;
    };
    // In these cases VersionNr is major * 100 + minor, so 2 and 3 give 203 and release 1 changes
    // nothing. Version never shows the release, and VersionLang shows it only when it is not zero.
    const Case cases[] = {
            {2, 3, 0, 45, 203, QStringLiteral("2.3"), QStringLiteral("2.3 Build 45")},
            {2, 3, 1, 45, 203, QStringLiteral("2.3"), QStringLiteral("2.3.1 Build 45")},
            {0, 0, 0, 0, 0, QStringLiteral("0.0"), QStringLiteral("0.0 Build 0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang.toStdString());
        TProgInfo info;
        SetVersionFields(info, c.major, c.minor, c.release, c.build);
        EXPECT_EQ(info.VersionNr, c.nr);
        EXPECT_EQ(info.Version, c.version);
        EXPECT_EQ(info.VersionLang, c.lang);
    }
}

TEST(ProgramStart, PrivateTempFolderIsTheUsersAlone)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString name = QStringLiteral("frigano-test");
    const QString folder = tmp.path() + u'/' + name + u'/';
    // Masks a path's permissions to the group and other bits; 0 means only the owner has access.
    const auto mode = [](const QString &path) {
        const QFile::Permissions shared = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        return (QFileInfo(path).permissions() & shared).toInt();
    };

    EXPECT_EQ(privateTempFolder(tmp.path(), name), folder);
    EXPECT_EQ(mode(folder), 0);

    // An existing folder of the user is taken again and made private.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(privateTempFolder(tmp.path(), name), folder);
    EXPECT_EQ(mode(folder), 0);

    // A link planted under the name is not followed.
    const QString target = tmp.path() + QStringLiteral("/fremd");
    ASSERT_TRUE(QDir().mkpath(target));
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOther | QFile::ExeOther);
    const int targetMode = mode(target);
    ASSERT_NE(targetMode, 0);
    const QString linked = QStringLiteral("verlinkt");
    // The link named "verlinkt" points at a folder that others may read and enter.
    ASSERT_TRUE(QFile::link(target, tmp.path() + u'/' + linked));
    const QString chosen = privateTempFolder(tmp.path(), linked);
    // A fresh name with a "-" suffix is chosen instead and made private, while the link target's
    // permissions stay untouched.
    EXPECT_TRUE(chosen.startsWith(tmp.path() + u'/' + linked + u'-')) << chosen.toStdString();
    EXPECT_EQ(mode(chosen), 0);
    EXPECT_EQ(mode(target), targetMode);
}
