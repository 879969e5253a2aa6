/*
 * Runs the cooling-load calculation of one room. KuehllastFehler first rejects inputs that no
 * table can take; if any are found, only the report head and the reasons are written. Otherwise a
 * KuehlKontext is built and prepared, which resolves the room type and areas, and then the
 * computer or short method fills the hourly results. Each hour's total is then range-checked, and
 * an out-of-range value clears the maxima. The notes of KuehllastHinweise are appended when the
 * report records. KuehllastRahmen brackets the whole run so that the room's Solltemp and the log
 * level are restored on every exit.
 */
#include "kuehllast.h"

#include "berichtzahlen.h"
#include "druckdokument.h"
#include "edvverfahren.h"
#include "ergebnisbereich.h"
#include "konstanten.h"
#include "kuehlkontext.h"
#include "kurzverfahren.h"
#include "lasteninnen.h"
#include "projekt.h"
#include "raum.h"
#include "vditabellen.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/numformat.h"

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

constexpr int kStunden = 24;
constexpr int kSimulierteTage = 14;

// Closes the calculation's log block and gives the room its set temperature back, also
// when a table lookup throws.
class KuehllastRahmen
{
public:
    // Saves Solltemp on construction, and the destructor writes it back, so a run leaves the
    // room's set temperature as it found it. The log level opened here is also closed on every
    // exit, including a throw.
    explicit KuehllastRahmen(tRaum &Raum)
        : m_raum(Raum)
        , m_solltemp(Raum.Solltemp)
    {
        Log(QStringLiteral("kuehllast"), 1);
    }
    ~KuehllastRahmen()
    {
        m_raum.Solltemp = m_solltemp;
        Log(QStringLiteral("kuehllast"), -1);
    }
    KuehllastRahmen(const KuehllastRahmen &) = delete;
    KuehllastRahmen &operator=(const KuehllastRahmen &) = delete;

private:
    tRaum &m_raum;
    double m_solltemp;
};

// An entry's hours: the codes -1 and -2 (where allowed) or 1..24 for both.
bool stundenGueltig(int Von, int Bis, bool MitAnwesenheit)
{
    // Code -2 is accepted for every list, and -1 only where MitAnwesenheit is set; with a code,
    // Bis is not checked. Otherwise both hours must lie in 1..24: Von 8, Bis 25 fails.
    if (Von == -2 || (MitAnwesenheit && Von == -1)) {
        return true;
    }
    return Von >= 1 && Von <= kStunden && Bis >= 1 && Bis <= kStunden;
}

QString zeileText(const QString &Liste, qsizetype i)
{
    // Rows are counted from 1 for the reader: i = 0 gives "Wände Zeile 1: ".
    return Liste + QStringLiteral(" Zeile ") + ganz(i + 1) + QStringLiteral(": ");
}

template<typename T>
void pruefeStunden(QStringList &Hinweise,
                   const QList<T> &Liste,
                   const QString &Name,
                   bool MitAnwesenheit)
{
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        if (!stundenGueltig(Liste.at(i).Von, Liste.at(i).Bis, MitAnwesenheit)) {
            Hinweise << zeileText(Name, i) + QStringLiteral("Uhrzeit außerhalb 1..24");
        }
    }
}

bool fenstertypBekannt(const tProjekt &P, const QString &Titel)
{
    return P.FensterZuTitel(Titel) != nullptr;
}

QString ausserhalb(const QString &Was, int Von, int Bis, int Wert)
{
    // Gives, for instance, "Monat außerhalb 1..12: 13".
    return Was + QStringLiteral(" außerhalb ") + ganz(Von) + QStringLiteral("..") + ganz(Bis)
           + QStringLiteral(": ") + ganz(Wert);
}

} // namespace

QStringList KuehllastFehler(const tRaum &Raum, const tProjekt &Projekt, bool edv)
{
    QStringList f;
    if (Projekt.Monat < 1 || Projekt.Monat > 12) {
        f << ausserhalb(QStringLiteral("Monat"), 1, 12, Projekt.Monat);
    }
    if (Projekt.Klimazone < 1 || Projekt.Klimazone > 5) {
        f << ausserhalb(QStringLiteral("Klimazone"), 1, 5, Projekt.Klimazone);
    }
    if (Raum.Bauart < 0 || Raum.Bauart >= RaumbauartAnzahl) {
        f << ausserhalb(QStringLiteral("Raumbauart"), 0, RaumbauartAnzahl - 1, Raum.Bauart);
    }
    if (!edv && (Raum.SiBereich < 0 || Raum.SiBereich >= KurzZeitSpannenAnzahl)) {
        f << ausserhalb(QStringLiteral("Betriebszeit (Kurzverfahren)"),
                        0,
                        KurzZeitSpannenAnzahl - 1,
                        Raum.SiBereich);
    }
    const QString wand = QStringLiteral("Wände");
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        const tWand &w = Raum.Waende.at(i);
        // An unknown kind gets this one message, and the row's colour and class checks, which
        // depend on the kind, are skipped.
        if (w.Typ < 0 || w.Typ >= WandTypAnzahl) {
            f << zeileText(wand, i)
                            + ausserhalb(QStringLiteral("Flächenart"), 0, WandTypAnzahl - 1, w.Typ);
            continue;
        }
        if (w.Typ != WandAW && w.Typ != WandDA) {
            continue;
        }
        // Outer walls have four colours (0..3) and roofs three (0..2); all other kinds were
        // skipped above.
        const int farben = w.Typ == WandAW ? WandfarbenAnzahl : DachfarbenAnzahl;
        if (w.abso < 0 || w.abso >= farben) {
            f << zeileText(wand, i) + ausserhalb(QStringLiteral("Farbe"), 0, farben - 1, w.abso);
        }
        // Classes 1..6, below 1 the room's; the colour correction reads six groups further
        // (Tables A18/A21 have 12).
        if (w.Bauart >= WandklassenAnzahl) {
            f << zeileText(wand, i)
                            + ausserhalb(QStringLiteral("Bauartklasse"),
                                         0,
                                         WandklassenAnzahl - 1,
                                         w.Bauart);
        }
    }
    return f;
}

QStringList KuehllastHinweise(const tRaum &Raum, const tProjekt &Projekt, bool edv)
{
    QStringList h;
    double flaeche = 0.0;
    for (const tWand &w : Raum.Waende) {
        if (w.Typ != WandIR) {
            // Absolute values are summed so that a negative net area still counts as an entered
            // surface; its sign is reported further down.
            flaeche += std::abs(w.Flaeche);
        }
    }
    // The negated comparison also treats a NaN sum as no area.
    if (!edv && !(flaeche > 0.0)) {
        h << QStringLiteral("Keine Wände angegeben");
    }
    if (!(Raum.VRaum > 0.0)) {
        h << QStringLiteral("Raumvolumen fehlt");
    }
    if (!(Raum.ARaum > 0.0)) {
        h << QStringLiteral("Raumfläche fehlt");
    }
    if (Projekt.Uhrzeit < 0 || Projekt.Uhrzeit > kStunden) {
        h << ausserhalb(QStringLiteral("Uhrzeit des Projekts"), 0, kStunden, Projekt.Uhrzeit);
    }
    const QString wand = QStringLiteral("Wände");
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        const tWand &w = Raum.Waende.at(i);
        if (w.Anz < 0) {
            h << zeileText(wand, i) + QStringLiteral("Anzahl negativ");
        }
        if (w.Typ == WandIR) {
            continue;
        }
        if (w.Flaeche < 0.0) {
            h << zeileText(wand, i) + QStringLiteral("Fläche negativ");
        }
        // A window of unknown type gets only this message; its U-value is not checked as well.
        if (w.Typ == WandAF && !fenstertypBekannt(Projekt, w.fenstertyp)) {
            h << zeileText(wand, i) + QStringLiteral("Fenstertyp unbekannt");
        } else if (w.kWert < 0.0) {
            h << zeileText(wand, i) + QStringLiteral("k-Wert unbekannt");
        }
    }
    for (qsizetype i = 0; i < Raum.Personen.size(); ++i) {
        if (Raum.Personen.at(i).Anz < 0) {
            h << zeileText(QStringLiteral("Personen"), i) + QStringLiteral("Anzahl negativ");
        }
    }
    for (qsizetype i = 0; i < Raum.Maschinen.size(); ++i) {
        if (Raum.Maschinen.at(i).Anz < 0) {
            h << zeileText(QStringLiteral("Maschinen"), i) + QStringLiteral("Anzahl negativ");
        }
    }
    // Persons accept only the code -2, while the other lists also accept -1.
    pruefeStunden(h, Raum.Personen, QStringLiteral("Personen"), false);
    pruefeStunden(h, Raum.Beleuchtung, QStringLiteral("Beleuchtung"), true);
    pruefeStunden(h, Raum.Stoffe, QStringLiteral("Stoffe"), true);
    pruefeStunden(h, Raum.Maschinen, QStringLiteral("Maschinen"), true);
    pruefeStunden(h, Raum.Anlagen, QStringLiteral("Anlagen"), true);
    return h;
}

void KuehlKontextVorbereiten(KuehlKontext &K, tRaum &Raum, bool edv)
{
    Raum.Raumtyp(K.Projekt);
    Raum.acalc(K.Projekt);
    K.edv = edv;
    K.Solltemp = Raum.Solltemp;
    K.KurzZeitSpanne = KurzZeitSpanne(Raum.SiBereich);
    K.PersonenAnwesend.leeren();
}

void tRaum::kuehllast(
        DruckDokument &Druck, const tProjekt &projekt, const VdiTabellen &t, bool edv, bool details)
{
    // Neither method depends on details; the short-method button passes true.
    Q_UNUSED(details);
    // Constructed first so that its destructor runs last, after the early return below as well.
    const KuehllastRahmen rahmen(*this);
    Tage = kSimulierteTage;
    // Cleared so that an overflow from an earlier run does not survive into this one.
    Ueberlauf.reset();

    const QStringList fehler = KuehllastFehler(*this, projekt, edv);
    // Returns before KuehlKontextVorbereiten, so Raumtyp and acalc never see a surface kind
    // outside 0..8, which would throw there.
    if (!fehler.isEmpty()) {
        // The reasons stand under the report's head and title, as a computed report's would.
        druckkopf(Druck, projekt);
        Druck.Ueberschrift(edv ? QStringLiteral("Kühllastberechnung - EDV-Verfahren")
                               : QStringLiteral("Kühllastberechnung - Kurzverfahren"));
        for (const QString &f : fehler) {
            Druck.Zeile(QStringLiteral("Berechnung nicht möglich: ") + f);
        }
        return;
    }

    // The aggregate order follows the reference members: project, tables, report.
    KuehlKontext K{projekt, t, Druck};
    KuehlKontextVorbereiten(K, *this, edv);

    if (edv) {
        EDVVerfahren(K, *this);
    } else {
        Kurzverfahren(K, *this);
    }
    // Dimensions from a damaged file can drive the totals beyond what the maxima fields and
    // the building sums hold; NaN passes the maxima's comparisons, so every hour is checked.
    for (int h = 1; h <= kStunden; ++h) {
        // The !Ueberlauf test keeps the first offending value: if hours 3 and 7 are out of range,
        // hour 3's total is stored.
        const double q = Ergebnisse(ErgGesamt, h);
        if (!Ueberlauf && !ErgebnisImBereich(q)) {
            Ueberlauf = q;
        }
    }
    if (Ueberlauf) {
        // With an overflow, the maxima and their hours are zeroed rather than left with values
        // derived from out-of-range totals.
        MaxKuehllast = 0;
        MaxKuehllastStunde = 0;
        MaxWaermelast = 0;
        MaxWaermelastStunde = 0;
    }

    // The notes are report lines only.
    if (Druck.Aufzeichnen()) {
        for (const QString &h : KuehllastHinweise(*this, projekt, edv)) {
            Druck.Zeile(QStringLiteral("Hinweis: ") + h);
        }
    }
}

} // namespace frigano
