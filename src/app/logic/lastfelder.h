#pragma once

#include "lastpruefung.h"
#include "satzzeilen.h"

#include "model/raum.h"

#include <QString>

#include <span>

namespace frigano {

struct Zahlbindung;

// One number of a load record that its dialog shows in a field: a row of the record's table
// (Felder<Satz>: binding, member, and for a field of one kind's panel the condition LastArt)
// with the input of the dialog's check the field gives (Regel; none where the check reads the
// record instead). The dialogs build their fields' tables from these rows, adding only each row's
// field, and the check of the stored records reads the same rows.
template<class Satz, class Eingaben>
struct Lastzeile : Satzzeile<Satz>
{
    using FelderTyp = Eingaben;
    Zahlwert Eingaben::*Regel = nullptr;
};

using Personzeile = Lastzeile<tPerson, PersonFelder>;
using Beleuchtungzeile = Lastzeile<tBeleuchtung, BeleuchtungFelder>;
using Stoffzeile = Lastzeile<tStoff, StoffFelder>;
using Maschinenzeile = Lastzeile<tMaschine, MaschineFelder>;
using Anlagenzeile = Lastzeile<tAnlage, AnlageFelder>;

// The rows of each dialog in its order: persons (count), lighting (power, simultaneity, µb,
// convective share), material (kind 0: mass flow, c, θein, θaus, convective share; kind 1:
// volume flow and its temperature; kind 2: outdoor-air flow), machines (kind 0: count,
// simultaneity, power, η, µ, convective share; kind 1: count, simultaneity, power,
// convective share) and plant times (cooling and heating limit).
std::span<const Personzeile> Personzeilen();
std::span<const Beleuchtungzeile> Beleuchtungzeilen();
std::span<const Stoffzeile> Stoffzeilen();
std::span<const Maschinenzeile> Maschinenzeilen();
std::span<const Anlagenzeile> Anlagenzeilen();

// One item of a load dialog's choice: its caption and the value of the record it stands for.
struct Lastwahl
{
    const char16_t *Text;
    int Wert;

    QString Caption() const { return QString::fromUtf16(Text); }
};
// The persons' group "Aktivitätsgrad": the levels 1 (to 2), 3 and 4.
std::span<const Lastwahl> Aktivitaetsgrade();
// The kinds of the material dialog (Typ 0..2) and of the machines dialog (Typ 0, 1).
std::span<const Lastwahl> Stoffarten();
std::span<const Lastwahl> Maschinenarten();
// The item of Liste that stands for Wert; -1 for none.
int WahlItem(std::span<const Lastwahl> Liste, int Wert);
// The value item Item stands for; -1 outside the items.
int WahlWert(std::span<const Lastwahl> Liste, int Item);
// The captions joined by "|", as a radio group takes its items.
QString WahlTexte(std::span<const Lastwahl> Liste);

// The longest description of a machine: the dialog's field cuts a longer one.
inline constexpr int kMaschinentextLaenge = 200;

} // namespace frigano
