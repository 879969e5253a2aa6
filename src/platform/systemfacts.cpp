/*
 * Answers the SystemFacts questions on Linux by reading /proc, the os-release and locale files,
 * and by asking libc and Qt. It also holds the facts object in use. The file reader turns any
 * failure into empty text, and the parsers turn missing or malformed lines into empty strings or
 * 0, so no answer raises. CPU and memory facts reread their /proc file on every call, and nothing
 * is cached. The parse functions take plain text so tests can feed them fixed input, and
 * systemFacts() returns an installed replacement when one is set.
 */
#include "systemfacts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace frigano {

namespace {

// Any file that cannot be opened reads as empty text, which callers treat as the fact being
// absent; the contents are decoded as UTF-8.
QString readTextFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// "key<sep>value" lines: the value of the first line whose key (trimmed) is key.
QString lineValue(const QString &text, QStringView key, QChar separator)
{
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        // Only the first separator splits the line, so a value may itself contain the separator.
        // at > 0 skips lines with nothing before it, and the first matching line wins.
        const qsizetype at = line.indexOf(separator);
        if (at > 0 && QStringView(line).left(at).trimmed() == key) {
            return line.mid(at + 1).trimmed();
        }
    }
    return QString();
}

// A /proc/meminfo value such as "16303832 kB", in bytes.
qint64 kilobytes(const QString &text, QStringView key)
{
    // Trace: "MemTotal:   16303832 kB" yields "16303832 kB"; the unit is chopped and the trimmed
    // number times 1024 gives 16694923968 bytes. A missing line, a non-number, or a value of 0 or
    // below gives 0.
    QString value = lineValue(text, key, u':');
    if (value.endsWith(QLatin1String("kB"))) {
        value.chop(2);
    }
    bool ok = false;
    const qint64 kb = value.trimmed().toLongLong(&ok);
    return ok && kb > 0 ? kb * 1024 : 0;
}

QString withoutTrailingSlash(QString path)
{
    // The size check keeps the root "/" intact, while "/home/u//" becomes "/home/u".
    while (path.size() > 1 && path.endsWith(u'/')) {
        path.chop(1);
    }
    return path;
}

class LinuxSystemFacts : public SystemFacts
{
public:
    QString userName() const override
    {
        // The password entry of the effective user is preferred; only without one does the USER
        // variable answer, and that may be empty.
        if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name) {
            return QString::fromLocal8Bit(entry->pw_name);
        }
        return qEnvironmentVariable("USER");
    }

    QString computerName() const override { return QSysInfo::machineHostName(); }

    QString osName() const override
    {
        // The second file is read only when the first is missing or empty; without a PRETTY_NAME
        // in either, Qt's product name answers.
        QString text = readTextFile(QStringLiteral("/etc/os-release"));
        if (text.isEmpty()) {
            text = readTextFile(QStringLiteral("/usr/lib/os-release"));
        }
        const QString name = assignmentValue(text, QStringLiteral("PRETTY_NAME"));
        return name.isEmpty() ? QSysInfo::prettyProductName() : name;
    }

    QString kernelVersion() const override { return QSysInfo::kernelVersion(); }

    bool is64Bit() const override
    {
        // Any architecture name that contains "64", such as "x86_64" or "arm64", counts as 64-bit.
        return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
    }

    QString processorName() const override { return cpuInfo().modelName; }

    // qMax keeps the documented minimum of 1 even when Qt reports fewer.
    int processorCount() const override { return qMax(1, QThread::idealThreadCount()); }

    double processorMHz() const override { return cpuInfo().mhz; }

    qint64 totalMemory() const override { return memInfo().total; }

    qint64 availableMemory() const override { return memInfo().available; }

    quint32 sessionId() const override
    {
        // getsid answers -1 on failure; that and any other non-positive id become 0.
        const pid_t sid = getsid(0);
        return sid > 0 ? quint32(sid) : 0;
    }

    QString userLocale() const override { return QLocale::system().name(); }

    QString systemLocale() const override
    {
        QString text = readTextFile(QStringLiteral("/etc/locale.conf"));
        if (text.isEmpty()) {
            text = readTextFile(QStringLiteral("/etc/default/locale"));
        }
        // Each cut truncates at its first occurrence, so "de_DE@euro" also ends as "de_DE";
        // without LANG the answer is empty.
        QString name = assignmentValue(text, QStringLiteral("LANG"));
        // "de_DE.UTF-8@euro" -> "de_DE"
        for (const QChar cut : {QChar(u'.'), QChar(u'@')}) {
            const qsizetype at = name.indexOf(cut);
            if (at >= 0) {
                name.truncate(at);
            }
        }
        return name;
    }

    QString folder(SessionFolder which) const override
    {
        switch (which) {
        case SessionFolder::Home:
            // Home and Temp come from QDir, the others from QStandardPaths' writable location;
            // every branch strips trailing slashes.
            return withoutTrailingSlash(QDir::homePath());
        case SessionFolder::Desktop:
            return location(QStandardPaths::DesktopLocation);
        case SessionFolder::Documents:
            return location(QStandardPaths::DocumentsLocation);
        case SessionFolder::ApplicationMenu:
            return location(QStandardPaths::ApplicationsLocation);
        case SessionFolder::Config:
            return location(QStandardPaths::GenericConfigLocation);
        case SessionFolder::Data:
            return location(QStandardPaths::GenericDataLocation);
        case SessionFolder::Temp:
            return withoutTrailingSlash(QDir::tempPath());
        }
        // Reached only for a value outside the enumerators.
        return QString();
    }

private:
    // Both helpers reread their /proc file on each call, so each answer reflects the moment it is
    // asked.
    static CpuInfo cpuInfo() { return parseCpuInfo(readTextFile(QStringLiteral("/proc/cpuinfo"))); }

    static MemInfo memInfo() { return parseMemInfo(readTextFile(QStringLiteral("/proc/meminfo"))); }

    static QString location(QStandardPaths::StandardLocation which)
    {
        return withoutTrailingSlash(QStandardPaths::writableLocation(which));
    }
};

// Not owned; null means the Linux default answers.
SystemFacts *g_facts = nullptr;

} // namespace

SystemFacts &systemFacts()
{
    // Built on first use and kept until exit; while a replacement is installed, the replacement
    // answers instead.
    static LinuxSystemFacts linuxFacts;
    return g_facts ? *g_facts : linuxFacts;
}

void setSystemFacts(SystemFacts *facts)
{
    // Only the pointer is kept: the caller keeps ownership and must keep the object alive until it
    // is replaced or reset with nullptr.
    g_facts = facts;
}

CpuInfo parseCpuInfo(const QString &text)
{
    CpuInfo info;
    // Only the first processor's block describes the model and clock.
    const qsizetype firstBlockEnd = text.indexOf(QLatin1String("\n\n"));
    // Text without a blank line is treated as one block.
    const QString first = firstBlockEnd < 0 ? text : text.left(firstBlockEnd);
    info.modelName = lineValue(first, u"model name", u':');
    if (info.modelName.isEmpty()) {
        // The fallback searches the whole text, not just the first block.
        info.modelName = lineValue(text, u"Hardware", u':');
    }
    bool ok = false;
    const double mhz = lineValue(first, u"cpu MHz", u':').toDouble(&ok);
    info.mhz = ok && mhz > 0.0 ? mhz : 0.0;
    // The count covers every block; text without "processor" lines gives 0.
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(u':');
        if (at > 0 && QStringView(line).left(at).trimmed() == u"processor") {
            ++info.processors;
        }
    }
    return info;
}

MemInfo parseMemInfo(const QString &text)
{
    MemInfo info;
    info.total = kilobytes(text, u"MemTotal");
    info.available = kilobytes(text, u"MemAvailable");
    // A MemAvailable of 0 falls back just as a missing one does, and each absent part of the sum
    // adds 0.
    if (info.available == 0) {
        info.available = kilobytes(text, u"MemFree") + kilobytes(text, u"Buffers")
                         + kilobytes(text, u"Cached");
    }
    return info;
}

QString assignmentValue(const QString &text, const QString &key)
{
    const QString raw = lineValue(text, key, u'=');
    // Single quotes are stripped with no escape handling, so a backslash inside them stays as
    // written.
    if (raw.size() >= 2 && raw.startsWith(u'\'') && raw.endsWith(u'\'')) {
        return raw.mid(1, raw.size() - 2);
    }
    // Unquoted values, a lone quote character and mismatched quotes are returned as read.
    if (raw.size() < 2 || !raw.startsWith(u'"') || !raw.endsWith(u'"')) {
        return raw;
    }
    // Double quotes: a backslash keeps the next character.
    QString value;
    const QStringView inner = QStringView(raw).mid(1, raw.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // A backslash in last place is kept because nothing follows it; inside double quotes, x\"y
        // gives x"y.
        if (inner[i] == u'\\' && i + 1 < inner.size()) {
            ++i;
        }
        value += inner[i];
    }
    return value;
}

} // namespace frigano
