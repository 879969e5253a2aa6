#include "raum.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "heizlast.h"
#include "konstanten.h"
#include "projekt.h"

#include "base/numeric.h"
#include "base/numformat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace frigano {

namespace {

// The note under a table when surfaces were left out for want of a U-value; empty when none.
QString kWertHinweis(const QStringList &Zeilen)
{
    if (Zeilen.isEmpty()) {
        return QString();
    }
    return QStringLiteral("k-Wert unbekannt, nicht berücksichtigt: Zeile ")
           + Zeilen.join(QStringLiteral(", "));
}

// Largest relative humidity in % (whole) of room air at thetaI before water condenses on an
// inner face at thetaS: the ratio of the saturation pressures, each after the DIN 4108
// approximation (109.8 + θ)^8.02, at most 100: a face at least as warm as the room air
// (an inner wall to a warmer neighbour) never gets damp. A face below -109.8 °C gives 0; a
// room at or below it, or a temperature that is no number, -1 (no figure).
int maximaleFeuchte(double thetaS, double thetaI)
{
    const double Nenner = 109.8 + thetaI;
    if (!(Nenner > 0.0)) {
        return -1;
    }
    const double Verhaeltnis = std::max(0.0, 109.8 + thetaS) / Nenner;
    if (Verhaeltnis >= 1.0) {
        return 100;
    }
    if (!(Verhaeltnis >= 0.0)) {
        return -1;
    }
    return roundToInt(100.0 * std::pow(Verhaeltnis, 8.02));
}

} // namespace

double tRaum::NebenraumTemperatur(DruckDokument &Druck, const tProjekt &projekt, bool drucken)
{
    if (drucken) {
        Druck.Zeile(QStringLiteral(
                "Ermittlung der Temperatur von unbeheizten Nebenräumen (DIN 4701, Abschnitt 7.6)"));
        // The subscript ends after its R: the figures of the line keep their size.
        Druck.Zeile(QStringLiteral("Raumvolumen V°(sub R°(-sub  : ") + dez(1, VRaum)
                    + QStringLiteral(" [m³]   Mindestluftwechsel: ") + dez(1, BetaMin)
                    + QStringLiteral(" [1/h]"));
        Druck.Leerzeile();
        Druck.Tabelle(QStringLiteral("K3,1,-5,6,-5,-5,-7,-7,-7,4,-7,-8,-7,-10,-10,-5"));
        Druck.Zellformat(QStringLiteral("AQLOR"));
        Druck.Zeile(QStringLiteral("Zeile|Typ|Himmelsrichtung|Anzahl|Breite|Höhe/Länge|Fläche|"
                                   "Minus|Fläche|Durchgangskoeffizient|Temperatur|Wärmestrom|"
                                   "Wärmestrom|Außen / Innen"));
        Druck.Zellformat(QStringLiteral("ALOURz"));
        Druck.Zeile(QStringLiteral("-|-|-|n|b|h|A|-|A'|k|t|k°(* A|k°(* A °(* t|a/i"));
        Druck.Zellformat(QStringLiteral("ALOU2Rz"));
        Druck.Zeile(QStringLiteral("-|-|-|-|m|m|m²|-|m²|W/m²K|°C|W/k|W|-"));
        Druck.Zellformat(QStringLiteral("+|+|+z|+|+|+|+|+z|+|+"));
    }

    const double ta = projekt.tNormA;
    double Ai = 0.0;
    double kAi = 0.0;
    double kAti = 0.0;
    double Aa = 0.0;
    double kAa = 0.0;
    double kAta = 0.0;
    QStringList OhneKWert;
    int n = 0;
    for (const tWand &w : std::as_const(Waende)) {
        ++n;
        const int typ = pruefeWandTyp(w.Typ);
        const double A = w.Flaeche;
        const double k = w.kWert;
        // acalc leaves -1 when the surface's U-value text names nothing; a girder has none.
        const bool kBekannt = typ == WandIR || k >= 0.0;
        QString Zeile = ganz(n) + u'|' + Wandkuerzel[size_t(typ)] + u'|' + Benutzertext(w.HR) + u'|'
                        + gruppiert(w.Anz) + u'|' + dez(2, w.Breite) + u'|' + dez(2, w.Hoehe) + u'|'
                        + dez(1, w.Anz * w.Breite * w.Hoehe) + u'|'
                        + (w.Abzug ? QStringLiteral("-") : QString()) + u'|' + dez(1, A) + u'|'
                        + (kBekannt ? dez(1, k) : QStringLiteral("?")) + u'|';
        const double kA = k * A;
        if (!kBekannt) {
            OhneKWert << ganz(n);
        } else if ((typ == WandAW || typ == WandFB) && w.erde) {
            const double t = (projekt.tAUlang + projekt.tWasser) / 2.0;
            Aa += A;
            kAa += kA;
            kAta += kA * t;
            Zeile += dezWennNoetig(t) + u'|' + dez(1, kA) + u'|' + dez(1, kA * t)
                     + QStringLiteral("|a");
        } else if (typ == WandIW || typ == WandIT || typ == WandDE || (typ == WandFB && !w.FBS)) {
            const double t = w.tnrh;
            Ai += A;
            kAi += kA;
            kAti += kA * t;
            Zeile += dezWennNoetig(t) + u'|' + dez(1, kA) + u'|' + dez(1, kA * t)
                     + QStringLiteral("|i");
        } else if (typ != WandIR) {
            // Outer surfaces see the uncorrected norm outdoor temperature.
            Aa += A;
            kAa += kA;
            kAta += kA * ta;
            Zeile += gruppiert(projekt.tNormA) + u'|' + dez(1, kA) + u'|' + dez(1, kA * ta)
                     + QStringLiteral("|a");
        }
        if (drucken) {
            Druck.Zeile(Zeile);
        }
    }

    if (drucken) {
        Druck.Leerzeile();
        Druck.Tabelle(QStringLiteral("0,10,-15,-15,-15"));
        Druck.Zeile(
                QStringLiteral("|Fläche [m²]|°(sum (k°(* A) [W/K]|°(sum (k°(* A°(* °(teta ) [W]"));
        Druck.Zeile(QStringLiteral("Innen|") + dez(1, Ai) + u'|' + dez(0, kAi) + u'|'
                    + dez(0, kAti));
        Druck.Zeile(QStringLiteral("Außen|") + dez(1, Aa) + u'|' + dez(0, kAa) + u'|'
                    + dez(0, kAta));
        Druck.Leerzeile();
        if (!OhneKWert.isEmpty()) {
            Druck.Zeile(kWertHinweis(OhneKWert));
        }
    }

    // DIN 4701 section 7.6: heat balance of the unheated room; 0.36 = 1.2 kg/m³ × 1 kJ/kgK
    // / 3.6 turns m³/h into W/K.
    const double Luft = 0.36 * VRaum * BetaMin;
    const double N = kAa + kAi + Luft;
    double Temperatur = 100.0;
    NennerNull = nearlyEqual(N, 0.0, 1e-12);
    if (!NennerNull) {
        Temperatur = (kAti + kAta + Luft * ta) / N;
    }
    if (drucken) {
        Druck.Zeile(QStringLiteral("Temperatur des unbeheizten Raumes:  °(colfett °(teta °(sub "
                                   "u,R°(-sub = ")
                    + (NennerNull ? QStringLiteral("Nenner Null") : dez(1, Temperatur))
                    + QStringLiteral(" [°C] °(col-"));
    }
    return Temperatur;
}

void tRaum::Schimmelfeuchte(DruckDokument &Druck, const tProjekt &projekt) const
{
    Druck.Leerzeile();
    Druck.Seitenumbruch();
    druckkopf(Druck, projekt);
    Druck.Ueberschrift(QStringLiteral("Ermittlung der Maximalen Raumluftfeuchte gegen "
                                      "Schimmelpilzbildung"));
    Druck.Tabelle(QStringLiteral("K2,1,-7,7,-7,-10,-10,-15"));
    Druck.Zellformat(QStringLiteral("+|+|+z|+|+"));
    Druck.Zeile(QStringLiteral("Zeile|Typ|Hr|k-Wert|t°(sub IW°(-sub|max. Feuchte"));
    Druck.Zellformat(QStringLiteral("+|+|+z|+|+"));
    Druck.Zeile(QStringLiteral("-|-|-|W/m²K|°C|%"));
    Druck.Zellformat(QStringLiteral("+|+|+z|+|+"));

    const double ti = tNormI;
    const double ta2 = tNormAKorrigiert; // θa', set by acalc
    // The room's value is that of the surface whose face gets damp first: the smallest figure.
    int RaumFeuchte = 0;
    QString RaumZeile; // " (Zeile n, code)" of that surface, empty while none has a figure
    QStringList OhneKWert;
    int n = 0;
    for (const tWand &w : Waende) {
        ++n;
        const int typ = pruefeWandTyp(w.Typ);
        const double k = w.kWert;
        QString Zeile = ganz(n) + u'|' + Wandkuerzel[size_t(typ)] + u'|' + Benutzertext(w.HR)
                        + u'|';
        bool mitTemperatur = true;
        double ts = 0.0;
        if (typ == WandDA || typ == WandIR || (typ == WandFB && w.FBS && !w.erde)) {
            mitTemperatur = false;
        } else if ((typ == WandAW || typ == WandFB) && w.erde) {
            const double R = typ == WandFB ? 0.17 : 0.13;
            ts = Oberflaechentemperatur(k, R, ti, (projekt.tAUlang + projekt.tWasser) / 2.0);
        } else if (typ == WandAW || typ == WandAT || typ == WandAF) {
            ts = Oberflaechentemperatur(k, 0.13, ti, ta2);
        } else {
            // Inner surfaces ("IW", "IT", "DE", inner "FB") against the neighbour's temperature,
            // as the heating load takes them: a wall between rooms alike stays at θi.
            const double R = (typ == WandDE || typ == WandFB) ? 0.17 : 0.13;
            ts = Oberflaechentemperatur(k, R, ti, w.tnrh);
        }
        // acalc leaves -1 when the surface's U-value text names nothing; a girder has none.
        if (typ != WandIR && k < 0.0) {
            OhneKWert << ganz(n);
            Zeile += QStringLiteral("?|");
        } else {
            Zeile += dez(1, k) + u'|';
            if (mitTemperatur) {
                const int Feuchte = maximaleFeuchte(ts, ti);
                if (Feuchte >= 0) {
                    if (RaumZeile.isEmpty() || Feuchte < RaumFeuchte) {
                        RaumFeuchte = Feuchte;
                        RaumZeile = QStringLiteral(" (Zeile ") + ganz(n) + QStringLiteral(", ")
                                    + Wandkuerzel[size_t(typ)] + u')';
                    }
                    Zeile += dez(1, ts) + u'|' + ganz(Feuchte);
                }
            }
        }
        Druck.Zeile(Zeile);
    }

    Druck.Leerzeile();
    if (!OhneKWert.isEmpty()) {
        Druck.Zeile(kWertHinweis(OhneKWert));
    }
    Druck.Zeile(QStringLiteral("Maximale Luftfeuchte im Raum: ") + ganz(RaumFeuchte)
                + QStringLiteral("%") + RaumZeile + QStringLiteral("   ")
                + QStringLiteral("Sie sollte vorsichtshalber nur 80% davon betragen: °(colfett ")
                + dez(0, 0.8 * RaumFeuchte) + QStringLiteral("%°(col-"));
}

} // namespace frigano
