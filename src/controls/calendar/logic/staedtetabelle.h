#pragma once

#include "astronomie.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace frigano {

// One row of the city table.
struct tStadt
{
    QString Land;
    QString Staat;
    QString Stadt;
    int LaengeGrad = 0;
    int LaengeMinute = 0;
    int LaengeSekunde = 0;
    // "O" (east) or "W" (west).
    QString LaengeRichtung;
    int BreiteGrad = 0;
    int BreiteMinute = 0;
    int BreiteSekunde = 0;
    // "N" or "S".
    QString BreiteRichtung;
    // Difference to GMT in hours.
    int Gmt = 0;
    // Altitude above sea level in metres as written; empty when not given.
    QString Hoehe;
    // IANA time zone.
    QString Zone;
};

// The table's lines up to the first that is empty after trimming. A line holds 13 or 14
// comma-separated fields after its double quotes are removed: country, state, city, longitude
// degrees, minutes, seconds, O/W, latitude degrees, minutes, seconds, N/S, GMT, altitude
// (may be empty) and zone. A line with fewer fields, a number field that is no integer, an
// unknown direction or no zone is skipped.
QList<tStadt> LiesStaedte(const QStringList &Zeilen);
// The table of the data block "citydat"; empty when the program holds none.
QList<tStadt> LiesStaedteTabelle();

// The row's text in the city box: "Deutschland - Essen|7° 00' 38\" O|51° 27' 25\" N|+1h|108".
QString StadtZeilenText(const tStadt &Stadt);

// Degrees from a coordinate text such as "7° 00' 38\" O": the numbers before "°", "'" and
// the double quote give degrees + minutes / 60 + seconds / 3600, negative when the rest holds
// "O" or "S". A missing number counts 0.
Extended KoordinateAusText(const QString &Text);

// Row index 178: Essen, the city chosen while none is remembered.
constexpr int kStandardStadt = 178;
// The row to select in a box of Anzahl rows whose first columns are Texte: the row of the
// remembered city Ort, the default row while Ort is empty, row 0 when Ort is not found or the
// table is too short; -1 for an empty table.
int StadtZumOrt(const QStringList &Texte, const QString &Ort);

} // namespace frigano
