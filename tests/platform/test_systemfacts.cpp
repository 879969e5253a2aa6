/*
 * Tests the parsers that turn text in the layout of the Linux cpuinfo, meminfo and os-release
 * sources into processor, memory and name facts. It also checks that the default facts for this
 * machine give plausible values.
 */
#include "platform/systemfacts.h"

#include <gtest/gtest.h>

using namespace frigano;

TEST(SystemFactsParsers, ReadTheLinuxSources)
{
    const QString cpuinfo = QStringLiteral(
            "processor\t: 0\nvendor_id\t: GenuineIntel\n"
            "model name\t: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz\ncpu MHz\t\t: 2111.998\n\n"
            "processor\t: 1\nmodel name\t: Anderer\ncpu MHz\t\t: 800.000\n\n");
    // Model and clock come from the first processor block, and processors counts the blocks, here
    // 2.
    const CpuInfo cpu = parseCpuInfo(cpuinfo);
    EXPECT_EQ(cpu.modelName, QStringLiteral("Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz"));
    EXPECT_NEAR(cpu.mhz, 2111.998, 1e-9);
    EXPECT_EQ(cpu.processors, 2);
    // ARM boards name no model and no clock.
    const CpuInfo arm = parseCpuInfo(
            QStringLiteral("processor\t: 0\nBogoMIPS\t: 108.00\n\nHardware\t: BCM2835\n"));
    // Without a model name, the Hardware line serves as the model.
    EXPECT_EQ(arm.modelName, QStringLiteral("BCM2835"));
    // With no cpu MHz line the clock stays at 0.
    EXPECT_DOUBLE_EQ(arm.mhz, 0.0);

    const MemInfo mem = parseMemInfo(QStringLiteral("MemTotal:       16303832 kB\nMemFree:         "
                                                    "1000000 kB\nMemAvailable:    9000000 kB\n"));
    // Sizes are read in kB and returned in bytes: 16303832 × 1024.
    EXPECT_EQ(mem.total, 16303832LL * 1024);
    EXPECT_EQ(mem.available, 9000000LL * 1024);
    const MemInfo old = parseMemInfo(
            QStringLiteral("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 20 kB\nCached: 300 kB\n"));
    // Without MemAvailable, the available memory is MemFree + Buffers + Cached: 100 + 20 + 300 =
    // 420 kB.
    EXPECT_EQ(old.available, 420LL * 1024);
    // Empty input gives a total of zero instead of failing.
    EXPECT_EQ(parseMemInfo(QString()).total, 0);

    const QString release = QStringLiteral("NAME=\"Debian GNU/Linux\"\nVERSION_ID=12\n"
                                           "PRETTY_NAME=\"Debian \\\"bookworm\\\"\"\n"
                                           "LANG='de_DE.UTF-8'\n");
    // Double quotes are removed and the backslash escapes inside them are undone.
    EXPECT_EQ(assignmentValue(release, QStringLiteral("PRETTY_NAME")),
              QStringLiteral("Debian \"bookworm\""));
    EXPECT_EQ(assignmentValue(release, QStringLiteral("VERSION_ID")), QStringLiteral("12"));
    // Single quotes are removed as well.
    EXPECT_EQ(assignmentValue(release, QStringLiteral("LANG")), QStringLiteral("de_DE.UTF-8"));
    // Only a whole name matches, so NAM does not find NAME, and an unknown name gives an empty
    // string.
    EXPECT_EQ(assignmentValue(release, QStringLiteral("NAM")), QString());
}

TEST(SystemFacts, LinuxDefaultAnswersFromThisMachine)
{
    const SystemFacts &facts = systemFacts();
    EXPECT_GE(facts.processorCount(), 1);
    EXPECT_FALSE(facts.folder(SessionFolder::Temp).isEmpty());
    // The folder is reported without a trailing slash.
    EXPECT_FALSE(facts.folder(SessionFolder::Temp).endsWith(u'/'));
    EXPECT_GE(facts.totalMemory(), facts.availableMemory());
}
