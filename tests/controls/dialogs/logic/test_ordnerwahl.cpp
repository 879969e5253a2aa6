/*
 * Tests OrdnerWahl, the folder chooser's logic, against the fake view of a temporary tree. Each
 * test sets a path with SetPfad and builds the rows with FillList, then moves through them.
 * SetAuswahl picks a row, ListClick points the label at the folder that row stands for, Oeffnen
 * enters it and ".." leaves it. At the top level the path is empty and the rows are the drives.
 * Prompts go through the fake ui, whose recorded requests show what was asked and whose queued
 * answers reply.
 */
#include "ordnerfixture.h"

#include "base/proginfo.h"
#include "base/uiservices.h"

#include "support/fakes.h"

namespace frigano {
namespace {

using test::OrdnerTree;

// Row captions in list order, ".." included.
QStringList captions(const OrdnerWahl &w)
{
    QStringList list;
    for (const OrdnerEintrag &e : w.Eintraege()) {
        list.append(e.Caption);
    }
    return list;
}

// Caption of the selected row, or empty when Auswahl is -1.
QString selected(const OrdnerWahl &w)
{
    return w.Auswahl() < 0 ? QString() : w.Eintraege().at(w.Auswahl()).Caption;
}

class OrdnerWahlTest : public test::FoundationTest
{
protected:
    OrdnerTree tree;
    OrdnerWahl wahl{tree.sicht};

    // A caption that is not listed gives index -1, and with no selection Oeffnen leaves the path
    // as it is.
    void openRow(const QString &caption)
    {
        wahl.SetAuswahl(int(captions(wahl).indexOf(caption)));
        wahl.Oeffnen();
    }
};

TEST_F(OrdnerWahlTest, AVanishedFolderOpensAtItsDeepestExistingParent)
{
    // Each missing path falls back to its deepest existing parent. Alt/Weg/ goes to Daten/Alt/,
    // while Weg/Alt/ and the slashless Weg go to Daten/. None of them reaches the top level.
    for (const QString &start : {tree.daten() + QStringLiteral("Alt/Weg/"),
                                 tree.daten() + QStringLiteral("Weg/Alt/"),
                                 tree.daten() + QStringLiteral("Weg")}) {
        SCOPED_TRACE(start.toStdString());
        wahl.SetPfad(start);
        wahl.FillList();
        const QString expected = start.contains(QStringLiteral("Alt/Weg"))
                                         ? tree.daten() + QStringLiteral("Alt/")
                                         : tree.daten();
        EXPECT_EQ(wahl.Pfad(), expected);
        EXPECT_FALSE(wahl.ObersteEbene());
    }
    // Once Alt is gone, its own path lists Daten instead. The dot-named .x is hidden, so only ".."
    // and Neu remain. A missing folder on a present drive raises no prompt.
    QDir(tree.daten() + QStringLiteral("Alt")).removeRecursively();
    wahl.SetPfad(tree.daten() + QStringLiteral("Alt/"));
    wahl.FillList();
    wahl.ListClick();
    EXPECT_EQ(wahl.Pfad(), tree.daten());
    EXPECT_EQ(wahl.Label(), tree.daten());
    EXPECT_EQ(captions(wahl), QStringList({QStringLiteral(".."), QStringLiteral("Neu")}));
    EXPECT_TRUE(ui.requests.isEmpty());
}

TEST_F(OrdnerWahlTest, FolderListHasDotDotFirstHidesDotNamesAndSortsInCapitals)
{
    // These names mix cases, a leading underscore, and letters inside and outside Windows-1252, to
    // pin the order of their capital forms.
    for (const char *d : {"Daten/b", "Daten/Äpfel", "Daten/_z", "Daten/Łódź", "Daten/alt2"}) {
        ASSERT_TRUE(QDir().mkpath(tree.root + QString::fromUtf8(d)));
    }
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    wahl.ListClick();
    // In Windows-1252 capitals: "?ÓDŹ" (Ł and ź are not in the code page) < "ALT" < "ALT2"
    // < "B" < "NEU" < "_Z" < "ÄPFEL"; the names themselves stay as they are.
    EXPECT_EQ(captions(wahl),
              QStringList({QStringLiteral(".."),
                           QStringLiteral("Łódź"),
                           QStringLiteral("Alt"),
                           QStringLiteral("alt2"),
                           QStringLiteral("b"),
                           QStringLiteral("Neu"),
                           QStringLiteral("_z"),
                           QStringLiteral("Äpfel")}));
    // FillList selects ".." first, and with ".." selected the label is the listed folder itself.
    EXPECT_EQ(selected(wahl), QStringLiteral(".."));
    EXPECT_EQ(wahl.Label(), tree.daten());
    EXPECT_TRUE(wahl.OkEnabled());
    EXPECT_TRUE(wahl.NeuerOrdnerEnabled());

    // Row 1 is the first folder after "..", and the label is that folder with a trailing slash.
    wahl.SetAuswahl(1);
    wahl.ListClick();
    EXPECT_EQ(wahl.Label(), tree.daten() + QStringLiteral("Łódź/"));
    openRow(QStringLiteral("Łódź"));
    EXPECT_EQ(wahl.Pfad(), tree.daten() + QStringLiteral("Łódź/"));
}

TEST_F(OrdnerWahlTest, DotDotGoesUpSelectingTheFolderLeftAndAtAMountToTheDrives)
{
    // With "/" prepended, the tree's root becomes the second drive, at index 1.
    tree.sicht.drives.prepend({QStringLiteral("/"), DRIVE_FIXED, QStringLiteral("System"), {}});
    wahl.SetPfad(tree.daten() + QStringLiteral("Alt/"));
    wahl.FillList();
    // Going up selects the folder just left, and the label follows that selection.
    openRow(QStringLiteral(".."));
    EXPECT_EQ(wahl.Pfad(), tree.daten());
    EXPECT_EQ(selected(wahl), QStringLiteral("Alt"));
    EXPECT_EQ(wahl.Label(), tree.daten() + QStringLiteral("Alt/"));

    openRow(QStringLiteral(".."));
    EXPECT_EQ(wahl.Pfad(), tree.root);
    EXPECT_EQ(selected(wahl), QStringLiteral("Daten"));

    // The tree's root is a mount point: ".." lists the drives with that one selected, not
    // the first fixed disk.
    openRow(QStringLiteral(".."));
    EXPECT_TRUE(wahl.ObersteEbene());
    EXPECT_EQ(wahl.Pfad(), QString());
    EXPECT_EQ(wahl.Auswahl(), 1);
    EXPECT_EQ(wahl.Label(), tree.root);
    // No new folder can be made at the top level.
    EXPECT_FALSE(wahl.NeuerOrdnerEnabled());

    // Opening the drive lists it again; "Arbeitsplatz" from below selects it too.
    wahl.Oeffnen();
    EXPECT_EQ(wahl.Pfad(), tree.root);
    openRow(QStringLiteral("Daten"));
    // From inside a drive, ObersteEbeneZeigen selects that drive. Called again from the top level,
    // with no path, it selects the first fixed disk, "/" at index 0.
    wahl.ObersteEbeneZeigen();
    EXPECT_TRUE(wahl.ObersteEbene());
    EXPECT_EQ(wahl.Auswahl(), 1);
    wahl.ObersteEbeneZeigen();
    EXPECT_EQ(wahl.Auswahl(), 0);
}

TEST_F(OrdnerWahlTest, TopLevelCaptionsIconsAndTheFirstFixedDiskSelected)
{
    // Each caption is the mount without its trailing slash, ": ", then a text by kind. An unknown
    // drive shows no label even with one set, and a fixed disk shows its label, empty for /boot. A
    // CD drive shows its label or else "CD-Rom", and a removable drive shows "Floppy". A remote
    // drive shows its remote name when it has one and its label otherwise, and the RAM disk shows
    // its label.
    tree.sicht.drives = {
            {QStringLiteral("/"), DRIVE_UNKNOWN, QStringLiteral("x"), {}},
            {QStringLiteral("/boot/"), DRIVE_FIXED, QString(), {}},
            {QStringLiteral("/cdrom/"), DRIVE_CDROM, QString(), {}},
            {QStringLiteral("/dvd/"), DRIVE_CDROM, QStringLiteral("FILME"), {}},
            {QStringLiteral("/home/"), DRIVE_FIXED, QStringLiteral("Heim"), {}},
            {QStringLiteral("/media/stick/"), DRIVE_REMOVABLE, QStringLiteral("STICK"), {}},
            {QStringLiteral("/mnt/nas/"),
             DRIVE_REMOTE,
             QStringLiteral("nas"),
             QStringLiteral("//nas/daten")},
            {QStringLiteral("/mnt/nfs/"), DRIVE_REMOTE, QStringLiteral("nfs"), QString()},
            {QStringLiteral("/run/"), DRIVE_RAMDISK, QStringLiteral("tmpfs"), {}},
    };
    wahl.FillList();
    wahl.ListClick();
    EXPECT_EQ(captions(wahl),
              QStringList({QStringLiteral("/: "),
                           QStringLiteral("/boot: "),
                           QStringLiteral("/cdrom: CD-Rom"),
                           QStringLiteral("/dvd: FILME"),
                           QStringLiteral("/home: Heim"),
                           QStringLiteral("/media/stick: Floppy"),
                           QStringLiteral("/mnt/nas: //nas/daten"),
                           QStringLiteral("/mnt/nfs: nfs"),
                           QStringLiteral("/run: tmpfs")}));
    QList<int> icons;
    for (const OrdnerEintrag &e : wahl.Eintraege()) {
        icons.append(e.Bild);
    }
    // Drives of one kind share an index: both fixed disks get 32, both CD drives 33 and both
    // remote drives 34.
    EXPECT_EQ(icons, QList<int>({1, 32, 33, 33, 32, 31, 34, 34, 35}));
    // With no path, the first fixed disk, /boot at index 1, is selected and labelled with its
    // slash.
    EXPECT_EQ(wahl.Auswahl(), 1);
    EXPECT_EQ(wahl.Label(), QStringLiteral("/boot/"));
    EXPECT_TRUE(wahl.OkEnabled());
    EXPECT_FALSE(wahl.NeuerOrdnerEnabled());
}

TEST_F(OrdnerWahlTest, ADriveThatIsNotReadyIsAskedForUntilGivenUpOrReady)
{
    // usb is listed as a drive but does not exist on disk, so it is not ready.
    const QString usb = tree.root + QStringLiteral("usb/");
    tree.sicht.drives.append({usb, DRIVE_REMOVABLE, QString(), {}});
    // Each Retry looks again. Two Retries and a Cancel make three prompts, after which the chooser
    // falls back to the top level, whose two rows are the two drives.
    ui.answers = {mrRetry, mrRetry, mrCancel};
    wahl.SetPfad(usb);
    wahl.FillList();
    ASSERT_EQ(ui.requests.size(), 3);
    EXPECT_EQ(ui.requests.at(0).text,
              QStringLiteral("Laufwerk ") + usb + QStringLiteral(" ist nicht bereit."));
    EXPECT_EQ(ui.requests.at(0).messageKind, mk_Fehler);
    // The buttons are recorded as the number of mbRetryCancel.
    EXPECT_EQ(ui.requests.at(0).buttons, QString::number(mbRetryCancel));
    EXPECT_TRUE(wahl.ObersteEbene());
    EXPECT_EQ(wahl.Eintraege().size(), 2);

    // Back before the retry's look: listed at once.
    ASSERT_TRUE(QDir().mkpath(usb));
    // The folder now exists, but the first look still misses it. That gives one prompt, and the
    // Retry's second look finds it.
    tree.sicht.missingLooks[usb] = 1;
    ui.requests.clear();
    ui.answers = {mrRetry};
    wahl.SetPfad(usb);
    wahl.FillList();
    EXPECT_EQ(ui.requests.size(), 1);
    EXPECT_FALSE(wahl.ObersteEbene());
    EXPECT_EQ(wahl.Pfad(), usb);
}

TEST_F(OrdnerWahlTest, UnreadableFoldersAndPathsOutsideAnyDrive)
{
    // An unreadable folder counts as missing: opening it lists its parent.
    tree.sicht.unreadable.insert(tree.daten() + QStringLiteral("Alt/"));
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    openRow(QStringLiteral("Alt"));
    EXPECT_EQ(wahl.Pfad(), tree.daten());
    EXPECT_TRUE(ui.requests.isEmpty());

    // A relative path has no root: the top level.
    wahl.SetPfad(QStringLiteral("relativ/ordner/"));
    wahl.FillList();
    EXPECT_TRUE(wahl.ObersteEbene());

    // Without a drive for it, a path's root is "/".
    EXPECT_EQ(WurzelVon({}, QStringLiteral("/a/b")), QStringLiteral("/"));
    // With drives given, the root is the mount the path lies under. A relative name such as x lies
    // under none and gets an empty root.
    EXPECT_EQ(WurzelVon(tree.sicht.drives, tree.daten()), tree.root);
    EXPECT_EQ(WurzelVon(tree.sicht.drives, QStringLiteral("x")), QString());
}

TEST_F(OrdnerWahlTest, TenThousandFoldersAreListedInOrder)
{
    QStringList names;
    // Names count down and are zero-padded to five digits, so string order equals number order and
    // the sort must reverse the whole list.
    for (int i = 9999; i >= 0; --i) {
        names.append(QStringLiteral("o%1").arg(i, 5, 10, QLatin1Char('0')));
    }
    // listed replaces the real listing, so none of these folders exist on disk.
    tree.sicht.listed[tree.daten()] = names;
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    // There are 10001 rows: ".." and then the 10000 names, lowest first.
    ASSERT_EQ(wahl.Eintraege().size(), 10001);
    EXPECT_EQ(wahl.Eintraege().at(1).Caption, QStringLiteral("o00000"));
    EXPECT_EQ(wahl.Eintraege().last().Caption, QStringLiteral("o09999"));
}

TEST_F(OrdnerWahlTest, NewFolderNamesAreCheckedAndFailuresReported)
{
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    struct Case
    {
        QString name;
        QString message;
    };
    const QString longName(300, u'x');
    // A name holding both ":" and "\" is reported for the backslash. The 300-character name passes
    // the checks, but creating it fails, and the message names the full folder with its slash. A
    // blank name, once trimmed, is dropped without a message.
    const QList<Case> cases = {
            {QStringLiteral("a:b"), QStringLiteral("Name darf kein \":\" enthalten.")},
            {QStringLiteral("a/b"), QStringLiteral("Name darf kein \"/\" enthalten.")},
            {QStringLiteral("a:b\\c"), QStringLiteral("Name darf kein \"\\\" enthalten.")},
            {longName,
             QStringLiteral("Verzeichnis ") + tree.daten() + longName
                     + QStringLiteral("/ konnte nicht angelegt werden.")},
            {QStringLiteral("  \t "), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString());
        ui.requests.clear();
        ui.inputs = {c.name};
        wahl.NeuerOrdner();
        // Every case first shows the input prompt; a rejected or failed name adds a second
        // request, an info.
        ASSERT_GE(ui.requests.size(), 1);
        EXPECT_EQ(ui.requests.at(0).kind, QStringLiteral("input"));
        EXPECT_EQ(ui.requests.at(0).text, QStringLiteral("Neues Verzeichnis"));
        EXPECT_EQ(ui.requests.at(0).buttons, QStringLiteral("Name"));
        if (c.message.isEmpty()) {
            EXPECT_EQ(ui.requests.size(), 1);
        } else {
            ASSERT_EQ(ui.requests.size(), 2);
            EXPECT_EQ(ui.requests.at(1).kind, QStringLiteral("info"));
            EXPECT_EQ(ui.requests.at(1).text, c.message);
        }
    }
    // Nothing was created, so the rows are still "..", Alt and Neu.
    EXPECT_EQ(captions(wahl).size(), 3);

    // A good name is trimmed and created with its parents; the list is filled again, ".."
    // selected.
    ui.requests.clear();
    ui.inputs = {QStringLiteral("  Łódź ")};
    // Row 2 is selected before, yet once the list is filled again ".." is selected.
    wahl.SetAuswahl(2);
    wahl.NeuerOrdner();
    EXPECT_EQ(ui.requests.size(), 1);
    EXPECT_TRUE(QDir(tree.daten() + QStringLiteral("Łódź")).exists());
    EXPECT_TRUE(captions(wahl).contains(QStringLiteral("Łódź")));
    EXPECT_EQ(selected(wahl), QStringLiteral(".."));

    // Cancelled input does nothing.
    ui.requests.clear();
    wahl.NeuerOrdner();
    EXPECT_EQ(ui.requests.size(), 1);
}

TEST_F(OrdnerWahlTest, ClosingTakesTheLabelsFolderAndOkAsksForAMissingOne)
{
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    wahl.SetAuswahl(int(captions(wahl).indexOf(QStringLiteral("Neu"))));
    wahl.ListClick();
    // CloseQuery(false) checks nothing and takes the label's folder as the path.
    EXPECT_TRUE(wahl.CloseQuery(false));
    EXPECT_EQ(wahl.Pfad(), tree.daten() + QStringLiteral("Neu/"));
    EXPECT_TRUE(ui.requests.isEmpty());

    // The folder vanished while the dialog was open: retried, then given up.
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    wahl.SetAuswahl(int(captions(wahl).indexOf(QStringLiteral("Neu"))));
    wahl.ListClick();
    QDir(tree.daten() + QStringLiteral("Neu")).removeRecursively();
    // Answer 0 retries and 1 gives up. Giving up refuses the close, empties the path and shows the
    // drives, with the label on the tree's drive.
    ui.answers = {0, 1};
    EXPECT_FALSE(wahl.CloseQuery(true));
    ASSERT_EQ(ui.requests.size(), 2);
    EXPECT_EQ(ui.requests.at(0).kind, QStringLiteral("codes"));
    EXPECT_EQ(ui.requests.at(0).buttons, QStringLiteral("bi_retry wiederholen|a"));
    EXPECT_EQ(ui.requests.at(0).text,
              QStringLiteral("Laufwerk ") + tree.daten() + QStringLiteral("Neu/ ist nicht bereit."));
    EXPECT_EQ(wahl.Pfad(), QString());
    EXPECT_TRUE(wahl.ObersteEbene());
    EXPECT_EQ(wahl.Label(), tree.root);

    // Back on the retry: the dialog closes.
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    wahl.SetAuswahl(int(captions(wahl).indexOf(QStringLiteral("Alt"))));
    wahl.ListClick();
    // Alt misses one look only, so the retry finds it and CloseQuery(true) succeeds after a single
    // prompt.
    tree.sicht.missingLooks[tree.daten() + QStringLiteral("Alt/")] = 1;
    ui.requests.clear();
    ui.answers = {0};
    EXPECT_TRUE(wahl.CloseQuery(true));
    EXPECT_EQ(ui.requests.size(), 1);
    EXPECT_EQ(wahl.Pfad(), tree.daten() + QStringLiteral("Alt/"));
}

TEST_F(OrdnerWahlTest, WithoutSelectionTheLabelIsTheFolderAndNothingOpens)
{
    wahl.SetPfad(tree.daten());
    wahl.FillList();
    wahl.SetAuswahl(-1);
    wahl.ListClick();
    EXPECT_EQ(wahl.Label(), tree.daten());
    wahl.Oeffnen();
    EXPECT_EQ(wahl.Pfad(), tree.daten());
    // An index beyond the rows is taken as no selection.
    wahl.SetAuswahl(99);
    EXPECT_EQ(wahl.Auswahl(), -1);
}

} // namespace
} // namespace frigano
