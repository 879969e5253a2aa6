/*
 * Tests the Log functions, which write each line to the debug output the FoundationTest fixture
 * records, to the in-memory LogBuffer of progInfo(), and, with LogDatei set, to a log file. The
 * last argument of Log opens or closes a nesting level that indents the following lines.
 * bufferLines reads the buffer back line by line, and fileContent reads a file back or gives empty
 * bytes when it cannot be opened.
 */
#include "base/log.h"

#include "base/proginfo.h"
#include "base/switches.h"

#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class LogTest : public test::FoundationTest
{
protected:
    QStringList bufferLines() const
    {
        const auto &buffer = progInfo().LogBuffer;
        // Null while buffering is off.
        if (!buffer) {
            return {};
        }
        QStringList lines = QString::fromLatin1(buffer->Data()).split(QStringLiteral("\r\n"));
        // Every buffered line ends in CR LF, so the split leaves a trailing empty string that is
        // dropped here.
        lines.removeLast();
        return lines;
    }

    static QByteArray fileContent(const QString &name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(LogTest, NestedBlocksAreIndentedAndMarked)
{
    // A text of "-" becomes a 40-character rule. Level 1 marks its line "> " and indents the
    // following ones, and level -1 marks its line "< " and closes a level. The debug output
    // indents with three spaces, the buffer with a tab. A close at depth 0, as for D, still prints
    // "< " and leaves the depth at 0.
    Log(QStringLiteral("-"), 0);
    LogW(QStringLiteral("T"), QStringLiteral("A"), 1);
    Log(QStringLiteral("B"), 0);
    Log(QStringLiteral("C"), -1);
    Log(QStringLiteral("D"), -1);
    EXPECT_EQ(logDepth(), 0);
    EXPECT_EQ(debug.lines,
              (QStringList{QString(40, QLatin1Char('-')),
                           QStringLiteral("[T] > A"),
                           QStringLiteral("   B"),
                           QStringLiteral("< C"),
                           QStringLiteral("< D")}));
    EXPECT_EQ(bufferLines(),
              (QStringList{QString(40, QLatin1Char('-')),
                           QStringLiteral("[T] > A"),
                           QStringLiteral("\tB"),
                           QStringLiteral("< C"),
                           QStringLiteral("< D")}));
}

TEST_F(LogTest, NestingStopsAtTwentyLevels)
{
    // The 21st open is written at depth 20 with the error suffix and the depth stays at 20, so y
    // gets 20 tabs. The 22 lines are the 21 opens and y.
    for (int i = 1; i <= 21; ++i) {
        Log(QStringLiteral("x"), 1);
    }
    Log(QStringLiteral("y"), 0);
    EXPECT_EQ(logDepth(), 20);
    const QStringList lines = bufferLines();
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.at(19), QString(19, QLatin1Char('\t')) + QStringLiteral("> x"));
    EXPECT_EQ(lines.at(20),
              QString(20, QLatin1Char('\t')) + QStringLiteral("> x +FEHLER Loglevel Error"));
    EXPECT_EQ(lines.at(21), QString(20, QLatin1Char('\t')) + QStringLiteral("y"));
}

TEST_F(LogTest, EmptyLineSkipsOnlyTheDebugOutput)
{
    QTemporaryDir dir;
    progInfo().LogDatei = true;
    progInfo().LogDateiName = dir.filePath(QStringLiteral("frigano.log"));
    // An empty text gives no debug line but still an empty buffer line and a bare CR LF in the
    // file.
    Log(QString(), 0);
    EXPECT_TRUE(debug.lines.isEmpty());
    EXPECT_EQ(bufferLines(), QStringList{QString()});
    EXPECT_EQ(fileContent(progInfo().LogDateiName), QByteArray("\r\n"));
}

TEST_F(LogTest, NoBufferWithSwitchOrWhileProgramEnds)
{
    // The switch turns both LogPuffer and the buffer off.
    setProcessCommandLine(QStringLiteral("/nologbuffer"));
    Log(QStringLiteral("a"), 0);
    EXPECT_FALSE(progInfo().LogPuffer);
    EXPECT_FALSE(progInfo().LogBuffer);

    resetLog();
    setProcessCommandLine(QString());
    // Once ProgrammEndet is set, lines still reach the debug output, but no buffer is created.
    ProgrammEndet = true;
    Log(QStringLiteral("Programmende"), 0);
    EXPECT_FALSE(progInfo().LogBuffer);
    EXPECT_EQ(debug.lines.last(), QStringLiteral("Programmende"));
}

TEST_F(LogTest, BufferIsCutToItsLastHundredLines)
{
    const QString filler(90, QLatin1Char('x'));
    int n = 0;
    // Lines of about 100 characters are logged until the buffer is within 200 bytes of 100000,
    // then until its size drops, which marks the cut. What remains is the last 100 lines, numbers
    // n - 99 to n, still ending in CR LF, with the position at the end so later lines append.
    while (!progInfo().LogBuffer || progInfo().LogBuffer->Size() <= 100000 - 200) {
        Log(QStringLiteral("%1 %2").arg(++n, 5, 10, QLatin1Char('0')).arg(filler), 0);
    }
    const qsizetype before = progInfo().LogBuffer->Size();
    while (progInfo().LogBuffer->Size() >= before) {
        Log(QStringLiteral("%1 %2").arg(++n, 5, 10, QLatin1Char('0')).arg(filler), 0);
    }
    const QStringList lines = bufferLines();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("%1 ").arg(n, 5, 10, QLatin1Char('0'))));
    EXPECT_TRUE(
            lines.first().startsWith(QStringLiteral("%1 ").arg(n - 99, 5, 10, QLatin1Char('0'))));
    EXPECT_TRUE(progInfo().LogBuffer->Data().endsWith("\r\n"));
    EXPECT_EQ(progInfo().LogBuffer->Position(), progInfo().LogBuffer->Size());
}

TEST_F(LogTest, UnwritableFileKeepsLinesForTheNextRound)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("spaeter"));
    progInfo().LogDatei = true;
    // The folder does not exist yet, so the first three lines cannot be written and are kept in
    // logPendingText.
    progInfo().LogDateiName = folder + QStringLiteral("/frigano.log");

    Log(QStringLiteral("eins"), 0);
    Log(QStringLiteral("zwei\tzwei"), 0);
    Log(QStringLiteral("drei"), 0);
    EXPECT_FALSE(logPendingText().isEmpty());

    ASSERT_TRUE(QDir().mkpath(folder));
    // Now that the folder exists, this call writes the pending lines first, each followed by a
    // "(lognextround)" line and with the tab turned into three spaces, then the new line; the file
    // is UTF-8.
    Log(QStringLiteral("vier ä"), 0);
    EXPECT_TRUE(logPendingText().isEmpty());
    EXPECT_EQ(fileContent(progInfo().LogDateiName),
              QStringLiteral("eins\r\n (lognextround)\r\n"
                             "zwei   zwei\r\n (lognextround)\r\n"
                             "drei\r\n (lognextround)\r\n"
                             "vier ä\r\n")
                      .toUtf8());
}

TEST_F(LogTest, PendingTextIsCapped)
{
    progInfo().LogDatei = true;
    // The folder never exists, so all 300 lines stay pending.
    progInfo().LogDateiName = QStringLiteral("/nonexistent-folder/frigano.log");
    for (int i = 0; i < 300; ++i) {
        Log(QStringLiteral("Zeile %1").arg(i), 0);
    }
    const QStringList pending = logPendingText().split(QStringLiteral("\r\n"));
    // The split gives at most 101 parts. The newest line, Zeile 299, is third from last, before
    // its "(lognextround)" marker and the empty string after the final CR LF.
    EXPECT_LE(pending.size(), 101);
    EXPECT_EQ(pending.at(pending.size() - 3), QStringLiteral("Zeile 299"));
}
