#include "model/projekt.h"
#include "model/fenstertypindex.h"
#include "model/konstanten.h"

#include "base/numformat.h"

#include "support/raumbau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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
            {" aw1\t", NumberFormat::german(), 0.5}, // compared as the catalogue keeps titles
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

// A U-value title is compared in one form, the one the U-value page stores and a load makes:
// upper case and trimmed. A text that is a number above 0 names no title. NenntKwert, the
// comparison without a copy, answers as the form does for every text and title.
TEST_F(ProjektTest, UValueTitlesAreComparedInTheCataloguesForm)
{
    const struct
    {
        const char *text;
        const char *titel;
    } faelle[] = {
            {"aw1", "AW1"},
            {" AW1 ", "AW1"},
            {"Aw1\t", "AW1"},
            {"\u00a0aw1", "AW1"}, // a blank of the code page beyond ASCII
            {"wä ", "WÄ"},
            {"a w", "A W"},
            {"2,6", ""},
            {" 0,35 ", ""},
            {"0", "0"},
            {"-", "-"},
            {"", ""},
            {"  ", ""},
            {"\u0141w", "?W"}, // outside the code page
    };
    QStringList titel;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(tProjekt::KwertTitel(QString::fromUtf8(f.text)), QString::fromUtf8(f.titel));
        titel << QString::fromUtf8(f.titel);
    }
    for (const auto &f : faelle) {
        for (const QString &t : titel) {
            SCOPED_TRACE(QString::fromUtf8(f.text).toStdString() + " / " + t.toStdString());
            EXPECT_EQ(tProjekt::NenntKwert(QString::fromUtf8(f.text), t),
                      !t.isEmpty() && tProjekt::KwertTitel(QString::fromUtf8(f.text)) == t);
        }
    }

    tProjekt p;
    p.KWerte = {kwert(QStringLiteral("AW1"), 0.5), kwert(QStringLiteral("WÄ"), 0.7)};
    EXPECT_EQ(p.KwertEintrag(QStringLiteral(" aw1 ")), &p.KWerte.at(0));
    EXPECT_EQ(p.KwertEintrag(QStringLiteral("wä")), &p.KWerte.at(1));
    EXPECT_EQ(p.KwertEintrag(QStringLiteral("2,6")), nullptr);
    EXPECT_EQ(p.KwertEintrag(QString()), nullptr);
    EXPECT_EQ(p.KwertPosition(QStringLiteral("WÄ")), 1);
    EXPECT_EQ(p.KwertPosition(QStringLiteral("wä")), -1);

    // The load's one step: titles in that form, layer names trimmed.
    QList<tKwert> katalog = {kwert(QStringLiteral("aw1"), 0.5), kwert(QStringLiteral(" Iw1 "), 1.0)};
    katalog[0].Wandteile = {tKwertwandteil{QStringLiteral(" Putz "), 0.015, 0.7}};
    TitelAngleichen(katalog);
    EXPECT_EQ(katalog.at(0).Titel, QStringLiteral("AW1"));
    EXPECT_EQ(katalog.at(1).Titel, QStringLiteral("IW1"));
    EXPECT_EQ(katalog.at(0).Wandteile.at(0).Titel, QStringLiteral("Putz"));
}

// Who names a catalogue title, as the calculation follows the names: a window its window type,
// every other surface but a girder its U-value text, a window type its U-value text. A girder's
// text and a window's copy of its type's U-value name nothing.
TEST_F(ProjektTest, WhoNamesATitleAsTheCalculationFollowsTheNames)
{
    tProjekt p;
    p.Fenster = {fenster(QStringLiteral("F1"), 1.0, 0.3), fenster(QStringLiteral("F2"), 1.0, 0.3)};
    p.Fenster[0].kwerts = QStringLiteral("fe1 ");
    p.Fenster[1].kwerts = QStringLiteral("2,6");
    tEtage &etage = p.EtageAnfuegen(QStringLiteral("EG"));
    const auto raum = [&](const QString &Titel, QList<tWand> Waende) {
        p.RaumAnfuegen(etage, Titel).Aendern().Waende = std::move(Waende);
    };
    tWand kopie = test::fenster(QStringLiteral("F2"), QStringLiteral("S"), 1);
    kopie.Ks = QStringLiteral("FE1");
    tWand traeger = test::flaeche(WandIR, QStringLiteral("-"), 1.0, 1.0, QStringLiteral("GI"));
    raum(QStringLiteral("R1"), {kopie, traeger});
    raum(QStringLiteral("R2"),
         {test::flaeche(WandAW, QStringLiteral("S"), 5.0, 3.0, QStringLiteral(" aw1")),
          test::fenster(QStringLiteral("F1"), QStringLiteral("S"), 1)});
    raum(QStringLiteral("R3"),
         {test::flaeche(WandIW, QStringLiteral("N"), 5.0, 3.0, QStringLiteral("AW1"))});

    using A = Katalognutzer::Art;
    const struct
    {
        Wandbezug katalog;
        const char *titel;
        A wer;
        const char *name;
    } faelle[] = {
            {Wandbezug::Kwert, "AW1", A::Raum, "R2"},
            {Wandbezug::Kwert, "FE1", A::Fenstertyp, "F1"},
            {Wandbezug::Kwert, "GI", A::Keiner, ""},
            {Wandbezug::Kwert, "", A::Keiner, ""},
            {Wandbezug::Fenstertyp, "F2", A::Raum, "R1"},
            {Wandbezug::Fenstertyp, "F1", A::Raum, "R2"},
            {Wandbezug::Fenstertyp, "f1", A::Keiner, ""},
            {Wandbezug::Fenstertyp, "F3", A::Keiner, ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.titel);
        const Katalognutzer n = p.TitelGenanntVon(f.katalog, QString::fromUtf8(f.titel));
        EXPECT_EQ(n.Wer, f.wer);
        EXPECT_EQ(n.Name, QString::fromUtf8(f.name));
    }
    // Read by a calculation: FE1 through R2's window of F1, not through R1's copy.
    EXPECT_TRUE(p.RaumLiestKwert(QStringLiteral("FE1")));
    EXPECT_FALSE(p.RaumLiestKwert(QStringLiteral("GI")));
    p.Fenster[0].kwerts = QStringLiteral("2,6");
    EXPECT_FALSE(p.RaumLiestKwert(QStringLiteral("FE1")));
    EXPECT_EQ(p.TitelGenanntVon(Wandbezug::Kwert, QStringLiteral("FE1")).Wer, A::Keiner);
}

// With an index of window-type titles alive (a building command), FensterZuTitel answers as a
// search from the first record does, through every change of the catalogue in a seeded random
// order: records appended, inserted, removed, sorted (into a list of its own, as the page
// sorts), the list replaced, a record renamed in place to a title of its own; titles twice (the
// first wins). No road changes the order or the titles of the records in place while a command
// runs. Nested indexes leave the first in charge; a copy of the project
// has none; a catalogue of few types is searched.
TEST_F(ProjektTest, WindowTypesFoundThroughTheIndexAsBySearching)
{
    const auto gesucht = [](const tProjekt &P, const QString &Titel) -> const tFenster * {
        const auto it = std::find_if(P.Fenster.cbegin(), P.Fenster.cend(), [&](const tFenster &f) {
            return f.titel == Titel;
        });
        return it == P.Fenster.cend() ? nullptr : &*it;
    };
    QStringList titel;
    for (int i = 0; i < 40; ++i) {
        titel << QStringLiteral("Typ ") + QString::number(i);
    }
    std::mt19937 zufall(4711);
    const auto neuerTyp = [&] {
        return fenster(titel.at(int(zufall() % titel.size())), double(zufall() % 100), 0.3);
    };
    tProjekt p;
    for (int i = 0; i < 30; ++i) {
        p.Fenster.append(neuerTyp());
    }
    int eigene = 0;
    const Fenstertypindex index(p);
    for (int schritt = 0; schritt < 400; ++schritt) {
        SCOPED_TRACE(schritt);
        switch (zufall() % 7) {
        case 0:
            p.Fenster.append(neuerTyp());
            break;
        case 1:
            p.Fenster.insert(qsizetype(zufall() % (p.Fenster.size() + 1)), neuerTyp());
            break;
        case 2:
            if (p.Fenster.size() > 20) {
                p.Fenster.removeAt(qsizetype(zufall() % p.Fenster.size()));
            }
            break;
        case 3: {
            // Sorted into a list of its own, as the page's sort does.
            QList<tFenster> neu = p.Fenster;
            std::stable_sort(neu.begin(), neu.end(), [](const auto &a, const auto &b) {
                return a.Breite < b.Breite;
            });
            p.Fenster = std::move(neu);
            break;
        }
        case 4: {
            QList<tFenster> neu;
            for (int i = 0; i < 20 + int(zufall() % 20); ++i) {
                neu.append(neuerTyp());
            }
            p.Fenster = neu;
            break;
        }
        case 5:
            p.Fenster[qsizetype(zufall() % p.Fenster.size())].titel = QStringLiteral("Eigen ")
                                                                      + QString::number(eigene++);
            break;
        default:
            break;
        }
        for (const QString &t :
             titel + QStringList{QStringLiteral("Eigen 0"), QStringLiteral("-")}) {
            ASSERT_EQ(p.FensterZuTitel(t), gesucht(p, t)) << t.toStdString();
        }
        {
            const Fenstertypindex innen(p);
            ASSERT_EQ(p.FensterZuTitel(titel.at(0)), gesucht(p, titel.at(0)));
        }
        const tProjekt kopie(p.Kopf());
        ASSERT_EQ(kopie.FensterZuTitel(titel.at(1)), gesucht(kopie, titel.at(1)));
    }
    tProjekt wenige;
    wenige.Fenster = {fenster(QStringLiteral("F1"), 1.0, 0.3),
                      fenster(QStringLiteral("F1"), 2.0, 0.3)};
    const Fenstertypindex klein(wenige);
    EXPECT_EQ(wenige.FensterZuTitel(QStringLiteral("F1")), &wenige.Fenster.at(0));
}

} // namespace
} // namespace frigano
