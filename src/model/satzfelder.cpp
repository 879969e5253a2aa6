/*
 * Describes each record type of the model as a static array of Satzfeld entries, each tying one
 * member to its file key, default, choice list or number binding and to the predicates passed as
 * Gilt, Geschrieben and Gelesen. The wahl and bindung constants hold the shared lists and checks
 * that the arrays point to by address. Small predicates on record fields pick entries by room
 * type, surface kind, k-value kind or climate zone. Each Felder specialization builds its array
 * once and returns a span over it in table order. RaumGleich and SatzGleich<tKwert> compare
 * records through WerteVon and RohGleich, then their nested lists.
 */
#include "satzfelder.h"

#include "konstanten.h"

#include <algorithm>
#include <limits>

namespace frigano {

// A room counts as cooled when the bit of value 2 is set in its Typ. The default Typ 3 gives 3 & 2
// = 2, so true, while Typ 1 gives 0, so false. It is the Gilt predicate of the cooling entries of
// the room table: Bauart, Solltemp, SiBereich, Moeblierung and Regelung.
bool RaumMitKuehlung(const tRaum &Raum)
{
    return (Raum.Typ & 2) != 0;
}

// Heated is simply the inverse of the unbeheizt switch, which the room table stores as an entry of
// its own. The result gates BauartH, tNormI, HoeheErde and Innentueren.
bool RaumBeheizt(const tRaum &Raum)
{
    return !Raum.unbeheizt;
}

// Gilt predicate of the neighbour temperature tnrh. The surface kind must pass WandartMitNachbar,
// and a WandFB floor additionally needs both erde and FBS off. Example: a WandFB with erde set
// returns false whatever WandartMitNachbar says.
bool WandNachbarOffen(const tWand &W)
{
    // A floor on the ground or against outdoor air has no neighbour room.
    return WandartMitNachbar(W.Typ) && !(W.Typ == WandFB && (W.erde || W.FBS));
}

// True for every SZinnen except the three values 5, 50 and -1. As the Gilt of the window's SZinnen
// entry, a value of 20 passes and 50 does not; -1 would also lie below the 0..100 range of the
// GlasSZinnen binding.
bool GlasEigenerAnteil(const tFenster &F)
{
    return F.SZinnen != 5 && F.SZinnen != 50 && F.SZinnen != -1;
}

// A k-value entry counts as layered only when its Typ is exactly 1. This predicate gates Ri and Ra
// and is the Geschrieben predicate of Typ itself, so an entry with any other Typ leaves Typ out.
bool KwertAusSchichten(const tKwert &K)
{
    return K.Typ == 1;
}

// Only Klimazone 5 passes. Klimazone5h and Klimazone5N use this test for their Geschrieben and
// Gelesen predicates, and Klimazone5h also uses it as its Gilt.
bool ProjektInZone5(const Projektkopf &P)
{
    return P.Klimazone == 5;
}

namespace wahl {
// Choice lists that the tables reference through Auswahl. They live at namespace scope, so the
// addresses stored in the static arrays below stay valid for the whole program. Raumbauart and
// KurzZeitSpanne also carry a message text as their fourth argument, and Wandklasse is the only
// list given a fifth argument.
const Wahlliste Raumbauart{QStringLiteral("Bauart (Kühllast)"),
                           RaumbauartAnzahl,
                           0,
                           QStringLiteral("Bitte Bauart wählen.")};
const Wahlliste KurzZeitSpanne{QStringLiteral("KurzZeitSpanne"),
                               KurzZeitSpannenAnzahl,
                               0,
                               QStringLiteral("Kein Bereich für Si gewählt")};
const Wahlliste Regelung{QStringLiteral("Soll-Temperatur"), RegelungAnzahl};
const Wahlliste BauartH{QStringLiteral("Bauart (Wärmebedarf)"), BauartHAnzahl};
const Wahlliste Flaechenart{QStringLiteral("Flächenart"), WandTypAnzahl};
const Wahlliste Wandklasse{QStringLiteral("Bauartklasse"), WandklassenAnzahl, 0, QString(), true};
const Wahlliste Wandfarbe{QStringLiteral("Farbe"), WandfarbenAnzahl};
const Wahlliste Dachfarbe{QStringLiteral("Farbe"), DachfarbenAnzahl};
// The five-entry Klimazone list is the one that ProjektInZone5 compares against 5; the project
// table starts the zone at 1 and the month at 7.
const Wahlliste Klimazone{QStringLiteral("Kühllastzone"), 5, 1};
const Wahlliste Monat{QStringLiteral("Berechnung für Monat"), 12, 1};
const Wahlliste Uhrzeit{QStringLiteral("Uhrzeit oder max"), 25, 0};
} // namespace wahl

namespace bindung {

namespace {
// Upper bound for counts and powers that have no practical limit. It is the largest int,
// 2147483647, held as a double so that it fits the bound arguments of Zahlfeld.
constexpr double kGanz = std::numeric_limits<int>::max();
} // namespace

// Each binding is built by Zahlfeld from a title, a digit count and a lower and an upper bound.
// MitLeerfeld wraps such a binding with a Leerfeld rule and the value that goes with that rule.
// Anzahl is the room binding whose lower bound is 1 rather than 0.
const Zahlbindung Anzahl = Zahlfeld(QStringLiteral("Anzahl gleicher Räume"), 0, 1, 9999);
// The four room sizes pair Leerfeld::NichtPositiv with -1, while volume and floor area further
// down pair Leerfeld::Leerwert with -1. Measured sizes and derived totals therefore follow
// different empty rules.
const Zahlbindung RaumB = MitLeerfeld(Zahlfeld(QStringLiteral("Raumbreite"), 2, 0, 1000),
                                      Leerfeld::NichtPositiv,
                                      -1);
const Zahlbindung RaumL = MitLeerfeld(Zahlfeld(QStringLiteral("Raumlänge"), 2, 0, 1000),
                                      Leerfeld::NichtPositiv,
                                      -1);
const Zahlbindung RaumH = MitLeerfeld(Zahlfeld(QStringLiteral("lichte Raumhöhe"), 2, 0, 200),
                                      Leerfeld::NichtPositiv,
                                      -1);
const Zahlbindung RaumD = MitLeerfeld(Zahlfeld(QStringLiteral("Deckendicke"), 2, 0, 10),
                                      Leerfeld::NichtPositiv,
                                      -1);
const Zahlbindung VRaum = MitLeerfeld(Zahlfeld(QStringLiteral("Raumvolumen"), 1, 0, 20000000),
                                      Leerfeld::Leerwert,
                                      -1);
const Zahlbindung ARaum = MitLeerfeld(Zahlfeld(QStringLiteral("Fußbodenfläche"), 1, 0, 1000000),
                                      Leerfeld::Leerwert,
                                      -1);
const Zahlbindung Solltemp = Zahlfeld(QStringLiteral("Solltemperatur [°C]"), 1, -50, 100);
const Zahlbindung Moeblierung = Zahlfeld(QStringLiteral("Möblierung %"), 0, 0, 100);
const Zahlbindung VzuT = Zahlfeld(QStringLiteral("Zuluft-Temperatur [°C]"), 0, -50, 100);
const Zahlbindung tNormI = Zahlfeld(QStringLiteral("Norminnentemperatur"), 0, 5, 50);
const Zahlbindung HoeheErde = Zahlfeld(QStringLiteral("Höhe UK Fenster über Erdboden h"),
                                       2,
                                       0,
                                       1000);
const Zahlbindung BetaMin = Zahlfeld(QStringLiteral("Mindestaußenluftwechsel"), 1, 0, 100);
// The exhaust excess and the inner-door count pair Leerfeld::Leerwert with 0 instead of -1.
const Zahlbindung VAbluftstrom
        = MitLeerfeld(Zahlfeld(QStringLiteral("Abluftüberschuß [m³/h]"), 0, 0, 10000000),
                      Leerfeld::Leerwert,
                      0);
const Zahlbindung TAbluftstrom = Zahlfeld(QStringLiteral("Temperatur der nachströmenden Luft "
                                                         "[°C]"),
                                          0,
                                          -50,
                                          200);
const Zahlbindung Innentueren
        = MitLeerfeld(Zahlfeld(QStringLiteral("Anzahl der Innentüren"), 0, 0, 99),
                      Leerfeld::Leerwert,
                      0);

// Surface bindings. WandZ limits z to 0..24, and width and height allow up to 1000 with two
// digits.
const Zahlbindung WandAnz = Zahlfeld(QStringLiteral("Anzahl"), 0, 0, 999);
const Zahlbindung WandBreite = Zahlfeld(QStringLiteral("Breite"), 2, 0, 1000);
const Zahlbindung WandHoehe = Zahlfeld(QStringLiteral("Höhe"), 2, 0, 1000);
const Zahlbindung WandZ = Zahlfeld(QStringLiteral("z [h]"), 0, 0, 24);
const Zahlbindung WandTnrH = Zahlfeld(QStringLiteral("Nachbarraumtemperatur im Winterfall"),
                                      0,
                                      -50,
                                      100);
const Zahlbindung WandFugenA = Zahlfeld(QStringLiteral("Fugendurchlässigkeit"), 2, 0, 100);

// Bindings for the per-hour load lists. Counts and powers take kGanz as their top, and the person
// count and the installed lighting power start at 1 instead of 0.
const Zahlbindung PersonAnz
        = MitLeerfeld(Zahlfeld(QStringLiteral("Anzahl der Personen"), 0, 1, kGanz),
                      Leerfeld::Leerwert,
                      -1);
const Zahlbindung AnlageCool = MitLeerfeld(Zahlfeld(QStringLiteral("Kühllast"), 0, 0, kGanz),
                                           Leerfeld::Leerwert,
                                           -1);
const Zahlbindung AnlageHeat = MitLeerfeld(Zahlfeld(QStringLiteral("Heizlast"), 0, 0, kGanz),
                                           Leerfeld::Leerwert,
                                           -1);
const Zahlbindung LichtP
        = MitLeerfeld(Zahlfeld(QStringLiteral("Installierte Beleuchtung [W]"), 0, 1, kGanz),
                      Leerfeld::Leerwert,
                      -1);
const Zahlbindung LichtL = Zahlfeld(QStringLiteral("Gleichzeitigkeitsfaktor"), 2, 0, 1);
const Zahlbindung LichtMueh = Zahlfeld(QStringLiteral("Raumbelastungsgrad µb"), 2, 0, 1);
const Zahlbindung LichtKA = Zahlfeld(QStringLiteral("Konvektivanteil %"), 0, 0, 100);
const Zahlbindung StoffM = MitLeerfeld(Zahlfeld(QStringLiteral("Massenstrom [kg/s]"), 2, 0, 0),
                                       Leerfeld::Leerwert,
                                       -1);
const Zahlbindung StoffC = MitLeerfeld(Zahlfeld(QStringLiteral("c [kJ/kgK]"), 2, 0, 20),
                                       Leerfeld::Leerwert,
                                       0);
const Zahlbindung StoffTein = Zahlfeld(QStringLiteral("θein [°C]"), 0, -200, 200);
const Zahlbindung StoffTaus = Zahlfeld(QStringLiteral("θaus [°C]"), 0, -200, 200);
const Zahlbindung StoffKA = Zahlfeld(QStringLiteral("Konvektivanteil [%]"), 0, 0, 100);
const Zahlbindung StoffVolumen
        = MitLeerfeld(Zahlfeld(QStringLiteral("Volmenstrom aus Nachbarraum [m³/h]"), 0, 0, kGanz),
                      Leerfeld::Leerwert,
                      -1);
const Zahlbindung StoffNachbarT = Zahlfeld(QStringLiteral("θein [°C]"), 0, -50, 200);
const Zahlbindung StoffAussenluft = MitLeerfeld(Zahlfeld(QStringLiteral("V [m³/h]"), 0, 0, kGanz),
                                                Leerfeld::Leerwert,
                                                -1);
const Zahlbindung MaschineAnz = Zahlfeld(QStringLiteral("Anzahl"), 0, 0, kGanz);
const Zahlbindung MaschineL = Zahlfeld(QStringLiteral("Gleichzeitigkeitsfaktor l [%]"), 0, 0, 100);
const Zahlbindung MaschineP = Zahlfeld(QStringLiteral("Nennleistung P [W]"), 0, 0, kGanz);
const Zahlbindung GeraetP = Zahlfeld(QStringLiteral("Geräteleistung P [W]"), 0, 0, kGanz);
const Zahlbindung MaschineEta = Zahlfeld(QStringLiteral("mittlerer Motorenwirkungsgrad η"), 2, 0, 1);
const Zahlbindung MaschineMueh = Zahlfeld(QStringLiteral("Belastungsgrad µ"), 2, 0, 1);
const Zahlbindung MaschineKA = Zahlfeld(QStringLiteral("Konvektivanteil [%]"), 0, 0, 100);

// Project head bindings. Massfeld builds a binding from a title alone; ABoden passes 1 as an extra
// argument.
const Zahlbindung tNormA = Zahlfeld(QStringLiteral("Außentemperatur"), 0, -60, 50);
const Zahlbindung tWasser = Zahlfeld(QStringLiteral("Grundwassertemperatur"), 0, 0, 40);
const Zahlbindung tAUlang = Zahlfeld(QStringLiteral("Mittlere Außentemperatur über eine längere "
                                                    "Kälteperiode"),
                                     0,
                                     -60,
                                     50);
const Zahlbindung Klimazone5h = Zahlfeld(QStringLiteral("Höhe über NN"), 0, -1000, 10000);
const Zahlbindung GebaeudeH = Massfeld(QStringLiteral("Gebäudehöhe"));
const Zahlbindung GebaeudeL = Massfeld(QStringLiteral("Länge (l) des Gebäudes"));
const Zahlbindung GebaeudeB = Massfeld(QStringLiteral("Breite (b) des Gebäudes"));
const Zahlbindung ABoden = Massfeld(QStringLiteral("Beheizte Grundfläche des Gebäudes"), 1);
const Zahlbindung LambdaErdreich = Massfeld(QStringLiteral("Wärmeleitfähigkeit des Erdreichs"));
const Zahlbindung Grundwassertiefe
        = MitLeerfeld(Zahlfeld(QStringLiteral("Tiefe bis zum Grundwasser [m]"), 0, 0, kGanz),
                      Leerfeld::Zahl,
                      0);

const Zahlbindung FensterBreite = Massfeld(QStringLiteral("Breite"));
const Zahlbindung FensterHoehe = Massfeld(QStringLiteral("Höhe"));
const Zahlbindung FensterGV = Massfeld(QStringLiteral("Glasflächenanteil gV"));
// Joint length and joint permeability have small positive lower bounds of 0.01 and 0.001, so a
// zero entry falls outside their ranges.
const Zahlbindung FensterFugenL = Zahlfeld(QStringLiteral("Fugenlänge l"), 2, 0.01, 100);
const Zahlbindung FensterFugenA = Zahlfeld(QStringLiteral("Fugendurchlässigkeit"), 3, 0.001, 20);
const Zahlbindung FensterFb = Massfeld(QStringLiteral("Maß b"));
const Zahlbindung FensterFc = Massfeld(QStringLiteral("Maß c"));
const Zahlbindung FensterFd = Massfeld(QStringLiteral("Maß d"));
const Zahlbindung FensterFf = Massfeld(QStringLiteral("Maß f"));
const Zahlbindung GlasB1 = Zahlfeld(QStringLiteral("b1 Vorgabe"), 2, 0, 2);
const Zahlbindung GlasB2 = Zahlfeld(QStringLiteral("b2 Vorgabe"), 2, 0, 1);
const Zahlbindung GlasSZinnen = Zahlfeld(QStringLiteral("Vorgabe kA"), 0, 0, 100);
const Zahlbindung GlasSzabwatt = Zahlfeld(QStringLiteral("Sonnenschutz gezogen ab"), 0, 0, 1000);

// KwertK keeps k within 0.01 to 9.99. Ri and Ra pair Leerfeld::Zahl with 0 and stay within 0 to 1.
const Zahlbindung KwertK = Zahlfeld(QStringLiteral("k-Wert"), 2, 0.01, 9.99);
const Zahlbindung KwertRi = MitLeerfeld(Zahlfeld(QStringLiteral("Ri [m²K/W]"), 2, 0, 1),
                                        Leerfeld::Zahl,
                                        0);
const Zahlbindung KwertRa = MitLeerfeld(Zahlfeld(QStringLiteral("Ra [m²K/W]"), 2, 0, 1),
                                        Leerfeld::Zahl,
                                        0);
const Zahlbindung SchichtD = Zahlfeld(QStringLiteral("d [m]"), 3, 0.001, 10);
const Zahlbindung SchichtLambda = Zahlfeld(QStringLiteral("λ"), 3, 0.001, 99);
const Zahlbindung SchichtRoh = MitLeerfeld(Zahlfeld(QStringLiteral("ρ"), 1, 0.1, 9999),
                                           Leerfeld::Leerwert,
                                           0);
const Zahlbindung SchichtC = MitLeerfeld(Zahlfeld(QStringLiteral("c"), 3, 0.1, 19),
                                         Leerfeld::Leerwert,
                                         0);
const Zahlbindung SchichtMueh = MitLeerfeld(Zahlfeld(QStringLiteral("µ"), 0, 1, 1000000),
                                            Leerfeld::Leerwert,
                                            0);

} // namespace bindung

namespace {

using Art = Feldart;
using Rolle = Feldrolle;

// The writing rules of a surface's keys: a girder ("IR") keeps only its kind, orientation and
// size; the others mostly leave out what their reader's default gives.
bool keinTraeger(const tWand &W)
{
    // Every surface except the girder kind WandIR passes. The Geschrieben predicates of most
    // surface keys start with this test.
    return W.Typ != WandIR;
}
// Outer surfaces, as decided by WandartAussenflaeche. This gates Bauart and z and is part of the
// write test for abso.
bool aussenflaeche(const tWand &W)
{
    return WandartAussenflaeche(W.Typ);
}
// Only the outer wall kind WandAW checks abso against the Wandfarbe list.
bool aussenwand(const tWand &W)
{
    return W.Typ == WandAW;
}
// Only the roof kind WandDA checks abso against Dachfarbe, through the keyless second abso entry.
bool dach(const tWand &W)
{
    return W.Typ == WandDA;
}
// Gates width, height and the k-value reference ks, according to what WandartMitMassen says about
// the surface kind.
bool mitMassen(const tWand &W)
{
    return WandartMitMassen(W.Typ);
}
// Gates only the joint permeability FugenA; FugenL has no Gilt predicate and is written for every
// non-girder surface.
bool mitFugen(const tWand &W)
{
    return WandartMitFugen(W.Typ);
}

// Default source for ARaum through VorgabeVon, the only room entry that takes its default from
// other members. It returns length times width; for example, 5.00 × 4.00 gives 20, kept with the
// one digit of ARaum.
double raumGrundflaeche(const tRaum &R)
{
    return R.RaumL * R.RaumB;
}

} // namespace

// Builds the room's entry array as a function-local static on the first call and returns a span
// over it. Designated initializers must follow Satzfeld's member order, so moving a field within
// an entry stops compilation. The keyless entries at the end all carry Rolle::Speicher or
// Rolle::Ergebnis.
template<>
std::span<const Satzfeld<tRaum>> Felder<tRaum>()
{
    using R = tRaum;
    // Local aliases of the two room predicates, passed as Gilt to the cooling-only and
    // heating-only entries.
    constexpr auto kuehl = RaumMitKuehlung;
    constexpr auto beheizt = RaumBeheizt;
    // The head's keys in the file's order, then what a room keeps in memory only.
    static const Satzfeld<tRaum> felder[] = {
            {.Schluessel = QStringLiteral("Titel"), .Glied = &R::Titel, .Art = Art::Text},
            {.Schluessel = QStringLiteral("Typ"), .Glied = &R::Typ, .Vorgabe = 3},
            {.Schluessel = QStringLiteral("Anzahl"),
             .Glied = &R::Anzahl,
             .Vorgabe = 1,
             .Bindung = &bindung::Anzahl},
            {.Schluessel = QStringLiteral("memo"),
             .Glied = &R::memo,
             .Art = Art::Text,
             .MitKopf = false},
            {.Schluessel = QStringLiteral("Bauart"),
             .Glied = &R::Bauart,
             .Art = Art::Wahl,
             .Auswahl = &wahl::Raumbauart,
             .Gilt = kuehl},
            {.Schluessel = QStringLiteral("Solltemp"),
             .Glied = &R::Solltemp,
             .Stellen = 1,
             .Vorgabe = 26,
             .Bindung = &bindung::Solltemp,
             .Gilt = kuehl},
            {.Schluessel = QStringLiteral("SiBereich"),
             .Glied = &R::SiBereich,
             .Art = Art::Wahl,
             .Auswahl = &wahl::KurzZeitSpanne,
             .Gilt = kuehl},
            {.Schluessel = QStringLiteral("Moeblierung"),
             .Glied = &R::Moeblierung,
             .Vorgabe = 20,
             .Bindung = &bindung::Moeblierung,
             .Gilt = kuehl},
            {.Schluessel = QStringLiteral("Regelung"),
             .Glied = &R::Regelung,
             .Art = Art::Wahl,
             .Auswahl = &wahl::Regelung,
             .Gilt = kuehl},
            {.Schluessel = QStringLiteral("VZuermitteln"),
             .Glied = &R::VZuermitteln,
             .Art = Art::Schalter},
            {.Schluessel = QStringLiteral("VzuT"),
             .Glied = &R::VzuT,
             .Vorgabe = 18,
             .Bindung = &bindung::VzuT},
            {.Schluessel = QStringLiteral("BauartH"),
             .Glied = &R::BauartH,
             .Art = Art::Wahl,
             .Auswahl = &wahl::BauartH,
             .Gilt = beheizt},
            {.Schluessel = QStringLiteral("tNormI"),
             .Glied = &R::tNormI,
             .Vorgabe = 20,
             .Bindung = &bindung::tNormI,
             .Gilt = beheizt},
            {.Schluessel = QStringLiteral("HoeheErde"),
             .Glied = &R::HoeheErde,
             .Stellen = 2,
             .Bindung = &bindung::HoeheErde,
             .Gilt = beheizt},
            {.Schluessel = QStringLiteral("RaumH"),
             .Glied = &R::RaumH,
             .Stellen = 2,
             .Bindung = &bindung::RaumH},
            {.Schluessel = QStringLiteral("RaumB"),
             .Glied = &R::RaumB,
             .Stellen = 2,
             .Bindung = &bindung::RaumB},
            {.Schluessel = QStringLiteral("RaumL"),
             .Glied = &R::RaumL,
             .Stellen = 2,
             .Bindung = &bindung::RaumL},
            {.Schluessel = QStringLiteral("RaumD"),
             .Glied = &R::RaumD,
             .Stellen = 2,
             .Bindung = &bindung::RaumD},
            {.Schluessel = QStringLiteral("VRaum"),
             .Glied = &R::VRaum,
             .Stellen = 1,
             .Bindung = &bindung::VRaum},
            {.Schluessel = QStringLiteral("ARaum"),
             .Glied = &R::ARaum,
             .Stellen = 1,
             .VorgabeVon = raumGrundflaeche,
             .Bindung = &bindung::ARaum},
            {.Schluessel = QStringLiteral("BetaMin"),
             .Glied = &R::BetaMin,
             .Stellen = 1,
             .Vorgabe = 0.5,
             .Bindung = &bindung::BetaMin},
            {.Schluessel = QStringLiteral("VAbluftstrom"),
             .Glied = &R::VAbluftstrom,
             .Bindung = &bindung::VAbluftstrom},
            {.Schluessel = QStringLiteral("TAbluftstrom"),
             .Glied = &R::TAbluftstrom,
             .Vorgabe = 20,
             .Bindung = &bindung::TAbluftstrom},
            // A negative count from a file is refused; an unheated room keeps it.
            {.Schluessel = QStringLiteral("Innentueren"),
             .Glied = &R::Innentueren,
             .Bindung = &bindung::Innentueren,
             .Gilt = beheizt},
            {.Schluessel = QStringLiteral("unbeheizt"),
             .Glied = &R::unbeheizt,
             .Art = Art::Schalter},

            {.Schluessel = {},
             .Glied = &R::TuerMitSchwelle,
             .Art = Art::Schalter,
             .Rolle = Rolle::Speicher},
            {.Schluessel = {}, .Glied = &R::Raumtypindex, .Rolle = Rolle::Ergebnis, .MitKopf = false},
            {.Schluessel = {}, .Glied = &R::Raumklasse, .Rolle = Rolle::Ergebnis, .MitKopf = false},
            {.Schluessel = {}, .Glied = &R::Zone5Offset, .Rolle = Rolle::Ergebnis, .MitKopf = false},
            {.Schluessel = {}, .Glied = &R::Tage, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &R::Umschliessungsflaeche, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &R::QNachbarraum, .Rolle = Rolle::Ergebnis, .MitKopf = false},
            {.Schluessel = {}, .Glied = &R::JahresMaxKuehllast, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &R::JahresMaxMonat, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &R::JahresMaxStunde, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {},
             .Glied = &R::MaxKuehllastStunde,
             .Rolle = Rolle::Ergebnis,
             .MitKopf = false},
            {.Schluessel = {}, .Glied = &R::MaxKuehllast, .Rolle = Rolle::Ergebnis, .MitKopf = false},
            {.Schluessel = {},
             .Glied = &R::MaxWaermelast,
             .Rolle = Rolle::Ergebnis,
             .MitKopf = false},
            {.Schluessel = {},
             .Glied = &R::MaxWaermelastStunde,
             .Rolle = Rolle::Ergebnis,
             .MitKopf = false},
            {.Schluessel = {}, .Glied = &R::InnentuerenGezaehlt, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {},
             .Glied = &R::tNormAKorrigiert,
             .Rolle = Rolle::Ergebnis,
             .MitKopf = false},
            {.Schluessel = {},
             .Glied = &R::Lueftungswaermebedarf,
             .Rolle = Rolle::Ergebnis,
             .MitKopf = false},
            {.Schluessel = {},
             .Glied = &R::NennerNull,
             .Art = Art::Schalter,
             .Rolle = Rolle::Ergebnis,
             .MitKopf = false},
    };
    // The array has static storage, so the span stays valid after return, and every call yields
    // the same entries in the same order.
    return felder;
}

// Surface entries. Typ comes first, and the Gilt and Geschrieben predicates of the later entries
// read it, so a WandIR surface drops every key guarded by keinTraeger. Most write tests compare a
// value with the entry's default. Example: a non-girder wall with Anz 2, Anstrom on and erde off
// writes Anz, but writes neither Anstrom nor erde.
template<>
std::span<const Satzfeld<tWand>> Felder<tWand>()
{
    using W = tWand;
    // abso has two entries. The keyed entry checks against Wandfarbe for outer walls and is
    // written for any outer surface with abso above 0. The keyless Rolle::Weitere entry checks
    // against Dachfarbe for roofs. Their Gilt predicates test different kinds, so at most one of
    // them applies to a given surface.
    static const Satzfeld<tWand> felder[] = {
            {.Schluessel = QStringLiteral("Typ"),
             .Glied = &W::Typ,
             .Art = Art::Wahl,
             .Auswahl = &wahl::Flaechenart},
            {.Schluessel = QStringLiteral("HR"),
             .Glied = &W::HR,
             .Art = Art::Text,
             .Textvorgabe = QStringLiteral("-")},
            {.Schluessel = QStringLiteral("Breite"),
             .Glied = &W::Breite,
             .Stellen = 2,
             .Bindung = &bindung::WandBreite,
             .Gilt = mitMassen},
            {.Schluessel = QStringLiteral("Hoehe"),
             .Glied = &W::Hoehe,
             .Stellen = 2,
             .Bindung = &bindung::WandHoehe,
             .Gilt = mitMassen},
            {.Schluessel = QStringLiteral("tnr"),
             .Glied = &W::tnr,
             .Art = Art::Text,
             .Textvorgabe = QStringLiteral("30"),
             .Geschrieben = [](const W &S) { return keinTraeger(S) && S.tnr != u"30"; }},
            {.Schluessel = QStringLiteral("tnrh"),
             .Glied = &W::tnrh,
             .Stellen = 1,
             .Vorgabe = 20,
             .Bindung = &bindung::WandTnrH,
             .Gilt = WandNachbarOffen,
             .Geschrieben = keinTraeger},
            {.Schluessel = QStringLiteral("Bauart"),
             .Glied = &W::Bauart,
             .Art = Art::Wahl,
             .Vorgabe = 1,
             .Auswahl = &wahl::Wandklasse,
             .Gilt = aussenflaeche,
             .Geschrieben = aussenflaeche},
            {.Schluessel = QStringLiteral("z"),
             .Glied = &W::z,
             .Bindung = &bindung::WandZ,
             .Gilt = aussenflaeche,
             .Geschrieben = [](const W &S) { return aussenflaeche(S) && S.z != 0; }},
            {.Schluessel = QStringLiteral("abso"),
             .Glied = &W::abso,
             .Art = Art::Wahl,
             .Auswahl = &wahl::Wandfarbe,
             .Gilt = aussenwand,
             .Geschrieben = [](const W &S) { return aussenflaeche(S) && S.abso > 0; }},
            {.Schluessel = {},
             .Glied = &W::abso,
             .Art = Art::Wahl,
             .Rolle = Rolle::Weitere,
             .Auswahl = &wahl::Dachfarbe,
             .Gilt = dach},
            {.Schluessel = QStringLiteral("-"),
             .Glied = &W::Abzug,
             .Art = Art::Schalter,
             .Geschrieben = keinTraeger},
            {.Schluessel = QStringLiteral("Anz"),
             .Glied = &W::Anz,
             .Vorgabe = 1,
             .Bindung = &bindung::WandAnz,
             .Geschrieben = [](const W &S) { return keinTraeger(S) && S.Anz != 1; }},
            {.Schluessel = QStringLiteral("ks"),
             .Glied = &W::Ks,
             .Art = Art::Verweis,
             .Verweist = Katalog::Kwert,
             .Gilt = mitMassen,
             .Geschrieben = keinTraeger},
            {.Schluessel = QStringLiteral("FugenA"),
             .Glied = &W::FugenA,
             .Stellen = 2,
             .Bindung = &bindung::WandFugenA,
             .Gilt = mitFugen,
             .Geschrieben = keinTraeger},
            {.Schluessel = QStringLiteral("FugenL"),
             .Glied = &W::FugenL,
             .Stellen = 2,
             .Geschrieben = keinTraeger},
            {.Schluessel = QStringLiteral("Anstrom"),
             .Glied = &W::Anstrom,
             .Art = Art::Schalter,
             .Vorgabe = 1,
             .Geschrieben = [](const W &S) { return keinTraeger(S) && !S.Anstrom; }},
            {.Schluessel = QStringLiteral("erde"),
             .Glied = &W::erde,
             .Art = Art::Schalter,
             .Geschrieben = [](const W &S) { return keinTraeger(S) && S.erde; }},
            {.Schluessel = QStringLiteral("fenstertyp"),
             .Glied = &W::fenstertyp,
             .Art = Art::Verweis,
             .Textvorgabe = QStringLiteral("-"),
             .Verweist = Katalog::Fenstertyp,
             .Gilt = [](const W &S) { return S.Typ == WandAF; },
             .Geschrieben = keinTraeger},
            {.Schluessel = QStringLiteral("FBS"),
             .Glied = &W::FBS,
             .Art = Art::Schalter,
             .Geschrieben =
                     [](const W &S) {
                         // FBS is written only when it is set and the kind is WandAF, WandAW,
                         // WandDA or WandFB. WandIR is not among these kinds, so this entry needs
                         // no keinTraeger test.
                         return S.FBS
                                && (S.Typ == WandAF || S.Typ == WandAW || S.Typ == WandDA
                                    || S.Typ == WandFB);
                     }},

            {.Schluessel = {}, .Glied = &W::kWert, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &W::Flaeche, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &W::Kuehllast, .Rolle = Rolle::Ergebnis},
            {.Schluessel = {}, .Glied = &W::Heizlast, .Rolle = Rolle::Ergebnis},
    };
    // The last four entries have no key and carry Rolle::Ergebnis. They list the surface's kWert,
    // Flaeche, Kuehllast and Heizlast without a file key, and the span includes them as well.
    return felder;
}

// Person entries. Von and Bis have neither a binding nor a default. Anz is checked by PersonAnz.
// Aktiv is a choice entry without a list and defaults to 1.
template<>
std::span<const Satzfeld<tPerson>> Felder<tPerson>()
{
    using P = tPerson;
    static const Satzfeld<tPerson> felder[] = {
            {.Schluessel = QStringLiteral("Von"), .Glied = &P::Von},
            {.Schluessel = QStringLiteral("Bis"), .Glied = &P::Bis},
            {.Schluessel = QStringLiteral("Anz"), .Glied = &P::Anz, .Bindung = &bindung::PersonAnz},
            {.Schluessel = QStringLiteral("Aktiv"),
             .Glied = &P::Aktiv,
             .Art = Art::Wahl,
             .Vorgabe = 1},
    };
    return felder;
}

// Lighting entries. The factors L and Mueh default to 1 within the range 0..1, and the convective
// share kA defaults to 50 within 0..100.
template<>
std::span<const Satzfeld<tBeleuchtung>> Felder<tBeleuchtung>()
{
    using B = tBeleuchtung;
    static const Satzfeld<tBeleuchtung> felder[] = {
            {.Schluessel = QStringLiteral("Von"), .Glied = &B::Von},
            {.Schluessel = QStringLiteral("Bis"), .Glied = &B::Bis},
            {.Schluessel = QStringLiteral("P"), .Glied = &B::P, .Bindung = &bindung::LichtP},
            {.Schluessel = QStringLiteral("L"),
             .Glied = &B::L,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::LichtL},
            {.Schluessel = QStringLiteral("Mueh"),
             .Glied = &B::Mueh,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::LichtMueh},
            {.Schluessel = QStringLiteral("kA"),
             .Glied = &B::kA,
             .Vorgabe = 50,
             .Bindung = &bindung::LichtKA},
    };
    return felder;
}

// Substance entries. The member M has three entries: a keyed one under the StoffDurchsatz
// predicate, and keyless Rolle::Weitere ones for StoffNachbarluft and StoffAussenluft, each with
// its own binding. tein likewise has a second entry with the neighbour binding. c, taus and kA
// carry only the StoffDurchsatz predicate.
template<>
std::span<const Satzfeld<tStoff>> Felder<tStoff>()
{
    using S = tStoff;
    // Aliases for the two LastArt instances that the table uses more than once; the
    // StoffAussenluft instance appears inline.
    constexpr auto durchsatz = LastArt<tStoff, StoffDurchsatz>;
    constexpr auto nachbar = LastArt<tStoff, StoffNachbarluft>;
    static const Satzfeld<tStoff> felder[] = {
            {.Schluessel = QStringLiteral("Typ"), .Glied = &S::Typ, .Art = Art::Wahl},
            {.Schluessel = QStringLiteral("Von"), .Glied = &S::Von},
            {.Schluessel = QStringLiteral("Bis"), .Glied = &S::Bis},
            {.Schluessel = QStringLiteral("M"),
             .Glied = &S::M,
             .Stellen = 2,
             .Bindung = &bindung::StoffM,
             .Gilt = durchsatz},
            {.Schluessel = {},
             .Glied = &S::M,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::StoffVolumen,
             .Gilt = nachbar},
            {.Schluessel = {},
             .Glied = &S::M,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::StoffAussenluft,
             .Gilt = LastArt<tStoff, StoffAussenluft>},
            {.Schluessel = QStringLiteral("c"),
             .Glied = &S::c,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::StoffC,
             .Gilt = durchsatz},
            {.Schluessel = QStringLiteral("tein"),
             .Glied = &S::tein,
             .Bindung = &bindung::StoffTein,
             .Gilt = durchsatz},
            {.Schluessel = {},
             .Glied = &S::tein,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::StoffNachbarT,
             .Gilt = nachbar},
            {.Schluessel = QStringLiteral("taus"),
             .Glied = &S::taus,
             .Bindung = &bindung::StoffTaus,
             .Gilt = durchsatz},
            {.Schluessel = QStringLiteral("kA"),
             .Glied = &S::kA,
             .Vorgabe = 50,
             .Bindung = &bindung::StoffKA,
             .Gilt = durchsatz},
    };
    return felder;
}

// Machine entries. Anz, P, l and kA each have a keyed entry under the motor predicate and a
// keyless Rolle::Weitere twin under the device predicate, so a device checks its power with
// GeraetP instead of MaschineP. eta and mueh have motor entries only, and Text is written only
// when it is not empty.
template<>
std::span<const Satzfeld<tMaschine>> Felder<tMaschine>()
{
    using M = tMaschine;
    constexpr auto motor = LastArt<tMaschine, MaschineMotor>;
    constexpr auto geraet = LastArt<tMaschine, MaschineGeraet>;
    // The keyed l entry differs from its device twin by Stellen 2, default 100 and Kommazahl set.
    // Anz is the one keyed entry placed before Typ.
    static const Satzfeld<tMaschine> felder[] = {
            {.Schluessel = QStringLiteral("Anz"),
             .Glied = &M::Anz,
             .Vorgabe = 1,
             .Bindung = &bindung::MaschineAnz,
             .Gilt = motor},
            {.Schluessel = {},
             .Glied = &M::Anz,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::MaschineAnz,
             .Gilt = geraet},
            {.Schluessel = QStringLiteral("Typ"), .Glied = &M::Typ, .Art = Art::Wahl},
            {.Schluessel = QStringLiteral("Von"), .Glied = &M::Von},
            {.Schluessel = QStringLiteral("Bis"), .Glied = &M::Bis},
            {.Schluessel = QStringLiteral("P"),
             .Glied = &M::P,
             .Bindung = &bindung::MaschineP,
             .Gilt = motor},
            {.Schluessel = {},
             .Glied = &M::P,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::GeraetP,
             .Gilt = geraet},
            // Written as the float "L", read as the whole number "l" (keys ignore case).
            {.Schluessel = QStringLiteral("L"),
             .Glied = &M::l,
             .Stellen = 2,
             .Vorgabe = 100,
             .Bindung = &bindung::MaschineL,
             .Gilt = motor,
             .Kommazahl = true},
            {.Schluessel = {},
             .Glied = &M::l,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::MaschineL,
             .Gilt = geraet},
            {.Schluessel = QStringLiteral("eta"),
             .Glied = &M::eta,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::MaschineEta,
             .Gilt = motor},
            {.Schluessel = QStringLiteral("mueh"),
             .Glied = &M::mueh,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::MaschineMueh,
             .Gilt = motor},
            {.Schluessel = QStringLiteral("kA"),
             .Glied = &M::kA,
             .Vorgabe = 50,
             .Bindung = &bindung::MaschineKA,
             .Gilt = motor},
            {.Schluessel = {},
             .Glied = &M::kA,
             .Rolle = Rolle::Weitere,
             .Bindung = &bindung::MaschineKA,
             .Gilt = geraet},
            {.Schluessel = QStringLiteral("Text"),
             .Glied = &M::Text,
             .Art = Art::Text,
             .Geschrieben = [](const M &S) { return !S.Text.isEmpty(); }},
    };
    return felder;
}

// Plant entries: a time span from Von to Bis, plus the Cool and Heat values, both capped by kGanz
// and paired with Leerfeld::Leerwert and -1.
template<>
std::span<const Satzfeld<tAnlage>> Felder<tAnlage>()
{
    using A = tAnlage;
    static const Satzfeld<tAnlage> felder[] = {
            {.Schluessel = QStringLiteral("Von"), .Glied = &A::Von},
            {.Schluessel = QStringLiteral("Bis"), .Glied = &A::Bis},
            {.Schluessel = QStringLiteral("Cool"),
             .Glied = &A::Cool,
             .Bindung = &bindung::AnlageCool},
            {.Schluessel = QStringLiteral("Heat"),
             .Glied = &A::Heat,
             .Bindung = &bindung::AnlageHeat},
    };
    return felder;
}

// k-value entries. Ri and Ra default to 0.13 and 0.04 with three digits but apply only to a
// layered entry, and Titel falls back to the text "-".
template<>
std::span<const Satzfeld<tKwert>> Felder<tKwert>()
{
    using K = tKwert;
    // "Typ" comes last: a layered entry writes its layer count "Anz" in front of it.
    static const Satzfeld<tKwert> felder[] = {
            {.Schluessel = QStringLiteral("k"),
             .Glied = &K::k,
             .Stellen = 2,
             .Bindung = &bindung::KwertK},
            {.Schluessel = QStringLiteral("Titel"),
             .Glied = &K::Titel,
             .Art = Art::Text,
             .Textvorgabe = QStringLiteral("-")},
            {.Schluessel = QStringLiteral("Text"), .Glied = &K::Text, .Art = Art::Text},
            {.Schluessel = QStringLiteral("Ri"),
             .Glied = &K::Ri,
             .Stellen = 3,
             .Vorgabe = 0.13,
             .Bindung = &bindung::KwertRi,
             .Gilt = KwertAusSchichten},
            {.Schluessel = QStringLiteral("Ra"),
             .Glied = &K::Ra,
             .Stellen = 3,
             .Vorgabe = 0.04,
             .Bindung = &bindung::KwertRa,
             .Gilt = KwertAusSchichten},
            {.Schluessel = QStringLiteral("Typ"),
             .Glied = &K::Typ,
             .Art = Art::Wahl,
             .Geschrieben = KwertAusSchichten},
    };
    return felder;
}

// Layer entries of a layered k-value, each number kept with three digits. s is checked by SchichtD
// between 0.001 and 10, and ρ, c and µ pair Leerfeld::Leerwert with 0.
template<>
std::span<const Satzfeld<tKwertwandteil>> Felder<tKwertwandteil>()
{
    using T = tKwertwandteil;
    static const Satzfeld<tKwertwandteil> felder[] = {
            {.Schluessel = QStringLiteral("Titel"), .Glied = &T::Titel, .Art = Art::Text},
            {.Schluessel = QStringLiteral("s"),
             .Glied = &T::s,
             .Stellen = 3,
             .Bindung = &bindung::SchichtD},
            {.Schluessel = QStringLiteral("c"),
             .Glied = &T::c,
             .Stellen = 3,
             .Bindung = &bindung::SchichtC},
            {.Schluessel = QStringLiteral("lambda"),
             .Glied = &T::lambda,
             .Stellen = 3,
             .Bindung = &bindung::SchichtLambda},
            {.Schluessel = QStringLiteral("mueh"),
             .Glied = &T::mueh,
             .Stellen = 3,
             .Bindung = &bindung::SchichtMueh},
            {.Schluessel = QStringLiteral("roh"),
             .Glied = &T::roh,
             .Stellen = 3,
             .Bindung = &bindung::SchichtRoh},
    };
    return felder;
}

// Window entries. The reference kwerts points into the Kwert catalogue and defaults to the text
// "2". SZinnen applies only where GlasEigenerAnteil passes. gV and fugenLaenge default to 1, and
// fugendurch defaults to 0.431 with three digits.
template<>
std::span<const Satzfeld<tFenster>> Felder<tFenster>()
{
    using F = tFenster;
    static const Satzfeld<tFenster> felder[] = {
            {.Schluessel = QStringLiteral("titel"),
             .Glied = &F::titel,
             .Art = Art::Text,
             .Textvorgabe = QStringLiteral("-")},
            {.Schluessel = QStringLiteral("Breite"),
             .Glied = &F::Breite,
             .Stellen = 2,
             .Bindung = &bindung::FensterBreite},
            {.Schluessel = QStringLiteral("Hoehe"),
             .Glied = &F::Hoehe,
             .Stellen = 2,
             .Bindung = &bindung::FensterHoehe},
            {.Schluessel = QStringLiteral("b"),
             .Glied = &F::b,
             .Stellen = 2,
             .Bindung = &bindung::GlasB1},
            {.Schluessel = QStringLiteral("gV"),
             .Glied = &F::gV,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::FensterGV},
            {.Schluessel = QStringLiteral("fugenLaenge"),
             .Glied = &F::fugenLaenge,
             .Stellen = 2,
             .Vorgabe = 1,
             .Bindung = &bindung::FensterFugenL},
            {.Schluessel = QStringLiteral("fugendurch"),
             .Glied = &F::fugendurch,
             .Stellen = 3,
             .Vorgabe = 0.431,
             .Bindung = &bindung::FensterFugenA},
            {.Schluessel = QStringLiteral("bSz"),
             .Glied = &F::bSz,
             .Stellen = 2,
             .Bindung = &bindung::GlasB2},
            {.Schluessel = QStringLiteral("bBauart"), .Glied = &F::bBauart, .Art = Art::Wahl},
            {.Schluessel = QStringLiteral("gVBauart"), .Glied = &F::gVBauart, .Art = Art::Wahl},
            {.Schluessel = QStringLiteral("gVabzug"), .Glied = &F::gVabzug},
            {.Schluessel = QStringLiteral("szabwatt"),
             .Glied = &F::szabwatt,
             .Bindung = &bindung::GlasSzabwatt},
            {.Schluessel = QStringLiteral("SZinnen"),
             .Glied = &F::SZinnen,
             .Bindung = &bindung::GlasSZinnen,
             .Gilt = GlasEigenerAnteil},
            {.Schluessel = QStringLiteral("bSzbauart"), .Glied = &F::bSzbauart, .Art = Art::Text},
            {.Schluessel = QStringLiteral("kwerts"),
             .Glied = &F::kwerts,
             .Art = Art::Verweis,
             .Textvorgabe = QStringLiteral("2"),
             .Verweist = Katalog::Kwert},
            {.Schluessel = QStringLiteral("fb"),
             .Glied = &F::fb,
             .Stellen = 2,
             .Bindung = &bindung::FensterFb},
            {.Schluessel = QStringLiteral("fc"),
             .Glied = &F::fc,
             .Stellen = 2,
             .Bindung = &bindung::FensterFc},
            {.Schluessel = QStringLiteral("fd"),
             .Glied = &F::fd,
             .Stellen = 2,
             .Bindung = &bindung::FensterFd},
            {.Schluessel = QStringLiteral("ff"),
             .Glied = &F::ff,
             .Stellen = 2,
             .Bindung = &bindung::FensterFf},
    };
    return felder;
}

// Project head entries. Defaults are zone 1, month 7, outdoor temperature -10, ground water 10,
// long-period temperature 5, building height 10 and soil conductivity 1.2. The switches WerteEDV,
// Windschwach, normaleLage, Einzelhaustyp and Klimazone5N all default to 1.
template<>
std::span<const Satzfeld<Projektkopf>> Felder<Projektkopf>()
{
    using P = Projektkopf;
    // d is a plain local; it matters only while the static array is built on the first call, where
    // it supplies the Abschnitt of the address entries.
    const QString d = QStringLiteral("AllgemeinD");
    // The keys of "Allgemein", then the addresses of "AllgemeinD", then the zone-5 keys, which
    // follow the others in "Allgemein".
    static const Satzfeld<Projektkopf> felder[] = {
            {.Schluessel = QStringLiteral("Bearbeiter"), .Glied = &P::Bearbeiter, .Art = Art::Text},
            {.Schluessel = QStringLiteral("BeDatum"), .Glied = &P::BeDatum, .Art = Art::Text},
            {.Schluessel = QStringLiteral("ChDatum"), .Glied = &P::ChDatum, .Art = Art::Text},
            {.Schluessel = QStringLiteral("Bemerkung"), .Glied = &P::Bemerkung, .Art = Art::Text},
            {.Schluessel = QStringLiteral("OrtK"), .Glied = &P::OrtK, .Art = Art::Text},
            {.Schluessel = QStringLiteral("Klimazone"),
             .Glied = &P::Klimazone,
             .Art = Art::Wahl,
             .Vorgabe = 1,
             .Auswahl = &wahl::Klimazone},
            {.Schluessel = QStringLiteral("Monat"),
             .Glied = &P::Monat,
             .Art = Art::Wahl,
             .Vorgabe = 7,
             .Auswahl = &wahl::Monat},
            {.Schluessel = QStringLiteral("Uhrzeit"),
             .Glied = &P::Uhrzeit,
             .Art = Art::Wahl,
             .Auswahl = &wahl::Uhrzeit},
            {.Schluessel = QStringLiteral("WerteEDV"),
             .Glied = &P::WerteEDV,
             .Art = Art::Schalter,
             .Vorgabe = 1},
            {.Schluessel = QStringLiteral("OrtH"), .Glied = &P::OrtH, .Art = Art::Text},
            {.Schluessel = QStringLiteral("tNormA"),
             .Glied = &P::tNormA,
             .Vorgabe = -10,
             .Bindung = &bindung::tNormA},
            {.Schluessel = QStringLiteral("tWasser"),
             .Glied = &P::tWasser,
             .Vorgabe = 10,
             .Bindung = &bindung::tWasser},
            {.Schluessel = QStringLiteral("tAUlang"),
             .Glied = &P::tAUlang,
             .Vorgabe = 5,
             .Bindung = &bindung::tAUlang},
            {.Schluessel = QStringLiteral("ABoden"),
             .Glied = &P::ABoden,
             .Stellen = 2,
             .Bindung = &bindung::ABoden},
            {.Schluessel = QStringLiteral("GebäudeH"),
             .Glied = &P::GebaeudeH,
             .Stellen = 2,
             .Vorgabe = 10,
             .Bindung = &bindung::GebaeudeH},
            {.Schluessel = QStringLiteral("GebäudeL"),
             .Glied = &P::GebaeudeL,
             .Stellen = 2,
             .Bindung = &bindung::GebaeudeL},
            {.Schluessel = QStringLiteral("GebäudeB"),
             .Glied = &P::GebaeudeB,
             .Stellen = 2,
             .Bindung = &bindung::GebaeudeB},
            {.Schluessel = QStringLiteral("LambdaErdreich"),
             .Glied = &P::LambdaErdreich,
             .Stellen = 2,
             .Vorgabe = 1.2,
             .Bindung = &bindung::LambdaErdreich},
            {.Schluessel = QStringLiteral("Windschwach"),
             .Glied = &P::Windschwach,
             .Art = Art::Schalter,
             .Vorgabe = 1},
            {.Schluessel = QStringLiteral("normaleLage"),
             .Glied = &P::normaleLage,
             .Art = Art::Schalter,
             .Vorgabe = 1},
            {.Schluessel = QStringLiteral("Einzelhaustyp"),
             .Glied = &P::Einzelhaustyp,
             .Art = Art::Schalter,
             .Vorgabe = 1},
            {.Schluessel = QStringLiteral("Grundwassertiefe"),
             .Glied = &P::Grundwassertiefe,
             .Bindung = &bindung::Grundwassertiefe},
            {.Schluessel = QStringLiteral("pnr"), .Glied = &P::pnr, .Art = Art::Text, .Abschnitt = d},
            {.Schluessel = QStringLiteral("pstrasse"),
             .Glied = &P::pstrasse,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("port"),
             .Glied = &P::port,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("pb1"), .Glied = &P::pb1, .Art = Art::Text, .Abschnitt = d},
            {.Schluessel = QStringLiteral("pb2"), .Glied = &P::pb2, .Art = Art::Text, .Abschnitt = d},
            {.Schluessel = QStringLiteral("bname"),
             .Glied = &P::bname,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("bstrasse"),
             .Glied = &P::bstrasse,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("bort"),
             .Glied = &P::bort,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("aname"),
             .Glied = &P::aname,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("astrasse"),
             .Glied = &P::astrasse,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("aort"),
             .Glied = &P::aort,
             .Art = Art::Text,
             .Abschnitt = d},
            {.Schluessel = QStringLiteral("Klimazone5h"),
             .Glied = &P::Klimazone5h,
             .Bindung = &bindung::Klimazone5h,
             .Gilt = ProjektInZone5,
             .Geschrieben = ProjektInZone5,
             .Gelesen = ProjektInZone5},
            {.Schluessel = QStringLiteral("Klimazone5N"),
             .Glied = &P::Klimazone5N,
             .Art = Art::Schalter,
             .Vorgabe = 1,
             .Geschrieben = ProjektInZone5,
             .Gelesen = ProjektInZone5},
    };
    // With the default zone 1, the Geschrieben and Gelesen predicates of both zone-5 entries fail.
    // Klimazone5N has no Gilt, and Klimazone5h has no default.
    return felder;
}

namespace {

// Compares two record lists element by element and stops at the first difference. Lists of
// different size differ at once. Two empty lists are equal because the loop never runs.
template<class Satz>
bool listenGleich(const QList<Satz> &A, const QList<Satz> &B)
{
    if (A.size() != B.size()) {
        return false;
    }
    // Lists that share their records (a copy not written to since) hold the same.
    if (A.constData() == B.constData()) {
        return true;
    }
    // The value table is fetched once, outside the loop, and then used for every pair.
    const Satzwerte<Satz> &werte = WerteVon<Satz>();
    for (qsizetype i = 0; i < A.size(); ++i) {
        // Each pair must pass both the WerteVon comparison and RohGleich. Because elements are
        // paired by position, the same records in another order count as different.
        if (!werte.Gleich(A.at(i), B.at(i)) || !RohGleich(A.at(i), B.at(i))) {
            return false;
        }
    }
    return true;
}

} // namespace

// Two k-value entries are equal when their own fields match and their Wandteile layers match pair
// by pair in the same order. Equal fields with different layer lists therefore compare as
// different.
template<>
bool SatzGleich<tKwert>(const tKwert &A, const tKwert &B)
{
    return WerteVon<tKwert>().Gleich(A, B) && RohGleich(A, B)
           && listenGleich(A.Wandteile, B.Wandteile);
}

// Room equality covers the room's own fields and then its six nested lists, surfaces first. The &&
// chain stops at the first failing part, so no list is walked once the room fields already differ.
bool RaumGleich(const tRaum &A, const tRaum &B)
{
    return WerteVon<tRaum>().Gleich(A, B) && RohGleich(A, B) && listenGleich(A.Waende, B.Waende)
           && listenGleich(A.Personen, B.Personen) && listenGleich(A.Beleuchtung, B.Beleuchtung)
           && listenGleich(A.Stoffe, B.Stoffe) && listenGleich(A.Maschinen, B.Maschinen)
           && listenGleich(A.Anlagen, B.Anlagen);
}

} // namespace frigano
