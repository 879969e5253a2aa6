/*
 * Tests BerechneMondform, which turns a date text and a city row into the display strings of the
 * sun and moon form. The text is read as dd.mm.yyyy, and anything else falls back to the current
 * moment. A FoundationTest fixture fixes the clock, and the clock drives the current-time,
 * days-to-today and rest-of-day fields. Outside the range of the calculation, fields show "-" and
 * a message is collected in Meldungen.
 */
#include "controls/calendar/logic/mondformtexte.h"

#include "support/fakes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace frigano {
namespace {

// The clock stands at 05.03.2024 14:07:09.
using MondformTest = test::FoundationTest;

// The city table is read once per process and cached in the static list. Later calls only index
// into it.
const tStadt &stadt(int Zeile)
{
    static const QList<tStadt> staedte = LiesStaedteTabelle();
    return staedte.at(Zeile);
}
const tStadt &essen()
{
    return stadt(178);
}
const tStadt &nordpol()
{
    return stadt(1218);
}

// anchoredPattern makes the whole text match the pattern, not just a part of it.
bool passt(const QString &Text, const char *Muster)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(Muster)))
            .match(Text)
            .hasMatch();
}

TEST_F(MondformTest, EssenAmLaengstenTag)
{
    const MondformTexte t = BerechneMondform(QStringLiteral("21.06.2024"), essen());
    EXPECT_EQ(t.laengetxt, QStringLiteral("7° 00' 38\" O"));
    EXPECT_EQ(t.breitetxt, QStringLiteral("51° 27' 25\" N"));
    // Uhrzeit comes from the clock, not from the date asked for.
    EXPECT_EQ(t.Uhrzeit, QStringLiteral("14:07"));
    // From 05.03 to 21.06.2024: 26 days of March after the 5th, plus 30 + 31 + 21, gives 108.
    EXPECT_EQ(t.bisheute, QStringLiteral("108"));
    // 05:14:53, 21:52:48 and 13:33:51 CEST, cut to the minute.
    EXPECT_EQ(t.sonnenauf, QStringLiteral("05:14"));
    EXPECT_EQ(t.sonnenunter, QStringLiteral("21:52"));
    EXPECT_EQ(t.sonnenmax, QStringLiteral("13:33"));
    // 21:52:48 − 05:14:53 = 16:37:55, cut to 16:37.
    EXPECT_EQ(t.tageslaenge, QStringLiteral("16:37"));
    EXPECT_TRUE(passt(t.sonnenkm, "152\\.\\d{3}\\.\\d{3}")) << t.sonnenkm.toStdString();
    EXPECT_TRUE(passt(t.mondkm, "3\\d{2}\\.\\d{3}")) << t.mondkm.toStdString();
    EXPECT_TRUE(passt(t.mondalter, "\\d{1,2},\\d")) << t.mondalter.toStdString();
    for (const QString *zeit : {&t.mondauf, &t.mondunter, &t.mondmax}) {
        EXPECT_TRUE(passt(*zeit, "[012]\\d:[0-5]\\d")) << zeit->toStdString();
    }
    EXPECT_FALSE(t.mondphase.isEmpty());
    EXPECT_EQ(t.jahreszeit, QStringLiteral("Sommer"));
    // From the clock's 14:07:09 to midnight is 09:52:51, cut to 09:52.
    EXPECT_EQ(t.restzeit, QStringLiteral("09:52"));
    EXPECT_EQ(t.wochentag, QStringLiteral("Freitag"));
    EXPECT_EQ(t.tageimjahr, QStringLiteral("366"));
    // 21.06 in a leap year is day 31+29+31+30+31+21 = 173, and 366 − 173 leaves 193 days to the
    // year's end.
    EXPECT_EQ(t.xteTag, QStringLiteral("173"));
    EXPECT_EQ(t.jahresende, QStringLiteral("193"));
    EXPECT_EQ(t.sterntxt, QStringLiteral("Zwilling"));
    EXPECT_TRUE(t.Meldungen.isEmpty());
}

// An empty, half-typed or impossible date computes for now; the days to today stay empty.
TEST_F(MondformTest, OhneDatumJetzt)
{
    // The underscores stand for unfilled positions of a half-typed date.
    for (const char *text : {"", "12.0_.____", "31.02.2024", "__.__.____"}) {
        SCOPED_TRACE(text);
        const MondformTexte t = BerechneMondform(QString::fromLatin1(text), essen());
        EXPECT_EQ(t.bisheute, QString());
        // The values come from the clock's day: 05.03.2024 is a Tuesday, and 31 + 29 + 5 gives day
        // 65.
        EXPECT_EQ(t.wochentag, QStringLiteral("Dienstag"));
        EXPECT_EQ(t.xteTag, QStringLiteral("65"));
        EXPECT_EQ(t.sterntxt, QStringLiteral("Fische"));
        EXPECT_TRUE(t.Meldungen.isEmpty());
    }
    // A day in the past counts without sign.
    EXPECT_EQ(BerechneMondform(QStringLiteral("04.03.2024"), essen()).bisheute, QStringLiteral("1"));
    EXPECT_EQ(BerechneMondform(QStringLiteral("05.03.2024"), essen()).bisheute, QStringLiteral("0"));
}

TEST_F(MondformTest, NordpolImJuni)
{
    const MondformTexte t = BerechneMondform(QStringLiteral("21.06.2024"), nordpol());
    EXPECT_EQ(t.laengetxt, QStringLiteral("0° 00' 00\" W"));
    EXPECT_EQ(t.breitetxt, QStringLiteral("89° 59' 00\" N"));
    // At 89°59' N in June the sun neither rises nor sets, so all four sun fields show "-".
    for (const QString *f : {&t.sonnenauf, &t.sonnenunter, &t.sonnenmax, &t.tageslaenge}) {
        EXPECT_EQ(*f, QStringLiteral("-"));
    }
    // The rest is shown; the message comes once.
    EXPECT_TRUE(passt(t.sonnenkm, "152\\.\\d{3}\\.\\d{3}"));
    EXPECT_EQ(t.wochentag, QStringLiteral("Freitag"));
    // Exactly one message, even though four fields lack a value.
    EXPECT_EQ(t.Meldungen, QStringList(QStringLiteral("No rises or sets calculable")));
}

TEST_F(MondformTest, AusserhalbDesAlgorithmus)
{
    struct Fall
    {
        const char *datum;
        bool sonnenzeiten;
        const char *xteTag;
    };
    // The season knows only -1000..3000; before 15.10.1582 nothing is computed.
    const Fall faelle[] = {{"01.01.3001", true, "1"},
                           {"31.12.9999", true, "365"},
                           {"01.01.1500", false, "-"},
                           {"14.10.1582", false, "-"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datum);
        const MondformTexte t = BerechneMondform(QString::fromLatin1(f.datum), essen());
        EXPECT_EQ(t.jahreszeit, QStringLiteral("-"));
        // A moon without rise or set that day adds its own message.
        EXPECT_EQ(t.Meldungen.count(QStringLiteral("Out of range of the algorithm")), 1);
        // Dates after year 3000 still get sun times; dates before 15.10.1582 get none.
        EXPECT_EQ(passt(t.sonnenauf, "\\d\\d:\\d\\d"), f.sonnenzeiten) << t.sonnenauf.toStdString();
        EXPECT_EQ(t.xteTag, QString::fromLatin1(f.xteTag));
        EXPECT_EQ(t.Uhrzeit, QStringLiteral("14:07"));
        // The date still parses, so the days to today are filled even where the calculation is
        // refused.
        EXPECT_FALSE(t.bisheute.isEmpty());
    }
}

TEST_F(MondformTest, JahresendeUndSternzeichen)
{
    const MondformTexte silvester = BerechneMondform(QStringLiteral("31.12.2024"), essen());
    // 31.12.2024 is day 366 of the leap year, so 0 days remain to the year's end.
    EXPECT_EQ(silvester.xteTag, QStringLiteral("366"));
    EXPECT_EQ(silvester.jahresende, QStringLiteral("0"));
    EXPECT_EQ(silvester.sterntxt, QStringLiteral("Steinbock"));
    // Before 26.09.1902 (date-time value 1000) no sign is shown.
    EXPECT_EQ(BerechneMondform(QStringLiteral("25.09.1902"), essen()).sterntxt, QString());
    EXPECT_EQ(BerechneMondform(QStringLiteral("27.09.1902"), essen()).sterntxt,
              QStringLiteral("Waage"));
}

} // namespace
} // namespace frigano
