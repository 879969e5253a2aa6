#pragma once

#include <QString>

namespace frigano {

// What an empty number field stands for.
enum class Leerfeld {
    // Nothing: an empty field is refused ("Zahl fehlt").
    Fehlt,
    // The binding's LeerWert; a stored LeerWert shows an empty field.
    Leerwert,
    // The binding's LeerWert; a stored value of 0 or below shows an empty field (a room
    // dimension not given).
    NichtPositiv,
    // The binding's LeerWert, which is shown as its number (an empty field and "0,00" both
    // stand for 0).
    Zahl,
};

// How a number field stands for one value of the room, the project or a load record: its
// bounds, decimals, whether it takes negative numbers and what an empty field means. Plain
// data: the record tables declare it with the member (satzfelder.h), the forms build their
// fields from it and the check reads it (app/logic/zahlbindung.h).
struct Zahlbindung
{
    // The caption the messages name (the field's label).
    QString Name;
    int Stellen = 0;
    // Bounds; Min equal to Max: none (a negative number then only with Negativ).
    double Min = 0.0;
    double Max = 0.0;
    bool Negativ = false;
    Leerfeld Leer = Leerfeld::Fehlt;
    // The value an empty field stands for (not with Leerfeld::Fehlt).
    double LeerWert = -1.0;
};

// A number field of Stellen decimals with the bounds Min..Max (Min equal to Max: none);
// negatives when Min is below 0. An empty field is refused.
Zahlbindung Zahlfeld(const QString &Name, int Stellen, double Min, double Max);
// B with an empty field standing for LeerWert as Leer says.
Zahlbindung MitLeerfeld(Zahlbindung B, Leerfeld Leer, double LeerWert);
// A size without bounds, not negative; an empty field stands for 0, and 0 shows as a number.
Zahlbindung Massfeld(const QString &Name, int Stellen = 2);

// Whether the stored Wert shows an empty field (see Leerfeld).
bool ZahlZeigtLeer(const Zahlbindung &B, double Wert);
// Whether the field shows the stored Wert as its number and takes it, told without making its
// text (a building of many rooms asks it for every value): within the bounds (without bounds
// a number of the sign the field takes, far short of its ten digits), and 0 or not below half
// the smallest step of the decimals (a value of more decimals than the field's shows with them
// and is taken). False says nothing: the value's text decides then.
bool ZahlZeigtSich(const Zahlbindung &B, double Wert);
// Whether Wert is not 0 but below half the smallest step of B's decimals, where it would show
// as a 0.
bool ZahlUnterStufe(const Zahlbindung &B, double Wert);

// The list of a choice's box: the caption its messages name, the number of its items and the
// value the first stands for (item i stands for Erster + i); Keine, when set, the form's own
// message for no choice (-1) in place of "<Name>: keine Auswahl". Darunter: a value below the
// first item stands for it (a wall class "-": the room's class).
struct Wahlliste
{
    QString Name;
    int Anzahl = 0;
    int Erster = 0;
    QString Keine = QString();
    bool Darunter = false;
};

// Whether the stored choice Wert is an item of Liste.
bool AuswahlZulaessig(const Wahlliste &Liste, int Wert);

} // namespace frigano
