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
// A time cell read back: "KZS" gives -2 and 0, "P" -1 and 0, otherwise the whole numbers
// before and after the first "-" that follows the from-hour's sign; a part that is no number
// reads as -1.
ZeitSpanne ZeitAusZelle(const QString &Zelle);

// The row texts, cells joined by "|", numbers in the user interface's format (counts and
// powers grouped). Reading back takes the cells in the same format; a cell that is no
// number reads as -1 and missing cells as empty ones.
// Persons: time | count | activity level.
QString PersonText(const tPerson &Person);
tPerson PersonAusText(const QString &Text);
// Lighting: time | power | Mueh (2 decimals) | L (2 decimals) | kA.
QString BeleuchtungText(const tBeleuchtung &Licht);
tBeleuchtung BeleuchtungAusText(const QString &Text);
// Plant times: time | cooling limit | heating limit |; a limit below 1 is none and shows "-"
// (read back -1).
QString AnlageText(const tAnlage &Anlage);
tAnlage AnlageAusText(const QString &Text);
// Material throughput and air flows by kind: 0 "0,50kg/s dT:10" (mass flow in kg/s, taus −
// tein), 1 "300m³/h bei 24°C", 2 "300m³/h Außenluft", 3 "500W mit kA 50%"; other kinds only
// the time cell and "|".
QString StoffText(const tStoff &Stoff);
// Machines: time | count "x " power "W kA:" kA "%".
QString MaschineText(const tMaschine &Maschine);

// The time cell of a row of the list, read back; material and machine rows read their
// records instead (the caller's business).
ZeitSpanne ZeitAusText(const QString &Text);

} // namespace frigano
