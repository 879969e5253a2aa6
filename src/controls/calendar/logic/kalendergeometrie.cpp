/*
 * Lays out one year of a calendar as day cells in twelve month panels, and keeps the calendar's
 * selection as it moves by key, typed character and mouse. Day numbers count whole days from
 * 30.12.1899 and are converted to and from QDate through that fixed origin. The constructor fixes
 * the year and the pixel sizes, then walks the days once, giving each its panel, row, column and
 * position; DatumAnPunkt later searches those cells. KalenderAuswahl steps from the selection, or
 * from Heute when there is none, and its Ergebnis tells the caller whether something changed or
 * the calendar should close.
 */
#include "kalendergeometrie.h"

#include "base/datetime.h"

#include <QDate>

#include <cmath>

namespace frigano {

namespace {

// Day 0 of the date-time values; alsDatum and alsTag convert through it, so 31.12.1899 is day 1
// and 01.01.1900 is day 2.
const QDate kTagNull(1899, 12, 30);
// 31.12.9999, the last day a date-time value holds.
constexpr int kLetzterTag = 2958465;
// Painting stops at the first Monday of the next year: at most 379 days.
constexpr int kHoechstensTage = 379;

QDate alsDatum(qint64 Tag)
{
    return kTagNull.addDays(Tag);
}

int alsTag(const QDate &Datum)
{
    return int(kTagNull.daysTo(Datum));
}

} // namespace

KalenderGeometrie::KalenderGeometrie(const KalenderMasse &Masse,
                                     TDateTime AngezeigtesDatum,
                                     TDateTime Heute)
    : m_masse(Masse)
{
    // A non-finite value, or one whose date is invalid, gives year 0, which fails the check below
    // and falls back to Heute.
    const auto jahrVon = [](TDateTime t) {
        const QDate d = std::isfinite(t) ? alsDatum(qint64(std::floor(t))) : QDate();
        return d.isValid() ? d.year() : 0;
    };
    m_jahr = jahrVon(AngezeigtesDatum);
    // 31.12.1899 is day 1, so this catches every year up to 1900; if Heute is out of range as
    // well, the check after it ends in 2000.
    if (m_jahr < 1 || m_jahr > 9999 || alsTag(QDate(m_jahr - 1, 12, 31)) < 100) {
        m_jahr = jahrVon(Heute);
    }
    if (m_jahr < 1901 || m_jahr > 9999) {
        m_jahr = 2000;
    }

    // Worked sizes: a client of 800 x 664 gives panels of 200 x 200, rows of (200 - 30 - 24) / 6 =
    // 24 and columns of 155 / 7 + 2 = 24 pixels.
    const int h = m_masse.Hoehe - kInfoZeileHoehe - kLegendenHoehe;
    m_feldBreite = m_masse.Breite / 4;
    m_feldHoehe = h / 3;
    m_zeilenhoehe = (m_feldHoehe - kTitelHoehe - 24) / 6;
    // 20 pixels for the week numbers, 20 and 5 of margins.
    m_spaltenbreite = (m_feldBreite - 20 - 20 - 5) / 7 + 2;

    const int erster = MondayOfWeek(alsTag(QDate(m_jahr - 1, 12, 31)));
    const QDate neujahr(m_jahr + 1, 1, 1);
    // (8 - dayOfWeek) % 7 moves to the first Monday on or after New Year, which is the exclusive
    // end: New Year on a Monday adds 0, on a Tuesday 6.
    const int ende = alsTag(neujahr) + (8 - neujahr.dayOfWeek()) % 7;
    int monat = 0;
    int zeile = 0;
    // Besides the end day, the walk stops at 31.12.9999 and after 379 days.
    for (int tag = erster; tag < ende && tag <= kLetzterTag && tag - erster < kHoechstensTage;
         ++tag) {
        const QDate d = alsDatum(tag);
        const int spalte = d.dayOfWeek() - 1;
        bool neueZeile = tag == erster;
        // A Monday opens the next row; the first day opens row 0 without counting one.
        if (tag > erster && spalte == 0) {
            ++zeile;
            neueZeile = true;
        }
        // The first of February to December moves to the next panel at row 0, after the Monday
        // step, so the row count restarts. Days of the previous December stay in the January
        // panel, and days of the next January in the December panel.
        if (d.year() == m_jahr && d.day() == 1 && d.month() > 1) {
            monat = d.month() - 1;
            zeile = 0;
            neueZeile = true;
        }
        const QRect feld = Monatsfeld(monat);
        KalenderTag k;
        k.Datum = tag;
        k.Monat = monat;
        k.Zeile = zeile;
        k.Spalte = spalte;
        k.Mitte = feld.left() + 40 + spalte * m_spaltenbreite;
        k.Oben = feld.top() + kTitelHoehe + m_masse.TexthoeheEins + 7 + zeile * m_zeilenhoehe;
        k.NeueZeile = neueZeile;
        // Only a day that opens a row carries a week number; the others keep 0.
        k.Woche = neueZeile ? IsoWeekNumber(tag) : 0;
        k.Sonntag = spalte == 6;
        k.AusserhalbJahr = d.year() != m_jahr;
        m_tage.append(k);
    }
}

QRect KalenderGeometrie::Monatsfeld(int Monat) const
{
    // Months run left to right in rows of four: month 5 lies in column 1, row 1.
    return QRect((Monat % 4) * m_feldBreite, (Monat / 4) * m_feldHoehe, m_feldBreite, m_feldHoehe);
}

TDateTime KalenderGeometrie::DatumAnPunkt(int X, int Y) const
{
    const int halb = m_spaltenbreite / 2;
    // Neighbouring cell ranges can share an edge, and then the earlier day in the list wins.
    for (const KalenderTag &k : m_tage) {
        if (X >= k.Mitte - halb && X <= k.Mitte + halb && Y >= k.Oben
            && Y <= k.Oben + m_zeilenhoehe) {
            return k.Datum;
        }
    }
    return -1;
}

QString WochentagKurz(int i)
{
    // 01.01.1900 was a Monday.
    return i >= 0 && i <= 6 ? WeekdayNameOfDate(true, alsTag(QDate(1900, 1, 1)) + i) : QString();
}

KalenderAuswahl::Ergebnis KalenderAuswahl::setDatum(TDateTime Wert)
{
    // trunc cuts toward zero; a non-finite value becomes -1, meaning no selection.
    const TDateTime ganz = std::isfinite(Wert) ? std::trunc(Wert) : -1;
    if (ganz == m_datum) {
        return Ergebnis::Nichts;
    }
    m_datum = ganz;
    // Small values such as -1 change the selection but leave the shown date, so the shown year
    // stays.
    if (ganz > 500) {
        m_angezeigt = ganz;
    }
    return Ergebnis::Neu;
}

void KalenderAuswahl::Start(TDateTime Wert)
{
    setDatum(Wert);
    // The focus is set even when setDatum reported no change.
    m_fokus = m_datum;
}

TDateTime KalenderAuswahl::Ausgang(TDateTime Heute) const
{
    return m_datum > 0 ? m_datum : std::trunc(Heute);
}

KalenderAuswahl::Ergebnis KalenderAuswahl::Tage(int Anzahl, TDateTime Heute)
{
    const TDateTime ziel = Ausgang(Heute) + Anzahl;
    // Steps past 31.12.9999 are ignored and report Nichts.
    if (ziel > kLetzterTag) {
        return Ergebnis::Nichts;
    }
    return setDatum(ziel);
}

KalenderAuswahl::Ergebnis KalenderAuswahl::Monate(int Anzahl, TDateTime Heute)
{
    // QDate::addMonths moves to the last valid day when the target month is shorter: 31.01 plus
    // one month gives the end of February.
    const QDate ziel = alsDatum(qint64(Ausgang(Heute))).addMonths(Anzahl);
    if (!ziel.isValid() || alsTag(ziel) > kLetzterTag) {
        return Ergebnis::Nichts;
    }
    return setDatum(alsTag(ziel));
}

KalenderAuswahl::Ergebnis KalenderAuswahl::Taste(int Code, TDateTime Heute)
{
    namespace t = kalendertaste;
    switch (Code) {
    case t::Enter:
        return Ergebnis::Schliessen;
    case t::BildAuf:
        return Zurueck(Heute);
    case t::BildAb:
        return Weiter(Heute);
    case t::Links:
    // Einfg steps back one day, like the left arrow.
    case t::Einfg:
        return Tage(-1, Heute);
    case t::Hoch:
        return Tage(-7, Heute);
    case t::Rechts:
        return Tage(1, Heute);
    case t::Runter:
        return Tage(7, Heute);
    case t::H:
        return setDatum(Heute);
    case t::J:
        return Monate(12, Heute);
    case t::M:
        return Monate(1, Heute);
    case t::ZifferMal:
        return Monate(-12, Heute);
    case t::ZifferMinus:
        return Monate(-1, Heute);
    default:
        return Ergebnis::Nichts;
    }
}

KalenderAuswahl::Ergebnis KalenderAuswahl::Zeichen(QChar Zeichen, TDateTime Heute)
{
    if (Zeichen == QLatin1Char('+')) {
        return Tage(1, Heute);
    }
    if (Zeichen == QLatin1Char('-')) {
        return Tage(-1, Heute);
    }
    return Ergebnis::Nichts;
}

KalenderAuswahl::Ergebnis KalenderAuswahl::MausBewegung(TDateTime TagUnterPunkt)
{
    if (TagUnterPunkt == m_fokus) {
        return Ergebnis::Nichts;
    }
    // A day of 0 or less clears the focus to -1 without touching the selection, and still reports
    // Neu.
    m_fokus = TagUnterPunkt > 0 ? TagUnterPunkt : -1;
    if (m_fokus > 0) {
        setDatum(m_fokus);
    }
    return Ergebnis::Neu;
}

KalenderAuswahl::Ergebnis KalenderAuswahl::MausLos()
{
    // Through setDatum this reports Nichts when the focus day is already the selection.
    return m_fokus > 0 ? setDatum(m_fokus) : Ergebnis::Nichts;
}

} // namespace frigano
