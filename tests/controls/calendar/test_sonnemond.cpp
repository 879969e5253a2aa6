/*
 * Tests tSonnenMond directly. setOrt takes latitude and longitude (east and south negative),
 * setZone sets the time zone, and Berechne computes one moment. After that, the getters return
 * optional event times as day values whose fraction is the local clock time. A fixed clock
 * installed in SetUp is used by RestzeitHeute, and TearDown removes it. Out-of-range moments throw
 * E_OutOfAlgorithRange and leave no earlier results behind.
 */
#include "controls/calendar/logic/sonnemond.h"

#include "base/datetime.h"
#include "base/proginfo.h"

#include "tage.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frigano {
namespace {

using test::tag;

// Clock time as a fraction of a day: 12:00:00 is 43200 / 86400 = 0.5. The 86400.0 keeps the
// division in floating point.
TDateTime uhr(int h, int mi, int s)
{
    return (h * 3600 + mi * 60 + s) / 86400.0;
}

// Degrees, minutes, seconds; east and south negative.
Extended grad(int g, int m, int s, bool negativ)
{
    const Extended w = g + m / 60.0L + s / 3600.0L;
    return negativ ? -w : w;
}

class SonnenMondTest : public ::testing::Test
{
protected:
    void SetUp() override { setClock(&uhrwerk); }
    void TearDown() override { setClock(nullptr); }

    // Rise, set or transit as a local clock time of the day (a fraction of a day).
    static double zeit(const std::optional<TDateTime> &t)
    {
        EXPECT_TRUE(t.has_value());
        return t ? t.value() - std::floor(t.value()) : -1;
    }

    // The clock stands at 21.06.2024 18:00 for every test in this fixture.
    test::FixedClock uhrwerk{QDateTime(QDate(2024, 6, 21), QTime(18, 0))};
};

// One minute as a fraction of a day, 1/1440.
constexpr double kMinute = 1.0 / 1440;

TEST_F(SonnenMondTest, EssenImSommerUndImWinter)
{
    tSonnenMond sm;
    sm.setOrt(grad(51, 27, 25, false), grad(7, 0, 38, true));
    sm.setZone(QTimeZone("Europe/Berlin"), 1);

    sm.Berechne(tag(2024, 6, 21, 12));
    EXPECT_NEAR(zeit(sm.SonnenAuf()), uhr(5, 14, 53), kMinute);
    EXPECT_NEAR(zeit(sm.SonnenUnter()), uhr(21, 52, 48), kMinute);
    EXPECT_NEAR(zeit(sm.SonnenHoechststand()), uhr(13, 33, 51), kMinute);
    // The tolerance is two minutes because the length is the difference of two times, each allowed
    // a minute of error.
    EXPECT_NEAR(sm.Tageslaenge().value(), uhr(16, 37, 55), 2 * kMinute);
    EXPECT_FALSE(sm.FehltEreignis());

    sm.Berechne(tag(2024, 12, 21, 12));
    EXPECT_NEAR(zeit(sm.SonnenAuf()), uhr(8, 35, 9), kMinute);
    EXPECT_NEAR(zeit(sm.SonnenUnter()), uhr(16, 25, 19), kMinute);
    EXPECT_NEAR(zeit(sm.MondAuf()), uhr(23, 32, 43), 2 * kMinute);
    EXPECT_NEAR(zeit(sm.MondUnter()), uhr(12, 10, 50), 2 * kMinute);
    // The moonrise late on 21.12 belongs to that local day, and the moonset at 12:10 falls earlier
    // on the same day.
    EXPECT_EQ(std::floor(sm.MondAuf().value()), tag(2024, 12, 21));
}

// Each place's own zone: daylight-saving time in New York, winter in Sydney. The events
// belong to the local day even where they fall on another UT day.
TEST_F(SonnenMondTest, OrteInIhrerZone)
{
    struct Fall
    {
        const char *zone;
        Extended breite, laenge;
        double auf, unter;
    };
    const Fall faelle[] = {
            {"America/New_York",
             grad(40, 45, 0, false),
             grad(73, 59, 0, false),
             uhr(5, 24, 52),
             uhr(20, 30, 51)},
            {"Australia/Sydney",
             grad(33, 55, 0, true),
             grad(151, 11, 0, true),
             uhr(7, 0, 15),
             uhr(16, 53, 53)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zone);
        tSonnenMond sm;
        sm.setOrt(f.breite, f.laenge);
        sm.setZone(QTimeZone(f.zone), 0);
        sm.Berechne(tag(2024, 6, 21, 9));
        EXPECT_NEAR(zeit(sm.SonnenAuf()), f.auf, kMinute);
        EXPECT_NEAR(zeit(sm.SonnenUnter()), f.unter, kMinute);
        // Even where an event falls on another UT day, the floor is still the local 21.06.
        EXPECT_EQ(std::floor(sm.SonnenAuf().value()), tag(2024, 6, 21));
        EXPECT_EQ(std::floor(sm.SonnenUnter().value()), tag(2024, 6, 21));
    }
}

// A zone the system lacks: the GMT column, one hour more in summer time.
TEST_F(SonnenMondTest, OhneZoneDieGmtSpalte)
{
    tSonnenMond mitZone;
    mitZone.setOrt(grad(51, 27, 25, false), grad(7, 0, 38, true));
    mitZone.setZone(QTimeZone("Europe/Berlin"), 1);
    // A copy with the same place, differing only in the invalid zone.
    tSonnenMond ohne = mitZone;
    ohne.setZone(QTimeZone(), 1);
    QTimeZone berlin("Europe/Berlin");
    // The swap puts Berlin into the global zone and keeps the old zone in berlin. Clearing the
    // cache forces summer time to be worked out again from the new zone.
    std::swap(progInfo().Zeitzone, berlin);
    clearSummerTimeCache();
    for (const TDateTime t : {tag(2024, 6, 21, 12), tag(2024, 1, 10, 12)}) {
        mitZone.Berechne(t);
        ohne.Berechne(t);
        EXPECT_NEAR(ohne.SonnenAuf().value(), mitZone.SonnenAuf().value(), 1e-9);
    }
    // Swapping back and clearing the cache once more restores the global state for other tests.
    std::swap(progInfo().Zeitzone, berlin);
    clearSummerTimeCache();
}

TEST_F(SonnenMondTest, AmNordpolImJuniKeinEreignis)
{
    tSonnenMond sm;
    sm.setOrt(grad(89, 59, 0, false), 0);
    sm.setZone(QTimeZone("UTC"), 0);
    sm.Berechne(tag(2024, 6, 21, 12));
    EXPECT_TRUE(sm.FehltEreignis());
    EXPECT_FALSE(sm.SonnenAuf());
    EXPECT_FALSE(sm.SonnenUnter());
    EXPECT_FALSE(sm.SonnenHoechststand());
    EXPECT_FALSE(sm.Tageslaenge());
    // The rest of the day's data is there.
    EXPECT_EQ(sm.TagImJahr(), 173);
    EXPECT_GT(sm.SonnenEntfernung(), 1.5e8);
    EXPECT_TRUE(std::isfinite(double(sm.MondAlterTage())));
}

TEST_F(SonnenMondTest, Mondphasen)
{
    struct Fall
    {
        TDateTime datum;
        const char *phase;
    };
    const Fall faelle[] = {{tag(2024, 3, 10, 12), "Neumond"},
                           {tag(2024, 3, 17, 12), "zunehmend"},
                           {tag(2024, 3, 25, 12), "Vollmond"},
                           {tag(2024, 4, 1, 12), "abnehmend"},
                           {tag(1977, 2, 18, 12), "Neumond"}};
    tSonnenMond sm;
    sm.setOrt(grad(51, 27, 25, false), grad(7, 0, 38, true));
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.phase);
        sm.Berechne(f.datum);
        EXPECT_EQ(sm.MondphaseText(), QString::fromUtf8(f.phase));
    }
    // New moon at 09:00 UT.
    sm.Berechne(tag(2024, 3, 10, 12));
    // 0.125 of a day is three hours, 3/24.
    EXPECT_NEAR(sm.MondAlterTage(), 0.125, 0.05);
}

TEST_F(SonnenMondTest, JahreszeitTageUndWochentag)
{
    tSonnenMond sm;
    // The switch from winter to spring falls between 02:00 and 04:00 on 20.03.2024.
    sm.Berechne(tag(2024, 3, 20, 2));
    EXPECT_EQ(sm.JahreszeitText(), QStringLiteral("Winter"));
    sm.Berechne(tag(2024, 3, 20, 4));
    EXPECT_EQ(sm.JahreszeitText(), QStringLiteral("Frühling"));
    EXPECT_EQ(sm.WochentagText(), QStringLiteral("Mittwoch"));
    sm.Berechne(tag(2024, 7, 1, 12));
    EXPECT_EQ(sm.JahreszeitText(), QStringLiteral("Sommer"));
    sm.Berechne(tag(2024, 10, 1, 12));
    EXPECT_EQ(sm.JahreszeitText(), QStringLiteral("Herbst"));
    sm.Berechne(tag(2024, 12, 30, 12));
    EXPECT_EQ(sm.JahreszeitText(), QStringLiteral("Winter"));

    sm.Berechne(tag(2024, 12, 31, 12));
    EXPECT_EQ(sm.TagImJahr(), 366);
    EXPECT_EQ(sm.TageBisJahresende(), 0);
    EXPECT_EQ(sm.TageImJahr(), 366);
    EXPECT_TRUE(sm.Schaltjahr());
    sm.Berechne(tag(2023, 1, 1, 12));
    EXPECT_EQ(sm.TagImJahr(), 1);
    // 01.01.2023 is day 1 of 365, so 364 days are left.
    EXPECT_EQ(sm.TageBisJahresende(), 364);
    EXPECT_EQ(sm.TageImJahr(), 365);
    // Now is 21.06.2024 18:00: six hours remain, whatever the moment computed.
    EXPECT_NEAR(sm.RestzeitHeute(), 0.25, 1e-6);

    sm.Berechne(tag(3001, 6, 1, 12));
    EXPECT_EQ(sm.Jahr(), 3001);
    // Jahr works for 3001, but the season text throws, being limited to the years −1000..3000.
    EXPECT_THROW(sm.JahreszeitText(), E_OutOfAlgorithRange);
}

TEST_F(SonnenMondTest, DatenAusserhalbDesKalenders)
{
    tSonnenMond sm;
    sm.setOrt(grad(51, 27, 25, false), grad(7, 0, 38, true));
    sm.Berechne(tag(2024, 6, 21, 12));
    EXPECT_THROW(sm.Berechne(tag(1582, 10, 14, 12)), E_OutOfAlgorithRange);
    // Nothing of the earlier day stays.
    EXPECT_FALSE(sm.SonnenAuf());
    EXPECT_EQ(sm.TagImJahr(), 0);
    // A NaN moment throws too, rather than giving NaN results.
    EXPECT_THROW(sm.Berechne(std::nan("")), E_OutOfAlgorithRange);
    EXPECT_THROW(sm.Berechne(2958466), E_OutOfAlgorithRange);

    // The first day after the gap, 15.10.1582, is computed again.
    sm.Berechne(tag(1582, 10, 15, 12));
    EXPECT_TRUE(sm.SonnenAuf());
    sm.Berechne(tag(9999, 12, 31, 12));
    EXPECT_EQ(sm.TageBisJahresende(), 0);
    EXPECT_TRUE(sm.SonnenAuf());
}

} // namespace
} // namespace frigano
