#include "singleinstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace frigano {

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
// How long a second start waits for the running copy's socket, in ms.
constexpr int kConnectTimeoutMs = 1000;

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

// Asks the copy listening on socketPath to come forward; false when nobody answers.
bool sendRaise(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        return false;
    }
    socket.write(kRaiseRequest);
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

class LocalSingleInstance : public SingleInstance
{
public:
    explicit LocalSingleInstance(QString runtimeFolder)
        : m_folder(std::move(runtimeFolder))
    { }

    ~LocalSingleInstance() override { release(); }

    InstanceClaim claim(const QString &productId) override
    {
        if (m_lock) {
            return InstanceClaim::Claimed;
        }
        if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
            return InstanceClaim::Unavailable;
        }
        const QString base = m_folder + u'/' + safeName(productId);
        auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
        // The running copy keeps its lock for hours: only a lock of a process that is gone
        // counts as stale, never one that is merely old.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            listen(base + QStringLiteral(".sock"));
            return InstanceClaim::Claimed;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            return InstanceClaim::Unavailable;
        }
        sendRaise(base + QStringLiteral(".sock"));
        return InstanceClaim::OtherRunning;
    }

    void release() override
    {
        m_server.reset();
        if (m_lock) {
            m_lock->unlock();
            m_lock.reset();
        }
    }

    void setRaiseHandler(std::function<void()> handler) override { m_handler = std::move(handler); }

private:
    void listen(const QString &socketPath)
    {
        // A socket file left by a crashed copy would block listen(); the lock says it is ours.
        QLocalServer::removeServer(socketPath);
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server->listen(socketPath)) {
            m_server.reset();
            return;
        }
        QLocalServer *server = m_server.get();
        QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
            while (QLocalSocket *socket = server->nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    readRequest(socket);
                });
                readRequest(socket);
            }
        });
    }

    void readRequest(QLocalSocket *socket)
    {
        if (!socket->canReadLine()) {
            return;
        }
        const QByteArray line = socket->readLine();
        if (line == kRaiseRequest && m_handler) {
            m_handler();
        }
    }

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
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

std::unique_ptr<SingleInstance> makeLocalSingleInstance(const QString &runtimeFolder)
{
    return std::make_unique<LocalSingleInstance>(runtimeFolder);
}

} // namespace frigano
