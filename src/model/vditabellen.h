#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace frigano {

// Solar radiation of one hour in W/m² (VDI 2078 Tables B2 and B6): total and diffuse.
// -1 where the block gives no value.
struct Strahlungswerte
{
    int Gesamt = 0;
    int Diffus = 0;
};

// Cooling-load factors of windows of one hour (VDI 2078 Table B8): without (ohne) and with
// (mit) outside sun protection.
struct KuehllastfaktorSaWerte
{
    double ohne = 0.0;
    double mit = 0.0;
};

class VdiTabellen;

// Hands out the text lines of a table block by name ("A05", "B1_Aussenlufttemp", "A15",
// "A18", "A21", "B2", "B6", "B8"); std::nullopt when there is no such block.
using VdiBlockLeser = std::function<std::optional<QStringList>(const QString &Name)>;

// The VDI 2078 tables, all zero until LadeVDITabellen fills them, or until their first look
// after VdiTabellenBeiBedarf. Every accessor checks its indexes against the ranges given
// with it and throws RangeError outside them; the non-const overloads are for the loader and
// for tests.
class VdiTabellen
{
public:
    VdiTabellen();

    // Table A5, cooling-load factors of internal loads: Zeile 0..47 = 12 × room type (0..3 =
    // XL, L, M, S) + 3 × operating span (SiBereich 0..3) + convective group (0..2); Stunde
    // 1..24.
    double TabelleA05(int Zeile, int Stunde) const;
    double &TabelleA05(int Zeile, int Stunde);

    // Table B1, outdoor air temperature in °C: Zone 1..4, Monat 1..12, Index 1..24 = hour,
    // 25 = the day's maximum, 26 = the day's mean.
    double TabelleB1(int Zone, int Monat, int Index) const;
    double &TabelleB1(int Zone, int Monat, int Index);

    // Table A15, sun altitude and azimuth (from north) in degrees: Monat 1..12, Stunde 1..24.
    // Hours before 4 and after 20 are 0; -1 where the sun is down.
    int TabelleA15Hoehe(int Monat, int Stunde) const;
    int &TabelleA15Hoehe(int Monat, int Stunde);
    int TabelleA15Azimut(int Monat, int Stunde) const;
    int &TabelleA15Azimut(int Monat, int Stunde);

    // Table A18, equivalent temperature differences of outer walls in K: Gruppe 1..12,
    // Zeile 0..8 (ZeileA18 of an orientation), Stunde 1..24.
    double TabelleA18(int Gruppe, int Zeile, int Stunde) const;
    double &TabelleA18(int Gruppe, int Zeile, int Stunde);

    // Table A21, equivalent temperature differences of roofs in K: Gruppe 1..12, Zeile 0..1,
    // Stunde 1..24.
    double TabelleA21(int Gruppe, int Zeile, int Stunde) const;
    double &TabelleA21(int Gruppe, int Zeile, int Stunde);
    // One row of Table A18 or A21: its 24 hours, hour Stunde at [Stunde - 1]; Gruppe and
    // Zeile checked as there. Valid while the tables are neither cleared nor reloaded.
    const double *ZeileA18(int Gruppe, int Zeile) const;
    const double *ZeileA21(int Gruppe, int Zeile) const;

    // Table B2, solar radiation through windows: Monat 1..12, Zeile 0..9 (ZeileB2 of an
    // orientation), Stunde 4..20.
    Strahlungswerte TabelleB2(int Monat, int Zeile, int Stunde) const;
    Strahlungswerte &TabelleB2(int Monat, int Zeile, int Stunde);

    // Table B6, solar radiation on opaque outer surfaces; indexes as TabelleB2.
    Strahlungswerte TabelleB6(int Monat, int Zeile, int Stunde) const;
    Strahlungswerte &TabelleB6(int Monat, int Zeile, int Stunde);

    // Table B8, cooling-load factors of windows: Monat 5..9, Raumtyp 0..3, Zeile 0..9
    // (ZeileB2 of an orientation), Stunde 1..24.
    KuehllastfaktorSaWerte TabelleB8(int Monat, int Raumtyp, int Zeile, int Stunde) const;
    KuehllastfaktorSaWerte &TabelleB8(int Monat, int Raumtyp, int Zeile, int Stunde);
    // One row of Table B8: its 24 hours, hour Stunde at [Stunde - 1]; the other indexes
    // checked as there. Valid while the tables are neither cleared nor reloaded.
    const KuehllastfaktorSaWerte *ZeileB8(int Monat, int Raumtyp, int Zeile) const;

private:
    friend void VdiTabellenBeiBedarf(VdiTabellen &t, VdiBlockLeser Leser);

    // Block is the index of a table's block in VdiBlockNamen(): read now when it still waits.
    void bereit(int Block) const
    {
        if (m_wartend & (1u << Block)) [[unlikely]] {
            blockLesen(Block);
        }
    }
    void blockLesen(int Block) const;

    // Filled by the loader, also at the first look through a const accessor.
    mutable std::vector<double> m_a05;
    mutable std::vector<double> m_b1;
    mutable std::vector<int> m_a15Hoehe;
    mutable std::vector<int> m_a15Azimut;
    mutable std::vector<double> m_a18;
    mutable std::vector<double> m_a21;
    mutable std::vector<Strahlungswerte> m_b2;
    mutable std::vector<Strahlungswerte> m_b6;
    mutable std::vector<KuehllastfaktorSaWerte> m_b8;
    // The blocks still to be read (bit i: block i of VdiBlockNamen()) and their reader.
    mutable unsigned m_wartend = 0;
    std::shared_ptr<const VdiBlockLeser> m_leser;
};

// The names of the eight table blocks, in the order LadeVDITabellen reads them.
const QStringList &VdiBlockNamen();

// The blocks compiled into the program (TBinaryData of the same name).
std::optional<QStringList> VdiBlockAusProgramm(const QString &Name);

// Clears t, then fills it from the eight blocks: ";"-separated fields with a decimal comma
// whatever the locale, blanks around a field ignored; an empty field reads 0.0 in a
// floating table and -1 in a whole-number table. A missing block leaves its table zero; a
// missing or short block and a field that is no number are logged. A field or line with
// no place in its table is logged, shown once per block in the information box and
// skipped; a "B8" title line without its leading double quote shows "Fehler". Loading
// always goes on with the next line or block.
void LadeVDITabellen(VdiTabellen &t, const VdiBlockLeser &Leser);
// Clears t; each table is then read from its block as LadeVDITabellen reads it, at the first
// look at it (a calculation reads only the blocks its method needs).
void VdiTabellenBeiBedarf(VdiTabellen &t, VdiBlockLeser Leser);

// The program's tables: zero until LadeVDITabellen() has run at start.
const VdiTabellen &vdiTabellen();
// Fills the program's tables from VdiBlockAusProgramm; the start block calls it once.
void LadeVDITabellen();
// The program's tables back to zero; test fixtures call it.
void resetVdiTabellen();

// Cooling-load factor of windows (Table B8). Monat is clamped to 5..9; Raumtyp 0..3,
// Zeile 0..9, Stunde 1..24 and Variante 0 (without) or 1 (with outside sun protection),
// else RangeError.
double KuehllastfaktorSa(
        const VdiTabellen &t, int Monat, int Raumtyp, int Zeile, int Stunde, int Variante);
// The 24 hours of KuehllastfaktorSa for Monat (clamped as there), Raumtyp and Zeile, hour
// Stunde at [Stunde - 1], for a calculation that reads every hour; RangeError as there.
const KuehllastfaktorSaWerte *KuehllastfaktorSaZeile(const VdiTabellen &t,
                                                     int Monat,
                                                     int Raumtyp,
                                                     int Zeile);

// Transfer-function coefficients of the computer method in the order B1, B2, A0, A1, A2,
// A3, by room type 0..3 (XL, L, M, S) and load kind 3..6 (at index Art - 3).
inline constexpr int KoeffizientenErsteArt = 3;
inline constexpr std::array<std::array<std::array<double, 6>, 4>, 4> Koeffizienten = {{
        {{
                {1.5517, -0.565, 0.3337, -0.5864, 0.282, -0.0293},
                {1.6404, -0.6505, -0.4005, 0.6164, -0.2021, -0.0201},
                {1.0697, -0.1016, -0.3088, -0.0735, 0.3517, 0},
                {1.606, -0.6175, -0.6231, 0.9341, -0.2915, -0.0308},
        }},
        {{
                {1.6682, -0.6803, 0.7821, -1.4595, 0.6828, -0.0054},
                {1.6752, -0.6868, -0.1285, 0.1253, -0.0021, -0.0018},
                {1.4214, -0.4558, -0.0703, -0.1836, 0.212, 0.0089},
                {1.6751, -0.6867, -0.1913, 0.173, 0.0116, -0.0046},
        }},
        {{
                {1.5684, -0.5932, 0.7817, -1.3684, 0.5914, -0.0048},
                {1.568, -0.5927, -0.1405, 0.1328, -0.0043, -0.0034},
                {1.3313, -0.3765, -0.0008, -0.02, -0.0228, 0.0001},
                {1.5679, -0.5927, -0.196, 0.1731, 0.0039, -0.0053},
        }},
        {{
                {1.5915, -0.6082, 0.8707, -1.4645, 0.5939, 0},
                {1.7515, -0.7599, -0.0631, 0.0644, -0.0016, -0.005},
                {1.715, -0.7233, 0, -0.0005, -0.0038, -0.0037},
                {1.7476, -0.7562, -0.0954, 0.0922, 0.0028, -0.0081},
        }},
}};

// Koeff := B1, B2, A0, A1, A2, A3 of room type Raumtyp (0..3) and load kind Art: the row of
// Koeffizienten for Art 3..6, the neutral set (0, 0, -1, 0, 0, 0) for Art below 3.
// Raumtyp outside 0..3 or Art above 6 throws RangeError.
void Uebertragungsfaktoren(int Raumtyp, int Art, std::array<double, 6> &Koeff);

} // namespace frigano
