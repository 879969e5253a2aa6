#pragma once

#include "rohtexte.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace frigano {

class tEtage;
class tProjekt;
struct tFenster;
class DruckDokument;
class TIniFile2;
class VdiTabellen;

// One surface of a room. Typ is the surface kind 0..8 (WandTyp in konstanten.h), HR an
// orientation text of Himmelsrichtungen. Lengths in m, areas in m², U-values in W/m²K.
struct tWand
{
    int Typ = 0; // surface kind 0..8, "AW" by default
    int Anz = 1; // number of identical surfaces
    int Bauart = 1; // construction class 1..6 of "AW"/"DA"; 0 = the room class
    int abso = 0; // colour index: "AW" 0..3 (Wandfarben), "DA" 0..2 (Dachfarben)
    int z = 0; // time shift of the equivalent temperature differences, h
    QString tnr = QStringLiteral("30"); // neighbour temperature (cooling): "°C" or "g[+-K]"
    double tnrh = 20.0; // neighbour temperature for the heating load, °C
    double kWert = 0.0; // U-value resolved by tRaum::acalc; -1 = Ks names nothing
    double Breite = 0.0; // m
    double Hoehe = 0.0; // m
    double Flaeche = 0.0; // net area set by tRaum::acalc, m²
    QString HR = QStringLiteral("-"); // orientation
    QString Ks; // U-value: a number or a title of tProjekt::KWerte
    bool Abzug = false; // opening deducted from the next surface (file key "-")
    QString fenstertyp = QStringLiteral("-"); // window type title ("AF" only)
    bool FBS = false; // all-day shading; for "FB": borders on outdoor air
    double Kuehllast = 0.0; // share of the external cooling load of the last hour, W
    double Heizlast = 0.0; // transmission heat loss of the last heating load, W
    double FugenL = 0.0; // joint length, m
    double FugenA = 0.0; // joint permeability
    bool Anstrom = true; // exposed to wind
    bool erde = false; // touches the ground
    Rohtexte Roh{}; // stored texts of its numbers that are no number
};

// What a window surface ("AF") takes from its window type: the U-value text Ks, Breite, Hoehe,
// FugenL and FugenA (tRaum::acalc before every calculation). A cleared window type
// (tFenster()) clears them.
void FensterdatenUebernehmen(tWand &W, const tFenster &Fenstertyp);

// Persons. Von/Bis are hours 1..24 (a span may wrap past midnight); Von -1 = while persons
// are present, -2 = inside the short-method operating span (tRaum::SiBereich).
struct tPerson
{
    int Von = 0;
    int Bis = 0;
    int Anz = 0; // number of persons
    int Aktiv = 1; // activity level 1, 3 or 4
    Rohtexte Roh{}; // stored texts of its numbers that are no number

    bool operator==(const tPerson &) const = default;
};

// Lighting; Von/Bis as for tPerson.
struct tBeleuchtung
{
    int Von = 0;
    int Bis = 0;
    int P = 0; // installed power, W
    int kA = 50; // convective share, %
    double L = 1.0; // simultaneity factor 0..1
    double Mueh = 1.0; // room load degree µb 0..1
    Rohtexte Roh{}; // stored texts of its numbers that are no number

    bool operator==(const tBeleuchtung &) const = default;
};

// Kinds of a tStoff entry (tStoff::Typ).
enum StoffArt : int {
    StoffDurchsatz = 0, // material throughput, M in kg/s
    StoffNachbarluft = 1, // air from a neighbour room, M in m³/h
    StoffAussenluft = 2, // outdoor air, M in m³/h
    StoffFestlast = 3, // a fixed load, M in W
};

// Material throughput and air flows; Von/Bis as for tPerson.
struct tStoff
{
    int Von = 0;
    int Bis = 0;
    int Typ = StoffDurchsatz; // StoffArt
    int tein = 0; // entry temperature, °C (kind 1: the neighbour's air temperature)
    int taus = 0; // exit temperature, °C
    int kA = 50; // convective share, %
    double M = 0.0; // kind 0: kg/s; kinds 1 and 2: m³/h; kind 3: W
    double c = 1.0; // specific heat capacity, kJ/kgK
    Rohtexte Roh{}; // stored texts of its numbers that are no number

    bool operator==(const tStoff &) const = default;
};

// Kinds of a tMaschine entry (tMaschine::Typ).
enum MaschinenArt : int {
    MaschineMotor = 0, // machine or motor: P is the shaft power, divided by eta
    MaschineGeraet = 1, // appliance: P is given directly
};

// Machines and appliances; Von/Bis as for tPerson.
struct tMaschine
{
    int Von = 0;
    int Bis = 0;
    int P = 0; // rated power, W
    int kA = 50; // convective share, %
    int Typ = MaschineMotor; // MaschinenArt
    int Anz = 1; // count
    int l = 100; // simultaneity factor, %
    double mueh = 1.0; // load degree µ
    double eta = 1.0; // mean motor efficiency η
    QString Text; // description
    Rohtexte Roh{}; // stored texts of its numbers that are no number

    bool operator==(const tMaschine &) const = default;
};

// Plant operating time; Von/Bis as for tPerson.
struct tAnlage
{
    int Von = 0;
    int Bis = 0;
    int Cool = 0; // cooling limit, W; below 1 = no limit
    int Heat = 0; // heating limit, W; below 1 = no limit
    Rohtexte Roh{}; // stored texts of its numbers that are no number

    bool operator==(const tAnlage &) const = default;
};

// Index 0..9 of Text among "-", "N", "NO", "O", "SO", "S", "SW", "W", "NW", "H" (exact,
// case-sensitive); -1 for any other text.
int HimmelsrichtungIndex(const QString &Text);

// Control of the room temperature (tRaum::Regelung).
enum RegelungArt : int {
    RegelungKonstant = 0, // constant set temperature
    RegelungGleitend = 1, // set temperature gliding with the outdoor air (DIN 1946 part 2)
    RegelungAus = 2, // plant off: the room floats freely (computer method)
};

// Rows of tRaum::Ergebnisse. S: written by the short method, C: by the computer method.
// Loads in W, cooling positive in both methods.
enum ErgebnisZeile : int {
    ErgKorrektur = 0, // S: correction of the equivalent temperature differences, K
    ErgAussenluft = 1, // S, C: outdoor air temperature of the hour, °C
    ErgPersonen = 2, // S: persons, sensible load, W
    ErgPersonenLatent = 3, // S, C: persons, latent heat, W
    ErgPersonenDampf = 4, // S, C: persons, vapour release, g/h
    ErgBeleuchtung = 5, // S: lighting, W
    ErgStoffe = 6, // S: material throughput, neighbour-room and outdoor air, W
    ErgMaschinen = 7, // S: machines and appliances, W
    ErgInnen = 8, // S: inner load, rows 2 + 5 + 6 + 7 + QNachbarraum, W
    ErgWaende = 9, // S: outer walls, roofs, ground, outdoor-air floors; C: the last two, W
    ErgFensterTrans = 10, // S: window transmission; C: convective window radiation, W
    ErgFensterStrahlung = 11, // S: window radiation; C: its radiative share, W
    ErgAussen = 12, // S: outer load, rows 9 + 10 + 11, W
    ErgGesamt = 13, // S: rows 8 + 12; C: WL(k) in hours in which a plant runs, else 0, W
    ErgWL1 = 14, // C: WL1, load of the imposed convective gains, W
    ErgWL2 = 15, // C: WL2, of the convective heat potentials (neighbours, air flows), W
    ErgWL3 = 16, // C: WL3, of the room air temperature, W
    ErgWL4 = 17, // C: WL4, of the outdoor air before the windows, W
    ErgWL5 = 18, // C: WL5, of the combined outdoor temperature of opaque surfaces, W
    ErgWL6 = 19, // C: WL6, of the radiation absorbed inside, W
    ErgWLk = 20, // C: the load WL(k) that holds the set temperature, W
    ErgIstTemperatur = 21, // C: actual room temperature, °C
    ErgSollTemperatur = 22, // C: set temperature of the hour, °C
};

// Every member of a record as one tuple, for the tests that tie a record's table (satzfelder.h)
// to its members; defined by them.
template<class Satz>
struct Gliederansicht;

// One room: header values, surfaces, internal loads, plant times and the results the
// calculations leave in it. Temperatures in °C, loads in W, lengths in m, areas in m²,
// volumes in m³, air flows in m³/h. A new room has Titel "-", Typ 0, Bauart 1, Anzahl 1,
// Moeblierung 20, Solltemp 26, VzuT 18, TAbluftstrom 20, tNormI 20, BetaMin 0.5 (the
// project file's defaults but Titel, Typ and Bauart) and every other field 0 / false /
// empty.
class tRaum
{
public:
    static constexpr int ErgebnisZeilen = 23; // rows 0..22 of Ergebnisse (ErgebnisZeile)

    tEtage *Etage = nullptr; // the room's floor, not owned
    QString Titel = QStringLiteral("-");
    QString memo;
    int Anzahl = 1; // number of identical rooms
    int Typ = 0; // bit set: 1 heating load, 2 cooling load
    int Bauart = 1; // 0..5: room class 1..6; 6..9: room type XL, L, M, S
    int Raumtypindex = 0; // 0..3 (XL, L, M, S), set by Raumtyp
    int Raumklasse = 0; // 1..6, set by Raumtyp
    int Zone5Offset = 0; // temperature offset of climate zone 5 in K, set by Raumtyp
    int Regelung = RegelungKonstant; // RegelungArt
    int Tage = 0; // simulated days of the computer method
    int Moeblierung = 20; // furnishing, %
    double RaumH = 0.0; // room height
    double RaumB = 0.0; // room width
    double RaumL = 0.0; // room length
    double RaumD = 0.0; // ceiling thickness
    double Umschliessungsflaeche = 0.0; // enclosing area, set by acalc
    double Solltemp = 26.0; // set temperature

    QList<tPerson> Personen;
    QList<tWand> Waende; // in entry order: openings precede the surface they are deducted from
    QList<tBeleuchtung> Beleuchtung;
    QList<tStoff> Stoffe;
    QList<tMaschine> Maschinen;
    QList<tAnlage> Anlagen;

    bool VZuermitteln = false; // determine the supply-air volume flow (computer method)
    int VzuT = 18; // supply-air temperature for that
    int SiBereich = 0; // short-method span: 0 8-16 h, 1 8-20 h, 2 7-12+14-17, 3 6-12+14-18
    double QNachbarraum = 0.0; // transmission load to neighbour rooms (short method)

    int JahresMaxKuehllast = 0; // largest cooling load over the months of a building run
    int JahresMaxMonat = 0; // its month 1..12
    int JahresMaxStunde = 0; // its hour 1..24
    int MaxKuehllastStunde = 0; // hour of the daily maximum cooling load
    int MaxKuehllast = 0; // daily maximum cooling load (positive)
    int MaxWaermelast = 0; // daily maximum heat load
    int MaxWaermelastStunde = 0;

    int VAbluftstrom = 0; // exhaust-air volume flow
    int TAbluftstrom = 20; // temperature of the air flowing in for it
    int Innentueren = 0; // inner doors entered
    int InnentuerenGezaehlt = 0; // sum of Anz of the "IT" surfaces, set by acalc
    int tNormAKorrigiert = 0; // norm outdoor temperature corrected by BauartH, set by acalc
    int Lueftungswaermebedarf = 0; // ventilation heat demand of the heating load
    int tNormI = 20; // norm inside temperature
    int BauartH = 0; // building heaviness 0 leicht, 1 schwer, 2 sehr schwer
    double HoeheErde = 0.0; // height above ground
    double VRaum = 0.0; // room volume
    double ARaum = 0.0; // floor area
    double BetaMin = 0.5; // minimum air change rate, 1/h
    bool unbeheizt = false;
    bool TuerMitSchwelle = false; // inner doors tight; kept in memory only
    Rohtexte Roh{}; // stored texts of its head's numbers that are no number

    // Hourly results: Zeile 0..22 (ErgebnisZeile), Stunde 1..24. Either index outside its
    // range throws RangeError.
    double Ergebnisse(int Zeile, int Stunde) const
    {
        return m_ergebnisse[ergebnisIndex(Zeile, Stunde)];
    }
    double &Ergebnisse(int Zeile, int Stunde) { return m_ergebnisse[ergebnisIndex(Zeile, Stunde)]; }

    // KopiereTeileNach(Ziel, true, true, true, true, true, true, true).
    void KopiereNach(tRaum &Ziel) const;
    // Copies the chosen parts into Ziel. Kopf copies the floor and the members of the room's
    // table that go with the head (Felder<tRaum>, MitKopf): the header values, the door
    // threshold, the counted inner doors, the enclosing area, the simulated days and the yearly
    // maxima, but not memo, the values derived by Raumtyp, tNormAKorrigiert,
    // Lueftungswaermebedarf, QNachbarraum, Ergebnisse or the daily maxima. Each list switch
    // replaces Ziel's list by a copy of this room's list.
    void KopiereTeileNach(tRaum &Ziel,
                          bool Kopf,
                          bool MitWaenden,
                          bool MitPersonen,
                          bool MitBeleuchtung,
                          bool MitStoffen,
                          bool MitMaschinen,
                          bool MitAnlagen) const;

    // Turns the orientations "N".."NW" of "AW", "AF", "AT", "IW" and "IT" by n steps of 45°
    // clockwise (n = 0..7). "-", "H", unknown texts and other kinds stay. n outside 0..7 or a
    // surface Typ outside 0..8 throws RangeError and changes nothing.
    void Drehen(int n);
    // Mirrors the same orientations about Achse 0 N-S, 1 NO-SW, 2 O-W, 3 SO-NW. Achse outside
    // 0..3 or a surface Typ outside 0..8 throws RangeError and changes nothing.
    void Spiegeln(int Achse);

    // Prepares the surfaces: copies window data from the project's window types, resolves
    // kWert, computes the net areas (openings flagged Abzug are deducted from the next
    // surface that is neither a window nor flagged), InnentuerenGezaehlt and
    // tNormAKorrigiert. Returns the enclosing area in m². A surface Typ outside 0..8 throws
    // RangeError.
    double acalc(const tProjekt &projekt);

    // Defined with the guideline tables (vditabellen.cpp).
    // Sets Raumtypindex, Raumklasse and, in climate zone 5, Zone5Offset.
    void Raumtyp(const tProjekt &projekt);
    // Outdoor air temperature in °C; Monat 1..12, Index 1..26 (25 maximum, 26 mean).
    double Aussentemperatur(const VdiTabellen &t, int Zone, int Monat, int Index) const;
    // The construction class of an outer wall or roof: its own, or the room's when it has none
    // (0, or -1 for the class "-").
    int Wandklasse(const tWand &W) const { return W.Bauart < 1 ? Raumklasse : W.Bauart; }
    // Equivalent temperature difference in K of an outer wall or roof; Stunde wraps once.
    double Aequivalenttemperatur(
            const VdiTabellen &t, bool Dach, int Gruppe, int Zeile, int Stunde) const;
    // The 24 hours of Aequivalenttemperatur for Gruppe and Zeile, hour Stunde at
    // [Stunde - 1], for a calculation that reads every hour; RangeError as there.
    const double *AequivalenttemperaturZeile(const VdiTabellen &t,
                                             bool Dach,
                                             int Gruppe,
                                             int Zeile) const;
    // Cooling-load factor of an internal load with convective share kA in %.
    double KuehllastfaktorSi(
            const VdiTabellen &t, int Raumtyp, bool FuenfzigProzent, int Stunde, int kA) const;

    // Report pages (berichtseiten.cpp); they write into Druck.
    // Page head of room reports: project number, designation, editor and, when the room has
    // a floor, floor, room and change date.
    void druckkopf(DruckDokument &Druck, const tProjekt &projekt) const;
    // Head of a calculation report: page head, heading BerichtTitel, climate zone (zone 5
    // with its altitude, region and offset), month with its daily mean outdoor temperature,
    // room type, class, furnishing and set temperature. edv: computer method, else the short
    // method; Stunde 1..24 prints the hour, 0 none. Raumtyp must have run; a Monat of the
    // project outside 1..12 (but above 0) throws RangeError.
    void Berechnungskopf(DruckDokument &Druck,
                         const tProjekt &projekt,
                         const VdiTabellen &t,
                         const QString &BerichtTitel,
                         bool edv,
                         int Stunde) const;
    // The properties report "Kühllast - Raum - Eigenschaften": runs Raumtyp, then lists the
    // surfaces, persons, lighting, materials, machines and plant times. Reads the fields
    // acalc prepares; callers run acalc first. A surface Typ outside 0..8 or a colour index
    // outside its table throws RangeError.
    void DruckEigenschaften(DruckDokument &Druck,
                            const tProjekt &projekt,
                            const VdiTabellen &t,
                            bool edv);

    // Project file (projektdatei.cpp); Sektion is the room's section.
    // Exchanges the header keys: Lesen reads them with the file's defaults (Titel empty,
    // Typ 3, Anzahl 1, Bauart 0, VzuT 18, BetaMin 0.5, TAbluftstrom 20, an absent "ARaum" =
    // RaumL × RaumB), else writes them. Sets Ini's exchange direction.
    void KopfdatenIni(TIniFile2 &Ini, const QString &Sektion, bool Lesen);
    // Reads the header and the six lists; absent keys give their defaults, a number whose
    // stored text is no number the value that stands for one (Rohtexte, kept in Roh). False
    // with Fehler when the lists cannot be read whole: a count that holds no whole number, is
    // negative or does not name exactly the records the section holds keys for, or a surface
    // whose Typ is no number or lies outside 0..8; the room then holds part of the section
    // and is to be dropped. TuerMitSchwelle is not stored and reads as false.
    bool Laden(TIniFile2 &Ini, const QString &Sektion, QString *Fehler = nullptr);
    // Writes the header, then each list's count and records. A surface Typ outside 0..8
    // throws RangeError before anything is written.
    void Speichern(TIniFile2 &Ini, const QString &Sektion);

    // Heating load after DIN 4701 (heizlast.cpp). Runs acalc, then, for an unheated room,
    // NebenraumTemperatur and returns its temperature in °C; otherwise sets every surface's
    // Heizlast (W; -1000 = no value: a girder, a ground surface without building dimensions
    // or U-value) and Lueftungswaermebedarf (W) and returns the norm heat demand in W,
    // rounded. With drucken the report, ending in Schimmelfeuchte, goes to Druck; without it
    // nothing is written and the results are the same. Missing building data, zero areas and
    // unknown U-values give report notes, never NaN. A ventilation heat demand or norm heat
    // demand that leaves the int range (or a temperature that is not finite) sets Ueberlauf;
    // Lueftungswaermebedarf then holds 0 and the report is not to be shown.
    double heizlast(DruckDokument &Druck, const tProjekt &projekt, bool drucken);
    // Temperature in °C that an unheated room settles at between its neighbours (tnrh) and
    // the outdoor air (DIN 4701 section 7.6), from the fields acalc prepared; writes its
    // report when drucken. With no surfaces and no air change (denominator 0) it returns 100
    // and sets NennerNull; every display then shows "Nenner Null" instead of a temperature.
    double NebenraumTemperatur(DruckDokument &Druck, const tProjekt &projekt, bool drucken);
    // Writes the mould check: per surface the largest room air humidity in % before its
    // inner face gets damp (outer surfaces against θa', ground against (θAL + θGW) / 2,
    // inner ones against their tnrh), and the room's value: the smallest figure, with that
    // surface's row; 0 when no surface has one. Reads kWert and tNormAKorrigiert as acalc
    // left them; surfaces without a U-value are named in a note.
    void Schimmelfeuchte(DruckDokument &Druck, const tProjekt &projekt) const;

    // Cooling load after VDI 2078 (kuehllast.cpp) for the project's month: edv runs the
    // computer method, else the short method; details is not used by either. Runs Raumtyp
    // and acalc, sets Tage to 14 and writes Ergebnisse (the rows of the chosen method; the
    // others keep their values), the four maxima fields (W, hour 1..24, 0 = none) and, in
    // the short method, QNachbarraum (W); appends the report to Druck (the caller clears it
    // and may switch its recording off). Solltemp is the same afterwards. Input that cannot
    // be computed (month, zone, Bauart, surface kind, colour or class, SiBereich of the
    // short method outside their ranges) gives only the room head (druckkopf), the method's
    // title and "Berechnung nicht möglich: ..." lines and changes no result, as the computer
    // method's "Keine Wände angegeben" for a room without counted surfaces; dubious input is computed and named in "Hinweis: ..." lines at the
    // end. An hourly total or maximum that leaves the int range (or is not finite) sets
    // Ueberlauf and leaves the four maxima fields at 0; the report is then not to be shown.
    void kuehllast(DruckDokument &Druck,
                   const tProjekt &projekt,
                   const VdiTabellen &t,
                   bool edv,
                   bool details);

    // Set by heizlast and NebenraumTemperatur: true when the last run was an unheated room
    // whose temperature has a denominator of 0 (its result 100 is then no temperature).
    bool NennerNull = false;

    // Set by heizlast and kuehllast: the first result that leaves the room's whole-number
    // result fields (not finite, or beyond ±2,147,483,647 W; see ErgebnisImBereich), or an
    // unheated room's temperature that is not finite. The room is then not computable: the
    // fields that result would fill hold 0. Unset after a run whose results all fit.
    std::optional<double> Ueberlauf;

private:
    template<class Satz>
    friend struct Gliederansicht;

    // The calculations read and write the results hour by hour: the check stays inline.
    static size_t ergebnisIndex(int Zeile, int Stunde)
    {
        if (Zeile < 0 || Zeile >= ErgebnisZeilen || Stunde < 1 || Stunde > 24) [[unlikely]] {
            ergebnisIndexFehler(Zeile, Stunde);
        }
        return static_cast<size_t>(Zeile * 24 + Stunde - 1);
    }
    [[noreturn]] static void ergebnisIndexFehler(int Zeile, int Stunde);

    std::array<double, ErgebnisZeilen * 24> m_ergebnisse{}; // row by row, hours 1..24
};

} // namespace frigano
