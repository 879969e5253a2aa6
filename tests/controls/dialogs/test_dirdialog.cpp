/*
 * Runs the folder dialog TDirDialog through VerzeichnisWaehlen over the fake temporary tree, and
 * the open and save dialogs through preset answers. Steps queued with answerNextModal act on the
 * modal once it shows: they pick rows by caption, double-click them, press keys and click buttons
 * by object name. The tests check what the caller gets back, what lands in progInfo().DialogOrdner
 * for the next dialog, and what each file dialog request carried.
 */
#include "controls/dialogs/dirdialog.h"
#include "controls/dialogs/filedialogs.h"

#include "controls/buttons/btnok.h"
#include "controls/buttons/mybtn.h"

#include "base/proginfo.h"
#include "base/uiservices.h"

#include "controls/dialogs/logic/ordnerfixture.h"
#include "support/dateidialoge.h"
#include "support/uitest.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace frigano {
namespace {

using test::clickOn;
using test::inspect;
using test::pressKey;

TDirDialog *dirDialogOf(QWidget *modal)
{
    // Null when the modal is not a TDirDialog.
    return qobject_cast<TDirDialog *>(modal);
}

QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->item(i)->text());
    }
    return texts;
}

test::ModalStep selectRow(const QString &caption)
{
    // A missing caption fails the assertion, which ends only this lambda, so no row is selected.
    return inspect([caption](QWidget *modal) {
        QListWidget *list = dirDialogOf(modal)->List;
        const int row = int(rows(list).indexOf(caption));
        ASSERT_GE(row, 0) << caption.toStdString();
        list->setCurrentRow(row);
    });
}

test::ModalStep doubleClickRow(const QString &caption)
{
    return inspect([caption](QWidget *modal) {
        QListWidget *list = dirDialogOf(modal)->List;
        const int row = int(rows(list).indexOf(caption));
        ASSERT_GE(row, 0) << caption.toStdString();
        list->setCurrentRow(row);
        const QRect r = list->visualItemRect(list->item(row));
        // A double click follows a click, as the view expects.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    });
}

class DirDialogTest : public test::UiTest
{
protected:
    test::OrdnerTree tree;
};

TEST_F(DirDialogTest, FirstCallStartsAtTheDrivesAndOkReturnsTheChosenFolder)
{
    // The rows seen come from tree.sicht, so only the tree's one drive is listed.
    TDirDialog dialog(nullptr, tree.sicht);
    QString path;
    answerNextModal(
            {inspect([this](QWidget *modal) {
                 TDirDialog *d = dirDialogOf(modal);
                 EXPECT_EQ(d->windowTitle(), QStringLiteral("Ziel wählen"));
                 // The mount shows without its trailing slash. The temporary path varies from run
                 // to run, so the expected row is built from tree.root.
                 EXPECT_EQ(rows(d->List),
                           QStringList({QStringLiteral("/tmp: Daten-HD")})
                                   .replaceInStrings(QStringLiteral("/tmp"), tree.root.chopped(1)));
                 // With an empty path the dialog starts at the drives, labelled with the selected
                 // drive, and the new-folder button is off.
                 EXPECT_EQ(d->Label1->text(), tree.root);
                 EXPECT_FALSE(d->NeuerOrdnerBtn->Enabled());
             }),
             pressKey(Qt::Key_Return),
             doubleClickRow(QStringLiteral("Daten")),
             selectRow(QStringLiteral("Neu")),
             inspect([this](QWidget *modal) {
                 TDirDialog *d = dirDialogOf(modal);
                 EXPECT_EQ(d->Label1->text(), tree.daten() + QStringLiteral("Neu/"));
                 EXPECT_TRUE(d->NeuerOrdnerBtn->Enabled());
                 EXPECT_TRUE(d->Okbutton->Enabled());
                 test::saveShot(modal, QStringLiteral("dirdialog"));
             }),
             clickOn(QStringLiteral("Okbutton"))});
    // OK hands back the label's folder, which also becomes DialogOrdner.
    EXPECT_TRUE(VerzeichnisWaehlen(path, QStringLiteral("Ziel wählen")));
    EXPECT_EQ(path, tree.daten() + QStringLiteral("Neu/"));
    EXPECT_EQ(progInfo().DialogOrdner, path);
    // The title given for the call is not left in Titel.
    EXPECT_EQ(dialog.Titel(), QString());

    // The next call with an empty path opens where this one ended.
    answerNextModal({inspect([this](QWidget *modal) {
                         EXPECT_EQ(dirDialogOf(modal)->Label1->text(),
                                   tree.daten() + QStringLiteral("Neu/"));
                         EXPECT_EQ(modal->windowTitle(), QStringLiteral("Verzeichnis wählen..."));
                     }),
                     clickOn(QStringLiteral("Abbruchbutton"))});
    QString empty;
    // An empty title shows the default one, and the start is where the last call ended.
    EXPECT_FALSE(VerzeichnisWaehlen(empty, QString()));
}

TEST_F(DirDialogTest, CancelKeepsThePathButRemembersTheLabelsFolder)
{
    TDirDialog dialog(nullptr, tree.sicht);
    QString path = tree.daten();
    answerNextModal({selectRow(QStringLiteral("Alt")), clickOn(QStringLiteral("Abbruchbutton"))});
    // Cancel returns false and leaves path as given, yet DialogOrdner takes the selected Alt/.
    EXPECT_FALSE(VerzeichnisWaehlen(path, QString()));
    EXPECT_EQ(path, tree.daten());
    EXPECT_EQ(progInfo().DialogOrdner, tree.daten() + QStringLiteral("Alt/"));
}

TEST_F(DirDialogTest, KeysOpenGoToTheDrivesAndShowAmpersandsPlainly)
{
    // A name with & checks that rows and label show it literally.
    ASSERT_TRUE(QDir().mkpath(tree.daten() + QStringLiteral("A&B")));
    TDirDialog dialog(nullptr, tree.sicht);
    QString path = tree.daten();
    // Backslash jumps to the drives with the tree's drive selected. Return then opens it with ".."
    // current and the label still on the drive.
    answerNextModal({selectRow(QStringLiteral("A&B")),
                     inspect([this](QWidget *modal) {
                         EXPECT_EQ(dirDialogOf(modal)->Label1->text(),
                                   tree.daten() + QStringLiteral("A&B/"));
                     }),
                     pressKey(Qt::Key_Backslash),
                     inspect([this](QWidget *modal) {
                         EXPECT_EQ(dirDialogOf(modal)->Label1->text(), tree.root);
                     }),
                     pressKey(Qt::Key_Return),
                     inspect([this](QWidget *modal) {
                         EXPECT_EQ(dirDialogOf(modal)->List->currentItem()->text(),
                                   QStringLiteral(".."));
                         EXPECT_EQ(dirDialogOf(modal)->Label1->text(), tree.root);
                     }),
                     clickOn(QStringLiteral("Abbruchbutton"))});
    EXPECT_FALSE(VerzeichnisWaehlen(path, QString()));
}

TEST_F(DirDialogTest, ARefusedOkKeepsTheDialogOpenAtTheDrives)
{
    TDirDialog dialog(nullptr, tree.sicht);
    QString path = tree.daten();
    // The one prompt, raised when OK finds Alt removed, is answered 1, which gives up. The dialog
    // then stays open at the drives instead of closing.
    ui.answers = {1};
    answerNextModal({selectRow(QStringLiteral("Alt")),
                     inspect([this](QWidget *) {
                         QDir(tree.daten() + QStringLiteral("Alt")).removeRecursively();
                     }),
                     clickOn(QStringLiteral("Okbutton")),
                     inspect([this](QWidget *modal) {
                         TDirDialog *d = dirDialogOf(modal);
                         EXPECT_TRUE(d->isVisible());
                         EXPECT_TRUE(d->Wahl().ObersteEbene());
                         EXPECT_EQ(d->Label1->text(), tree.root);
                     }),
                     clickOn(QStringLiteral("Abbruchbutton"))});
    EXPECT_FALSE(VerzeichnisWaehlen(path, QString()));
    EXPECT_EQ(ui.requests.size(), 1);
}

TEST_F(DirDialogTest, NewFolderButtonAsksAndListsTheNewFolder)
{
    TDirDialog dialog(nullptr, tree.sicht);
    QString path = tree.daten();
    // The name prompt is answered with Projekte; the folder is made on disk and shows in the list
    // at once.
    ui.inputs = {QStringLiteral("Projekte")};
    answerNextModal(
            {clickOn(QStringLiteral("NeuerOrdnerBtn")),
             inspect([](QWidget *modal) {
                 EXPECT_TRUE(rows(dirDialogOf(modal)->List).contains(QStringLiteral("Projekte")));
             }),
             clickOn(QStringLiteral("Abbruchbutton"))});
    EXPECT_FALSE(VerzeichnisWaehlen(path, QString()));
    EXPECT_TRUE(QDir(tree.daten() + QStringLiteral("Projekte")).exists());
}

using FileDialogTest = test::UiTest;

TEST_F(FileDialogTest, OpenStartsInTheRememberedFolderAndRemembersTheChosenOne)
{
    // Each file dialog request is recorded in files.requests and answered from files.answers.
    test::PresetFileDialogs files;
    progInfo().DatenPfad = QStringLiteral("/daten/");
    {
        TMyOpenDialog open;
        files.answers = {QStringLiteral("/x/y/a.frg")};
        EXPECT_TRUE(open.Execute());
        EXPECT_EQ(open.FileName, QStringLiteral("/x/y/a.frg"));
    }
    ASSERT_EQ(files.requests.size(), 1);
    const DateiDialogAnfrage &first = files.requests.at(0);
    EXPECT_FALSE(first.Speichern);
    // With no DialogOrdner yet, the first dialog starts in DatenPfad, and an unset filter becomes
    // "Alle Dateien (*)".
    EXPECT_EQ(first.Ordner, QStringLiteral("/daten/"));
    EXPECT_EQ(first.Filter, QStringList({QStringLiteral("Alle Dateien (*)")}));
    EXPECT_EQ(first.Optionen, ofPathMustExist | ofFileMustExist);
    // The chosen file's folder is remembered.
    EXPECT_EQ(progInfo().DialogOrdner, QStringLiteral("/x/y/"));

    // Cancel remembers nothing; the next dialog starts where the last file was.
    TMySaveDialog save;
    // A FileName ending in "/" is a folder, so the dialog starts there with no name, and *.frg
    // gives the suffix frg.
    save.FileName = QStringLiteral("/x/y/");
    save.DefaultExt = QStringLiteral("*.frg");
    save.Filter = QStringLiteral("Projekt (*.frg)|*.frg");
    // This run is cancelled: FileName is unchanged and DialogOrdner keeps /x/y/.
    EXPECT_FALSE(save.Execute());
    ASSERT_EQ(files.requests.size(), 2);
    const DateiDialogAnfrage &second = files.requests.at(1);
    EXPECT_TRUE(second.Speichern);
    EXPECT_EQ(second.Ordner, QStringLiteral("/x/y/"));
    EXPECT_EQ(second.DateiName, QString());
    EXPECT_EQ(second.Endung, QStringLiteral("frg"));
    EXPECT_EQ(second.Filter, QStringList({QStringLiteral("Projekt (*.frg)")}));
    // Saving asks before overwriting and needs the path, not the file, to exist.
    EXPECT_EQ(second.Optionen,
              ofOverwritePrompt | ofPathMustExist | ofEnableIncludeNotify | ofEnableSizing);
    EXPECT_EQ(save.FileName, QStringLiteral("/x/y/"));
    EXPECT_EQ(progInfo().DialogOrdner, QStringLiteral("/x/y/"));

    // Unicode folder names are kept.
    files.answers = {QStringLiteral("/Łódź/plan.pdf")};
    EXPECT_TRUE(save.Execute());
    // Only the folder of /Łódź/plan.pdf is remembered, with its letters intact.
    EXPECT_EQ(progInfo().DialogOrdner, QStringLiteral("/Łódź/"));
}

} // namespace
} // namespace frigano
