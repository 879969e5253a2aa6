/*
 * Tests the loading and lookup of the VDI 2078 tables in VdiTabellen. Helper functions build
 * synthetic blocks in which each value encodes its own position, and a VdiBlockLeser lambda serves
 * them by name to LadeVDITabellen (load everything now) or VdiTabellenBeiBedarf (read each block
 * at the first access). The fixture checks results through the accessors and inspects the fake
 * debug log and UI requests, counting "info" boxes to tell logged-only problems from reported
 * ones. Later tests cover field parsing, missing, short and overfull blocks, accessor ranges, and
 * the tRaum and free functions that read the tables.
 */
#include "model/vditabellen.h"

#include "model/projekt.h"
#include "model/raum.h"

#include "base/numformat.h"
#include "base/rangeerror.h"

#include "support/fakes.h"

#include <QMap>
#include <QRandomGenerator>

#include <bit>
#include <cmath>
#include <complex>
#include <functional>

namespace frigano {
namespace {

// Table values pass through single-precision curves in KuehllastfaktorSi only.
constexpr double kTol = 1e-9;
// Used only by the KuehllastfaktorSi test; every other comparison uses kTol.
constexpr double kFloatTol = 1e-6;

// Stored number text with a decimal comma.
QString zahl(double v)
{
    return myFloatToStr(-4, false, false, v);
}

// Builds one block line of n fields holding wert(1) through wert(n), joined by ';', so index i
// lands in field i - 1.
QString zeile(int n, const std::function<double(int)> &wert)
{
    QStringList felder;
    for (int i = 1; i <= n; ++i) {
        felder.append(zahl(wert(i)));
    }
    return felder.join(u';');
}

// Synthetic blocks in the line layout of the program's blocks; every value tells where it
// came from.
QStringList a05Block()
{
    QStringList lines;
    // 48 lines (rows 0..47) of 24 hours; row 47, hour 24 gives 47.24.
    for (int r = 0; r < 48; ++r) {
        lines.append(zeile(24, [r](int h) { return r + h / 100.0; }));
    }
    return lines;
}

QStringList b1Block()
{
    QStringList lines;
    // Four zones, each a quoted title line followed by 12 month lines of 26 values, which makes 13
    // lines per zone and 52 in all; zone 3, month 7, index 25 gives 307.25.
    for (int zone = 1; zone <= 4; ++zone) {
        lines.append(QStringLiteral("\"Zone %1\"").arg(zone));
        for (int m = 1; m <= 12; ++m) {
            lines.append(zeile(26, [zone, m](int i) { return zone * 100 + m + i / 100.0; }));
        }
    }
    return lines;
}

// Hour line k (hour 4 + k): pair p holds altitude 100 * p + hour, azimuth -(100 * p + hour).
QStringList a15Block()
{
    QStringList lines;
    // 17 lines for the hours 4..20, each holding 7 altitude/azimuth pairs, so 14 fields per line.
    for (int k = 0; k < 17; ++k) {
        QStringList felder;
        for (int p = 0; p < 7; ++p) {
            const int v = 100 * p + 4 + k;
            felder << QString::number(v) << QString::number(-v);
        }
        lines.append(felder.join(u';'));
    }
    return lines;
}

// Line n (0..107) holds the 19 values n * 100 + 1 .. n * 100 + 19.
QStringList a18Block()
{
    QStringList lines;
    // 108 lines, which are 12 groups of 9 rows.
    for (int n = 0; n < 108; ++n) {
        lines.append(zeile(19, [n](int i) { return n * 100 + i; }));
    }
    return lines;
}

QStringList a21Block()
{
    QStringList lines;
    // 24 lines, which are 12 groups of 2 rows, all negated so A21 values never match A18 values.
    for (int n = 0; n < 24; ++n) {
        lines.append(zeile(19, [n](int i) { return -(n * 100 + i); }));
    }
    return lines;
}

// Total month * 1000 + row * 100 + hour (hours 4..20), diffuse the same negated.
QStringList strahlungBlock(int zusatz)
{
    QStringList lines;
    // Each month has a title line and 10 rows of two lines (total, then diffuse), so 21 lines per
    // month and 252 in all; zusatz shifts only the totals, which lets B6 (500000) be told apart
    // from B2 (0).
    for (int m = 1; m <= 12; ++m) {
        lines.append(QStringLiteral("\"Monat %1\"").arg(m));
        for (int r = 0; r < 10; ++r) {
            QStringList gesamt;
            QStringList diffus;
            for (int h = 4; h <= 20; ++h) {
                gesamt << QString::number(zusatz + m * 1000 + r * 100 + h);
                diffus << QString::number(-(m * 1000 + r * 100 + h));
            }
            lines << gesamt.join(u';') << diffus.join(u';');
        }
    }
    return lines;
}

// ohne = month * 1000 + type * 100 + row + hour / 100, mit the same negated.
QStringList b8Block()
{
    QStringList lines;
    for (int m = 5; m <= 9; ++m) {
        for (int typ = 0; typ < 4; ++typ) {
            lines.append(QStringLiteral("\"Monat %1 Raumtyp %2\"").arg(m).arg(typ));
            for (int r = 0; r < 10; ++r) {
                // For example, month 6, type 2, row 3 gives 6203, and hour 24 then gives 6203.24.
                const double basis = m * 1000 + typ * 100 + r;
                lines.append(zeile(24, [basis](int h) { return basis + h / 100.0; }));
                lines.append(zeile(24, [basis](int h) { return -(basis + h / 100.0); }));
            }
        }
    }
    return lines;
}

// Built once; callers get a copy to spoil.
QMap<QString, QStringList> alleBloecke()
{
    static const QMap<QString, QStringList> bloecke = {
            {QStringLiteral("A05"), a05Block()},
            {QStringLiteral("B1_Aussenlufttemp"), b1Block()},
            {QStringLiteral("A15"), a15Block()},
            {QStringLiteral("A18"), a18Block()},
            {QStringLiteral("A21"), a21Block()},
            {QStringLiteral("B2"), strahlungBlock(0)},
            {QStringLiteral("B6"), strahlungBlock(500000)},
            {QStringLiteral("B8"), b8Block()},
    };
    return bloecke;
}

VdiBlockLeser leserVon(const QMap<QString, QStringList> &bloecke)
{
    // The map is captured by value, so the reader stays usable after the caller's map is changed
    // or gone; an unknown name yields std::nullopt, which is how a missing block is simulated.
    return [bloecke](const QString &name) -> std::optional<QStringList> {
        const auto it = bloecke.find(name);
        if (it == bloecke.end()) {
            return std::nullopt;
        }
        return *it;
    };
}

class VdiTabellenTest : public test::FoundationTest
{
protected:
    // resetVdiTabellen runs at the end of every fixture test, before the base class's own
    // TearDown.
    void TearDown() override
    {
        resetVdiTabellen();
        FoundationTest::TearDown();
    }

    QString log() const { return debug.lines.join(u'\n'); }
    // Counts only UI requests of kind "info". Tests expect 0 for problems that are only logged and
    // exactly 1 for a block that is reported.
    int infoBoxes() const
    {
        int n = 0;
        for (const auto &r : ui.requests) {
            n += r.kind == QStringLiteral("info") ? 1 : 0;
        }
        return n;
    }

    // A member of the fixture, so gtest builds a fresh instance for each test.
    VdiTabellen t;
};

TEST_F(VdiTabellenTest, LoadsEveryBlockIntoItsTable)
{
    // All eight blocks are present and undamaged, so every table should hold exactly the encoded
    // values.
    LadeVDITabellen(t, leserVon(alleBloecke()));

    EXPECT_NEAR(t.TabelleA05(0, 1), 0.01, kTol);
    EXPECT_NEAR(t.TabelleA05(47, 24), 47.24, kTol);
    EXPECT_NEAR(t.TabelleB1(1, 1, 1), 101.01, kTol);
    EXPECT_NEAR(t.TabelleB1(3, 7, 25), 307.25, kTol);
    EXPECT_NEAR(t.TabelleB1(4, 12, 26), 412.26, kTol);

    // A18: line n is group n / 9 + 1, row n % 9.
    EXPECT_NEAR(t.TabelleA18(1, 0, 7), 4.0, kTol);
    EXPECT_NEAR(t.TabelleA18(2, 0, 7), 904.0, kTol);
    EXPECT_NEAR(t.TabelleA18(12, 8, 24), 10719.0, kTol);
    // A21: line pairs per group, first line row 0.
    EXPECT_NEAR(t.TabelleA21(1, 1, 1), -101.0, kTol);
    EXPECT_NEAR(t.TabelleA21(12, 0, 24), -2219.0, kTol);

    // Month 7, row 3, hour 4 decodes as 7000 + 300 + 4.
    EXPECT_EQ(t.TabelleB2(7, 3, 4).Gesamt, 7304);
    EXPECT_EQ(t.TabelleB2(12, 9, 20).Diffus, -12920);
    EXPECT_EQ(t.TabelleB6(1, 0, 4).Gesamt, 501004);
    EXPECT_EQ(t.TabelleB6(1, 0, 4).Diffus, -1004);

    EXPECT_NEAR(t.TabelleB8(5, 0, 0, 1).ohne, 5000.01, kTol);
    EXPECT_NEAR(t.TabelleB8(6, 2, 3, 24).ohne, 6203.24, kTol);
    EXPECT_NEAR(t.TabelleB8(6, 2, 3, 24).mit, -6203.24, kTol);
    EXPECT_NEAR(t.TabelleB8(9, 3, 9, 12).mit, -9309.12, kTol);

    // A clean load raises no box and writes no log line that mentions a table.
    EXPECT_EQ(infoBoxes(), 0);
    EXPECT_FALSE(log().contains(QStringLiteral("Tabelle")));
}

// Tables handed their blocks read each block at the first look at one of its tables (the
// non-const accessors included), once, and then hold what the load of all blocks gives; the
// reports of a damaged block come at that look.
TEST_F(VdiTabellenTest, TablesReadTheirBlocksAtTheirFirstLook)
{
    // The eagerly loaded "alle" is the reference. B6 gets an extra "1;2" line, so its load raises
    // one info box.
    QMap<QString, QStringList> bloecke = alleBloecke();
    bloecke[QStringLiteral("B6")].append(QStringLiteral("1;2"));
    VdiTabellen alle;
    LadeVDITabellen(alle, leserVon(bloecke));
    ASSERT_EQ(infoBoxes(), 1);
    // Cleared so that the counts below see only boxes raised by the on-demand reads.
    ui.requests.clear();

    QStringList gelesen;
    const VdiBlockLeser leser = leserVon(bloecke);
    // The wrapper records each block name requested, which shows the order of reads and that no
    // block is read twice.
    VdiTabellenBeiBedarf(t, [&gelesen, leser](const QString &Name) {
        gelesen.append(Name);
        return leser(Name);
    });
    const VdiTabellen &tabellen = t;
    // Registering the reader must not read any block yet.
    EXPECT_TRUE(gelesen.isEmpty());
    EXPECT_EQ(tabellen.TabelleB2(7, 3, 4).Gesamt, 7304);
    EXPECT_EQ(tabellen.TabelleA15Azimut(7, 12), alle.TabelleA15Azimut(7, 12));
    EXPECT_EQ(tabellen.TabelleA15Hoehe(6, 12), alle.TabelleA15Hoehe(6, 12));
    // One read of A15 serves both the Azimut and the Hoehe lookups.
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("B2"), QStringLiteral("A15")}));
    // B6, the damaged block, has not been read yet, so its report has not come.
    EXPECT_EQ(infoBoxes(), 0);
    // The non-const accessor also triggers the B8 read. The write has to survive, so later const
    // reads see 0.5 for mit and the loaded value for ohne.
    t.TabelleB8(5, 0, 0, 1).mit = 0.5;
    EXPECT_NEAR(tabellen.TabelleB8(5, 0, 0, 1).ohne, 5000.01, kTol);
    EXPECT_NEAR(tabellen.TabelleB8(5, 0, 0, 1).mit, 0.5, kTol);
    EXPECT_EQ(tabellen.TabelleB6(1, 0, 4).Gesamt, 501004);
    // The first look at B6 brings the info box for its extra line.
    EXPECT_EQ(infoBoxes(), 1);

    for (int m = 1; m <= 12; ++m) {
        for (int h = 1; h <= 24; ++h) {
            EXPECT_NEAR(tabellen.TabelleB1(2, m, h), alle.TabelleB1(2, m, h), kTol);
            EXPECT_EQ(tabellen.TabelleA15Hoehe(m, h), alle.TabelleA15Hoehe(m, h));
            for (int g = 1; g <= 12; ++g) {
                // m % 9 and m % 2 keep the row inside the 9 rows of A18 and the 2 rows of A21.
                EXPECT_NEAR(tabellen.TabelleA18(g, m % 9, h), alle.TabelleA18(g, m % 9, h), kTol);
                EXPECT_NEAR(tabellen.TabelleA21(g, m % 2, h), alle.TabelleA21(g, m % 2, h), kTol);
            }
            // B6 accepts hours 4..20 only; other hours throw, as the range test shows.
            if (h >= 4 && h <= 20) {
                EXPECT_EQ(tabellen.TabelleB6(m, 5, h).Diffus, alle.TabelleB6(m, 5, h).Diffus);
            }
        }
    }
    EXPECT_NEAR(tabellen.TabelleA05(47, 24), alle.TabelleA05(47, 24), kTol);
    // Sorted because the reads happen in access order. Each name appearing once proves that each
    // block is read only once.
    gelesen.sort();
    EXPECT_EQ(gelesen,
              (QStringList{QStringLiteral("A05"),
                           QStringLiteral("A15"),
                           QStringLiteral("A18"),
                           QStringLiteral("A21"),
                           QStringLiteral("B1_Aussenlufttemp"),
                           QStringLiteral("B2"),
                           QStringLiteral("B6"),
                           QStringLiteral("B8")}));
}

TEST_F(VdiTabellenTest, A18LineOf19ValuesFills24Hours)
{
    // Only A18 is served, so every other block is logged as missing.
    LadeVDITabellen(t, leserVon({{QStringLiteral("A18"), a18Block()}}));
    // Values 1..19 land on hours 1-2, 3-4, 5-6, 7, 8, ..., 20, 21-22, 23-24.
    const double erwartet[24] = {1,  1,  2,  2,  3,  3,  4,  5,  6,  7,  8,  9,
                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 18, 19, 19};
    for (int h = 1; h <= 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_NEAR(t.TabelleA18(1, 0, h), erwartet[h - 1], kTol);
    }
    // A reload with only A21. Hour 22 maps to value 18 and hour 6 to value 3, so row 1 gives -(100
    // + 3).
    LadeVDITabellen(t, leserVon({{QStringLiteral("A21"), a21Block()}}));
    EXPECT_NEAR(t.TabelleA21(1, 0, 22), -18.0, kTol);
    EXPECT_NEAR(t.TabelleA21(1, 1, 6), -103.0, kTol);
}

TEST_F(VdiTabellenTest, A15MapsPairsToMonthsAndMirrorsJanuaryToMayOntoNovemberToJuly)
{
    QStringList block = a15Block();
    // An empty altitude field: the sun is down.
    block[0] = QStringLiteral("4;-4;;-104;204;-204;304;-304;404;-404;504;-504;604;-604");
    LadeVDITabellen(t, leserVon({{QStringLiteral("A15"), block}}));

    struct Case
    {
        int monat;
        int stunde;
        int hoehe;
    };
    // December reads pair 0 and January pair 1, up to June at pair 6. November, October, July and
    // August read the pairs of January, February, May and April. The emptied field reads -1, and
    // hours outside 4..20 read 0.
    const Case cases[] = {
            {12, 4, 4},
            {12, 20, 20},
            {1, 4, -1},
            {1, 5, 105},
            {6, 12, 612},
            {5, 20, 520},
            {11, 5, 105},
            {10, 12, 212},
            {7, 20, 520},
            {8, 4, 404},
            {11, 4, -1},
            {6, 3, 0},
            {6, 21, 0},
            {1, 1, 0},
            {12, 24, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "Monat " << c.monat << " Stunde " << c.stunde);
        EXPECT_EQ(t.TabelleA15Hoehe(c.monat, c.stunde), c.hoehe);
        // The azimuth is checked only where the sun is up, that is, where the altitude is
        // positive.
        if (c.hoehe > 0) {
            EXPECT_EQ(t.TabelleA15Azimut(c.monat, c.stunde), -c.hoehe);
        }
    }
}

TEST_F(VdiTabellenTest, B2MissingTrailingFieldsReadMinusOne)
{
    QStringList block = strahlungBlock(0);
    block[1] = QStringLiteral("10;11;12"); // month 1, row 0, totals of hours 4..6 only
    // An empty field inside the line (hour 5) and a trailing empty field (hour 7) both read -1,
    // like fields missing from the end.
    block[2] = QStringLiteral("20;;22;");
    LadeVDITabellen(t, leserVon({{QStringLiteral("B2"), block}}));

    EXPECT_EQ(t.TabelleB2(1, 0, 4).Gesamt, 10);
    EXPECT_EQ(t.TabelleB2(1, 0, 6).Gesamt, 12);
    EXPECT_EQ(t.TabelleB2(1, 0, 7).Gesamt, -1);
    EXPECT_EQ(t.TabelleB2(1, 0, 20).Gesamt, -1);
    EXPECT_EQ(t.TabelleB2(1, 0, 4).Diffus, 20);
    EXPECT_EQ(t.TabelleB2(1, 0, 5).Diffus, -1);
    EXPECT_EQ(t.TabelleB2(1, 0, 6).Diffus, 22);
    EXPECT_EQ(t.TabelleB2(1, 0, 7).Diffus, -1);
    // The shortened lines leave the next row's lines untouched.
    EXPECT_EQ(t.TabelleB2(1, 1, 4).Gesamt, 1104);
    // Short lines and empty fields are not reported with a box.
    EXPECT_EQ(infoBoxes(), 0);
}

TEST_F(VdiTabellenTest, NumbersUseTheDecimalCommaWhateverTheLocale)
{
    // An English number format is active, so any use of the locale's separators would misread the
    // comma fields.
    setNumberFormat(NumberFormat::english());
    // The fields have surrounding spaces, an empty field and a grouped number.
    const QStringList a05 = {QStringLiteral(" 1,5 ; -0,25;;3;1.000,5")};
    LadeVDITabellen(t, leserVon({{QStringLiteral("A05"), a05}}));
    EXPECT_NEAR(t.TabelleA05(0, 1), 1.5, kTol);
    EXPECT_NEAR(t.TabelleA05(0, 2), -0.25, kTol);
    // An empty A05 field reads 0, whereas an empty B2 field reads -1.
    EXPECT_NEAR(t.TabelleA05(0, 3), 0.0, kTol);
    EXPECT_NEAR(t.TabelleA05(0, 4), 3.0, kTol);
    // A grouped number is no table number: read as far as it goes and logged.
    EXPECT_NEAR(t.TabelleA05(0, 5), 1.0, kTol);
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle A05: Zeile 1: \"1.000,5\" ist keine Zahl")));
    // A block of one line is short, which is only logged.
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle A05: Zeile 2 fehlt")));
    EXPECT_EQ(infoBoxes(), 0);
}

// The fields a table accepts, and what a refused one reads as: it is logged and read as far
// as the tolerant parsers go. Floating fields in A05, whole numbers in A15.
TEST_F(VdiTabellenTest, FieldsAreAcceptedOrRefusedAsTableNumbers)
{
    struct Case
    {
        // feld is the whole field text, wert the value expected after loading, and refused whether
        // a "... ist keine Zahl" log line is expected.
        const char16_t *feld;
        double wert;
        bool refused;
    };
    // Refused fields still take the value the tolerant parser reads from their start, for example
    // "1,5x" reads as 1.5 and "1e2,5" as 100.
    const Case gleitzahlen[] = {
            {u"1,5", 1.5, false},
            {u"-0,25", -0.25, false},
            {u"+2", 2.0, false},
            {u"007", 7.0, false},
            {u"5,", 5.0, false},
            {u",5", 0.5, false},
            {u".5", 0.5, false},
            {u"1.5", 1.5, false},
            {u"1e3", 1000.0, false},
            {u"2,5E-2", 0.025, false},
            {u"+1e+2", 100.0, false},
            {u"-,5e1", -5.0, false},
            {u"0,1234567890123456789", 0.1234567890123456789, false},
            {u"1.000,5", 1.0, true},
            {u"1,5,0", 1.5, true},
            {u"1,5x", 1.5, true},
            {u"1 5", 15.0, true},
            {u"++1", 1.0, true},
            {u"+-1", -1.0, true},
            {u",", 0.0, true},
            {u"-", 0.0, true},
            {u"e5", 0.0, true},
            {u"1e", 1.0, true},
            {u"1e+", 1.0, true},
            {u"1e2,5", 100.0, true},
            {u"0x10", 0.0, true},
            {u"inf", 0.0, true},
            {u"\u0663", 0.0, true}, // an Arabic-Indic digit
    };
    // Whole numbers stop at a comma, so "12,7" reads 12 without a log line. Values outside the int
    // range read -1 and are logged, and "0x10" yields 16 but is still logged.
    const Case ganzzahlen[] = {
            {u"12", 12, false},
            {u"-7", -7, false},
            {u"+5", 5, false},
            {u"12,7", 12, false},
            {u"3,", 3, false},
            {u"-2147483648", -2147483648.0, false},
            {u"2147483647", 2147483647, false},
            {u"2147483648", -1, true},
            {u"-2147483649", -1, true},
            {u"99999999999999999999", -1, true},
            {u"1.5", -1, true},
            {u",5", -1, true},
            {u"1e3", -1, true},
            {u"1 2", -1, true},
            {u"-", -1, true},
            {u"0x10", 16, true},
            {u"$1F", 31, true},
            {u"\u0663", -1, true},
    };
    // Loads a block whose only line is the field itself, so the field is A05 row 0, hour 1, or the
    // December altitude at hour 4 in A15 (pair 0, first line).
    auto pruefe = [this](const Case &c, const char *block, const std::function<double()> &wert) {
        const QString feld = QString::fromUtf16(c.feld);
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 \"%2\"").arg(QLatin1String(block), feld)));
        // Cleared before each load, so the log check below sees only this field's messages.
        debug.lines.clear();
        LadeVDITabellen(t, leserVon({{QLatin1String(block), {feld}}}));
        EXPECT_NEAR(wert(), c.wert, kTol);
        // The message must appear exactly when the field is refused.
        EXPECT_EQ(log().contains(QStringLiteral("\"%1\" ist keine Zahl").arg(feld)), c.refused)
                << qPrintable(log());
    };
    for (const Case &c : gleitzahlen) {
        pruefe(c, "A05", [this] { return t.TabelleA05(0, 1); });
    }
    for (const Case &c : ganzzahlen) {
        pruefe(c, "A15", [this] { return double(t.TabelleA15Hoehe(12, 4)); });
    }
    EXPECT_EQ(infoBoxes(), 0);
}

// Table numbers are read exactly as the tolerant parser reads them, to the last bit: random
// fields of 1 to 20 digits with and without comma, sign and exponent fill A05.
TEST_F(VdiTabellenTest, FieldValuesAreBitForBitThoseOfTheTolerantParser)
{
    // A fixed seed keeps the generated fields the same on every run.
    QRandomGenerator rng(2078);
    QStringList lines;
    QStringList felder;
    for (int zeile = 0; zeile < 48; ++zeile) {
        QStringList zeileFelder;
        for (int stunde = 0; stunde < 24; ++stunde) {
            QString f = rng.bounded(3) == 0 ? QStringLiteral("-") : QString();
            const int ziffern = 1 + int(rng.bounded(20));
            // A comma goes in front of digit komma, so komma 0 and komma == ziffern give a field
            // without a comma.
            const int komma = int(rng.bounded(ziffern + 1));
            for (int k = 0; k < ziffern; ++k) {
                if (k == komma && k > 0) {
                    f += u',';
                }
                f += QChar(u'0' + rng.bounded(10));
            }
            if (rng.bounded(4) == 0) {
                // One field in four gets an exponent from -30 to 30.
                f += QStringLiteral("e%1").arg(int(rng.bounded(61)) - 30);
            }
            zeileFelder.append(f);
        }
        felder += zeileFelder;
        lines.append(zeileFelder.join(u';'));
    }
    LadeVDITabellen(t, leserVon({{QStringLiteral("A05"), lines}}));
    for (int zeile = 0; zeile < 48; ++zeile) {
        for (int stunde = 1; stunde <= 24; ++stunde) {
            const QString &f = felder.at(zeile * 24 + stunde - 1);
            SCOPED_TRACE(qPrintable(f));
            // The bit patterns are compared, so even a difference of one unit in the last place
            // from myStrToFloat fails the test.
            EXPECT_EQ(std::bit_cast<quint64>(t.TabelleA05(zeile, stunde)),
                      std::bit_cast<quint64>(myStrToFloat(f, false, QStringLiteral(","))));
        }
    }
    // Every generated field is one the table accepts.
    EXPECT_FALSE(log().contains(QStringLiteral("keine Zahl")));
}

TEST_F(VdiTabellenTest, MissingBlocksAreLoggedAndLeaveTheirTablesZero)
{
    // Set before the load, to show that a missing block clears its table rather than keeping the
    // old content.
    t.TabelleA18(1, 0, 1) = 5.0;
    QMap<QString, QStringList> bloecke = alleBloecke();
    bloecke.remove(QStringLiteral("A18"));
    bloecke.remove(QStringLiteral("B8"));
    LadeVDITabellen(t, leserVon(bloecke));

    EXPECT_NEAR(t.TabelleA18(1, 0, 1), 0.0, kTol);
    EXPECT_NEAR(t.TabelleB8(7, 1, 1, 1).ohne, 0.0, kTol);
    // A21 is still served: group 1, row 0, hour 1 gives -1.
    EXPECT_NEAR(t.TabelleA21(1, 0, 1), -1.0, kTol);
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle A18 fehlt")));
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle B8 fehlt")));
    EXPECT_EQ(infoBoxes(), 0);
}

TEST_F(VdiTabellenTest, OverfullBlocksAreReportedOnceAndLoadingGoesOn)
{
    struct Case
    {
        const char *block;
        std::function<void(QStringList &)> verderben;
        const char *meldung;
    };
    const Case cases[] = {
            {"A05",
             [](QStringList &b) {
                 b[3] += QStringLiteral(";9");
                 b.append(QStringLiteral("1;2"));
             },
             "Tabelle A05: Zeile 4 hat mehr Werte als die Tabelle"},
            {"B1_Aussenlufttemp",
             [](QStringList &b) { b[2] += QStringLiteral(";9"); },
             "Tabelle B1_Aussenlufttemp: Zeile 3 hat mehr Werte als die Tabelle"},
            {"A15",
             [](QStringList &b) { b.append(QStringLiteral("1;2")); },
             "Tabelle A15: ab Zeile 18 mehr Zeilen als die Tabelle"},
            {"A18",
             [](QStringList &b) { b[0] += QStringLiteral(";20"); },
             "Tabelle A18: Zeile 1 hat mehr Werte als die Tabelle"},
            {"A21",
             [](QStringList &b) { b[1] += QStringLiteral(";20"); },
             "Tabelle A21: Zeile 2 hat mehr Werte als die Tabelle"},
            {"B2",
             [](QStringList &b) { b[2] += QStringLiteral(";21"); },
             "Tabelle B2: Zeile 3 hat mehr Werte als die Tabelle"},
            {"B8",
             [](QStringList &b) { b.append(QStringLiteral("\"Oktober\"")); },
             "Tabelle B8: ab Zeile 421 mehr Zeilen als die Tabelle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block);
        debug.lines.clear();
        ui.requests.clear();
        QMap<QString, QStringList> bloecke = alleBloecke();
        c.verderben(bloecke[QLatin1String(c.block)]);
        // A second fault in the same block adds no second information box.
        bloecke[QLatin1String(c.block)][5] += QStringLiteral(";1;2;3;4;5;6;7;8;9;10;11;12;13;14");

        LadeVDITabellen(t, leserVon(bloecke));

        EXPECT_TRUE(log().contains(QLatin1String(c.meldung))) << qPrintable(log());
        // An ASSERT, so a wrong box count stops the test at the failing case.
        ASSERT_EQ(infoBoxes(), 1);
        // The box text names the standard and the block.
        EXPECT_TRUE(ui.requests.at(0).text.startsWith(
                QStringLiteral("VDI 2078 Tabelle %1: ").arg(QLatin1String(c.block))));
        // The other fields and blocks are loaded all the same.
        EXPECT_NEAR(t.TabelleA05(47, 24), 47.24, kTol);
        EXPECT_NEAR(t.TabelleB1(4, 12, 26), 412.26, kTol);
        EXPECT_EQ(t.TabelleA15Hoehe(6, 20), 620);
        EXPECT_NEAR(t.TabelleA18(12, 8, 24), 10719.0, kTol);
        EXPECT_NEAR(t.TabelleA21(12, 0, 24), -2219.0, kTol);
        EXPECT_EQ(t.TabelleB2(12, 9, 20).Diffus, -12920);
        EXPECT_NEAR(t.TabelleB8(9, 3, 9, 12).mit, -9309.12, kTol);
    }
}

TEST_F(VdiTabellenTest, ShortBlocksAreLoggedWithoutInformationBox)
{
    QMap<QString, QStringList> bloecke = alleBloecke();
    bloecke[QStringLiteral("B1_Aussenlufttemp")] = b1Block().mid(0, 20);
    // The first 100 lines cover the four month-5 sections (84 lines) and end inside month 6, room
    // type 0.
    bloecke[QStringLiteral("B8")] = b8Block().mid(0, 100);
    bloecke[QStringLiteral("A21")] = QStringList{QString(), QString()};
    LadeVDITabellen(t, leserVon(bloecke));

    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle B1_Aussenlufttemp: Zeile 21 fehlt")));
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle B8: Zeile 101 fehlt")));
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle A21: Zeile 1 fehlt")));
    EXPECT_EQ(infoBoxes(), 0);
    EXPECT_NEAR(t.TabelleB1(2, 6, 1), 206.01, kTol);
    EXPECT_NEAR(t.TabelleB1(2, 7, 1), 0.0, kTol);
    EXPECT_NEAR(t.TabelleB8(6, 0, 0, 1).ohne, 6000.01, kTol);
    EXPECT_NEAR(t.TabelleB8(6, 0, 7, 1).ohne, 0.0, kTol);
    EXPECT_NEAR(t.TabelleB8(9, 3, 9, 12).mit, 0.0, kTol);
}

TEST_F(VdiTabellenTest, B8TitleWithoutQuoteShowsFehlerAndLoadingGoesOn)
{
    QMap<QString, QStringList> bloecke = alleBloecke();
    QStringList &b8 = bloecke[QStringLiteral("B8")];
    b8[21] = QStringLiteral("Monat 5 Raumtyp 1");
    LadeVDITabellen(t, leserVon(bloecke));

    ASSERT_EQ(infoBoxes(), 1);
    // This fault brings a box whose text is just "Fehler", not the table-named text of an overfull
    // block.
    EXPECT_EQ(ui.requests.at(0).text, QStringLiteral("Fehler"));
    EXPECT_TRUE(log().contains(QStringLiteral("Tabelle B8: Zeile 22 ist keine Titelzeile")));
    // The rows under the damaged title still load, and so does every later section.
    EXPECT_NEAR(t.TabelleB8(5, 1, 0, 1).ohne, 5100.01, kTol);
    EXPECT_NEAR(t.TabelleB8(9, 3, 9, 12).mit, -9309.12, kTol);
}

TEST(VdiTabellen, AccessorsThrowRangeErrorOutsideTheirRanges)
{
    // A default-constructed instance is enough because only the index checks matter. Valid ranges
    // are A05 rows 0..47, B1 zones 1..4 with indices 1..26, A18 rows 0..8, A21 rows 0..1, B2 and
    // B6 rows 0..9 with hours 4..20, and B8 months 5..9 with types 0..3.
    const VdiTabellen t;
    struct Case
    {
        const char *name;
        std::function<void()> zugriff;
        bool gueltig;
    };
    const Case cases[] = {
            {"A05 0,1", [&] { t.TabelleA05(0, 1); }, true},
            {"A05 47,24", [&] { t.TabelleA05(47, 24); }, true},
            {"A05 -1", [&] { t.TabelleA05(-1, 1); }, false},
            {"A05 48", [&] { t.TabelleA05(48, 1); }, false},
            {"A05 h0", [&] { t.TabelleA05(0, 0); }, false},
            {"A05 h25", [&] { t.TabelleA05(0, 25); }, false},
            {"B1 4,12,26", [&] { t.TabelleB1(4, 12, 26); }, true},
            {"B1 zone 0", [&] { t.TabelleB1(0, 1, 1); }, false},
            {"B1 zone 5", [&] { t.TabelleB1(5, 1, 1); }, false},
            {"B1 month 13", [&] { t.TabelleB1(1, 13, 1); }, false},
            {"B1 index 27", [&] { t.TabelleB1(1, 1, 27); }, false},
            {"A15 12,24", [&] { t.TabelleA15Azimut(12, 24); }, true},
            {"A15 month 0", [&] { t.TabelleA15Hoehe(0, 4); }, false},
            {"A15 h25", [&] { t.TabelleA15Azimut(1, 25); }, false},
            {"A18 12,8,24", [&] { t.TabelleA18(12, 8, 24); }, true},
            {"A18 group 13", [&] { t.TabelleA18(13, 0, 1); }, false},
            {"A18 row 9", [&] { t.TabelleA18(1, 9, 1); }, false},
            {"A21 row 1", [&] { t.TabelleA21(1, 1, 1); }, true},
            {"A21 row 2", [&] { t.TabelleA21(1, 2, 1); }, false},
            {"B2 4..20", [&] { t.TabelleB2(1, 9, 4), t.TabelleB2(12, 0, 20); }, true},
            {"B2 h3", [&] { t.TabelleB2(1, 0, 3); }, false},
            {"B2 h21", [&] { t.TabelleB2(1, 0, 21); }, false},
            {"B6 row 10", [&] { t.TabelleB6(1, 10, 4); }, false},
            {"B8 5..9", [&] { t.TabelleB8(5, 0, 0, 1), t.TabelleB8(9, 3, 9, 24); }, true},
            {"B8 month 4", [&] { t.TabelleB8(4, 0, 0, 1); }, false},
            {"B8 month 10", [&] { t.TabelleB8(10, 0, 0, 1); }, false},
            {"B8 type 4", [&] { t.TabelleB8(5, 4, 0, 1); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.gueltig) {
            EXPECT_NO_THROW(c.zugriff());
        } else {
            EXPECT_THROW(c.zugriff(), RangeError);
        }
    }
}

TEST(VdiTabellen, AequivalenttemperaturWrapsTheHourOnceAndPicksGroupAndTable)
{
    // Group 4 and 6 row 3 of A18 hold walls, and group 1 and 7 row 1 of A21 hold roofs. The signs
    // tell which table was read.
    VdiTabellen t;
    for (int h = 1; h <= 24; ++h) {
        t.TabelleA18(4, 3, h) = h;
        t.TabelleA18(6, 3, h) = 600 + h;
        t.TabelleA21(1, 1, h) = -h;
        t.TabelleA21(7, 1, h) = -700 - h;
    }
    tRaum raum;
    // Groups 0 and -1 are expected to read group 4, the same number as this Raumklasse.
    raum.Raumklasse = 4;

    struct Case
    {
        bool dach;
        int gruppe;
        int stunde;
        double wert;
    };
    // Hours wrap once by 24: 0 reads hour 24, 25 reads 1, 30 reads 6 and -5 reads 19. For example,
    // a roof in group 7 at hour 30 reads hour 6, that is -700 - 6.
    const Case cases[] = {
            {false, 4, 0, 24},
            {false, 4, 25, 1},
            {false, 4, 30, 6},
            {false, 4, -5, 19},
            {false, 4, 24, 24},
            {false, 0, 7, 7},
            {false, -1, 7, 7},
            {false, 6, 7, 607},
            {true, 6, 7, -7},
            {true, 7, 30, -706},
            {true, 1, 0, -24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Dach " << c.dach << " Gruppe " << c.gruppe << " Stunde " << c.stunde);
        // Row 1 is used for roofs and row 3 for walls, the rows filled above.
        EXPECT_NEAR(raum.Aequivalenttemperatur(t, c.dach, c.gruppe, c.dach ? 1 : 3, c.stunde),
                    c.wert,
                    kTol);
    }
    // The hour wraps only once; roofs have rows 0..1, walls 0..8; groups end in 1..12.
    EXPECT_THROW(raum.Aequivalenttemperatur(t, false, 4, 3, 49), RangeError);
    EXPECT_THROW(raum.Aequivalenttemperatur(t, false, 4, 3, -24), RangeError);
    EXPECT_THROW(raum.Aequivalenttemperatur(t, true, 4, 2, 1), RangeError);
    EXPECT_THROW(raum.Aequivalenttemperatur(t, false, 4, 9, 1), RangeError);
    EXPECT_THROW(raum.Aequivalenttemperatur(t, false, 13, 0, 1), RangeError);
}

TEST(VdiTabellen, AussentemperaturReadsTheZoneAndZone5FromZone1LessItsOffset)
{
    VdiTabellen t;
    // Zone 5 reads zone 1 less Zone5Offset: 24.5 - 2 = 22.5 for July, and 3 - 2 = 1 for December.
    t.TabelleB1(1, 7, 26) = 24.5;
    t.TabelleB1(4, 7, 26) = 21.0;
    t.TabelleB1(1, 12, 25) = 3.0;
    tRaum raum;
    raum.Zone5Offset = 2;

    EXPECT_NEAR(raum.Aussentemperatur(t, 1, 7, 26), 24.5, kTol);
    EXPECT_NEAR(raum.Aussentemperatur(t, 4, 7, 26), 21.0, kTol);
    EXPECT_NEAR(raum.Aussentemperatur(t, 5, 7, 26), 22.5, kTol);
    EXPECT_NEAR(raum.Aussentemperatur(t, 5, 12, 25), 1.0, kTol);
    EXPECT_THROW(raum.Aussentemperatur(t, 0, 7, 26), RangeError);
    EXPECT_THROW(raum.Aussentemperatur(t, 6, 7, 26), RangeError);
    EXPECT_THROW(raum.Aussentemperatur(t, 5, 13, 26), RangeError);
    EXPECT_THROW(raum.Aussentemperatur(t, 1, 7, 27), RangeError);
}

TEST(VdiTabellen, RaumtypDerivesClassTypeAndZone5Offset)
{
    struct Case
    {
        int bauart;
        int klasse;
        int typ;
    };
    // The expected mapping of Bauart 0..9. From Bauart 6 on, the classes start again at 1.
    const Case cases[] = {
            {0, 1, 0},
            {1, 2, 0},
            {2, 3, 1},
            {3, 4, 2},
            {4, 5, 2},
            {5, 6, 3},
            {6, 1, 0},
            {7, 2, 1},
            {8, 3, 2},
            {9, 4, 3},
    };
    tProjekt projekt;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bauart);
        tRaum raum;
        raum.Bauart = c.bauart;
        raum.Raumtyp(projekt);
        EXPECT_EQ(raum.Raumklasse, c.klasse);
        EXPECT_EQ(raum.Raumtypindex, c.typ);
    }

    struct Zone5
    {
        int hoehe;
        bool nord;
        int offset;
    };
    // Height and north flag decide the offset: at 1100 m north gives 2 and not north gives 0, and
    // 400 m north gives -1.
    const Zone5 zonen[] = {
            {1000, false, 0},
            {1100, true, 2},
            {1300, true, 4},
            {1100, false, 0},
            {1300, false, 2},
            {400, true, -1},
            {500, true, 0},
            {0, false, -5},
    };
    projekt.Klimazone = 5;
    for (const Zone5 &z : zonen) {
        SCOPED_TRACE(testing::Message() << z.hoehe << " m, Nord " << z.nord);
        projekt.Klimazone5h = z.hoehe;
        projekt.Klimazone5N = z.nord;
        tRaum raum;
        // Starting from 99 shows that Raumtyp writes the offset in zone 5.
        raum.Zone5Offset = 99;
        raum.Raumtyp(projekt);
        EXPECT_EQ(raum.Zone5Offset, z.offset);
    }

    // Other zones leave the offset as it was.
    projekt.Klimazone = 2;
    tRaum raum;
    raum.Zone5Offset = 7;
    raum.Raumtyp(projekt);
    EXPECT_EQ(raum.Zone5Offset, 7);

    // Bauart outside 0..9 throws, as it does for the other zones.
    for (int bauart : {-1, 10}) {
        raum.Bauart = bauart;
        EXPECT_THROW(raum.Raumtyp(projekt), RangeError) << bauart;
    }
}

TEST(VdiTabellen, KuehllastfaktorSaClampsTheMonthToMayToSeptember)
{
    VdiTabellen t;
    for (int m = 5; m <= 9; ++m) {
        // Month 5..9, type 2, row 5, hour 14 holds m + 0.1 in the first member and m + 0.2 in the
        // second.
        t.TabelleB8(m, 2, 5, 14) = {m + 0.1, m + 0.2};
    }
    struct Case
    {
        int monat;
        int variante;
        double wert;
    };
    // Variant 0 reads the first member and 1 the second. Months before May read May and months
    // after September read September, for example month 12, variant 1 gives 9.2.
    const Case cases[] = {
            {4, 0, 5.1},
            {1, 1, 5.2},
            {5, 0, 5.1},
            {7, 1, 7.2},
            {9, 0, 9.1},
            {10, 0, 9.1},
            {12, 1, 9.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "Monat " << c.monat << " Variante " << c.variante);
        EXPECT_NEAR(KuehllastfaktorSa(t, c.monat, 2, 5, 14, c.variante), c.wert, kTol);
    }
    EXPECT_THROW(KuehllastfaktorSa(t, 7, 2, 5, 14, 2), RangeError);
    EXPECT_THROW(KuehllastfaktorSa(t, 7, 2, 5, 14, -1), RangeError);
    EXPECT_THROW(KuehllastfaktorSa(t, 7, 4, 5, 14, 0), RangeError);
    EXPECT_THROW(KuehllastfaktorSa(t, 7, 2, 10, 14, 0), RangeError);
    EXPECT_THROW(KuehllastfaktorSa(t, 7, 2, 5, 25, 0), RangeError);
}

TEST(VdiTabellen, KuehllastfaktorSiInterpolatesOverTheConvectiveShare)
{
    // Rows 27..29 at hour 10 hold 0.4, 0.6 and 0.8.
    VdiTabellen t;
    // Room type M (2), span 1: rows 27, 28, 29.
    t.TabelleA05(27, 10) = 0.4;
    t.TabelleA05(28, 10) = 0.6;
    t.TabelleA05(29, 10) = 0.8;
    tRaum raum;
    raum.SiBereich = 1;

    struct Case
    {
        bool fuenfzig;
        int kA;
        double wert;
    };
    // With the 50% flag, the expected values are linear between kA 0, 30, 50 and 100 (0.4, 0.6,
    // 0.8, 1.0), so kA 75 gives 0.9. Without it, the knots are 0, 40 and 100, so kA 70 gives 0.9.
    // A negative kA reads as 0.
    const Case cases[] = {
            {true, 100, 1.0},
            {false, 100, 1.0},
            {true, 0, 0.4},
            {false, 0, 0.4},
            {true, 15, 0.5},
            {true, 30, 0.6},
            {true, 40, 0.7},
            {false, 40, 0.8},
            {true, 50, 0.8},
            {true, 75, 0.9},
            {false, 70, 0.9},
            {true, -10, 0.4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "50% " << c.fuenfzig << " kA " << c.kA);
        EXPECT_NEAR(raum.KuehllastfaktorSi(t, 2, c.fuenfzig, 10, c.kA), c.wert, kFloatTol);
    }

    // SiBereich 3 with room type 3 and hour 24 is the valid corner; type 4, hour 25 and SiBereich
    // 4 throw.
    raum.SiBereich = 3;
    EXPECT_NO_THROW(raum.KuehllastfaktorSi(t, 3, true, 24, 50));
    EXPECT_THROW(raum.KuehllastfaktorSi(t, 4, true, 1, 50), RangeError);
    EXPECT_THROW(raum.KuehllastfaktorSi(t, 3, true, 25, 50), RangeError);
    raum.SiBereich = 4;
    EXPECT_THROW(raum.KuehllastfaktorSi(t, 3, true, 1, 50), RangeError);
}

TEST(VdiTabellen, UebertragungsfaktorenGivesTheTableRowOrTheNeutralSet)
{
    std::array<double, 6> k{};
    Uebertragungsfaktoren(3, 4, k);
    // The expected row for room type 3, art 4, laid out as B1, B2, then A0..A3, as the gain
    // formula in the next test reads it.
    const std::array<double, 6> s4 = {1.7515, -0.7599, -0.0631, 0.0644, -0.0016, -0.005};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(k[i], s4[i]) << i;
    }
    for (int art : {2, 1, 0, -3}) {
        SCOPED_TRACE(art);
        Uebertragungsfaktoren(0, art, k);
        // With B1 = B2 = 0 and A0 = -1, WL(s) = -E(s), which gives a steady gain of -1.
        const std::array<double, 6> neutral = {0, 0, -1, 0, 0, 0};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(k[i], neutral[i]) << i;
        }
    }
    // Art 7, room type 4 and room type -1 lie outside the table and throw.
    EXPECT_THROW(Uebertragungsfaktoren(0, 7, k), RangeError);
    EXPECT_THROW(Uebertragungsfaktoren(4, 3, k), RangeError);
    EXPECT_THROW(Uebertragungsfaktoren(-1, 1, k), RangeError);
}

// The transfer functions WL(s) = A0 E(s) + ... + A3 E(s-3) + B1 WL(s-1) + B2 WL(s-2) must be
// stable (poles of z² - B1 z - B2 inside the unit circle); their steady gain
// (A0 + A1 + A2 + A3) / (1 - B1 - B2) is the room's answer to a constant excitation.
TEST(VdiTabellen, KoeffizientenAreStableWithTheTablesSteadyGains)
{
    // The expected steady gain for each room type 0..3 and art 3..6.
    const double verstaerkung[4][4] = {
            {0.0, -0.62376, -0.95925, -0.98261},
            {0.0, -0.61207, -0.95930, -0.97414},
            {-0.00403, -0.62348, -0.96239, -0.97984},
            {0.00599, -0.63095, -0.96386, -0.98837},
    };
    for (int typ = 0; typ < 4; ++typ) {
        for (int art = 3; art <= 6; ++art) {
            SCOPED_TRACE(testing::Message() << "Raumtyp " << typ << " Art " << art);
            std::array<double, 6> k{};
            Uebertragungsfaktoren(typ, art, k);
            // The poles are (B1 ± sqrt(B1² + 4 B2)) / 2. The complex square root also covers a
            // negative discriminant, where the poles form a conjugate pair.
            const std::complex<double> wurzel = std::sqrt(
                    std::complex<double>(k[0] * k[0] + 4 * k[1]));
            EXPECT_LT(std::abs((k[0] + wurzel) / 2.0), 1.0);
            EXPECT_LT(std::abs((k[0] - wurzel) / 2.0), 1.0);
            // Summing k[2..5] and dividing by 1 - k[0] - k[1] is the steady gain from the comment
            // above this test.
            const double gain = (k[2] + k[3] + k[4] + k[5]) / (1.0 - k[0] - k[1]);
            EXPECT_NEAR(gain, verstaerkung[typ][art - 3], 1e-5);
        }
    }
}

} // namespace
} // namespace frigano
