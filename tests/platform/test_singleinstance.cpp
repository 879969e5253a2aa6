#include "platform/singleinstance.h"

#include <QEventLoop>
#include <QFile>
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
