#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace frigano {

// The facts of the program and the machine that an error report names.
struct ErrorReportFacts
{
    // Title and version text ("Frigano", "1.0").
    QString title;
    QString version;
    // WindowsVersionText.
    QString os;
    QString computer;
    // ProcessorName and CpuSpeedMHz (MHz).
    QString processor;
    int mhz = 0;
    // PhysicalMemory(true), bytes.
    qint64 memory = 0;
};

// The facts as the program and the system give them now.
ErrorReportFacts CurrentErrorReportFacts();

// The last lines of the in-memory log: with the log buffer on and present, its read position
// goes back count lines and the lines from there to the end are read (the position ends at
// the end); nullopt without buffer.
std::optional<QStringList> LogHistory(int count = 10);

// The report, lines separated by CR LF: "Sehr geehrte Damen und Herren,", "", "der folgende
// Fehler ist aufgetreten:", the error, "", "Der Fehler erscheint: ", the description, "";
// with a history "Histroy:" directly followed by its lines, each ending in CR LF; then
// "Programm: " title version, "OS:  " os, "PC:  " computer, "CPU: " processor "  " MHz
// grouped + "MHz", "RAM: " memory div 1024 div 1024 grouped + "MB" (German grouping).
QString ErrorReportText(const QString &error,
                        const QString &description,
                        const std::optional<QStringList> &history,
                        const ErrorReportFacts &facts);

} // namespace frigano
