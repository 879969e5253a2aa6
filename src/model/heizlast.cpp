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

// What one run makes of a surface; its report row is written from it.
struct Wandposten
{
    enum class Art {
        Erde, // wall or floor against the ground
        Traeger, // girder: no value
        Aussenluftboden, // floor above outdoor air
        Flaeche, // any other surface
    };
    Art art = Art::Flaeche;
    int typ = 0;
    bool kBekannt = false; // acalc leaves k at -1 when the U-value text names nothing
    Erdreich erde; // Erde only
    double QAL = 0.0; // W, towards the outdoor air of a longer period
    double QGW = 0.0; // W, towards the groundwater
    bool aussen = false; // outer surface with ΔkA
    double dkA = 0.0; // W/m²K
    // The sun correction of windows stays 0: no window type is looked up for its b.
    double dks = 0.0; // W/m²K
    double k2 = 0.0; // corrected U-value, W/m²K
    double dt = 0.0; // K
    double Q = 0.0; // W
    double al = 0.0; // joint permeability, m³/(h·Pa^2/3); windows and outer doors only
    double Heizlast = -1000.0; // W
};

// The ventilation terms of one run, W; rA and rG are the room coefficients.
struct Lueftung
{
    double rA = 1.0;
    double rG = 1.0;
    double QFLS = 0.0;
    double QFLG = 0.0;
    double dQRLT = 0.0;
    double QLmin = 0.0;
};

// The heat loss of surface w of a room at ti with the corrected outdoor temperature ta2
// (°C); adds its terms to S.
Wandposten wandRechnen(const tWand &w, const tProjekt &projekt, double ti, double ta2, Summen &S)
{
    Wandposten p;
    p.typ = pruefeWandTyp(w.Typ);
    const int typ = p.typ;
    const double A = w.Flaeche;
    const double k = w.kWert;
    p.kBekannt = k >= 0.0;

    if ((typ == WandAW || typ == WandFB) && w.erde) {
        p.art = Wandposten::Art::Erde;
        const double tErde = (projekt.tAUlang + projekt.tWasser) / 2.0;
        if (p.kBekannt) {
            S.A += A;
            S.tA += Oberflaechentemperatur(k, RiHeizlast, ti, tErde) * A;
        }
        p.erde = ErdreichWiderstaende(projekt, k, typ == WandFB ? 0.17 : 0.13);
        // Without the building's dimensions or a U-value the ground term is left out.
        if (p.erde.gueltig) {
            // The loss is the flow from the room at θi towards the ground side.
            p.QAL = ErdreichWaermestrom(ti, projekt.tAUlang, p.erde.RAL, A);
            // No soil conductivity (or no positive resistance): no groundwater term.
            if (p.erde.GWgueltig) {
                p.QGW = ErdreichWaermestrom(ti, projekt.tWasser, p.erde.RGW, A);
            }
            S.QT += p.QAL + p.QGW;
            p.Heizlast = p.QAL + p.QGW;
        }
    } else if (typ == WandIR) {
        p.art = Wandposten::Art::Traeger;
    } else if (typ == WandFB && w.FBS) {
        p.art = Wandposten::Art::Aussenluftboden;
        if (p.kBekannt) {
            S.A += A;
            S.tA += Oberflaechentemperatur(k, RiHeizlast, ti, ta2) * A;
            p.dt = ti - ta2;
            p.Q = p.dt * A * k;
            S.QT += p.Q;
            p.Heizlast = p.Q;
        }
    } else {
        p.aussen = typ == WandAW || typ == WandAT || typ == WandAF || typ == WandDA;
        p.dt = p.aussen ? ti - ta2 : ti - w.tnrh;
        if (p.kBekannt) {
            if (p.aussen) {
                // DIN 4701: U-value correction ΔkA of outer surfaces, to 0.1 W/m²K.
                p.dkA = roundHalfEven(10.0 * 0.01848 * std::pow(k, 2.258)) / 10.0;
                S.kAaussen += k * A;
                S.Aaussen += A;
            }
            p.k2 = k + p.dkA + p.dks;
            S.A += A;
            S.tA += Oberflaechentemperatur(k, RiHeizlast, ti, ti - p.dt) * A;
            p.Q = p.dt * A * p.k2;
            S.QT += p.Q;
            p.Heizlast = p.Q;
        }
    }

    if (typ == WandAF || typ == WandAT) {
        p.al = w.Anz * w.FugenL * w.FugenA;
        if (w.Anstrom) {
            S.alA += p.al;
        } else {
            S.alN += p.al;
        }
    }
    return p;
}

// The head lines and the table head of the report.
void kopfDrucken(DruckDokument &Druck,
                 const tRaum &r,
                 const tProjekt &projekt,
                 const Hauskenngroessen &Haus,
                 const Hoehenfaktoren &eps)
{
    Druck.Zeile(QStringLiteral("Höhe über Erdboden h: ") + dez(2, r.HoeheErde)
                + QStringLiteral(" m  Bauart: ") + bauartText(r.BauartH));
    Druck.Zeile(QStringLiteral("Norm-Außentemperatur °(teta °(sub a°(-sub  = °(teta °(sub "
                               "a°(-sub  ' + °(delta °(teta °(sub a°(-sub  = ")
                + ganz(projekt.tNormA) + QStringLiteral("°C + ")
                + ganz(qint64(r.tNormAKorrigiert) - projekt.tNormA) + QStringLiteral("°C = ")
                + ganz(r.tNormAKorrigiert)
                + QStringLiteral(" °C  Norm-Innentemperatur: °(teta °(sub i°(-sub  : ")
                + ganz(r.tNormI) + QStringLiteral("°C"));
    Druck.Zeile((projekt.Einzelhaustyp ? QStringLiteral("Einzel") : QStringLiteral("Reihen"))
                + QStringLiteral("haustyp, ")
                + (projekt.normaleLage ? QStringLiteral("normale") : QStringLiteral("freie"))
                + QStringLiteral(" Lage, wind")
                + (projekt.Windschwach ? QStringLiteral("schwach") : QStringLiteral("stark"))
                + QStringLiteral(" H=") + dez(2, Haus.H)
                + QStringLiteral("WhPa°(super 2/3°(-super /m³K  °(epsilon °(sub GA°(-sub  : ")
                + dez(1, eps.GA) + QStringLiteral(" °(epsilon °(sub SA°(-sub  : ") + dez(1, eps.SA)
                + QStringLiteral(" °(epsilon °(sub SN°(-sub  : ") + dez(1, eps.SN));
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

// The row of surface number n (a ground surface adds its outdoor-air row before it).
void wandDrucken(DruckDokument &Druck,
                 int n,
                 const tWand &w,
                 const Wandposten &p,
                 const tRaum &r,
                 const tProjekt &projekt)
{
    QString Zeile = ganz(n) + u'|' + Wandkuerzel[size_t(p.typ)];
    QString Kommentar;
    switch (p.art) {
    case Wandposten::Art::Erde: {
        const Erdreich &e = p.erde;
        Zeile += QStringLiteral(" e|") + Benutzertext(w.HR) + u'|' + masse(w);
        if (!e.gueltig) {
            Zeile += QStringLiteral("|||");
            Kommentar = e.Hinweis;
            break;
        }
        Druck.Zeile(Zeile + dez(2, 1.0 / e.RAL) + u'|' + ganz(r.tNormI - projekt.tAUlang) + u'|'
                    + dez(0, p.QAL) + QStringLiteral("|||||")
                    + QStringLiteral("R°(sub lambda,A°(-sub  = ") + dez(2, e.RlambdaA)
                    + QStringLiteral(" R°(sub AL°(-sub  = ") + dez(2, e.RAL));
        Zeile = QStringLiteral("|||||||");
        if (e.GWgueltig) {
            Zeile += dez(2, 1.0 / e.RGW) + u'|' + ganz(r.tNormI - projekt.tWasser) + u'|'
                     + dez(0, p.QGW) + u'|';
            Kommentar = QStringLiteral("R°(sub lamda,E°(-sub  = ")
                        + dez(2, projekt.Grundwassertiefe / projekt.LambdaErdreich)
                        + QStringLiteral("  R°(sub GW°(-sub  = ") + dez(2, e.RGW);
        } else {
            Zeile += QStringLiteral("|||");
            Kommentar = QStringLiteral("R°(sub GW°(-sub  nicht bestimmbar");
        }
        break;
    }
    case Wandposten::Art::Traeger:
        break;
    case Wandposten::Art::Aussenluftboden:
        Zeile += QStringLiteral(" a|-|") + masse(w);
        if (p.kBekannt) {
            Zeile += dez(2, w.kWert) + u'|' + dezWennNoetig(p.dt) + u'|' + dez(0, p.Q) + u'|';
            Kommentar = QStringLiteral("außenluftberührt");
        } else {
            Zeile += QStringLiteral("|||");
            Kommentar = kKWertUnbekannt;
        }
        break;
    case Wandposten::Art::Flaeche: {
        const bool ohneRichtung = p.typ == WandDE || p.typ == WandDA || p.typ == WandFB;
        Zeile += u'|' + (ohneRichtung ? QStringLiteral("-") : Benutzertext(w.HR));
        if (!p.kBekannt) {
            Zeile += u'|' + masse(w) + QStringLiteral("|||");
            Kommentar = kKWertUnbekannt;
            break;
        }
        if (p.aussen) {
            Kommentar = QStringLiteral(" = ") + dez(2, w.kWert)
                        + QStringLiteral("; °(delta k°(sub A°(-sub  =") + dez(1, p.dkA);
            if (p.typ == WandAF) {
                Kommentar = QStringLiteral("k°(sub F°(-sub ") + Kommentar
                            + QStringLiteral(";°(delta k°(sub s°(-sub  = ") + dez(1, p.dks);
            } else {
                Kommentar = QStringLiteral("k°(sub W°(-sub ") + Kommentar;
            }
        } else {
            Kommentar = QStringLiteral("t°(sub NR°(-sub  = ") + dezWennNoetig(w.tnrh)
                        + QStringLiteral("°C");
        }
        Zeile += u'|' + masse(w) + dez(2, p.k2) + u'|' + dezWennNoetig(p.dt) + u'|' + dez(0, p.Q)
                 + u'|';
        break;
    }
    }

    if (p.typ == WandAF || p.typ == WandAT) {
        Zeile += dez(2, w.Anz * w.FugenL) + u'|' + dez(2, w.FugenA) + u'|' + dez(2, p.al) + u'|'
                 + (w.Anstrom ? QStringLiteral("A") : QStringLiteral("N")) + u'|';
    } else {
        Zeile += QStringLiteral("||||");
    }
    Druck.Zeile(Zeile + Kommentar);
}

// The closing lines: ventilation, transmission, norm heat demand, mean U-value and the
// operative room temperature. D is the Krischer value in W/m²K.
void schlussDrucken(
        DruckDokument &Druck, const tRaum &r, const Summen &S, const Lueftung &L, double D)
{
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
    Druck.Zeile(QStringLiteral("Innentürenvorgabe Anzahl: ") + gruppiert(r.Innentueren)
                + QStringLiteral("  ")
                + (r.TuerMitSchwelle ? QStringLiteral("dicht, mit Schwelle")
                                     : QStringLiteral("normal, ohne Schwelle")));
    Druck.Zeile(QStringLiteral("Raumkennzahl r : ") + dez(1, L.rG)
                + QStringLiteral("   °.Q °(sub FLS°(-sub  = ") + dez(0, L.QFLS)
                + QStringLiteral(" W     r : ") + dez(1, L.rA)
                + QStringLiteral("   °.Q °(sub FLG°(-sub  = ") + dez(0, L.QFLG)
                + QStringLiteral(" W"));
    QString s = QStringLiteral("Abluftüberschuß: ") + gruppiert(r.VAbluftstrom)
                + QStringLiteral(" [m³/h]");
    if (r.VAbluftstrom > 0) {
        s += QStringLiteral("; t°(sub nachströmende.Luft°(-sub : ") + gruppiert(r.TAbluftstrom)
             + QStringLiteral("°C   °(delta °.Q °(sub RLT°(-sub  = ") + dez(0, L.dQRLT)
             + QStringLiteral(" W");
    }
    Druck.Zeile(s);
    Druck.Zeile(QStringLiteral("Mindestaussenluftwechsel: ") + dez(1, r.BetaMin)
                + QStringLiteral(" [1/h]"));
    Druck.Zeile(QStringLiteral("Mindest-Lüftungswärmebedarf °.Q °(sub L,min°(-sub  = ")
                + dez(0, L.QLmin) + QStringLiteral(" W"));
    Druck.Zeile(QStringLiteral("Norm-Lüftungswärmebedarf °.Q °(sub L°(-sub =")
                + dez(0, r.Lueftungswaermebedarf) + QStringLiteral(" W"));
    Druck.Einzug(0);
    Druck.Leerzeile();
    Druck.Zeile(QStringLiteral("Norm-Transmissions-Wärmebedarf °.Q °(sub T°(-sub = ") + dez(0, S.QT)
                + QStringLiteral(" W     Krischer-Wert D = ") + dez(2, D)
                + QStringLiteral(" W/m²K"));
    Druck.Zeile(QStringLiteral("Norm-Wärmedarf °(colfett °.Q °(sub N°(-sub = ")
                + dez(0, r.Lueftungswaermebedarf + S.QT)
                + QStringLiteral(" W°(col-   anteiliger Lüftungswärmebedarf : °.Q°(sub "
                                 "L°(-sub / °.Q°(sub T°(-sub = ")
                + (istNull(S.QT) ? QStringLiteral("-") : dez(2, r.Lueftungswaermebedarf / S.QT)));
    if (S.Aaussen > 0.0) {
        const double kWF = S.kAaussen / S.Aaussen;
        s = QStringLiteral("Mittlerer k-Wert k°(sub W+F°(-sub  = ") + dez(2, kWF)
            + QStringLiteral(" W/m²K");
        if (r.BauartH == 0 && kWF <= 0.8) {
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
                    + dez(1, 0.5 * tr + 0.5 * r.tNormI) + QStringLiteral("°C°(col-"));
    }
}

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
    const Hoehenfaktoren eps = hoehenfaktoren(Haus, HoeheErde, projekt.GebaeudeH);
    const double ti = tNormI;
    const double ta2 = tNormAKorrigiert; // θa', set by acalc
    if (drucken) {
        kopfDrucken(Druck, *this, projekt, Haus, eps);
    }

    Summen S;
    Log(QStringLiteral("Einträge:") + gruppiert(Waende.size()), 0);
    int n = 0;
    for (tWand &w : Waende) {
        ++n;
        Log(QStringLiteral("Nr. ") + Wandkuerzel[size_t(pruefeWandTyp(w.Typ))], 0);
        const Wandposten p = wandRechnen(w, projekt, ti, ta2, S);
        w.Heizlast = p.Heizlast;
        if (drucken) {
            wandDrucken(Druck, n, w, p, *this, projekt);
        }
    }

    Log(QStringLiteral("Einträge ok"), 0);
    const double dt2 = ti - ta2; // Δθ'
    Lueftung L;
    L.rA = Raumkennzahl(S.alA, Innentueren, TuerMitSchwelle);
    L.rG = eps.SN > 0.0 ? Raumkennzahl(S.alA + S.alN, Innentueren, TuerMitSchwelle) : L.rA;
    L.QFLS = (eps.SA * S.alA + eps.SN * S.alN) * Haus.H * L.rG * dt2;
    L.QFLG = eps.GA * S.alA * Haus.H * L.rA * dt2;
    // Air at 1.2 kg/m³ and 1 kJ/kgK: m³/h / 3.6 × 1.2 gives W/K.
    L.dQRLT = VAbluftstrom / 3.6 * 1.2 * (ti - TAbluftstrom);
    L.QLmin = BetaMin * VRaum / 3.6 * 1.2 * dt2;
    // Values from a damaged file can leave the int field: kept in Ueberlauf, not thrown.
    const double QL = MaxDoubleOf3(L.QLmin, L.QFLG, L.QFLS);
    Lueftungswaermebedarf = ErgebnisInt(Ueberlauf, QL);
    // Krischer value; 0 without an enclosing area or without a temperature difference.
    double D = 0.0;
    if (!istNull(Umschliessungsflaeche) && tNormI != tNormAKorrigiert) {
        D = S.QT / Umschliessungsflaeche / dt2;
    }

    if (drucken) {
        Log(QStringLiteral("einzel"), 0);
        schlussDrucken(Druck, *this, S, L, D);
        Schimmelfeuchte(Druck, projekt);
    }

    const double QN = roundHalfEven((Ueberlauf ? QL : Lueftungswaermebedarf) + S.QT);
    ErgebnisInt(Ueberlauf, QN);
    return QN;
}

} // namespace frigano
