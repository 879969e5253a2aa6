#pragma once

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QStringList>

namespace frigano {

// Options of the open and save dialogs, as far as they act here.
enum TOpenOption : quint16 {
    ofOverwritePrompt = 0x01,
    ofPathMustExist = 0x02,
    ofFileMustExist = 0x04,
    ofEnableIncludeNotify = 0x08,
    ofEnableSizing = 0x10,
};
Q_DECLARE_FLAGS(TOpenOptions, TOpenOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenOptions)

// What an open or save dialog is run with.
struct DateiDialogAnfrage
{
    bool Speichern = false;
    QString Titel;
    // The folder it starts in.
    QString Ordner;
    // The file name it starts with.
    QString DateiName;
    // Name filters as the file dialog takes them ("Text (*.txt)").
    QStringList Filter;
    // Suffix added to a name without one ("frg"); empty for none.
    QString Endung;
    TOpenOptions Optionen;
};

// The name filters of a filter text of pairs "description|pattern|description|pattern":
// each pattern list (separated by ";") replaces a bracketed part at the end of the
// description, "*.*" becoming "*": "Text (*.x)|*.x|Alle Dateien (*.*)|*.*" gives
// "Text (*.x)", "Alle Dateien (*)". A description without pattern takes "*".
QStringList QtNameFilters(const QString &Filter);
// The suffix of a default extension: "*.frg", ".frg" and "frg" give "frg"; "*" and "*.*"
// give none.
QString QtDefaultSuffix(const QString &DefaultExt);
// The folder the dialogs start in: DialogOrdner, else DatenPfad.
QString DialogStartOrdner();
// A save dialog's start name: empty when the name ends with "/".
QString SaveStartName(const QString &FileName);

// The file dialog's list in German, whatever the system's locale. A file's size in bytes:
// "8,32 KiB", "1,50 MiB", "500 Bytes"; a negative size gives an empty text. A file's time as
// given (the file list gives local time): "15.12.2026 21:49"; an invalid time gives an empty
// text.
QString DateiGroesseText(qint64 Bytes);
QString DateiZeitText(const QDateTime &Zeit);

} // namespace frigano
