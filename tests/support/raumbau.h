#pragma once

#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/satzfelder.h"

#include <QString>

#include <type_traits>
#include <variant>

// Builders of room surfaces for the calculation tests and benchmarks. Header only, so the
// benchmarks use them without the test libraries. One argument order throughout: kind,
// orientation, size, construction, neighbour temperature.
namespace frigano::test {

// A surface of kind Typ (WandTyp) facing HR, Breite × Hoehe m (m²: Anz 1), with the U-value
// Ks (a number or a title of the project's catalogue) and, for inner surfaces, the
// neighbour temperature tnr of the cooling load. tRaum::acalc resolves its net area and
// U-value.
inline tWand flaeche(int Typ,
                     const QString &HR,
                     double Breite,
                     double Hoehe,
                     const QString &Ks,
                     const QString &tnr = QStringLiteral("30"))
{
    tWand w;
    w.Typ = Typ;
    w.HR = HR;
    w.Breite = Breite;
    w.Hoehe = Hoehe;
    w.Ks = Ks;
    w.tnr = tnr;
    return w;
}

// A surface with its net area A (m²) and U-value k (W/m²K) already set, as tRaum::acalc
// leaves them: for the load routines, which are called without acalc.
inline tWand flaecheBerechnet(
        int Typ, const QString &HR, double A, double k, const QString &tnr = QStringLiteral("30"))
{
    tWand w;
    w.Typ = Typ;
    w.HR = HR;
    w.Flaeche = A;
    w.kWert = k;
    w.tnr = tnr;
    return w;
}

// Anz windows of the project's window type fenstertyp facing HR; acalc takes their size
// and U-value from the type.
inline tWand fenster(const QString &fenstertyp, const QString &HR, int Anz = 1)
{
    tWand w;
    w.Typ = WandAF;
    w.HR = HR;
    w.fenstertyp = fenstertyp;
    w.Anz = Anz;
    return w;
}

// An appliance of P W of which kA % is convective, in hours Von..Bis.
inline tMaschine geraet(int P, int kA, int Von, int Bis)
{
    tMaschine m;
    m.Typ = MaschineGeraet;
    m.P = P;
    m.kA = kA;
    m.Von = Von;
    m.Bis = Bis;
    return m;
}

// Outdoor air of M m³/h in hours Von..Bis (codes -1 and -2 as for every entry).
inline tStoff aussenluft(int Von, int Bis, double M)
{
    tStoff s;
    s.Typ = StoffAussenluft;
    s.Von = Von;
    s.Bis = Bis;
    s.M = M;
    return s;
}

// Gives the project the building that ground-contact surfaces need: 20 m × 10 m with a
// ground area of 200 m², groundwater at 10 °C 3 m down in soil of 1.5 W/mK. With a U-value
// of 0.5: R_λ,A = 2.35274 m²K/W, R_w = 1.83 m²K/W, Grundwassertiefe / LambdaErdreich = 2.
inline void mitGebaeude(tProjekt &p)
{
    p.GebaeudeL = 20.0;
    p.GebaeudeB = 10.0;
    p.ABoden = 200.0;
    p.Grundwassertiefe = 3;
    p.LambdaErdreich = 1.5;
    p.tWasser = 10;
}

// A record with every member its table declares away from its default, in the table's order
// n = 1, 2, ...: a text "x<n>", a float n + 0.25, a whole number n, a yes / no the other of its
// default.
template<class Satz>
Satz jedesFeldGesetzt()
{
    Satz s{};
    int n = 0;
    for (const Satzfeld<Satz> &feld : Felder<Satz>()) {
        if (!feld.Eigen()) {
            continue;
        }
        ++n;
        std::visit(
                [&s, &feld, n](auto Glied) {
                    using Wert = std::remove_reference_t<decltype(s.*Glied)>;
                    if constexpr (std::is_same_v<Wert, QString>) {
                        s.*Glied = QStringLiteral("x") + QString::number(n);
                    } else if constexpr (std::is_same_v<Wert, double>) {
                        s.*Glied = n + 0.25;
                    } else if constexpr (std::is_same_v<Wert, bool>) {
                        s.*Glied = feld.Vorgabe == 0.0;
                    } else {
                        s.*Glied = n;
                    }
                },
                feld.Glied);
    }
    return s;
}

// A window type with every field of its table away from its default (jedesFeldGesetzt).
inline tFenster jedesFensterfeldGesetzt()
{
    return jedesFeldGesetzt<tFenster>();
}

} // namespace frigano::test
