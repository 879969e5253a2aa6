/*
 * Tests the placeholder filling of TranslateText and PlatzhalterFuellen, and the entry list and
 * binary file reading of TSprachcollector. TranslateText fills "%a", "%b" and so on from arguments
 * that follow a separator after the first "%a". It does so only while the global collector exists,
 * so TranslateTextTest creates that collector in SetUp and frees it in TearDown.
 * SprachcollectorTest uses its own instance instead. CollectorFile writes the collector's file
 * format byte by byte, and loadBytes feeds those bytes through a QBuffer to LoadFromStream.
 */
#include "base/textcollector.h"

#include "base/codec1252.h"
#include "base/proginfo.h"

#include "support/fakes.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
namespace frigano {
namespace {

// BEL is the second argument separator TranslateText accepts, so the cases build texts with it by
// concatenation.
const QChar kBel(7);

// The collector exists for the whole test, as it does from the control library's start-up
// to its end.
class TranslateTextTest : public test::FoundationTest
{
protected:
    // The collector is created after the base fixture is set up and freed before the base fixture
    // is torn down, the reverse order.
    void SetUp() override
    {
        FoundationTest::SetUp();
        createSprachcollector();
    }
    void TearDown() override
    {
        freeSprachcollector();
        FoundationTest::TearDown();
    }
};

struct FillCase
{
    QString text;
    QString expected;
};

TEST_F(TranslateTextTest, FillsPlaceholdersFromTheArguments)
{
    const QString bel(kBel);
    // Arguments fill the whole text one placeholder after another, so a value can be filled again:
    // "%a %b|%b|y" first gives "%b %b" from %a, then both %b become "y". Every occurrence of a
    // placeholder is filled. Extra arguments are dropped ("b.log"). A missing argument leaves its
    // placeholder, and only lower-case letters count. The separator is the first "|" after the
    // first "%a", else BEL, else nothing is filled.
    const FillCase cases[] = {
            {QStringLiteral("Text ist zu lang (max. %a Zeichen)|40"),
             QStringLiteral("Text ist zu lang (max. 40 Zeichen)")},
            {QStringLiteral("Logbuch wird gespeichert in: %a|/tmp/a|b.log"),
             QStringLiteral("Logbuch wird gespeichert in: /tmp/a")},
            {QStringLiteral("%a. KW %b|9|2024"), QStringLiteral("9. KW 2024")},
            {QStringLiteral("Datei %a fehlt|"), QStringLiteral("Datei  fehlt")},
            {QStringLiteral("%a und %a|x"), QStringLiteral("x und x")},
            {QStringLiteral("%a und %b|x"), QStringLiteral("x und %b")},
            {QStringLiteral("%a-%b-%c|x||z"), QStringLiteral("x--z")},
            {QStringLiteral("%a %b|%b|y"), QStringLiteral("y y")},
            {QStringLiteral("%A %a|x"), QStringLiteral("%A x")},
            // BEL separates only when no "|" follows the first "%a".
            {QStringLiteral("%a") + bel + QStringLiteral("x"), QStringLiteral("x")},
            {QStringLiteral("Spalten A|B: %a") + bel + QStringLiteral("3"),
             QStringLiteral("Spalten A|B: 3")},
            {QStringLiteral("a|%a") + bel + QStringLiteral("x"), QStringLiteral("a|x")},
            {QStringLiteral("%a") + bel + QStringLiteral("x|y"), QStringLiteral("y") + bel + "x"},
            // Left as they are.
            {QStringLiteral("j|n|a"), QStringLiteral("j|n|a")},
            {QStringLiteral("a|b %a"), QStringLiteral("a|b %a")},
            {QStringLiteral("nur %a"), QStringLiteral("nur %a")},
            {QStringLiteral("-"), QStringLiteral("-")},
            {QString(), QString()},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TranslateText(c.text), c.expected);
    }
}

// A template filled before it is shown: every value whole, whatever it holds, and the filler
// leaves the text as it is; the word joiner after a "%a"'s "%" is all that differs from a plain
// replacement.
TEST_F(TranslateTextTest, FilledTemplatesKeepTheirValuesWhole)
{
    const QString bel(kBel);
    const QString wj(QChar(0x2060));
    // A value may hold "|", BEL or "%a" itself; the filler puts U+2060 after the "%" of each "%a",
    // including an unfilled "%a" left in the template.
    const struct
    {
        QString vorlage;
        QStringList werte;
        QString erwartet;
    } faelle[] = {
            {QStringLiteral("Raum \"%a\" löschen?"),
             {QStringLiteral("Saal")},
             QStringLiteral("Raum \"Saal\" löschen?")},
            {QStringLiteral("Fenstertyp \"%a\""),
             {QStringLiteral("Band|Nord")},
             QStringLiteral("Fenstertyp \"Band|Nord\"")},
            {QStringLiteral("Datei %a fehlt"),
             {QStringLiteral("/a|%a/b") + bel + QStringLiteral("|c")},
             QStringLiteral("Datei /a|%") + wj + QStringLiteral("a/b") + bel
                     + QStringLiteral("|c fehlt")},
            {QStringLiteral("%a und %b"),
             {QStringLiteral("%b|1"), QStringLiteral("2")},
             QStringLiteral("%b|1 und 2")},
            {QStringLiteral("%a %b %c"), {QStringLiteral("x")}, QStringLiteral("x %b %c")},
            {QStringLiteral("100 % %"), {QStringLiteral("x")}, QStringLiteral("100 % %")},
            {QStringLiteral("%a%"), {QStringLiteral("%")}, QStringLiteral("%%")},
            {QStringLiteral("nur %a"), {}, QStringLiteral("nur %") + wj + QStringLiteral("a")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.vorlage.toStdString());
        // Values are not filled again: in "%a und %b" the value "%b|1" stays as it is, and only
        // the template's own "%b" takes "2".
        const QString text = PlatzhalterFuellen(f.vorlage, f.werte);
        EXPECT_EQ(text, f.erwartet);
        // Because no plain "%a" is left, TranslateText finds nothing to fill, even where a value
        // holds "|" or BEL.
        EXPECT_EQ(TranslateText(text), text);
    }
}

// Context and control are accepted, but with collecting off (TexteSammeln false) nothing is added,
// so Count stays 0.
TEST_F(TranslateTextTest, ContextAndControlDoNotChangeTheResult)
{
    QObject control;
    control.setObjectName(QStringLiteral("EditName"));
    EXPECT_EQ(TranslateText(QStringLiteral("Montag"), QStringLiteral("wochentag"), &control),
              QStringLiteral("Montag"));
    EXPECT_EQ(TranslateText(QStringLiteral("%a Tage|3"), QStringLiteral("zeit"), &control),
              QStringLiteral("3 Tage"));
    EXPECT_EQ(sprachcollector()->Count(), 0);
    EXPECT_FALSE(progInfo().TexteSammeln);
}

TEST_F(TranslateTextTest, FillsOnlyWhileTheCollectorExists)
{
    const QString text = QStringLiteral("Text ist zu lang (max. %a Zeichen)|40");
    // Freed mid-test, the collector is null and TranslateText returns its input untouched, "|40"
    // included.
    freeSprachcollector();
    EXPECT_EQ(sprachcollector(), nullptr);
    EXPECT_EQ(TranslateText(text), text);

    createSprachcollector();
    TSprachcollector *first = sprachcollector();
    ASSERT_NE(first, nullptr);
    // A second create keeps the existing instance instead of replacing it.
    createSprachcollector();
    EXPECT_EQ(sprachcollector(), first);
    EXPECT_EQ(TranslateText(text), QStringLiteral("Text ist zu lang (max. 40 Zeichen)"));
}

TEST_F(TranslateTextTest, CollectorStartsEmptyAndOff)
{
    const TSprachcollector *collector = sprachcollector();
    EXPECT_EQ(collector->Count(), 0);
    EXPECT_FALSE(collector->Modified());
    // "2012.1" is the version before any load; loading a file replaces it, as "2024.3" below
    // shows.
    EXPECT_EQ(collector->Version(), QStringLiteral("2012.1"));
    EXPECT_TRUE(collector->HeaderText(1).isEmpty());
    EXPECT_FALSE(progInfo().TexteSammeln);
    EXPECT_FALSE(progInfo().TexteUebersetzen);
}

class SprachcollectorTest : public test::FoundationTest
{
protected:
    // Each test gets a fresh collector, separate from the global one TranslateText uses.
    TSprachcollector collector;
};

TEST_F(SprachcollectorTest, AddTextKeepsOneEntryPerTextAndPlace)
{
    collector.AddText(QStringLiteral("Speichern"),
                      QStringLiteral("MainForm"),
                      QStringLiteral("Menu"),
                      QStringLiteral("BtnSave"));
    ASSERT_EQ(collector.Count(), 1);
    EXPECT_TRUE(collector.Modified());
    const tSprachitem &item = collector.Item(0);
    EXPECT_EQ(item.Text, QStringLiteral("Speichern"));
    // Form, context and control are stored lower-cased, while text keeps its case.
    EXPECT_EQ(item.Form, QStringLiteral("mainform"));
    EXPECT_EQ(item.Context, QStringLiteral("menu"));
    EXPECT_EQ(item.Control, QStringLiteral("btnsave"));
    EXPECT_TRUE(item.Translation.isEmpty());

    // Same place in other case: a duplicate. Text itself is compared with its case.
    EXPECT_FALSE(collector.AddItem({QStringLiteral("Speichern"),
                                    QString(),
                                    QStringLiteral("BTNSAVE"),
                                    QStringLiteral("mainform"),
                                    QStringLiteral("MENU")}));
    // This differs from the stored entry only in text case, so it is a new entry; the next call
    // differs in form and is new too.
    collector.AddText(QStringLiteral("speichern"),
                      QStringLiteral("MainForm"),
                      QStringLiteral("Menu"),
                      QStringLiteral("BtnSave"));
    collector.AddText(QStringLiteral("Speichern"),
                      QStringLiteral("Other"),
                      QStringLiteral("Menu"),
                      QStringLiteral("BtnSave"));
    // Empty text and "-" are not stored, which leaves three entries.
    collector.AddText(QString(), QStringLiteral("f"), QString(), QString());
    collector.AddText(QStringLiteral("-"), QStringLiteral("f"), QString(), QString());
    EXPECT_EQ(collector.Count(), 3);
}

// Builds a collector file field by field.
class CollectorFile
{
public:
    // The prefix is the byte count after conversion to Windows-1252, not the QString's length.
    CollectorFile &text(const QString &s)
    {
        const QByteArray bytes = toAnsi(s);
        u16(quint16(bytes.size()));
        data += bytes;
        return *this;
    }
    // The prefix counts UTF-16 units, each written low byte first, so characters outside
    // Windows-1252 such as "Ω" keep their value.
    CollectorFile &wide(const QString &s)
    {
        u16(quint16(s.size()));
        for (QChar ch : s) {
            u16(ch.unicode());
        }
        return *this;
    }
    // Numbers are stored little-endian: 2008 becomes the bytes 0xD8 0x07.
    CollectorFile &u16(quint16 v)
    {
        data += char(v & 0xff);
        data += char(v >> 8);
        return *this;
    }
    // This is the field order the loader expects: identifier "ORB", format "Ver2", header texts 1
    // and 2, version, header text 3, five more wide fields, then the entry count as decimal text.
    // The bad-file cases break one field at a time.
    CollectorFile &head(const QString &count)
    {
        text(QStringLiteral("ORB")).text(QStringLiteral("Ver2"));
        wide(QStringLiteral("Kopf 1")).wide(QStringLiteral("Kopf 2"));
        text(QStringLiteral("2024.3")).wide(QStringLiteral("Kopf 3"));
        for (int i = 0; i < 5; ++i) {
            wide(QStringLiteral("frei"));
        }
        return text(count);
    }
    // An entry is four code-page fields, a wide translation and a 16-bit end marker; 2008 is
    // accepted, and 2009 makes the load fail.
    CollectorFile &entry(const QString &form,
                         const QString &textValue,
                         const QString &translation,
                         quint16 end = 2008)
    {
        text(form).text(QStringLiteral("label1")).text(QStringLiteral("ctx")).text(textValue);
        return wide(translation).u16(end);
    }
    QByteArray data;
};

// The bytes are taken by value so the QBuffer reads an array of its own.
bool loadBytes(TSprachcollector &collector, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(buffer.size()); // loading starts at the stream's start
    return collector.LoadFromStream(buffer);
}

TEST_F(SprachcollectorTest, LoadsAllEntriesOfAFile)
{
    CollectorFile file;
    file.head(QStringLiteral("2"))
            .entry(QStringLiteral("Main"), QStringLiteral("Größe"), QStringLiteral("Size"))
            .entry(QStringLiteral("Main"), QStringLiteral("Öffnen"), QStringLiteral("Ωpen"));
    EXPECT_TRUE(loadBytes(collector, file.data));
    ASSERT_EQ(collector.Count(), 2);
    // A load leaves Modified false, unlike AddText.
    EXPECT_FALSE(collector.Modified());
    EXPECT_EQ(collector.Version(), QStringLiteral("2024.3"));
    EXPECT_EQ(collector.HeaderText(1), QStringLiteral("Kopf 1"));
    EXPECT_EQ(collector.HeaderText(3), QStringLiteral("Kopf 3"));
    EXPECT_EQ(collector.Item(0).Text, QStringLiteral("Größe"));
    EXPECT_EQ(collector.Item(0).Form, QStringLiteral("main"));
    EXPECT_EQ(collector.Item(1).Translation, QStringLiteral("Ωpen"));
    // A good file raises no UI request.
    EXPECT_TRUE(ui.requests.isEmpty());
}

// entriesKept is how many entries survive the failed load; an empty message means no UI request is
// expected.
struct BadFileCase
{
    const char *name;
    QByteArray data;
    int entriesKept;
    QString message;
};

TEST_F(SprachcollectorTest, BadFilesFailWithTheirMessage)
{
    CollectorFile badId;
    badId.text(QStringLiteral("ORC")).text(QStringLiteral("Ver2"));
    CollectorFile badVersion;
    badVersion.text(QStringLiteral("ORB")).text(QStringLiteral("Ver3"));
    // The second entry ends with 2009; the first entry stays, the third is never read, and an
    // "interner Fehler" message is shown.
    CollectorFile badEnd;
    badEnd.head(QStringLiteral("3"))
            .entry(QStringLiteral("f"), QStringLiteral("eins"), QString())
            .entry(QStringLiteral("f"), QStringLiteral("zwei"), QString(), 2009)
            .entry(QStringLiteral("f"), QStringLiteral("drei"), QString());
    // The count says 2 but the data ends after one entry: the first entry stays and no message is
    // shown.
    CollectorFile truncated;
    truncated.head(QStringLiteral("2")).entry(QStringLiteral("f"), QStringLiteral("eins"), QString());
    CollectorFile badCount;
    // A count that isn't a number fails before any entry is read, silently.
    badCount.head(QStringLiteral("zwei"));

    const BadFileCase cases[] = {
            {"empty", QByteArray(), 0, QString()},
            {"identifier", badId.data, 0, QStringLiteral("Sprachcollector. Kennung ungültig.")},
            {"version", badVersion.data, 0, QStringLiteral("Sprachcollector. Version ungültig.")},
            {"end of entry", badEnd.data, 1, QStringLiteral("Sprachcollector. interner Fehler.")},
            {"truncated", truncated.data, 1, QString()},
            {"count", badCount.data, 0, QString()},
    };
    for (const BadFileCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh collector and cleared requests keep each case's entries and messages apart.
        TSprachcollector fresh;
        ui.requests.clear();
        EXPECT_FALSE(loadBytes(fresh, c.data));
        EXPECT_EQ(fresh.Count(), c.entriesKept);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.requests.isEmpty());
        } else {
            ASSERT_EQ(ui.requests.size(), 1);
            EXPECT_EQ(ui.requests.at(0).kind, QStringLiteral("info"));
            EXPECT_EQ(ui.requests.at(0).text, c.message);
        }
    }
}

TEST_F(SprachcollectorTest, LoadFromFileNeedsAnExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A missing file fails without a message check; the same path is then written and loads.
    EXPECT_FALSE(collector.LoadFromFile(dir.filePath(QStringLiteral("text.dat"))));

    CollectorFile file;
    file.head(QStringLiteral("1")).entry(QStringLiteral("f"), QStringLiteral("eins"), QString());
    const QString path = dir.filePath(QStringLiteral("text.dat"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data);
    out.close();
    EXPECT_TRUE(collector.LoadFromFile(path));
    EXPECT_EQ(collector.Count(), 1);
}

} // namespace
} // namespace frigano
