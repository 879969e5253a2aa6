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
// bounds, decimals, whether it takes negative numbers and what an empty field means. The
// one place where these are decided: the forms build their fields from it, show stored
// values through it and read typed ones back through it.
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

// The text a stored value shows, whatever the bounds (a value beyond them is shown as it is
// and its field reports it): empty for a value that stands for the empty field (see
// Leerfeld), else the value with the binding's decimals and the number format's grouping. A
// value that is no number the field can hold shows as a text the field refuses ("Zahl ist
// ungültig."): one that is not finite as "NAN", "INF" or "-INF", one that is not 0 but below
// half the smallest step of the decimals, where it would show as a 0 the field takes (5e-324
// in a field of two decimals from 0 up), with its exponent ("4,94E-324"). Where the field
// refuses 0, such a value shows as 0 and is refused with the bound.
QString ZahlText(const Zahlbindung &B, double Wert);
// Whether the stored Wert shows an empty field (see Leerfeld).
bool ZahlZeigtLeer(const Zahlbindung &B, double Wert);
// Whether the field shows the stored Wert as its number and takes it, told without making its
// text (a building of many rooms asks it for every value): within the bounds (without bounds
// a number of the sign the field takes, far short of its ten digits), and 0 or not below half
// the smallest step of the decimals. False says nothing: the value's text decides then.
bool ZahlZeigtSich(const Zahlbindung &B, double Wert);

// A field's text read through its binding.
struct Zahllesung
{
    bool Leer = false;
    // The value: the number typed (rounded to the decimals), LeerWert for an empty field.
    double Wert = 0.0;
    // The refusal, the field's own message with Name in front ("%a: Die Zahl ist zu groß.|
    // Raumbreite"); empty when the value may be applied.
    QString Meldung;
};
Zahllesung ZahlLesen(const Zahlbindung &B, const QString &Text);

// Whether Text stands for another value than the stored Wert, compared at the binding's
// decimals (a stored 22.35 shown as "22,4" does not differ); an empty field differs from
// every value that does not show an empty field.
bool ZahlUnterscheidet(const Zahlbindung &B, const QString &Text, double Wert);

// What applying the field does to the stored Wert: the stored value exactly when Text does
// not differ from it, else the value read; refused (Meldung) when the text is beyond the
// bounds, not a number or missing, also when that is the stored value itself.
Zahllesung ZahlUebernehmen(const Zahlbindung &B, const QString &Text, double Wert);

// What a field refuses of a stored value when it shows it (ZahlText read back through
// ZahlUebernehmen): the field's message with its name and the placeholders filled ("Raumbreite:
// Die Zahl ist zu groß (höchstens 1.000,00)."); empty when the field takes it. A value within
// the bounds makes no text (a building of many rooms runs it for every value).
QString GespeichertAbgelehnt(const Zahlbindung &B, double Wert);

// The refusal of a value below the smallest step of B's decimals where the field needs more
// than 0 ("Raumvolumen: Die Zahl ist zu klein (mindestens 0,1).").
QString KleinsteStufeMeldung(const Zahlbindung &B);

// A stored choice against its list of Anzahl items, the values Erster to Erster + Anzahl - 1,
// named by its field's caption Name: "Name: keine Auswahl" for -1, "Name: Der gespeicherte
// Wert 7 steht nicht in der Auswahl." for another value beyond the list; empty for an item of
// it.
QString AuswahlAbgelehnt(const QString &Name, int Wert, int Anzahl, int Erster = 0);

// A size the program computes into the field of B (a room's volume or floor area from its
// dimensions) before it writes it there: the field's message when the field would refuse it
// (beyond its bounds: "Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).") or show
// it as a 0 that it is not (below the smallest step of its decimals: "... zu klein (mindestens
// 0,1)."); empty when the field shows and takes it.
QString ErrechnetAbgelehnt(const Zahlbindung &B, double Wert);

// A U-value given as text where a catalogue title or a number is taken (a surface's and a
// window type's "k-Wert" box): a text that tProjekt::KWert reads as a number (above 0) has
// the catalogue field's bounds and decimals (bindung::KwertK). The field's message with its
// name, placeholders filled ("k-Wert: Die Zahl ist zu groß (höchstens 9,99)."), also for a
// number written otherwise ("1e5"); empty for a number the catalogue field takes, and for a
// title.
QString KwertTextAbgelehnt(const QString &Text);

// The bindings of the forms' bounded fields.
namespace bindung {
// Load dialogs: the clock span "von" / "bis", whole hours 1..24.
extern const Zahlbindung StundeVon;
extern const Zahlbindung StundeBis;
// Load dialogs: the number of persons, 1 and up (empty: not given, -1); the plant's cooling
// and heating limits in W, 0 and up, empty: none (-1). A load dialog shows every other stored
// value as it is.
extern const Zahlbindung PersonAnz;
extern const Zahlbindung AnlageCool;
extern const Zahlbindung AnlageHeat;
// Lighting: the installed power in W, 1 and up (empty: not given, -1); simultaneity and µb
// 0..1 (2 decimals); the convective share 0..100 %.
extern const Zahlbindung LichtP;
extern const Zahlbindung LichtL;
extern const Zahlbindung LichtMueh;
extern const Zahlbindung LichtKA;
// Lighting's exhaust-air table: the air flow in m³/(h W) (2 decimals), 0 and up, empty: 0.
extern const Zahlbindung LichtLuft;
// Material throughput: mass flow in kg/s (2 decimals, empty: not given, -1) and c in kJ/kgK
// up to 20 (empty: not given, 0); θein and θaus in °C (-200..200) and the convective share
// 0..100 %. Neighbour room: the volume flow in m³/h (empty: not given, -1) and its air
// temperature -50..200 °C. Outdoor air: the volume flow in m³/h (empty: not given, -1).
extern const Zahlbindung StoffM;
extern const Zahlbindung StoffC;
extern const Zahlbindung StoffTein;
extern const Zahlbindung StoffTaus;
extern const Zahlbindung StoffKA;
extern const Zahlbindung StoffVolumen;
extern const Zahlbindung StoffNachbarT;
extern const Zahlbindung StoffAussenluft;
// Machines and appliances: count and power in W, 0 and up; simultaneity and convective
// share 0..100 %; motor efficiency η and load factor µ 0..1 (2 decimals).
extern const Zahlbindung MaschineAnz;
extern const Zahlbindung MaschineL;
extern const Zahlbindung MaschineP;
extern const Zahlbindung GeraetP;
extern const Zahlbindung MaschineEta;
extern const Zahlbindung MaschineMueh;
extern const Zahlbindung MaschineKA;
// Room editor, "Allgemeine Raumdaten": count 1..9999; dimensions in m (2 decimals), empty
// when not given (-1); volume in m³ and floor area in m² (1 decimal).
extern const Zahlbindung Anzahl;
extern const Zahlbindung RaumB;
extern const Zahlbindung RaumL;
extern const Zahlbindung RaumH;
extern const Zahlbindung RaumD;
extern const Zahlbindung VRaum;
extern const Zahlbindung ARaum;
// "Kühllast": set temperature -50..100 °C (1 decimal), furnishing 0..100 %.
extern const Zahlbindung Solltemp;
extern const Zahlbindung Moeblierung;
// The supply-air temperature of "V,zu ermitteln", -50..100 °C.
extern const Zahlbindung VzuT;
// "Wärmebedarf": norm inside temperature 5..50 °C, window height above ground 0..1000 m,
// minimum air change 0..100 1/h, exhaust surplus 0..10,000,000 m³/h (empty: none), the air
// flowing in -50..200 °C, inner doors 0..99 (empty: none).
extern const Zahlbindung tNormI;
extern const Zahlbindung HoeheErde;
extern const Zahlbindung BetaMin;
extern const Zahlbindung VAbluftstrom;
extern const Zahlbindung TAbluftstrom;
extern const Zahlbindung Innentueren;
// Surface-entry panel: count 0..999, width and height 0..1000 m, time shift 0..24 h, winter
// neighbour temperature -50..100 °C, joint permeability 0..100.
extern const Zahlbindung WandAnz;
extern const Zahlbindung WandBreite;
extern const Zahlbindung WandHoehe;
extern const Zahlbindung WandZ;
extern const Zahlbindung WandTnrH;
extern const Zahlbindung WandFugenA;
// Project page: design and long-term outdoor temperature -60..50 °C, groundwater 0..40 °C,
// zone-5 altitude -1000..10000 m.
extern const Zahlbindung tNormA;
extern const Zahlbindung tWasser;
extern const Zahlbindung tAUlang;
extern const Zahlbindung Klimazone5h;
// Project page, the building: height, length and width in m (2 decimals), heated ground area
// in m² (1 decimal), soil conductivity in W/(m K) (2 decimals), none of them bounded or
// negative, empty: 0; depth to the groundwater in whole m, 0 and up.
extern const Zahlbindung GebaeudeH;
extern const Zahlbindung GebaeudeL;
extern const Zahlbindung GebaeudeB;
extern const Zahlbindung ABoden;
extern const Zahlbindung LambdaErdreich;
extern const Zahlbindung Grundwassertiefe;
// Window-type page: opening width and height, glass share gV and factor b (read-only, set by
// the glazing dialog) and the drawing's dimensions b, c, d, f in m, 2 decimals, no bounds
// and not negative, empty: 0; joint length 0.01..100 m (2 decimals) and joint permeability
// 0.001..20 (3 decimals), both required.
extern const Zahlbindung FensterBreite;
extern const Zahlbindung FensterHoehe;
extern const Zahlbindung FensterGV;
extern const Zahlbindung FensterB;
extern const Zahlbindung FensterFugenL;
extern const Zahlbindung FensterFugenA;
extern const Zahlbindung FensterFb;
extern const Zahlbindung FensterFc;
extern const Zahlbindung FensterFd;
extern const Zahlbindung FensterFf;
// Glazing dialog: gV given directly (2 decimals, no bounds, empty: 0), b1 0..2 and b2 0..1
// (2 decimals), the convective share of the sun protection 0..100 % and the load from which
// it is drawn 0..1000 W.
extern const Zahlbindung GlasGV;
extern const Zahlbindung GlasB1;
extern const Zahlbindung GlasB2;
extern const Zahlbindung GlasSZinnen;
extern const Zahlbindung GlasSzabwatt;
// U-value page, the catalogue entry: the U-value 0.01..9.99 W/m²K (2 decimals, required; 10
// is not storable); the surface resistances Ri and Ra 0..1 m²K/W (2 decimals, empty: 0).
extern const Zahlbindung KwertK;
extern const Zahlbindung KwertRi;
extern const Zahlbindung KwertRa;
// The layer calculation's air temperatures, inside -50..100 °C and outside -60..50 °C, whole
// degrees, required.
extern const Zahlbindung KwertTi;
extern const Zahlbindung KwertTa;
// A layer: thickness d 0.001..10 m and λ 0.001..99 W/mK (3 decimals, required); density ρ
// 0.1..9999 kg/m³ (1 decimal), c 0.1..19 kJ/kgK (3 decimals) and µ 1..1,000,000 (whole),
// each empty or 0 when not given.
extern const Zahlbindung SchichtD;
extern const Zahlbindung SchichtLambda;
extern const Zahlbindung SchichtRoh;
extern const Zahlbindung SchichtC;
extern const Zahlbindung SchichtMueh;
// The measurement: the inside air and the inner surface -50..100 °C, the outside air
// -60..50 °C (1 decimal), Ri 0..1 m²K/W (3 decimals), all required.
extern const Zahlbindung MessungTi;
extern const Zahlbindung MessungTiw;
extern const Zahlbindung MessungTa;
extern const Zahlbindung MessungRi;
} // namespace bindung

} // namespace frigano
