/*
 * Fills a tSonnenMond for one local moment. Berechne resets every result, checks the range, then
 * asks the astronomy functions for distances, phase and age. Through lokalesEreignis it also gets
 * each rise, set and transit of the local day. lokalesEreignis tries the UT day matching the local
 * day and its two neighbours, converts each result with ZonenVersatz and keeps the first that
 * lands on the local day, so setOrt and setZone must be called before Berechne. The text getters
 * read only stored fields and Jahreszeitbeginn.
 */
#include "sonnemond.h"

#include "base/datetime.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace frigano {

namespace {

// The last moment the date-time value holds: 31.12.9999 24:00.
constexpr Extended kLetzterTag = 2958466;

// Day numbers count from 30.12.1899 as day 0, so day 1 is 31.12.1899; the qint64 cast drops any
// fraction, so callers pass whole days.
QDate datumVonTag(Extended Tag)
{
    return QDate(1899, 12, 30).addDays(qint64(Tag));
}

} // namespace

void tSonnenMond::setOrt(Extended Breite, Extended Laenge)
{
    m_breite = Breite;
    m_laenge = Laenge;
}

void tSonnenMond::setZone(const QTimeZone &Zone, int GmtStunden)
{
    m_zone = Zone;
    m_gmtStunden = GmtStunden;
}

TDateTime tSonnenMond::ZonenVersatz(TDateTime Ut) const
{
    // With a valid zone the UT moment is rebuilt as a UTC QDateTime (day plus milliseconds) so the
    // zone's own rules, daylight saving included, give the offset in seconds, then in days; e.g.
    // 7200 s gives 1/12 day.
    if (m_zone.isValid()) {
        const Extended tag = std::floor(LinearTage(Ut));
        const qint64 ms = qint64(std::llround((LinearTage(Ut) - tag) * 86400000.0L));
        const QDateTime utc = QDateTime(datumVonTag(tag), QTime(0, 0), Qt::UTC).addMSecs(ms);
        return TDateTime(m_zone.offsetFromUtc(utc)) / 86400.0;
    }
    // Without a zone: the fixed GMT hours, plus one when IsSummerTime holds for the moment shifted
    // by those hours; e.g. GMT 1 in summer gives 2/24 day.
    int stunden = m_gmtStunden;
    if (IsSummerTime(DatumAusLinearTagen(LinearTage(Ut) + m_gmtStunden / 24.0L))) {
        ++stunden;
    }
    return stunden / 24.0;
}

std::optional<TDateTime> tSonnenMond::lokalesEreignis(bool Mond, tEreignis Ereignis, int Tag)
{
    // The event of the local day may belong to the UT day before or after.
    const Extended uhrzeit = LinearTage(m_datum) - Tag;
    // Offset 0 is tried first, so the UT day equal to the local day wins when a neighbour would
    // also fit; each try keeps the moment's time of day, and a day without the event throws
    // E_NoRiseSet, which just moves on to the next day.
    for (const int versatz : {0, -1, 1}) {
        const Extended utTag = Tag + versatz;
        try {
            const TDateTime ut = AufUntergang(Mond,
                                              m_breite,
                                              m_laenge,
                                              DatumAusLinearTagen(utTag + uhrzeit),
                                              Ereignis);
            const Extended lokal = LinearTage(ut) + ZonenVersatz(ut);
            // Only an event whose local time falls on the local day Tag counts; e.g. a UT set at
            // 23:30 on Tag-1 with offset +1 h lands at 00:30 on Tag and is taken.
            if (std::floor(lokal) == Tag) {
                return DatumAusLinearTagen(lokal);
            }
        } catch (const E_NoRiseSet &) {
        }
    }
    // None of the three days fit: the event stays empty and FehltEreignis reports true for the
    // whole moment.
    m_fehlt = true;
    return std::nullopt;
}

void tSonnenMond::Berechne(TDateTime Datum)
{
    // Nothing of an earlier moment survives, also when this one fails.
    tSonnenMond neu;
    // Place and zone are the only inputs carried into the fresh object.
    neu.setOrt(m_breite, m_laenge);
    neu.setZone(m_zone, m_gmtStunden);
    *this = neu;
    const Extended linear = LinearTage(Datum);
    // The range check comes before any field is set, so a throw leaves only defaults plus place
    // and zone.
    if (JulianischesDatum(Datum) == 0 || linear >= kLetzterTag) {
        throw E_OutOfAlgorithRange();
    }
    const int tag = int(std::floor(linear));
    const QDate datum = datumVonTag(tag);

    const TDateTime jetzt = Now();
    // Rest of today by the clock, independent of Datum; e.g. at 18:00 it is 0.25 day.
    m_restzeit = std::floor(jetzt) + 1 - jetzt;
    m_datum = Datum;
    m_jahr = datum.year();
    m_schaltjahr = QDate::isLeapYear(m_jahr);

    const Extended jd = JulianischesDatum(Datum);
    m_sonnenEntfernung = SonnenPosition(jd).Entfernung;
    m_sonnenAuf = lokalesEreignis(false, tEreignis::Aufgang, tag);
    m_sonnenUnter = lokalesEreignis(false, tEreignis::Untergang, tag);
    m_sonnenZenit = lokalesEreignis(false, tEreignis::Zenit, tag);

    m_mondEntfernung = MondPosition(jd).Entfernung;
    m_mondphase = frigano::Mondphase(Datum);
    m_mondAuf = lokalesEreignis(true, tEreignis::Aufgang, tag);
    m_mondUnter = lokalesEreignis(true, tEreignis::Untergang, tag);
    m_mondZenit = lokalesEreignis(true, tEreignis::Zenit, tag);
    m_mondAlter = MondAlter(Datum);

    m_tagImJahr = datum.dayOfYear();
    // 0 on 31 December, 364 on 1 January of a common year.
    m_tageBisJahresende = int(datum.daysTo(QDate(m_jahr, 12, 31)));
    m_tageImJahr = m_schaltjahr ? 366 : 365;
}

std::optional<TDateTime> tSonnenMond::Tageslaenge() const
{
    if (!m_sonnenAuf || !m_sonnenUnter) {
        return std::nullopt;
    }
    // A difference of local clock times, so a daylight-saving switch between rise and set shifts
    // it by an hour.
    return TDateTime(LinearTage(*m_sonnenUnter) - LinearTage(*m_sonnenAuf));
}

QString tSonnenMond::MondphaseText() const
{
    switch (m_mondphase) {
    case 0:
        return QStringLiteral("Neumond");
    case 1:
        return QStringLiteral("zunehmend");
    case 2:
        return QStringLiteral("Vollmond");
    case 3:
        return QStringLiteral("abnehmend");
    default:
        return QStringLiteral("-");
    }
}

QString tSonnenMond::JahreszeitText() const
{
    const Extended t = LinearTage(m_datum);
    // Season starts are compared in the order 1, 2, 3, then 0; a moment before the first is still
    // Winter, and one after the start with index 0 is Winter again.
    if (t < LinearTage(Jahreszeitbeginn(m_jahr, 1))) {
        return QStringLiteral("Winter");
    }
    if (t < LinearTage(Jahreszeitbeginn(m_jahr, 2))) {
        return QStringLiteral("Frühling");
    }
    if (t < LinearTage(Jahreszeitbeginn(m_jahr, 3))) {
        return QStringLiteral("Sommer");
    }
    if (t < LinearTage(Jahreszeitbeginn(m_jahr, 0))) {
        return QStringLiteral("Herbst");
    }
    return QStringLiteral("Winter");
}

QString tSonnenMond::WochentagText() const
{
    return WeekdayNameOfDate(false, m_datum);
}

} // namespace frigano
