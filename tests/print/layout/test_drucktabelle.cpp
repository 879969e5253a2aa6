#include "print/layout/drucktabelle.h"

#include "support/fakes.h"

#include "messcanvas.h"

#include <gtest/gtest.h>

using namespace frigano;
using frigano::test::MessCanvas;

namespace {

class DrucktabelleTest : public test::FoundationTest
{
protected:
    void lesen(const QStringList &Zeilen, int Breite = 1000)
    {
        tabelle.Area.Breite = Breite;
        tabelle.ReadLines(Zeilen);
        tabelle.ComputeWidths();
    }
    QList<int> breiten() const
    {
        QList<int> b;
        for (const TabellenSpalteLayout &s : tabelle.Spalten) {
            b.append(s.Breite);
        }
        return b;
    }
    QString zellText(const TZeile &Zeile, int Spalte) const
    {
        return Zeile.Cell(Spalte).Text.Textzeilen.join(u'/');
    }
    TTool_Print_Table tabelle;
};

} // namespace

TEST_F(DrucktabelleTest, DefinitionsGiveWidthsAlignmentsAndHeads)
{
    lesen({QStringLiteral("°TK0|0,20,50,-30"),
           QStringLiteral("a|b|c"),
           QStringLiteral("d|e|f"),
           QString()});
    EXPECT_EQ(breiten(), (QList<int>{200, 500, 300}));
    ASSERT_EQ(tabelle.HeadRowCount(), 1);
    EXPECT_TRUE(tabelle.HeadRow(0).Cell(0).Text.Textzeilen.isEmpty());
    ASSERT_EQ(tabelle.BodyRowCount(), 2);
    EXPECT_EQ(zellText(tabelle.BodyRow(0), 0), QStringLiteral("a"));
    EXPECT_EQ(zellText(tabelle.BodyRow(1), 2), QStringLiteral("f"));
    EXPECT_EQ(tabelle.BodyRow(1).Cell(2).Ausrichtung, 1);
    EXPECT_EQ(tabelle.BodyRow(1).Cell(1).Ausrichtung, 0);

    lesen({QStringLiteral("°T0,-5,*,-10"), QStringLiteral("K1|K2|K3"), QStringLiteral("1|2|3")});
    EXPECT_EQ(breiten(), (QList<int>{50, 850, 100}));
    EXPECT_EQ(zellText(tabelle.HeadRow(0), 1), QStringLiteral("K2"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tabelle.HeadRow(0).Cell(i).Fett);
        EXPECT_FALSE(tabelle.BodyRow(0).Cell(i).Fett);
        EXPECT_EQ(tabelle.BodyRow(0).Cell(i).Ausrichtung, i == 1 ? 0 : 1);
    }

    // Several "*" columns share the rest; the last takes what the division leaves.
    lesen({QStringLiteral("°T0,10,*,*,*"), QStringLiteral("a")});
    EXPECT_EQ(breiten(), (QList<int>{100, 300, 300, 300}));
    lesen({QStringLiteral("°T0,*,*,*"), QStringLiteral("a")});
    EXPECT_EQ(breiten(), (QList<int>{333, 333, 334}));
    EXPECT_TRUE(ui.requests.isEmpty());
    lesen({QStringLiteral("°T0,80,40,*"), QStringLiteral("a")});
    EXPECT_EQ(ui.requests.size(), 2) << "negative rest at reading and at computing";
    EXPECT_EQ(ui.requests.value(0).text, QStringLiteral("Tabellenbreite * negativ!"));
}

TEST_F(DrucktabelleTest, FormatTokensAddAndSpan)
{
    lesen({QStringLiteral("°TK0|0,20,20,20,20,20"),
           QStringLiteral("°Z+|+C2z|+C2z"),
           QStringLiteral("a|b|c"),
           QStringLiteral("°ZLURr|URl|AF"),
           QStringLiteral("d|e")});
    // The second "°Z" line formats the last row (the first), then "d|e" copies it.
    const TZeile &erste = tabelle.BodyRow(0);
    EXPECT_EQ(erste.Cell(0).Spalten, 1);
    EXPECT_EQ(erste.Cell(1).Spalten, 2);
    EXPECT_EQ(erste.Cell(2).Spalten, 1) << "covered by column 1's span";
    EXPECT_EQ(erste.Cell(3).Spalten, 2);
    EXPECT_EQ(erste.Cell(3).Ausrichtung, 2);
    EXPECT_EQ(zellText(erste, 3), QStringLiteral("c")) << "parts step over spans";
    EXPECT_EQ(erste.Cell(1).Width(), 400);

    const TZeile &zweite = tabelle.BodyRow(1);
    const TZelle &z0 = zweite.Cell(0);
    EXPECT_EQ(z0.Raender[RandLinks].Breite, 1);
    EXPECT_EQ(z0.Raender[RandUnten].Breite, 1);
    EXPECT_EQ(z0.Raender[RandRechts].Breite, 1);
    EXPECT_EQ(z0.Ausrichtung, 1);
    EXPECT_EQ(zweite.Cell(1).Ausrichtung, 0);
    EXPECT_EQ(zweite.Cell(1).Spalten, 2);
    EXPECT_TRUE(zweite.Cell(3).Fett) << "\"A\" applies to the rest of the row";
    EXPECT_TRUE(zweite.Cell(4).Fett);
    EXPECT_FALSE(zweite.Cell(1).Fett);
    EXPECT_EQ(zellText(zweite, 1), QStringLiteral("e"));
    EXPECT_EQ(zellText(zweite, 3), QStringLiteral("c")) << "a shorter row keeps the texts after it";

    TZelle zelle(nullptr);
    zelle.ApplyFormat(QStringLiteral("C12U2"));
    EXPECT_EQ(zelle.Spalten, 12);
    EXPECT_EQ(zelle.Raender[RandUnten].Breite, 2);
    zelle.ApplyFormat(QStringLiteral("-C-U2F"));
    EXPECT_EQ(zelle.Spalten, 1);
    EXPECT_EQ(zelle.Raender[RandUnten].Breite, 0);
    EXPECT_TRUE(zelle.Fett);
    zelle.ApplyFormat(QStringLiteral("C0"));
    EXPECT_EQ(zelle.Spalten, 1);
}

TEST_F(DrucktabelleTest, CutCellContinuesBelowTheRepeatedHead)
{
    // Rows advance 12 (the default surface); the room of 70 below y 100, at the top of a
    // page, takes the head, the first row and three lines of the second row's middle cell.
    lesen({QStringLiteral("°T1,30,40,30"),
           QStringLiteral("A|B|C"),
           QStringLiteral("a|b|c"),
           QStringLiteral("x|1þ2þ3þ4þ5þ6|y"),
           QStringLiteral("z|z|z")});
    auto lauf = [&](int Y, int Raum, bool Oben, bool Messen, MessCanvas &C) {
        tabelle.Area = {1000, Raum, 100, Y, Oben};
        tabelle.NurMessen = Messen;
        return tabelle.Paint(C);
    };
    MessCanvas messen;
    lauf(100, 70, true, true, messen);
    ASSERT_TRUE(tabelle.Fortsetzung);
    EXPECT_TRUE(tabelle.ZeileOffen);
    lauf(50, 200, true, true, messen);
    EXPECT_FALSE(tabelle.Fortsetzung);

    MessCanvas seite1;
    tabelle.Fortsetzung = false;
    lauf(100, 70, true, false, seite1);
    ASSERT_TRUE(tabelle.Fortsetzung);
    QStringList soll1 = {"102,100,A",
                         "402,100,B",
                         "802,100,C",
                         "102,112,a",
                         "402,112,b",
                         "802,112,c",
                         "102,124,x",
                         "402,124,1",
                         "402,136,2",
                         "402,148,3",
                         "802,124,y"};
    EXPECT_EQ(seite1.texte(), soll1);

    MessCanvas seite2;
    lauf(50, 200, true, false, seite2);
    EXPECT_FALSE(tabelle.Fortsetzung);
    QStringList soll2 = {"102,50,A",
                         "402,50,B",
                         "802,50,C",
                         "402,62,4",
                         "402,74,5",
                         "402,86,6",
                         "102,98,z",
                         "402,98,z",
                         "802,98,z"};
    EXPECT_EQ(seite2.texte(), soll2);
    // Every cell of the continued row has its borders: left and right lines from 62 to 98.
    int linien = 0;
    for (const QString &c : seite2.calls) {
        linien += c == u"LineTo(100,98)" || c == u"LineTo(400,98)" || c == u"LineTo(1100,98)" ? 1
                                                                                              : 0;
    }
    EXPECT_GE(linien, 3);
}

TEST_F(DrucktabelleTest, TableThatBarelyStartsMovesToTheNextPage)
{
    QStringList zeilen = {QStringLiteral("°T0,50,50"), QStringLiteral("K|K")};
    for (int i = 0; i < 10; ++i) {
        zeilen.append(QStringLiteral("a|b"));
    }
    lesen(zeilen);
    MessCanvas c;
    // Head and two rows fit below y 100, but neither the whole table nor head and five rows.
    tabelle.Area = {1000, 50, 100, 100, false};
    tabelle.NurMessen = true;
    EXPECT_EQ(tabelle.Paint(c), 100);
    EXPECT_TRUE(tabelle.Fortsetzung);
    tabelle.Area = {1000, 2000, 100, 50, true};
    EXPECT_EQ(tabelle.Paint(c), 50 + 11 * 12);
    EXPECT_FALSE(tabelle.Fortsetzung);

    // At the top of a page it starts anyway.
    tabelle.Area = {1000, 50, 100, 100, true};
    tabelle.Paint(c);
    EXPECT_TRUE(tabelle.Fortsetzung);
    EXPECT_EQ(tabelle.Umbrueche, QList<int>{2});
}
