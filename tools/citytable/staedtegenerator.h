#pragma once

#include <QByteArray>
#include <QString>

// The generator of the city table data/cities/citydat.txt from the inputs in
// data/cities/quellen (see data/cities/README.md).
namespace frigano::citytable {

// The table as it is stored: Windows-1252, CR LF, the free-text description after the first
// empty line. Empty, with a reason in Fehler, when an input is missing or broken.
QByteArray ErzeugeTabelle(const QString &Quellordner, QString *Fehler);

// Writes the two derived inputs from this system: laender.txt (German country names of
// iso-codes) and zonen.txt (standard offsets of the zones through QTimeZone). False, with a
// reason in Fehler, when a source is missing.
bool AktualisiereQuellen(const QString &Quellordner, QString *Fehler);

} // namespace frigano::citytable
