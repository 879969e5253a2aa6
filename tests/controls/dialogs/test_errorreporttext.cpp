/*
 * Checks how ErrorReportText builds a CRLF-separated report from an error text, a description of
 * where it happened, an optional list of log lines and a set of machine facts. It also checks how
 * LogHistory takes that list from the end of the log buffer. The report tests share one fixed
 * ErrorReportFacts value. The history test writes through Log, then switches the buffer off and
 * removes it to see LogHistory give no value.
 */
#include "controls/dialogs/logic/errorreporttext.h"

#include "base/log.h"
#include "base/proginfo.h"

#include "support/fakes.h"
#include "support/zeilen.h"

namespace frigano {
namespace {

using ErrorReportTextTest = test::FoundationTest;

// Fixed machine facts. Memory is 16384 MiB plus 5000 bytes, and the report drops the extra bytes
// to show whole megabytes. The 2400 MHz value checks the thousands separator.
ErrorReportFacts facts()
{
    ErrorReportFacts f;
    f.title = QStringLiteral("Frigano");
    f.version = QStringLiteral("1.0");
    f.os = QStringLiteral("Debian GNU/Linux 12 (bookworm) Kernel 6.1.0");
    f.computer = QStringLiteral("BUERO-7");
    f.processor = QStringLiteral("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    f.mhz = 2400;
    f.memory = qint64(16384) * 1024 * 1024 + 5000;
    return f;
}

TEST_F(ErrorReportTextTest, ReportHoldsErrorDescriptionHistoryAndFacts)
{
    const QString report = ErrorReportText(QStringLiteral("Kurve leer"),
                                           QStringLiteral("Beim Öffnen der Grafik"),
                                           QStringList{QStringLiteral("> Druck.show"),
                                                       QStringLiteral("Fehler: Kurve leer")},
                                           facts());
    // The first history line follows its label with no space and each further line stands alone.
    // The programme facts then follow with no blank line, and 2400 and 16384 come out as
    // "2.400MHz" and "16.384MB".
    test::erwarteZeilen(report.split(QStringLiteral("\r\n")),
                        {
                                QStringLiteral("Sehr geehrte Damen und Herren,"),
                                QString(),
                                QStringLiteral("der folgende Fehler ist aufgetreten:"),
                                QStringLiteral("Kurve leer"),
                                QString(),
                                QStringLiteral("Der Fehler erscheint: "),
                                QStringLiteral("Beim Öffnen der Grafik"),
                                QString(),
                                QStringLiteral("Histroy:> Druck.show"),
                                QStringLiteral("Fehler: Kurve leer"),
                                QStringLiteral("Programm: Frigano 1.0"),
                                QStringLiteral("OS:  Debian GNU/Linux 12 (bookworm) Kernel 6.1.0"),
                                QStringLiteral("PC:  BUERO-7"),
                                QStringLiteral("CPU: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz  "
                                               "2.400MHz"),
                                QStringLiteral("RAM: 16.384MB"),
                        });
}

TEST_F(ErrorReportTextTest, WithoutLogBufferThereIsNoHistory)
{
    const QString report = ErrorReportText(QStringLiteral("x"),
                                           QStringLiteral("y"),
                                           std::nullopt,
                                           facts());
    EXPECT_FALSE(report.contains(QStringLiteral("Histroy:")));
    // With no history, the blank line after the description runs straight into the programme line.
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n\r\nProgramm: Frigano 1.0\r\n")));
}

TEST_F(ErrorReportTextTest, HistoryIsTheLastTenLogLines)
{
    for (int i = 1; i <= 15; ++i) {
        Log(QStringLiteral("Zeile %1").arg(i), 0);
    }
    const std::optional<QStringList> lines = LogHistory();
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 10);
    EXPECT_TRUE(lines->first().endsWith(QStringLiteral("Zeile 6")));
    EXPECT_TRUE(lines->last().endsWith(QStringLiteral("Zeile 15")));
    // The read position is at the end again: the next log line is appended.
    Log(QStringLiteral("Zeile 16"), 0);
    // The count argument limits the tail: 1 gives only the newest line.
    EXPECT_TRUE(LogHistory(1)->first().endsWith(QStringLiteral("Zeile 16")));
    EXPECT_EQ(LogHistory(3)->size(), 3);

    // Either switching LogPuffer off or dropping the LogBuffer makes LogHistory return no value.
    progInfo().LogPuffer = false;
    EXPECT_FALSE(LogHistory().has_value());
    progInfo().LogPuffer = true;
    progInfo().LogBuffer.reset();
    EXPECT_FALSE(LogHistory().has_value());
}

} // namespace
} // namespace frigano
