/*
 * Tests the font-table rules: the font list built from families, lookup in it, the text of a list
 * row, the common-font check, the 16-by-16 character grid and the size clamp. SchriftListe takes a
 * predicate on font names.
 */
#include "controls/tools/logic/schrifttabelle.h"

#include "support/fakes.h"

namespace frigano {
namespace {

SchriftEintrag font(const QString &name, bool scalable = true)
{
    return {name, name, QStringLiteral("Normal"), QStringLiteral("Western"), scalable};
}

TEST(SchriftTabelle, ListSkipsVerticalAndRepeatedNamesAndAddsTheMappedOnes)
{
    // Names starting with @ and repeated names are dropped. A non-scalable font and an empty name
    // stay, and Times New Roman is appended. Arial, for which the predicate returns false, is not
    // in the list.
    const QList<SchriftEintrag> families = {font(QStringLiteral("DejaVu Sans")),
                                            font(QStringLiteral("@Gothic")),
                                            font(QStringLiteral("Courier New")),
                                            font(QStringLiteral("DejaVu Sans")),
                                            font(QStringLiteral("Fixed"), false),
                                            font(QString())};
    const QList<SchriftEintrag> list = SchriftListe(families, [](const QString &name) {
        return name != QStringLiteral("Arial");
    });
    QStringList names;
    for (const SchriftEintrag &e : list) {
        names.append(e.FaceName);
    }
    EXPECT_EQ(names,
              QStringList({QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Courier New"),
                           QStringLiteral("Fixed"),
                           QString(),
                           QStringLiteral("Times New Roman")}));
    EXPECT_EQ(SchriftIndex(list, QStringLiteral("Times New Roman")), 4);
    EXPECT_EQ(SchriftIndex(list, QStringLiteral("Arial")), -1);
    EXPECT_EQ(SchriftZeile(list.at(0)),
              QStringLiteral("DejaVu Sans|ABCDEFG abcdefg 123456|Normal|Western"));
    // The check ignores case but compares whole names.
    EXPECT_TRUE(GaengigeSchrift(QStringLiteral("ARIAL")));
    EXPECT_TRUE(GaengigeSchrift(QStringLiteral("Courier")));
    EXPECT_FALSE(GaengigeSchrift(QStringLiteral("Arial Black")));
}

TEST(SchriftTabelle, CellsAndPresses)
{
    // Cells are 30 pixels, 16 to a row: 95 / 30 = 3 and 65 / 30 = 2, so the cell is 2 * 16 + 3 =
    // 35. Its rectangle starts one pixel inside the cell, at (91, 61).
    EXPECT_EQ(ZeichenAnPunkt(95, 65), 35);
    EXPECT_EQ(ZeichenZelle(35), QRect(91, 61, 30, 30));
    EXPECT_EQ(ZeichenAnPunkt(0, 0), 0);
    EXPECT_EQ(ZeichenAnPunkt(479, 479), 255);
    // The grid spans 0..479 on each axis, and any point outside gives -1.
    EXPECT_EQ(ZeichenAnPunkt(480, 10), -1);
    EXPECT_EQ(ZeichenAnPunkt(10, 481), -1);
    EXPECT_EQ(ZeichenAnPunkt(-1, 10), -1);
    EXPECT_EQ(ZeichenZelle(255), QRect(451, 451, 30, 30));
}

using SchriftGroesseTest = test::FoundationTest;

TEST_F(SchriftGroesseTest, SizeIsLimitedToThreeToHundred)
{
    // Sizes are clamped to 3..100, and text that is not a number gives 3.
    EXPECT_EQ(SchriftGroesse(QStringLiteral("200")), 100);
    EXPECT_EQ(SchriftGroesse(QStringLiteral("14")), 14);
    EXPECT_EQ(SchriftGroesse(QStringLiteral("1")), 3);
    EXPECT_EQ(SchriftGroesse(QString()), 3);
    EXPECT_EQ(SchriftGroesse(QStringLiteral("x")), 3);
}

} // namespace
} // namespace frigano
