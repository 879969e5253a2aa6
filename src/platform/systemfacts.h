#pragma once

#include <QString>
#include <QtGlobal>

namespace frigano {

// Folders of the user's session.
enum class SessionFolder {
    Home,
    Desktop,
    Documents,
    // Where the desktop's application menu finds its launchers (.desktop files).
    ApplicationMenu,
    // The user's configuration folder (XDG_CONFIG_HOME).
    Config,
    // The user's data folder (XDG_DATA_HOME).
    Data,
    Temp
};

// Facts about the machine and the session that the system information, folder and registry
// routines ask for. The default answers from Linux sources (/proc, /etc/os-release, QSysInfo,
// QStandardPaths); tests install their own. No answer raises: what cannot be read is empty / 0.
class SystemFacts
{
public:
    virtual ~SystemFacts() = default;

    // Login name of the user running the process.
    virtual QString userName() const = 0;
    // Host name of the machine.
    virtual QString computerName() const = 0;
    // Name and version of the operating system, e.g. "Debian GNU/Linux 12 (bookworm)".
    virtual QString osName() const = 0;
    // Kernel release, e.g. "6.1.0-18-amd64".
    virtual QString kernelVersion() const = 0;
    // The processor architecture is a 64-bit one.
    virtual bool is64Bit() const = 0;
    // Model name of the first processor.
    virtual QString processorName() const = 0;
    // Logical processors; at least 1.
    virtual int processorCount() const = 0;
    // Clock of the first processor in MHz.
    virtual double processorMHz() const = 0;
    // Physical memory in bytes: all of it, and what is available for new programs.
    virtual qint64 totalMemory() const = 0;
    virtual qint64 availableMemory() const = 0;
    // Session number of the process.
    virtual quint32 sessionId() const = 0;
    // Locale names ("de_DE") of the user's and of the system's default language.
    virtual QString userLocale() const = 0;
    virtual QString systemLocale() const = 0;
    // The folder, without a trailing "/"; empty when the session has none.
    virtual QString folder(SessionFolder which) const = 0;
};

// The facts in use; nullptr restores the Linux default.
SystemFacts &systemFacts();
void setSystemFacts(SystemFacts *facts);

// What /proc/cpuinfo says of the first processor, and the number of processors listed.
struct CpuInfo
{
    // "model name" (else "Hardware"); empty when neither is there.
    QString modelName;
    // "cpu MHz"; 0 when absent.
    double mhz = 0.0;
    // "processor" entries.
    int processors = 0;
};
CpuInfo parseCpuInfo(const QString &text);

// What /proc/meminfo says, in bytes. Available is "MemAvailable", else
// "MemFree" + "Buffers" + "Cached" (older kernels); 0 when the lines are missing.
struct MemInfo
{
    qint64 total = 0;
    qint64 available = 0;
};
MemInfo parseMemInfo(const QString &text);

// The value of Key in a shell-style assignment file (/etc/os-release, /etc/locale.conf),
// without its quotes; empty when Key is absent.
QString assignmentValue(const QString &text, const QString &key);

} // namespace frigano
