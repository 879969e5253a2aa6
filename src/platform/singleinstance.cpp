#include "singleinstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace frigano {

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
// How long a second start waits for the running copy's socket, in ms.
constexpr int kConnectTimeoutMs = 1000;
// A request longer than this is no request; the connection is dropped.
constexpr qsizetype kMaxRequest = 64;

QString safeName(const QString &productId)
{
    QString name = productId;
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                          || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!keep) {
            c = u'_';
        }
    }
    return name.isEmpty() ? QStringLiteral("_") : name;
}

// Closes a descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    int take() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }

private:
    int m_fd;
};

// The socket address of path; nothing when the path does not fit.
std::optional<sockaddr_un> addressOf(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// The address of the socket file `name` in `folder`. A path too long for an address goes
// through the process's descriptor of the folder, which `folderFd` then holds: keep it open
// until the address has been bound or connected.
std::optional<sockaddr_un> socketAddress(const QString &folder,
                                         const QString &name,
                                         Descriptor &folderFd)
{
    if (std::optional<sockaddr_un> direct = addressOf(QFile::encodeName(folder + u'/' + name))) {
        return direct;
    }
    folderFd.reset(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0) {
        return std::nullopt;
    }
    return addressOf(QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(folderFd.get()) + '/'
                     + QFile::encodeName(name));
}

// Asks the copy listening on the socket `name` in `folder` to come forward; false when
// nobody answers.
bool sendRaise(const QString &folder, const QString &name)
{
    Descriptor folderFd;
    const std::optional<sockaddr_un> address = socketAddress(folder, name, folderFd);
    if (!address) {
        return false;
    }
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        return false;
    }
    // Bounds both the connect (a full backlog) and the write.
    const timeval timeout{kConnectTimeoutMs / 1000, (kConnectTimeoutMs % 1000) * 1000};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof(*address))
        != 0) {
        return false;
    }
    const ssize_t sent = ::send(socket.get(),
                                kRaiseRequest.constData(),
                                size_t(kRaiseRequest.size()),
                                MSG_NOSIGNAL);
    return sent == kRaiseRequest.size();
}

class LocalSingleInstance : public SingleInstance
{
public:
    LocalSingleInstance(QString runtimeFolder, const LocalInstanceLimits &limits)
        : m_folder(std::move(runtimeFolder))
        , m_limits(limits)
    {
        m_acceptPause.setSingleShot(true);
        m_acceptPause.setInterval(std::max(m_limits.acceptRetryMs, 1));
        QObject::connect(&m_acceptPause, &QTimer::timeout, &m_acceptPause, [this] {
            updateListener();
        });
        m_graceEnd.setSingleShot(true);
        QObject::connect(&m_graceEnd, &QTimer::timeout, &m_graceEnd, [this] { acceptPeers(); });
    }

    ~LocalSingleInstance() override { release(); }

    InstanceClaim claim(const QString &productId) override
    {
        if (m_lock) {
            return InstanceClaim::Claimed;
        }
        if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
            return InstanceClaim::Unavailable;
        }
        const QString name = safeName(productId);
        auto lock = std::make_unique<QLockFile>(m_folder + u'/' + name + QStringLiteral(".lock"));
        // The running copy keeps its lock for hours: only a lock of a process that is gone
        // counts as stale, never one that is merely old.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            listen(name + QStringLiteral(".sock"));
            return InstanceClaim::Claimed;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            return InstanceClaim::Unavailable;
        }
        return sendRaise(m_folder, name + QStringLiteral(".sock"))
                       ? InstanceClaim::OtherRunning
                       : InstanceClaim::OtherRunningUnreached;
    }

    void release() override
    {
        stopListening();
        if (m_lock) {
            m_lock->unlock();
            m_lock.reset();
        }
    }

    void setRaiseHandler(std::function<void()> handler) override { m_handler = std::move(handler); }

private:
    // A connection of a later start: its first line is its request.
    struct Peer
    {
        explicit Peer(int descriptor)
            : fd(descriptor)
        { }

        Descriptor fd;
        // When it was accepted, in ms of nowMs().
        qint64 acceptedAt = 0;
        QByteArray data;
        std::unique_ptr<QSocketNotifier> notifier;
        // Closes a connection that keeps silent.
        QTimer deadline;
    };

    void listen(const QString &name)
    {
        Descriptor folderFd;
        const std::optional<sockaddr_un> address = socketAddress(m_folder, name, folderFd);
        if (!address) {
            return;
        }
        const QByteArray path = QFile::encodeName(m_folder + u'/' + name);
        // A socket file left by a crashed copy would block bind(); the lock says it is ours.
        ::unlink(path.constData());
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        // The mode set before bind() is the socket file's mode: only the user may connect.
        if (socket.get() < 0 || ::fchmod(socket.get(), S_IRUSR | S_IWUSR) != 0
            || ::bind(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof(*address))
                       != 0) {
            return;
        }
        m_socketPath = path;
        if (::listen(socket.get(), SOMAXCONN) != 0) {
            ::unlink(m_socketPath.constData());
            m_socketPath.clear();
            return;
        }
        m_listenFd = socket.take();
        m_listener = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
        QObject::connect(m_listener.get(), &QSocketNotifier::activated, m_listener.get(), [this] {
            acceptPeers();
        });
    }

    void stopListening()
    {
        m_acceptPause.stop();
        m_graceEnd.stop();
        m_peers.clear();
        m_listener.reset();
        if (m_listenFd >= 0) {
            ::close(m_listenFd);
            m_listenFd = -1;
            ::unlink(m_socketPath.constData());
            m_socketPath.clear();
        }
    }

    int openPeers() const
    {
        return int(std::count_if(m_peers.cbegin(), m_peers.cend(), [](const auto &peer) {
            return peer->fd.get() >= 0;
        }));
    }

    qint64 nowMs() const
    {
        if (m_limits.monotonicMs) {
            return m_limits.monotonicMs();
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
    }

    // Listens unless accepting is paused or waits for the places taken (by peers that have
    // sent something, which their own notifiers serve soon, or by silent ones in their grace).
    void updateListener()
    {
        if (m_listener) {
            m_listener->setEnabled(!m_acceptPause.isActive() && !m_waitsForPeers);
        }
    }

    // True when the peer on fd has sent nothing yet: no byte and no end waits to be read.
    static bool nothingSent(int fd)
    {
        char c = 0;
        const ssize_t got = ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    bool connectionWaits() const
    {
        pollfd listening{m_listenFd, POLLIN, 0};
        return ::poll(&listening, 1, 0) > 0 && (listening.revents & POLLIN) != 0;
    }

    // Every place is taken and a later connection waits: the oldest peer that has sent
    // nothing for longer than the grace is closed, so that a request never waits behind silent
    // peers for long. A younger silent peer may be a later start about to send its request:
    // closing it would fail that start, so accepting tries again when its grace ends. False
    // when no peer could be closed.
    bool makeRoom()
    {
        const qint64 now = nowMs();
        const qint64 grace = std::max(m_limits.silentGraceMs, 0);
        for (const std::unique_ptr<Peer> &peer : m_peers) {
            if (peer->fd.get() < 0 || !peer->data.isEmpty() || !nothingSent(peer->fd.get())) {
                continue;
            }
            const qint64 silent = now - peer->acceptedAt;
            if (silent >= grace) {
                finish(*peer, false);
                return true;
            }
            // Peers are kept in the order of their accepts: this one's grace ends first.
            m_graceEnd.start(int(std::max<qint64>(std::min(grace - silent, grace), 1)));
            return false;
        }
        return false;
    }

    void acceptPeers()
    {
        // Finished peers are dropped here, outside their own notifier's signal.
        std::erase_if(m_peers, [](const std::unique_ptr<Peer> &peer) { return peer->fd.get() < 0; });
        m_waitsForPeers = false;
        for (;;) {
            if (openPeers() >= m_limits.maxConnections) {
                if (!connectionWaits()) {
                    break;
                }
                if (!makeRoom()) {
                    m_waitsForPeers = true;
                    break;
                }
            }
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                addPeer(fd);
                continue;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays in the backlog, and the listener would fire again at
                // once: pause instead of spinning.
                m_acceptPause.start();
            }
            break;
        }
        updateListener();
    }

    void addPeer(int fd)
    {
        auto peer = std::make_unique<Peer>(fd);
        peer->acceptedAt = nowMs();
        Peer *raw = peer.get();
        raw->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(raw->notifier.get(),
                         &QSocketNotifier::activated,
                         raw->notifier.get(),
                         [this, raw] { readRequest(*raw); });
        raw->deadline.setSingleShot(true);
        QObject::connect(&raw->deadline, &QTimer::timeout, &raw->deadline, [this, raw] {
            finish(*raw, false);
        });
        raw->deadline.start(std::max(m_limits.requestTimeoutMs, 0));
        m_peers.push_back(std::move(peer));
    }

    void readRequest(Peer &peer)
    {
        char buffer[kMaxRequest];
        for (;;) {
            const ssize_t got = ::recv(peer.fd.get(), buffer, sizeof(buffer), 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            }
            if (got > 0) {
                peer.data.append(buffer, got);
                const qsizetype end = peer.data.indexOf('\n');
                if (end < 0 && peer.data.size() < kMaxRequest) {
                    continue;
                }
                peer.data.truncate(end < 0 ? 0 : end + 1);
            }
            break;
        }
        // Answered, ended or overlong.
        finish(peer, peer.data == kRaiseRequest);
    }

    // Closes the connection of peer; acceptPeers() drops it later.
    void finish(Peer &peer, bool raise)
    {
        peer.notifier->setEnabled(false);
        peer.deadline.stop();
        peer.fd.reset();
        peer.data.clear();
        m_waitsForPeers = false;
        updateListener();
        if (raise && m_handler) {
            // Last: the handler may release this object.
            const std::function<void()> handler = m_handler;
            handler();
        }
    }

    QString m_folder;
    LocalInstanceLimits m_limits;
    std::unique_ptr<QLockFile> m_lock;
    int m_listenFd = -1;
    QByteArray m_socketPath;
    std::unique_ptr<QSocketNotifier> m_listener;
    QTimer m_acceptPause;
    // Accepting again once the grace of the oldest silent peer has ended.
    QTimer m_graceEnd;
    // Every place is taken by a peer that has sent something or is in its grace: accepting
    // waits for one to end.
    bool m_waitsForPeers = false;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::function<void()> m_handler;
};

SingleInstance *g_instance = nullptr;

} // namespace

QString defaultRuntimeFolder()
{
    QString folder;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt checks that the folder belongs to the user and is private (0700).
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    } else {
        // Qt's own fallback warns and takes a folder in the shared temporary folder; the
        // user's cache folder is the user's own.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (!cache.isEmpty()) {
            folder = cache + QStringLiteral("/frigano");
            if (QDir().mkpath(folder)) {
                QFile::setPermissions(folder,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
            }
        }
    }
    while (folder.size() > 1 && folder.endsWith(u'/')) {
        folder.chop(1);
    }
    return folder;
}

void ensureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QString folder = defaultRuntimeFolder();
    if (!folder.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}

SingleInstance &singleInstance()
{
    if (g_instance) {
        return *g_instance;
    }
    static const std::unique_ptr<SingleInstance> local = makeLocalSingleInstance(
            defaultRuntimeFolder());
    return *local;
}

void setSingleInstance(SingleInstance *instance)
{
    g_instance = instance;
}

std::unique_ptr<SingleInstance> makeLocalSingleInstance(const QString &runtimeFolder,
                                                        const LocalInstanceLimits &limits)
{
    return std::make_unique<LocalSingleInstance>(runtimeFolder, limits);
}

} // namespace frigano
