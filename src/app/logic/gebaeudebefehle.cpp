/*
 * Builds the building-wide cooling-load and heat-demand reports into a DruckDokument.
 * Gebaeudeetagen gathers the rooms of each floor, and ProjektPruefen and GebaeudePruefen gate a
 * run. Gebaeudekuehllast then computes every cooling room in all twelve months on a working copy
 * and sums the hourly tables, weighted by Anzahl, into one yearly table. From that table it prints
 * an hour table, two charts and a simultaneity table, in that order. Gebaeudewaermebedarf prints
 * each heated room's transmission and ventilation parts and applies the simultaneity factor to the
 * ventilation sum.
 */
#include "gebaeudebefehle.h"

#include "projektpruefung.h"

#include "model/berichtzahlen.h"
#include "model/druckdokument.h"
#include "model/ergebnisbereich.h"
#include "model/fenstertypindex.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/satzfelder.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/textcollector.h"

#include <QSet>

#include <array>
#include <cmath>
#include <vector>

namespace frigano {

namespace {

// These are bits of tRaum::Typ: a room takes part in a command only when its Typ has that
// command's bit set.
constexpr int kRaumKuehllast = 2;
constexpr int kRaumHeizlast = 1;
// This label of the building cooling load is used in the headings, the chart series and the total
// line.
const QString kQkg = QStringLiteral("°.Q °(sub KG°(-sub");

// The lines of the twelve months in one chart: each colour (0x00BBGGRR) another hue or
// lightness, and the dashes in turn solid, dashed, dotted and dash-dot, so that the months
// of one colour family differ in their dash as well.
struct Monatslinie
{
    qint64 Farbe;
    int Strich;
};
constexpr std::array<Monatslinie, 12> kMonatslinien{{{0x8A2A1A, 0}, // dark blue
                                                     {0xDB9834, 1}, // light blue
                                                     {0x85A016, 2}, // teal
                                                     {0x2E8B22, 3}, // green
                                                     {0x1FB58B, 0}, // yellow green
                                                     {0x0A9AC8, 1}, // gold
                                                     {0x2270E6, 2}, // orange
                                                     {0x1F1FD0, 3}, // red
                                                     {0x4A1A80, 0}, // wine
                                                     {0xAD448E, 1}, // purple
                                                     {0x000000, 2}, // black
                                                     {0x606060, 3}}}; // grey

// A chart point value as a plain whole number.
QString punkt(double Wert)
{
    // llround rounds halves away from zero, so 2.5 gives "3" and -2.5 gives "-3".
    return ganz(std::llround(Wert));
}

void schritt(const Rechenlauf &Lauf)
{
    // The waiting callbacks are optional, and an unset one is skipped.
    if (Lauf.Warten.Schritt) {
        Lauf.Warten.Schritt();
    }
}

void info(const Rechenlauf &Lauf, const QString &Text)
{
    if (Lauf.Warten.Info) {
        Lauf.Warten.Info(Text);
    }
}

// A fresh, prepared working copy of a row's room; false for a room without cooling load,
// else one wait step.
bool kuehlraumVorbereiten(const Rechenlauf &Lauf, const tRaum &Quelle, tRaum &Kopie)
{
    // The room is copied first so that acalc and the later load run change only Kopie, never the
    // row's room. acalc runs before the Typ test, so the test sees Typ as acalc leaves it.
    Quelle.KopiereNach(Kopie);
    Kopie.acalc(Lauf.Projekt);
    if ((Kopie.Typ & kRaumKuehllast) == 0) {
        return false;
    }
    schritt(Lauf);
    return true;
}

// The first cell of a room that is not computable; the other cells of its row are "-".
QString nichtBerechenbar(const tRaum &Raum)
{
    return Benutzertext(Raum.Titel) + QStringLiteral(" (nicht berechenbar)");
}

// A room whose cooling load run left a total outside what a room result holds.
bool kuehllastBerechenbar(const tRaum &Raum)
{
    if (Raum.Ueberlauf) {
        return false;
    }
    // One hourly total out of range, or the overflow flag, makes the whole room not computable.
    for (int h = 1; h <= 24; ++h) {
        if (!ErgebnisImBereich(Raum.Ergebnisse(ErgGesamt, h))) {
            return false;
        }
    }
    return true;
}

// False, after handing on its message, when ProjektPruefen refuses a value of the project.
bool projektBerechenbar(const Rechenlauf &Lauf)
{
    // An empty text means the project passed. The text goes to ProjektAbgelehnt when that callback
    // is set, and otherwise only to the log.
    const QString text = ProjektPruefen(Lauf.Projekt);
    if (text.isEmpty()) {
        return true;
    }
    if (Lauf.ProjektAbgelehnt) {
        Lauf.ProjektAbgelehnt(text);
    } else {
        Log(text, 0);
    }
    return false;
}

// False, after naming the refused rooms, when the room check refuses one of Nutzung.
bool gebaeudeBerechenbar(const Rechenlauf &Lauf, const QList<Gebaeudeetage> &Etagen, int Nutzung)
{
    const QList<AbgelehnterRaum> abgelehnt = GebaeudePruefen(Etagen, Nutzung, Lauf.Projekt);
    if (abgelehnt.isEmpty()) {
        return true;
    }
    const QString text = GebaeudeAblehnungText(abgelehnt);
    // The text names all refused rooms, but only the first refused room is handed to the callback.
    if (Lauf.Abgelehnt) {
        Lauf.Abgelehnt(text, *abgelehnt.first().Raum);
    } else {
        Log(text, 0);
    }
    return false;
}

using Jahrestabelle = std::array<std::array<double, 24>, 12>;

void achsen(DruckDokument &Druck, const QString &Bis, const QString &Text)
{
    Druck.DiagrammAchse(QStringLiteral("X"), QStringLiteral("1"), Bis, QStringLiteral("1"), Text, 0);
    Druck.DiagrammAchse(QStringLiteral("Y"),
                        QStringLiteral("0"),
                        QStringLiteral("0"),
                        QStringLiteral("0"),
                        QStringLiteral("Last [W]"),
                        0);
}

// The defaults Monat 1 and Stunde 24 stay when no value in the table exceeds 0, for example in a
// building without cooling rooms.
struct Gebaeudemaximum
{
    std::array<double, 12> Monatsmaxima{};
    double Wert = 0.0;
    int Monat = 1;
    int Stunde = 24;
};

Gebaeudemaximum maximumFinden(const Jahrestabelle &Tabelle)
{
    Gebaeudemaximum m;
    // Monthly maxima start at 0, so a month whose loads are all negative shows 0. A later month
    // replaces the building maximum only when it is strictly greater, so ties keep the earliest
    // month.
    for (int Monat = 0; Monat < 12; ++Monat) {
        for (double v : Tabelle[Monat]) {
            m.Monatsmaxima[Monat] = std::max(m.Monatsmaxima[Monat], v);
        }
        if (m.Monatsmaxima[Monat] > m.Wert) {
            m.Wert = m.Monatsmaxima[Monat];
            m.Monat = Monat + 1;
        }
    }
    const auto &Zeile = Tabelle[m.Monat - 1];
    // Hours are searched from 24 downwards, so a peak that repeats within the month gives the
    // latest hour. For example, equal peaks at hours 14 and 16 give Stunde 16.
    for (int h = 24; h >= 1; --h) {
        if (Zeile[h - 1] == m.Monatsmaxima[m.Monat - 1]) {
            m.Stunde = h;
            break;
        }
    }
    return m;
}

// The row room's yearly maximum after the calculation of Monat.
void jahresmaximumFuehren(tRaum &Zeilenraum, const tRaum &Kopie, int Monat)
{
    // Month 1 always overwrites, which replaces any value left from an earlier run. Later months
    // replace it only with a strictly larger maximum, so ties keep the earliest month.
    if (Monat == 1 || Kopie.MaxKuehllast > Zeilenraum.JahresMaxKuehllast) {
        Zeilenraum.JahresMaxKuehllast = Kopie.MaxKuehllast;
        Zeilenraum.JahresMaxStunde = Kopie.MaxKuehllastStunde;
        Zeilenraum.JahresMaxMonat = Monat;
    }
}

void stundentabelle(const Rechenlauf &Lauf, const Jahrestabelle &Tabelle, const Gebaeudemaximum &Max)
{
    DruckDokument &Druck = Lauf.Druck;
    // Figures of more than ten characters (hundreds of megawatts) do not fit thirteen columns
    // of a page at a readable size: the months then stand in two tables of six.
    qsizetype laengste = 0;
    for (const auto &Monat : Tabelle) {
        for (const double v : Monat) {
            // The printed figure's length decides the layout. For example, one figure printed with
            // 11 characters gives Monate 6, and the loop then runs twice, for months 1–6 and 7–12.
            laengste = std::max(laengste, dez(0, v).size());
        }
    }
    const int Monate = laengste > 10 ? 6 : 12;
    for (int Erster = 0; Erster < 12; Erster += Monate) {
        // Spec starts with the hour column. Each month adds one column, which is wider when only
        // six months share the page.
        QString Spec = Monate == 12 ? QStringLiteral("1,8") : QStringLiteral("1,10");
        QString Kopf = QStringLiteral("Uhrzeit");
        for (int Monat = Erster; Monat < Erster + Monate; ++Monat) {
            Spec += Monate == 12 ? QStringLiteral(",-8") : QStringLiteral(",-15");
            Kopf += QStringLiteral("|") + Lauf.kurzerMonat(Monat + 1);
        }
        Druck.Tabelle(Spec);
        Druck.Zeile(Kopf);
        Druck.Zellformat(QStringLiteral("+r"));
        for (int h = 1; h <= 24; ++h) {
            QString z = ganz(h);
            for (int Monat = Erster; Monat < Erster + Monate; ++Monat) {
                const double v = Tabelle[Monat][h - 1];
                z += QStringLiteral("|");
                // Each month's peak cell is printed bold. The exact comparison holds because
                // Monatsmaxima was taken from these same values; a month whose values all stay
                // below 0 has no bold cell.
                if (v == Max.Monatsmaxima[Monat]) {
                    z += QStringLiteral("°(colfett ");
                }
                z += dez(0, v);
            }
            Druck.Zeile(z);
        }
        Druck.Leerzeile();
    }
    // A code ends at its first blank and a line keeps one of two: of three blanks one
    // stands before the unit.
    Druck.Zeile(QStringLiteral("Gebäudekühllast  °(colfett ") + kQkg + QStringLiteral("  = ")
                + dez(0, Max.Wert) + QStringLiteral("°(col-   W im ") + Lauf.langerMonat(Max.Monat)
                + QStringLiteral("  um ") + ganz(Max.Stunde) + QStringLiteral(" Uhr"));
    Druck.Leerzeile();
}

void diagramme(const Rechenlauf &Lauf, const Jahrestabelle &Tabelle, const Gebaeudemaximum &Max)
{
    DruckDokument &Druck = Lauf.Druck;
    // The first chart has one series of twelve points, the monthly maxima. The second chart
    // follows after a page break and a new page head, with one series of 24 points per month,
    // styled from kMonatslinien.
    Druck.Diagramm(2,
                   0,
                   100,
                   40,
                   QStringLiteral("Gebäudekühllast ") + kQkg + QStringLiteral("  über das Jahr"),
                   true,
                   true);
    achsen(Druck, QStringLiteral("12"), QStringLiteral("Monat"));
    Druck.DiagrammReihe(kQkg, 0, 0, -1);
    for (int Monat = 1; Monat <= 12; ++Monat) {
        Druck.Zeile(ganz(Monat) + QStringLiteral("|") + punkt(Max.Monatsmaxima[Monat - 1]));
    }
    Druck.Leerzeile();
    Druck.Seitenumbruch();

    Lauf.Projekt.druckkopf(Druck, QStringLiteral("Gebäudekühllast"));
    Druck.Diagramm(2,
                   0,
                   100,
                   70,
                   QStringLiteral("Gebäudekühllast ") + kQkg + QStringLiteral("  Monatsverlauf"),
                   true,
                   true);
    achsen(Druck, QStringLiteral("24"), QStringLiteral("Stunde"));
    for (int Monat = 1; Monat <= 12; ++Monat) {
        // at() checks the bounds; Monat - 1 runs from 0 to 11 over the twelve entries.
        const Monatslinie &linie = kMonatslinien.at(std::size_t(Monat - 1));
        Druck.DiagrammReihe(kQkg + QStringLiteral("  ") + Lauf.kurzerMonat(Monat),
                            0,
                            0,
                            linie.Farbe,
                            linie.Strich);
        for (int h = 1; h <= 24; ++h) {
            Druck.Zeile(ganz(h) + QStringLiteral("|") + punkt(Tabelle[Monat - 1][h - 1]));
        }
    }
    Druck.Leerzeile();
    Druck.Seitenumbruch();
}

// The simultaneity table: per room its yearly maximum and its load at the building's
// maximum, floor and building sums.
void gleichzeitigkeit(const Rechenlauf &Lauf,
                      const QList<Gebaeudeetage> &Etagen,
                      const QSet<const tRaum *> &NichtBerechenbar,
                      const Gebaeudemaximum &Max,
                      bool Edv)
{
    DruckDokument &Druck = Lauf.Druck;
    const QString M = Lauf.kurzerMonat(Max.Monat);
    const QString H = ganz(Max.Stunde);
    // Projekt.Monat is set to the peak month before the page head and before the room runs below,
    // which read the project.
    Lauf.Projekt.Monat = Max.Monat;
    Lauf.Projekt.druckkopf(Druck, QStringLiteral("Gebäudekühllast"));
    Druck.Tabelle(QStringLiteral("1,*,6,-6,-13,-13,-10,-13"));
    Druck.Zeile(QStringLiteral(
                        "Raum|Mon|Uhr|°.Q °(sub tr°(-sub [W]|°.Q °(sub tr,ges°(-sub  [W]|°.Q°(sub ")
                + M + QStringLiteral(",") + H + QStringLiteral("°(-sub [W]|°.Q°(sub ") + M
                + QStringLiteral(",") + H + QStringLiteral(",ges°(-sub [W]"));

    // Recording stays off until a floor has its first cooling room, so a floor without one prints
    // no heading. It is also switched off around each load run, so that run's own output stays out
    // of the document.
    Druck.setAufzeichnen(false);
    info(Lauf, QStringLiteral("Gleichzeitigkeit berechnen"));
    double Summe1 = 0.0;
    double Summe2 = 0.0;
    for (const Gebaeudeetage &Etage : Etagen) {
        double Etage1 = 0.0;
        double Etage2 = 0.0;
        qsizetype Etagenzeile = -1;
        QString Etagentext;
        for (tRaum *Zeilenraum : Etage.Raeume) {
            tRaum Kopie;
            if (!kuehlraumVorbereiten(Lauf, *Zeilenraum, Kopie)) {
                continue;
            }
            if (Etagenzeile < 0) {
                Druck.setAufzeichnen(true);
                Druck.Zellformat(QStringLiteral("+C4|A+"));
                // The heading row's index is kept so that the floor sums, known only after all of
                // the floor's rooms, can be written into that row afterwards.
                Etagenzeile = Druck.Zeilen().size();
                Etagentext = QStringLiteral("Etage: ") + Benutzertext(Etage.Caption);
                Druck.Zeile(Etagentext);
                Druck.Zellformat(QStringLiteral("LUR|A+"));
            }
            // Rooms that failed in any month of the yearly run print dashes here and add nothing
            // to the floor sums.
            if (NichtBerechenbar.contains(Zeilenraum)) {
                Druck.Zeile(nichtBerechenbar(*Zeilenraum) + QStringLiteral("|-|-|-|-|-|-"));
                continue;
            }
            const qint64 Anzahl = Zeilenraum->Anzahl;
            // The product is taken in qint64. For example, Anzahl 3 and a yearly maximum of 1200 W
            // give 3600.
            const qint64 Jahr = Anzahl * Zeilenraum->JahresMaxKuehllast;
            QString z = Benutzertext(Zeilenraum->Titel) + QStringLiteral("|")
                        + Lauf.kurzerMonat(Zeilenraum->JahresMaxMonat) + QStringLiteral("|")
                        + ganz(Zeilenraum->JahresMaxStunde) + QStringLiteral("|")
                        + gruppiert(Anzahl) + QStringLiteral("x ")
                        + gruppiert(Zeilenraum->JahresMaxKuehllast) + QStringLiteral("|")
                        + gruppiert(Jahr);
            Etage1 += static_cast<double>(Jahr);

            Druck.setAufzeichnen(false);
            Lauf.kuehllast(Kopie, Edv);
            Druck.setAufzeichnen(true);

            // This column shows the room's total at the building's peak hour, not at the room's
            // own peak.
            const double Last = Kopie.Ergebnisse(ErgGesamt, Max.Stunde);
            z += QStringLiteral("|") + dez(0, Last) + QStringLiteral("|")
                 + dez(0, static_cast<double>(Anzahl) * Last);
            Etage2 += static_cast<double>(Anzahl) * Last;
            Druck.Zeile(z);
        }
        Summe1 += Etage1;
        Summe2 += Etage2;
        // The bounds test skips the rewrite if the row list has become shorter than it was when
        // the index was taken.
        if (Etagenzeile >= 0 && Etagenzeile < Druck.Zeilen().size()) {
            Druck.Zeilen()[Etagenzeile] = Etagentext + QStringLiteral("|") + dez(0, Etage1)
                                          + QStringLiteral("||") + dez(0, Etage2);
        }
    }
    Druck.Zellformat(QStringLiteral("+C4r|+|+"));
    Druck.Zeile(QStringLiteral("°(sum|") + dez(0, Summe1) + QStringLiteral("||") + dez(0, Summe2));
    Druck.setAufzeichnen(true);
    Druck.Leerzeile();
}

} // namespace

// Floors without rooms are left out. Each entry points to the room's FuerErgebnisse object, so the
// yearly maxima written during a run land on that object.
QList<Gebaeudeetage> Gebaeudeetagen(tProjekt &Projekt)
{
    QList<Gebaeudeetage> Etagen;
    for (const auto &Etage : Projekt.Gebaeude.Etagen) {
        if (Etage->Raeume.empty()) {
            continue;
        }
        Gebaeudeetage &e = Etagen.emplace_back(Gebaeudeetage{Etage->Etage, {}});
        e.Raeume.reserve(qsizetype(Etage->Raeume.size()));
        for (const auto &Raum : Etage->Raeume) {
            e.Raeume.append(&Raum->FuerErgebnisse());
        }
    }
    return Etagen;
}

QList<AbgelehnterRaum> GebaeudePruefen(const QList<Gebaeudeetage> &Etagen,
                                       int Nutzung,
                                       const tProjekt &Projekt)
{
    // Each window's type is looked up by its title in the check of its room and its type's.
    const Fenstertypindex Typen(Projekt);
    QList<AbgelehnterRaum> abgelehnt;
    for (const Gebaeudeetage &Etage : Etagen) {
        for (tRaum *Raum : Etage.Raeume) {
            // A use beyond its list (a damaged file) is no use the command may skip.
            if ((Raum->Typ & Nutzung) == 0 && AuswahlZulaessig(wahl::Raumnutzung, Raum->Typ)) {
                continue;
            }
            QList<RaumFehler> fehler = RaumPruefen(*Raum, Projekt);
            if (!fehler.isEmpty()) {
                abgelehnt.append({Etage.Caption, Raum, std::move(fehler)});
            }
        }
    }
    return abgelehnt;
}

QString GebaeudeAblehnungText(const QList<AbgelehnterRaum> &Raeume)
{
    // At most 50 rooms are named. For example, 53 refused rooms give 50 lines followed by "... und
    // 3 weitere Räume."
    constexpr qsizetype kHoechstens = 50;
    QString text = QStringLiteral("Nicht berechnet. Diese Räume enthalten Werte, die die "
                                  "Eingabe nicht annimmt:");
    for (qsizetype i = 0; i < Raeume.size() && i < kHoechstens; ++i) {
        const AbgelehnterRaum &r = Raeume.at(i);
        text += PlatzhalterFuellen(QStringLiteral("\nEtage \"%a\", %b"),
                                   {r.Etage, RaumFehlerMeldung(*r.Raum, r.Fehler)});
    }
    if (Raeume.size() > kHoechstens) {
        text += QStringLiteral("\n... und ") + ganz(Raeume.size() - kHoechstens)
                + QStringLiteral(" weitere Räume.");
    }
    return text;
}

bool Gebaeudekuehllast(const Rechenlauf &Lauf,
                       const QList<Gebaeudeetage> &Etagen,
                       const Deckblattschreiber &Deckblatt)
{
    // The check and every room's calculation in every month look its windows' types up.
    const Fenstertypindex Typen(Lauf.Projekt);
    // When the floors are empty or a check fails, nothing is cleared or printed, and the document
    // keeps its earlier content.
    if (Etagen.isEmpty() || !projektBerechenbar(Lauf)
        || !gebaeudeBerechenbar(Lauf, Etagen, kRaumKuehllast)) {
        return false;
    }
    Laufklammer Klammer(Lauf);
    DruckDokument &Druck = Lauf.Druck;
    Druck.clear();
    if (Deckblatt) {
        Deckblatt(QStringLiteral("Kühllastberechnung"));
    }
    const bool Edv = Lauf.Projekt.WerteEDV;
    Lauf.Projekt.druckkopf(Druck,
                           QStringLiteral("Gebäudekühllast nach dem ")
                                   + (Edv ? QStringLiteral("EDV-Verfahren")
                                          : QStringLiteral("Kurzverfahren")));
    Druck.Ueberschrift(QStringLiteral("Gebäudekühllast von Projekt: ")
                       + Benutzertext(Projektname(Lauf.Projekt, Lauf.Dateiname)));
    // Recording stays off through the twelve monthly runs, so the rooms' own reports do not enter
    // the document. It is switched back on before the hour table.
    Druck.setAufzeichnen(false);
    if (Lauf.Warten.Start) {
        Lauf.Warten.Start(QStringLiteral("Gebäudekühllast berechnen..."));
    }
    // Every room's hourly totals of the year are kept first: a room that is not computable
    // in one month is summed in none.
    QList<tRaum *> Raeume;
    for (const Gebaeudeetage &Etage : Etagen) {
        Raeume.append(Etage.Raeume);
    }
    // There is one 12 × 24 table per room, indexed like Raeume. The vector value-initialises them,
    // so the entries of skipped rooms and months stay zero.
    std::vector<Jahrestabelle> Raumlasten(size_t(Raeume.size()));
    QSet<const tRaum *> NichtBerechenbar;
    QSet<const tRaum *> Kuehlraeume;
    for (int Monat = 1; Monat <= 12; ++Monat) {
        // The month is set before that month's room runs, which read it from the project.
        Lauf.Projekt.Monat = Monat;
        for (qsizetype i = 0; i < Raeume.size(); ++i) {
            tRaum *Zeilenraum = Raeume[i];
            tRaum Kopie;
            if (!kuehlraumVorbereiten(Lauf, *Zeilenraum, Kopie)) {
                continue;
            }
            // Kuehlraeume records the rooms that passed the Typ test, and only those rooms enter
            // the sum below.
            Kuehlraeume.insert(Zeilenraum);
            Lauf.kuehllast(Kopie, Edv);
            // A room that fails in one month is marked. The months it already filled stay in
            // Raumlasten, but the whole room is left out of the sum below.
            if (!kuehllastBerechenbar(Kopie)) {
                NichtBerechenbar.insert(Zeilenraum);
                continue;
            }
            jahresmaximumFuehren(*Zeilenraum, Kopie, Monat);
            for (int h = 1; h <= 24; ++h) {
                Raumlasten[size_t(i)][Monat - 1][h - 1] = Kopie.Ergebnisse(ErgGesamt, h);
            }
        }
    }
    Jahrestabelle Tabelle{};
    for (qsizetype i = 0; i < Raeume.size(); ++i) {
        tRaum *Zeilenraum = Raeume[i];
        if (NichtBerechenbar.contains(Zeilenraum)) {
            // Its yearly maximum is reset to zero, because the stored value may come from months
            // computed before the failure.
            Zeilenraum->JahresMaxKuehllast = 0;
            Zeilenraum->JahresMaxMonat = 0;
            Zeilenraum->JahresMaxStunde = 0;
            continue;
        }
        if (!Kuehlraeume.contains(Zeilenraum)) {
            continue;
        }
        for (int Monat = 0; Monat < 12; ++Monat) {
            for (int h = 0; h < 24; ++h) {
                // Anzahl weights each room's hourly load. For example, Anzahl 4 and 500 W at hour
                // 15 in July add 2000 W to Tabelle[6][14].
                Tabelle[Monat][h] += Zeilenraum->Anzahl * Raumlasten[size_t(i)][Monat][h];
            }
        }
    }
    Druck.setAufzeichnen(true);
    // The maximum is found before any printing because the hour table, the charts and the
    // simultaneity table all mark or use it. gleichzeitigkeit reruns each room for the peak month
    // and leaves Projekt.Monat set to it.
    const Gebaeudemaximum Max = maximumFinden(Tabelle);
    stundentabelle(Lauf, Tabelle, Max);
    diagramme(Lauf, Tabelle, Max);
    gleichzeitigkeit(Lauf, Etagen, NichtBerechenbar, Max, Edv);
    return true;
}

double Gleichzeitigkeitsfaktor(const tProjekt &Projekt)
{
    // The factor is 0.7 only for a building above 10 m that is windschwach, and 0.5 otherwise. For
    // example, GebaeudeH 12 with Windschwach gives 0.7, while exactly 10 gives 0.5.
    return Projekt.GebaeudeH > 10.0 && Projekt.Windschwach ? 0.7 : 0.5;
}

bool Gebaeudewaermebedarf(const Rechenlauf &Lauf,
                          const QList<Gebaeudeetage> &Etagen,
                          const Deckblattschreiber &Deckblatt,
                          const std::function<double(tRaum &Raum)> &Heizlast)
{
    const Fenstertypindex Typen(Lauf.Projekt);
    if (Etagen.isEmpty() || !projektBerechenbar(Lauf)
        || !gebaeudeBerechenbar(Lauf, Etagen, kRaumHeizlast)) {
        return false;
    }
    Laufklammer Klammer(Lauf);
    DruckDokument &Druck = Lauf.Druck;
    const tProjekt &Projekt = Lauf.Projekt;
    Druck.clear();
    if (Deckblatt) {
        Deckblatt(QStringLiteral("Wärmebedarfsberechnung"));
    }
    const double Zeta = Gleichzeitigkeitsfaktor(Projekt);
    Projekt.druckkopf(Druck, QStringLiteral("Norm-Gebäudewärmebedarf"));
    Druck.Ueberschrift(QStringLiteral("Norm-Gebäudewärmebedarf von Projekt: ")
                       + Benutzertext(Projektname(Projekt, Lauf.Dateiname)));
    // The project's design temperature before the rooms' correction, named as in the room
    // reports (θa = θa' + Δθa).
    Druck.Zeile(QStringLiteral("Außentemperatur °(teta °(sub a°(-sub  ' : ") + ganz(Projekt.tNormA)
                + QStringLiteral("°C  Gebäudehöhe: ") + dez(2, Projekt.GebaeudeH)
                + QStringLiteral("m  °(zeta = ") + dez(1, Zeta));
    Druck.Zeile((Projekt.Einzelhaustyp ? QStringLiteral("Einzel") : QStringLiteral("Reihen"))
                + QStringLiteral("haustyp, ")
                + (Projekt.normaleLage ? QStringLiteral("normale") : QStringLiteral("freie"))
                + QStringLiteral(" Lage, wind")
                + (Projekt.Windschwach ? QStringLiteral("schwach") : QStringLiteral("stark")));
    Druck.Tabelle(QStringLiteral("1,*,-8,-6,-10,-10,-10,-10"));
    Druck.Zeile(QStringLiteral(
            "Raum|Anzahl|t [°C]|°.Q °(sub T°(-sub [W]|°.Q °(sub L°(-sub [W]|°.Q °(sub "
            "T,ges°(-sub [W]|°.Q °(sub L,ges°(-sub [W]"));

    // Rooms hold at most ±2^31 W and "Anzahl" at most 2^31: each product fits, the sums are
    // kept in double so that no number of rooms overflows them.
    double SummeT = 0.0;
    double SummeL = 0.0;
    for (const Gebaeudeetage &Etage : Etagen) {
        bool Erster = true;
        for (tRaum *Zeilenraum : Etage.Raeume) {
            tRaum Kopie;
            Zeilenraum->KopiereNach(Kopie);
            if ((Kopie.Typ & kRaumHeizlast) == 0) {
                continue;
            }
            if (Erster) {
                Druck.Zeile(QStringLiteral("Etage: ") + Benutzertext(Etage.Caption));
                Erster = false;
            }
            // When a Heizlast callback is given, it replaces the room's own heizlast run; without
            // one, heizlast runs against Druck and the project.
            const double QN = Heizlast ? Heizlast(Kopie) : Kopie.heizlast(Druck, Projekt, false);
            const qint64 Anzahl = Kopie.Anzahl;
            const QString Rest = QStringLiteral("|") + gruppiert(Anzahl) + QStringLiteral("|");
            // Unheated rooms print one value, or "Nenner Null", in the t column with dashes after
            // it, and they add nothing to the sums.
            if (Kopie.unbeheizt) {
                if (Kopie.Ueberlauf || !std::isfinite(QN)) {
                    Druck.Zeile(nichtBerechenbar(Kopie) + Rest + QStringLiteral("-|-|-"));
                    continue;
                }
                Druck.Zeile(Benutzertext(Kopie.Titel) + Rest
                            + (Kopie.NennerNull ? QStringLiteral("Nenner Null") : dez(1, QN))
                            + QStringLiteral("|-|-"));
                continue;
            }
            const qint64 QL = Kopie.Lueftungswaermebedarf;
            // QT is the rounded total minus the ventilation part. For example, QN 1234.6 and QL
            // 300 give 1235 - 300 = 935. A QN out of range passes through unchanged, so the next
            // test rejects it.
            const double QT = ErgebnisImBereich(QN) ? roundToInt64(QN) - QL : QN;
            if (Kopie.Ueberlauf || !ErgebnisImBereich(QT)) {
                Druck.Zeile(nichtBerechenbar(Kopie) + Rest + QStringLiteral("-|-|-|-|-"));
                continue;
            }
            const qint64 QTganz = roundToInt64(QT);
            Druck.Zeile(Benutzertext(Kopie.Titel) + Rest + dez(1, Kopie.tNormI)
                        + QStringLiteral("|") + gruppiert(QTganz) + QStringLiteral("|")
                        + gruppiert(QL) + QStringLiteral("|") + gruppiert(Anzahl * QTganz)
                        + QStringLiteral("|") + gruppiert(Anzahl * QL));
            // Each product is formed in qint64 before it is widened to double, within the bounds
            // stated above.
            SummeT += static_cast<double>(Anzahl * QTganz);
            SummeL += static_cast<double>(Anzahl * QL);
        }
    }
    Druck.Zellformat(QStringLiteral("+C5O2|A+O2"));
    Druck.Zeile(QStringLiteral("|") + dez(0, SummeT) + QStringLiteral("|") + dez(0, SummeL));
    Druck.Leerzeile();
    // Only the ventilation sum is scaled by Zeta. For example, SummeT 10000, SummeL 4000 and Zeta
    // 0.5 give 12000 W.
    Druck.Zeile(QStringLiteral("Norm-Gebäudewärmebedarf  °(colfett °.Q °(sub N°(-sub  = ")
                + dez(0, SummeT + Zeta * SummeL) + QStringLiteral(" W°(col-"));
    Druck.Leerzeile();
    return true;
}

} // namespace frigano
