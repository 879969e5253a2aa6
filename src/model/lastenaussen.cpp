#include "lastenaussen.h"

#include "berichtseiten.h"
#include "berichtzahlen.h"
#include "druckdokument.h"
#include "erdreich.h"
#include "konstanten.h"
#include "kuehlkontext.h"
#include "kuehlraumdaten.h"
#include "projekt.h"
#include "raum.h"
#include "vditabellen.h"

#include "base/numeric.h"
#include "base/numformat.h"
#include "base/rangeerror.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frigano {

namespace {

constexpr double kAlphaAussen = AlphaAussen;
constexpr int kMittelwert = 26; // index of the day's mean in the outdoor temperature table
constexpr int kErsteSonnenstunde = 4; // Tables B2 and B6 hold hours 4..20
constexpr int kLetzteSonnenstunde = 20;
constexpr int kStunden = 24;

const QString kKWertUnbekannt = QStringLiteral("k-Wert unbekannt");
const QString kFenstertypUnbekannt = QStringLiteral("Fenstertyp unbekannt");
const QString kErdreichLambdaFehlt = QStringLiteral("Wärmeleitfähigkeit des Erdreichs fehlt");

double bogenmass(double Grad)
{
    return Grad * std::numbers::pi / 180.0;
}

// Any hour, e.g. h + z, as an hour of the day 1..24.
// FensterBesonnung. Inlined into the hour's window loads, whose record takes the result
// straight from registers, not copied from memory just stored field by field.
[[gnu::always_inline]] inline Besonnung besonnung(const tFenster &F,
                                                  int SonnenAzimut,
                                                  int SonnenHoehe,
                                                  int FensterAzimut)
{
    Besonnung b;
    b.epsilon = ((SonnenAzimut - FensterAzimut + 180) % 360 + 360) % 360 - 180;
    if (std::abs(b.epsilon) >= 90) {
        // The sun is behind the façade.
        return b;
    }
    const double B = std::max(0.0, F.Breite);
    const double H = std::max(0.0, F.Hoehe);
    const double eps = bogenmass(b.epsilon);
    const double hoehe = bogenmass(std::clamp(SonnenHoehe, 0, 90));
    // VDI 2078 shading by the reveal: shadow lengths t1 (sideways, depth fd) and t2 (from
    // above, depth fc), less the offsets fb and ff.
    const double t1 = std::tan(std::abs(eps)) * F.fd;
    const double t2 = std::tan(hoehe) / std::cos(eps) * F.fc;
    b.B1 = t1 - F.fb < 0.0 ? B : std::clamp(B - (t1 - F.fb), 0.0, B);
    b.H1 = t2 - F.ff < 0.0 ? H : std::clamp(H - (t2 - F.ff), 0.0, H);
    b.A1 = b.B1 * b.H1;
    return b;
}

int stundeDesTages(int Stunde)
{
    return ((Stunde - 1) % 24 + 24) % 24 + 1;
}

// Radiation and sun-altitude cells hold -1 for "no value"; that counts as 0.
int ohneFehlwert(int Wert)
{
    return std::max(0, Wert);
}

// The U-value a surface is computed with: an unresolved title (-1) counts as 0.
struct KWertAngabe
{
    double k = 0.0;
    bool unbekannt = false;
};

KWertAngabe kWertVon(const tWand &w)
{
    if (w.kWert < 0.0) {
        return {0.0, true};
    }
    return {w.kWert, false};
}

// Note appended to a surface's description cell.
QString hinweis(bool Zeigen, const QString &Text)
{
    return Zeigen ? QStringLiteral("  ") + Text : QString();
}

template<typename T, size_t N>
const T &farbwert(const std::array<T, N> &Tabelle, int Index)
{
    if (Index < 0 || static_cast<size_t>(Index) >= N) {
        throw RangeError(QStringLiteral("Farbindex außerhalb 0..%1: %2").arg(N - 1).arg(Index));
    }
    return Tabelle[static_cast<size_t>(Index)];
}

// Both ground-contact heat flows of one surface, W, positive into the room, with the
// surface's resistances R.
struct Erdstrom
{
    const Erdreich &R;
    double Q1 = 0.0; // towards the outdoor air of a longer period
    double Q2 = 0.0; // towards the groundwater
};

Erdstrom erdstrom(const KuehlKontext &K, const KuehlFlaeche &f, const tWand &w, double thetaAussen)
{
    Erdstrom e{f.Erde};
    if (e.R.gueltig) {
        e.Q1 = ErdreichWaermestrom(thetaAussen, K.Solltemp, e.R.RAL, w.Flaeche);
        if (e.R.GWgueltig) {
            e.Q2 = ErdreichWaermestrom(K.Projekt.tWasser, K.Solltemp, e.R.RGW, w.Flaeche);
        }
    }
    return e;
}

double grundwasserWiderstand(const tProjekt &P)
{
    return P.LambdaErdreich > 0.0 ? P.Grundwassertiefe / P.LambdaErdreich : 0.0;
}

// Short method: one ground-contact wall or floor.
void erdeKurz(KuehlKontext &K,
              tRaum &Raum,
              tWand &w,
              const KuehlFlaeche &f,
              int Nummer,
              int h,
              double thetaLa)
{
    const Erdstrom e = erdstrom(K, f, w, thetaLa);
    Raum.Ergebnisse(ErgWaende, h) += e.Q1 + e.Q2;
    w.Kuehllast = e.Q1 + e.Q2;
    if (!K.Drucken) {
        return;
    }
    DruckDokument &D = K.Druck;
    const bool wand = w.Typ == WandAW;
    D.Zeile(ganz(Nummer) + u'|' + Wandkuerzel[static_cast<size_t>(w.Typ)]
            + (wand ? QStringLiteral(" Hr:") + Benutzertext(w.HR) : QString())
            + QStringLiteral(" erdberührt Anz:") + ganz(w.Anz) + QStringLiteral(" A=")
            + dez(1, w.Flaeche) + QStringLiteral("m² "));
    if (!e.R.gueltig) {
        D.Zeile(u'|' + e.R.Hinweis + QStringLiteral("|0"));
        return;
    }
    D.Zeile(QStringLiteral("|R°(sub lambda,A°(-sub = ") + dez(2, e.R.RlambdaA)
            + QStringLiteral("m²K/W R°(sub AL°(-sub = ") + dez(2, e.R.RAL)
            + QStringLiteral("m²K/W k=") + dez(2, 1.0 / e.R.RAL) + QStringLiteral(" °(delta t= ")
            + dez(1, thetaLa - K.Solltemp) + QStringLiteral("K|") + dez(0, e.Q1));
    if (!e.R.GWgueltig) {
        D.Zeile(u'|' + kErdreichLambdaFehlt + QStringLiteral("|0"));
        return;
    }
    D.Zeile(QStringLiteral("|R°(sub lamda,E°(-sub = ") + dez(2, grundwasserWiderstand(K.Projekt))
            + QStringLiteral("m²K/W  R°(sub GW°(-sub = ") + dez(2, e.R.RGW)
            + QStringLiteral("m²K/W  k= ") + dez(2, 1.0 / e.R.RGW)
            + QStringLiteral("W/m²K  °(delta t= ") + dez(1, K.Projekt.tWasser - K.Solltemp)
            + QStringLiteral(" K|") + dez(0, e.Q2));
}

// The column of Table A18 (walls) or A21 (roofs) of an outer wall or roof; -1 for a wall
// without orientation.
int aequivalentSpalte(const tWand &w, const KuehlFlaeche &f)
{
    if (w.Typ == WandDA) {
        return w.FBS ? 1 : 0;
    }
    if (w.FBS) {
        return 8;
    }
    return f.Richtung < 0 ? -1 : ZeileA18[static_cast<size_t>(f.Richtung)];
}

// The rows of wandKurz's surface, read at its first hour: what the hour's lookups would throw
// (a colour outside its table, a class or column outside the table's) throws here, in their
// order.
void aequivalentLesen(const KuehlKontext &K,
                      const tRaum &Raum,
                      const tWand &w,
                      const KuehlFlaeche &f)
{
    const bool dach = w.Typ == WandDA;
    const int zeile = aequivalentSpalte(w, f);
    if (zeile >= 0) {
        static_cast<void>(dach ? farbwert(Dachfarben, w.abso) : farbwert(Wandfarben, w.abso));
        f.Aeq1 = Raum.AequivalenttemperaturZeile(K.Tabellen, dach, w.Bauart, zeile);
        if (w.abso != 0) {
            // The colour correction reads the group six above the surface's own class.
            f.Aeq2 = Raum.AequivalenttemperaturZeile(K.Tabellen,
                                                     dach,
                                                     Raum.Wandklasse(w) + 6,
                                                     zeile);
        }
    }
    f.AeqGelesen = true;
}

// Short method: one outer wall or roof with the equivalent temperature differences of
// VDI 2078 Tables A18 (walls) and A21 (roofs).
void wandKurz(KuehlKontext &K, tRaum &Raum, tWand &w, const KuehlFlaeche &f, int Nummer, int h)
{
    if (!f.AeqGelesen) {
        aequivalentLesen(K, Raum, w, f);
    }
    if (!f.Aeq1) {
        return;
    }
    const bool dach = w.Typ == WandDA;
    // z % 24 first: a time shift from a damaged file must not overflow the sum.
    const auto stunde = static_cast<size_t>(stundeDesTages(h + w.z % 24) - 1);
    const double aeq1 = f.Aeq1[stunde];
    double aeq2 = 0.0;
    if (w.abso != 0) {
        const double c = f.Aeq2[stunde];
        if (dach) {
            aeq2 = w.abso == 1 ? -c : -2.0 * c;
        } else if (w.abso == 1) {
            aeq2 = c;
        } else if (w.abso == 2) {
            aeq2 = -c;
        } else {
            aeq2 = -c + 2.0;
        }
    }
    const double dT = aeq1 + aeq2 + Raum.Ergebnisse(ErgKorrektur, h);
    const KWertAngabe kw = kWertVon(w);
    const double Q = w.Flaeche * kw.k * dT;
    Raum.Ergebnisse(ErgWaende, h) += Q;
    w.Kuehllast = Q;
    if (!K.Drucken) {
        return;
    }
    const QString &farbe = dach ? farbwert(Dachfarben, w.abso) : farbwert(Wandfarben, w.abso);
    DruckDokument &D = K.Druck;
    D.Zeile(ganz(Nummer) + u'|' + (dach ? QStringLiteral("DA") : QStringLiteral("AW")) + u' '
            + (w.FBS ? QStringLiteral("FBS ") : QString()) + QStringLiteral("Hr:")
            + Benutzertext(w.HR) + QStringLiteral("    A:") + dez(2, w.Flaeche)
            + QStringLiteral("m²    k°(sub wert°(-sub :") + dez(2, kw.k)
            + QStringLiteral("W/m²K    Bauartklasse:") + ganz(Raum.Wandklasse(w))
            + QStringLiteral("   z:") + ganz(w.z) + QStringLiteral("h    ") + farbe
            + hinweis(kw.unbekannt, kKWertUnbekannt));
    D.Zeile(QStringLiteral("|°(delta °(teta °(sub äq1°(-sub  = ") + dez(1, aeq1)
            + QStringLiteral("°C  °(delta °(teta °(sub äq2°(-sub  = ") + dez(1, aeq2)
            + QStringLiteral(" °C  °(delta T = °(delta °(teta °(sub äq1°(-sub  + °(delta "
                             "°(teta °(sub äq2°(-sub + °(delta °(teta °(sub äq°(-sub = ")
            + dez(1, dT) + QStringLiteral("K|") + dez(0, Q));
}

// Short method: transmission of one window.
void fensterKurz(KuehlKontext &K,
                 tRaum &Raum,
                 tWand &w,
                 const KuehlFlaeche &f,
                 int Nummer,
                 int h,
                 double thetaLa)
{
    const tFenster &F = *f.Fenster;
    const KWertAngabe kw = kWertVon(w);
    const double Q = w.Flaeche * kw.k * (thetaLa - K.Solltemp);
    Raum.Ergebnisse(ErgFensterTrans, h) += Q;
    w.Kuehllast += Q;
    if (!K.Drucken) {
        return;
    }
    K.Druck.Zeile(ganz(Nummer) + QStringLiteral("|AF  Hr:") + Benutzertext(w.HR)
                  + QStringLiteral("   B:") + dez(2, F.Breite) + QStringLiteral("m  H:")
                  + dez(2, F.Hoehe) + QStringLiteral("m  A°(sub M°(-sub :") + dez(2, w.Flaeche)
                  + QStringLiteral("m²  k°(sub wert°(-sub :") + dez(2, kw.k)
                  + QStringLiteral("W/m²K    °(delta T = ") + dez(1, thetaLa - K.Solltemp)
                  + QStringLiteral("K") + hinweis(!f.FenstertypBekannt, kFenstertypUnbekannt)
                  + hinweis(kw.unbekannt, kKWertUnbekannt) + u'|' + dez(0, Q));
}

// Short method: a floor above outdoor air.
void aussenluftbodenKurz(KuehlKontext &K, tRaum &Raum, tWand &w, int Nummer, int h, double thetaLa)
{
    const KWertAngabe kw = kWertVon(w);
    const double Q = w.Flaeche * kw.k * (thetaLa - K.Solltemp);
    Raum.Ergebnisse(ErgWaende, h) += Q;
    w.Kuehllast += Q;
    if (!K.Drucken) {
        return;
    }
    K.Druck.Zeile(ganz(Nummer) + QStringLiteral("|FB außenluftberührt  B:") + dez(2, w.Breite)
                  + QStringLiteral("m  H:") + dez(2, w.Hoehe) + QStringLiteral("m  A:")
                  + dez(2, w.Flaeche) + QStringLiteral("m²  k°(sub wert°(-sub :") + dez(2, kw.k)
                  + QStringLiteral("W/m²K    °(delta T = ") + dez(1, thetaLa - K.Solltemp)
                  + QStringLiteral("K") + hinweis(kw.unbekannt, kKWertUnbekannt) + u'|' + dez(0, Q));
}

// Short method: rows ErgKorrektur and ErgAussenluft and the transmission of all surfaces
// into rows ErgWaende and ErgFensterTrans.
void transmissionKurz(KuehlKontext &K, tRaum &Raum, const KuehlRaumdaten &Daten, int h)
{
    const double thetaLaM = Daten.Aussentemperatur(kMittelwert);
    const double thetaLa = Daten.Aussentemperatur(h);
    // VDI 2078: the equivalent temperature differences hold for a daily mean of 24.5 °C
    // outside and 22 °C inside.
    Raum.Ergebnisse(ErgKorrektur, h) = (thetaLaM - 24.5) + (22.0 - K.Solltemp);
    Raum.Ergebnisse(ErgAussenluft, h) = thetaLa;
    if (K.Drucken) {
        K.Druck.Zeile(QStringLiteral("Äquivalente Aussenlufttemperatur °(teta °(sub äq1°(-sub  = "
                                     "°(teta °(sub äq°(-sub + ( °(teta °(sub la,m°(-sub  - 24,5 ) "
                                     "+ ( 22 - °(teta °(sub soll°(-sub ) = °(teta °(sub äq°(-sub "
                                     "+ ")
                      + FloatToStrParen(1, Raum.Ergebnisse(ErgKorrektur, h)) + QStringLiteral("K"));
        K.Druck.Zeile(QStringLiteral("Momentane Aussenluftemperatur °(teta °(sub la°(-sub  = ")
                      + dez(1, thetaLa) + QStringLiteral("°C"));
        LastTabellenkopf(K.Druck, QString(), QStringLiteral("Transmission"));
    }
    // One detach for the loop, not one per surface.
    tWand *waende = Raum.Waende.data();
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        tWand &w = waende[i];
        const int nummer = static_cast<int>(i) + 1;
        const bool boden = w.Typ == WandFB;
        if (w.Typ == WandIR) {
            continue;
        }
        const KuehlFlaeche &f = Daten.Flaeche(i);
        if ((w.Typ == WandAW || boden) && w.erde) {
            erdeKurz(K, Raum, w, f, nummer, h, thetaLa);
        } else if (w.Typ == WandAW || w.Typ == WandDA) {
            wandKurz(K, Raum, w, f, nummer, h);
        } else if (w.Typ == WandAF) {
            fensterKurz(K, Raum, w, f, nummer, h, thetaLa);
        } else if (boden && w.FBS) {
            aussenluftbodenKurz(K, Raum, w, nummer, h, thetaLa);
        }
    }
    if (K.Drucken) {
        const double q9 = Raum.Ergebnisse(ErgWaende, h);
        const double q10 = Raum.Ergebnisse(ErgFensterTrans, h);
        K.Druck.Zellformat(QStringLiteral("||O"));
        LastSummenzeile(K.Druck,
                        false,
                        QStringLiteral("°.Q °(sub ,Trans,Wand°(-sub = ") + dez(0, q9)
                                + QStringLiteral("W   °.Q °(sub Trans,Fenster°(-sub  = ")
                                + dez(0, q10) + QStringLiteral("W       °.Q°(sub Trans°(-sub|")
                                + dez(0, q9 + q10));
        K.Druck.Leerzeile();
    }
}

// Radiation of a window in Table B2 column Spalte: the computer method's of hour h, the
// short method's day maxima.
Fensterstrahlung strahlungVon(
        const KuehlKontext &K, const KuehlRaumdaten &Daten, int Spalte, int h, bool edv)
{
    if (!edv) {
        return Daten.Tagesmaximum(Spalte);
    }
    Fensterstrahlung s;
    s.hs = h;
    if (h >= kErsteSonnenstunde && h <= kLetzteSonnenstunde) {
        const Strahlungswerte r = K.Tabellen.TabelleB2(K.Projekt.Monat, Spalte, h);
        s.I = ohneFehlwert(r.Gesamt);
        s.Id = ohneFehlwert(r.Diffus);
    }
    return s;
}

// One window's radiation in one hour, with what its report rows show.
const Besonnung kKeineBesonnung{};

struct Fensterlast
{
    Fensterstrahlung s;
    bool horizontal = false;
    int fensterAzimut = 0;
    int sonnenHoehe = 0;
    int sonnenAzimut = 0;
    double B = 0.0; // m
    double H = 0.0; // m
    double bSZ = 0.0;
    double konvAnteil = 0.0; // %
    // The surface's record of the sun hour: read where it lies, not copied out of it just
    // after it was stored field by field.
    const Besonnung *bes = &kKeineBesonnung;
    double Q = 0.0; // W per window
    double sa = 0.0; // short method: load factor
    double konv = 0.0; // computer method: convective share, W per window
    double strahl = 0.0; // computer method: radiative share, W per window
};

// Report rows of one window; only while printing, kept out of the loop.
void fensterZeilen(KuehlKontext &K,
                   const tWand &w,
                   const KuehlFlaeche &f,
                   qsizetype Index,
                   int h,
                   bool edv,
                   const Fensterlast &l)
{
    DruckDokument &D = K.Druck;
    const tFenster &F = *f.Fenster;
    const QString nummer = ganz(Index + 1);
    const QString ges = edv ? QStringLiteral("/diffus") : QStringLiteral(",max/diffus,max");
    QString text;
    if (l.horizontal) {
        text = nummer + QStringLiteral("|Hr:") + Benutzertext(w.HR)
               + QStringLiteral(" a°(sub w°(-sub :-  g°(sub v°(-sub =") + dez(2, F.gV)
               + QStringLiteral("  ") + ganz(l.s.hs) + QStringLiteral(" Uhr  °.Q°(sub ges°(-sub")
               + ges + QStringLiteral(" :") + ganz(l.s.I) + u'/' + ganz(l.s.Id)
               + QStringLiteral(" W/m² ");
        if (l.s.I > 0) {
            text += QStringLiteral("  A:") + dez(2, l.B * l.H) + QStringLiteral("m²");
        }
    } else if (w.FBS) {
        text = nummer + QStringLiteral("|FBS Hr:") + Benutzertext(w.HR)
               + QStringLiteral(" a°(sub w°(-sub :") + ganz(l.fensterAzimut)
               + QStringLiteral("° g°(sub v°(-sub =") + dez(2, F.gV) + QStringLiteral("  ")
               + ganz(l.s.hs) + QStringLiteral(" Uhr  °.Q°(sub ")
               + (edv ? QStringLiteral("diffus") : QStringLiteral("diffus,max"))
               + QStringLiteral("°(-sub  :") + ganz(l.s.Id) + QStringLiteral(" W/m² ");
        if (l.s.I > 0) {
            text += QStringLiteral("A°(sub 0°(-sub :") + dez(2, l.B * l.H) + QStringLiteral("m²");
        }
    } else {
        text = nummer + QStringLiteral("|Hr:") + Benutzertext(w.HR)
               + QStringLiteral(" a°(sub w°(-sub :") + ganz(l.fensterAzimut)
               + QStringLiteral("° g°(sub v°(-sub =") + dez(2, F.gV) + QStringLiteral("  ")
               + ganz(l.s.hs) + QStringLiteral(" Uhr  °.Q°(sub ges°(-sub") + ges
               + QStringLiteral(" :") + ganz(l.s.I) + u'/' + ganz(l.s.Id)
               + QStringLiteral(" W/m² ");
        if (l.s.I > 0) {
            text += QStringLiteral("h°(sub ") + ganz(l.s.hs) + QStringLiteral("Uhr °(-sub :")
                    + ganz(l.sonnenHoehe) + QStringLiteral("°  a°(sub 0°(-sub :")
                    + ganz(l.sonnenAzimut) + QStringLiteral("° ß =") + dez(0, l.bes->epsilon)
                    + QStringLiteral("°");
        }
    }
    text += hinweis(!f.FenstertypBekannt, kFenstertypUnbekannt);
    if (l.s.I <= 0) {
        D.Zeile(text + QStringLiteral("|0|0"));
        return;
    }
    D.Zeile(text);
    if (!l.horizontal && !w.FBS) {
        D.Zeile(QStringLiteral("|B°(sub 1°(-sub =") + dez(2, l.bes->B1)
                + QStringLiteral("m  H°(sub 1°(-sub =") + dez(2, l.bes->H1)
                + QStringLiteral("m  A°(sub 1°(-sub :") + dez(2, l.bes->A1)
                + QStringLiteral("m²  A°(sub 0°(-sub :") + dez(2, l.B * l.H - l.bes->A1)
                + QStringLiteral("m²"));
    }
    QString zeile = QStringLiteral("|b°(sub 1°(-sub :") + dez(2, F.b)
                    + QStringLiteral("  b°(sub SZ°(-sub :") + dez(2, l.bSZ);
    if (F.szabwatt > 0) {
        zeile += F.szabwatt <= l.s.I ? QStringLiteral(" gezogen")
                                     : QStringLiteral(" nicht gezogen");
    }
    zeile += QStringLiteral(" -> b= ") + dez(2, F.b * l.bSZ);
    const QString anzahl = w.Anz != 1 ? QStringLiteral("    ") + gruppiert(w.Anz)
                                                + QStringLiteral(" Fenster")
                                      : QString();
    if (edv) {
        // The split that is used: convective / radiative, furnishing included.
        QString sz;
        if (F.SZinnen == 50) {
            sz = QStringLiteral("innen ");
        } else if (F.SZinnen == 5) {
            sz = QStringLiteral("außen ");
        } else {
            sz = QStringLiteral("vorgabe ");
        }
        sz += dezWennNoetig(l.konvAnteil) + u'/' + dezWennNoetig(100.0 - l.konvAnteil);
        zeile += QStringLiteral("  SZ:") + sz + anzahl + u'|' + dez(0, w.Anz * l.strahl) + u'|'
                 + dez(0, w.Anz * l.konv);
    } else {
        QString sz;
        if (F.SZinnen == 50) {
            sz = QStringLiteral("innen");
        } else if (F.SZinnen == 5) {
            sz = QStringLiteral("außen/ohne");
        } else {
            sz = ganz(F.SZinnen) + QStringLiteral("%kA");
        }
        zeile += QStringLiteral("  s°(sub a,") + sz + u',' + ganz(h)
                 + QStringLiteral("Uhr°(-sub  :") + dez(2, l.sa) + QStringLiteral("  °.q  = ")
                 + dez(1, l.Q) + QStringLiteral(" W/Fenster") + anzahl + u'|' + dez(0, w.Anz * l.Q);
    }
    D.Zeile(zeile);
}

// The sum row of the radiation table.
void fensterSumme(KuehlKontext &K, const tRaum &Raum, int h, bool edv)
{
    DruckDokument &D = K.Druck;
    if (edv) {
        D.Zellformat(QStringLiteral("||O|O"));
        LastSummenzeile(D,
                        false,
                        QStringLiteral("°.Q°(sub Strahlung°(-sub / °.Q°(sub Konvektion°(-sub|")
                                + dez(0, Raum.Ergebnisse(ErgFensterStrahlung, h)) + u'|'
                                + dez(0, Raum.Ergebnisse(ErgFensterTrans, h)));
    } else {
        D.Zellformat(QStringLiteral("||O"));
        LastSummenzeile(D,
                        false,
                        QStringLiteral("°.Q°(sub Strahlung°(-sub|")
                                + dez(0, Raum.Ergebnisse(ErgFensterStrahlung, h)));
    }
    D.Leerzeile();
}

// Both methods: solar radiation through the windows into rows ErgFensterTrans and
// ErgFensterStrahlung. One loop per method, each without the other's steps.
template<bool edv>
void fensterStrahlung(KuehlKontext &K, tRaum &Raum, const KuehlRaumdaten &Daten, int h)
{
    const tProjekt &P = K.Projekt;
    const VdiTabellen &T = K.Tabellen;
    const bool drucken = K.Drucken;
    bool kopf = false;
    // Summed in window order onto the rows as they stand.
    double zeileStrahlung = Raum.Ergebnisse(ErgFensterStrahlung, h);
    double zeileTrans = Raum.Ergebnisse(ErgFensterTrans, h);
    int sonnenStunde = -1; // the sun hour whose position is read
    int sonnenHoehe = 0;
    int sonnenAzimut = 0;
    // One detach for the loop, not one per surface.
    tWand *waende = Raum.Waende.data();
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        tWand &w = waende[i];
        if (w.Typ != WandAF) {
            continue;
        }
        // A window without orientation has no radiation column.
        const KuehlFlaeche &f = Daten.Flaeche(i);
        const int r = f.Richtung;
        if (r <= HimmelsrichtungKeine) {
            continue;
        }
        Fensterlast l;
        const int spalte = ZeileB2[static_cast<size_t>(r)];
        l.horizontal = r == HimmelsrichtungH;
        l.fensterAzimut = Azimute[static_cast<size_t>(r)];
        const tFenster &F = *f.Fenster;
        l.B = std::max(0.0, F.Breite);
        l.H = std::max(0.0, F.Hoehe);

        l.s = strahlungVon(K, Daten, spalte, h, edv);
        if (w.FBS) {
            l.s.I = l.s.Id;
        }
        l.bSZ = l.s.I >= F.szabwatt ? F.bSz : 1.0;
        // The short method's sun hour is the window's all day: its shading, the one use of
        // the sun's position besides the report, is worked out once (a month outside the
        // tables has thrown at the radiation before).
        const bool schattig = l.s.I > 0 && !l.horizontal && !w.FBS;
        if (edv || drucken || (schattig && f.BesonnungStunde != l.s.hs)) {
            // The windows of one call mostly share their sun hour: its position is read once.
            if (l.s.hs != sonnenStunde) {
                sonnenHoehe = std::min(90, ohneFehlwert(T.TabelleA15Hoehe(P.Monat, l.s.hs)));
                sonnenAzimut = T.TabelleA15Azimut(P.Monat, l.s.hs);
                sonnenStunde = l.s.hs;
            }
            l.sonnenHoehe = sonnenHoehe;
            l.sonnenAzimut = sonnenAzimut;
        }
        if (l.s.I > 0) {
            if (l.horizontal) {
                l.Q = l.B * l.H * F.gV * l.s.I * F.b * l.bSZ;
            } else if (w.FBS) {
                l.Q = l.B * l.H * F.gV * l.s.Id * F.b * l.bSZ;
            } else {
                if (f.BesonnungStunde != l.s.hs) {
                    f.BesonnungWert = besonnung(F, l.sonnenAzimut, l.sonnenHoehe, l.fensterAzimut);
                    f.BesonnungStunde = l.s.hs;
                }
                l.bes = &f.BesonnungWert;
                const double besonnt = F.gV * l.bes->A1;
                const double beschattet = F.gV * (l.B * l.H - l.bes->A1);
                l.Q = (l.s.I * besonnt + l.s.Id * beschattet) * F.b * l.bSZ;
            }
        }
        // Computer method: the sun protection's convective share plus the furnishing's share
        // of the rest goes to the air at once, %.
        l.konvAnteil = F.SZinnen + (100.0 - F.SZinnen) * Raum.Moeblierung / 100.0;
        if constexpr (edv) {
            l.konv = l.Q * l.konvAnteil / 100.0;
            l.strahl = l.Q - l.konv;
            w.Kuehllast += l.strahl + l.konv;
            zeileStrahlung += w.Anz * l.strahl;
            zeileTrans += w.Anz * l.konv;
        } else {
            const int art = (F.bSz < 1.0 && F.SZinnen < 25) ? 1 : 0;
            if (h >= 1 && h <= kStunden) {
                if (!f.Sa) {
                    f.Sa = KuehllastfaktorSaZeile(T, P.Monat, Raum.Raumtypindex, spalte);
                }
                const KuehllastfaktorSaWerte &sa = f.Sa[h - 1];
                l.sa = art == 0 ? sa.ohne : sa.mit;
            } else {
                l.sa = KuehllastfaktorSa(T, P.Monat, Raum.Raumtypindex, spalte, h, art);
            }
            l.Q *= l.sa;
            w.Kuehllast += l.Q;
            zeileStrahlung += w.Anz * l.Q;
        }
        if (drucken) [[unlikely]] {
            if (!kopf) {
                LastTabellenkopf(K.Druck,
                                 edv ? QStringLiteral("°.Q°(sub strahl°(-sub|°.Q°(sub konv°(-sub")
                                     : QString(),
                                 QStringLiteral("Strahlung"));
                kopf = true;
            }
            fensterZeilen(K, w, f, i, h, edv, l);
        }
    }
    Raum.Ergebnisse(ErgFensterStrahlung, h) = zeileStrahlung;
    Raum.Ergebnisse(ErgFensterTrans, h) = zeileTrans;
    if (drucken) [[unlikely]] {
        fensterSumme(K, Raum, h, edv);
    }
}

void aeussereLast(KuehlKontext &K, tRaum &Raum, int h, const KuehlRaumdaten &daten)
{
    Raum.Ergebnisse(ErgWaende, h) = 0.0;
    Raum.Ergebnisse(ErgFensterTrans, h) = 0.0;
    Raum.Ergebnisse(ErgFensterStrahlung, h) = 0.0;
    if (K.edv) {
        fensterStrahlung<true>(K, Raum, daten, h);
        return;
    }
    transmissionKurz(K, Raum, daten, h);
    fensterStrahlung<false>(K, Raum, daten, h);
}

// Report rows of KombinierteAussentemperatur; only while printing, kept out of its loop.
void kombiErdeZeilen(
        KuehlKontext &K, const tWand &w, qsizetype Index, const Erdstrom &e, double theta)
{
    DruckDokument &D = K.Druck;
    const tProjekt &P = K.Projekt;
    const double soll = K.Solltemp;
    const QString text = ganz(Index + 1) + u'|'
                         + (w.Typ == WandFB ? QString() : QStringLiteral("Hr:") + Benutzertext(w.HR))
                         + QStringLiteral("  erdberührt Anzahl: ") + ganz(w.Anz)
                         + QStringLiteral("  ") + dez(2, w.Breite) + u'x' + dez(2, w.Hoehe)
                         + QStringLiteral(" A'= ") + dez(1, w.Flaeche) + QStringLiteral(" m²  ");
    if (!e.R.gueltig) {
        D.Zeile(text + e.R.Hinweis + QStringLiteral("|0"));
        return;
    }
    D.Zeile(text + QStringLiteral("R°(colsub lambda,A°(col-sub  = ") + dez(2, e.R.RlambdaA)
            + QStringLiteral(" m²K/W R°(colsub AL°(col-sub = ") + dez(2, e.R.RAL)
            + QStringLiteral(" m²K/W k= ") + dez(2, 1.0 / e.R.RAL)
            + QStringLiteral(" W/m²K  °(delta t= ") + dez(1, theta - soll) + QStringLiteral(" K|")
            + dez(0, e.Q1));
    if (!e.R.GWgueltig) {
        D.Zeile(u'|' + kErdreichLambdaFehlt + QStringLiteral("|0"));
        return;
    }
    D.Zeile(QStringLiteral("|k= ") + dez(2, 1.0 / e.R.RGW) + QStringLiteral(" W/m²K  °(delta t= ")
            + dez(1, P.tWasser - soll) + QStringLiteral("K  R°(colsub lambda,E°(col-sub = ")
            + dez(2, grundwasserWiderstand(P)) + QStringLiteral("m²K/W  R°(colsub GW°(col-sub = ")
            + dez(2, e.R.RGW) + QStringLiteral(" m²K/W|") + dez(0, e.Q2));
}

void kombiBodenZeile(KuehlKontext &K, const tWand &w, qsizetype Index, double theta, double Q)
{
    const KWertAngabe kw = kWertVon(w);
    K.Druck.Zeile(ganz(Index + 1) + QStringLiteral("|FB außenluftberührt Anzahl: ") + ganz(w.Anz)
                  + QStringLiteral("  ") + dez(2, w.Breite) + u'x' + dez(2, w.Hoehe)
                  + QStringLiteral(" A'= ") + dez(1, w.Flaeche) + QStringLiteral(" m²   k= ")
                  + dez(2, kw.k) + QStringLiteral(" W/m²K  °(delta t= ")
                  + dez(1, theta - K.Solltemp) + QStringLiteral(" K")
                  + hinweis(kw.unbekannt, kKWertUnbekannt) + u'|' + dez(0, Q));
}

void kombiSonneZeile(KuehlKontext &K,
                     const tWand &w,
                     const KuehlFlaeche &f,
                     qsizetype Index,
                     double theta,
                     int I,
                     double thetaKA,
                     double Q)
{
    K.Druck.Zeile(ganz(Index + 1) + u'|'
                  + (w.Typ == WandDA ? QStringLiteral("DA")
                                     : QStringLiteral("AW Hr:") + Benutzertext(w.HR))
                  + QStringLiteral(" a°(colsub s°(col-sub :") + dez(1, f.aS)
                  + QStringLiteral(" °(epsilon : ") + dez(1, f.eps) + QStringLiteral(" A=")
                  + dez(1, w.Flaeche) + QStringLiteral(" m²  °(teta °(colsub La°(col-sub : ")
                  + dez(1, theta) + QStringLiteral(" °C  I:") + gruppiert(I)
                  + QStringLiteral(" W  °(teta °(colsub KA°(col-sub =") + dez(1, thetaKA)
                  + QStringLiteral("°C|") + dez(0, Q));
}

void kombiSumme(KuehlKontext &K, int h, double Qsum, double Asum, double theta, double E5)
{
    DruckDokument &D = K.Druck;
    D.Zellformat(QStringLiteral("||O|O"));
    LastSummenzeile(D,
                    true,
                    QStringLiteral("E(5)°(colsub ") + ganz(h) + QStringLiteral("°(col-sub = ")
                            + dez(0, Qsum) + QStringLiteral(" / ( °(alpha * ") + dez(2, Asum)
                            + QStringLiteral(" ) + ") + dez(1, theta) + QStringLiteral(" - 22 = ")
                            + dez(1, E5) + QStringLiteral(" °C"));
    D.Leerzeile();
}

double kombinierteAussentemperatur(
        KuehlKontext &K, tRaum &Raum, int h, double theta, const KuehlRaumdaten &daten)
{
    const double tm = K.Anlaufphase ? 22.0 : daten.Aussentemperatur(kMittelwert);
    const double T4 = daten.Himmelsterm(K.Anlaufphase);
    const double Asum = daten.Aussenflaeche();
    const bool drucken = K.Drucken;
    double Qsum = 0.0;
    // Summed in surface order into the row and the ground flow, as they stand.
    double zeileWaende = Raum.Ergebnisse(ErgWaende, h);
    double erdstromSumme = 0.0;
    bool kopf = false;
    tWand *waende = Raum.Waende.data();
    for (const KuehlAussenflaeche &a : daten.Aussenflaechen()) {
        tWand &w = waende[a.Index];
        const KuehlFlaeche &f = daten.Flaeche(a.Index);
        if (a.art == KuehlAussenflaeche::Art::Erde) {
            // The ground is no outdoor air: its flow goes to the load directly, not into
            // the combined outdoor temperature's area.
            const Erdstrom e = erdstrom(K, f, w, theta);
            zeileWaende += e.Q1 + e.Q2;
            erdstromSumme += e.Q1 + e.Q2;
            if (drucken) [[unlikely]] {
                KombiKopfzeile(K, kopf);
                kombiErdeZeilen(K, w, a.Index, e, theta);
            }
        } else if (a.art == KuehlAussenflaeche::Art::Boden) {
            const double Q = a.Ak * (theta - K.Solltemp);
            zeileWaende += Q;
            if (drucken) [[unlikely]] {
                kombiBodenZeile(K, w, a.Index, theta, Q);
            }
        } else {
            if (!f.FarbeGueltig) {
                // A colour outside its table throws as the lookup does.
                static_cast<void>(w.Typ == WandDA ? farbwert(AbsorptionDach, w.abso)
                                                  : farbwert(AbsorptionWand, w.abso));
            }
            int I = 0;
            if (h >= kErsteSonnenstunde && h <= kLetzteSonnenstunde) {
                I = ohneFehlwert(daten.StrahlungB6(a.Spalte, h));
            }
            // VDI 2078: absorbed short-wave radiation heats the surface, its long-wave
            // exchange with the sky cools it.
            const double thetaKA = theta + f.aS * I / kAlphaAussen
                                   - LangwelligerVerlust(a.Langwellig, T4, theta, tm);
            const double Q = (thetaKA - theta) * w.Flaeche * kAlphaAussen;
            Qsum += Q;
            w.Kuehllast = Q;
            if (drucken) [[unlikely]] {
                KombiKopfzeile(K, kopf);
                kombiSonneZeile(K, w, f, a.Index, theta, I, thetaKA, Q);
            }
        }
    }
    Raum.Ergebnisse(ErgWaende, h) = zeileWaende;
    K.Erdstrom = erdstromSumme;
    if (nearlyEqual(Asum, 0.0, 1e-12)) {
        return 0.0;
    }
    const double E5 = Qsum / kAlphaAussen / Asum + theta - 22.0;
    if (drucken) [[unlikely]] {
        kombiSumme(K, h, Qsum, Asum, theta, E5);
    }
    return E5;
}

} // namespace

double Himmelssichtfaktor(bool Dach)
{
    // (1 + cos β) / 2 for the tilt β: 0° for a roof, 90° for a wall.
    return Dach ? 1.0 : 0.5;
}

double LangwelligerVerlust(bool Dach, double eps, double theta, double tm, double alpha)
{
    return LangwelligerVerlust(LangwelligerFaktor(Dach, eps, alpha),
                               LangwelligerStrahlungsterm(tm),
                               theta,
                               tm);
}

double LangwelligerFaktor(bool Dach, double eps, double alpha)
{
    // 0.418 · σ · ε · T⁴ with σ = 5.67 W/m²K⁴ per (100 K)⁴, linearised around t_m (the
    // slope of ((273.15 + θ) / 100)⁴ there is about 1.05 per K).
    return Himmelssichtfaktor(Dach) * 0.418 * (5.67 * eps / alpha);
}

double LangwelligerStrahlungsterm(double tm)
{
    return std::pow((273.15 + tm) / 100.0, 4);
}

Besonnung FensterBesonnung(const tFenster &F, int SonnenAzimut, int SonnenHoehe, int FensterAzimut)
{
    return besonnung(F, SonnenAzimut, SonnenHoehe, FensterAzimut);
}

void AeussereLast(KuehlKontext &K, tRaum &Raum, int h)
{
    return mitRaumdaten(K, Raum, [&](const KuehlRaumdaten &daten) {
        return aeussereLast(K, Raum, h, daten);
    });
}

void KombiKopfzeile(KuehlKontext &K, bool &Geschrieben)
{
    if (!K.Drucken || Geschrieben) {
        return;
    }
    LastTabellenkopf(K.Druck,
                     QString(),
                     QStringLiteral(
                             "Kombinierte Außentemperatur vor Nichttransparenten Außenflächen"));
    Geschrieben = true;
}

double KombinierteAussentemperatur(KuehlKontext &K, tRaum &Raum, int h, double theta)
{
    return mitRaumdaten(K, Raum, [&](const KuehlRaumdaten &daten) {
        return kombinierteAussentemperatur(K, Raum, h, theta, daten);
    });
}

} // namespace frigano
