/*
 * Checks RaumSkizzeBerechnen, which turns a list of surfaces, a selected index, a picture width
 * and height, a fifth argument passed as 0 here, and the room's tNormI into a RaumSkizze. The
 * result holds polylines (Zuege, each flagged red or not), a label text with its top, and a
 * compass rectangle with its north line. One test loads a room from a written example project and
 * pins exact coordinates for a 400×400 picture. A table of cases checks red counts and one stroke
 * each, and a last test checks that a picture without area yields nothing.
 */
#include "app/logic/raumskizze.h"

#include "model/konstanten.h"
#include "model/raum.h"

#include "support/beispielprojekt.h"
#include "support/raumbau.h"

#include "base/inifile2.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frigano {
namespace {

using Punkte = QList<QPoint>;

// Counts the strokes flagged red; a selected part gives 2, so 0 means nothing is highlighted.
int rote(const RaumSkizze &s)
{
    int n = 0;
    for (const SkizzenZug &z : s.Zuege) {
        n += z.Rot ? 1 : 0;
    }
    return n;
}

// Matches on points and colour together, so a stroke with the right points but the wrong colour
// does not count.
bool enthaelt(const RaumSkizze &s, const Punkte &p, bool Rot)
{
    return s.Zuege.contains(SkizzenZug{p, Rot});
}

// Builds a surface through test::flaeche with every other argument fixed, so cases differ only in
// type and orientation.
tWand wand(int Typ, const char *HR)
{
    return test::flaeche(Typ, QString::fromLatin1(HR), 4, 3, QStringLiteral("0,5"));
}

TEST(RaumSkizze, ExampleRoomWithItsSouthWallSelected)
{
    QTemporaryDir ordner;
    const QString frg = ordner.filePath(QStringLiteral("beispiel.frg"));
    ASSERT_TRUE(test::schreibeBeispielprojekt(frg));
    TIniFile2 ini(frg);
    tRaum raum;
    raum.Laden(ini, QStringLiteral("1"));
    ASSERT_EQ(raum.Titel, QStringLiteral("Zeichensaal"));
    // If several outer walls face south, the last one wins; -1 left over fails the assert before
    // it is used as the selection.
    int sued = -1;
    for (int i = 0; i < raum.Waende.size(); ++i) {
        if (raum.Waende[i].Typ == WandAW && raum.Waende[i].HR == QStringLiteral("S")) {
            sued = i;
        }
    }
    ASSERT_GE(sued, 0);

    const RaumSkizze s = RaumSkizzeBerechnen(raum.Waende, sued, 400, 400, 0, raum.tNormI);
    const Punkte suedwand{{13, 320}, {80, 320}, {80, 344}, {13, 344}, {13, 320}};
    ASSERT_FALSE(s.Zuege.isEmpty());
    // Red in its direction's pass, then drawn once more after all other directions, so that
    // the red outline lies on top.
    EXPECT_EQ(rote(s), 2);
    // Non-red strokes keep the previous index, so after the loop this is the position of the last
    // red stroke.
    int letzteRote = -1;
    for (int i = 0; i < s.Zuege.size(); ++i) {
        letzteRote = s.Zuege[i].Rot ? i : letzteRote;
    }
    EXPECT_EQ(s.Zuege[letzteRote].Punkte, suedwand);
    EXPECT_TRUE(enthaelt(s, {{60, 314}, {212, 314}, {212, 350}, {60, 350}, {60, 314}}, false));
    EXPECT_TRUE(enthaelt(s, {{387, 80}, {320, 80}, {320, 68}, {387, 68}, {387, 80}}, false));
    // A position past the middle shows that the red repeat comes after the other directions'
    // strokes.
    EXPECT_GT(letzteRote, s.Zuege.size() / 2);
    EXPECT_EQ(s.Text, QStringLiteral("20°C"));
    EXPECT_EQ(s.TextOben, 200);
    // u = 2.8: the compass in (6,6)-(90,90), north line from (45,6) down to (45,45).
    EXPECT_EQ(s.Kompass, QRect(QPoint(6, 6), QPoint(90, 90)));
    EXPECT_EQ(s.NordVon, QPoint(45, 6));
    EXPECT_EQ(s.NordBis, QPoint(45, 45));
}

TEST(RaumSkizze, SideEndsFramesAndSelection)
{
    struct Fall
    {
        const char *name;
        QList<tWand> waende;
        int auswahl;
        Punkte zug; // a stroke that must be there
        int rot; // red strokes: the selected part is drawn twice
    };
    // Each case gives the surfaces, a selection (-1 for none), one stroke that must appear or an
    // empty list to skip that check, and the expected red count. Selecting a roof window, a
    // surface marked "-", or an index past the end gives no red strokes.
    const Fall faelle[] = {
            {"walls only north and south: short ends 156 and 100",
             {wand(WandAW, "N"), wand(WandAW, "S")},
             1,
             {{387, 80}, {320, 80}, {320, 56}, {387, 56}, {387, 80}},
             2},
            {"north wall with walls left and right: ends 206 and 50",
             {wand(WandAW, "NW"), wand(WandAW, "N"), wand(WandIW, "NO")},
             -1,
             {{447, 80}, {260, 80}, {260, 56}, {447, 56}, {447, 80}},
             0},
            {"window without outer wall: frame 115",
             {wand(WandAF, "S")},
             0,
             {{60, 314}, {212, 314}, {212, 338}, {60, 338}, {60, 314}},
             2},
            {"inner door to the east: open polyline",
             {wand(WandIT, "O")},
             0,
             {{332, 290}, {320, 290}, {260, 212}, {332, 212}},
             2},
            {"roof window selected", {wand(WandAW, "S"), wand(WandAF, "H")}, 1, {}, 0},
            {"surface without orientation selected",
             {wand(WandAW, "S"), wand(WandIW, "-")},
             1,
             {},
             0},
            {"selection past the last", {wand(WandAW, "S")}, 1, {}, 0},
            {"unknown orientation and a ceiling", {wand(WandAW, "X"), wand(WandDE, "N")}, 0, {}, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const RaumSkizze s = RaumSkizzeBerechnen(f.waende, f.auswahl, 400, 400, 0, 20);
        EXPECT_EQ(rote(s), f.rot);
        if (!f.zug.isEmpty()) {
            bool da = false;
            for (const SkizzenZug &z : s.Zuege) {
                da = da || z.Punkte == f.zug;
            }
            EXPECT_TRUE(da);
        }
    }
    // A lone wall of unknown orientation yields an empty stroke list, not merely one without red.
    EXPECT_TRUE(RaumSkizzeBerechnen({wand(WandAW, "X")}, 0, 400, 400, 0, 20).Zuege.isEmpty());
}

TEST(RaumSkizze, EmptyPictureDrawsNothing)
{
    // Zero or negative width or height gives neither strokes nor text, even with a selected wall.
    for (const QSize g : {QSize(0, 0), QSize(-5, 300), QSize(300, 0)}) {
        const RaumSkizze s
                = RaumSkizzeBerechnen({wand(WandAW, "S")}, 0, g.width(), g.height(), 0, 20);
        EXPECT_TRUE(s.Zuege.isEmpty());
        EXPECT_TRUE(s.Text.isEmpty());
    }
}

} // namespace
} // namespace frigano
