#pragma once

#include "projekt.h"

#include <QList>
#include <QString>

namespace frigano {

class TIniFile2;

// Exchanges one time-range entry with Ini's section Sektion: "Typ", "uhrvon", "uhrbis".
// Writing writes all three. Reading reads "Typ" (default 0) and, only when it is 0,
// "uhrvon" (default 1) and "uhrbis" (default 24); otherwise the hours keep their values.
// Sets Ini's exchange direction.
void ZeitraumAustausch(TIniFile2 &Ini,
                       const QString &Sektion,
                       bool Lesen,
                       ZeitraumEintrag &Zeitraum);

// Exchanges one window type with Ini's section Sektion: each field of Felder<tFenster> in its
// order, with the new record's value as its default ("titel" "-", "gV" and "fugenLaenge" 1,
// "fugendurch" 0.431, "kwerts" "2", the other numbers 0). Texts and integers are always written, floats only when they differ from
// their default. Lengths in m. Sets Ini's exchange direction.
void FensterAustausch(TIniFile2 &Ini, const QString &Sektion, bool Lesen, tFenster &Fenster);

// The window-type catalogue: "Fenster" / "Anzahl" and one section "Fenster_0",
// "Fenster_1", ... per type, into Fenster. A missing "Anzahl" counts 0. False with Fehler,
// Fenster as it was, when the catalogue cannot be read whole: "Anzahl" holds no whole number
// or is negative, a type it names has no section, or a section "Fenster_<n>" lies at or past
// it.
bool FensterLaden(TIniFile2 &Ini, QList<tFenster> &Fenster, QString *Fehler = nullptr);
void FensterSpeichern(TIniFile2 &Ini, const QList<tFenster> &Fenster);

// Writes entry Index (from 0) of the U-value catalogue into section "kWert" as
// tProjekt::Speichern does: its keys, and for a layered entry (Typ 1) "Anz", "Typ" and the
// layers. Sets Ini's exchange direction to writing.
void KwertSpeichern(TIniFile2 &Ini, qsizetype Index, const tKwert &Eintrag);

} // namespace frigano
