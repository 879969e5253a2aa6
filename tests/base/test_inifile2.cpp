/*
 * Tests TIniFile2, a line store of an ini file: the file is read when the store is made, plain or
 * packed, and written back by Close or by the destructor only when the store is modified. Reads
 * and writes match headers and keys exactly but for case. New keys go in front of a section's
 * trailing empty line, and lines are saved with CR LF and through the code page. Later tests
 * compare the store's indexed reads with a plain scan of its lines, run long random sequences
 * whose saved files must hash to one digest, and check that KeysOnce and SectionDigest agree with
 * the usual writes. Files that cannot be read or unpacked are never written over.
 */
#include "base/inifile2.h"

#include "base/codec1252.h"
#include "base/numformat.h"
#include "base/packer.h"
#include "base/stringlib.h"

#include "support/fakes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

using namespace frigano;

namespace {

class IniTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Only the path is set; each test writes the file itself or leaves it absent.
        file = tmp.filePath(QStringLiteral("test.ini"));
    }

    // An ASSERT in this void helper leaves only the helper, but the failure still marks the test
    // as failed.
    void writeFile(const QByteArray &bytes) const
    {
        QFile f(file);
        // Truncate makes a shorter content replace a longer one completely.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray readFile() const
    {
        QFile f(file);
        // "<missing>" keeps an absent file apart from an empty one in comparisons.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static QByteArray unpacked(const QByteArray &block)
    {
        QByteArray out;
        // A block that fails to unpack is reported here and gives whatever unpackBytes left in
        // out.
        EXPECT_TRUE(unpackBytes(block, out));
        return out;
    }

    QTemporaryDir tmp;
    QString file;
};

// Names at the edges of the store's rules: equal but for case, beyond ASCII, beyond the code
// page, "=" in a key, a leading blank.
const QString kWriteSections[] = {QStringLiteral("A"),
                                  QStringLiteral("a"),
                                  QStringLiteral("Raum 1"),
                                  QStringLiteral("ärger"),
                                  QStringLiteral("Ω"),
                                  QStringLiteral("List")};
// Keys equal but for case, beyond ASCII as well ("GebäudeH"), and beyond the code page. "a=b"
// would be read back as key "a" by a line split at the first "=", and " k" has a leading blank.
const QString kWriteIdents[] = {QStringLiteral("k"),
                                QStringLiteral("K"),
                                QStringLiteral("Wand0_Breite"),
                                QStringLiteral("a=b"),
                                QStringLiteral("GebäudeH"),
                                QStringLiteral("GEBÄUDEH"),
                                QStringLiteral("€uro"),
                                QStringLiteral("Ω"),
                                QStringLiteral(" k")};

// One write, with section, key and value given as UTF-8.
struct Write
{
    const char *section;
    const char *ident;
    const char *value;
};

} // namespace

// Each row starts from its own file, or none, applies its writes in order and compares the saved
// bytes. A new section gets a separating empty line unless the last line is already empty. A key
// line with a blank before "=" and a header with a trailing blank count as different. A line break
// in a value becomes a blank, so CR LF becomes two blanks. Text beyond ASCII is saved through the
// code page, so each of the two UTF-8 encoded letters at the end of the long value comes out as a
// single byte.
TEST_F(IniTest, WritesKeepTheFileLayout)
{
    struct Case
    {
        const char *what;
        const char *initial; // nullptr: no file
        std::vector<Write> writes;
        QByteArray saved;
    } const cases[] = {
            {"new keys go to the end of their section, in front of the separator",
             nullptr,
             {{"A", "x", "1"}, {"B", "y", "2"}, {"A", "z", "3"}},
             "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
            {"a present key is replaced in place",
             "[A]\r\nx=1\r\ny=2\r\n",
             {{"A", "x", "9"}},
             "[A]\r\nx=9\r\ny=2\r\n"},
            {"the first of two equal keys is replaced",
             "[A]\r\nk=1\r\nk=2\r\n",
             {{"A", "k", "3"}},
             "[A]\r\nk=3\r\nk=2\r\n"},
            {"a new section after a key line gets an empty line",
             "[A]\r\nx=1\r\n",
             {{"B", "y", "2"}},
             "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
            {"no second empty line when the last line is empty",
             "[A]\r\nx=1\r\n\r\n",
             {{"B", "y", "2"}},
             "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
            {"headers and keys match ignoring case",
             "[ALLGEMEIN]\r\nDATEI=a\r\n",
             {{"Allgemein", "Datei", "b"}},
             "[ALLGEMEIN]\r\nDatei=b\r\n"},
            {"a header with a trailing blank is another section",
             "[A] \r\nx=1\r\n",
             {{"A", "x", "2"}},
             "[A] \r\nx=1\r\n\r\n[A]\r\nx=2\r\n"},
            {"a key with a blank before = is another key",
             "[A]\r\nx =1\r\n",
             {{"A", "x", "2"}},
             "[A]\r\nx =1\r\nx=2\r\n"},
            {"a section running into the next header",
             "[A]\r\nx=1\r\n[B]\r\n",
             {{"A", "y", "2"}},
             "[A]\r\nx=1\r\ny=2\r\n[B]\r\n"},
            {"empty lines inside a section are passed over",
             "[A]\r\nx=1\r\n\r\ny=2\r\n\r\n[B]\r\n",
             {{"A", "y", "3"}, {"A", "z", "4"}},
             "[A]\r\nx=1\r\n\r\ny=3\r\nz=4\r\n\r\n[B]\r\n"},
            {"CR LF, LF and CR end lines; saved with CR LF",
             "[A]\nx=1\ry=2\r\n",
             {{"A", "z", "3"}},
             "[A]\r\nx=1\r\ny=2\r\nz=3\r\n"},
            {"line breaks in a value become blanks",
             nullptr,
             {{"A", "x", "a\r\n[B]\nb=1\rc"}},
             "[A]\r\nx=a  [B] b=1 c\r\n"},
            {"line breaks anywhere in a long value become blanks",
             nullptr,
             {{"A", "Wand12_Breite", "abcdefg\rhijklm\nopqrstu\r\nvw \xC3\xA4\xC3\xB6\n"}},
             "[A]\r\nWand12_Breite=abcdefg hijklm opqrstu  vw \xE4\xF6 \r\n"},
            {"blanks are kept and = in a value stays",
             nullptr,
             {{"A", "x", " a = b "}},
             "[A]\r\nx= a = b \r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A row with no initial file must start without one, so the previous row's file goes
        // first.
        QFile::remove(file);
        if (c.initial) {
            writeFile(c.initial);
        }
        TIniFile2 ini(file);
        for (const Write &w : c.writes) {
            ini.WriteString(QString::fromUtf8(w.section),
                            QString::fromUtf8(w.ident),
                            QString::fromUtf8(w.value));
        }
        // The writes modified the store, so Close saves and reports success.
        EXPECT_TRUE(ini.Close());
        EXPECT_EQ(readFile(), c.saved);
    }
}

// A present key returns its text after the first "=", blanks kept, and the first of two equal keys
// wins. "Datei " with a trailing blank, "[B] ", "k =" and "[ D]" match nothing and give the
// default. Case is ignored beyond ASCII too, so "ÄRGER" finds "[ärger]".
TEST_F(IniTest, ReadsMatchSectionAndKeyExactlyButForCase)
{
    writeFile(toAnsi(QStringLiteral("[ALLGEMEIN]\r\nDATEI=C:=x\r\nLeer=\r\nt=a b  \r\n\r\n"
                                    "Zahl=12,7\r\ndup=1\r\ndup=2\r\n"
                                    "[B] \r\nk=1\r\n[C]\r\nk =1\r\n[ D]\r\nk=1\r\n"
                                    "[ärger]\r\nk=ä\r\n")));
    TIniFile2 ini(file);
    EXPECT_EQ(ini.loadStatus(), IniLoadStatus::Loaded);
    EXPECT_FALSE(ini.Packed());
    struct Case
    {
        const char *section;
        const char *ident;
        QString value;
    } const cases[] = {
            {"Allgemein", "Datei", QStringLiteral("C:=x")},
            {"allgemein", "datei", QStringLiteral("C:=x")},
            {"Allgemein", "Leer", QString()},
            {"Allgemein", "t", QStringLiteral("a b  ")},
            {"Allgemein", "Zahl", QStringLiteral("12,7")},
            {"Allgemein", "dup", QStringLiteral("1")},
            {"Allgemein", "k", QStringLiteral("def")},
            {"Allgemein", "Datei ", QStringLiteral("def")},
            {"B", "k", QStringLiteral("def")},
            {"C", "k", QStringLiteral("def")},
            {"D", "k", QStringLiteral("def")},
            {"ÄRGER", "K", QStringLiteral("ä")},
            {"Fehlt", "k", QStringLiteral("def")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.ident);
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.section),
                                 QString::fromUtf8(c.ident),
                                 QStringLiteral("def")),
                  c.value);
    }

    const QString a = QStringLiteral("Allgemein");
    // An empty value reads as true, while a missing key gives the default.
    EXPECT_TRUE(ini.ReadBool(a, QStringLiteral("Leer"), false));
    EXPECT_FALSE(ini.ReadBool(a, QStringLiteral("fehlt"), false));
    EXPECT_TRUE(ini.ReadBool(a, QStringLiteral("fehlt"), true));
    // A present value that is no number gives -1 instead of the default: empty and "C:=x" both do.
    // "12,7" reads as 12, the number ending at the comma.
    EXPECT_EQ(ini.ReadInt64(a, QStringLiteral("Leer"), 5), -1);
    EXPECT_EQ(ini.ReadInt64(a, QStringLiteral("Zahl"), 5), 12);
    EXPECT_EQ(ini.ReadInt64(a, QStringLiteral("Datei"), 5), -1);
    EXPECT_EQ(ini.ReadInt64(a, QStringLiteral("fehlt"), -7), -7);
    EXPECT_NEAR(ini.ReadFloat(a, QStringLiteral("Zahl"), 0.0), 12.7, 1e-12);
    // The default of ReadFloat comes back rounded to three places: 1.23456 gives 1.235, and in the
    // next test -2.0004 gives -2.0.
    EXPECT_NEAR(ini.ReadFloat(a, QStringLiteral("fehlt"), 1.23456), 1.235, 1e-12);
    // Reads never mark the store as modified.
    EXPECT_FALSE(ini.Modified());
    EXPECT_TRUE(ini.Close());
}

TEST_F(IniTest, StoredFloatsUseDecimalCommaWhateverTheLocale)
{
    setNumberFormat(NumberFormat::english());
    writeFile("[A]\r\nf=1.234,5\r\ng=12,7\r\n");
    TIniFile2 ini(file);
    EXPECT_NEAR(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("g"), 0.0), 12.7, 1e-12);
    // "." is no thousand separator in stored numbers: the number ends at the second point.
    EXPECT_NEAR(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("f"), 0.0), 1.234, 1e-12);
    EXPECT_NEAR(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("x"), -2.0004), -2.0, 1e-12);
    ini.WriteFloat(QStringLiteral("A"), QStringLiteral("h"), 0.5, 1, 0.0);
    ini.WriteFloat(QStringLiteral("A"), QStringLiteral("i"), 1234.5, -3, 0.0);
    ini.WriteFloat(QStringLiteral("A"), QStringLiteral("j"), -0.125, 2, 0.0);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("h"), QString()),
              QStringLiteral("0,5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("i"), QString()),
              QStringLiteral("1234,5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("j"), QString()),
              QStringLiteral("-0,13"));
}

// A float equal to its default writes no line. Writing it for an absent key does not modify the
// store. Writing it for a present key takes every matching line away: "f=2,5" and "F=3" both go,
// since the read afterwards would otherwise find "F=3". ExchangeFloat outside read mode writes the
// same way, so "g=1" goes too, and only the bare header is saved.
TEST_F(IniTest, FloatEqualToDefaultLeavesNoLine)
{
    writeFile("[A]\r\nf=2,5\r\nF=3\r\ng=1\r\n");
    TIniFile2 ini(file);
    ini.WriteFloat(QStringLiteral("A"), QStringLiteral("x"), 1.0, 1, 1.0);
    EXPECT_FALSE(ini.Modified());

    // An older value of the key would otherwise be read back in place of the default.
    ini.WriteFloat(QStringLiteral("A"), QStringLiteral("f"), 1.0, 1, 1.0);
    EXPECT_TRUE(ini.Modified());
    EXPECT_NEAR(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("f"), 1.0), 1.0, 1e-12);

    double value = 1.2;
    ini.ExchangeFloat(QStringLiteral("A"), QStringLiteral("g"), value, 1, 1.2);
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(readFile(), QByteArray("[A]\r\n"));
}

// A write modifies the store even when the value is unchanged. The destructor then saves, turning
// LF into CR LF, and logs the saved file. A cleared store saves as an empty file.
TEST_F(IniTest, EveryWriteMarksTheStoreModified)
{
    writeFile("[A]\nx=1\n");
    {
        TIniFile2 ini(file);
        EXPECT_FALSE(ini.Modified());
        ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
        EXPECT_TRUE(ini.Modified());
    }
    EXPECT_EQ(readFile(), QByteArray("[A]\r\nx=1\r\n"));
    EXPECT_TRUE(debug.lines.contains(QStringLiteral("tinifile2.saved: ") + file));

    writeFile("[A]\r\nx=1\r\n");
    {
        TIniFile2 ini(file);
        ini.Clear();
        EXPECT_TRUE(ini.IsEmpty());
    }
    EXPECT_EQ(readFile(), QByteArray());
}

// A store that was only read leaves the file as it was, LF lines included. A store without a file
// keeps its writes in memory only. Close still succeeds, after which it is inactive and reads give
// the default. No file appears in the folder.
TEST_F(IniTest, UnmodifiedStoreAndStoreWithoutFileAreNotSaved)
{
    writeFile("[A]\nx=1\n");
    {
        TIniFile2 ini(file);
        EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("x"), QString()),
                  QStringLiteral("1"));
    }
    EXPECT_EQ(readFile(), QByteArray("[A]\nx=1\n"));

    TIniFile2 memory;
    memory.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_TRUE(memory.Modified());
    EXPECT_TRUE(memory.Close());
    EXPECT_FALSE(memory.Active());
    EXPECT_EQ(memory.ReadString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("test.ini")});
}

// Discard drops all changes and deactivates the store, so neither Close nor the destructor writes
// the file.
TEST_F(IniTest, DiscardedStoreLeavesTheFileAsItWas)
{
    writeFile("[A]\nx=1\n");
    {
        TIniFile2 ini(file);
        ini.Clear();
        ini.WriteString(QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("2"));
        ini.Discard();
        EXPECT_FALSE(ini.Active());
        EXPECT_TRUE(ini.Close());
    }
    EXPECT_EQ(readFile(), QByteArray("[A]\nx=1\n"));
}

// A write with an empty key changes nothing and sends one info request naming the section.
TEST_F(IniTest, EmptyKeyNameIsRefused)
{
    TIniFile2 ini(file);
    ini.WriteString(QStringLiteral("A"), QString(), QStringLiteral("1"));
    EXPECT_FALSE(ini.Modified());
    EXPECT_TRUE(ini.IsEmpty());
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("info"));
    EXPECT_EQ(ui.requests[0].text, QStringLiteral("tinifile2.writestring: A.ident ist leer"));
}

// EraseSection removes the header and every line through the section's last key line, including
// empty lines between keys. Empty lines after that key stay, which leaves one empty line between
// the neighbours. A section not present changes nothing and leaves the store unmodified. The
// section is matched ignoring case, so "b" erases "[B]".
TEST_F(IniTest, EraseSectionKeepsOneEmptyLineBetweenNeighbours)
{
    const QByteArray three = "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n";
    struct Case
    {
        const char *what;
        QByteArray initial;
        const char *section;
        QByteArray saved; // empty with modified = false: file untouched
        bool modified;
    } const cases[] = {
            {"only section", "[A]\r\na=1\r\n", "A", "", true},
            {"middle section", three, "b", "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n", true},
            {"first section", three, "A", "\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n", true},
            {"last section", three, "C", "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n", true},
            // b=2 is read as A's key, so it goes with A.
            {"erase runs over an empty line inside the section",
             "[A]\r\na=1\r\n\r\nb=2\r\n",
             "A",
             "",
             true},
            {"a key after the empty line goes with its section",
             "[A]\r\na=1\r\n\r\nb=2\r\n\r\n[C]\r\nc=1\r\n",
             "A",
             "\r\n[C]\r\nc=1\r\n",
             true},
            {"erase stops at a header without empty line",
             "[A]\r\na=1\r\n[B]\r\nb=1\r\n",
             "A",
             "[B]\r\nb=1\r\n",
             true},
            {"absent section", three, "D", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.initial);
        TIniFile2 ini(file);
        ini.EraseSection(QString::fromUtf8(c.section));
        EXPECT_EQ(ini.Modified(), c.modified);
        EXPECT_TRUE(ini.Close());
        // Where the store stays unmodified, the file must still hold its initial bytes.
        EXPECT_EQ(readFile(), c.modified ? c.saved : c.initial);
    }
}

// A key written to a section that ends the file lands after the empty line left by an erased
// last section; erasing its section must take it along, not hand it to the section above.
TEST_F(IniTest, ErasedSectionTakesTheKeysWrittenAfterAnEmptyLine)
{
    // Traced: the three writes give "[Z] z=1, empty, [A] k=1, empty, [B] x=1"; erasing B leaves
    // the empty line after k=1 last. Writing m to A, now the last section, puts m=2 after that
    // empty line and the read still finds it under A. Erasing A then removes through m=2, so Z
    // gets no m and only "[Z] z=1" and its empty line are saved.
    writeFile("");
    TIniFile2 ini(file);
    ini.WriteString(QStringLiteral("Z"), QStringLiteral("z"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("1"));
    ini.EraseSection(QStringLiteral("B"));
    ini.WriteInt64(QStringLiteral("A"), QStringLiteral("m"), 2);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("m"), QString()), u"2");
    ini.EraseSection(QStringLiteral("A"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Z"), QStringLiteral("m"), QStringLiteral("-")), u"-");
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(readFile(), "[Z]\r\nz=1\r\n\r\n");
}

TEST_F(IniTest, SectionCacheStaysValidAfterErase)
{
    writeFile("[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n[c]\r\nc=1\r\n");
    TIniFile2 ini(file);
    ini.EraseSection(QStringLiteral("B"));
    EXPECT_EQ(ini.SectionIndex(), 3);
    EXPECT_EQ(ini.SectionName(), QStringLiteral("c"));
    ini.WriteString(QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("4"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("9"));
    // "C" finds "[c]" ignoring case, so e=5 lands behind d=4 in the same section.
    ini.WriteString(QStringLiteral("C"), QStringLiteral("e"), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("Z"), QString()),
              QStringLiteral("9"));
    EXPECT_TRUE(ini.Close());
    EXPECT_EQ(readFile(), QByteArray("[A]\r\na=1\r\nz=9\r\n\r\n[c]\r\nc=1\r\nd=4\r\ne=5\r\n"));
}

namespace {

// Its member defaults double as the defaults of each exchange.
struct RoomRecord
{
    QString name = QStringLiteral("Raum");
    bool active = false;
    int count = 3;
    double factor = 1.5;
};

// One routine for both directions: each Exchange call writes the field or reads it, as
// ExchangeRead decides.
void exchange(TIniFile2 &ini, const QString &section, RoomRecord &r)
{
    const RoomRecord d;
    ini.ExchangeString(section, QStringLiteral("Name"), r.name, d.name);
    ini.ExchangeBool(section, QStringLiteral("Aktiv"), r.active, d.active);
    ini.ExchangeInteger(section, QStringLiteral("Anzahl"), r.count, d.count);
    ini.ExchangeFloat(section, QStringLiteral("Faktor"), r.factor, 2, d.factor);
}

} // namespace

TEST_F(IniTest, ExchangeWritesAndReadsRecords)
{
    {
        TIniFile2 ini(file);
        // A new store starts in write mode.
        EXPECT_FALSE(ini.ExchangeRead());
        RoomRecord first{QStringLiteral("Büro = 1"), true, -42, 2.254};
        // Only the float at its default leaves no line; the string, bool and integer at their
        // defaults are written.
        RoomRecord second; // all defaults: the float is left out
        exchange(ini, QStringLiteral("Raum1"), first);
        exchange(ini, QStringLiteral("Raum2"), second);
        EXPECT_TRUE(ini.Close());
    }
    // 2.254 at two places is "2,25", and bools are saved as 1 and 0.
    EXPECT_EQ(readFile(),
              toAnsi(QStringLiteral("[Raum1]\r\nName=Büro = 1\r\nAktiv=1\r\nAnzahl=-42\r\n"
                                    "Faktor=2,25\r\n\r\n[Raum2]\r\nName=Raum\r\nAktiv=0\r\n"
                                    "Anzahl=3\r\n")));

    TIniFile2 ini(file);
    ini.setExchangeRead(true);
    RoomRecord first{QString(), false, 0, 0.0};
    RoomRecord second{QString(), true, 0, 0.0};
    RoomRecord missing{QString(), true, 0, 0.0};
    exchange(ini, QStringLiteral("Raum1"), first);
    exchange(ini, QStringLiteral("Raum2"), second);
    // A missing key or a missing section gives the default, overwriting the preset field, as the
    // presets true and 0 show.
    exchange(ini, QStringLiteral("Raum3"), missing);
    EXPECT_EQ(first.name, QStringLiteral("Büro = 1"));
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.count, -42);
    EXPECT_NEAR(first.factor, 2.25, 1e-12);
    for (const RoomRecord *r : {&second, &missing}) {
        EXPECT_EQ(r->name, QStringLiteral("Raum"));
        EXPECT_FALSE(r->active);
        EXPECT_EQ(r->count, 3);
        EXPECT_NEAR(r->factor, 1.5, 1e-12);
    }
    // Reading through Exchange never modifies the store.
    EXPECT_FALSE(ini.Modified());
}

// A stored integer outside 32 bits gives the default and one debug line naming "A.big" and the
// text read, so two lines for "big" and "low". The 32-bit minimum itself is accepted.
TEST_F(IniTest, ExchangeIntegerOutside32BitsGivesDefault)
{
    writeFile("[A]\r\nbig=4294967296\r\nlow=-2147483649\r\nmin=-2147483648\r\n");
    TIniFile2 ini(file);
    ini.setExchangeRead(true);
    int value = 0;
    ini.ExchangeInteger(QStringLiteral("A"), QStringLiteral("big"), value, 7);
    EXPECT_EQ(value, 7);
    ini.ExchangeInteger(QStringLiteral("A"), QStringLiteral("low"), value, 8);
    EXPECT_EQ(value, 8);
    ini.ExchangeInteger(QStringLiteral("A"), QStringLiteral("min"), value, 9);
    EXPECT_EQ(value, std::numeric_limits<int>::min());
    ASSERT_EQ(debug.lines.size(), 2);
    EXPECT_TRUE(debug.lines[0].contains(QStringLiteral("A.big")));
    EXPECT_TRUE(debug.lines[0].contains(QStringLiteral("4294967296")));
}

TEST_F(IniTest, PackedFileRoundTrip)
{
    {
        TIniFile2 ini(file);
        // Set before any write, so the saved file is packed.
        ini.setPacked(true);
        ini.WriteString(QStringLiteral("Info"), QStringLiteral("Titel"), QStringLiteral("Büro"));
        ini.WriteInt64(QStringLiteral("Info"), QStringLiteral("Nr"), 12);
        EXPECT_TRUE(ini.Close());
    }
    const QByteArray saved = readFile();
    // A packed save begins with "vovare", and the block unpacks to the plain text in the code
    // page.
    EXPECT_TRUE(saved.startsWith("vovare"));
    EXPECT_EQ(unpacked(saved), toAnsi(QStringLiteral("[Info]\r\nTitel=Büro\r\nNr=12\r\n")));

    TIniFile2 ini(file);
    EXPECT_EQ(ini.loadStatus(), IniLoadStatus::Loaded);
    // Reopening detects the packing and reads the keys as in a plain file.
    EXPECT_TRUE(ini.Packed());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Info"), QStringLiteral("Titel"), QString()),
              QStringLiteral("Büro"));
    EXPECT_EQ(ini.ReadInt64(QStringLiteral("Info"), QStringLiteral("Nr"), 0), 12);
}

// A block behind the three letters "VOV" is read as packed, but the save writes a new packed file
// from offset zero, starting with "vovare".
TEST_F(IniTest, BlockAfterThreeLettersIsSavedFromOffsetZero)
{
    writeFile("VOV" + packBytes("[A]\r\nx=1\r\n"));
    TIniFile2 ini(file);
    EXPECT_EQ(ini.loadStatus(), IniLoadStatus::Loaded);
    EXPECT_TRUE(ini.Packed());
    EXPECT_EQ(ini.Lines(), (QStringList{QStringLiteral("[A]"), QStringLiteral("x=1")}));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
    EXPECT_TRUE(ini.Close());
    const QByteArray saved = readFile();
    EXPECT_TRUE(saved.startsWith("vovare"));
    EXPECT_EQ(unpacked(saved), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
}

// A file that starts like a packed one but does not unpack is never written. In read and in
// overwrite mode alike, the status is UnpackFailed and Packed is set. Close returns false after a
// write, and the bytes stay as they were.
TEST_F(IniTest, UnreadableFileIsNeverSavedOver)
{
    QByteArray text = "[A]\r\n";
    for (int i = 0; i < 50; ++i) {
        text += "key" + QByteArray::number(i * 7919) + "=" + QByteArray::number(i) + "\r\n";
    }
    QByteArray damaged = packBytes(text);
    // Fifty keys make the block longer than 60 bytes, so byte 40 lies inside it.
    ASSERT_GT(damaged.size(), 60);
    damaged[40] = char(damaged.at(40) ^ 0x5A); // inside the code, behind the 33 header bytes
    QByteArray truncated = packBytes(QByteArray("[A]\r\nx=1\r\n"));
    // Cut to 20 bytes, the block lacks the end of its code.
    truncated.truncate(20);
    struct Case
    {
        const char *what;
        QByteArray content;
    } const cases[] = {
            {"plain text beginning with the pack letters", "vovo=1\r\n"},
            {"block with damaged code", damaged},
            {"block after three letters, cut short", "VOV" + truncated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.content);
        for (const IniOpen open : {IniOpen::Read, IniOpen::Overwrite}) {
            TIniFile2 ini(file, open);
            EXPECT_EQ(ini.loadStatus(), IniLoadStatus::UnpackFailed);
            EXPECT_TRUE(ini.Packed());
            ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
            EXPECT_FALSE(ini.Close());
            EXPECT_EQ(readFile(), c.content);
        }
    }

    // A folder in place of the file cannot be read.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("dir.ini")));
    TIniFile2 ini(tmp.filePath(QStringLiteral("dir.ini")));
    // A folder at the file's path gives ReadFailed, and Close neither writes nor removes the
    // folder.
    EXPECT_EQ(ini.loadStatus(), IniLoadStatus::ReadFailed);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
    EXPECT_FALSE(ini.Close());
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("dir.ini"))).isDir());
}

// A store opened to overwrite its file reads and unpacks it but keeps no line: what is
// written is the whole new file, packed as the old one was.
TEST_F(IniTest, OverwriteKeepsNoLineOfTheReadableFile)
{
    writeFile(packBytes("[Alt]\r\nx=1\r\n"));
    TIniFile2 ini(file, IniOpen::Overwrite);
    EXPECT_EQ(ini.loadStatus(), IniLoadStatus::Loaded);
    EXPECT_TRUE(ini.Packed());
    EXPECT_TRUE(ini.IsEmpty());
    ini.WriteString(QStringLiteral("Neu"), QStringLiteral("y"), QStringLiteral("2"));
    ASSERT_TRUE(ini.Close());

    // The saved file holds only the new section, so none of the old lines came along.
    TIniFile2 back(file);
    EXPECT_EQ(back.Lines(), (QStringList{QStringLiteral("[Neu]"), QStringLiteral("y=2")}));
}

// Saving to a read-only file fails with one warning dialog, having only an OK button and naming
// the file, and the file keeps its bytes.
TEST_F(IniTest, WriteProtectedFileIsNotSaved)
{
    writeFile("[A]\r\nx=1\r\n");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TIniFile2 ini(file);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
    EXPECT_FALSE(ini.Close());
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("dlg"));
    EXPECT_EQ(ui.requests[0].messageKind, mk_Warnung);
    EXPECT_EQ(ui.requests[0].buttons, QString::number(mbOK));
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral("Die Datei ") + file
                      + QStringLiteral(" ist schreibgeschützt. Nicht gespeichert."));
    EXPECT_EQ(readFile(), QByteArray("[A]\r\nx=1\r\n"));
}

// A file in a missing folder gives NoFile. Saving fails without creating the folder and sends one
// error request whose text begins with the file's name.
TEST_F(IniTest, FailedWriteIsReported)
{
    const QString name = tmp.filePath(QStringLiteral("missing/test.ini"));
    TIniFile2 ini(name);
    EXPECT_EQ(ini.loadStatus(), IniLoadStatus::NoFile);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_FALSE(ini.Close());
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("missing"))));
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].messageKind, int(mk_Fehler));
    EXPECT_TRUE(
            ui.requests[0].text.startsWith(QStringLiteral("Die Datei ") + name
                                           + QStringLiteral(" konnte nicht gespeichert werden")))
            << ui.requests[0].text.toStdString();
}

// What a read finds by scanning the lines as the file format defines it: the first header
// that matches, then the first matching key line up to the next header.
QString gescannt(const QStringList &lines, const QString &section, const QString &ident)
{
    // Header and key are upper-cased with ansiUpper, as the store compares them, and the key
    // includes its "=".
    const QString header = ansiUpper(u'[' + section + u']');
    const QString key = ansiUpper(ident + u'=');
    qsizetype i = 0;
    // The scan stops at the first header equal to the one sought, ignoring case.
    while (i < lines.size() && !(lines[i].startsWith(u'[') && ansiUpper(lines[i]) == header)) {
        ++i;
    }
    // Key lines are looked at up to the next line starting with "[", empty and garbage lines
    // included.
    for (++i; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        // A line's key is its text through its first "=": "a=b=4" has key "a=", so ident "a=b",
        // giving "A=B=", never matches.
        if (eq >= 0 && ansiUpper(lines[i].left(eq + 1)) == key) {
            // key.size() equals eq + 1 here, so the value is everything after the first "=".
            return lines[i].mid(key.size());
        }
    }
    // The same marker the test passes as default, so a key missing for both compares equal.
    return QStringLiteral("<fehlt>");
}

TEST_F(IniTest, IndexedReadsAgreeWithAScanAfterEveryChange)
{
    // A fixed seed makes every run take the same sequence of files and operations.
    std::mt19937 rng(17u);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    // Long names too, which are hashed and compared four characters at a time: equal but for
    // case, one a prefix of another, "=" or a character beyond ASCII after the first four.
    const QString sections[] = {QStringLiteral("A"),
                                QStringLiteral("a"),
                                QStringLiteral("B"),
                                QStringLiteral("C"),
                                QStringLiteral("ä"),
                                QStringLiteral("Raum_1234"),
                                QStringLiteral("raum_1234"),
                                QStringLiteral("Raum_123")};
    const QString idents[] = {QStringLiteral("k"),
                              QStringLiteral("K"),
                              QStringLiteral("x"),
                              QStringLiteral("a=b"),
                              QStringLiteral(" k"),
                              QStringLiteral("ä"),
                              QStringLiteral("Wand12_Breite"),
                              QStringLiteral("wand12_breitE"),
                              QStringLiteral("Wand12_Breit"),
                              QStringLiteral("Wand12=Breite"),
                              QStringLiteral("Wand12_Bräite"),
                              QStringLiteral("Wand12_Br\U0001F600")};
    // Lines of the file: headers, keys with and without "=", duplicates and near-duplicates, empty
    // lines, garbage, a lone "[" and a key with an empty name.
    const char *fileLines[] = {"[A]",
                               "[b]",
                               "[C]",
                               "[Ä]",
                               "\xC4=7",
                               "k=1",
                               "K=2",
                               "x=3",
                               "a=b=4",
                               " k=5",
                               "",
                               "",
                               "garbage",
                               "[",
                               "=6",
                               "[RAUM_1234]",
                               "[Raum_123]",
                               "WAND12_BREITE=8",
                               "Wand12_Breite =9",
                               "wand12=breite=10",
                               "Wand12_Br\xC4ite=11",
                               "Wand12_Br?=12"};

    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QByteArray content;
        for (int i = pick(30); i > 0; --i) {
            content += QByteArray(fileLines[pick(std::size(fileLines))]) + "\r\n";
        }
        writeFile(toAnsi(fromAnsi(content)));
        TIniFile2 ini(file);
        for (int op = 0; op < 30; ++op) {
            const QString &s = sections[pick(std::size(sections))];
            const QString &k = idents[pick(std::size(idents))];
            switch (pick(6)) {
            case 0:
            case 1:
                ini.WriteString(s, k, QString::number(op));
                break;
            case 2:
                // With a default of 1.0 and a value of 0 or 1, about half of these writes take the
                // key's lines away.
                ini.WriteFloat(s, k, double(pick(2)), 0, 1.0);
                break;
            case 3: {
                // An erase changes no other section's keys.
                QStringList others;
                for (const QString &rs : sections) {
                    for (const QString &rk : idents) {
                        // Rows of the erased section keep an empty placeholder so the indices of
                        // the two loops line up.
                        others << (ansiUpper(rs) == ansiUpper(s)
                                           ? QString()
                                           : ini.ReadString(rs, rk, QStringLiteral("<fehlt>")));
                    }
                }
                ini.EraseSection(s);
                qsizetype n = 0;
                for (const QString &rs : sections) {
                    for (const QString &rk : idents) {
                        const QString vorher = others.at(n++);
                        if (ansiUpper(rs) != ansiUpper(s)) {
                            ASSERT_EQ(ini.ReadString(rs, rk, QStringLiteral("<fehlt>")), vorher)
                                    << "erase [" << s.toStdString() << "] changed ["
                                    << rs.toStdString() << "] " << rk.toStdString();
                        }
                    }
                }
                break;
            }
            case 4:
                ini.ReadString(s, k, QString());
                break;
            default:
                if (pick(10) == 0) {
                    ini.Clear();
                }
                break;
            }
            // Another section's name empties the one-entry cache, so that each read below
            // looks its section up afresh.
            ini.FindSection(QStringLiteral("-"));
            for (const QString &rs : sections) {
                for (const QString &rk : idents) {
                    // Every section and key must read as the scan of the current lines finds it,
                    // after each operation.
                    ASSERT_EQ(ini.ReadString(rs, rk, QStringLiteral("<fehlt>")),
                              gescannt(ini.Lines(), rs, rk))
                            << "op " << op << " [" << rs.toStdString() << "] " << rk.toStdString();
                }
            }
        }
    }
}

// Random bytes, mostly from a small alphabet of brackets, "=", line ends, letters and bytes beyond
// ASCII, sometimes behind "vov" or "VOV" to reach the packed path. Empty names and "[x" are used
// too. Afterwards no line holds CR or LF. A loaded store saves, and reading the file again gives
// the same lines. A store that did not load leaves the file's bytes alone.
TEST_F(IniTest, GarbageInputNeitherCrashesNorBreaksTheLineStructure)
{
    std::mt19937 rng(20240305u);
    const QByteArray alphabet("[]=\r\n aAbBk1,;\xE4\xC4");
    const QString sections[] = {QStringLiteral("A"),
                                QStringLiteral("a"),
                                QStringLiteral("B"),
                                QString(),
                                QStringLiteral("[x"),
                                QStringLiteral("ä")};
    const QString idents[] = {QStringLiteral("k"),
                              QStringLiteral("K"),
                              QStringLiteral("a=b"),
                              QStringLiteral(" k"),
                              QString()};
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };

    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        QByteArray content;
        const int length = pick(120);
        for (int i = 0; i < length; ++i) {
            content.append(pick(8) == 0 ? char(pick(256)) : alphabet.at(pick(alphabet.size())));
        }
        if (pick(8) == 0) {
            content.prepend(pick(2) ? "vov" : "VOV");
        }
        writeFile(content);

        QStringList before;
        {
            TIniFile2 ini(file);
            for (int op = 0; op < 12; ++op) {
                const QString &s = sections[pick(std::size(sections))];
                const QString &k = idents[pick(std::size(idents))];
                switch (pick(7)) {
                case 0:
                    ini.ReadString(s, k, QStringLiteral("d"));
                    break;
                case 1:
                    ini.ReadFloat(s, k, 1.5);
                    ini.ReadInt64(s, k, 2);
                    break;
                case 2:
                    // The value is a slice of the raw content, so it can carry brackets and line
                    // breaks.
                    ini.WriteString(s, k, QString::fromLatin1(content.mid(pick(8), pick(12))));
                    break;
                case 3:
                    ini.WriteFloat(s, k, double(pick(3)), 1, 1.0);
                    break;
                case 4:
                    ini.EraseSection(s);
                    break;
                case 5:
                    if (pick(6) == 0) {
                        ini.Clear();
                    }
                    break;
                default:
                    ini.FindSection(s);
                    break;
                }
            }
            for (const QString &line : ini.Lines()) {
                ASSERT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
            }
            before = ini.Lines();
            const bool loaded = ini.loadStatus() == IniLoadStatus::Loaded;
            const bool saved = ini.Close();
            // Only a store that did not load may fail to save.
            EXPECT_TRUE(!loaded || saved);
            if (!loaded) {
                EXPECT_EQ(readFile(), content);
                continue;
            }
        }
        TIniFile2 again(file);
        EXPECT_EQ(again.Lines(), before);
    }
}

// Every file a store writes is fixed byte for byte: a long run of writes of every kind (new
// keys in front of a section's separator and at the end, keys replaced, floats at their
// default taking their line away, erased sections, text beyond the code page, "=" in a key,
// line breaks in a value) over hand-made files gives the files whose digest is below.
TEST_F(IniTest, WritesGiveTheKnownFilesByteForByte)
{
    // The fixed seed fixes the whole sequence, and with it the digest below.
    std::mt19937 rng(98u);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const auto &sections = kWriteSections;
    const auto &idents = kWriteIdents;
    const QString values[] = {QString(),
                              QStringLiteral("1"),
                              QStringLiteral("Büro|Nord"),
                              QStringLiteral("a\r\nb\nc\rd"),
                              QStringLiteral("x=y"),
                              QStringLiteral("Ωmega €"),
                              QStringLiteral("\U0001F600")};
    const char *fileLines[] = {"[A]",
                               "[RAUM 1]",
                               "[\xC4RGER]",
                               "[List]",
                               "k=1",
                               "K=2",
                               "wand0_breite=3",
                               "a=b=4",
                               " k=5",
                               "",
                               "",
                               "garbage",
                               "=6"};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int round = 0; round < 80; ++round) {
        QByteArray content;
        for (int i = pick(24); i > 0; --i) {
            content += QByteArray(fileLines[pick(std::size(fileLines))]) + "\r\n";
        }
        writeFile(content);
        TIniFile2 ini(file);
        // Every fourth round saves packed.
        ini.setPacked(round % 4 == 0);
        for (int op = 0; op < 40; ++op) {
            // Sections "S0" to "S3" never occur in the hand-made files, so writes to them create
            // new sections.
            const QString &s = pick(5) == 0 ? QStringLiteral("S%1").arg(pick(4))
                                            : sections[pick(std::size(sections))];
            const QString &k = idents[pick(std::size(idents))];
            switch (pick(8)) {
            case 0:
            case 1:
            case 2:
                ini.WriteString(s, k, values[pick(std::size(values))]);
                break;
            case 3:
                ini.WriteInt64(s, k, qint64(pick(2001)) - 1000);
                break;
            case 4:
                ini.WriteBool(s, k, pick(2) == 0);
                break;
            case 5: {
                const double value = double(pick(7)) / 4.0;
                // Places from -1 to 2; values are multiples of 0.25, so 0.5 hits the default now
                // and then.
                const int decimals = pick(4) - 1;
                ini.WriteFloat(s, k, value, decimals, 0.5);
                break;
            }
            case 6:
                if (pick(4) == 0) {
                    ini.EraseSection(s);
                }
                break;
            default:
                ini.ReadString(s, k, QString());
                break;
            }
        }
        ASSERT_TRUE(ini.Close());
        // Each round's file goes into the digest in order, so a change to any byte of any file
        // changes the result.
        digest.addData(readFile());
    }
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "c00ff028db30c4dc5c76a969abb4e7a1e25fbdea1c9527b215b87e9a5d0c4c16");
}

// A writer that keeps its word (each key once while its section is the last one written) gets
// from a store with KeysOnce the very store and file it gets without: new sections kept as
// bytes, sections of the file and sections written to again going the usual way, reads,
// erases, floats at their default, digests and counts in between, text beyond ASCII and
// beyond the code page, line breaks in values.
TEST_F(IniTest, KeysOnceGivesTheStoreAndFileOfTheUsualWrites)
{
    // Two stores start from the same bytes in two files: one with KeysOnce, one without, and every
    // operation goes to both.
    std::mt19937 rng(104u);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const auto &sections = kWriteSections;
    const auto &idents = kWriteIdents;
    const QString values[] = {QString(),
                              QStringLiteral("1"),
                              QStringLiteral("Büro|Nord und Süd"),
                              QStringLiteral("a\r\nb\nc\rd efgh\r\n"),
                              QStringLiteral("x=y"),
                              QStringLiteral("Ωmega €"),
                              QStringLiteral("\U0001F600")};
    const char *fileLines[] = {"[A]", "[RAUM 1]", "[\xC4RGER]", "k=1", "wand0_breite=3", "", "x"};
    // Around the ends of 64 bits; floats at their default, plain ones, halves that take the
    // digits, too large for the short way, negative.
    constexpr qint64 kInts[] = {-30,
                                0,
                                7,
                                std::numeric_limits<qint64>::min(),
                                std::numeric_limits<qint64>::max() - 100};
    // Quarters and halves at two places, a number too large for a short form, small and negative
    // ones.
    constexpr double kFloats[] = {0.25, 0.0, 0.5, 1.005, -2.125, 1e12, -0.001, 123456.785};
    const QString usualFile = tmp.filePath(QStringLiteral("usual.ini"));
    // The key a line has: its text up to its first "=", as the store compares it.
    const auto lineKey = [](const QString &Ident) {
        const qsizetype eq = Ident.indexOf(u'=');
        return ansiUpper(eq < 0 ? Ident : Ident.left(eq));
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QByteArray content;
        for (int i = pick(12); i > 0; --i) {
            content += QByteArray(fileLines[pick(std::size(fileLines))]) + "\r\n";
        }
        writeFile(content);
        {
            QFile f(usualFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        TIniFile2 once(file);
        TIniFile2 usual(usualFile);
        once.setKeysOnce(true);
        once.setPacked(round % 3 == 0);
        usual.setPacked(round % 3 == 0);
        QString last;
        QSet<QString> written;
        for (int op = 0; op < 60; ++op) {
            // "S%1" with the operation's number is a new section each time.
            const QString s = pick(3) == 0 ? QStringLiteral("S%1").arg(op)
                                           : sections[pick(std::size(sections))];
            const QString &k = idents[pick(std::size(idents))];
            const int what = pick(10);
            // Writes keep the KeysOnce promise. The set of written keys restarts when the section,
            // compared ignoring case, changes, and a key already written to the current section
            // skips the whole operation for both stores.
            if (what < 6) {
                if (ansiUpper(s) != ansiUpper(last)) {
                    last = s;
                    written.clear();
                }
                if (written.contains(lineKey(k))) {
                    continue;
                }
                written.insert(lineKey(k));
            }
            switch (what) {
            case 0:
            case 1:
                for (TIniFile2 *ini : {&once, &usual}) {
                    ini->WriteString(s, k, values[op % std::size(values)]);
                }
                break;
            case 2:
                for (TIniFile2 *ini : {&once, &usual}) {
                    // op stays below 60, so max() - 100 + op cannot overflow, and min() + op only
                    // moves up from the minimum.
                    ini->WriteInt64(s, k, kInts[op % std::size(kInts)] + op);
                }
                break;
            case 3:
                for (TIniFile2 *ini : {&once, &usual}) {
                    ini->WriteBool(s, k, op % 2 == 0);
                }
                break;
            case 4:
            case 5:
                for (TIniFile2 *ini : {&once, &usual}) {
                    ini->WriteFloat(s, k, kFloats[op % std::size(kFloats)], 2, 0.25);
                }
                break;
            case 6:
                ASSERT_EQ(once.ReadString(s, k, QStringLiteral("<fehlt>")),
                          usual.ReadString(s, k, QStringLiteral("<fehlt>")));
                break;
            case 7:
                ASSERT_EQ(once.SectionDigest(s), usual.SectionDigest(s)) << s.toStdString();
                ASSERT_EQ(once.SectionCount(), usual.SectionCount());
                break;
            case 8:
                if (pick(3) == 0) {
                    once.EraseSection(s);
                    usual.EraseSection(s);
                }
                break;
            default:
                ASSERT_EQ(once.IsEmpty(), usual.IsEmpty());
                if (pick(8) == 0) {
                    once.Clear();
                    usual.Clear();
                }
                break;
            }
        }
        QStringList viewed;
        // ForEachLine must give the same lines as Lines() of the usual store.
        once.ForEachLine([&viewed](QStringView Line) { viewed << Line.toString(); });
        ASSERT_EQ(viewed, usual.Lines());
        ASSERT_EQ(once.SectionDigest(last), usual.SectionDigest(last));
        ASSERT_TRUE(once.Close());
        ASSERT_TRUE(usual.Close());
        const QByteArray usualBytes = [&usualFile] {
            QFile f(usualFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Both files must match byte for byte, packed or not.
        ASSERT_EQ(readFile(), usualBytes);
    }
}

// A section's digest is that of its lines as a save writes them, however the store came by
// them: kept as bytes, written the usual way, or read from a file whatever its line ends, with
// the empty lines after the section; an empty line inside it and a changed value count.
TEST_F(IniTest, SectionDigestIsThatOfTheLinesAsASaveWritesThem)
{
    const QString r = QStringLiteral("R");
    // Both stores have no file and are filled with the same four writes.
    TIniFile2 once;
    once.setKeysOnce(true);
    TIniFile2 usual;
    for (TIniFile2 *ini : {&once, &usual}) {
        ini->WriteString(r, QStringLiteral("Titel"), QStringLiteral("Büro € \U0001F600"));
        ini->WriteFloat(r, QStringLiteral("Breite"), 2.5, 2, 0.0);
        ini->WriteInt64(r, QStringLiteral("Anz"), -3);
        ini->WriteBool(r, QStringLiteral("x"), true);
    }
    const QByteArray stand = once.SectionDigest(r);
    ASSERT_FALSE(stand.isEmpty());
    EXPECT_EQ(usual.SectionDigest(r), stand);
    // The emoji becomes "?", 2.5 at two places "2,50" and true "1"; mid(1) skips the header.
    EXPECT_EQ(usual.Lines().mid(1),
              QStringList({QStringLiteral("Titel=Büro € ?"),
                           QStringLiteral("Breite=2,50"),
                           QStringLiteral("Anz=-3"),
                           QStringLiteral("x=1")}));

    // The four key lines as bytes in the code page, as a save writes them.
    const QByteArray zeilen[] = {"Titel=B\xFCro \x80 ?", "Breite=2,50", "Anz=-3", "x=1"};
    // Builds a file from the lines with the given line end, between the given text before and
    // after the section.
    const auto datei =
            [&zeilen](const QByteArray &Ende, const QByteArray &Davor, const QByteArray &Danach) {
                QByteArray d = Davor + "[R]" + Ende;
                for (const QByteArray &z : zeilen) {
                    d += z + Ende;
                }
                return d + Danach;
            };
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        bool gleich;
    };
    const Fall faelle[] = {
            {"CR LF", datei("\r\n", "[A]\r\nk=1\r\n\r\n", "\r\n[B]\r\ny=2\r\n"), true},
            {"LF", datei("\n", "[A]\nk=1\n\n", "\n[B]\ny=2\n"), true},
            {"CR", datei("\r", "", "\r\r[B]\r"), true},
            {"last, empty lines after it", datei("\r\n", "", "\r\n\r\n"), true},
            {"last, no break at the end", datei("\r\n", "", "").chopped(2), true},
            {"LF in its middle",
             QByteArray("[R]\r\nTitel=B\xFCro \x80 ?\nBreite=2,50\r\nAnz=-3\r\nx=1\r\n"),
             true},
            {"an empty line inside",
             QByteArray("[R]\r\nTitel=B\xFCro \x80 ?\r\n\r\nBreite=2,50\r\nAnz=-3\r\nx=1\r\n"),
             false},
            {"another value", datei("\r\n", "", "").replace("Anz=-3", "Anz=-4"), false},
            {"a header in capitals", datei("\r\n", "", "").replace("[R]", "[r]"), true},
    };
    // Line ends, trailing empty lines, a missing final break, an LF in the middle and a header's
    // case leave the digest equal. An empty line inside the section or another value changes it.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        writeFile(f.inhalt);
        TIniFile2 ini(file);
        EXPECT_EQ(ini.SectionDigest(r) == stand, f.gleich);
        if (f.gleich) {
            // Changed and changed back: the lines decide, not the way.
            ini.WriteInt64(r, QStringLiteral("Anz"), 7);
            EXPECT_NE(ini.SectionDigest(r), stand);
            ini.WriteInt64(r, QStringLiteral("Anz"), -3);
            EXPECT_EQ(ini.SectionDigest(r), stand);
        }
        // Discard keeps the written file from being saved over.
        ini.Discard();
    }
    // A section not present has an empty digest.
    EXPECT_TRUE(once.SectionDigest(QStringLiteral("fehlt")).isEmpty());
}
