#include "heizlast.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "erdreich.h"
#include "ergebnisbereich.h"
#include "konstanten.h"
#include "projekt.h"
#include "raum.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frigano {

namespace {

// Inner surface resistance of the heating load's surface temperatures, m²K/W.
constexpr double RiHeizlast = 0.13;

// House coefficient H (Wh·Pa^2/3/(m³·K)) and the constants a, b, c, d of the height factors
// after DIN 4701.
struct Hauskenngroessen
{
    double H;
    double a;
    double b;
    double c;
    double d;
};

// Rows: low wind and normal situation; windy and exposed; the mixed cases.
constexpr std::array<Hauskenngroessen, 3> Einzelhaus = {{
        {0.72, 0.6605, 2.0, -0.1904, -0.7334},
        {3.1, 0.6605, 6.0, -1.061, -0.6316},
        {1.8, 0.6605, 4.0, 0.8517, -0.7123},
}};
constexpr std::array<Hauskenngroessen, 3> Reihenhaus = {{
        {0.52, 0.4012, 2.0, 0.4254, -0.7198},
        {2.2, 0.4012, 6.0, 6.349, -0.4971},
        {1.3, 0.4012, 4.0, 3.271, -0.6544},
}};

Hauskenngroessen hauskenngroessen(const tProjekt &projekt)
{
    size_t Lage = 2;
    if (projekt.Windschwach && projekt.normaleLage) {
        Lage = 0;
    } else if (!projekt.Windschwach && !projekt.normaleLage) {
        Lage = 1;
    }
    return projekt.Einzelhaustyp ? Einzelhaus[Lage] : Reihenhaus[Lage];
}

struct Hoehenfaktoren
{
    double GA = 1.0;
    double SA = 1.0;
    double SN = 0.0;
};

// Height factors εGA, εSA, εSN for a room h m above ground in a building HG m high; up to
// 10 m building height the wind pressure is taken as uniform.
Hoehenfaktoren hoehenfaktoren(const Hauskenngroessen &k, double h, double HG)
{
    Hoehenfaktoren e;
    if (HG <= 10.0) {
        return e;
    }
    // A height below ground counts as ground level; the powers need a base of at least 0.
    h = std::max(0.0, h);
    e.GA = roundHalfEven(10.0 * std::max(1.0, std::pow(h / 10.0, 4.0 / 9.0))) / 10.0;
    const double bb = k.b * k.b;
    const auto f = [&](double x) {
        const double z = std::max(0.0,
                                  x * bb * std::pow(std::max(h, 10.0), 2.0 / 3.0) - k.c - k.d * HG
                                          - 1.548 * h);
        return std::pow(z / (k.a * bb), 2.0 / 3.0);
    };
    e.SA = f(0.1465);
    e.SN = f(-0.04395);
    return e;
}

QString bauartText(int BauartH)
{
    switch (BauartH) {
    case 0:
        return QStringLiteral("leicht");
    case 1:
        return QStringLiteral("schwer");
    default:
        return QStringLiteral("sehr schwer");
    }
}

// Width, height and net area cells of a surface row, each followed by "|".
QString masse(const tWand &w)
{
    return ganz(w.Anz) + u'|' + dez(2, w.Breite) + u'|' + dez(2, w.Hoehe) + u'|' + dez(1, w.Flaeche)
           + u'|';
}

// A value of 0 within rounding noise of sums of products in W, m² or m³/(h·Pa^2/3).
bool istNull(double Wert)
{
    return nearlyEqual(Wert, 0.0, 1e-9);
}

// Closes the log block of one run, also when acalc throws.
struct LogBlock
{
    LogBlock() = default;
    LogBlock(const LogBlock &) = delete;
    LogBlock &operator=(const LogBlock &) = delete;
    ~LogBlock() { Log(QStringLiteral("heizlast"), -1); }
};

const QString kKWertUnbekannt = QStringLiteral("k-Wert unbekannt");

// The running sums of one heating-load run.
struct Summen
{
    double QT = 0.0; // transmission heat demand, W
    double A = 0.0; // area of the surfaces with a surface temperature, m²
    double tA = 0.0; // Σ(θs·A), °C·m²
    double kAaussen = 0.0; // Σ(k·A) of the outer surfaces, W/K
    double Aaussen = 0.0; // their area, m²
    double alA = 0.0; // joint permeabilities of exposed openings, m³/(h·Pa^2/3)
    double alN = 0.0; // of openings not exposed
};

} // namespace

double Oberflaechentemperatur(double k, double R, double thetaI, double thetaX)
{
    return thetaX + (1.0 - k * R) * (thetaI - thetaX);
}

double Raumkennzahl(double x, int Innentueren, bool TuerMitSchwelle)
{
    if (Innentueren <= 0) {
        return 1.0;
    }
    const double Grenze = (TuerMitSchwelle ? 10.0 : 30.0) * Innentueren;
    return x > Grenze ? 0.7 : 0.9;
}

double tRaum::heizlast(DruckDokument &Druck, const tProjekt &projekt, bool drucken)
{
    Log(QStringLiteral("heizlast"), 1);
    LogBlock Block;
    if (drucken) {
        Druck.Ueberschrift(QStringLiteral("Norm-Wärmebedarfsberechnung nach DIN 4701 (März 1983)"));
    }
    acalc(projekt);
    Log(QStringLiteral("acalc ok"), 0);
    NennerNull = false;
    Ueberlauf.reset();

    if (unbeheizt) {
        const double Temperatur = NebenraumTemperatur(Druck, projekt, drucken);
        if (!std::isfinite(Temperatur)) {
            Ueberlauf = Temperatur;
        }
        return Temperatur;
    }

    const Hauskenngroessen Haus = hauskenngroessen(projekt);
    Log(QStringLiteral("es_bestimmen"), 0);
    const double h = HoeheErde;
    const Hoehenfaktoren eps = hoehenfaktoren(Haus, h, projekt.GebaeudeH);

    const double ti = tNormI;
    const double ta2 = tNormAKorrigiert; // θa', set by acalc
    const double tAL = projekt.tAUlang;
    const double tGW = projekt.tWasser;

    if (drucken) {
        Druck.Zeile(QStringLiteral("Höhe über Erdboden h: ") + dez(2, h)
                    + QStringLiteral(" m  Bauart: ") + bauartText(BauartH));
        Druck.Zeile(QStringLiteral("Norm-Außentemperatur °(teta °(sub a°(-sub  = °(teta °(sub "
                                   "a°(-sub  ' + °(delta °(teta °(sub a°(-sub  = ")
                    + ganz(projekt.tNormA) + QStringLiteral("°C + ")
                    + ganz(qint64(tNormAKorrigiert) - projekt.tNormA) + QStringLiteral("°C = ")
                    + ganz(tNormAKorrigiert)
                    + QStringLiteral(" °C  Norm-Innentemperatur: °(teta °(sub i°(-sub  : ")
                    + ganz(tNormI) + QStringLiteral("°C"));
        Druck.Zeile((projekt.Einzelhaustyp ? QStringLiteral("Einzel") : QStringLiteral("Reihen"))
                    + QStringLiteral("haustyp, ")
                    + (projekt.normaleLage ? QStringLiteral("normale") : QStringLiteral("freie"))
                    + QStringLiteral(" Lage, wind")
                    + (projekt.Windschwach ? QStringLiteral("schwach") : QStringLiteral("stark"))
                    + QStringLiteral(" H=") + dez(2, Haus.H)
                    + QStringLiteral("WhPa°(super 2/3°(-super /m³K  °(epsilon °(sub GA°(-sub  : ")
                    + dez(1, eps.GA) + QStringLiteral(" °(epsilon °(sub SA°(-sub  : ")
                    + dez(1, eps.SA) + QStringLiteral(" °(epsilon °(sub SN°(-sub  : ")
                    + dez(1, eps.SN));
        Druck.Schriftgroesse(8);
        Druck.Tabelle(QStringLiteral("K3,1,-5,6,-5,-5,-6,-6,-6,-6,-4,-7,-5,-5,-6,4,28"));
        Druck.Zeile(QStringLiteral("°ZAQLOR"));
        Druck.Zeile(QStringLiteral(
                "Zeile|Typ|Himmelsrichtung|Anzahl|Breite|Höhe/Länge|Fläche|"
                "Durchgangskoeffizient|Temperaturdifferenz|Wärmebedarf|Fugenlänge / Teil|"
                "Fugendurchlaßkoeffizient|Durchlässigkeit|An- / Nicht- angeströmt"));
        Druck.Zeile(QStringLiteral("°ZALOURz"));
        Druck.Zeile(QStringLiteral("-|-|-|n|b|h|A'|k|°(delta T|°.Q °(sub T°(-sub|l|a|n°(* a°(* "
                                   "l|A/N|Kommentar"));
        Druck.Zeile(QStringLiteral("°ZALOU2Rz"));
        Druck.Zeile(QStringLiteral("-|-|-|-|m|m|m²|W/m²K|K|W|m|||-"));
        Druck.Zeile(QStringLiteral("°Z+|+|+z|+|+|+|+|+|+|+|+|+|+|+z|+"));
    }

    Summen S;
    Log(QStringLiteral("Einträge:") + gruppiert(Waende.size()), 0);
    int n = 0;
    for (tWand &w : Waende) {
        ++n;
        const int typ = pruefeWandTyp(w.Typ);
        const QString &Code = Wandkuerzel[size_t(typ)];
        const double A = w.Flaeche;
        const double k = w.kWert;
        // acalc leaves -1 when the surface's U-value text names nothing.
        const bool kBekannt = k >= 0.0;
        w.Heizlast = -1000.0;
        QString Zeile = ganz(n) + u'|' + Code;
        QString Kommentar;
        Log(QStringLiteral("Nr. ") + Code, 0);

        if ((typ == WandAW || typ == WandFB) && w.erde) {
            const double tErde = (tAL + tGW) / 2.0;
            if (kBekannt) {
                S.A += A;
                S.tA += Oberflaechentemperatur(k, RiHeizlast, ti, tErde) * A;
            }
            Zeile += QStringLiteral(" e|") + Benutzertext(w.HR) + u'|' + masse(w);
            const Erdreich e = ErdreichWiderstaende(projekt, k, typ == WandFB ? 0.17 : 0.13);
            if (!e.gueltig) {
                // Without the building's dimensions or a U-value the ground term is left out.
                Zeile += QStringLiteral("|||");
                Kommentar = e.Hinweis;
            } else {
                // The loss is the flow from the room at θi towards the ground side.
                const double QAL = ErdreichWaermestrom(ti, tAL, e.RAL, A);
                if (drucken) {
                    Druck.Zeile(Zeile + dez(2, 1.0 / e.RAL) + u'|' + ganz(tNormI - projekt.tAUlang)
                                + u'|' + dez(0, QAL) + QStringLiteral("|||||")
                                + QStringLiteral("R°(sub lambda,A°(-sub  = ") + dez(2, e.RlambdaA)
                                + QStringLiteral(" R°(sub AL°(-sub  = ") + dez(2, e.RAL));
                }
                double QGW = 0.0;
                Zeile = QStringLiteral("|||||||");
                if (e.GWgueltig) {
                    QGW = ErdreichWaermestrom(ti, tGW, e.RGW, A);
                    Zeile += dez(2, 1.0 / e.RGW) + u'|' + ganz(tNormI - projekt.tWasser) + u'|'
                             + dez(0, QGW) + u'|';
                    Kommentar = QStringLiteral("R°(sub lamda,E°(-sub  = ")
                                + dez(2, projekt.Grundwassertiefe / projekt.LambdaErdreich)
                                + QStringLiteral("  R°(sub GW°(-sub  = ") + dez(2, e.RGW);
                } else {
                    // No soil conductivity (or no positive resistance): no groundwater term.
                    Zeile += QStringLiteral("|||");
                    Kommentar = QStringLiteral("R°(sub GW°(-sub  nicht bestimmbar");
                }
                S.QT += QAL + QGW;
                w.Heizlast = QAL + QGW;
            }
        } else if (typ == WandIR) {
            // A girder has no area of its own: no value.
        } else if (typ == WandFB && w.FBS) {
            Zeile += QStringLiteral(" a|-|") + masse(w);
            if (kBekannt) {
                S.A += A;
                S.tA += Oberflaechentemperatur(k, RiHeizlast, ti, ta2) * A;
                const double dt = ti - ta2;
                const double Q = dt * A * k;
                S.QT += Q;
                Zeile += dez(2, k) + u'|' + dezWennNoetig(dt) + u'|' + dez(0, Q) + u'|';
                w.Heizlast = Q;
                Kommentar = QStringLiteral("außenluftberührt");
            } else {
                Zeile += QStringLiteral("|||");
                Kommentar = kKWertUnbekannt;
            }
        } else {
            const bool ohneRichtung = typ == WandDE || typ == WandDA || typ == WandFB;
            Zeile += u'|' + (ohneRichtung ? QStringLiteral("-") : Benutzertext(w.HR));
            const bool aussen = typ == WandAW || typ == WandAT || typ == WandAF || typ == WandDA;
            double dt = 0.0;
            double dkA = 0.0;
            // The sun correction of windows stays 0: no window type is looked up for its b.
            const double dks = 0.0;
            if (aussen) {
                dt = ti - ta2;
            } else {
                dt = ti - w.tnrh;
            }
            if (!kBekannt) {
                Zeile += u'|' + masse(w) + QStringLiteral("|||");
                Kommentar = kKWertUnbekannt;
            } else {
                if (aussen) {
                    // DIN 4701: U-value correction ΔkA of outer surfaces, to 0.1 W/m²K.
                    dkA = roundHalfEven(10.0 * 0.01848 * std::pow(k, 2.258)) / 10.0;
                    Kommentar = QStringLiteral(" = ") + dez(2, k)
                                + QStringLiteral("; °(delta k°(sub A°(-sub  =") + dez(1, dkA);
                    if (typ == WandAF) {
                        Kommentar = QStringLiteral("k°(sub F°(-sub ") + Kommentar
                                    + QStringLiteral(";°(delta k°(sub s°(-sub  = ") + dez(1, dks);
                    } else {
                        Kommentar = QStringLiteral("k°(sub W°(-sub ") + Kommentar;
                    }
                    S.kAaussen += k * A;
                    S.Aaussen += A;
                } else {
                    Kommentar = QStringLiteral("t°(sub NR°(-sub  = ") + dezWennNoetig(w.tnrh)
                                + QStringLiteral("°C");
                }
                const double k2 = k + dkA + dks;
                Zeile += u'|' + masse(w) + dez(2, k2) + u'|';
                S.A += A;
                S.tA += Oberflaechentemperatur(k, RiHeizlast, ti, ti - dt) * A;
                const double Q = dt * A * k2;
                S.QT += Q;
                Zeile += dezWennNoetig(dt) + u'|' + dez(0, Q) + u'|';
                w.Heizlast = Q;
            }
        }

        if (typ == WandAF || typ == WandAT) {
            const double al = w.Anz * w.FugenL * w.FugenA;
            Zeile += dez(2, w.Anz * w.FugenL) + u'|' + dez(2, w.FugenA) + u'|' + dez(2, al) + u'|'
                     + (w.Anstrom ? QStringLiteral("A") : QStringLiteral("N")) + u'|';
            if (w.Anstrom) {
                S.alA += al;
            } else {
                S.alN += al;
            }
        } else {
            Zeile += QStringLiteral("||||");
        }
        if (drucken) {
            Druck.Zeile(Zeile + Kommentar);
        }
    }

    Log(QStringLiteral("Einträge ok"), 0);
    const double dt2 = ti - ta2; // Δθ'
    const double rA = Raumkennzahl(S.alA, Innentueren, TuerMitSchwelle);
    const double rG = eps.SN > 0.0 ? Raumkennzahl(S.alA + S.alN, Innentueren, TuerMitSchwelle) : rA;
    const double QFLS = (eps.SA * S.alA + eps.SN * S.alN) * Haus.H * rG * dt2;
    const double QFLG = eps.GA * S.alA * Haus.H * rA * dt2;
    // Air at 1.2 kg/m³ and 1 kJ/kgK: m³/h / 3.6 × 1.2 gives W/K.
    const double dQRLT = VAbluftstrom / 3.6 * 1.2 * (ti - TAbluftstrom);
    const double QLmin = BetaMin * VRaum / 3.6 * 1.2 * dt2;
    // Values from a damaged file can leave the int field: kept in Ueberlauf, not thrown.
    const double QL = MaxDoubleOf3(QLmin, QFLG, QFLS);
    Lueftungswaermebedarf = ErgebnisInt(Ueberlauf, QL);
    // Krischer value; 0 without an enclosing area or without a temperature difference.
    double D = 0.0;
    if (!istNull(Umschliessungsflaeche) && tNormI != tNormAKorrigiert) {
        D = S.QT / Umschliessungsflaeche / dt2;
    }

    if (drucken) {
        Log(QStringLiteral("einzel"), 0);
        Druck.Leerzeile();
        Druck.Schriftgroesse(0);
        Druck.Zeile(QStringLiteral("Lüftungswärmebedarf"));
        Druck.Einzug(1);
        Druck.Zeile(QStringLiteral("Durchläßigkeiten: angeströmt °(sum (a°(* l)°(sub A°(-sub =")
                    + dez(1, S.alA)
                    + QStringLiteral(" m³/(h Pa°(super 2/3°(-super )  nicht angeströmte °(sum "
                                     "(a°(* l)°(sub N°(-sub =")
                    + dez(1, S.alN) + QStringLiteral(" m³/(h Pa°(super 2/3°(-super )"));
        Druck.Zeile(QStringLiteral("°(sum (a°(* l)°(sub A°(-sub / °(sum (a°(* l)°(sub N°(-sub =")
                    + (istNull(S.alN) ? QStringLiteral("nicht bestimmbar") : dez(2, S.alA / S.alN)));
        Druck.Zeile(QStringLiteral("Innentürenvorgabe Anzahl: ") + gruppiert(Innentueren)
                    + QStringLiteral("  ")
                    + (TuerMitSchwelle ? QStringLiteral("dicht, mit Schwelle")
                                       : QStringLiteral("normal, ohne Schwelle")));
        Druck.Zeile(QStringLiteral("Raumkennzahl r : ") + dez(1, rG)
                    + QStringLiteral("   °.Q °(sub FLS°(-sub  = ") + dez(0, QFLS)
                    + QStringLiteral(" W     r : ") + dez(1, rA)
                    + QStringLiteral("   °.Q °(sub FLG°(-sub  = ") + dez(0, QFLG)
                    + QStringLiteral(" W"));
        QString s = QStringLiteral("Abluftüberschuß: ") + gruppiert(VAbluftstrom)
                    + QStringLiteral(" [m³/h]");
        if (VAbluftstrom > 0) {
            s += QStringLiteral("; t°(sub nachströmende.Luft°(-sub : ") + gruppiert(TAbluftstrom)
                 + QStringLiteral("°C   °(delta °.Q °(sub RLT°(-sub  = ") + dez(0, dQRLT)
                 + QStringLiteral(" W");
        }
        Druck.Zeile(s);
        Druck.Zeile(QStringLiteral("Mindestaussenluftwechsel: ") + dez(1, BetaMin)
                    + QStringLiteral(" [1/h]"));
        Druck.Zeile(QStringLiteral("Mindest-Lüftungswärmebedarf °.Q °(sub L,min°(-sub  = ")
                    + dez(0, QLmin) + QStringLiteral(" W"));
        Druck.Zeile(QStringLiteral("Norm-Lüftungswärmebedarf °.Q °(sub L°(-sub =")
                    + dez(0, Lueftungswaermebedarf) + QStringLiteral(" W"));
        Druck.Einzug(0);
        Druck.Leerzeile();
        Druck.Zeile(QStringLiteral("Norm-Transmissions-Wärmebedarf °.Q °(sub T°(-sub = ")
                    + dez(0, S.QT) + QStringLiteral(" W     Krischer-Wert D = ") + dez(2, D)
                    + QStringLiteral(" W/m²K"));
        Druck.Zeile(QStringLiteral("Norm-Wärmedarf °(colfett °.Q °(sub N°(-sub = ")
                    + dez(0, Lueftungswaermebedarf + S.QT)
                    + QStringLiteral(" W°(col-   anteiliger Lüftungswärmebedarf : °.Q°(sub "
                                     "L°(-sub / °.Q°(sub T°(-sub = ")
                    + (istNull(S.QT) ? QStringLiteral("-") : dez(2, Lueftungswaermebedarf / S.QT)));
        if (S.Aaussen > 0.0) {
            const double kWF = S.kAaussen / S.Aaussen;
            s = QStringLiteral("Mittlerer k-Wert k°(sub W+F°(-sub  = ") + dez(2, kWF)
                + QStringLiteral(" W/m²K");
            if (BauartH == 0 && kWF <= 0.8) {
                s += QStringLiteral(
                        " °(<= 0,8 W/m²K °(->  DIN 4701 Teil 1, Seite 5, Fußnote 5: Es darf ohne "
                        "diesen gesonderten Nachweis eine Außentemperaturkorrektur von °(delta "
                        "°(teta = 2K angesetzt werden.");
            }
            Druck.Zeile(s);
        }
        if (S.A > 0.0) {
            const double tr = S.tA / S.A;
            Druck.Leerzeile();
            Druck.Zeile(QStringLiteral(
                    "°(col_ Operative (empfundene) Raumtemperatur°(col-  (DIN 1946, Teil 2)"));
            Druck.Zeile(QStringLiteral("°(teta °(sub r°(-sub  = °(sum (A°(* t) / °(sum A  = ")
                        + dez(1, S.tA) + QStringLiteral(" / ") + dez(1, S.A) + QStringLiteral(" = ")
                        + dez(1, tr) + QStringLiteral(" °C")
                        + QStringLiteral("   t°(sub o°(-sub  = °(col_ ")
                        + dez(1, 0.5 * tr + 0.5 * ti) + QStringLiteral("°C°(col-"));
        }
        Schimmelfeuchte(Druck, projekt);
    }

    const double QN = roundHalfEven((Ueberlauf ? QL : Lueftungswaermebedarf) + S.QT);
    ErgebnisInt(Ueberlauf, QN);
    return QN;
}

} // namespace frigano
