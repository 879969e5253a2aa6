#pragma once

#include "model/raum.h"

#include <QString>

namespace frigano {

// The five load lists of the sheet "Kühllast", numbered as the list pressed last is
// remembered: persons 1, lighting 2, material 3, machines 4, plant times 5; 0 none.
enum class LastListe : int {
    Keine = 0,
    Personen = 1,
    Beleuchtung = 2,
    Stoffe = 3,
    Maschinen = 4,
    Anlagen = 5,
};

// From and to hour of a row (hours 1..24, or -1 "while persons are present", -2 "the
// short method's span").
struct ZeitSpanne
{
    int Von = 0;
    int Bis = 0;

    bool operator==(const ZeitSpanne &) const = default;
};

// The time cell of a row: "KZS" for Von -2, "P" for -1, else Von "-" Bis. Persons
// (Personen true) know only "KZS"; -1 is a plain number for them.
QString ZeitZelle(int Von, int Bis, bool Personen = false);

// The texts of the rows that show the room's load records, cells joined by "|", numbers in
// the user interface's format (counts and powers grouped). A row only shows its record: the
// record is the room's, never read back from the text.
// Persons: time | count | activity level.
QString PersonText(const tPerson &Person);
// Lighting: time | power | Mueh (2 decimals) | L (2 decimals) | kA.
QString BeleuchtungText(const tBeleuchtung &Licht);
// Plant times: time | cooling limit | heating limit |; a limit below 1 is none and shows "-".
QString AnlageText(const tAnlage &Anlage);
// Material throughput and air flows by kind: 0 "0,50kg/s dT:10" (mass flow in kg/s, taus −
// tein), 1 "300m³/h bei 24°C", 2 "300m³/h Außenluft", 3 "500W mit kA 50%"; other kinds only
// the time cell and "|".
QString StoffText(const tStoff &Stoff);
// Machines: time | count "x " power "W kA:" kA "%".
QString MaschineText(const tMaschine &Maschine);

} // namespace frigano
