#include "model/projekt.h"

#include "base/numformat.h"

#include "support/raumbau.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <variant>

namespace frigano {
namespace {

class ProjektTest : public ::testing::Test
{
protected:
    void SetUp() override { setNumberFormat(NumberFormat::german()); }
    void TearDown() override { resetNumberFormat(); }
};

tKwert kwert(const QString &Titel, double k)
{
    tKwert e;
    e.Titel = Titel;
    e.k = k;
    return e;
}

tFenster fenster(const QString &titel, double Breite, double fugendurch)
{
    tFenster f;
    f.titel = titel;
    f.Breite = Breite;
    f.Hoehe = 1.25;
    f.fugendurch = fugendurch;
    f.kwerts = QStringLiteral("1,4");
    return f;
}

TEST_F(ProjektTest, NewProjectHasDocumentedDefaults)
{
    const tProjekt p;
    EXPECT_EQ(p.Monat, 7);
    EXPECT_EQ(p.Klimazone, 1);
    EXPECT_EQ(p.Klimazone5h, 0);
    EXPECT_EQ(p.Uhrzeit, 0);
    EXPECT_TRUE(p.WerteEDV);
    EXPECT_TRUE(p.Klimazone5N);
    EXPECT_EQ(p.tNormA, -10);
    EXPECT_EQ(p.tWasser, 10);
    EXPECT_EQ(p.tAUlang, 5);
    EXPECT_EQ(p.Grundwassertiefe, 0);
    EXPECT_TRUE(p.Einzelhaustyp);
    EXPECT_TRUE(p.Windschwach);
    EXPECT_TRUE(p.normaleLage);
    EXPECT_DOUBLE_EQ(p.LambdaErdreich, 1.2);
    EXPECT_DOUBLE_EQ(p.GebaeudeH, 10.0);
    EXPECT_DOUBLE_EQ(p.GebaeudeL, 0.0);
    EXPECT_DOUBLE_EQ(p.GebaeudeB, 0.0);
    EXPECT_DOUBLE_EQ(p.ABoden, 0.0);
    EXPECT_TRUE(p.pnr.isEmpty());
    EXPECT_TRUE(p.Bearbeiter.isEmpty());
    EXPECT_TRUE(p.OrtK.isEmpty());
    EXPECT_TRUE(p.OrtH.isEmpty());
    EXPECT_TRUE(p.KWerte.isEmpty());
    EXPECT_TRUE(p.Fenster.isEmpty());
}

TEST_F(ProjektTest, NewCatalogueEntriesHaveDocumentedDefaults)
{
    const tKwert k;
    EXPECT_DOUBLE_EQ(k.Ri, 0.13);
    EXPECT_DOUBLE_EQ(k.Ra, 0.04);
    EXPECT_EQ(k.Titel, QStringLiteral("-"));
    EXPECT_EQ(k.Typ, 0);
    EXPECT_TRUE(k.Wandteile.isEmpty());

    const tFenster f;
    EXPECT_EQ(f.titel, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(f.fugenLaenge, 1.0);
    EXPECT_DOUBLE_EQ(f.fugendurch, 0.431);
    EXPECT_DOUBLE_EQ(f.gV, 1.0);
    EXPECT_EQ(f.kwerts, QStringLiteral("2"));
    EXPECT_TRUE(f.bSzbauart.isEmpty());
}

TEST_F(ProjektTest, KWertTakesPositiveNumberElseCatalogueTitleElseMinusOne)
{
    tProjekt p;
    p.KWerte = {kwert(QStringLiteral("AW1"), 0.5),
                kwert(QStringLiteral("AW1"), 0.9),
                kwert(QStringLiteral("WÄ"), 0.7),
                kwert(QStringLiteral("2"), 3.0),
                kwert(QStringLiteral("0"), 4.0)};
    struct Case
    {
        const char *text;
        NumberFormat format;
        double expected;
    };
    const Case cases[] = {
            {"1,5", NumberFormat::german(), 1.5},
            {"1.5", NumberFormat::english(), 1.5},
            {" 0,35 ", NumberFormat::german(), 0.35},
            {"2", NumberFormat::german(), 2.0}, // a number wins over an equal title
            {"AW1", NumberFormat::german(), 0.5}, // first of two equal titles
            {"aw1", NumberFormat::german(), 0.5},
            {"wä", NumberFormat::german(), 0.7},
            {"0", NumberFormat::german(), 4.0}, // not positive: looked up as a title
            {"-2", NumberFormat::german(), -1.0},
            {"XY", NumberFormat::german(), -1.0},
            {"", NumberFormat::german(), -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        setNumberFormat(c.format);
        EXPECT_DOUBLE_EQ(p.KWert(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST_F(ProjektTest, FensterVonTitelCopiesFirstExactMatch)
{
    tProjekt p;
    p.Fenster = {fenster(QStringLiteral("F1"), 1.0, 0.3),
                 fenster(QStringLiteral("F1"), 2.0, 0.6),
                 fenster(QStringLiteral("F2"), 3.0, 0.9)};
    p.Fenster[2].bSzbauart = QStringLiteral("1,4");
    p.Fenster[2].SZinnen = 50;

    tFenster f = p.FensterVonTitel(QStringLiteral("F1"));
    EXPECT_DOUBLE_EQ(f.Breite, 1.0);
    EXPECT_DOUBLE_EQ(f.fugendurch, 0.3);

    f = p.FensterVonTitel(QStringLiteral("F2"));
    EXPECT_EQ(f.titel, QStringLiteral("F2"));
    EXPECT_DOUBLE_EQ(f.Breite, 3.0);
    EXPECT_DOUBLE_EQ(f.Hoehe, 1.25);
    EXPECT_EQ(f.kwerts, QStringLiteral("1,4"));
    EXPECT_EQ(f.bSzbauart, QStringLiteral("1,4"));
    EXPECT_EQ(f.SZinnen, 50);
}

// Every field of a window type (the list of its fields) set; a title the catalogue lacks
// (titles compare case-sensitively) reads as the record with every field cleared.
TEST_F(ProjektTest, FensterVonTitelWithoutMatchClearsEveryField)
{
    tProjekt p;
    p.Fenster = {fenster(QStringLiteral("F1"), 1.0, 0.3)};
    tFenster f = test::jedesFensterfeldGesetzt();

    f = p.FensterVonTitel(QStringLiteral("f1"));

    for (const Satzfeld<tFenster> &feld : Felder<tFenster>()) {
        SCOPED_TRACE(feld.Schluessel.toStdString());
        std::visit(
                [&f](auto Glied) {
                    if constexpr (std::is_same_v<decltype(f.*Glied), QString &>) {
                        EXPECT_TRUE((f.*Glied).isEmpty());
                    } else {
                        EXPECT_EQ(f.*Glied, 0);
                    }
                },
                feld.Glied);
    }
}

} // namespace
} // namespace frigano
