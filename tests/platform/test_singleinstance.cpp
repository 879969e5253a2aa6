#include "platform/singleinstance.h"

#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace frigano;

namespace {

class LocalSingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(runtime.isValid()); }

    // Counts the raises of instance in `raised`; each ends `loop`.
    void countRaises(SingleInstance &instance)
    {
        instance.setRaiseHandler([this] {
            ++raised;
            loop.quit();
        });
    }

    // Waits for the running copy's raise handler, at most five seconds.
    bool waitForRaise()
    {
        if (raised == 0) {
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return raised == 1;
    }

    QTemporaryDir runtime;
    QEventLoop loop;
    int raised = 0;
    const QString productId = QStringLiteral("frigano-test-")
                              + QUuid::createUuid().toString(QUuid::Id128);
};

} // namespace

TEST_F(LocalSingleInstanceTest, SecondClaimRaisesTheFirst)
{
    auto first = makeLocalSingleInstance(runtime.path());
    auto second = makeLocalSingleInstance(runtime.path());
    countRaises(*first);

    EXPECT_EQ(first->claim(productId), InstanceClaim::Claimed);
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise());

    // Once the first copy has ended, the next start runs.
    first->release();
    EXPECT_EQ(second->claim(productId), InstanceClaim::Claimed);
}

TEST_F(LocalSingleInstanceTest, LeftoversOfACrashedCopyDoNotBlock)
{
    // A lock of a process that no longer runs, and its socket file.
    QFile lock(runtime.filePath(productId + QStringLiteral(".lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483646\nfrigano\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(runtime.filePath(productId + QStringLiteral(".sock")));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    auto first = makeLocalSingleInstance(runtime.path());
    countRaises(*first);
    EXPECT_EQ(first->claim(productId), InstanceClaim::Claimed);

    auto second = makeLocalSingleInstance(runtime.path());
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise());
}

namespace {

// A client of the running copy's socket that sends what it is told.
class RawClient
{
public:
    explicit RawClient(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            close();
        }
    }
    ~RawClient() { close(); }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    void send(const QByteArray &data)
    {
        ASSERT_EQ(::send(m_fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL),
                  ssize_t(data.size()));
    }
    void close()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

} // namespace

TEST_F(LocalSingleInstanceTest, SocketIsTheUsersAloneAndEndsWithTheClaim)
{
    const QString socketPath = runtime.filePath(productId + QStringLiteral(".sock"));
    auto first = makeLocalSingleInstance(runtime.path());
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    struct stat info
    { };
    ASSERT_EQ(::stat(QFile::encodeName(socketPath).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    first->release();
    EXPECT_FALSE(QFile::exists(socketPath));
    RawClient late(socketPath);
    EXPECT_FALSE(late.connected());
}

// Only a line "raise" raises; junk, overlong or silent peers neither raise nor stop the
// running copy from hearing the next start.
TEST_F(LocalSingleInstanceTest, OnlyARaiseLineRaises)
{
    const QString socketPath = runtime.filePath(productId + QStringLiteral(".sock"));
    auto first = makeLocalSingleInstance(runtime.path());
    countRaises(*first);
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    RawClient silent(socketPath);
    ASSERT_TRUE(silent.connected());
    const QByteArray junk[] = {
            QByteArrayLiteral("raise"), // no line end before the peer leaves
            QByteArrayLiteral("raisex\n"),
            QByteArrayLiteral("hello\nraise\n"), // only the first line counts
    };
    for (const QByteArray &data : junk) {
        RawClient peer(socketPath);
        ASSERT_TRUE(peer.connected());
        peer.send(data);
    }

    // A peer that sends more than a request without a line end is dropped, unread.
    RawClient overlong(socketPath);
    ASSERT_TRUE(overlong.connected());
    overlong.send(QByteArray(100000, 'r'));
    {
        QSocketNotifier closed(overlong.fd(), QSocketNotifier::Read);
        QEventLoop waitForClose;
        QObject::connect(&closed, &QSocketNotifier::activated, &waitForClose, &QEventLoop::quit);
        QTimer::singleShot(5000, &waitForClose, &QEventLoop::quit);
        waitForClose.exec();
    }
    char answer = 0;
    const ssize_t got = ::recv(overlong.fd(), &answer, 1, MSG_DONTWAIT);
    EXPECT_TRUE(got == 0 || (got < 0 && errno != EAGAIN)) << got;
    EXPECT_EQ(raised, 0);

    auto second = makeLocalSingleInstance(runtime.path());
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise());

    RawClient third(socketPath);
    ASSERT_TRUE(third.connected());
    third.send(QByteArrayLiteral("raise\n"));
    third.close();
    loop.exec();
    EXPECT_EQ(raised, 2);
}

// A folder too deep for a socket address still gives one running copy, without the raise.
TEST_F(LocalSingleInstanceTest, FolderTooLongForASocketStillKeepsOneCopy)
{
    const QString deep = runtime.filePath(QString(120, u'd'));
    auto first = makeLocalSingleInstance(deep);
    auto second = makeLocalSingleInstance(deep);
    EXPECT_EQ(first->claim(productId), InstanceClaim::Claimed);
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    first->release();
    EXPECT_EQ(second->claim(productId), InstanceClaim::Claimed);
}

namespace {

// Sets (or with a null value removes) an environment variable while it exists.
class EnvSetting
{
public:
    EnvSetting(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~EnvSetting()
    {
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    EnvSetting(const EnvSetting &) = delete;
    EnvSetting &operator=(const EnvSetting &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

// No session runtime folder, the user's cache folder in a temporary home, Qt's messages
// recorded until stopRecording.
class WithoutSessionFolder : public ::testing::Test
{
protected:
    WithoutSessionFolder()
    {
        g_messages.clear();
        m_before = qInstallMessageHandler(recordMessage);
        m_recording = true;
    }
    ~WithoutSessionFolder() override { stopRecording(); }
    void stopRecording()
    {
        if (m_recording) {
            qInstallMessageHandler(m_before);
            m_recording = false;
        }
    }

    QTemporaryDir home;
    const EnvSetting runtime{"XDG_RUNTIME_DIR", QByteArray()};
    const EnvSetting cache{"XDG_CACHE_HOME",
                           QFile::encodeName(home.filePath(QStringLiteral("cache")))};

private:
    QtMessageHandler m_before = nullptr;
    bool m_recording = false;
};

TEST_F(WithoutSessionFolder, DefaultRuntimeFolderIsAPrivateFolderOfTheUser)
{
    ASSERT_TRUE(home.isValid());
    const QString folder = defaultRuntimeFolder();
    auto instance = makeLocalSingleInstance(folder);
    const InstanceClaim claim = instance->claim(QStringLiteral("FRIGANO"));
    stopRecording();

    EXPECT_EQ(folder, home.filePath(QStringLiteral("cache/frigano")));
    EXPECT_EQ(claim, InstanceClaim::Claimed);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/FRIGANO.lock")));
    // Nobody else may read or enter it.
    const QFileDevice::Permissions andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(folder) & andere, QFileDevice::Permissions());
    EXPECT_EQ(g_messages, QStringList());
}

// The application object asks Qt for the runtime folder while it starts: with the session's
// variable unset the process gets the private folder, and Qt takes it without a word.
TEST_F(WithoutSessionFolder, DefaultRuntimeFolderBecomesTheProcessRuntimeFolder)
{
    ASSERT_TRUE(home.isValid());
    ensureRuntimeFolder();
    const QString qtFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    stopRecording();

    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"),
              home.filePath(QStringLiteral("cache/frigano")));
    EXPECT_EQ(qtFolder, home.filePath(QStringLiteral("cache/frigano")));
    EXPECT_EQ(g_messages, QStringList());

    // A session's own folder stays.
    const EnvSetting session("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    ensureRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), home.path());
}

TEST(DefaultRuntimeFolder, IsXdgRuntimeDirWhenSet)
{
    QTemporaryDir runtimeDir;
    ASSERT_TRUE(runtimeDir.isValid());
    QFile::setPermissions(runtimeDir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const EnvSetting runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path() + u'/'));
    EXPECT_EQ(defaultRuntimeFolder(), runtimeDir.path());
}
