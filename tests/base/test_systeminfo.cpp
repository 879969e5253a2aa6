/*
 * Tests the system information helpers against fake machine facts and a registry store kept in a
 * file in a temporary folder. SetUp clears the info cache and installs both; TearDown clears the
 * cache again and unsets them, because the version text and the session id keep their first
 * result. The cases cover fallbacks for empty or impossible facts, text clean-up and number
 * grouping by the current format.
 */
#include "base/systeminfo.h"

#include "base/numformat.h"
#include "base/proginfo.h"

#include "platform/registrystore.h"
#include "platform/systemfacts.h"

#include "support/fakes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace frigano;

namespace {

class SystemInfoTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        resetSystemInfoCache();
        setSystemFacts(&facts);
        // Each test gets a fresh store file, so no registry values carry over between tests.
        store = makeFileRegistryStore(tmp.filePath(QStringLiteral("registry.reg")));
        setRegistryStore(store.get());
    }

    void TearDown() override
    {
        resetSystemInfoCache();
        setRegistryStore(nullptr);
        setSystemFacts(nullptr);
        FoundationTest::TearDown();
    }

    QTemporaryDir tmp;
    test::FakeSystemFacts facts;
    std::unique_ptr<RegistryStore> store;
};

} // namespace

// An empty name gives "-"; with AnsiApi set the name goes through the 8-bit code page, so Ω
// becomes '?'.
TEST_F(SystemInfoTest, UserAndComputerNameFallBackToDash)
{
    struct Case
    {
        const char16_t *name;
        bool ansi;
        const char16_t *expected;
    };
    const Case cases[] = {
            {u"müller", false, u"müller"},
            {u"", false, u"-"},
            {u"Ωmega", false, u"Ωmega"},
            // The 8-bit query loses what the code page lacks.
            {u"Ωmega", true, u"?mega"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        facts.user = facts.computer = QString::fromUtf16(c.name);
        AnsiApi = c.ansi;
        QString user = QStringLiteral("alt");
        QString computer = QStringLiteral("alt");
        UserName(user);
        ComputerName(computer);
        EXPECT_EQ(user, QString::fromUtf16(c.expected));
        EXPECT_EQ(computer, QString::fromUtf16(c.expected));
    }
}

// Runs of blanks shrink to one, outer blanks go, and every "Processor" is removed in that exact
// case only.
TEST_F(SystemInfoTest, ProcessorNameIsCleanedUp)
{
    struct Case
    {
        const char16_t *raw;
        const char16_t *expected;
    };
    const Case cases[] = {
            {u"AMD Ryzen 7 5800X 8-Core Processor  ", u"AMD Ryzen 7 5800X 8-Core"},
            {u"  Intel(R) Core(TM)2 CPU          6600  @ 2.40GHz",
             u"Intel(R) Core(TM)2 CPU 6600 @ 2.40GHz"},
            {u"Processor X Processor", u"X"},
            // "Processor" is removed case-sensitively.
            {u"ARM processor", u"ARM processor"},
            {u"", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.raw).toStdString());
        facts.processor = QString::fromUtf16(c.raw);
        QString name = QStringLiteral("alt");
        ProcessorName(name);
        EXPECT_EQ(name, QString::fromUtf16(c.expected));
    }
}

// The first text is cached, so changing facts.os has no effect until resetSystemInfoCache, which
// each case below calls. An empty kernel drops the Kernel part, an empty OS name gives
// "unbekannt", and "Service Pack" becomes "SP".
TEST_F(SystemInfoTest, VersionTextIsComputedOnce)
{
    facts.os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    facts.kernel = QStringLiteral("6.1.0-18-amd64");
    QString text;
    WindowsVersionText(text);
    EXPECT_EQ(text, QStringLiteral("Debian GNU/Linux 12 (bookworm) Kernel 6.1.0-18-amd64"));

    facts.os = QStringLiteral("anders");
    WindowsVersionText(text);
    EXPECT_EQ(text, QStringLiteral("Debian GNU/Linux 12 (bookworm) Kernel 6.1.0-18-amd64"));

    struct Case
    {
        const char16_t *os;
        const char16_t *kernel;
        const char16_t *expected;
    };
    const Case cases[] = {
            {u"Fedora Linux 39", u"", u"Fedora Linux 39"},
            {u"", u"6.1.0", u"unbekannt"},
            {u"SUSE Linux Enterprise Server 15 Service Pack 5",
             u"5.14",
             u"SUSE Linux Enterprise Server 15 SP 5 Kernel 5.14"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.os).toStdString());
        resetSystemInfoCache();
        facts.os = QString::fromUtf16(c.os);
        facts.kernel = QString::fromUtf16(c.kernel);
        WindowsVersionText(text);
        EXPECT_EQ(text, QString::fromUtf16(c.expected));
    }
}

// Width and height are grouped by the current number format, with dots by default and commas after
// switching to English. The "  N Hz" part is left out when the rate is 0.
TEST_F(SystemInfoTest, DisplayTextGroupsWithTheLocale)
{
    struct Case
    {
        DisplayMode mode;
        const char16_t *expected;
    };
    const Case cases[] = {
            {{1920, 1080, 24, 60}, u"1.920 x 1.080 24bit  60 Hz"},
            {{800, 600, 32, 0}, u"800 x 600 32bit"},
            {{3840, 2160, 30, 144}, u"3.840 x 2.160 30bit  144 Hz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.expected).toStdString());
        QString text;
        DisplayText(c.mode, text);
        EXPECT_EQ(text, QString::fromUtf16(c.expected));
    }
    setNumberFormat(NumberFormat::english());
    QString text;
    DisplayText({1920, 1080, 24, 60}, text);
    EXPECT_EQ(text, QStringLiteral("1,920 x 1,080 24bit  60 Hz"));
}

// Most facts pass through; the speed becomes a whole number (2800.4 gives 2800) and the session id
// keeps its first value. A count of 0 becomes 1, and a speed of 0, below 0, NaN or infinite gives
// 0.
TEST_F(SystemInfoTest, MachineFactsPassThroughWithFallbacks)
{
    facts.processors = 8;
    facts.total = 16'000'000'000;
    facts.available = 9'500'000'000;
    facts.session = 4711;
    facts.bits64 = false;
    facts.mhz = 2800.4;
    EXPECT_EQ(ProcessorCount(), 8);
    EXPECT_EQ(PhysicalMemory(true), 16'000'000'000);
    EXPECT_EQ(PhysicalMemory(false), 9'500'000'000);
    EXPECT_FALSE(IsWindows64());
    EXPECT_EQ(CpuSpeedMHz(), 2800);
    EXPECT_EQ(SessionId(), 4711u);
    facts.session = 1;
    EXPECT_EQ(SessionId(), 4711u) << "cached";

    // Unknown or impossible answers.
    facts.processors = 0;
    EXPECT_EQ(ProcessorCount(), 1);
    for (const double bad : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        facts.mhz = bad;
        EXPECT_EQ(CpuSpeedMHz(), 0) << bad;
    }
}

// Names are the locale's own language and country names, as in "français (France)"; "C" stays "C"
// and an empty locale gives an empty name.
TEST_F(SystemInfoTest, LanguageNamesComeFromTheLocaleNames)
{
    struct Case
    {
        const char16_t *locale;
        const char16_t *expected;
    };
    const Case cases[] = {
            {u"de_DE", u"Deutsch (Deutschland)"},
            {u"fr_FR", u"français (France)"},
            {u"C", u"C"},
            {u"", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.locale).toStdString());
        facts.userLoc = facts.systemLoc = QString::fromUtf16(c.locale);
        QString user = QStringLiteral("alt");
        QString system = QStringLiteral("alt");
        UserLanguageName(user);
        SystemLanguageName(system);
        EXPECT_EQ(user, QString::fromUtf16(c.expected));
        EXPECT_EQ(system, QString::fromUtf16(c.expected));
    }
}

// The running program reports the build's version macros with build 0. A folder, a missing file or
// an empty path returns false and leaves all four outputs at 7, so their sum stays 28.
TEST_F(SystemInfoTest, FileVersionKnowsOnlyTheRunningProgram)
{
    quint16 major = 9, minor = 9, release = 9, build = 9;
    ASSERT_TRUE(FileVersion(QCoreApplication::applicationFilePath(), major, minor, release, build));
    EXPECT_EQ(major, FRIGANO_VERSION_MAJOR);
    EXPECT_EQ(minor, FRIGANO_VERSION_MINOR);
    EXPECT_EQ(release, FRIGANO_VERSION_PATCH);
    EXPECT_EQ(build, 0);

    for (const QString &other : {tmp.path(), tmp.filePath(QStringLiteral("fehlt.exe")), QString()}) {
        quint16 a = 7, b = 7, c = 7, d = 7;
        EXPECT_FALSE(FileVersion(other, a, b, c, d)) << other.toStdString();
        EXPECT_EQ(a + b + c + d, 28) << "outputs unchanged";
    }
}
