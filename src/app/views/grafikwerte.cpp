/*
 * Turns a room's hourly results into chart series for the cooling-load diagrams, on screen or in
 * print. GrafikWerte sets the chart's print mode and lets lasten write the head through kopf: a
 * clear with diagram type and title, then the hour axis and the load axis. lasten then adds the
 * load series for the chosen mode. Afterwards GrafikWerte sets the temperature axis and adds the
 * temperature series as points only. Every series is opened first and then filled by punkte with
 * one point per hour, and non-finite results reach the chart as 0 through wert.
 */
#include "grafikwerte.h"

#include "print/diagramm.h"

#include "model/druckdokument.h"
#include "model/raum.h"

#include "base/log.h"

#include <cmath>

namespace frigano {

namespace {

constexpr qint64 kSchwarz = 0x000000;
constexpr qint64 kGruen = 0x008000;
constexpr qint64 kRot = 0x0000FF;

// One load series of a mode: its legend text as a UTF-16 literal and the result row it plots. The
// tables in lasten are walked in order, so a table's order is the order of the series in the
// chart.
struct Reihe
{
    const char16_t *Text;
    int Zeile;
};

// A result as a chart value; the model never leaves NaN, a chart never gets one.
double wert(const tRaum &Raum, int Zeile, int Stunde)
{
    const double v = Raum.Ergebnisse(Zeile, Stunde);
    return std::isfinite(v) ? v : 0.0;
}

// Adds 24 points, x = hour 1..24 and y = that hour's result, to the series opened just before.
// Every caller opens a series immediately before calling this.
void punkte(tDiagramm &Grafik, const tRaum &Raum, int Zeile)
{
    for (int h = 1; h <= 24; ++h) {
        Grafik.neuerPunkt(h, wert(Raum, Zeile, h));
    }
}

// Opens a load series with 0 as second argument, where the temperature series pass 1, and fills it
// with the row's 24 hours.
void lastreihe(tDiagramm &Grafik, const tRaum &Raum, const QString &Text, int Zeile)
{
    Grafik.neueReihe(Text, 0);
    punkte(Grafik, Raum, Zeile);
}

// True when some hour of the row counts: above 0 with NurPositive, not 0 without it. A row that is
// -50 in one hour and 0 elsewhere gives true without NurPositive and false with it. Non-finite
// hours arrive as 0 through wert and never make it true.
bool irgendeine(const tRaum &Raum, int Zeile, bool NurPositive)
{
    for (int h = 1; h <= 24; ++h) {
        const double v = wert(Raum, Zeile, h);
        if (NurPositive ? v > 0 : v != 0) {
            return true;
        }
    }
    return false;
}

// Writes the chart head: clear with diagram type and title, then the X axis from 1 to 24 in steps
// of 1 and the Y axis for loads in W. With Protokoll each step is logged before it runs; only mode
// 10 passes true.
void kopf(tDiagramm &Grafik, quint8 Typ, const QString &Titel, bool Protokoll)
{
    if (Protokoll) {
        Log(QStringLiteral("d.clear"), 0);
    }
    Grafik.clear(Typ, Titel, true, true);
    if (Protokoll) {
        Log(QStringLiteral("d.setachse"), 0);
    }
    Grafik.setachse(QStringLiteral("X"),
                    QStringLiteral("1"),
                    QStringLiteral("24"),
                    QStringLiteral("1"),
                    QStringLiteral("Stunde"));
    if (Protokoll) {
        Log(QStringLiteral("d.setachse"), 0);
    }
    Grafik.setachse(QStringLiteral("Y"),
                    QStringLiteral("0"),
                    QStringLiteral("0"),
                    QStringLiteral("1"),
                    QStringLiteral("Last [W]"));
}

// Opens a temperature series in its own colour, drawn as points only, and fills it with the row's
// 24 hours.
void temperaturreihe(
        tDiagramm &Grafik, const tRaum &Raum, const QString &Text, qint64 Farbe, int Zeile)
{
    Grafik.neueReiheMitFarbe(Text, 1, dia_nurPunkte, Farbe);
    punkte(Grafik, Raum, Zeile);
}

// Writes head and load series for Modus. Its cases must match bekannterModus, because GrafikWerte
// calls this only for modes that function accepts, and the default case writes nothing, not even a
// head.
void lasten(tDiagramm &Grafik, const tRaum &Raum, int Modus)
{
    switch (Modus) {
    case 0:
        kopf(Grafik,
             dia_saeule_gestapelt,
             QStringLiteral("Kühllast - Kurzverfahren - Gesamt"),
             false);
        // A single stacked series of the total load.
        lastreihe(Grafik, Raum, QStringLiteral("°.Q°(sub gesamt°(-sub  [W]"), ErgGesamt);
        break;
    case 1:
        kopf(Grafik,
             dia_saeule_gruppiert,
             QStringLiteral("Kühllast - Kurzverfahren - Innen+Aussen"),
             false);
        lastreihe(Grafik, Raum, QStringLiteral("°.Q°(sub innen°(-sub  [W]"), ErgInnen);
        lastreihe(Grafik, Raum, QStringLiteral("°.Q°(sub aussen°(-sub [W]"), ErgAussen);
        break;
    case 2: {
        kopf(Grafik,
             dia_saeule_gruppiert,
             QStringLiteral("Kühllast - Kurzverfahren - Innen"),
             false);
        // Each inner load appears only when it is above 0 in some hour, so a room with no machine
        // load gets no machine series.
        const Reihe reihen[] = {{u"°.Q °(sub Personen°(-sub  [W]", ErgPersonen},
                                {u"°.Q °(sub Beleuchtung°(-sub  [W]", ErgBeleuchtung},
                                {u"°.Q °(sub Stoffdurchsatz°(-sub  [W]", ErgStoffe},
                                {u"°.Q °(sub Maschine°(-sub  [W]", ErgMaschinen}};
        for (const Reihe &r : reihen) {
            if (irgendeine(Raum, r.Zeile, true)) {
                lastreihe(Grafik, Raum, QString::fromUtf16(r.Text), r.Zeile);
            }
        }
        break;
    }
    case 3: {
        kopf(Grafik,
             dia_saeule_gruppiert,
             QStringLiteral("Kühllast - Kurzverfahren - Aussen"),
             false);
        // Heat leaving through walls counts too: any hour not 0.
        const Reihe reihen[] = {{u"°.Q °(sub Wand°(-sub  [W]", ErgWaende},
                                {u"°.Q °(sub Fenster°(-sub  [W]", ErgFensterTrans},
                                {u"°.Q °(sub Strahlung°(-sub  [W]", ErgFensterStrahlung}};
        for (const Reihe &r : reihen) {
            if (irgendeine(Raum, r.Zeile, false)) {
                lastreihe(Grafik, Raum, QString::fromUtf16(r.Text), r.Zeile);
            }
        }
        break;
    }
    case 10:
        kopf(Grafik,
             dia_saeule_gestapelt,
             QStringLiteral("Kühllast - EDV-Verfahren - Übersicht"),
             true);
        // Mode 10 logs every step around its one series, as its head does too.
        Log(QStringLiteral("d.neueReihe"), 0);
        Grafik.neueReihe(QStringLiteral("WL°(sub Istwärmelast°(-sub"), 0);
        Log(QStringLiteral("for"), 0);
        punkte(Grafik, Raum, ErgWLk);
        Log(QStringLiteral("after for"), 0);
        break;
    case 11: {
        kopf(Grafik,
             dia_saeule_gruppiert,
             QStringLiteral("Kühllast - EDV-Verfahren - Aufteilung"),
             false);
        // All six parts are drawn, without the filter that modes 2 and 3 apply.
        const Reihe reihen[] = {{u"WL°(sub konvektives Wärmepotinial °(-sub", ErgWL2},
                                {u"WL°(sub Strahlung°(-sub", ErgWL6},
                                {u"WL°(sub konvektive Belastung°(-sub", ErgWL1},
                                {u"WL°(sub Raumlufttemperatur°(-sub", ErgWL3},
                                {u"WL°(sub TransmissionFenster°(-sub", ErgWL4},
                                {u"WL°(sub TransmissionAussenwand°(-sub", ErgWL5}};
        for (const Reihe &r : reihen) {
            lastreihe(Grafik, Raum, QString::fromUtf16(r.Text), r.Zeile);
        }
        break;
    }
    default:
        break;
    }
}

// The modes lasten draws: 0 to 3, 10 and 11. A mode added to lasten but not here is never drawn.
bool bekannterModus(int Modus)
{
    return (Modus >= 0 && Modus <= 3) || Modus == 10 || Modus == 11;
}

} // namespace

void GrafikWerte(tDiagramm &Grafik, const tRaum *Raum, int Modus, bool Drucken)
{
    Log(QStringLiteral("grafikform.werte typ:") + QString::number(Modus) + QStringLiteral(" d:ok"),
        1);
    Grafik.setDruckmodus(Drucken);
    // An unknown mode would leave the temperature series without a chart head, joined to
    // the block before it: nothing at all is written.
    if (Raum && bekannterModus(Modus)) {
        // A chart on screen keeps its axes from run to run: with the temperature axis still
        // enabled the load series of a second run would go onto it.
        if (!Drucken) {
            Grafik.Yachse2().Enabled = false;
        }
        lasten(Grafik, *Raum, Modus);
        // Modus is 0..3, 10 or 11 at this point, so 10 or above means the computer method's two
        // modes.
        if (Modus >= 10) {
            Log(QStringLiteral("setachse Temperatur"), 0);
        }
        // The temperature axis is set only after the load series are written, so those stay on the
        // load axis; this axis steps by 5.
        Grafik.setachse(QStringLiteral("y"),
                        QStringLiteral("0"),
                        QStringLiteral("0"),
                        QStringLiteral("5"),
                        QStringLiteral("Temperatur [°C]"));
        // The outdoor air temperature is drawn for every mode, in black.
        temperaturreihe(Grafik,
                        *Raum,
                        QStringLiteral("°(teta °(sub la°(-sub [°C]"),
                        kSchwarz,
                        ErgAussenluft);
        if (Modus >= 10) {
            // Set and actual room temperatures are added only for modes 10 and 11, each with its
            // own colour.
            temperaturreihe(Grafik,
                            *Raum,
                            QStringLiteral("°(teta °(sub soll°(-sub [°C]"),
                            kGruen,
                            ErgSollTemperatur);
            temperaturreihe(Grafik,
                            *Raum,
                            QStringLiteral("°(teta °(sub ist°(-sub [°C]"),
                            kRot,
                            ErgIstTemperatur);
        }
        // Only a printed chart ends with an empty line in the report document, and only when the
        // chart has a document.
        if (Drucken && Grafik.Dokument()) {
            Grafik.Dokument()->Leerzeile();
        }
    }
    Grafik.setDruckmodus(Drucken);
    Log(QStringLiteral("grafikform.werte"), -1);
}

} // namespace frigano
