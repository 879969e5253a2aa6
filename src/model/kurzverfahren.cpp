/*
 * Runs the short cooling-load method for one room in two passes over the same hourly rows.
 * Kurzverfahren builds one KuehlRaumdaten record and lends it to every load routine through
 * K.Raumdaten. tagesUebersicht computes hours 1..24 with detail printing off, writes the day table
 * when the document records, and sets the four maxima fields. einzelneStunde then recomputes one
 * hour with its detail rows. For each hour, innereLasten fills the internal rows and
 * aeussereLasten the external rows and their sum. Pass 2 reads MaxKuehllastStunde and MaxKuehllast
 * from pass 1, so the passes must run in this order.
 */
#include "kurzverfahren.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "ergebnisbereich.h"
#include "kuehlkontext.h"
#include "kuehlraumdaten.h"
#include "lastenaussen.h"
#include "lasteninnen.h"
#include "projekt.h"
#include "raum.h"

#include "base/log.h"
#include "base/numeric.h"

#include <cmath>

namespace frigano {

namespace {

constexpr int kStunden = 24;
constexpr int kErsatzstunde = 17; // detailed hour when neither the project nor a maximum names one
// A set temperature this close to the supply-air temperature gives no air flow ("!").
constexpr double kGleicheTemperatur = 1e-9; // K
constexpr double kGroessterStrom = 1e15; // m³/h; beyond it the cell shows "!" too

// A stored hour of 0 means no maximum. tagesMaxima prints the no-load sentence for it, and with
// both loads at 0 the strict comparisons in tagesUebersicht only record a positive cooling total
// or a negative total.
void setzeMaxima0(tRaum &Raum)
{
    Raum.MaxKuehllast = 0;
    Raum.MaxKuehllastStunde = 0;
    Raum.MaxWaermelast = 0;
    Raum.MaxWaermelastStunde = 0;
}

// The window and outdoor-floor routines add to Kuehllast rather than set it, so it is cleared once
// at the start of each pass.
void kuehllastenNull(tRaum &Raum)
{
    for (tWand &w : Raum.Waende) {
        w.Kuehllast = 0.0;
    }
}

// Rows ErgPersonen..ErgInnen of hour h: the internal loads. With Mitte the neighbour-room
// transmission is computed again between lighting and material (pass 2, with its rows).
void innereLasten(KuehlKontext &K, tRaum &Raum, int h, bool Mitte)
{
    // strahlung is passed by reference to Beleuchtungslast and then to Maschinenlast, so the
    // lighting call must stay before the machine call.
    double strahlung = 0.0;
    Raum.Ergebnisse(ErgPersonen, h) = Personenlast(K, Raum, h);
    Raum.Ergebnisse(ErgBeleuchtung, h) = Beleuchtungslast(K, Raum, h, strahlung);
    if (Mitte) {
        // Otherwise QNachbarraum keeps the value tagesUebersicht computed before its loop, and
        // ErgInnen adds that value in every hour.
        Raum.QNachbarraum = Nachbarraumlast(K, Raum, K.Solltemp);
    }
    const StofflastWerte s = Stofflast(K, Raum, h);
    Raum.Ergebnisse(ErgStoffe, h) = s.Luftstrom + s.Konvektiv + s.Strahlung;
    Raum.Ergebnisse(ErgMaschinen, h) = Maschinenlast(K, Raum, h, strahlung);
    Raum.Ergebnisse(ErgInnen, h) = Raum.Ergebnisse(ErgPersonen, h)
                                   + Raum.Ergebnisse(ErgBeleuchtung, h) + Raum.QNachbarraum
                                   + Raum.Ergebnisse(ErgStoffe, h)
                                   + Raum.Ergebnisse(ErgMaschinen, h);
}

// Rows ErgKorrektur, ErgAussenluft and ErgWaende..ErgGesamt of hour h.
void aeussereLasten(KuehlKontext &K, tRaum &Raum, int h)
{
    // AeussereLast uses the record in K.Raumdaten. It clears and refills ErgWaende,
    // ErgFensterTrans and ErgFensterStrahlung, and in the short method also writes ErgKorrektur
    // and ErgAussenluft. ErgInnen must already be set, because ErgGesamt adds it.
    AeussereLast(K, Raum, h);
    Raum.Ergebnisse(ErgAussen, h) = Raum.Ergebnisse(ErgWaende, h)
                                    + Raum.Ergebnisse(ErgFensterTrans, h)
                                    + Raum.Ergebnisse(ErgFensterStrahlung, h);
    Raum.Ergebnisse(ErgGesamt, h) = Raum.Ergebnisse(ErgInnen, h) + Raum.Ergebnisse(ErgAussen, h);
}

// Supply-air cell of the day table: m³/h that carry the dry load at the temperature
// difference between the set temperature and VzuT (1.2 kg/m³, 1 kJ/kgK).
QString zuluftZelle(const tRaum &Raum, double Solltemp, double Last)
{
    // A negative total is a heating load, which no supply air carries.
    if (Last < 0.0) {
        return QStringLiteral("-");
    }
    // Example: a load of 1000 W, Solltemp 26 °C and VzuT 18 °C give dt = 8 K and 3600 × 1000 /
    // 1000 / 1.2 / 8 = 375 m³/h.
    const double dt = Solltemp - Raum.VzuT;
    const double strom = 3600.0 * Last / 1000.0 / 1.2 / dt;
    // A difference of (nearly) zero gives no finite flow.
    if (nearlyEqual(dt, 0.0, kGleicheTemperatur) || !(std::abs(strom) < kGroessterStrom)) {
        return QStringLiteral("!");
    }
    return gruppiert(roundToInt64(strom));
}

// Head of the day overview: calculation header, the neighbour-room load, the supply-air
// note and the table head.
void tagesKopf(KuehlKontext &K, const tRaum &Raum)
{
    DruckDokument &D = K.Druck;
    const bool zuluft = Raum.VZuermitteln;
    Raum.Berechnungskopf(D,
                         K.Projekt,
                         K.Tabellen,
                         QStringLiteral(
                                 "Kühllastberechnung - Kurzverfahren - Übersicht über den Tag"),
                         false,
                         0);
    // Shows the neighbour-room load that tagesUebersicht computed just before this call.
    D.Zeile(QStringLiteral("°.Q°(sub Nachbarraum°(-sub : ") + dez(0, Raum.QNachbarraum)
            + QStringLiteral(" Watt"));
    if (zuluft) {
        D.Zeile(QStringLiteral("Der Volumenstrom wurde mit einer Zulufttemperatur von ")
                + ganz(Raum.VzuT) + QStringLiteral("°C ermittelt. °(delta t = ")
                + dez(0, K.Solltemp - Raum.VzuT) + QStringLiteral("°C"));
    }
    // The supply-air column is appended to the widths, the cell formats and the header alike, so
    // all three keep the same number of cells.
    D.Tabelle(QStringLiteral("0,-4,-5,-9,-8,-8,-8,-8,-8,-8,-9,-8,-10")
              + (zuluft ? QStringLiteral(",-9") : QString()));
    D.Zellformat(QStringLiteral("+U|+UR|+U|+U|+U|+U|+UR|+U|+U|+U|+UR|+U")
                 + (zuluft ? QStringLiteral("|+U") : QString()));
    D.Zeile(QStringLiteral("Uhr|t°(sub La°(-sub|°.Q°(sub Pers°(-sub|°.Q°(sub Bel°(-sub|°.Q°(sub "
                           "Masch°(-sub|°.Q °(sub Stoff°(-sub.|°.Q°(sub Innen°(-sub|°.Q°(sub "
                           "AW°(-sub|°.Q°(sub T,Fe°(-sub|°.Q°(sub Strahl°(-sub|°.Q°(sub "
                           "Außen°(-sub|°.Q°(sub gesamt,tr°(-sub")
            + (zuluft ? QStringLiteral("|°.V °(sub Zu°(-sub") : QString()));
    D.Zellformat(QStringLiteral("+|+|+L|+|+|+|+|+L|+|+|+|+L")
                 + (zuluft ? QStringLiteral("|+|+") : QString()));
}

// The day maxima under the table and the page break.
void tagesMaxima(const tRaum &Raum, DruckDokument &D)
{
    D.Leerzeile();
    D.Zeile(QStringLiteral("Tagesmaximum trockene Kühllast °.Q°(sub K,trocken°(-sub = ")
            + gruppiert(Raum.MaxKuehllast) + QStringLiteral(" W  ")
            + (Raum.MaxKuehllastStunde == 0
                       ? QStringLiteral("  es tritt über den Tag keine Kühllast auf!")
                       : QStringLiteral("  Uhrzeit: ") + ganz(Raum.MaxKuehllastStunde)
                                 + QStringLiteral(" Uhr")));
    if (Raum.MaxWaermelastStunde > 0) {
        D.Zeile(QStringLiteral("Maximale Heizlast = ") + gruppiert(Raum.MaxWaermelast)
                + QStringLiteral(" W   Uhrzeit: ") + ganz(Raum.MaxWaermelastStunde)
                + QStringLiteral(" Uhr"));
    }
    D.Seitenumbruch();
}

void tagesUebersicht(KuehlKontext &K, tRaum &Raum)
{
    DruckDokument &D = K.Druck;
    // Without recording nothing of the report is built.
    const bool bericht = D.Aufzeichnen();
    const bool zuluft = Raum.VZuermitteln;
    // Keeps the routines' detail rows off for all 24 hours; K.Drucken is restored when the scope
    // ends.
    const DruckSchalter schalter(K, false);
    kuehllastenNull(Raum);
    // Computed once for the whole day, because innereLasten with Mitte false leaves QNachbarraum
    // as it is.
    Raum.QNachbarraum = Nachbarraumlast(K, Raum, K.Solltemp);
    if (bericht) {
        tagesKopf(K, Raum);
    }
    setzeMaxima0(Raum);

    for (int h = 1; h <= kStunden; ++h) {
        innereLasten(K, Raum, h, false);
        aeussereLasten(K, Raum, h);
        const double gesamt = Raum.Ergebnisse(ErgGesamt, h);
        if (bericht) {
            // Cells follow the header of tagesKopf: hour, outdoor temperature, then the load rows
            // in the order of the list below.
            QString zeile = ganz(h) + u'|' + dez(1, Raum.Ergebnisse(ErgAussenluft, h));
            for (const int r : {ErgPersonen,
                                ErgBeleuchtung,
                                ErgMaschinen,
                                ErgStoffe,
                                ErgInnen,
                                ErgWaende,
                                ErgFensterTrans,
                                ErgFensterStrahlung,
                                ErgAussen,
                                ErgGesamt}) {
                zeile += u'|' + dez(0, Raum.Ergebnisse(r, h));
            }
            if (zuluft) {
                zeile += u'|' + zuluftZelle(Raum, K.Solltemp, gesamt);
            }
            D.Zeile(zeile);
        }
        // Strict comparisons: the earliest hour wins a tie, and an hour without a positive
        // load never becomes the cooling maximum.
        if (-Raum.MaxWaermelast > gesamt) {
            // Example: totals of −300 W at hour 3 and −300 W at hour 4 keep hour 3. The same holds
            // for equal positive totals below.
            Raum.MaxWaermelast = ErgebnisInt(Raum.Ueberlauf, -gesamt);
            Raum.MaxWaermelastStunde = h;
        }
        if (Raum.MaxKuehllast < gesamt) {
            Raum.MaxKuehllast = ErgebnisInt(Raum.Ueberlauf, gesamt);
            Raum.MaxKuehllastStunde = h;
        }
    }
    if (bericht) {
        tagesMaxima(Raum, D);
    }
}

void einzelneStunde(KuehlKontext &K, tRaum &Raum)
{
    DruckDokument &D = K.Druck;
    // Example: with Uhrzeit 0 and no cooling load all day, MaxKuehllastStunde is 0, so the hour
    // falls back to 17.
    int h = K.Projekt.Uhrzeit != 0 ? K.Projekt.Uhrzeit : Raum.MaxKuehllastStunde;
    if (h < 1 || h > kStunden) {
        h = kErsatzstunde;
    }
    // The detail rows only while the document records.
    const bool bericht = D.Aufzeichnen();
    // Detail rows are printed only while the document records; otherwise the hour is still
    // computed so its rows are complete.
    const DruckSchalter schalter(K, bericht);
    kuehllastenNull(Raum);
    if (bericht) {
        Raum.Berechnungskopf(D,
                             K.Projekt,
                             K.Tabellen,
                             QStringLiteral("Kühllastberechnung - Kurzverfahren - Einzelne Stunde"),
                             false,
                             h);
        D.Ueberschrift(QStringLiteral("Innere Kühllast"));
    }
    // With Mitte true the neighbour-room load is computed again, now with its report rows, between
    // lighting and material.
    innereLasten(K, Raum, h, true);
    if (!bericht) {
        // Without a report the external rows are still needed for ErgGesamt, which is written
        // inside aeussereLasten.
        aeussereLasten(K, Raum, h);
        return;
    }
    D.Zeile(QStringLiteral("°.Q°(sub innen°(-sub  = °.Q°(sub Personen,tr°(-sub  + °.Q°(sub "
                           "Beleuchtung°(-sub  + °.Q°(sub Nachbarräume°(-sub  + °.Q°(sub "
                           "Maschinen°(-sub  + °.Q°(sub Stoffdurchsatz°(-sub  = ")
            + dez(0, Raum.Ergebnisse(ErgInnen, h)) + QStringLiteral(" W"));
    D.Leerzeile();
    D.Ueberschrift(QStringLiteral("Äußere Kühllast"));
    // Called after the heading, so the transmission and radiation rows print under "Äußere
    // Kühllast".
    aeussereLasten(K, Raum, h);
    D.Zeile(QStringLiteral("°.Q°(sub außen°(-sub = °.Q°(sub Trans°(-sub  + °.Q°(sub "
                           "Strahlung°(-sub  = ")
            + dez(0, Raum.Ergebnisse(ErgAussen, h)) + QStringLiteral(" W"));
    // The specific loads divide the day maximum of pass 1, not the load of this hour.
    D.Zeile(QStringLiteral("gesamte trockene Kühllast °.Q°(sub Ktr°(-sub  = ")
            + dez(0, Raum.Ergebnisse(ErgInnen, h) + Raum.Ergebnisse(ErgAussen, h))
            + QStringLiteral(" W") + QStringLiteral("  °.q °(sub Ktr°(-sub = ")
            + (Raum.VRaum > 0.0 ? dez(1, Raum.MaxKuehllast / Raum.VRaum) : QStringLiteral("0"))
            + QStringLiteral(" W/m³  ")
            + (Raum.ARaum > 0.0 ? dez(1, Raum.MaxKuehllast / Raum.ARaum) + QStringLiteral(" W/m²")
                                : QString()));
    D.Leerzeile();
}

} // namespace

void Kurzverfahren(KuehlKontext &K, tRaum &Raum)
{
    Log(QStringLiteral("Kurzverfahren"), 0);
    // One record serves both passes. RaumdatenSchalter puts back the previous K.Raumdaten at scope
    // end, also when a pass throws.
    const KuehlRaumdaten daten(K, Raum);
    const RaumdatenSchalter schalter(K, daten);
    setzeMaxima0(Raum);
    tagesUebersicht(K, Raum);
    // Must follow tagesUebersicht, which sets the maximum hour and load that this pass reads.
    einzelneStunde(K, Raum);
}

} // namespace frigano
