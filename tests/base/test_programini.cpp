/*
 * Tests the settings file, with progInfo pointed at a temporary program folder and working folder.
 * Covered are the one-time copy of the template from the program folder, packed writing and
 * reading, saving and restoring form placements within a screen, range errors, and re-creating a
 * removed working folder at the next save. Each test writes or reads the raw bytes itself, so the
 * exact CR LF layout is checked; user messages come through the FoundationTest ui fake.
 */
#include "base/programini.h"

#include "base/inifile2.h"
#include "base/proginfo.h"
#include "base/rangeerror.h"

#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace frigano;

namespace {

QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives an empty array, so a missing file compares like an empty
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // An ASSERT in a void helper returns only from the helper; the test itself goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ProgramIniTest : public test::FoundationTest
{
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Both paths end in a slash so file names can be appended directly.
        prog = tmp.path() + QStringLiteral("/prog/");
        work = tmp.path() + QStringLiteral("/work/");
        ASSERT_TRUE(QDir().mkpath(prog));
        ASSERT_TRUE(QDir().mkpath(work));
        // The global program info is pointed at the temporary folders before any test opens the
        // ini.
        TProgInfo &info = progInfo();
        info.ProgId = QStringLiteral("FRIGANO");
        info.ProgPfad = prog;
        info.DatenPfad = work;
    }

    QString readDatei()
    {
        // Opens the ini anew on each call and reads Allgemein/Datei, empty when the key is
        // missing.
        return OpenProgramIni(nullptr, false)
                ->ReadString(QStringLiteral("Allgemein"), QStringLiteral("Datei"), QString());
    }

    QTemporaryDir tmp;
    QString prog;
    QString work;
};

} // namespace

TEST_F(ProgramIniTest, TemplateIsCopiedOnceIntoTheWorkingFolder)
{
    writeBytes(prog + QStringLiteral("FRIGANO.ini"), "[Allgemein]\r\nDatei=vorlage.frg\r\n");

    // The first open must copy the template byte for byte into the working folder.
    EXPECT_EQ(readDatei(), QStringLiteral("vorlage.frg"));
    EXPECT_EQ(readBytes(work + QStringLiteral("FRIGANO.ini")),
              QByteArray("[Allgemein]\r\nDatei=vorlage.frg\r\n"));

    // Later starts keep the working copy even when the template changes.
    writeBytes(prog + QStringLiteral("FRIGANO.ini"), "[Allgemein]\r\nDatei=neu.frg\r\n");
    EXPECT_EQ(readDatei(), QStringLiteral("vorlage.frg"));

    // Storing a placement never copies a template.
    QFile::remove(work + QStringLiteral("FRIGANO.ini"));
    // Opens for storing a placement and drops it at once; no file may appear.
    StoreFormPosition(nullptr, false).reset();
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("FRIGANO.ini")));
}

TEST_F(ProgramIniTest, ProgramFolderAsWorkingFolderKeepsItsIni)
{
    progInfo().DatenPfad = prog;
    // Spelled with ./ and // but naming the same folder as DatenPfad, so no second file may appear
    // there.
    progInfo().ProgPfad = tmp.path() + QStringLiteral("/./prog//");
    writeBytes(prog + QStringLiteral("FRIGANO.ini"), "[Allgemein]\r\nDatei=hier.frg\r\n");

    EXPECT_EQ(readDatei(), QStringLiteral("hier.frg"));
    EXPECT_EQ(QDir(prog).entryList(QDir::Files), QStringList{QStringLiteral("FRIGANO.ini")});
}

TEST_F(ProgramIniTest, WrittenPackedAndReadBack)
{
    {
        // The inner scope ends this ini object's life before the file's bytes are read below.
        auto ini = OpenProgramIni(nullptr, false);
        ini->setPacked(true);
        ini->WriteString(QStringLiteral("Allgemein"),
                         QStringLiteral("Datei"),
                         QStringLiteral("Kühlhaus.frg"));
        ini->WriteBool(QStringLiteral("Kühl_Einstellungen"), QStringLiteral("Deckblatt"), false);
    }
    const QByteArray bytes = readBytes(work + QStringLiteral("FRIGANO.ini"));
    // A packed file must start with the pack magic and must not show the plain keys.
    EXPECT_TRUE(bytes.startsWith("vov")) << bytes.left(16).toHex().toStdString();
    EXPECT_FALSE(bytes.contains("Datei"));

    auto ini = OpenProgramIni(nullptr, false);
    // A fresh open must notice the packing from the file itself.
    EXPECT_TRUE(ini->Packed());
    EXPECT_EQ(ini->ReadString(QStringLiteral("Allgemein"), QStringLiteral("Datei"), QString()),
              QStringLiteral("Kühlhaus.frg"));
    EXPECT_FALSE(
            ini->ReadBool(QStringLiteral("Kühl_Einstellungen"), QStringLiteral("Deckblatt"), true));
}

TEST_F(ProgramIniTest, PlacementIsRestoredWithinTheScreen)
{
    // Stored on a large screen, restored on 800 x 600 (20 pixels kept free at the bottom).
    const QSize screen(800, 600);
    // stored is the body of section FensterForm<i>; design is the form's own rect, used when
    // nothing is stored and giving the size for PositionOnly.
    struct Case
    {
        const char *name;
        QByteArray stored; // lines of section "Fenster" + name
        FormSizing sizing;
        QRect design;
        QRect expected;
    };
    // Worked case: Links=1500, Breite=400 clamps to 800 - 400 = 400; VonOben=900, Hoehe=300 to 600
    // - 20 - 300 = 280. Non-numeric values count as 0, not as the design position.
    const Case cases[] = {
            {"fits",
             "VonOben=100\r\nLinks=50\r\nHoehe=300\r\nBreite=400\r\n",
             FormSizing::PositionAndSize,
             QRect(0, 0, 10, 10),
             QRect(50, 100, 400, 300)},
            {"beyond right and bottom",
             "VonOben=900\r\nLinks=1500\r\nHoehe=300\r\nBreite=400\r\n",
             FormSizing::PositionAndSize,
             QRect(0, 0, 10, 10),
             QRect(400, 280, 400, 300)},
            {"wider than the screen",
             "VonOben=10\r\nLinks=100\r\nHoehe=300\r\nBreite=1200\r\n",
             FormSizing::PositionAndSize,
             QRect(0, 0, 10, 10),
             QRect(0, 10, 800, 300)},
            {"taller than the screen",
             "VonOben=50\r\nLinks=10\r\nHoehe=700\r\nBreite=300\r\n",
             FormSizing::PositionAndSize,
             QRect(0, 0, 10, 10),
             QRect(10, 0, 300, 570)},
            {"left of and above the screen",
             "VonOben=-40\r\nLinks=-300\r\nHoehe=200\r\nBreite=200\r\n",
             FormSizing::PositionAndSize,
             QRect(0, 0, 10, 10),
             QRect(0, 0, 200, 200)},
            {"dialog keeps its designed size",
             "VonOben=10\r\nLinks=700\r\nHoehe=50\r\nBreite=50\r\n",
             FormSizing::PositionOnly,
             QRect(0, 0, 300, 200),
             QRect(500, 10, 300, 200)},
            {"nothing stored",
             "",
             FormSizing::PositionAndSize,
             QRect(700, 550, 200, 100),
             QRect(600, 480, 200, 100)},
            {"not a number",
             "VonOben=oben\r\nLinks=x\r\n",
             FormSizing::PositionOnly,
             QRect(30, 40, 100, 100),
             QRect(0, 0, 100, 100)},
    };
    QByteArray ini;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // All cases go into one file, one section per index, written before any restore.
        ini += "[FensterForm" + QByteArray::number(i) + "]\r\n" + cases[i].stored + "\r\n";
    }
    writeBytes(work + QStringLiteral("FRIGANO.ini"), ini);

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        FormPlacement form{QStringLiteral("Form") + QString::number(i), c.design, c.sizing};
        RestoreFormPosition(form, screen);
        EXPECT_EQ(form.bounds, c.expected);
    }
    // Restoring wrote nothing.
    EXPECT_EQ(readBytes(work + QStringLiteral("FRIGANO.ini")), ini);
}

TEST_F(ProgramIniTest, StoredPlacementHoldsSizeOnlyForSizeableForms)
{
    // A PositionAndSize form stores four keys; a PositionOnly form stores only VonOben and Links,
    // negative values kept as they are.
    SaveFormPosition(
            {QStringLiteral("KuehlForm"), QRect(10, 20, 640, 480), FormSizing::PositionAndSize});
    SaveFormPosition(
            {QStringLiteral("Einstellung"), QRect(-5, 30, 300, 200), FormSizing::PositionOnly});

    const TIniFile2 ini(work + QStringLiteral("FRIGANO.ini"));
    EXPECT_EQ(ini.Lines(),
              (QStringList{QStringLiteral("[FensterKuehlForm]"),
                           QStringLiteral("VonOben=20"),
                           QStringLiteral("Links=10"),
                           QStringLiteral("Hoehe=480"),
                           QStringLiteral("Breite=640"),
                           QString(),
                           QStringLiteral("[FensterEinstellung]"),
                           QStringLiteral("VonOben=30"),
                           QStringLiteral("Links=-5")}));

    FormPlacement restored{QStringLiteral("KuehlForm"),
                           QRect(0, 0, 1, 1),
                           FormSizing::PositionAndSize};
    // A screen large enough that no clamping applies, so the stored rect returns unchanged.
    RestoreFormPosition(restored, QSize(1920, 1080));
    EXPECT_EQ(restored.bounds, QRect(10, 20, 640, 480));
}

TEST_F(ProgramIniTest, PlacementBeyond32BitsRaisesRangeError)
{
    // 5,000,000,000 does not fit in 32 bits, so restoring must throw RangeError instead of
    // clamping.
    writeBytes(work + QStringLiteral("FRIGANO.ini"), "[FensterKuehlForm]\r\nLinks=5000000000\r\n");
    FormPlacement form{QStringLiteral("KuehlForm"), QRect(0, 0, 100, 100), FormSizing::PositionOnly};
    EXPECT_THROW(RestoreFormPosition(form, QSize(800, 600)), RangeError);
}

// The working folder, here with its parent (as ~/.local/share), removed while the program
// runs: the next save of the settings makes it again and writes the file without a word. Only
// a folder that cannot be made again is reported.
TEST_F(ProgramIniTest, WorkingFolderRemovedWhileRunningIsMadeAgainAtTheNextSave)
{
    const QString share = tmp.path() + QStringLiteral("/share");
    progInfo().DatenPfad = share + QStringLiteral("/frigano/");
    const QString ini = progInfo().DatenPfad + QStringLiteral("FRIGANO.ini");
    ASSERT_TRUE(QDir().mkpath(progInfo().DatenPfad));
    const auto speichern = [](const char *datei) {
        OpenProgramIni(nullptr, false)
                ->WriteString(QStringLiteral("Allgemein"),
                              QStringLiteral("Datei"),
                              QString::fromLatin1(datei));
    };
    speichern("a.frg");
    ASSERT_TRUE(QFile::exists(ini));

    // Removing share takes the working folder and its parent; the next save must make both again
    // without any message.
    ASSERT_TRUE(QDir(share).removeRecursively());
    speichern("b.frg");
    EXPECT_EQ(readBytes(ini), QByteArray("[Allgemein]\r\nDatei=b.frg\r\n"));

    ASSERT_TRUE(QDir(share).removeRecursively());
    SaveFormPosition(
            {QStringLiteral("KuehlForm"), QRect(10, 20, 640, 480), FormSizing::PositionOnly});
    EXPECT_EQ(readBytes(ini), QByteArray("[FensterKuehlForm]\r\nVonOben=20\r\nLinks=10\r\n"));
    EXPECT_TRUE(ui.requests.isEmpty());

    // A file where the folder's parent was.
    ASSERT_TRUE(QDir(share).removeRecursively());
    // A plain file where share was means the folder cannot be made, so the save must report it in
    // one message naming the ini path.
    writeBytes(share, "kein Ordner");
    speichern("c.frg");
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().first().startsWith(QStringLiteral("Die Datei ") + ini
                                              + QStringLiteral(" konnte nicht gespeichert werden")))
            << ui.texts().first().toStdString();
}
