/*
 * Computes a room's cooling load for each of the twelve months by the short method, the EDV method
 * or both, and prints it as a month table, notes on how the methods differ and a chart, optionally
 * followed by a rotation study. Jahresverlauf checks and copies the room, runs rechnen for every
 * month with the print document's recording off, then writes the report with recording on.
 * drehstudie repeats the year on the same copy for eight orientations. Every run reads the month
 * from the shared Lauf.Projekt.Monat, so callers set it before each rechnen.
 */
#include "jahresverlauf.h"

#include "raumpruefung.h"
#include "raumtexte.h"

#include "model/berichtzahlen.h"
#include "model/druckdokument.h"
#include "model/projekt.h"
#include "model/raum.h"

#include "base/colorvalues.h"
#include "base/log.h"

#include <algorithm>
#include <array>
#include <optional>

namespace frigano {

namespace {

// Bit of tRaum::Typ that marks a room with cooling load; rooms without it get no year.
constexpr int kRaumKuehllast = 2;
// Orientation steps of the rotation study: Drehen(1) per step and the headings 0° to 315° make
// each step 45°.
constexpr int kSchritte = 8;

// The four daily maxima of one month by one method.
struct Monatswerte
{
    int Kuehllast = 0;
    int KuehlStunde = 0;
    int Waermelast = 0;
    int WaermeStunde = 0;
};

using Jahr = std::array<Monatswerte, 12>;

// One run for whatever month Lauf.Projekt.Monat holds; Edv chooses the method, and the result is
// the four maxima the run leaves in Raum.
Monatswerte rechnen(const Rechenlauf &Lauf, tRaum &Raum, bool Edv)
{
    // A refused run changes no maximum: nothing of the month before may stay.
    Raum.MaxKuehllast = 0;
    Raum.MaxKuehllastStunde = 0;
    Raum.MaxWaermelast = 0;
    Raum.MaxWaermelastStunde = 0;
    Lauf.kuehllast(Raum, Edv);
    return {Raum.MaxKuehllast,
            Raum.MaxKuehllastStunde,
            Raum.MaxWaermelast,
            Raum.MaxWaermelastStunde};
}

// Starts at 0, so a year of all 0 W gives 0 and every month then counts as the maximum; e.g. loads
// 3, 5, 5 give 5, and both months of 5 are marked.
int jahresmaximum(const Jahr &Werte)
{
    int m = 0;
    for (const Monatswerte &w : Werte) {
        m = std::max(m, w.Kuehllast);
    }
    return m;
}

// Prefix that opens bold print markup for a cell; empty for a normal cell.
QString fettWenn(bool Fett)
{
    return Fett ? QStringLiteral("°(colfett ") : QString();
}

// With both methods the table gets a second pair of columns and a header over each pair; otherwise
// one pair headed by the method used.
void monatstabelle(
        const Rechenlauf &Lauf, bool Edv, bool Kurz, const Jahr &EdvWerte, const Jahr &KurzWerte)
{
    DruckDokument &Druck = Lauf.Druck;
    if (Edv && Kurz) {
        Druck.Tabelle(QStringLiteral("K2,1,12,-15,-10,-15,-10"));
        Druck.Zellformat(QStringLiteral("+|+C2z|+C2z"));
        Druck.Zeile(QStringLiteral("|EDV-Verfahren|Kurzverfahren"));
        Druck.Zellformat(QStringLiteral("+|FLUr|FLUr"));
        Druck.Zeile(QStringLiteral("Monat|Kühllast [W]|Uhrzeit|Kühllast [W]|Uhrzeit"));
    } else {
        Druck.Tabelle(QStringLiteral("K2,1,12,-15,-10"));
        Druck.Zellformat(QStringLiteral("+|+C2z|"));
        Druck.Zeile(Edv ? QStringLiteral("|EDV-Verfahren") : QStringLiteral("|Kurzverfahren"));
        Druck.Zellformat(QStringLiteral("+|FLUr"));
        Druck.Zeile(QStringLiteral("Monat|Kühllast [W]|Uhrzeit"));
    }
    const int MaxEdv = jahresmaximum(EdvWerte);
    const int MaxKurz = jahresmaximum(KurzWerte);
    // One pair of cells: the load, bold when it equals that method's yearly maximum, and its hour,
    // where hour 0 prints as "-".
    const auto zellen = [](const Monatswerte &w, int Max) {
        return QStringLiteral("|") + fettWenn(w.Kuehllast == Max) + gruppiert(w.Kuehllast)
               + QStringLiteral("|")
               + (w.KuehlStunde == 0 ? QStringLiteral("-") : ganz(w.KuehlStunde));
    };
    for (int Monat = 1; Monat <= 12; ++Monat) {
        QString z = Lauf.langerMonat(Monat);
        if (Edv) {
            z += zellen(EdvWerte[Monat - 1], MaxEdv);
        }
        if (Kurz) {
            z += zellen(KurzWerte[Monat - 1], MaxKurz);
        }
        Druck.Zeile(z);
    }
    Druck.Leerzeile();
}

// Collects the reasons the two methods may disagree; with none, nothing at all is printed, not
// even the heading.
void hinweise(DruckDokument &Druck, const tRaum &Raum)
{
    QStringList Zeilen;
    if (Raum.Regelung != RegelungKonstant || !Raum.Anlagen.isEmpty()) {
        Zeilen << QStringLiteral(
                "Regelung unterschiedlich. Das Kurzverfahren geht vom 24h Anlagenbetrieb mit "
                "konstanter Raumtemperatur aus.");
    }
    if (!Raum.Personen.isEmpty() || !Raum.Beleuchtung.isEmpty()) {
        Zeilen << QStringLiteral(
                "Die Personen- oder Beleuchtungszeiten weichen evtl. von den Si-Zeiten des "
                "Kurzverfahren ab.");
    }
    // The short method is described as assuming 20 % furnishing, so any other value of the room is
    // reported with its own percentage.
    if (Raum.Moeblierung != 20) {
        Zeilen << QStringLiteral("Beim Kurz-Verfahren wurde 20% Möblierung berücksichtigt und beim "
                                 "EDV-Verfahren ")
                          + ganz(Raum.Moeblierung) + QStringLiteral("%.");
    }
    if (Zeilen.isEmpty()) {
        return;
    }
    Druck.Zeile(QStringLiteral("°(colfett Hinweis°(col-"));
    for (const QString &z : Zeilen) {
        Druck.Zeile(z);
    }
    Druck.Leerzeile();
}

// One chart series of twelve "month|value" points; for the heat series the stored heat load is
// plotted with its sign turned.
void reihe(DruckDokument &Druck, const QString &Text, qint64 Farbe, const Jahr &Werte, bool Waerme)
{
    Druck.DiagrammReihe(Text, 0, 0, Farbe);
    for (int Monat = 1; Monat <= 12; ++Monat) {
        const Monatswerte &w = Werte[Monat - 1];
        Druck.Zeile(ganz(Monat) + QStringLiteral("|") + ganz(Waerme ? -w.Waermelast : w.Kuehllast));
    }
}

void diagramm(DruckDokument &Druck, bool Edv, bool Kurz, const Jahr &EdvWerte, const Jahr &KurzWerte)
{
    // 40 % of the page: below the room head, the table of both methods and all three notes
    // the chart still fits the first page, so that it never stands on a page of its own,
    // without the room head, when the rotation study follows.
    Druck.Diagramm(4, 0, 100, 40, QStringLiteral("Kühllast - Jahresverlauf"), true, true);
    Druck.DiagrammAchse(QStringLiteral("X"),
                        QStringLiteral("1"),
                        QStringLiteral("12"),
                        QStringLiteral("1"),
                        QStringLiteral("Monat"),
                        0);
    Druck.DiagrammAchse(QStringLiteral("Y"),
                        QStringLiteral("0"),
                        QStringLiteral("0"),
                        QStringLiteral("0"),
                        QStringLiteral("Kühllast [W]"),
                        0);
    // A colour per series, so that the methods differ in colour and, through the hatches of
    // these colours, in grey too.
    if (Edv) {
        reihe(Druck, QStringLiteral("EDV-Verfahren"), clBlue, EdvWerte, false);
    }
    if (Kurz) {
        reihe(Druck, QStringLiteral("Kurz-Verfahren"), clGreen, KurzWerte, false);
    }
    // Heat series follow both cooling series, so each method keeps one colour for cooling and
    // another for heat.
    if (Edv) {
        reihe(Druck, QStringLiteral("EDV-Verfahren (Wärme)"), clRed, EdvWerte, true);
    }
    if (Kurz) {
        reihe(Druck, QStringLiteral("Kurz-Verfahren (Wärme)"), clFuchsia, KurzWerte, true);
    }
    Druck.Leerzeile();
}

// Starts a new page with the room head, then a 12 × 8 table of cooling loads, one column per
// orientation, computed by the method Edv only.
void drehstudie(const Rechenlauf &Lauf, tRaum &Raum, bool Edv)
{
    DruckDokument &Druck = Lauf.Druck;
    if (Lauf.Warten.Info) {
        Lauf.Warten.Info(QStringLiteral("Raum drehen"));
    }
    Druck.Seitenumbruch();
    Raum.druckkopf(Druck, Lauf.Projekt);
    Druck.Ueberschrift(QStringLiteral("Raum drehen - Kühllast nach ")
                       + (Edv ? QStringLiteral("EDV") : QStringLiteral("Kurz"))
                       + QStringLiteral("-Verfahren"));
    QString Spec = QStringLiteral("K2,1,15");
    // The spec gets one column of width -10 per orientation after the month column.
    for (int s = 0; s < kSchritte; ++s) {
        Spec += QStringLiteral(",-10");
    }
    Druck.Tabelle(Spec);
    Druck.Zellformat(QStringLiteral("+|OURC8z"));
    Druck.Zeile(QStringLiteral("|Drehung"));
    Druck.Zellformat(QStringLiteral("lLU2R|AU2Rr"));
    Druck.Zeile(QStringLiteral("Monat|0°|45°|90°|135°|180°|225°|270°|315°"));

    // Zero-initialised: the maxima start at 0 and the sums accumulate from 0.
    std::array<std::array<int, kSchritte>, 12> Werte{};
    std::array<int, kSchritte> Maxima{};
    std::array<qint64, kSchritte> Summen{};
    // The runs of all 96 month-orientation pairs must not add their own lines to the report.
    Druck.setAufzeichnen(false);
    for (int s = 0; s < kSchritte; ++s) {
        for (int Monat = 1; Monat <= 12; ++Monat) {
            Lauf.Projekt.Monat = Monat;
            const int w = rechnen(Lauf, Raum, Edv).Kuehllast;
            Werte[Monat - 1][s] = w;
            Summen[s] += w;
            Maxima[s] = std::max(Maxima[s], w);
        }
        // Turned after all twelve months of an orientation; after the eighth step the copy has
        // turned eight times.
        Raum.Drehen(1);
        if (Lauf.Warten.Prozent) {
            // Progress per orientation: step 0 gives 22 %, step 7 would give 106 % and is capped
            // at 100.
            Lauf.Warten.Prozent(std::min(100, (s + 1) * 12 + 10));
        }
    }
    Druck.setAufzeichnen(true);
    for (int Monat = 1; Monat <= 12; ++Monat) {
        QString z = Lauf.langerMonat(Monat);
        for (int s = 0; s < kSchritte; ++s) {
            const int w = Werte[Monat - 1][s];
            z += QStringLiteral("|") + fettWenn(w == Maxima[s]) + gruppiert(w);
        }
        Druck.Zeile(z);
    }
    // Every orientation whose yearly sum ties the largest is printed bold.
    const qint64 GroessteSumme = *std::max_element(Summen.begin(), Summen.end());
    Druck.Zellformat(QStringLiteral("LO2R|ARO2r"));
    QString z = QStringLiteral("Summe");
    for (qint64 Summe : Summen) {
        z += QStringLiteral("|") + fettWenn(Summe == GroessteSumme) + gruppiert(Summe);
    }
    Druck.Zeile(z);
    Druck.Leerzeile();
}

} // namespace

bool Jahresverlauf(const Rechenlauf &Lauf,
                   const tRaum &Raum,
                   const Jahresschalter &Schalter,
                   const std::function<void(const QString &Text)> &Hinweis)
{
    // A room without the cooling bit returns before any check, wait window or output.
    if ((Raum.Typ & kRaumKuehllast) == 0) {
        return false;
    }
    // A room the check refuses is named, not computed to months of 0 W.
    if (const QList<RaumFehler> fehler = RaumPruefen(Raum, Lauf.Projekt); !fehler.isEmpty()) {
        const QString Text = RaumFehlerMeldung(Raum, fehler);
        if (Hinweis) {
            Hinweis(Text);
        } else {
            Log(Text, 0);
        }
        return false;
    }
    // Built only after both early returns, so a refused room never opens the wait window or
    // touches the month.
    Laufklammer Klammer(Lauf);
    DruckDokument &Druck = Lauf.Druck;
    if (Lauf.Warten.Start) {
        Lauf.Warten.Start(QStringLiteral("Kühllast berechnen..."));
    }
    // All runs go to this copy; Raum, being const, keeps its own maxima.
    tRaum Kopie;
    Raum.KopiereNach(Kopie);
    const bool Beide = Schalter.BeideVerfahren;
    const bool Edv = Lauf.Projekt.WerteEDV;
    // With both methods off the switch, the project's WerteEDV picks one: WerteEDV false gives
    // only the short method.
    const bool MitEdv = Beide || Edv;
    const bool MitKurz = Beide || !Edv;
    Druck.clear();
    Jahr EdvWerte{};
    Jahr KurzWerte{};
    // Holds the first overflow of the year; later months never replace it, so the message names
    // the earliest one found.
    std::optional<double> Ueberlauf;
    // The runs' own report lines are not wanted.
    Druck.setAufzeichnen(false);
    // Per month the short run precedes the EDV run on the same copy; rechnen zeroes the maxima so
    // neither run sees the other's.
    for (int Monat = 1; Monat <= 12; ++Monat) {
        Lauf.Projekt.Monat = Monat;
        if (MitKurz) {
            KurzWerte[Monat - 1] = rechnen(Lauf, Kopie, false);
            Ueberlauf = Ueberlauf ? Ueberlauf : Kopie.Ueberlauf;
        }
        if (MitEdv) {
            EdvWerte[Monat - 1] = rechnen(Lauf, Kopie, true);
            Ueberlauf = Ueberlauf ? Ueberlauf : Kopie.Ueberlauf;
        }
    }
    // Any overflow refuses the whole year, though other months may have computed.
    if (Ueberlauf) {
        // Its months would read 0 W: the room is named instead.
        const QString Text = NichtBerechenbarMeldung(Kopie.Titel, *Ueberlauf);
        if (Hinweis) {
            Hinweis(Text);
        } else {
            Log(Text, 0);
        }
        return false;
    }
    Druck.setAufzeichnen(true);
    Druck.clear();
    if (Lauf.Warten.Position) {
        Lauf.Warten.Position(0.1);
    }
    Kopie.druckkopf(Druck, Lauf.Projekt);
    Druck.Ueberschrift(QStringLiteral("Kühllast - Jahresverlauf"));
    monatstabelle(Lauf, MitEdv, MitKurz, EdvWerte, KurzWerte);
    // The notes compare the methods, so they are printed only when both ran.
    if (Beide) {
        hinweise(Druck, Kopie);
    }
    diagramm(Druck, MitEdv, MitKurz, EdvWerte, KurzWerte);
    if (Schalter.Drehen) {
        // The study uses the project's method alone, even when the table shows both.
        drehstudie(Lauf, Kopie, Edv);
    }
    return true;
}

} // namespace frigano
