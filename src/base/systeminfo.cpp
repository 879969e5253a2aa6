/*
 * Answers machine queries for the start and error reports, mostly by asking systemFacts() and
 * making its answers usable: memory below zero becomes 0, processor counts below one become 1, and
 * implausible clock rates become 0. Empty user and host names become "-". The processor name comes
 * from the registry instead. The operating system text and the session number are kept in two
 * file-level optionals, filled on the first call and emptied only by resetSystemInfoCache, so
 * later calls repeat the first answer.
 */
#include "systeminfo.h"

#include "codec1252.h"
#include "numeric.h"
#include "numformat.h"
#include "proginfo.h"
#include "registry.h"
#include "stringlib.h"

#include "platform/systemfacts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <optional>

namespace frigano {

namespace {

// Empty until WindowsVersionText first runs; holds even the "unbekannt" fallback once computed.
std::optional<QString> g_versionText;
// Holds the first answer of systemFacts(), including 0, so an unknown session is not asked again.
std::optional<quint32> g_sessionId;

QString nameOrDash(const QString &name)
{
    if (name.isEmpty()) {
        return QStringLiteral("-");
    }
    // An empty name gets "-" before any conversion, so the dash is never passed through the code
    // page.
    return AnsiApi ? viaAnsi(name) : name;
}

QString languageName(const QString &localeName)
{
    if (localeName.isEmpty()) {
        return QString();
    }
    const QLocale locale(localeName);
    // A name that QLocale cannot map to a language comes back as it was given: "C" stays "C".
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        return localeName.left(100);
    }
    // For "de_DE" the native names give "Deutsch" and "Deutschland", so the result is "Deutsch
    // (Deutschland)".
    QString name = locale.nativeLanguageName();
    const QString country = locale.nativeTerritoryName();
    if (!country.isEmpty()) {
        name += QStringLiteral(" (") + country + u')';
    }
    return name.left(100);
}

} // namespace

bool FileVersion(
        const QString &Name, quint16 &Major, quint16 &Minor, quint16 &Release, quint16 &Build)
{
    // Without an application object the program's path cannot be asked; returning here leaves the
    // outputs as they were.
    if (Name.isEmpty() || !QCoreApplication::instance()) {
        return false;
    }
    // canonicalFilePath is empty for a file that does not exist and resolves relative parts and
    // links, so a relative and an absolute name of the running program compare equal.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (program.isEmpty() || QFileInfo(Name).canonicalFilePath() != program) {
        return false;
    }
    Major = FRIGANO_VERSION_MAJOR;
    Minor = FRIGANO_VERSION_MINOR;
    Release = FRIGANO_VERSION_PATCH;
    Build = 0;
    return true;
}

void UserName(QString &S)
{
    S = nameOrDash(systemFacts().userName());
}

void ComputerName(QString &S)
{
    S = nameOrDash(systemFacts().computerName());
}

qint64 PhysicalMemory(bool Total)
{
    const qint64 bytes = Total ? systemFacts().totalMemory() : systemFacts().availableMemory();
    // A failed reading reported as a negative count becomes 0.
    return qMax<qint64>(bytes, 0);
}

int ProcessorCount()
{
    // A reading of 0 or less becomes 1, so callers always get at least one processor.
    return qMax(1, systemFacts().processorCount());
}

int CpuSpeedMHz()
{
    const double mhz = systemFacts().processorMHz();
    // Anything outside a plausible clock is no answer.
    if (!std::isfinite(mhz) || mhz <= 0.0 || mhz > 1.0e6) {
        return 0;
    }
    return roundToInt(mhz);
}

void ProcessorName(QString &S)
{
    TRegistry registry;
    registry.SetRootKey(RegistryRoot::LocalMachine);
    // Cleared first, so an unreadable key or value leaves S empty.
    S.clear();
    if (registry.OpenKeyReadOnly(
                QStringLiteral("\\Hardware\\Description\\System\\CentralProcessor\\0"))) {
        S = registry.ReadString(QStringLiteral("ProcessorNameString"));
        registry.CloseKey();
    }
    ReplaceAllW(S, QStringLiteral("Processor"), QString());
    // One replacement pass turns three blanks into two, so the loop repeats until none are left:
    // "Quad   3.0" becomes "Quad 3.0".
    while (S.contains(QLatin1String("  "))) {
        ReplaceAllW(S, QStringLiteral("  "), QStringLiteral(" "));
    }
    S = myTrim(S);
}

void WindowsVersionText(QString &S)
{
    // The text is built once per cache lifetime; the kernel is added only when the operating
    // system name is known.
    if (!g_versionText) {
        QString text = myTrim(systemFacts().osName());
        if (text.isEmpty()) {
            text = QStringLiteral("unbekannt");
        } else if (const QString kernel = myTrim(systemFacts().kernelVersion()); !kernel.isEmpty()) {
            text += QStringLiteral(" Kernel ") + kernel;
        }
        // Applied before caching, so the cached text is already shortened.
        ReplaceAllW(text, QStringLiteral("Service Pack"), QStringLiteral("SP"));
        g_versionText = text;
    }
    S = *g_versionText;
}

bool IsWindows64()
{
    return systemFacts().is64Bit();
}

void DisplayText(const DisplayMode &Mode, QString &S)
{
    S = IntToStrGrouped(true, Mode.Width) + QStringLiteral(" x ")
        + IntToStrGrouped(true, Mode.Height) + u' ' + myIntToStr(Mode.Depth)
        + QStringLiteral("bit");
    // With a rate of 0 the text ends at "bit": 800, 600, 16 gives "800 x 600 16bit".
    if (Mode.RefreshRate > 0) {
        S += QStringLiteral("  ") + myIntToStr(Mode.RefreshRate) + QStringLiteral(" Hz");
    }
}

quint32 SessionId()
{
    if (!g_sessionId) {
        g_sessionId = systemFacts().sessionId();
    }
    return *g_sessionId;
}

void UserLanguageName(QString &S)
{
    S = languageName(systemFacts().userLocale());
}

void SystemLanguageName(QString &S)
{
    S = languageName(systemFacts().systemLocale());
}

void resetSystemInfoCache()
{
    // Both caches go, so the next calls ask systemFacts() again.
    g_versionText.reset();
    g_sessionId.reset();
}

} // namespace frigano
