/*
 * Runs the library's open and save dialogs through one replaceable runner. Execute turns the
 * dialog's public fields into a DateiDialogAnfrage and hands it to the installed DateiDialogLauf,
 * or, when none is installed, to a non-native QFileDialog. On a confirmed file it stores the file
 * in FileName and its folder in DialogOrdner. The Qt path puts a proxy model in front of the file
 * list so the size and time columns show German texts. TMySaveDialog differs only in Speichern and
 * its options.
 */
#include "filedialogs.h"

#include "base/proginfo.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace frigano {

namespace {

// The file list's sizes and times in German: Qt's file model takes them from the system's
// locale. Columns of the file model: 1 size, 3 time.
class DeutscheDateiliste : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &Index, int Role) const override
    {
        // Only display texts coming from a QFileSystemModel are rewritten; other roles and sources
        // pass through unchanged.
        const auto *dateien = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (Role != Qt::DisplayRole || !dateien || !Index.isValid()) {
            return QIdentityProxyModel::data(Index, Role);
        }
        const QModelIndex quelle = mapToSource(Index);
        // Folders keep the model's own size text.
        if (Index.column() == 1 && !dateien->isDir(quelle)) {
            return DateiGroesseText(dateien->size(quelle));
        }
        if (Index.column() == 3) {
            return DateiZeitText(dateien->lastModified(quelle));
        }
        return QIdentityProxyModel::data(Index, Role);
    }
};

DateiDialogLauf &lauf()
{
    // Starts empty, so lauf() tests false and Qt's dialog runs until setDateiDialogLauf installs a
    // runner.
    static DateiDialogLauf runner;
    return runner;
}

bool runQtDialog(QWidget *owner, const DateiDialogAnfrage &anfrage, QString &file)
{
    QFileDialog dialog(owner, anfrage.Titel, anfrage.Ordner);
    // Qt's own dialog, whose list speaks German as its texts do.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The proxy is parented to the dialog and is destroyed with it.
    dialog.setProxyModel(new DeutscheDateiliste(&dialog));
    dialog.setAcceptMode(anfrage.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ofFileMustExist allows only existing files; otherwise any name is accepted, including new
    // ones.
    dialog.setFileMode(anfrage.Optionen.testFlag(ofFileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
    // The overwrite question is asked only when ofOverwritePrompt is set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     !anfrage.Optionen.testFlag(ofOverwritePrompt));
    dialog.setNameFilters(anfrage.Filter);
    dialog.setDefaultSuffix(anfrage.Endung);
    if (!anfrage.DateiName.isEmpty()) {
        dialog.selectFile(anfrage.DateiName);
    }
    // The time column as wide as a German time, so that none is cut short.
    if (auto *liste = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        // Width of a sample time text plus both header margins and 8 pixels; std::max lets the
        // column widen but never shrink.
        const int breite = liste->fontMetrics().horizontalAdvance(
                                   DateiZeitText(QDateTime(QDate(2000, 12, 28), QTime(20, 48))))
                           + 2 * liste->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
        liste->header()->resizeSection(3, std::max(liste->header()->sectionSize(3), breite));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    // Only the first selected file is returned.
    file = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace

void setDateiDialogLauf(DateiDialogLauf Lauf)
{
    lauf() = std::move(Lauf);
}

TMyOpenDialog::TMyOpenDialog(QWidget *Owner)
    : InitialDir(DialogStartOrdner())
    , m_owner(Owner)
{ }

bool TMyOpenDialog::Execute()
{
    DateiDialogAnfrage anfrage;
    anfrage.Speichern = Speichern();
    anfrage.Titel = Title;
    anfrage.Ordner = InitialDir;
    // When saving, the start name passes through SaveStartName first.
    anfrage.DateiName = Speichern() ? SaveStartName(FileName) : FileName;
    anfrage.Filter = QtNameFilters(Filter);
    anfrage.Endung = QtDefaultSuffix(DefaultExt);
    anfrage.Optionen = Options;
    QString file;
    const bool confirmed = lauf() ? lauf()(anfrage, file) : runQtDialog(m_owner, anfrage, file);
    if (!confirmed || file.isEmpty()) {
        return false;
    }
    FileName = file;
    // The folder part kept in Unicode: an 8-bit pass would lose characters such as "Ł".
    progInfo().DialogOrdner = file.left(file.lastIndexOf(u'/') + 1);
    return true;
}

TMySaveDialog::TMySaveDialog(QWidget *Owner)
    : TMyOpenDialog(Owner)
{
    Options = ofOverwritePrompt | ofPathMustExist | ofEnableIncludeNotify | ofEnableSizing;
}

} // namespace frigano
