/*
 * Fills the texts of the sun and moon form for one city and the day typed as dd.mm.yyyy, at the
 * current clock time. It reads the city's coordinates from columns of its list line, hands them
 * and the time zone to tSonnenMond, runs Berechne once and formats each result as a clock time, a
 * span, a distance or a count. A date out of range turns every field into a dash and adds a
 * message; a missing rise or set adds a message at the front of Meldungen.
 */
#include "mondformtexte.h"

#include "sonnemond.h"

#include "base/datetime.h"
#include "base/numformat.h"

#include <QDate>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

constexpr qint64 kMsProTag = 86400000;

QString hhmm(qint64 Ms)
{
    // Clamping keeps the text within 00:00..23:59, and the division cuts to whole minutes:
    // 45,000,000 ms gives 750 minutes, "12:30".
    const qint64 minuten = std::clamp<qint64>(Ms, 0, kMsProTag - 1) / 60000;
    return QStringLiteral("%1:%2")
            .arg(minuten / 60, 2, 10, QLatin1Char('0'))
            .arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

// The clock time of a date-time, cut to the minute.
QString uhrzeitText(TDateTime Wert)
{
    // The fraction comes from the linear day count, so values before 30.12.1899, whose fraction
    // counts away from zero, still give the right clock time.
    const Extended linear = LinearTage(Wert);
    return hhmm(std::llround((linear - std::floor(linear)) * kMsProTag));
}

QString uhrzeitText(const std::optional<TDateTime> &Wert)
{
    return Wert ? uhrzeitText(*Wert) : QStringLiteral("-");
}

// A span of less than a day as hours and minutes; "-" for none or one that is no such span.
QString dauerText(const std::optional<TDateTime> &Tage)
{
    // The negated test also rejects NaN.
    if (!Tage || !(*Tage >= 0 && *Tage < 1)) {
        return QStringLiteral("-");
    }
    return hhmm(std::llround(*Tage * kMsProTag));
}

QString kmText(Extended Km)
{
    return myFloatToStr(0, true, true, double(Km));
}

// The day of a "dd.mm.yyyy" text; false for any other text.
bool tagAusText(const QString &Text, TDateTime &Tag)
{
    const QDate d = QDate::fromString(Text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    // A valid QDate can still fail to encode, and the caller then treats the text as unreadable.
    return d.isValid() && TryEncodeDateRec(d.year(), d.month(), d.day(), Tag);
}

void ohneDaten(MondformTexte &t)
{
    const QString strich = QStringLiteral("-");
    for (QString *f : {&t.sonnenauf,
                       &t.sonnenunter,
                       &t.sonnenmax,
                       &t.tageslaenge,
                       &t.sonnenkm,
                       &t.mondauf,
                       &t.mondunter,
                       &t.mondmax,
                       &t.mondalter,
                       &t.mondphase,
                       &t.mondkm,
                       &t.jahreszeit,
                       &t.wochentag,
                       &t.tageimjahr,
                       &t.xteTag,
                       &t.jahresende,
                       &t.sterntxt}) {
        *f = strich;
    }
}

} // namespace

MondformTexte BerechneMondform(const QString &DatumText, const tStadt &Stadt)
{
    MondformTexte t;
    // QStringList::value gives an empty text for a missing column.
    const QStringList spalten = StadtZeilenText(Stadt).split(QLatin1Char('|'));
    t.laengetxt = spalten.value(1);
    t.breitetxt = spalten.value(2);

    const TDateTime jetzt = Now();
    t.Uhrzeit = uhrzeitText(jetzt);
    // Time left until the next midnight: at 18:00 (fraction 0.75) this is 0.25 day, "06:00".
    t.restzeit = dauerText(std::floor(jetzt) + 1 - jetzt);
    TDateTime tag = 0;
    TDateTime moment = jetzt;
    if (tagAusText(DatumText, tag)) {
        // Days between the typed day and today as an absolute whole number; not set when the text
        // does not parse.
        t.bisheute = QString::number(std::llabs(std::llround(LinearTage(tag) - std::floor(jetzt))));
        // The typed day at today's clock time, so the results are for the same time of day.
        moment = DatumAusLinearTagen(LinearTage(tag) + (jetzt - std::floor(jetzt)));
    }

    tSonnenMond sm;
    sm.setOrt(KoordinateAusText(t.breitetxt), KoordinateAusText(t.laengetxt));
    sm.setZone(QTimeZone(Stadt.Zone.toLatin1()), Stadt.Gmt);
    // The exception's text is the message for both range checks below.
    const QString ausserhalb = QString::fromLatin1(E_OutOfAlgorithRange().what());
    // When Berechne cannot cover the date there is no result to show, so every field becomes a
    // dash.
    try {
        sm.Berechne(moment);
    } catch (const E_OutOfAlgorithRange &) {
        ohneDaten(t);
        t.Meldungen.append(ausserhalb);
        return t;
    }
    t.sonnenauf = uhrzeitText(sm.SonnenAuf());
    t.sonnenunter = uhrzeitText(sm.SonnenUnter());
    t.sonnenmax = uhrzeitText(sm.SonnenHoechststand());
    t.tageslaenge = dauerText(sm.Tageslaenge());
    t.sonnenkm = kmText(sm.SonnenEntfernung());
    t.mondauf = uhrzeitText(sm.MondAuf());
    t.mondunter = uhrzeitText(sm.MondUnter());
    t.mondmax = uhrzeitText(sm.MondHoechststand());
    t.mondalter = myFloatToStr(1, true, true, double(sm.MondAlterTage()));
    t.mondphase = sm.MondphaseText();
    t.mondkm = kmText(sm.MondEntfernung());
    // The season has its own range check and can fail after the rest succeeded; only its field
    // becomes a dash then.
    try {
        t.jahreszeit = sm.JahreszeitText();
    } catch (const E_OutOfAlgorithRange &) {
        t.jahreszeit = QStringLiteral("-");
        t.Meldungen.append(ausserhalb);
    }
    t.wochentag = sm.WochentagText();
    t.tageimjahr = QString::number(sm.TageImJahr());
    t.xteTag = QString::number(sm.TagImJahr());
    t.jahresende = QString::number(sm.TageBisJahresende());
    // The zodiac sign is set only for moments from day 1000 on; earlier ones leave sterntxt as it
    // was.
    if (moment >= 1000) {
        const QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(moment)));
        t.sterntxt = Sternzeichen(d.day(), d.month(), QString());
    }
    if (sm.FehltEreignis()) {
        // Prepended, so the missing event comes before any range message.
        t.Meldungen.prepend(QString::fromLatin1(E_NoRiseSet().what()));
    }
    return t;
}

} // namespace frigano
