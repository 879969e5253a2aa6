#pragma once

#include "konstanten.h"
#include "projekt.h"
#include "raum.h"
#include "satzfeld.h"

#include "base/rangeerror.h"

#include <span>

namespace frigano {

// The tables of the records (satzfeld.h): every member of each kind of record, declared once.
// A room's head (tRaum's own values; its lists, floor and hourly results are parts of their
// own), a surface, the five load records, a U-value entry and its layers, a window type and
// the project's head (Projektkopf; its catalogues are parts of their own).
template<>
std::span<const Satzfeld<tRaum>> Felder<tRaum>();
template<>
std::span<const Satzfeld<tWand>> Felder<tWand>();
template<>
std::span<const Satzfeld<tPerson>> Felder<tPerson>();
template<>
std::span<const Satzfeld<tBeleuchtung>> Felder<tBeleuchtung>();
template<>
std::span<const Satzfeld<tStoff>> Felder<tStoff>();
template<>
std::span<const Satzfeld<tMaschine>> Felder<tMaschine>();
template<>
std::span<const Satzfeld<tAnlage>> Felder<tAnlage>();
template<>
std::span<const Satzfeld<tKwert>> Felder<tKwert>();
template<>
std::span<const Satzfeld<tKwertwandteil>> Felder<tKwertwandteil>();
template<>
std::span<const Satzfeld<tFenster>> Felder<tFenster>();
template<>
std::span<const Satzfeld<Projektkopf>> Felder<Projektkopf>();

// The row that declares the member M of Satz (not one of its further bindings). A member
// without one throws RangeError: a fault of the table.
template<class Satz, class T>
const Satzfeld<Satz> &FeldVon(T Satz::*M)
{
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        if (f.Eigen() && f.Von(M)) {
            return f;
        }
    }
    throw RangeError(QStringLiteral("Satzfeld: kein Feld für das Glied"));
}

// The row of the binding B, and of the condition Gilt where rows share B (nullptr: the first
// row of B). A binding without a row throws RangeError naming it.
template<class Satz>
const Satzfeld<Satz> &FeldMit(const Zahlbindung &B, bool (*Gilt)(const Satz &S) = nullptr)
{
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        if (f.Bindung == &B && (!Gilt || f.Gilt == Gilt)) {
            return f;
        }
    }
    throw RangeError(QStringLiteral("Satzfeld: kein Feld für ") + B.Name);
}

// A new record as the table declares it: every member that a row declares at its default (a
// text at its text default), the rest as the record starts.
template<class Satz>
Satz NeuerSatz()
{
    Satz s{};
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        if (!f.Eigen() || f.Rolle == Feldrolle::Ergebnis) {
            continue;
        }
        std::visit(
                [&s, &f](auto G) {
                    using W = std::remove_cvref_t<decltype(s.*G)>;
                    if constexpr (std::is_same_v<W, QString>) {
                        s.*G = f.Textvorgabe;
                    } else {
                        s.*G = W(f.Vorgabe);
                    }
                },
                f.Glied);
    }
    return s;
}

// The values of Satz's table by type (Satzwerte), made at the first call.
template<class Satz>
const Satzwerte<Satz> &WerteVon()
{
    static const Satzwerte<Satz> werte(Felder<Satz>());
    return werte;
}

// Whether A and B, which hold the same values, keep the same texts for the numbers that a file
// held as no number (RohText).
template<class Satz>
bool RohGleich(const Satz &A, const Satz &B)
{
    if (A.Roh.Leer() && B.Roh.Leer()) {
        return true;
    }
    const std::span<const Satzfeld<Satz>> felder = Felder<Satz>();
    for (size_t i = 0; i < felder.size(); ++i) {
        const QString *a = RohText(felder[i], i, A);
        const QString *b = RohText(felder[i], i, B);
        if (!a != !b || (a && *a != *b)) {
            return false;
        }
    }
    return true;
}

// Whether A and B hold the same record: every value of its table (texts alike, numbers bit
// for bit, a stored text that is no number as its text), and of a U-value entry its layers
// too.
template<class Satz>
bool SatzGleich(const Satz &A, const Satz &B)
{
    return WerteVon<Satz>().Gleich(A, B) && RohGleich(A, B);
}
template<>
bool SatzGleich<tKwert>(const tKwert &A, const tKwert &B);

// The one record-level comparison of a room: whether A and B hold the same room, its head's
// values (those a save writes and the ones it keeps in memory, TuerMitSchwelle) and every
// record of its six lists, texts alike and numbers bit for bit. The results a calculation
// left in it and its floor do not count.
bool RaumGleich(const tRaum &A, const tRaum &B);

// The conditions of the rows, read of the record alone.
// A room with the cooling load ("Typ" bit 2); a heated room (an unheated room keeps its norm
// temperature, window height, inner doors and heaviness as they are).
bool RaumMitKuehlung(const tRaum &Raum);
bool RaumBeheizt(const tRaum &Raum);
// A surface kind with width, height and U-value (every kind but "AF" and "IR"); one of a
// neighbour room ("IW", "IT", "DE", "FB"); an outer wall or roof ("AW", "DA"); an outer door
// ("AT"). False for a kind outside 0..8.
inline bool WandartMitMassen(int Typ)
{
    return Typ >= 0 && Typ < WandTypAnzahl && Typ != WandAF && Typ != WandIR;
}
inline bool WandartMitNachbar(int Typ)
{
    return Typ == WandIW || Typ == WandIT || Typ == WandDE || Typ == WandFB;
}
inline bool WandartAussenflaeche(int Typ)
{
    return Typ == WandAW || Typ == WandDA;
}
inline bool WandartMitFugen(int Typ)
{
    return Typ == WandAT;
}
// The neighbour fields are open: a kind with a neighbour room, but not a floor on the ground
// ("erdreichberührt") or against outdoor air ("außenluftberührt").
bool WandNachbarOffen(const tWand &W);
// A load record of the kind Art (Typ).
template<class Satz, int Art>
bool LastArt(const Satz &S)
{
    return S.Typ == Art;
}
// The sun protection's convective share is one of its own: not 5 or 50 and not "none" -1.
bool GlasEigenerAnteil(const tFenster &F);
// A U-value entry built up from layers (Typ 1).
bool KwertAusSchichten(const tKwert &K);
// The project lies in cooling-load zone 5.
bool ProjektInZone5(const Projektkopf &P);

// The lists of the choices the tables declare.
namespace wahl {
extern const Wahlliste Raumbauart; // "Bauart (Kühllast)", no choice "Bitte Bauart wählen."
extern const Wahlliste KurzZeitSpanne; // no choice "Kein Bereich für Si gewählt"
extern const Wahlliste Regelung; // "Soll-Temperatur"
extern const Wahlliste BauartH; // "Bauart (Wärmebedarf)"
extern const Wahlliste Flaechenart; // a surface's kind 0..8
extern const Wahlliste Wandklasse; // "Bauartklasse": "-" (0 and below) and 1..6
extern const Wahlliste Wandfarbe; // "Farbe" of an outer wall 0..3
extern const Wahlliste Dachfarbe; // "Farbe" of a roof 0..2
extern const Wahlliste Klimazone; // "Kühllastzone" 1..5
extern const Wahlliste Monat; // "Berechnung für Monat" 1..12
extern const Wahlliste Uhrzeit; // "Uhrzeit oder max": 0 the maximum, 1..24
} // namespace wahl

// The bindings of the records' number fields, each declared with its member's row.
namespace bindung {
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
// Load dialogs: the number of persons, 1 and up (empty: not given, -1); the plant's cooling
// and heating limits in W, 0 and up, empty: none (-1).
extern const Zahlbindung PersonAnz;
extern const Zahlbindung AnlageCool;
extern const Zahlbindung AnlageHeat;
// Lighting: the installed power in W, 1 and up (empty: not given, -1); simultaneity and µb
// 0..1 (2 decimals); the convective share 0..100 %.
extern const Zahlbindung LichtP;
extern const Zahlbindung LichtL;
extern const Zahlbindung LichtMueh;
extern const Zahlbindung LichtKA;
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
// Window-type page: opening width and height, glass share gV (read-only, set by the glazing
// dialog) and the drawing's dimensions b, c, d, f in m, 2 decimals, no bounds and not
// negative, empty: 0; joint length 0.01..100 m (2 decimals) and joint permeability 0.001..20
// (3 decimals), both required.
extern const Zahlbindung FensterBreite;
extern const Zahlbindung FensterHoehe;
extern const Zahlbindung FensterGV;
extern const Zahlbindung FensterFugenL;
extern const Zahlbindung FensterFugenA;
extern const Zahlbindung FensterFb;
extern const Zahlbindung FensterFc;
extern const Zahlbindung FensterFd;
extern const Zahlbindung FensterFf;
// The transmission factor b of the glazing (b1, the window-type page shows it read-only):
// 0..2 (2 decimals); b2 of the sun protection 0..1 (2 decimals); the convective share of the
// sun protection 0..100 % and the load from which it is drawn 0..1000 W.
extern const Zahlbindung GlasB1;
extern const Zahlbindung GlasB2;
extern const Zahlbindung GlasSZinnen;
extern const Zahlbindung GlasSzabwatt;
// U-value page, the catalogue entry: the U-value 0.01..9.99 W/m²K (2 decimals, required; 10
// is not storable); the surface resistances Ri and Ra 0..1 m²K/W (2 decimals, empty: 0).
extern const Zahlbindung KwertK;
extern const Zahlbindung KwertRi;
extern const Zahlbindung KwertRa;
// A layer: thickness d 0.001..10 m and λ 0.001..99 W/mK (3 decimals, required); density ρ
// 0.1..9999 kg/m³ (1 decimal), c 0.1..19 kJ/kgK (3 decimals) and µ 1..1,000,000 (whole),
// each empty or 0 when not given.
extern const Zahlbindung SchichtD;
extern const Zahlbindung SchichtLambda;
extern const Zahlbindung SchichtRoh;
extern const Zahlbindung SchichtC;
extern const Zahlbindung SchichtMueh;
} // namespace bindung

} // namespace frigano
