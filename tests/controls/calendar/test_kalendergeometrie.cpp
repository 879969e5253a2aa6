#include "controls/calendar/logic/kalendergeometrie.h"

#include "tage.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

using test::tag;

// The picker's client area with a font whose digits are 11 pixels high.
const KalenderMasse kPicker{750, 540, 11, 11};

const KalenderTag *finde(const KalenderGeometrie &g, TDateTime datum)
{
    for (const KalenderTag &k : g.Tage()) {
        if (k.Datum == datum) {
            return &k;
        }
    }
    return nullptr;
}

TEST(KalenderGeometrie, ZellenDesPickers)
{
    const KalenderGeometrie g(kPicker, tag(2024, 5, 5), tag(2030, 1, 1));
    EXPECT_EQ(g.Jahr(), 2024);
    EXPECT_EQ(g.Zeilenhoehe(), 17);
    EXPECT_EQ(g.Spaltenbreite(), 22);
    EXPECT_EQ(g.Monatsfeld(5), QRect(187, 158, 187, 158));

    struct Fall
    {
        int x, y;
        TDateTime datum;
    };
    const Fall faelle[] = {{40, 70, tag(2024, 1, 1)},
                           {293, 90, tag(2024, 2, 15)},
                           {10, 70, -1},
                           {29, 66, tag(2024, 1, 1)},
                           {29, 65, tag(2023, 12, 25)},
                           {51, 82, tag(2024, 1, 1)},
                           {40, 20, -1},
                           {40, 48, tag(2023, 12, 25)},
                           {749, 539, -1},
                           {-5, -5, -1},
                           {172, 48, tag(2023, 12, 31)}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        EXPECT_EQ(g.DatumAnPunkt(f.x, f.y), f.datum);
    }
}

// 2024 begins on a Monday: its first row is the last week of 2023, in silver.
TEST(KalenderGeometrie, JahrBeginntMitDerWocheDavor)
{
    const KalenderGeometrie g(kPicker, tag(2024, 7, 1), tag(2024, 7, 1));
    EXPECT_EQ(g.ErsterTag(), tag(2023, 12, 25));
    for (int i = 0; i < 7; ++i) {
        const KalenderTag &k = g.Tage().at(i);
        EXPECT_EQ(k.Monat, 0);
        EXPECT_EQ(k.Zeile, 0);
        EXPECT_EQ(k.Spalte, i);
        EXPECT_TRUE(k.AusserhalbJahr);
    }
    EXPECT_TRUE(g.Tage().at(6).Sonntag);
    EXPECT_EQ(g.Tage().at(0).Woche, 52);
    const KalenderTag *neujahr = finde(g, tag(2024, 1, 1));
    ASSERT_TRUE(neujahr);
    EXPECT_EQ(neujahr->Zeile, 1);
    EXPECT_FALSE(neujahr->AusserhalbJahr);
    EXPECT_EQ(neujahr->Woche, 1);
}

// The last row of December 2024 is ISO week 1 of 2025; painting stops before 06.01.2025.
TEST(KalenderGeometrie, LetzteZeileUndWochenzahlen)
{
    const KalenderGeometrie g(kPicker, tag(2024, 7, 1), tag(2024, 7, 1));
    EXPECT_EQ(g.Tage().last().Datum, tag(2025, 1, 5));
    EXPECT_FALSE(finde(g, tag(2025, 1, 6)));
    const KalenderTag *k = finde(g, tag(2024, 12, 30));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Monat, 11);
    EXPECT_TRUE(k->NeueZeile);
    EXPECT_EQ(k->Woche, 1);
    EXPECT_TRUE(finde(g, tag(2025, 1, 1))->AusserhalbJahr);
    EXPECT_EQ(finde(g, tag(2025, 1, 1))->Monat, 11);

    // The first of a month opens its panel's first row with its week number, in its
    // weekday's column.
    const KalenderTag *feb = finde(g, tag(2024, 2, 1));
    EXPECT_EQ(feb->Monat, 1);
    EXPECT_EQ(feb->Zeile, 0);
    EXPECT_EQ(feb->Spalte, 3);
    EXPECT_TRUE(feb->NeueZeile);
    EXPECT_EQ(feb->Woche, 5);
    EXPECT_FALSE(finde(g, tag(2024, 2, 2))->NeueZeile);
    // No panel holds more than six rows.
    for (const KalenderTag &t : g.Tage()) {
        EXPECT_LT(t.Zeile, 6);
    }
}

// Before 1901 the shown date cannot lie; the year of today is shown then.
TEST(KalenderGeometrie, JahrVorNeunzehnhunderteins)
{
    EXPECT_EQ(KalenderGeometrie(kPicker, 0, tag(2024, 3, 5)).Jahr(), 2024);
    EXPECT_EQ(KalenderGeometrie(kPicker, tag(1900, 6, 1), tag(2024, 3, 5)).Jahr(), 2024);
    EXPECT_EQ(KalenderGeometrie(kPicker, tag(1901, 6, 1), tag(2024, 3, 5)).Jahr(), 1901);
    const KalenderGeometrie letztes(kPicker, tag(9999, 6, 1), tag(2024, 3, 5));
    EXPECT_EQ(letztes.Tage().last().Datum, tag(9999, 12, 31));
}

TEST(KalenderGeometrie, KurzeWochentage)
{
    EXPECT_EQ(WochentagKurz(0), QStringLiteral("Mo"));
    EXPECT_EQ(WochentagKurz(6), QStringLiteral("So"));
    EXPECT_EQ(WochentagKurz(7), QString());
}

TEST(KalenderAuswahl, TastenUndKnoepfe)
{
    namespace t = kalendertaste;
    const TDateTime heute = tag(2024, 3, 5);
    struct Fall
    {
        int taste;
        TDateTime von, nach;
    };
    const Fall faelle[] = {
            {t::J, tag(2024, 2, 29), tag(2025, 2, 28)},
            {t::ZifferMal, tag(2024, 2, 29), tag(2023, 2, 28)},
            {t::M, tag(2024, 1, 31), tag(2024, 2, 29)},
            {t::ZifferMinus, tag(2024, 3, 31), tag(2024, 2, 29)},
            {t::Links, tag(2024, 3, 1), tag(2024, 2, 29)},
            {t::Einfg, tag(2024, 3, 1), tag(2024, 2, 29)},
            {t::Hoch, tag(2024, 3, 1), tag(2024, 2, 23)},
            {t::Runter, tag(2024, 2, 23), tag(2024, 3, 1)},
            {t::Rechts, tag(2024, 12, 31), tag(2025, 1, 1)},
            {t::BildAuf, tag(2024, 2, 29), tag(2023, 2, 28)},
            {t::BildAb, tag(2024, 5, 5), tag(2025, 5, 5)},
            {t::H, tag(2020, 5, 5), heute},
            // An empty selection moves from today.
            {t::Rechts, -1, heute + 1},
            {t::BildAb, -1, tag(2025, 3, 5)},
            {t::Hoch, 0, heute - 7},
            // Never past 31.12.9999.
            {t::Rechts, tag(9999, 12, 31), tag(9999, 12, 31)},
            {t::J, tag(9999, 3, 1), tag(9999, 3, 1)},
            {t::BildAb, tag(9999, 3, 1), tag(9999, 3, 1)},
            {t::M, tag(9999, 12, 1), tag(9999, 12, 1)},
            {65, tag(2024, 5, 5), tag(2024, 5, 5)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.taste << " from " << f.von);
        KalenderAuswahl a;
        a.setDatum(f.von);
        a.Taste(f.taste, heute);
        EXPECT_EQ(a.Datum(), f.nach);
    }
    KalenderAuswahl a;
    EXPECT_EQ(a.Taste(t::Enter, heute), KalenderAuswahl::Ergebnis::Schliessen);
}

TEST(KalenderAuswahl, Picker)
{
    const TDateTime heute = tag(2024, 3, 5);
    // Numeric-pad minus: the calendar takes the key (a month back), the picker the
    // character (a day back).
    KalenderAuswahl a;
    a.Start(tag(2024, 3, 15, 18));
    EXPECT_EQ(a.Datum(), tag(2024, 3, 15));
    EXPECT_EQ(a.FokusTag(), tag(2024, 3, 15));
    a.Taste(kalendertaste::ZifferMinus, heute);
    a.Zeichen(QLatin1Char('-'), heute);
    EXPECT_EQ(a.Datum(), tag(2024, 2, 14));
    a.Zeichen(QLatin1Char('+'), heute);
    EXPECT_EQ(a.Datum(), tag(2024, 2, 15));
    EXPECT_EQ(a.AngezeigtesDatum(), tag(2024, 2, 15));

    // An empty field: nothing selected, the shown year stays; confirming returns -1.
    KalenderAuswahl leer;
    leer.setDatum(heute);
    leer.Start(-1);
    EXPECT_EQ(leer.Datum(), -1);
    EXPECT_EQ(leer.FokusTag(), -1);
    EXPECT_EQ(leer.AngezeigtesDatum(), heute);
    // Right, Right from there starts at today, not at 31.12.1899.
    leer.Taste(kalendertaste::Rechts, heute);
    leer.Taste(kalendertaste::Rechts, heute);
    EXPECT_EQ(leer.Datum(), heute + 2);
}

TEST(KalenderAuswahl, Maus)
{
    KalenderAuswahl a;
    a.Start(tag(2024, 3, 15));
    EXPECT_EQ(a.MausBewegung(tag(2024, 3, 16)), KalenderAuswahl::Ergebnis::Neu);
    EXPECT_EQ(a.Datum(), tag(2024, 3, 16));
    // Within the same day the focus stays.
    EXPECT_EQ(a.MausBewegung(tag(2024, 3, 16)), KalenderAuswahl::Ergebnis::Nichts);
    EXPECT_EQ(a.FokusTag(), tag(2024, 3, 16));
    // Between cells: no focus, the selection stays, and releasing keeps it.
    a.MausBewegung(-1);
    EXPECT_EQ(a.FokusTag(), -1);
    EXPECT_EQ(a.MausLos(), KalenderAuswahl::Ergebnis::Nichts);
    EXPECT_EQ(a.Datum(), tag(2024, 3, 16));
}

} // namespace
} // namespace frigano
