#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace frigano {

// The project file the main window starts with, from the program ini's "Allgemein" "Datei"
// (read with the default Arbeitsordner + "beispiel.frg"). An empty value, one that contains
// "frigano.frg" in any case, or one that names a folder gives Arbeitsordner + "projekt.frg";
// any other value stays. Arbeitsordner ends with the path separator.
QString ProjektdateiAusIni(const QString &Wert, const QString &Arbeitsordner);

// Whether Name equals one of Namen, ignoring the case of the 8-bit code page.
bool NameVorhanden(const QStringList &Namen, const QString &Name);

// The name of a room's copy: "Kopie " + Name, or, while that is among Namen (NameVorhanden),
// "Kopie (2) " + Name, "Kopie (3) " + Name and so on.
QString KopieName(const QStringList &Namen, const QString &Name);
// The same, where Vergeben tells whether a name, upper-cased with ansiUpper, is taken.
QString KopieName(const std::function<bool(const QString &Gross)> &Vergeben, const QString &Name);

// Whether Name may become a project file name in the working folder: not empty and free of
// path separators ("/", "\") and control characters.
bool ProjektnameGueltig(const QString &Name);

} // namespace frigano
