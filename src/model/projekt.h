#pragma once

#include "etage.h"
#include "rohtexte.h"
#include "verweisindex.h"

#include <QList>
#include <QString>

#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace frigano {

class DruckDokument;
class TIniFile2;

// One layer of a layered U-value entry.
struct tKwertwandteil
{
    QString Titel; // layer name
    double s = 0.0; // thickness, m
    double lambda = 0.0; // thermal conductivity, W/mK
    double c = 0.0; // specific heat capacity, kJ/kgK
    double roh = 0.0; // density, kg/m³
    double mueh = 0.0; // vapour diffusion resistance factor µ
    Rohtexte Roh{}; // stored texts of its numbers that are no number
};

// One entry of the project's U-value catalogue.
struct tKwert
{
    double k = 0.0; // U-value, W/m²K
    double Ri = 0.13; // inner surface resistance, m²K/W
    double Ra = 0.04; // outer surface resistance, m²K/W
    QString Titel = QStringLiteral("-"); // short title surfaces refer to (tProjekt::KwertTitelForm)
    QString Text; // description
    int Typ = 0; // 1 = built up from Wandteile, else k given directly
    QList<tKwertwandteil> Wandteile; // layers, used only when Typ is 1
    Rohtexte Roh{}; // stored texts of its numbers that are no number
};

// One window type of the project's catalogue. Lengths in m.
struct tFenster
{
    QString titel = QStringLiteral("-"); // designation window surfaces refer to
    double Breite = 0.0; // clear width
    double Hoehe = 0.0; // height of the wall opening
    double fugenLaenge = 1.0; // joint length of one unit
    double fugendurch = 0.431; // joint permeability
    double b = 0.0; // transmission factor b of glazing with sun protection
    double gV = 1.0; // glass share of the window area, 0..1
    double bSz = 0.0; // transmission factor of the sun protection
    int bBauart = 0; // glass kind 0..18 of the glazing dialog
    int gVBauart = 0; // window construction 0..7; 0 = entered directly
    int gVabzug = 0; // deductions for transoms, mullions and glazing bars
    int szabwatt = 0; // load in W from which the sun protection is drawn
    int SZinnen = 0; // convective share of the sun protection in %: 5 none/outside, 50 inside
    QString kwerts = QStringLiteral("2"); // U-value: a number or a U-value catalogue title
    QString bSzbauart; // sun-protection devices, comma-separated 0..14
    double fb = 0.0; // four dimensions of the window drawing
    double fc = 0.0;
    double fd = 0.0;
    double ff = 0.0;
    Rohtexte Roh{}; // stored texts of its numbers that are no number
};

// One entry of the project's time-range list: Typ 0 is a span of hours uhrvon..uhrbis
// (1..24, wrapping past midnight when uhrvon > uhrbis; uhrvon -1 = while persons are present,
// -2 = the short-method span). Other kinds carry no hours.
struct ZeitraumEintrag
{
    int Typ = 0;
    int uhrvon = 1;
    int uhrbis = 24;
};

// The project's floors, each with its rooms, and its time ranges, in file order. They have one
// owner and addresses that tree rows and the working room refer to, so they are never copied,
// only moved (a load's fresh project replacing the running one).
struct Raumbestand
{
    Raumbestand() = default;
    Raumbestand(const Raumbestand &) = delete;
    Raumbestand &operator=(const Raumbestand &) = delete;
    Raumbestand(Raumbestand &&Andere) noexcept;
    Raumbestand &operator=(Raumbestand &&Andere) noexcept;
    ~Raumbestand() = default;

    // The catalogue titles the rooms' surfaces name (tProjekt::RaumLiestFenstertyp,
    // RaumLiestKwert); declared first, so that it outlives the rooms that tell it they go.
    std::unique_ptr<Verweisindex> Verweise = std::make_unique<Verweisindex>();
    // Moves whenever a room may have changed (Projektraum); declared before the rooms too.
    std::unique_ptr<Raumstand> Raeumestand = std::make_unique<Raumstand>();
    std::vector<std::unique_ptr<tEtage>> Etagen;
    std::vector<std::unique_ptr<ZeitraumEintrag>> Zeitraeume;
};

// The titles of a catalogue in the form it keeps them (tProjekt::TitelForm): the U-value
// entries' titles and their layers' names, the window types' titles, as the pages store them.
// What a load reads from a file is made so once, so that every title is compared one way.
void TitelAngleichen(QList<tKwert> &Katalog);
void TitelAngleichen(QList<tFenster> &Katalog);

class Fenstertypindex;

// The index of window-type titles a command set up for a project (Fenstertypindex). A moved
// project has none, and moving one in leaves the target's own.
struct Fenstertypverweis
{
    const Fenstertypindex *Index = nullptr;

    Fenstertypverweis() = default;
    Fenstertypverweis(const Fenstertypverweis &) noexcept { }
    Fenstertypverweis &operator=(const Fenstertypverweis &) noexcept { return *this; }
    ~Fenstertypverweis() = default;
};

// Who names a catalogue record (tProjekt::TitelGenanntVon): a room (Name its title), a window
// type (Name its title), or nothing.
struct Katalognutzer
{
    enum class Art { Keiner, Raum, Fenstertyp };
    Art Wer = Art::Keiner;
    QString Name;
};

// The project's head data and catalogues, a value of its own: addresses, head data, climate
// settings of the cooling load, building data of the heating load, the U-value and the
// window-type catalogue. Its members are declared once in its table (Felder<Projektkopf>,
// satzfelder.h), the catalogues aside. A new head has the defaults given below. Temperatures
// in °C, lengths in m, areas in m².
struct Projektkopf
{
    // Address block.
    QString pnr; // project number
    QString pstrasse; // building site: street
    QString port; // building site: postcode and place
    QString pb1; // project designation, two lines
    QString pb2;
    QString bname; // client
    QString bstrasse;
    QString bort;
    QString aname; // planner
    QString astrasse;
    QString aort;

    // Project head.
    QString Bearbeiter;
    QString BeDatum; // creation date
    QString ChDatum; // change date
    QString Bemerkung;

    QList<tKwert> KWerte;
    QList<tFenster> Fenster;

    // Cooling load.
    int Uhrzeit = 0; // hour 1..24 of the single-hour calculation; 0 = hour of the maximum
    int Monat = 7; // month 1..12
    int Klimazone = 1; // cooling-load zone 1..5
    int Klimazone5h = 0; // altitude of a zone-5 site above sea level, m
    bool WerteEDV = true; // computer method for room page, building and annual course
    bool Klimazone5N = true; // zone-5 site in north or west Germany (else south)
    QString OrtK; // place after VDI 2078

    // Heating load (DIN 4701).
    int tWasser = 10; // mean groundwater temperature in winter
    int tAUlang = 5; // mean outdoor temperature of a longer cold period
    int Grundwassertiefe = 0; // depth from the building to the groundwater, m
    int tNormA = -10; // norm outdoor temperature
    bool Einzelhaustyp = true; // detached-house type I (else terraced type II)
    bool Windschwach = true; // low-wind region (else "windstark")
    bool normaleLage = true; // normal situation (else exposed)
    double LambdaErdreich = 1.2; // thermal conductivity of the soil, W/(m K)
    double GebaeudeL = 0.0; // length of the heated building (file key "GebäudeL")
    double GebaeudeB = 0.0; // width of the heated building (file key "GebäudeB")
    double ABoden = 0.0; // heated ground area of the building, m²
    double GebaeudeH = 10.0; // building height (file key "GebäudeH")
    QString OrtH; // place after DIN 4701
    Rohtexte Roh{}; // stored texts of its numbers that are no number

    // Project file (projektdatei.cpp).
    // Exchanges the project keys of "Allgemein", then the address keys of "AllgemeinD" (the
    // rows of Felder<Projektkopf> but the zone-5 keys): Lesen reads them (an absent key gives
    // the default of a new project), else writes them. Sets Ini's exchange direction.
    void AllgemeinIni(TIniFile2 &Ini, bool Lesen);
    // Reads the project's head: AllgemeinIni, a "Monat" outside 1..12 as 7 (one that is no
    // number stays so), "Klimazone5h" and "Klimazone5N" in zone 5 (else their defaults),
    // "kWertAnzahl" and the U-value catalogue of "kWert", its titles made alike
    // (TitelAngleichen); the window types stay. False with Fehler, the head unchanged,
    // when Ini's file could not be read or unpacked (Ini then never saves over it) or the
    // catalogue cannot be read whole: a count that holds no whole number, is negative or does
    // not name exactly the entries (or an entry's layers) the file holds keys for.
    bool Laden(TIniFile2 &Ini, QString *Fehler = nullptr);
    // Writes AllgemeinIni, in zone 5 "Klimazone5h" and "Klimazone5N", "kWertAnzahl" and the
    // catalogue.
    void Speichern(TIniFile2 &Ini) const;
};

// The project: its head data and catalogues (Projektkopf) and its building, the floors with
// their rooms and the time ranges (Gebaeude). The building has one owner, so a project is
// never copied: a copy says what it copies (Kopf(), or a project made of a head, without a
// building); it is moved whole (a load's fresh project replacing the running one).
class tProjekt : public Projektkopf
{
public:
    tProjekt() = default;
    // A project of Kopf's head data and catalogues without floors or time ranges.
    explicit tProjekt(const Projektkopf &Kopf)
        : Projektkopf(Kopf)
    { }
    tProjekt(const tProjekt &) = delete;
    tProjekt &operator=(const tProjekt &) = delete;
    tProjekt(tProjekt &&) noexcept = default;
    tProjekt &operator=(tProjekt &&) noexcept = default;
    ~tProjekt() = default;

    // The head data and catalogues, the building aside.
    Projektkopf &Kopf() { return *this; }
    const Projektkopf &Kopf() const { return *this; }

    Raumbestand Gebaeude;

    // A new floor named Name after the last one.
    tEtage &EtageAnfuegen(const QString &Name);
    // A new room titled Titel after the last room of Etage (a floor of this project); its
    // floor is Etage.
    Projektraum &RaumAnfuegen(tEtage &Etage, const QString &Titel);
    // The floor and its rooms leave the project; nothing for one it does not hold.
    void EtageLoeschen(const tEtage *Etage);
    // The room leaves its floor; nothing for one the project does not hold.
    void RaumLoeschen(const Projektraum *Raum);
    // Some floor holds a room.
    bool HatRaeume() const;
    // A mark of the rooms (Raumstand): the same value while no room was taken for changing,
    // added or removed; never a value of another time or project.
    quint64 RaumMarke() const { return Gebaeude.Raeumestand->Wert(); }
    // A new time range after the last one.
    ZeitraumEintrag &ZeitraumAnfuegen(const ZeitraumEintrag &Zeitraum);
    // The time range leaves the list; nothing for one the project does not hold.
    void ZeitraumLoeschen(const ZeitraumEintrag *Zeitraum);
    // Whether a calculation of some room reads the window type titled Titel (a window of
    // that type), or the U-value entry titled Titel (a surface naming it, or a window whose
    // window type, as FensterZuTitel finds it, names it in kwerts). Costs nothing per room
    // that did not change since the last question, and as much with every window type named
    // as with few (the catalogue is looked at once). False for an empty title.
    bool RaumLiestFenstertyp(const QString &Titel) const;
    bool RaumLiestKwert(const QString &Titel) const;
    // Whether one of the window types titled Typen, as FensterZuTitel finds it, names the
    // U-value entry titled Titel in kwerts.
    bool FenstertypLiestKwert(const QStringList &Typen, const QString &Titel) const;
    // Who names the record titled Titel of the window-type catalogue (Wandbezug::Fenstertyp)
    // or of the U-value catalogue (Wandbezug::Kwert), as a calculation follows the names
    // (WandVerweis; a window type by its U-value text): the first room, in the project's order,
    // with a surface naming it; else, for a U-value entry, the first window type naming it,
    // whether a window uses that type or not. Nothing for an empty title.
    Katalognutzer TitelGenanntVon(Wandbezug Katalog, const QString &Titel) const;

    // The one lookup of a window type by a window's reference: the first whose titel equals
    // FensterTitel(Titel); nullptr when there is none. While a Fenstertypindex of the project
    // lives it takes constant time.
    const tFenster *FensterZuTitel(const QString &Titel) const;
    // The window type FensterZuTitel finds; without a match LeererFenstertyp.
    const tFenster &FensterVonTitel(const QString &Titel) const;
    // A window type with every field cleared (empty texts, zero numbers), as one that has gone
    // from the catalogue reads: it leaves no joint data or U-value text behind.
    static const tFenster &LeererFenstertyp();

    // The form of the titles of both catalogues, which they keep and every reference is put
    // into before it is compared with them: without control characters (which the pages' text
    // fields drop) and trimmed; a U-value entry's also upper case (code page, myUpperCase), as
    // its page stores it. Keiner gives the window types' form.
    static QString TitelForm(Wandbezug Katalog, const QString &Titel);
    // Whether Titel is in the form TitelForm gives it (told without a copy).
    static bool InTitelForm(Wandbezug Katalog, const QString &Titel);
    // TitelForm of the U-value catalogue.
    static QString KwertTitelForm(const QString &Titel)
    {
        return TitelForm(Wandbezug::Kwert, Titel);
    }
    // The title a window's reference (fenstertyp) names in the window-type catalogue:
    // TitelForm(Wandbezug::Fenstertyp, Text), Text itself when it is in that form.
    static QString FensterTitel(const QString &Text);
    // Whether the window's reference Text names the window type titled Titel (in the form).
    // False for an empty title.
    static bool NenntFenstertyp(const QString &Text, const QString &Titel);
    // The title a surface's or a window type's U-value text names in the catalogue:
    // KwertTitelForm(Text); empty when Text parses (local separators) to a number above 0,
    // which is the U-value itself, or is blank.
    static QString KwertTitel(const QString &Text);
    // Whether the U-value text Text names the title Titel (in the catalogue's form):
    // KwertTitel(Text) == Titel, found without a copy for a text of ASCII characters. False
    // for an empty title.
    static bool NenntKwert(const QString &Text, const QString &Titel);
    // The position of the first U-value entry whose Titel equals Titel (in the catalogue's
    // form) exactly; -1 when there is none.
    qsizetype KwertPosition(const QString &Titel) const;
    // The one lookup of a U-value entry by a surface's text: the first entry whose Titel
    // equals KwertTitel(Text); nullptr for a number above 0 or when there is none.
    const tKwert *KwertEintrag(const QString &Text) const;
    // U-value in W/m²K of a surface's text: the number when Text parses (local separators)
    // to a value above 0, else k of KwertEintrag; -1.0 when there is none.
    double KWert(const QString &Text) const;

    // Page head of building reports (berichtseiten.cpp): project number, designation,
    // editor, then Titel with the change date.
    void druckkopf(DruckDokument &Druck, const QString &Titel) const;

private:
    friend class Fenstertypindex;

    // The first catalogue entry titled Titel exactly.
    const tKwert *eintragMitTitel(const QString &Titel) const;

    mutable Fenstertypverweis m_fenstertypindex;
};

} // namespace frigano
