#pragma once

#include "clock.h"
#include "mymemorystream.h"

#include <QString>
#include <QTimeZone>

#include <memory>

namespace frigano {

// Currency format of the currency texts; "x", "x", -1 stand for the locale's format.
struct WaehrungsFormatDaten
{
    QString Dezimal = QStringLiteral("x");
    QString Tausender = QStringLiteral("x");
    int Stellen = -1;
};

// The one record of program information. Defaults come from the foundation's start-up,
// ProgId and Titel from the application, the rest from the program start.
// Folder fields end with the path separator.
struct TProgInfo
{
    QString ProgId;
    QString Titel;
    QString TitelVersion;
    QString WWW;
    QString EMail;
    QString Autor;
    QString Firma;
    QString SuchText;
    int VersionNr = 0;
    QString Version;
    QString VersionLang;
    QString DialogOrdner;
    QString ProgPfad;
    QString StartPfad;
    QString DatenPfad;
    QString EigenePfad;
    QString ProgrammePfad;
    QString TempPfad;
    QString HomePfad;
    QString WindowsPfad;
    WaehrungsFormatDaten WaehrungsFormat;
    // The time zone whose offsets and daylight-saving dates the date routines use.
    QTimeZone Zeitzone = QTimeZone::systemTimeZone();
    bool IconAufSeiten = false;
    bool DruckEinstellungenIni = false;
    QString BtnJa;
    QString BtnNein;
    QString BtnOk;
    QString BtnAbbrechen;
    QString Benutzer;
    QString Computer;
    int CursorBlinkRate = 0;
    // Log record: log to the file, keep the in-memory buffer, the buffer, the file name.
    bool LogDatei = false;
    bool LogPuffer = false;
    std::unique_ptr<TmyMemoryStream> LogBuffer;
    QString LogDateiName;
    QString Ort;
    bool TexteSammeln = false;
    bool TexteUebersetzen = false;
    TDateTime LetzteAktion = 0.0;
};

// The publisher and the program title joined by Trenner (" - ", " : "); the title alone when
// the publisher is empty or the same word (ignoring case), so that it is not said twice.
QString FirmaUndTitel(const TProgInfo &Info, const QString &Trenner);

// The process-wide record.
TProgInfo &progInfo();
// Empties the record (all fields as declared); test fixtures call it, then the start-up.
void resetProgInfo();

// Use the 8-bit variants of system text functions (kept for callers that ask).
extern bool AnsiApi;
// Set while the program ends; the log and the print preview consult it.
extern bool ProgrammEndet;

} // namespace frigano
