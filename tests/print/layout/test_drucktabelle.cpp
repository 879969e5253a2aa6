#include "print/layout/drucktabelle.h"

#include "support/fakes.h"

#include "messcanvas.h"

#include <QRegularExpression>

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
    // Measures the table on an area 100 mm wide, then paints it; the measured height.
    int messenUndMalen(MessCanvas &Canvas)
    {
        tabelle.Area = {1000, -1, 0, 0, true};
        tabelle.NurMessen = true;
        const int hoehe = tabelle.Paint(Canvas);
        tabelle.NurMessen = false;
        tabelle.Paint(Canvas);
        return hoehe;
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

    // Columns of 104 % without a "*" column are narrowed in proportion to the area.
    ui.requests.clear();
    lesen({QStringLiteral("°T0,8,8,8,8,8,8,8,8,8,8,8,8,8"), QStringLiteral("a")});
    QList<int> schmaler(13, 76);
    EXPECT_EQ(breiten(), schmaler);
    EXPECT_LE(tabelle.TotalWidth(), 1000);
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(DrucktabelleTest, FormatTokensAddAndSpan)
{
    lesen({QStringLiteral("°TK0|0,20,20,20,20,20"),
           QStringLiteral("°Z+|+C2z|+C2z"),
           QStringLiteral("a|b|c"),
           QStringLiteral("°ZLURr|URl|AF"),
           QStringLiteral("d|e")});
    // The second "°Z" line formats the row after the first, which copies the first.
    const TZeile &erste = tabelle.BodyRow(0);
    EXPECT_EQ(erste.Cell(0).Raender[RandUnten].Breite, 0);
    EXPECT_EQ(erste.Cell(0).Ausrichtung, 0);
    EXPECT_FALSE(erste.Cell(4).Fett);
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
    EXPECT_EQ(zweite.Cell(1).Spalten, 1) << "a token without + or - replaces the format";
    EXPECT_TRUE(zweite.Cell(3).Fett) << "\"A\" applies to the rest of the row";
    EXPECT_TRUE(zweite.Cell(4).Fett);
    EXPECT_FALSE(zweite.Cell(1).Fett);
    EXPECT_EQ(zellText(zweite, 1), QStringLiteral("e"));
    EXPECT_EQ(zellText(zweite, 3), QString()) << "a shorter row keeps no text of the row before";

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

// The page head of the room reports: a "°Z" after the first row spans the second row's
// first cell over two columns and leaves the first row's three texts whole.
TEST_F(DrucktabelleTest, FormatLineAfterARowFormatsTheRowsToCome)
{
    lesen({QStringLiteral("°TK0|0,20,50,-30"),
           QStringLiteral("Projekt-Nr: 7|Büro Nord|Bearbeiter: A"),
           QStringLiteral("°ZC2U|Ur"),
           QStringLiteral("Geschoß: EG Raum: 1|Änderung: 1.2."),
           QStringLiteral("°U weiter"),
           QStringLiteral("Raum: 2|Änderung: 3.4."),
           QStringLiteral("°Z-C")});
    ASSERT_EQ(tabelle.BodyRowCount(), 3) << "a format line at the end makes no row";
    const TZeile &erste = tabelle.BodyRow(0);
    EXPECT_EQ(erste.Cell(0).Spalten, 1);
    EXPECT_EQ(zellText(erste, 1), QStringLiteral("Büro Nord"));
    EXPECT_EQ(erste.Cell(0).Raender[RandUnten].Breite, 0);
    const TZeile &zweite = tabelle.BodyRow(1);
    EXPECT_EQ(zweite.Cell(0).Spalten, 2);
    EXPECT_EQ(zweite.Cell(0).Raender[RandUnten].Breite, 1);
    EXPECT_EQ(zellText(zweite, 0), QStringLiteral("Geschoß: EG Raum: 1"));
    EXPECT_EQ(zellText(zweite, 2), QStringLiteral("Änderung: 1.2."));
    EXPECT_EQ(zweite.Cell(2).Ausrichtung, 1);
    EXPECT_EQ(zweite.Uebertrag, QStringLiteral(" weiter"));
    EXPECT_EQ(tabelle.BodyRow(2).Cell(0).Spalten, 2) << "the formats hold for the rows after";
    EXPECT_EQ(erste.Uebertrag, QString());

    // Drawn: the first row shows its three texts.
    MessCanvas c;
    messenUndMalen(c);
    const QStringList texte = c.texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("201,0,Büro Nord")))
            << texte.join(u'\n').toStdString();

    // The build-up list: a window's extra row spans its text, and the surface format after it
    // gives the next surface its columns back.
    lesen({QStringLiteral("°TK0|0,10,10,80"),
           QStringLiteral("°ZLURr|URl|URl"),
           QStringLiteral("AF|3|Fenster"),
           QStringLiteral("°Z+|+C2r"),
           QStringLiteral("|Glas"),
           QStringLiteral("°ZLURr|URl|URl"),
           QStringLiteral("AW|5|Wand")});
    ASSERT_EQ(tabelle.BodyRowCount(), 3);
    EXPECT_EQ(tabelle.BodyRow(0).Cell(1).Spalten, 1);
    EXPECT_EQ(zellText(tabelle.BodyRow(0), 2), QStringLiteral("Fenster"));
    EXPECT_EQ(tabelle.BodyRow(1).Cell(1).Spalten, 2);
    EXPECT_EQ(tabelle.BodyRow(1).Cell(1).Ausrichtung, 1);
    const TZeile &wand = tabelle.BodyRow(2);
    EXPECT_EQ(wand.Cell(1).Spalten, 1);
    EXPECT_EQ(wand.Cell(1).Ausrichtung, 0);
    EXPECT_EQ(wand.Cell(0).Ausrichtung, 1);
    EXPECT_EQ(zellText(wand, 1), QStringLiteral("5"));
    EXPECT_EQ(zellText(wand, 2), QStringLiteral("Wand"));
}

// The cover sheet's spacer rows (a single blank) keep nothing of the row before them.
TEST_F(DrucktabelleTest, BlankLineIsAnEmptyRow)
{
    lesen({QStringLiteral("°T0,20,-20,60"),
           QStringLiteral(" "),
           QStringLiteral("|Projekt-Nr. |2024-017"),
           QStringLiteral(" "),
           QStringLiteral("|Straße |Hauptstraße 1"),
           QStringLiteral("|x")});
    ASSERT_EQ(tabelle.BodyRowCount(), 4) << "the first line is the head row";
    const TZeile &leer = tabelle.BodyRow(1);
    EXPECT_EQ(zellText(leer, 0), QStringLiteral(" "));
    EXPECT_EQ(zellText(leer, 1), QString());
    EXPECT_EQ(zellText(leer, 2), QString());
    EXPECT_EQ(zellText(tabelle.BodyRow(3), 1), QStringLiteral("x"));
    EXPECT_EQ(zellText(tabelle.BodyRow(3), 2), QString())
            << "a row of fewer parts is empty after them";

    MessCanvas c;
    EXPECT_EQ(messenUndMalen(c), 5 * 12) << "a spacer row is one line high";
    EXPECT_EQ(c.texte().filter(QStringLiteral("Projekt-Nr.")).size(), 1);
    EXPECT_EQ(c.texte().filter(QStringLiteral("2024-017")).size(), 1);
}

// A row of fewer parts than columns, as the window rows of the radiation table and the
// I-beam row of the heat-demand table: the cells after its parts are empty, whatever the row
// before it held; the formats go on as the "°Z" lines left them.
TEST_F(DrucktabelleTest, RowTakesNoTextOfTheRowBefore)
{
    lesen({QStringLiteral("°T0,-5,*,-10,-10"),
           QStringLiteral("Zeile|Strahlung|Qs|Qk"),
           QStringLiteral("°Z|l|Or"),
           QStringLiteral("1|Hr:S"),
           QStringLiteral("|b1|464|147"),
           QStringLiteral("3|FBS Hr:W"),
           QStringLiteral("|b1|318|100")});
    ASSERT_EQ(tabelle.BodyRowCount(), 4);
    const TZeile &west = tabelle.BodyRow(2);
    EXPECT_EQ(zellText(west, 0), QStringLiteral("3"));
    EXPECT_EQ(zellText(west, 2), QString());
    EXPECT_EQ(zellText(west, 3), QString());
    EXPECT_EQ(west.Cell(2).Raender[RandOben].Breite, 1) << "formats hold for the rows after";
    EXPECT_EQ(west.Cell(2).Ausrichtung, 1);

    MessCanvas c;
    messenUndMalen(c);
    const QStringList texte = c.texte();
    EXPECT_EQ(texte.filter(QRegularExpression(QStringLiteral(",464$"))).size(), 1)
            << texte.join(u'\n').toStdString();
    EXPECT_EQ(texte.filter(QRegularExpression(QStringLiteral(",147$"))).size(), 1);
    // The west window's own figures in its second row, after the third row's two texts (the
    // right-aligned "3" a padding off its right rule).
    EXPECT_EQ(texte.mid(texte.size() - 5, 3),
              (QStringList{QStringLiteral("41,36,3"),
                           QStringLiteral("51,36,FBS Hr:W"),
                           QStringLiteral("51,48,b1")}));

    // A spanning cell takes one part; the cells after the row's last part are empty.
    lesen({QStringLiteral("°TK0|0,10,10,20,20,40"),
           QStringLiteral("9|FB|96,0|1,05|tNR = 20°C"),
           QStringLiteral("°Z|C2"),
           QStringLiteral("10|IR W|1")});
    const TZeile &traeger = tabelle.BodyRow(1);
    EXPECT_EQ(zellText(traeger, 1), QStringLiteral("IR W"));
    EXPECT_EQ(zellText(traeger, 3), QStringLiteral("1"));
    EXPECT_EQ(zellText(traeger, 2), QString()) << "covered by the span";
    EXPECT_EQ(zellText(traeger, 4), QString());
}

// A word wider than its cell widens its column with what the other columns can spare, as in
// the report's tables; one that still does not fit stands whole on a line of its own, set
// smaller so that it stays inside the cell's gaps; it is never cut into pieces of characters.
TEST_F(DrucktabelleTest, WordWiderThanItsCellStaysWhole)
{
    // Characters are 7 wide: "Zeile" and "12345" (35) in a column of 30 with gaps of 3: the
    // column takes 8 of the other's 570.
    lesen({QStringLiteral("°T0,-5,*"),
           QStringLiteral("Zeile|Strahlung"),
           QStringLiteral("1|Fensterflächen ab Wand"),
           QStringLiteral("12345|x")},
          600);
    MessCanvas c;
    tabelle.Area = {600, -1, 0, 0, true};
    tabelle.NurMessen = true;
    const int unten = tabelle.Paint(c);
    EXPECT_EQ(unten, 3 * 12) << "one line per row";
    EXPECT_EQ(breiten(), (QList<int>{38, 562}));
    tabelle.NurMessen = false;
    tabelle.Paint(c);
    const QStringList texte = c.texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("1,0,Zeile"))) << texte.join(u'\n').toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("1,24,12345")));
    EXPECT_TRUE(texte.contains(QStringLiteral("29,12,1")));
    for (const QString &text : {QStringLiteral("12345"), QStringLiteral("1"), QStringLiteral("x")}) {
        EXPECT_EQ(c.find(text).height, -11) << text.toStdString();
    }

    // Both columns short and none to spare, the table cannot fit at all: set smaller, 5
    // characters in the 27 between the gaps, below 6.5 pt where it must (small text before
    // overprint): the height -8 (of the surface's 96 pixels an inch) from the width in one
    // step, right aligned, a little lower in their line.
    lesen({QStringLiteral("°T0,-50,*"),
           QStringLiteral("Zeile|Strahlung"),
           QStringLiteral("1|Strahlung"),
           QStringLiteral("12345|x")},
          60);
    MessCanvas k;
    tabelle.Area = {60, -1, 0, 0, true};
    tabelle.NurMessen = true;
    tabelle.Paint(k);
    tabelle.NurMessen = false;
    tabelle.Paint(k);
    const QStringList klein = k.texte();
    EXPECT_TRUE(klein.contains(QStringLiteral("3,25,12345"))) << klein.join(u'\n').toStdString();
    EXPECT_TRUE(klein.filter(QStringLiteral(",e")).isEmpty());
    EXPECT_EQ(k.find(QStringLiteral("12345")).height, -8);
}

// A figure that still does not fit after its column took what the other could spare is the
// only one set smaller, on whichever page it stands; the short figures of its column and the
// head keep the surface's size.
TEST_F(DrucktabelleTest, OnlyTheFigureThatStillDoesNotFitIsSetSmaller)
{
    // Columns 50 wide: "1234567890123" (91 and its gaps of 3) takes the 40 that the other
    // column does not need, and is set smaller in its 87.
    lesen(QStringList{QStringLiteral("°T0,-50,-50"), QStringLiteral("Kopf|K")}
                  + QStringLiteral("1|2;3|4;5|6;1234567890123|8").split(u';'),
          100);
    auto lauf = [&](int Raum, bool Messen, MessCanvas &C) {
        tabelle.Area = {100, Raum, 0, 0, true};
        tabelle.NurMessen = Messen;
        return tabelle.Paint(C);
    };
    // Head and two rows on the first page, the rest on the second.
    MessCanvas messen;
    lauf(50, true, messen);
    ASSERT_TRUE(tabelle.Fortsetzung);
    lauf(200, true, messen);
    ASSERT_FALSE(tabelle.Fortsetzung);
    EXPECT_EQ(breiten(), (QList<int>{90, 10}));
    MessCanvas seite1;
    MessCanvas seite2;
    tabelle.Fortsetzung = false;
    lauf(50, false, seite1);
    lauf(200, false, seite2);
    EXPECT_LT(std::abs(seite2.find(QStringLiteral("1234567890123")).height), 11);
    for (const QString &kurz : {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Kopf")}) {
        EXPECT_EQ(seite1.find(kurz).height, -11) << kurz.toStdString();
    }
    EXPECT_EQ(seite2.find(QStringLiteral("5")).height, -11);
    EXPECT_EQ(seite2.find(QStringLiteral("Kopf")).height, -11);
}

// A turned head ("Q") is drawn whole, bottom to top, in a row as tall as the text is long.
TEST_F(DrucktabelleTest, TurnedHeadIsDrawnWholeInATallRow)
{
    lesen({QStringLiteral("°TK1|1,4,96"),
           QStringLiteral("°ZAQLOR"),
           QStringLiteral("Himmelsrichtung|Wärmebedarf"),
           QStringLiteral("N|1"),
           QStringLiteral("S|2")});
    EXPECT_TRUE(tabelle.HeadRow(0).Cell(0).Gedreht);
    EXPECT_FALSE(tabelle.BodyRow(0).Cell(0).Gedreht);
    MessCanvas c;
    tabelle.Area = {1000, -1, 0, 0, true};
    tabelle.NurMessen = true;
    const int unten = tabelle.Paint(c);
    const int kopf = c.TextWidth(QStringLiteral("Himmelsrichtung")) + 2 * 2;
    EXPECT_EQ(tabelle.KopfHoehe, kopf);
    EXPECT_EQ(unten, kopf + 2 * 12);
    tabelle.NurMessen = false;
    tabelle.Paint(c);
    ASSERT_EQ(c.turnedTexts.size(), 2);
    EXPECT_EQ(c.turnedTexts[0].text, QStringLiteral("Himmelsrichtung"));
    EXPECT_EQ(c.turnedTexts[0].y, kopf - 2) << "from the row's foot upwards";
    EXPECT_EQ(c.turnedTexts[1].text, QStringLiteral("Wärmebedarf"));
    const QString y1 = QString::number(kopf);
    const QString y2 = QString::number(kopf + 12);
    EXPECT_EQ(c.texte(),
              (QStringList{QStringLiteral("1,%1,N").arg(y1),
                           QStringLiteral("41,%1,1").arg(y1),
                           QStringLiteral("1,%1,S").arg(y2),
                           QStringLiteral("41,%1,2").arg(y2)}));
}

// A row taller than a page begins a page of its own; its cut cell continues below the
// repeated head, the cells of the row that were complete are not printed again, but the
// borders of all its cells are drawn.
TEST_F(DrucktabelleTest, CutCellContinuesBelowTheRepeatedHead)
{
    // Rows advance 12 (the default surface); pages of room 70 take the head and four lines.
    lesen({QStringLiteral("°T1,30,40,30"),
           QStringLiteral("A|B|C"),
           QStringLiteral("a|b|c"),
           QStringLiteral("x|1þ2þ3þ4þ5þ6þ7þ8|y"),
           QStringLiteral("z|z|z")});
    struct Teil
    {
        int Y;
        int Raum;
    };
    const Teil teile[] = {{100, 70}, {50, 70}, {50, 200}};
    auto lauf = [&](const Teil &T, bool Messen, MessCanvas &C) {
        tabelle.Area = {1000, T.Raum, 100, T.Y, true};
        tabelle.NurMessen = Messen;
        return tabelle.Paint(C);
    };
    MessCanvas messen;
    for (const Teil &t : teile) {
        lauf(t, true, messen);
    }
    EXPECT_FALSE(tabelle.Fortsetzung);

    QList<QStringList> seiten;
    tabelle.Fortsetzung = false;
    for (const Teil &t : teile) {
        MessCanvas seite;
        lauf(t, false, seite);
        seiten.append(seite.texte());
    }
    EXPECT_EQ(seiten[0],
              (QStringList{"101,100,A",
                           "401,100,B",
                           "801,100,C",
                           "101,112,a",
                           "401,112,b",
                           "801,112,c"}));
    EXPECT_EQ(seiten[1],
              (QStringList{"101,50,A",
                           "401,50,B",
                           "801,50,C",
                           "101,62,x",
                           "401,62,1",
                           "401,74,2",
                           "401,86,3",
                           "401,98,4",
                           "801,62,y"}));
    EXPECT_EQ(seiten[2],
              (QStringList{"101,50,A",
                           "401,50,B",
                           "801,50,C",
                           "401,62,5",
                           "401,74,6",
                           "401,86,7",
                           "401,98,8",
                           "101,110,z",
                           "401,110,z",
                           "801,110,z"}));

    // Every cell of the continued row has its borders: left and right lines from 62 to 110.
    MessCanvas letzte;
    tabelle.Fortsetzung = false;
    lauf(teile[0], false, letzte);
    lauf(teile[1], false, letzte);
    letzte.calls.clear();
    lauf(teile[2], false, letzte);
    int linien = 0;
    for (const QString &c : letzte.calls) {
        linien += c == u"LineTo(100,110)" || c == u"LineTo(400,110)" || c == u"LineTo(1100,110)"
                          ? 1
                          : 0;
    }
    EXPECT_GE(linien, 3);
}

// An entry (a numbered row and the rows without a first cell after it) begins a page rather
// than being split; a floor's row goes to the next page with its first two rooms.
TEST_F(DrucktabelleTest, EntriesAndFloorRowsKeepToOnePage)
{
    struct Fall
    {
        const char *was;
        QStringList zeilen;
        int raum;
        QList<int> umbrueche;
    };
    const Fall faelle[] = {
            {"entry of three rows",
             {QStringLiteral("°T1,20,80"),
              QStringLiteral("Nr|Text"),
              QStringLiteral("1|a"),
              QStringLiteral("|a"),
              QStringLiteral("|a"),
              QStringLiteral("2|b"),
              QStringLiteral("|b"),
              QStringLiteral("|b"),
              QStringLiteral("3|c")},
             70,
             {3}},
            {"floor with its rooms",
             {QStringLiteral("°T1,20,80"),
              QStringLiteral("Raum|Last"),
              QStringLiteral("°Z+C2"),
              QStringLiteral("Etage: EG"),
              QStringLiteral("°Z-C"),
              QStringLiteral("r1|1"),
              QStringLiteral("r2|2"),
              QStringLiteral("r3|3"),
              QStringLiteral("°Z+C2"),
              QStringLiteral("Etage: OG"),
              QStringLiteral("°Z-C"),
              QStringLiteral("r4|4"),
              QStringLiteral("r5|5"),
              QStringLiteral("r6|6")},
             90,
             {4}},
            {"floor row that names its floor only",
             {QStringLiteral("°T1,50,50"),
              QStringLiteral("Raum|Last"),
              QStringLiteral("Etage: EG"),
              QStringLiteral("r1|1"),
              QStringLiteral("r2|2"),
              QStringLiteral("r3|3"),
              QStringLiteral("Etage: OG"),
              QStringLiteral("r4|4"),
              QStringLiteral("r5|5")},
             90,
             {4}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        lesen(f.zeilen);
        MessCanvas c;
        tabelle.Area = {1000, -1, 100, 0, true};
        tabelle.Measure(c);
        tabelle.Area = {1000, f.raum, 100, 100, true};
        tabelle.NurMessen = true;
        tabelle.Paint(c);
        EXPECT_TRUE(tabelle.Fortsetzung);
        EXPECT_EQ(tabelle.Umbrueche, f.umbrueche);
        // The page after it takes the rest.
        tabelle.Area = {1000, 500, 100, 50, true};
        tabelle.Paint(c);
        EXPECT_FALSE(tabelle.Fortsetzung);
    }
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

// Head cells that span two columns each take one part of the head line each, as in the
// report: the second group head is not lost to the column the first one covers.
TEST_F(DrucktabelleTest, HeadCellsSpanningColumnsTakeOnePartEach)
{
    lesen({QStringLiteral("°TK2|1,20,20,20,20,20"),
           QStringLiteral("°Z+|+C2z|+C2z"),
           QStringLiteral("|EDV|Kurz"),
           QStringLiteral("°Z+|FLUr|FLUr"),
           QStringLiteral("M|a|b|c|d"),
           QStringLiteral("Jan|1|2|3|4")});
    ASSERT_EQ(tabelle.HeadRowCount(), 2);
    EXPECT_EQ(zellText(tabelle.HeadRow(0), 1), QStringLiteral("EDV"));
    EXPECT_EQ(zellText(tabelle.HeadRow(0), 3), QStringLiteral("Kurz"));
    EXPECT_EQ(tabelle.HeadRow(0).Cell(3).Spalten, 2);
    MessCanvas c;
    messenUndMalen(c);
    EXPECT_EQ(c.find(QStringLiteral("Kurz")).y, c.find(QStringLiteral("EDV")).y);
    EXPECT_GT(c.find(QStringLiteral("Kurz")).x, c.find(QStringLiteral("c")).x - 200);
}

// A head without a body row (a room without plants) prints nothing, as in the report.
TEST_F(DrucktabelleTest, HeadWithoutBodyRowPrintsNothing)
{
    lesen({QStringLiteral("°T1,50,50"), QStringLiteral("Anlage|Zeile"), QString()});
    EXPECT_EQ(tabelle.BodyRowCount(), 0);
    MessCanvas c;
    EXPECT_EQ(messenUndMalen(c), 0);
    EXPECT_TRUE(c.texte().isEmpty());
}
