/*
 * Tests the file helpers: wildcard search through myFindFirstW, myFindNextW and myFindCloseW and
 * the TSearchRecW record they fill, existence, size, read-only and time queries, logged deletes,
 * environment expansion, folder normalizing, file-name cleaning and path splitting. Each test
 * works in a fresh temporary folder whose path, with a trailing slash, is kept in root. The
 * FoundationTest base supplies the fakes the tests read back, such as the collected debug lines.
 * AnsiApi is a global switch between wide names and names passed through the code page, so a test
 * that turns it on relies on TearDown to turn it off again.
 */
#include "base/files.h"

#include "base/clock.h"
#include "base/proginfo.h"

#include "support/fakes.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

// Fixture giving each test its own temporary folder, which QTemporaryDir removes with its contents
// when the fixture is destroyed.
class FilesTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        // An ASSERT in SetUp stops the test before its body runs, so no test works in a folder
        // that could not be made.
        ASSERT_TRUE(tmp.isValid());
        // The trailing slash lets names be appended directly, and it is the form the search
        // reports in rec.Folder.
        root = tmp.path() + u'/';
    }

    void TearDown() override
    {
        // Reset before the base TearDown, so a test that switched to code-page names leaves the
        // next test on wide names.
        AnsiApi = false;
        FoundationTest::TearDown();
    }

    // Returns the full path as given back by test::writeFile, so callers can use the result as the
    // file's name.
    QString makeFile(const QString &name, const QByteArray &content = QByteArray())
    {
        return test::writeFile(root + name, content);
    }

    // Runs a whole search and collects the names in the order they come back; no myFindCloseW is
    // called, so the EXPECT below checks that the last failing myFindNextW closes the search
    // itself.
    QStringList searchNames(const QString &pattern, bool skipDots)
    {
        QStringList names;
        TSearchRecW rec;
        for (bool more = myFindFirstW(pattern, rec, skipDots); more; more = myFindNextW(rec)) {
            names.append(rec.Name);
        }
        EXPECT_EQ(rec.FindHandle, nullptr);
        return names;
    }

    QTemporaryDir tmp;
    QString root;
};

// A local date and time.
QDateTime localTime(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    // A QDateTime built from a date and a time alone is in local time, which is what the file-time
    // conversions are compared against.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

// One record from a plain name, then the list order for several patterns: "README" before "b.txt"
// shows byte order, in which capitals come first, not an order that ignores case.
TEST_F(FilesTest, SearchDescribesEntriesInNameOrder)
{
    makeFile(QStringLiteral("b.txt"), "12345");
    makeFile(QStringLiteral("README"));
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("sub")));

    TSearchRecW rec;
    ASSERT_TRUE(myFindFirstW(root + QStringLiteral("b.txt"), rec, true));
    EXPECT_EQ(rec.Name, QStringLiteral("b.txt"));
    // Folder is everything up to and including the last slash, here exactly root.
    EXPECT_EQ(rec.Folder, root);
    EXPECT_EQ(rec.FullName, root + QStringLiteral("b.txt"));
    EXPECT_EQ(rec.Size, 5);
    EXPECT_FALSE(rec.IsDirectory);
    EXPECT_EQ(rec.Attr & faDirectory, 0u);
    // Time is a TDateTime, a count of days, so any real modification time is above zero.
    EXPECT_GT(rec.Time, 0.0);
    myFindCloseW(rec);
    // An explicit close also resets the handle, so the record can be reused.
    EXPECT_EQ(rec.FindHandle, nullptr);

    // "*.*" and a trailing "/" match names without a dot, too.
    const QStringList all{QStringLiteral("README"), QStringLiteral("b.txt"), QStringLiteral("sub")};
    EXPECT_EQ(searchNames(root + QStringLiteral("*.*"), true), all);
    // A bare folder with its trailing slash searches like "*.*".
    EXPECT_EQ(searchNames(root, true), all);
    EXPECT_EQ(searchNames(root + QStringLiteral("*.txt"), true),
              QStringList{QStringLiteral("b.txt")});
    // "?" matches exactly one character: "b" fits, a longer name would not.
    EXPECT_EQ(searchNames(root + QStringLiteral("?.t*"), true),
              QStringList{QStringLiteral("b.txt")});
    // The pattern is matched with case: "*.TXT" does not find "b.txt".
    EXPECT_EQ(searchNames(root + QStringLiteral("*.TXT"), true), QStringList());
    // With skipDots false, "." and ".." come first, ahead of the real entries.
    EXPECT_EQ(searchNames(root + QStringLiteral("*"), false),
              (QStringList{QStringLiteral("."),
                           QStringLiteral(".."),
                           QStringLiteral("README"),
                           QStringLiteral("b.txt"),
                           QStringLiteral("sub")}));

    ASSERT_TRUE(myFindFirstW(root + QStringLiteral("s*"), rec, true));
    EXPECT_TRUE(rec.IsDirectory);
    EXPECT_NE(rec.Attr & faDirectory, 0u);
    // A folder reports size 0, whatever it holds.
    EXPECT_EQ(rec.Size, 0);
    // After the last match myFindNextW gives false and closes; a second call on the closed record
    // still just gives false.
    EXPECT_FALSE(myFindNextW(rec));
    EXPECT_EQ(rec.FindHandle, nullptr);
    EXPECT_FALSE(myFindNextW(rec));
}

// An empty folder yields nothing when dots are skipped, but "." when they are not.
TEST_F(FilesTest, SearchSkippingDotsInEmptyFolderFindsNothing)
{
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("empty")));
    TSearchRecW rec;
    EXPECT_FALSE(myFindFirstW(root + QStringLiteral("empty/*.*"), rec, true));
    // A failed first search leaves no handle, so there is nothing to close.
    EXPECT_EQ(rec.FindHandle, nullptr);

    ASSERT_TRUE(myFindFirstW(root + QStringLiteral("empty/"), rec, false));
    EXPECT_EQ(rec.Name, QStringLiteral("."));
    EXPECT_TRUE(rec.IsDirectory);
    // This search succeeded and is still open, so it must be closed here.
    myFindCloseW(rec);

    // A folder that does not exist gives false even without skipping dots.
    EXPECT_FALSE(myFindFirstW(root + QStringLiteral("missing/*"), rec, false));
}

// "Ω" lies beyond the code page and "€" within it, so with AnsiApi on only the first becomes "?".
TEST_F(FilesTest, SearchWithAnsiApiReportsNamesThroughCodePage)
{
    makeFile(QStringLiteral("Ω€.txt"));
    TSearchRecW rec;
    ASSERT_TRUE(myFindFirstW(root + QStringLiteral("*.txt"), rec, true));
    EXPECT_EQ(rec.Name, QStringLiteral("Ω€.txt"));
    AnsiApi = true;
    ASSERT_TRUE(myFindFirstW(root + QStringLiteral("*.txt"), rec, true));
    EXPECT_EQ(rec.Name, QStringLiteral("?€.txt"));
}

// Existence of folders: an empty path, a plain file and the drive form "C:" all count as absent; a
// trailing slash is accepted, and "/" exists.
TEST_F(FilesTest, DirectoryExists)
{
    const QString file = makeFile(QStringLiteral("f.txt"));
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("empty")));
    struct Case
    {
        QString folder;
        bool exists;
    } const cases[] = {
            {QString(), false},
            {root + QStringLiteral("empty"), true},
            {root + QStringLiteral("empty/"), true},
            {QStringLiteral("/"), true},
            {root + QStringLiteral("missing"), false},
            {file, false},
            {QStringLiteral("C:"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // SCOPED_TRACE above names the failing row, since every row runs through this one EXPECT.
        EXPECT_EQ(myDirectoryExistsW(c.folder), c.exists);
    }
}

TEST_F(FilesTest, FileSizes)
{
    // -1 marks both a missing file and a folder, while an existing empty file gives 0.
    EXPECT_EQ(myFileSizeW(root + QStringLiteral("missing")), -1);
    EXPECT_EQ(myFileSizeW(makeFile(QStringLiteral("empty"))), 0);
    EXPECT_EQ(myFileSizeW(root), -1);

    // A sparse file beyond 4 GB: the high part counts.
    const QString big = makeFile(QStringLiteral("big"));
    // 2^32 + 17 = 4294967313: the high 32 bits hold 1 and the low ones 17, so a size built from
    // the low part alone would come out as 17.
    const qint64 size = (qint64(1) << 32) + 17;
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // resize makes the file sparse where the file system allows it; GTEST_SKIP leaves the test
        // body, and QFile closes the file as it goes out of scope.
        if (!f.resize(size)) {
            GTEST_SKIP() << "no sparse file on this file system";
        }
    }
    EXPECT_EQ(myFileSizeW(big), size);
    // All three ways of getting a size must agree beyond 4 GB: the plain size query, FileSizeOfW
    // and the search record.
    EXPECT_EQ(FileSizeOfW(big), size);
    TSearchRecW rec;
    ASSERT_TRUE(myFindFirstW(big, rec, true));
    EXPECT_EQ(rec.Size, size);
}

TEST_F(FilesTest, ReadOnlyFile)
{
    const QString name = makeFile(QStringLiteral("ro.txt"));
    EXPECT_FALSE(IsReadOnlyFileW(name));
    // Owner and group keep only read rights, so the write bits are gone.
    ASSERT_TRUE(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_TRUE(IsReadOnlyFileW(name));
    TSearchRecW rec;
    ASSERT_TRUE(myFindFirstW(name, rec, true));
    EXPECT_TRUE(rec.IsReadOnly);
    EXPECT_NE(rec.Attr & faReadOnly, 0u);
    // A missing file is not reported as read-only.
    EXPECT_FALSE(IsReadOnlyFileW(root + QStringLiteral("missing")));
}

// The modification time is set to 14:07:09.700 and read back as 14:07:08, the even second at or
// below it, by all three readers.
TEST_F(FilesTest, FileTimesComeInTwoSecondSteps)
{
    const QString name = makeFile(QStringLiteral("t.txt"));
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(localTime(2024, 3, 5, 14, 7, 9, 700),
                                  QFileDevice::FileModificationTime));
    }
    const TDateTime expected = toTDateTime(localTime(2024, 3, 5, 14, 7, 8));
    // TDateTime counts days, so a millisecond is 1/86400000 of one, and the comparisons allow no
    // more than that.
    const double oneMs = 1.0 / 86400000.0;
    EXPECT_NEAR(FileDateTimeW(name, true), expected, oneMs);
    EXPECT_NEAR(FileDateOfA(name), expected, oneMs);
    TSearchRecW rec;
    ASSERT_TRUE(myFindFirstW(name, rec, true));
    EXPECT_NEAR(rec.Time, expected, oneMs);

    // -1.0 is the answer for a file that does not exist, from both readers.
    EXPECT_DOUBLE_EQ(FileDateTimeW(root + QStringLiteral("missing"), true), -1.0);
    EXPECT_DOUBLE_EQ(FileDateOfA(root + QStringLiteral("missing")), -1.0);
}

// The conversion covers 1980-01-01 up to the end of 2107: outside it, and for an invalid
// QDateTime, it gives 0.0; inside it, 00:00:01 rounds down to 00:00:00 and 23:59:59 to 23:59:58.
TEST_F(FilesTest, FileTimeConversionLimits)
{
    EXPECT_FALSE(FileTimeNonZero(QDateTime()));
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(QDateTime()), 0.0);
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(localTime(1979, 12, 31, 23, 59, 59)), 0.0);
    EXPECT_DOUBLE_EQ(FileTimeToDateTime(localTime(2108, 1, 1, 0, 0, 0)), 0.0);
    EXPECT_NEAR(FileTimeToDateTime(localTime(1980, 1, 1, 0, 0, 1)),
                toTDateTime(localTime(1980, 1, 1, 0, 0, 0)),
                1e-9);
    EXPECT_NEAR(FileTimeToDateTime(localTime(2107, 12, 31, 23, 59, 59)),
                toTDateTime(localTime(2107, 12, 31, 23, 59, 58)),
                1e-9);
}

// Each delete logs one debug line naming the file and ":yes" or ":no", in call order; a second
// delete of the same file and a delete of a folder both fail.
TEST_F(FilesTest, DeleteLogsOutcome)
{
    const QString name = makeFile(QStringLiteral("d.txt"));
    EXPECT_TRUE(myDeleteFileW(name));
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_FALSE(myDeleteFileW(name));
    EXPECT_FALSE(myDeleteFileW(root));
    EXPECT_EQ(debug.lines,
              (QStringList{QStringLiteral("myDeleteFileW:") + name + QStringLiteral(" :yes"),
                           QStringLiteral("myDeleteFileW:") + name + QStringLiteral(" :no"),
                           QStringLiteral("myDeleteFileW:") + root + QStringLiteral(" :no")}));
}

// Only a %NAME% pair naming a set variable is replaced. The pairs are taken from left to right: in
// "100% %FRIGANO_T_A%" the first "%" pairs with the second, so the name is the blank between them
// and nothing is replaced. A closing "%" of an unset name is not reused as an opening one, so
// "%FRIGANO_T_UNSET%FRIGANO_T_A%" stays whole. An empty name ("%%") and a lone "%" stay as they
// are, and two adjacent pairs are both expanded.
TEST_F(FilesTest, EnvironmentExpansion)
{
    qputenv("FRIGANO_T_A", "/opt/a");
    qunsetenv("FRIGANO_T_UNSET");
    struct Case
    {
        QString text;
        QString expanded;
    } const cases[] = {
            {QStringLiteral("%FRIGANO_T_A%/x"), QStringLiteral("/opt/a/x")},
            {QStringLiteral("%FRIGANO_T_UNSET%/x"), QStringLiteral("%FRIGANO_T_UNSET%/x")},
            {QStringLiteral("%FRIGANO_T_UNSET%FRIGANO_T_A%"),
             QStringLiteral("%FRIGANO_T_UNSET%FRIGANO_T_A%")},
            {QStringLiteral("100% %FRIGANO_T_A%"), QStringLiteral("100% %FRIGANO_T_A%")},
            {QStringLiteral("a%%b"), QStringLiteral("a%%b")},
            {QStringLiteral("50%"), QStringLiteral("50%")},
            {QStringLiteral("%FRIGANO_T_A%%FRIGANO_T_A%"), QStringLiteral("/opt/a/opt/a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(myExpandEnvW(c.text), c.expanded);
    }
    // The environment is shared by the whole process, so the variable is removed again.
    qunsetenv("FRIGANO_T_A");
}

// A value of 260 characters comes back whole; one of 261 gives an empty string, not a shortened
// one; an unset variable and an empty name also give an empty string.
TEST_F(FilesTest, EnvironmentVariableValueUpTo260Characters)
{
    qputenv("FRIGANO_T_V", QByteArray(260, 'x'));
    EXPECT_EQ(myGetEnvironmentVariable(QStringLiteral("FRIGANO_T_V")), QString(260, u'x'));
    qputenv("FRIGANO_T_V", QByteArray(261, 'x'));
    EXPECT_EQ(myGetEnvironmentVariable(QStringLiteral("FRIGANO_T_V")), QString());
    qunsetenv("FRIGANO_T_V");
    EXPECT_EQ(myGetEnvironmentVariable(QStringLiteral("FRIGANO_T_V")), QString());
    EXPECT_EQ(myGetEnvironmentVariable(QString()), QString());
}

// Folders get a trailing "/" unless they have one, and %VAR% is expanded. Blanks around "/home/a
// b" are dropped while the leading blank of " a" stays, and an empty folder stays empty, without a
// "/".
TEST_F(FilesTest, NormalizeFolder)
{
    qputenv("FRIGANO_T_DIR", "/var/tmp");
    struct Case
    {
        QString folder;
        QString normalized;
    } const cases[] = {
            {QString(), QString()},
            {QStringLiteral("  /home/a b  "), QStringLiteral("/home/a b/")},
            {QStringLiteral("/x/"), QStringLiteral("/x/")},
            {QStringLiteral("projekte"), QStringLiteral("projekte/")},
            {QStringLiteral(" a"), QStringLiteral(" a/")},
            {QStringLiteral("%FRIGANO_T_DIR%"), QStringLiteral("/var/tmp/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(NormalizeFolderW(c.folder), c.normalized);
    }
    qunsetenv("FRIGANO_T_DIR");
}

TEST_F(FilesTest, ValidFileName)
{
    struct Case
    {
        QString name;
        QString repl;
        QString valid;
    } const cases[] = {
            {QStringLiteral(" a:b?c "), QStringLiteral("_"), QStringLiteral("a_b_c")},
            {QStringLiteral(" a:b?c "), QString(), QStringLiteral("abc")},
            {QStringLiteral("x\ty/z\\w"), QStringLiteral("-"), QStringLiteral("x-y-z-w")},
            {QStringLiteral("\"<>|*"), QStringLiteral("_"), QStringLiteral("_____")},
            {QStringLiteral("Grüße Ω €"), QStringLiteral("_"), QStringLiteral("Grüße _ €")},
            {QString::fromUcs4(U"a\U0001F600b"), QStringLiteral("_"), QStringLiteral("a_b")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ValidFileNameW(c.name, c.repl), c.valid);
    }
}

// The folder part keeps its trailing slash and the name is empty when the path ends in one. For a
// quoted program followed by arguments, the folder comes from the quoted part and the name from
// the last segment. An unclosed leading quote is dropped. The folder goes through the code page,
// so "Ω" comes back as "?".
TEST_F(FilesTest, NameAndFolderParts)
{
    struct Case
    {
        QString path;
        QString name;
        QString folder;
    } const cases[] = {
            {QStringLiteral("/a/b.txt"), QStringLiteral("b.txt"), QStringLiteral("/a/")},
            {QStringLiteral("b.txt"), QStringLiteral("b.txt"), QString()},
            {QStringLiteral("/a/"), QString(), QStringLiteral("/a/")},
            {QStringLiteral("\"/opt/x y/prog\" -p /tmp/z"),
             QStringLiteral("z"),
             QStringLiteral("/opt/x y/")},
            {QStringLiteral("\"/opt/x/prog"), QStringLiteral("prog"), QStringLiteral("/opt/x/")},
            {QStringLiteral("/Ω/ä.txt"), QStringLiteral("ä.txt"), QStringLiteral("/?/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(myExtractFileNameW(c.path), c.name);
        EXPECT_EQ(myExtractFilePathW(c.path), c.folder);
    }
    // Here LongPathW returns the path unchanged.
    EXPECT_EQ(LongPathW(QStringLiteral("/a/b")), QStringLiteral("/a/b"));
}
