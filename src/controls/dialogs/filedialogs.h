#pragma once

#include "controls/dialogs/logic/dateidialogregeln.h"

#include <QString>

#include <functional>

class QWidget;

namespace frigano {

// Runs a file dialog for a request; true with File set to the confirmed file, false when
// cancelled. Tests install one that answers from a script.
using DateiDialogLauf = std::function<bool(const DateiDialogAnfrage &Anfrage, QString &File)>;
// Installs the runner of all open and save dialogs; an empty one restores Qt's file dialog.
void setDateiDialogLauf(DateiDialogLauf Lauf);

// The open dialog of the control library: the filter "Alle Dateien (*.*)|*.*" (pairs of
// description and pattern), the start folder DialogStartOrdner() and the options that path
// and file must exist. A caller may replace them before Execute.
class TMyOpenDialog
{
public:
    explicit TMyOpenDialog(QWidget *Owner = nullptr);
    virtual ~TMyOpenDialog() = default;

    // Runs the dialog; on a confirmed file FileName takes it, DialogOrdner its folder, and the
    // answer is true. Otherwise nothing changes and the answer is false.
    bool Execute();

    QString Title;
    QString Filter = QStringLiteral("Alle Dateien (*.*)|*.*");
    // "*.frg", ".frg" or "frg"; empty for none.
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    TOpenOptions Options = ofPathMustExist | ofFileMustExist;

protected:
    virtual bool Speichern() const { return false; }
    QWidget *m_owner = nullptr;
};

// The save dialog: as the open dialog, with the options overwrite prompt, path must exist,
// include notify and sizing; a file name ending with "/" starts empty.
class TMySaveDialog : public TMyOpenDialog
{
public:
    explicit TMySaveDialog(QWidget *Owner = nullptr);

protected:
    bool Speichern() const override { return true; }
};

} // namespace frigano
