/*
 * Gathers the program and machine facts and the tail of the in-memory log, and joins them with the
 * user's description into a German error report text. CurrentErrorReportFacts and LogHistory read
 * the shared program info; ErrorReportText only joins the strings it is given and reads no state.
 */
#include "errorreporttext.h"

#include "base/numformat.h"
#include "base/proginfo.h"
#include "base/systeminfo.h"

namespace frigano {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

ErrorReportFacts CurrentErrorReportFacts()
{
    const TProgInfo &info = progInfo();
    ErrorReportFacts facts;
    facts.title = info.Titel;
    facts.version = info.Version;
    WindowsVersionText(facts.os);
    facts.computer = info.Computer;
    ProcessorName(facts.processor);
    facts.mhz = CpuSpeedMHz();
    facts.memory = PhysicalMemory(true);
    return facts;
}

std::optional<QStringList> LogHistory(int count)
{
    TProgInfo &info = progInfo();
    // Both the log switch and the buffer object must be there; otherwise the report has no history
    // part.
    if (!info.LogPuffer || !info.LogBuffer) {
        return std::nullopt;
    }
    TmyMemoryStream &buffer = *info.LogBuffer;
    // The buffer's read position is moved back count lines, and the loop below then reads forward
    // to Eof, so the position is left at the end.
    for (int i = 0; i < count; ++i) {
        buffer.PrevLine();
    }
    QStringList lines;
    while (!buffer.Eof()) {
        lines.append(buffer.ReadLine());
    }
    return lines;
}

QString ErrorReportText(const QString &error,
                        const QString &description,
                        const std::optional<QStringList> &history,
                        const ErrorReportFacts &facts)
{
    QString s = QStringLiteral("Sehr geehrte Damen und Herren,") + kCrLf + kCrLf
                + QStringLiteral("der folgende Fehler ist aufgetreten:") + kCrLf + error + kCrLf
                + kCrLf + QStringLiteral("Der Fehler erscheint: ") + kCrLf + description + kCrLf
                + kCrLf;
    if (history) {
        // The label is followed by no CR LF, so the first history line follows it on the same
        // line.
        s += QStringLiteral("Histroy:");
        for (const QString &line : *history) {
            s += line + kCrLf;
        }
    }
    s += QStringLiteral("Programm: ") + facts.title + QLatin1Char(' ') + facts.version + kCrLf;
    s += QStringLiteral("OS:  ") + facts.os + kCrLf;
    s += QStringLiteral("PC:  ") + facts.computer + kCrLf;
    s += QStringLiteral("CPU: ") + facts.processor + QStringLiteral("  ")
         + IntToStrGrouped(false, facts.mhz) + QStringLiteral("MHz") + kCrLf;
    // Bytes go to MB by two integer divisions: 8,589,934,592 bytes give 8192. The last line gets
    // no trailing CR LF.
    s += QStringLiteral("RAM: ") + IntToStrGrouped(false, facts.memory / 1024 / 1024)
         + QStringLiteral("MB");
    return s;
}

} // namespace frigano
