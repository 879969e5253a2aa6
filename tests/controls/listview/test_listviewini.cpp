/*
 * Checks how ListViewCore writes its rows to a TIniFile2 store and reads them back. The store
 * holds a List section with Count, then one section per row named by its number, both optionally
 * prefixed with prefix_. Each row section holds the text with a trailing '|', the box and check
 * flags only when true, and the Level in trees. OnItemSave and OnItemLoad take the place of the
 * Text key, so model objects can store their own keys. Loading is tested against damaged counts
 * and levels, and a full project file read and written through two views must come back byte for
 * byte.
 */
#include "controls/listview/listviewcore.h"

#include "controls/listview/mylistitem.h"

#include "fakelisthost.h"
#include "support/beispielprojekt.h"
#include "support/fakes.h"

#include "base/inifile2.h"
#include "base/numformat.h"

#include "model/etage.h"
#include "model/projekt.h"
#include "model/projektdatei.h"
#include "model/raum.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace frigano {
namespace {

// A store holding the given lines, as a file read from disk would; a section needs a key.
void fill(TIniFile2 &t, const QStringList &Lines)
{
    // A line in brackets starts a section. Any other non-empty line is split at its first '=' into
    // key and value, written in the given order.
    QString section;
    for (const QString &line : Lines) {
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.size() - 2);
        } else if (!line.isEmpty()) {
            const qsizetype eq = line.indexOf(u'=');
            t.WriteString(section, line.left(eq), line.mid(eq + 1));
        }
    }
}

class ListViewIniTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        test::addColumns(view, 1);
    }

    test::HostedView hv;
    ListViewCore &view = hv.view;
};

TEST_F(ListViewIniTest, CheckBoxViewWritesTextsAndTrueFlagsOnly)
{
    // A has its box ticked and B has no box, so only A gets hasbox and check; false flags are not
    // written. A blank line separates the sections.
    view.SetCheckbox(true);
    tmylistitem *a = view.AddItem(QStringLiteral("A"));
    a->Checkbox = true;
    a->SetChecked(true);
    view.AddItem(QStringLiteral("B"));
    TIniFile2 t;
    view.SaveItemsToIni(t, QString());
    EXPECT_EQ(t.Lines(),
              (QStringList{QStringLiteral("[List]"),
                           QStringLiteral("Count=2"),
                           QString(),
                           QStringLiteral("[0]"),
                           QStringLiteral("Text=A|"),
                           QStringLiteral("hasbox=1"),
                           QStringLiteral("check=1"),
                           QString(),
                           QStringLiteral("[1]"),
                           QStringLiteral("Text=B|")}));

    test::HostedView back;
    test::addColumns(back.view, 1);
    back.view.SetCheckbox(true);
    QStringList checked;
    back.view.OnItemCheckChange = [&checked](ListViewCore *, tmylistitem *li) {
        checked << li->GetCaption();
    };
    // Loading restores the flags and fires OnItemCheckChange for the checked row only, and the
    // text keeps its trailing '|'.
    ASSERT_TRUE(back.view.LoadItemsFromIni(t, QString(), false));
    ASSERT_EQ(back.view.ItemCount(), 2);
    EXPECT_TRUE(back.view.FirstItem()->Checkbox);
    EXPECT_TRUE(back.view.FirstItem()->Checked());
    EXPECT_FALSE(back.view.Items().GetItem(1)->Checkbox);
    EXPECT_EQ(back.view.Items().GetItem(1)->GetText(), QStringLiteral("B|"));
    EXPECT_EQ(checked, QStringList{QStringLiteral("A")});
}

TEST_F(ListViewIniTest, PrefixNamesTheSectionsAndAnEmptyViewWritesOnlyItsCount)
{
    view.AddItem(QStringLiteral("x"));
    TIniFile2 t;
    // The prefix and an underscore go in front of List and in front of each row number.
    view.SaveItemsToIni(t, QStringLiteral("p"));
    EXPECT_EQ(t.Lines(),
              (QStringList{QStringLiteral("[p_List]"),
                           QStringLiteral("Count=1"),
                           QString(),
                           QStringLiteral("[p_0]"),
                           QStringLiteral("Text=x|")}));

    test::HostedView empty;
    TIniFile2 e;
    // With no rows only the count section is written.
    empty.view.SaveItemsToIni(e, QString());
    EXPECT_EQ(e.Lines(), (QStringList{QStringLiteral("[List]"), QStringLiteral("Count=0")}));
}

TEST_F(ListViewIniTest, SavingOverAnOldListErasesItsRowSectionsFirst)
{
    TIniFile2 t;
    t.WriteString(QStringLiteral("Allgemein"), QStringLiteral("Version"), QStringLiteral("1"));
    for (int i = 0; i < 8; ++i) {
        view.AddItem(QStringLiteral("alt%1").arg(i));
    }
    // The first save writes eight row sections, each with an extra alt key from the handler. A
    // foreign section, p_3, is added afterwards.
    view.OnItemSave = [](TIniFile2 &s, const QString &nr, tmylistitem *li) {
        s.WriteString(nr, QStringLiteral("alt"), li->GetCaption());
    };
    view.SaveItemsToIni(t, QString());
    t.WriteString(QStringLiteral("p_3"), QStringLiteral("fremd"), QStringLiteral("1"));

    view.OnItemSave = nullptr;
    view.ClearItems();
    for (int i = 0; i < 5; ++i) {
        view.AddItem(QStringLiteral("neu%1").arg(i));
    }
    // The second save erases [0] to [7] whole, including the extra keys and the sections 5 to 7
    // that are no longer needed, and leaves [p_3] and [Allgemein] untouched.
    view.SaveItemsToIni(t, QString());
    const QString all = t.Lines().join(u'\n');
    EXPECT_FALSE(all.contains(QStringLiteral("alt"))) << all.toStdString();
    for (const char *gone : {"[5]", "[6]", "[7]"}) {
        EXPECT_FALSE(t.Lines().contains(QString::fromLatin1(gone))) << gone;
    }
    EXPECT_TRUE(t.Lines().contains(QStringLiteral("[p_3]")));
    EXPECT_EQ(t.ReadString(QStringLiteral("Allgemein"), QStringLiteral("Version"), {}),
              QStringLiteral("1"));
    EXPECT_EQ(t.ReadInt64(QStringLiteral("List"), QStringLiteral("Count"), 0), 5);
    EXPECT_EQ(t.ReadString(QStringLiteral("4"), QStringLiteral("Text"), {}),
              QStringLiteral("neu4|"));

    // A forged old count erases what exists, without counting up to it.
    TIniFile2 f;
    // Sections are matched by exact name, so [0] is erased while [00] is not taken for row 0.
    fill(f,
         {QStringLiteral("[List]"),
          QStringLiteral("Count=999999999999"),
          QStringLiteral("[0]"),
          QStringLiteral("x=1"),
          QStringLiteral("[00]"),
          QStringLiteral("y=1")});
    view.SaveItemsToIni(f, QString());
    EXPECT_FALSE(f.Lines().contains(QStringLiteral("x=1")));
    EXPECT_TRUE(f.Lines().contains(QStringLiteral("[00]")));
}

TEST_F(ListViewIniTest, RowHandlersReplaceTheTextKey)
{
    TIniFile2 t;
    fill(t,
         {QStringLiteral("[List]"),
          QStringLiteral("Count=2"),
          QStringLiteral("[0]"),
          QStringLiteral("Text=Fremd|"),
          QStringLiteral("Wert=7"),
          QStringLiteral("[1]"),
          QStringLiteral("Wert=8")});
    QStringList seen;
    // With OnItemLoad set, the Text key is not applied. Each row arrives captioned '-', and the
    // handler fills the row from its own keys, here Wert into Key.
    view.OnItemLoad = [&seen](TIniFile2 &s, const QString &nr, tmylistitem *li) {
        seen << nr + u':' + li->GetCaption();
        li->Key = s.ReadInt64(nr, QStringLiteral("Wert"), 0);
    };
    ASSERT_TRUE(view.LoadItemsFromIni(t, QString(), false));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0:-"), QStringLiteral("1:-")}));
    EXPECT_EQ(view.Items().GetItem(1)->Key, 8);

    // On save the handler's keys replace Text completely, so each row section holds only Wert.
    view.OnItemSave = [](TIniFile2 &s, const QString &nr, tmylistitem *li) {
        s.WriteInt64(nr, QStringLiteral("Wert"), li->Key);
    };
    TIniFile2 out;
    view.SaveItemsToIni(out, QString());
    EXPECT_EQ(out.Lines(),
              (QStringList{QStringLiteral("[List]"),
                           QStringLiteral("Count=2"),
                           QString(),
                           QStringLiteral("[0]"),
                           QStringLiteral("Wert=7"),
                           QString(),
                           QStringLiteral("[1]"),
                           QStringLiteral("Wert=8")}));
}

TEST_F(ListViewIniTest, TreeKeepsItsLevelsThroughTheStore)
{
    view.SetTyp(myListTree);
    tmylistitem *floor = view.AddItem(QStringLiteral("EG"));
    view.AddChildItem(floor, QStringLiteral("Küche"));
    view.AddChildItem(floor, QStringLiteral("Bad"));
    view.AddItem(QStringLiteral("OG"));
    TIniFile2 t;
    view.SaveItemsToIni(t, QString());
    // Level is written for each row: EG and OG at 0, their rooms at 1.
    EXPECT_EQ(t.ReadInt64(QStringLiteral("List"), QStringLiteral("Count"), 0), 4);
    const int levels[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.ReadInt64(QString::number(i), QStringLiteral("Level"), -9), levels[i]) << i;
    }

    // Keep appends to the rows there are; a flat view forgets the levels.
    ASSERT_TRUE(view.LoadItemsFromIni(t, QString(), true));
    // The second copy is appended after the first four rows with its own levels, and the tree
    // links must stay consistent.
    EXPECT_EQ(test::treeLines(view).join(u','),
              QStringLiteral("EG,  Küche,  Bad,OG,EG,  Küche,  Bad,OG"));
    ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(view));
    test::HostedView flat;
    test::addColumns(flat.view, 1);
    ASSERT_TRUE(flat.view.LoadItemsFromIni(t, QString(), false));
    // A flat view loads the same store as four rows at level 0.
    EXPECT_EQ(test::treeLines(flat.view).join(u','), QStringLiteral("EG,Küche,Bad,OG"));
}

TEST_F(ListViewIniTest, DamagedSectionsGiveRowsOrAFailureNeverAHalfTree)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        bool ok;
        QString tree;
        QString error;
    };
    // Builds a list whose row i has the given Level and the text ri.
    const auto rows = [](const QStringList &Levels) {
        QStringList lines{QStringLiteral("[List]"),
                          QStringLiteral("Count=") + QString::number(Levels.size())};
        for (int i = 0; i < Levels.size(); ++i) {
            lines << u'[' + QString::number(i) + u']' << QStringLiteral("Level=") + Levels[i]
                  << QStringLiteral("Text=r%1|").arg(i);
        }
        return lines;
    };
    // Each case loads without keep into a tree already holding the row vorher, which is removed. A
    // count that is no number or is negative gives an empty list and success. A count above the
    // number of sections fails with no rows made. A level without a parent fails at that section,
    // keeping the rows read so far; a non-numeric level reads as -1. Missing Level and Text give
    // rows at level 0 captioned '-'. r4 at level 3 still lands under r2, after r3.
    const Case cases[] = {
            {"count no number",
             {QStringLiteral("[List]"),
              QStringLiteral("Count=abc"),
              QStringLiteral("[0]"),
              QStringLiteral("x=1")},
             true,
             QString(),
             QString()},
            {"count negative",
             {QStringLiteral("[List]"),
              QStringLiteral("Count=-5"),
              QStringLiteral("[0]"),
              QStringLiteral("x=1")},
             true,
             QString(),
             QString()},
            {"count huge",
             {QStringLiteral("[List]"),
              QStringLiteral("Count=4000000000"),
              QStringLiteral("[0]"),
              QStringLiteral("x=1")},
             false,
             QString(),
             QStringLiteral(
                     "Abschnitt [List]: Count 4000000000 übersteigt die Zahl der Abschnitte (2)")},
            {"row 0 at level 1",
             rows({QStringLiteral("1")}),
             false,
             QString(),
             QStringLiteral("Abschnitt [0]: Level 1 ohne übergeordnete Zeile")},
            {"level too deep",
             rows({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")}),
             false,
             QStringLiteral("r0,  r1"),
             QStringLiteral("Abschnitt [2]: Level 3 ohne übergeordnete Zeile")},
            {"level no number",
             rows({QStringLiteral("0"), QStringLiteral("x")}),
             false,
             QStringLiteral("r0"),
             QStringLiteral("Abschnitt [1]: Level -1 ohne übergeordnete Zeile")},
            {"level huge",
             rows({QStringLiteral("0"), QStringLiteral("99999999999999")}),
             false,
             QStringLiteral("r0"),
             QStringLiteral("Abschnitt [1]: Level 99999999999999 ohne übergeordnete Zeile")},
            {"level and text missing",
             {QStringLiteral("[List]"),
              QStringLiteral("Count=2"),
              QStringLiteral("[0]"),
              QStringLiteral("x=1"),
              QStringLiteral("[1]"),
              QStringLiteral("x=1")},
             true,
             QStringLiteral("-,-"),
             QString()},
            {"level back to an older parent",
             rows({QStringLiteral("0"),
                   QStringLiteral("1"),
                   QStringLiteral("2"),
                   QStringLiteral("0"),
                   QStringLiteral("3")}),
             true,
             QStringLiteral("r0,  r1,    r2,      r4,r3"),
             QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::HostedView h;
        test::addColumns(h.view, 1);
        h.view.SetTyp(myListTree);
        h.view.AddItem(QStringLiteral("vorher"));
        TIniFile2 t;
        fill(t, c.lines);
        QString error;
        // Success, the error text and the resulting tree are checked together, and the tree links
        // must be intact even after a failure.
        EXPECT_EQ(h.view.LoadItemsFromIni(t, QString(), false, &error), c.ok);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(test::treeLines(h.view).join(u','), c.tree);
        ASSERT_NO_FATAL_FAILURE(test::expectTreeIntact(h.view));
    }
}

// The main window's project file: the project's sections, the tree of floors and rooms and
// the time-range list through two views whose row handlers use the model's routines.
class ExampleProjectTest : public ListViewIniTest
{
protected:
    void SetUp() override
    {
        ListViewIniTest::SetUp();
        baum.SetTyp(myListTree);
        test::addColumns(baum, 1);
        test::addColumns(zeiten, 1);
        // Level-0 rows load a floor, and deeper rows load a room linked to the floor in the parent
        // row's Data. The parent's section comes first, so that pointer is already set. The
        // fixture owns the model objects, and rows keep only raw pointers in Data.
        baum.OnItemLoad = [this](TIniFile2 &t, const QString &nr, tmylistitem *li) {
            if (li->Level() == 0) {
                etagen.push_back(std::make_unique<tEtage>());
                etagen.back()->Laden(t, nr);
                li->Data = etagen.back().get();
                li->SetCaption(etagen.back()->Etage);
            } else {
                raeume.push_back(std::make_unique<tRaum>());
                raeume.back()->Etage = static_cast<tEtage *>(li->Parent()->Data);
                raeume.back()->Laden(t, nr);
                li->Data = raeume.back().get();
                li->SetCaption(raeume.back()->Titel);
            }
        };
        baum.OnItemSave = [](TIniFile2 &t, const QString &nr, tmylistitem *li) {
            if (li->Level() == 0) {
                static_cast<tEtage *>(li->Data)->Speichern(t, nr);
            } else {
                static_cast<tRaum *>(li->Data)->Speichern(t, nr);
            }
        };
        // Time ranges pass through ZeitraumAustausch in both directions, with true meaning read
        // and false meaning write.
        zeiten.OnItemLoad = [this](TIniFile2 &t, const QString &nr, tmylistitem *li) {
            eintraege.push_back(std::make_unique<ZeitraumEintrag>());
            ZeitraumAustausch(t, nr, true, *eintraege.back());
            li->Data = eintraege.back().get();
        };
        zeiten.OnItemSave = [](TIniFile2 &t, const QString &nr, tmylistitem *li) {
            ZeitraumAustausch(t, nr, false, *static_cast<ZeitraumEintrag *>(li->Data));
        };
    }

    // Reads the parts in a fixed order and stops at the first one that fails, leaving the later
    // parts unloaded.
    bool lade(TIniFile2 &Ini)
    {
        prog = Ini.ReadString(QStringLiteral("Info"), QStringLiteral("Prog"), QString());
        www = Ini.ReadString(QStringLiteral("Info"), QStringLiteral("www"), QString());
        treenode = Ini.ReadInt64(QStringLiteral("Allgemein"), QStringLiteral("Treenode"), 0);
        return FensterLaden(Ini, fenster) && projekt.Laden(Ini)
               && baum.LoadItemsFromIni(Ini, QString(), false)
               && zeiten.LoadItemsFromIni(Ini, QStringLiteral("p"), false);
    }
    // The order of the writes decides the order of the sections in the file, which the byte
    // comparison checks.
    void speichere(TIniFile2 &Ini)
    {
        Ini.WriteString(QStringLiteral("Info"), QStringLiteral("Prog"), prog);
        Ini.WriteString(QStringLiteral("Info"), QStringLiteral("www"), www);
        Ini.WriteInt64(QStringLiteral("Allgemein"), QStringLiteral("Version"), 1);
        Ini.WriteInt64(QStringLiteral("Allgemein"), QStringLiteral("Treenode"), treenode);
        projekt.Speichern(Ini);
        baum.SaveItemsToIni(Ini, QString());
        zeiten.SaveItemsToIni(Ini, QStringLiteral("p"));
        FensterSpeichern(Ini, fenster);
    }
    // Returns the file's bytes, or an empty array if the file cannot be opened.
    QByteArray datei(const QString &Name) const
    {
        QFile f(ordner.filePath(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir ordner;
    test::HostedView baumView;
    test::HostedView zeitenView;
    ListViewCore &baum = baumView.view;
    ListViewCore &zeiten = zeitenView.view;
    QString prog;
    QString www;
    qint64 treenode = 0;
    tProjekt projekt;
    QList<tFenster> fenster;
    std::vector<std::unique_ptr<tEtage>> etagen;
    std::vector<std::unique_ptr<tRaum>> raeume;
    std::vector<std::unique_ptr<ZeitraumEintrag>> eintraege;
};

TEST_F(ExampleProjectTest, ReadAndWrittenThroughTheViewsGivesTheSameBytes)
{
    const QString pfad = ordner.filePath(QStringLiteral("beispiel.frg"));
    // The sample is written, loaded, cleared from the store, written again from the views and
    // closed to disk; the file must then match the original.
    ASSERT_TRUE(test::schreibeBeispielprojekt(pfad));
    const QByteArray original = datei(QStringLiteral("beispiel.frg"));
    {
        TIniFile2 ini(pfad);
        ASSERT_EQ(ini.loadStatus(), IniLoadStatus::Loaded);
        ASSERT_TRUE(lade(ini));
        ini.Clear();
        speichere(ini);
        ASSERT_TRUE(ini.Close());
    }
    const QByteArray kopie = datei(QStringLiteral("beispiel.frg"));
    // The Latin-1 comparison gives a readable diff on failure, and the byte comparison follows it.
    EXPECT_EQ(QString::fromLatin1(kopie), QString::fromLatin1(original));
    EXPECT_TRUE(kopie == original);

    EXPECT_EQ(test::treeLines(baum),
              (QStringList{QStringLiteral("VDI 2078"),
                           QStringLiteral("  Zeichensaal"),
                           QStringLiteral("DIN 4701"),
                           QStringLiteral("  01 Hobbyraum"),
                           QStringLiteral("  05 Schlafzimmer")}));
    // The fifth row is a room of the second floor, and its Etage points at that floor's object.
    EXPECT_EQ(static_cast<tRaum *>(baum.Items().GetItem(4)->Data)->Etage, etagen[1].get());
    ASSERT_EQ(zeiten.ItemCount(), 1);
    EXPECT_EQ(static_cast<ZeitraumEintrag *>(zeiten.FirstItem()->Data)->uhrbis, 24);
}

TEST_F(ListViewIniTest, TextsOutsideTheCodePageSettleAfterTheFirstSave)
{
    // Ω lies outside the code page and is written as ?, while € is kept, and a line break becomes
    // two spaces. Loading that result and saving it again changes nothing.
    view.AddItem(QStringLiteral("Ω-Raum €"));
    view.AddItem(QStringLiteral("zwei\r\nZeilen"));
    TIniFile2 first;
    view.SaveItemsToIni(first, QString());
    EXPECT_EQ(first.ReadString(QStringLiteral("0"), QStringLiteral("Text"), {}),
              QStringLiteral("?-Raum €|"));
    EXPECT_EQ(first.ReadString(QStringLiteral("1"), QStringLiteral("Text"), {}),
              QStringLiteral("zwei  Zeilen|"));

    test::HostedView again;
    test::addColumns(again.view, 1);
    ASSERT_TRUE(again.view.LoadItemsFromIni(first, QString(), false));
    TIniFile2 second;
    again.view.SaveItemsToIni(second, QString());
    EXPECT_EQ(second.Lines(), first.Lines());
}

} // namespace
} // namespace frigano
