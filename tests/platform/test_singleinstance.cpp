#include "platform/singleinstance.h"

#include "platform/savefile.h"

#include "support/umgebung.h"
#include "support/warten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace frigano;
using frigano::test::EnvSetting;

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

    // Waits until the running copy has been raised `count` times.
    bool waitForRaise(int count = 1)
    {
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(test::kWarteMs);
        while (raised < count && limit.isActive()) {
            loop.exec();
        }
        return raised == count;
    }

    QString socketPath() const { return runtime.filePath(productId + QStringLiteral(".sock")); }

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
    auto first = makeLocalSingleInstance(runtime.path());
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    struct stat info
    { };
    ASSERT_EQ(::stat(QFile::encodeName(socketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    first->release();
    EXPECT_FALSE(QFile::exists(socketPath()));
    RawClient late(socketPath());
    EXPECT_FALSE(late.connected());
}

// Only a line "raise" raises; junk, overlong or silent peers neither raise nor stop the
// running copy from hearing the next start.
TEST_F(LocalSingleInstanceTest, OnlyARaiseLineRaises)
{
    auto first = makeLocalSingleInstance(runtime.path());
    countRaises(*first);
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    RawClient silent(socketPath());
    ASSERT_TRUE(silent.connected());
    const QByteArray junk[] = {
            QByteArrayLiteral("raise"), // no line end before the peer leaves
            QByteArrayLiteral("raisex\n"),
            QByteArrayLiteral("hello\nraise\n"), // only the first line counts
    };
    for (const QByteArray &data : junk) {
        RawClient peer(socketPath());
        ASSERT_TRUE(peer.connected());
        peer.send(data);
    }

    // A peer that sends more than a request without a line end is dropped, unread.
    RawClient overlong(socketPath());
    ASSERT_TRUE(overlong.connected());
    overlong.send(QByteArray(100000, 'r'));
    {
        QSocketNotifier closed(overlong.fd(), QSocketNotifier::Read);
        QEventLoop waitForClose;
        QObject::connect(&closed, &QSocketNotifier::activated, &waitForClose, &QEventLoop::quit);
        QTimer::singleShot(test::kWarteMs, &waitForClose, &QEventLoop::quit);
        waitForClose.exec();
    }
    char answer = 0;
    const ssize_t got = ::recv(overlong.fd(), &answer, 1, MSG_DONTWAIT);
    EXPECT_TRUE(got == 0 || (got < 0 && errno != EAGAIN)) << got;
    EXPECT_EQ(raised, 0);

    auto second = makeLocalSingleInstance(runtime.path());
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise());

    RawClient third(socketPath());
    ASSERT_TRUE(third.connected());
    third.send(QByteArrayLiteral("raise\n"));
    third.close();
    EXPECT_TRUE(waitForRaise(2));
}

namespace {

// The descriptors this process has open.
int openDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto &entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// The other end has closed the connection.
bool closedByPeer(const RawClient &client)
{
    char c = 0;
    return ::recv(client.fd(), &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

} // namespace

// Peers that connect and keep silent are closed after the request time, and only a few are
// served at once: the rest wait in the backlog and hold no descriptor of the running copy.
TEST_F(LocalSingleInstanceTest, SilentPeersAreClosedAndFewAreServedAtOnce)
{
    LocalInstanceLimits limits;
    limits.requestTimeoutMs = 50;
    limits.maxConnections = 3;
    auto first = makeLocalSingleInstance(runtime.path(), limits);
    countRaises(*first);
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    const int before = openDescriptors();
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 10; ++i) {
        silent.push_back(std::make_unique<RawClient>(socketPath()));
        ASSERT_TRUE(silent.back()->connected());
    }
    const auto allClosed = [&silent] {
        return std::all_of(silent.cbegin(), silent.cend(), [](const auto &client) {
            return closedByPeer(*client);
        });
    };
    // Looks at the running copy's descriptors on every pass of the event loop.
    int most = 0;
    QEventLoop served;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, &served, [&] {
        most = std::max(most, openDescriptors() - before - int(silent.size()));
        if (allClosed()) {
            served.quit();
        }
    });
    QTimer::singleShot(test::kWarteMs, &served, &QEventLoop::quit);
    look.start();
    served.exec();
    look.stop();

    EXPECT_TRUE(allClosed());
    EXPECT_EQ(most, limits.maxConnections);
    EXPECT_EQ(openDescriptors() - before, int(silent.size()));
    EXPECT_EQ(raised, 0);

    auto second = makeLocalSingleInstance(runtime.path());
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise());
}

// Fifty connections that stay silent (for a minute here, past their grace at every look at
// the clock) do not hold up a later start: a waiting connection takes the place of the oldest
// silent one at once, so the raise comes through long before the silent peers' minute is up,
// whether they were served before it or wait with it in the backlog.
TEST_F(LocalSingleInstanceTest, ARaiseDoesNotWaitBehindSilentPeers)
{
    LocalInstanceLimits limits;
    limits.requestTimeoutMs = 60000;
    qint64 uhr = 0;
    limits.monotonicMs = [&uhr] { return uhr += 60000; };
    auto first = makeLocalSingleInstance(runtime.path(), limits);
    countRaises(*first);
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    for (const bool servedFirst : {true, false}) {
        SCOPED_TRACE(servedFirst ? "silent peers served first" : "silent peers in the backlog");
        std::vector<std::unique_ptr<RawClient>> silent;
        for (int i = 0; i < 50; ++i) {
            silent.push_back(std::make_unique<RawClient>(socketPath()));
            ASSERT_TRUE(silent.back()->connected());
        }
        if (servedFirst) {
            QCoreApplication::processEvents();
        }
        const int before = raised;
        auto second = makeLocalSingleInstance(runtime.path());
        EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
        EXPECT_TRUE(waitForRaise(before + 1));
    }
}

// A later start that connects and sends a moment later, while further connections fill the
// places: it keeps its place through its grace and its request arrives; silent peers past
// their grace make room as before.
TEST_F(LocalSingleInstanceTest, ALateStartInItsGraceKeepsItsPlace)
{
    LocalInstanceLimits limits;
    limits.requestTimeoutMs = 60000;
    limits.maxConnections = 2;
    qint64 uhr = 1000;
    limits.monotonicMs = [&uhr] { return uhr; };
    auto first = makeLocalSingleInstance(runtime.path(), limits);
    countRaises(*first);
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);

    // Spins the event loop until Until holds, at most test::kWarteMs.
    const auto spin = [](const std::function<bool()> &Until) {
        QDeadlineTimer limit(test::kWarteMs);
        while (!Until() && !limit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return Until();
    };
    const int before = openDescriptors();
    // Accepted: the running copy holds a descriptor of each peer besides the clients'.
    const auto served = [&](int Clients, int Peers) {
        return spin([&] { return openDescriptors() - before == Clients + Peers; });
    };

    RawClient spaet(socketPath());
    ASSERT_TRUE(spaet.connected());
    ASSERT_TRUE(served(1, 1));
    RawClient still(socketPath());
    ASSERT_TRUE(still.connected());
    ASSERT_TRUE(served(2, 2));
    // Every place taken, three more wait in the backlog.
    std::vector<std::unique_ptr<RawClient>> warten;
    for (int i = 0; i < 3; ++i) {
        warten.push_back(std::make_unique<RawClient>(socketPath()));
        ASSERT_TRUE(warten.back()->connected());
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(closedByPeer(spaet));
    EXPECT_FALSE(closedByPeer(still));
    EXPECT_EQ(openDescriptors() - before, 5 + 2);

    uhr += 150;
    spaet.send(QByteArrayLiteral("raise\n"));
    EXPECT_TRUE(waitForRaise());

    // Past its grace the silent peer makes room for the connections that wait.
    uhr += 50;
    EXPECT_TRUE(spin([&] { return closedByPeer(still); }));
    EXPECT_FALSE(closedByPeer(*warten[0]));
}

// A copy that holds the lock but cannot be reached is reported as such, so the second start
// can tell the user instead of ending without a sign.
TEST_F(LocalSingleInstanceTest, ACopyWithoutSocketIsRunningButUnreached)
{
    auto first = makeLocalSingleInstance(runtime.path());
    ASSERT_EQ(first->claim(productId), InstanceClaim::Claimed);
    ASSERT_TRUE(QFile::remove(socketPath()));

    auto second = makeLocalSingleInstance(runtime.path());
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunningUnreached);
}

// A runtime folder too deep for a socket address: the socket still sits in it, the user's
// alone, and a second start raises the first.
TEST_F(LocalSingleInstanceTest, FolderTooLongForASocketAddressStillRaises)
{
    const QString deep = runtime.filePath(QString(120, u'd'));
    ASSERT_GT(QFile::encodeName(deep).size(), 120);
    auto first = makeLocalSingleInstance(deep);
    auto second = makeLocalSingleInstance(deep);
    countRaises(*first);
    EXPECT_EQ(first->claim(productId), InstanceClaim::Claimed);

    struct stat info
    { };
    const QByteArray socketFile = QFile::encodeName(deep + u'/' + productId
                                                    + QStringLiteral(".sock"));
    ASSERT_EQ(::stat(socketFile.constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise());
    first->release();
    EXPECT_EQ(::stat(socketFile.constData(), &info), -1);
    EXPECT_EQ(second->claim(productId), InstanceClaim::Claimed);
}

namespace {

// In a process whose descriptors have run out, with a later start waiting in the backlog:
// the running copy must not spin, a save must report its failure, and once descriptors are
// free again the waiting raise arrives. Answers 0, or the number of the failed step (with a
// line on stderr).
int raiseAfterDescriptorsRanOut()
{
    QTemporaryDir folder;
    const QString productId = QStringLiteral("FRIGANO");
    auto first = makeLocalSingleInstance(folder.path());
    int raised = 0;
    QEventLoop loop;
    first->setRaiseHandler([&] {
        ++raised;
        loop.quit();
    });
    if (!folder.isValid() || first->claim(productId) != InstanceClaim::Claimed) {
        return 1;
    }
    // Once with descriptors: the sanitizers' checks of these calls need descriptors of their
    // own the first time.
    QString error;
    QTimer::singleShot(test::kWarteMs, &loop, &QEventLoop::quit);
    if (makeLocalSingleInstance(folder.path())->claim(productId) != InstanceClaim::OtherRunning
        || (loop.exec(), raised != 1)
        || !saveFileAtomically(folder.filePath(QStringLiteral("projekt.fri")), "daten", error)) {
        return 1;
    }
    const QByteArray socketPath = QFile::encodeName(
            folder.filePath(productId + QStringLiteral(".sock")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

    // Only a few descriptors above those open, then all of them taken.
    int highest = 0;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit low{rlim_t(highest + 16), limit.rlim_max};
    if (::setrlimit(RLIMIT_NOFILE, &low) != 0) {
        return 2;
    }
    std::vector<int> taken;
    for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0;
         fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
        taken.push_back(fd);
    }
    if (errno != EMFILE) {
        return 3;
    }
    if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
        || ::send(client, "raise\n", 6, MSG_NOSIGNAL) != 6) {
        return 4;
    }

    // A second of the event loop with the connection waiting.
    rusage start{};
    ::getrusage(RUSAGE_SELF, &start);
    QEventLoop second;
    QTimer::singleShot(1000, &second, &QEventLoop::quit);
    second.exec();
    rusage end{};
    ::getrusage(RUSAGE_SELF, &end);
    const auto micros = [](const timeval &t) { return qint64(t.tv_sec) * 1000000 + t.tv_usec; };
    const qint64 cpu = micros(end.ru_utime) + micros(end.ru_stime) - micros(start.ru_utime)
                       - micros(start.ru_stime);
    if (cpu > 300000) {
        std::fprintf(stderr, "CPU time in one second: %lld us\n", static_cast<long long>(cpu));
        return 5;
    }

    if (saveFileAtomically(folder.filePath(QStringLiteral("projekt.fri")), "neu", error)
        || error.isEmpty()) {
        return 6;
    }

    for (const int fd : taken) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &limit);
    QTimer::singleShot(test::kWarteMs, &loop, &QEventLoop::quit);
    if (raised == 1) {
        loop.exec();
    }
    ::close(client);
    return raised == 2 ? 0 : 7;
}

} // namespace

// The running copy out of descriptors, in a process of its own.
TEST(SingleInstanceOutOfDescriptors, PausesInsteadOfSpinningAndStillHearsTheRaise)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(raiseAfterDescriptorsRanOut()), ::testing::ExitedWithCode(0), "");
}

namespace {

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
