/*
 * Tests the folder helpers: session folders taken from a fake system-facts object, forced creation
 * of a path's folder part, links written as desktop entries, and the mapping of mounts to drive
 * types. The fixture points the fake's session folders into a temporary folder and installs it
 * with setSystemFacts; TearDown removes it again before the fixture is destroyed. The Documents
 * folder is set below a plain file, so creating it must fail, which gives the tests a failing case
 * on any machine. Errors that reach the user are read back from the fake ui requests, and log
 * output from debug.lines.
 */
#include "base/folders.h"

#include "base/proginfo.h"

#include "platform/systemfacts.h"

#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

class FoldersTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + u'/';
        // A plain file: nothing can be created below it, not even by root.
        QFile file(root + QStringLiteral("datei"));
        // Opening for writing creates the empty file; QFile closes it when it goes out of scope at
        // the end of SetUp.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only these four session folders are set; the tests treat any other as one the session
        // lacks.
        facts.folders[SessionFolder::Temp] = root + QStringLiteral("temp");
        facts.folders[SessionFolder::Desktop] = root + QStringLiteral("Schreibtisch");
        facts.folders[SessionFolder::ApplicationMenu] = root + QStringLiteral("share/applications");
        facts.folders[SessionFolder::Documents] = root + QStringLiteral("datei/Dokumente");
        // The fake is a member of the fixture, so it lives as long as the test that uses it.
        setSystemFacts(&facts);
    }

    void TearDown() override
    {
        AnsiApi = false;
        // Removed before the base TearDown, so no later test sees this fixture's folders.
        setSystemFacts(nullptr);
        FoundationTest::TearDown();
    }

    QString readText(const QString &name) const
    {
        QFile file(name);
        // An unreadable or missing file reads as an empty string.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir tmp;
    QString root;
    test::FakeSystemFacts facts;
};

} // namespace

TEST_F(FoldersTest, TempFolderEndsWithSlash)
{
    QString path;
    // The configured folder has no trailing slash; TempFolder adds one.
    TempFolder(path);
    EXPECT_EQ(path, root + QStringLiteral("temp/"));
}

// Known session folders are created on demand and returned with a trailing slash. A folder that
// cannot be created, a folder the session lacks and an unknown number all give an empty answer.
TEST_F(FoldersTest, SpecialFolderIsCreatedOrEmpty)
{
    struct Case
    {
        int csidl;
        const char16_t *expected; // below root; nullptr: empty answer
    };
    const Case cases[] = {
            {CSIDL_DESKTOP, u"Schreibtisch/"},
            {CSIDL_PROGRAMS, u"share/applications/"},
            // Documents lie below a plain file and cannot be created.
            {CSIDL_PERSONAL, nullptr},
            // The session has no such folder, the number is unknown.
            {CSIDL_PROFILE, nullptr},
            {0x0023, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.csidl);
        // Preset to "alt" so the empty expectation shows the old value is overwritten, not just
        // left alone.
        QString path = QStringLiteral("alt");
        SpecialFolder(c.csidl, path);
        if (!c.expected) {
            EXPECT_EQ(path, QString());
            continue;
        }
        EXPECT_EQ(path, root + QString::fromUtf16(c.expected));
        // The folder must exist on disk afterwards, not just be named.
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
}

// ForceFolder creates the folders up to the last slash and never the file name after it. A path
// whose folders already exist succeeds again. A path below a plain file fails. The empty path
// succeeds with nothing to do, and a name without any slash fails. The last two rows are used
// without root, as written.
TEST_F(FoldersTest, ForceFolderCreatesTheFolderPart)
{
    struct Case
    {
        const char16_t *path;
        bool inRoot;
        bool result;
        const char16_t *folder; // must exist afterwards (below root)
    };
    const Case cases[] = {
            {u"a/b/c/bericht.pdf", true, true, u"a/b/c"},
            {u"x/y/", true, true, u"x/y"},
            {u"a/b/c/", true, true, u"a/b/c"},
            {u"datei/unter/", true, false, nullptr},
            {u"datei/unter/bericht.pdf", true, false, nullptr},
            {u"", false, true, nullptr},
            {u"ohneStrich", false, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.path).toStdString());
        const QString path = (c.inRoot ? root : QString()) + QString::fromUtf16(c.path);
        EXPECT_EQ(ForceFolder(path), c.result);
        if (c.folder) {
            EXPECT_TRUE(QFileInfo(root + QString::fromUtf16(c.folder)).isDir());
        }
    }
    // The name after the last slash was not created, neither as a file nor as a folder.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("a/b/c/bericht.pdf")));
    // Nothing was made below the plain file.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("datei/unter")));
}

TEST_F(FoldersTest, CreateWinLinkWritesADesktopEntry)
{
    // The ".lnk" name becomes a ".desktop" file whose Name is the base name. A program path with a
    // blank is quoted in Exec, and "%" in the parameter is doubled. Path is the working folder
    // without its trailing slash. The file is made executable for its owner, no ".lnk" file is
    // left, and one debug line records the arguments as given.
    ASSERT_TRUE(CreateWinLink(QStringLiteral("/opt/Kälte Programme/frigano"),
                              root + QStringLiteral("Frigano 1.0.lnk"),
                              QStringLiteral("/opt/Kälte Programme/"),
                              QStringLiteral("/L 100%")));
    const QString link = root + QStringLiteral("Frigano 1.0.desktop");
    EXPECT_EQ(readText(link),
              QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Frigano 1.0\n"
                             "Exec=\"/opt/Kälte Programme/frigano\" /L 100%%\n"
                             "Path=/opt/Kälte Programme\n"));
    EXPECT_TRUE(QFileInfo(link).permissions() & QFile::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Frigano 1.0.lnk")));
    EXPECT_TRUE(debug.lines.contains(
            QStringLiteral("CreateWinLink: PathObj:/opt/Kälte Programme/frigano PathLink:") + root
            + QStringLiteral("Frigano 1.0.lnk WorkDir:/opt/Kälte Programme/ Paremeter:/L 100%")));
}

TEST_F(FoldersTest, CreateWinLinkQuotesAndKeepsTheRootFolder)
{
    // ".lnk" in small letters is accepted; the root keeps its "/"; no parameter, no quotes
    // for a plain path; reserved characters are escaped inside the quotes.
    ASSERT_TRUE(CreateWinLink(QStringLiteral("/usr/bin/frigano"),
                              root + QStringLiteral("a.lnk"),
                              QStringLiteral("/"),
                              QString()));
    // A working folder of "/" keeps its slash instead of becoming empty.
    EXPECT_EQ(readText(root + QStringLiteral("a.desktop")),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=a\n"
                             "Exec=/usr/bin/frigano\nPath=/\n"));

    // "b.Lnk" shows the ending is accepted in mixed case; with no working folder there is no Path
    // line. Traced: "/opt/$x\y" becomes "/opt/\$x\\y" inside the quotes, then doubling every
    // backslash gives "/opt/\\$x\\\\y".
    ASSERT_TRUE(CreateWinLink(QStringLiteral("/opt/$x\\y"),
                              root + QStringLiteral("b.Lnk"),
                              QString(),
                              QString()));
    // Inside the quotes "$" and "\" get a backslash; then every backslash is doubled.
    EXPECT_EQ(readText(root + QStringLiteral("b.desktop")),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=b\n"
                             "Exec=\"/opt/\\\\$x\\\\\\\\y\"\n"));
}

TEST_F(FoldersTest, CreateWinLinkReportsFailures)
{
    // A link name without the ".lnk" ending is refused with one error request that names program
    // and link, and nothing is written.
    EXPECT_FALSE(CreateWinLink(QStringLiteral("/usr/bin/frigano"),
                               root + QStringLiteral("Frigano.desktop"),
                               QString(),
                               QString()));
    ASSERT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(ui.requests[0].kind, QStringLiteral("error"));
    EXPECT_EQ(ui.requests[0].text,
              QStringLiteral("CreateWinLink: /usr/bin/frigano - ") + root
                      + QStringLiteral("Frigano.desktop Endung .LNK fehlt"));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Frigano.desktop")));

    // A folder that does not exist, or a plain file in its place: no link, no success.
    EXPECT_FALSE(CreateWinLink(QStringLiteral("/usr/bin/frigano"),
                               root + QStringLiteral("fehlt/Frigano.lnk"),
                               QString(),
                               QString()));
    EXPECT_FALSE(CreateWinLink(QStringLiteral("/usr/bin/frigano"),
                               root + QStringLiteral("datei/Frigano.lnk"),
                               QString(),
                               QString()));
    // The two folder failures return false without a further request, so the count stays at one.
    EXPECT_EQ(ui.requests.size(), 1);
}

// Each file-system type, device and mount root gives a drive type: network file systems are
// remote, optical ones CD-ROM and tmpfs a RAM disk. vfat and exfat below /media and /run/media are
// removable, and xfs on "/mediathek", a root that only begins with the letters of "/media", stays
// fixed.
TEST(DriveTypeOfMount, SortsFileSystemsIntoDriveTypes)
{
    struct Case
    {
        const char *type;
        const char *device;
        const char *root;
        int expected;
    };
    const Case cases[] = {
            {"ext4", "/dev/nvme0n1p2", "/", DRIVE_FIXED},
            {"nfs4", "server:/export", "/mnt/daten", DRIVE_REMOTE},
            {"cifs", "//server/share", "/mnt/share", DRIVE_REMOTE},
            {"fuse.sshfs", "user@host:", "/home/u/fern", DRIVE_REMOTE},
            {"iso9660", "/dev/sr0", "/media/u/CDROM", DRIVE_CDROM},
            {"udf", "/dev/sr0", "/run/media/u/DVD", DRIVE_CDROM},
            {"tmpfs", "tmpfs", "/tmp", DRIVE_RAMDISK},
            {"vfat", "/dev/sdb1", "/media/u/STICK", DRIVE_REMOVABLE},
            {"exfat", "/dev/sdc1", "/run/media/u/KARTE", DRIVE_REMOVABLE},
            {"xfs", "/dev/sda3", "/mediathek", DRIVE_FIXED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.root);
        EXPECT_EQ(DriveTypeOfMount(QString::fromUtf8(c.type),
                                   QString::fromUtf8(c.device),
                                   QString::fromUtf8(c.root)),
                  c.expected);
    }
}

TEST_F(FoldersTest, MissingPathHasNoDriveAndNoVolumeName)
{
    const QString missing = root + QStringLiteral("fehlt/gar/nicht");
    // A path that does not exist has no root at all, while an existing folder always lies on some
    // drive.
    EXPECT_EQ(DriveType(missing), DRIVE_NO_ROOT_DIR);
    EXPECT_NE(DriveType(root), DRIVE_NO_ROOT_DIR);

    QString name = QStringLiteral("alt");
    // With wide names the failed lookup empties the name.
    VolumeName(missing, name);
    EXPECT_EQ(name, QString());
    AnsiApi = true;
    name = QStringLiteral("alt");
    // With code-page names the failed lookup leaves the name untouched, so "alt" survives.
    VolumeName(missing, name);
    EXPECT_EQ(name, QStringLiteral("alt"));
}
