#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace frigano {

// Outcome of claiming the single instance of a product.
enum class InstanceClaim {
    // This process is the one running copy; it holds the claim until release().
    Claimed,
    // Another copy holds the claim; it has been asked to bring its window forward.
    OtherRunning,
    // Another copy holds the claim, but it could not be reached to come forward.
    OtherRunningUnreached,
    // The claim could not be checked (no lock file possible); the program runs anyway.
    Unavailable,
};

// Keeps a product to one running copy per user (stand-in for the named mutex). The
// application uses the lock-file implementation, tests install a fake or make their own
// with makeLocalSingleInstance.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;

    // Claims productId for this process. A second claim of the same object answers Claimed
    // again without doing anything.
    virtual InstanceClaim claim(const QString &productId) = 0;
    // Gives the claim up; nothing when none is held.
    virtual void release() = 0;
    // Called (on the GUI thread, from its event loop) when a later start of the same
    // product asks this copy to bring its window forward; an empty function ignores it.
    virtual void setRaiseHandler(std::function<void()> handler) = 0;
};

// The implementation in use (the lock file in defaultRuntimeFolder() unless a test installed
// its own); nullptr restores it.
SingleInstance &singleInstance();
void setSingleInstance(SingleInstance *instance);

// The user's private runtime folder (XDG_RUNTIME_DIR, else "frigano" in the user's cache
// folder, made private), without a trailing "/"; empty when there is none (claims then answer
// Unavailable).
QString defaultRuntimeFolder();

// Without XDG_RUNTIME_DIR, sets it for this process to defaultRuntimeFolder(), so that Qt
// (which looks for it while the application object starts) takes the user's private folder
// instead of warning and falling back to the shared temporary folder. Call before the
// application object exists.
void ensureRuntimeFolder();

// Bounds of the running copy's socket.
struct LocalInstanceLimits
{
    // A connection that has sent no complete line after this time is closed, in ms.
    int requestTimeoutMs = 3000;
    // Connections served at once; further ones wait in the socket's backlog. While all places
    // are taken and another connection waits, the oldest one that has sent nothing for longer
    // than silentGraceMs since its accept is closed.
    int maxConnections = 4;
    // A later start sends right after it connects: a silent connection younger than this, in
    // ms, is not closed to make room (accepting waits for its grace to end).
    int silentGraceMs = 200;
    // While the process has no descriptor left, accepting pauses this long, in ms.
    int acceptRetryMs = 500;
    // The monotonic time in ms that the grace is measured with; empty: the system's steady
    // clock. Tests install their own.
    std::function<qint64()> monotonicMs;
};

// A lock file "<id>.lock" in runtimeFolder (created when missing) marks the running copy; a
// lock left by a process that no longer runs is taken over. The running copy listens on the
// Unix-domain socket "<id>.sock" beside it (mode 0600; a stale one is replaced); a later start
// connects, sends "raise" and gets OtherRunning, or OtherRunningUnreached when no socket
// answers. A folder whose path is too long for a socket address is reached through the
// process's descriptor of the folder ("/proc/self/fd/<n>/<id>.sock"). <id> is the product id
// with every character other than ASCII letters, digits, "-" and "_" replaced by "_".
std::unique_ptr<SingleInstance> makeLocalSingleInstance(const QString &runtimeFolder,
                                                        const LocalInstanceLimits &limits = {});

} // namespace frigano
