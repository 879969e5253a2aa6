#include "platform/singleinstance.h"

#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LocalSingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(runtime.isValid()); }

    // Waits for the running copy's raise handler, at most five seconds.
    bool waitForRaise(QEventLoop &loop, const int &raised)
    {
        if (raised == 0) {
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return raised == 1;
    }

    QTemporaryDir runtime;
    const QString productId = QStringLiteral("frigano-test-")
                              + QUuid::createUuid().toString(QUuid::Id128);
};

} // namespace

TEST_F(LocalSingleInstanceTest, SecondClaimRaisesTheFirst)
{
    auto first = makeLocalSingleInstance(runtime.path());
    auto second = makeLocalSingleInstance(runtime.path());
    QEventLoop loop;
    int raised = 0;
    first->setRaiseHandler([&] {
        ++raised;
        loop.quit();
    });

    EXPECT_EQ(first->claim(productId), InstanceClaim::Claimed);
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise(loop, raised));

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
    QEventLoop loop;
    int raised = 0;
    first->setRaiseHandler([&] {
        ++raised;
        loop.quit();
    });
    EXPECT_EQ(first->claim(productId), InstanceClaim::Claimed);

    auto second = makeLocalSingleInstance(runtime.path());
    EXPECT_EQ(second->claim(productId), InstanceClaim::OtherRunning);
    EXPECT_TRUE(waitForRaise(loop, raised));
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

TEST(DefaultRuntimeFolder, WithoutXdgRuntimeDirIsAPrivateFolderOfTheUser)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const EnvSetting runtime("XDG_RUNTIME_DIR", QByteArray());
    const EnvSetting cache("XDG_CACHE_HOME",
                           QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    g_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    const QString folder = defaultRuntimeFolder();
    auto instance = makeLocalSingleInstance(folder);
    const InstanceClaim claim = instance->claim(QStringLiteral("FRIGANO"));
    qInstallMessageHandler(before);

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
TEST(DefaultRuntimeFolder, BecomesTheProcessRuntimeFolderWithoutXdgRuntimeDir)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const EnvSetting runtime("XDG_RUNTIME_DIR", QByteArray());
    const EnvSetting cache("XDG_CACHE_HOME",
                           QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    g_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    ensureRuntimeFolder();
    const QString qtFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(before);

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
