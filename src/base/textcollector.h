#pragma once

#include "mylist.h"

#include <QObject>
#include <QString>

class QIODevice;

namespace frigano {

// Fills the message placeholders of Text: a template, then the arguments, separated by "|"
// (or by BEL, code 7, when the first "|" stands before the first "%a"). "%a", "%b" ... in
// the template take the arguments in order; a placeholder without an argument stays.
// Text without "%a" or without a separator after it comes back unchanged, and so does every
// text while no collector exists (see createSprachcollector). Context and Control would
// only serve collecting and translating, which are off.
QString TranslateText(const QString &Text,
                      const QString &Context = QString(),
                      const QObject *Control = nullptr);

// Vorlage with its placeholders "%a", "%b" ... filled by Werte in order, in one pass (a value
// that holds a placeholder keeps it), as a text that TranslateText gives back as it is: every
// "%a" of the result has a word joiner (U+2060, shown by no font) after its "%". So a value
// that holds "|" or "%a" (a record's title, a path) is shown whole. A placeholder without a
// value stays.
QString PlatzhalterFuellen(const QString &Vorlage, const QStringList &Werte);

// One collected text; all fields but Translation are 8-bit texts.
struct tSprachitem
{
    QString Text;
    QString Translation;
    // Lower case: the control's name, the form or frame holding it, the caller's context.
    QString Control;
    QString Form;
    QString Context;
};

// The table of the program's texts for translation. Created without an owner it loads no
// file and leaves collecting off, which is how this program uses it.
class TSprachcollector : public QObject
{
public:
    // With an Owner the collector also loads "C:\text.dat" and switches TexteSammeln of
    // progInfo() on.
    explicit TSprachcollector(QObject *Owner = nullptr);
    ~TSprachcollector() override;

    // False when the file does not exist, cannot be read or does not load.
    bool LoadFromFile(const QString &FileName);
    // Reads the collector's file format from the stream's start. False for an empty or
    // truncated stream; a wrong identifier, version or end-of-entry value shows an
    // information box and gives false (entries read before a bad one stay).
    bool LoadFromStream(QIODevice &Stream);

    int Count() const;
    // Entry 0 .. Count - 1; RangeError outside.
    const tSprachitem &Item(int Index) const;
    // Adds Text with an empty translation; nothing for an empty Text or "-".
    void AddText(const QString &Text,
                 const QString &Form,
                 const QString &Context,
                 const QString &Control);
    // Lower-cases Control, Form and Context and adds the item; false (nothing added) when
    // an entry with the same Text, Control, Form and Context exists.
    bool AddItem(tSprachitem Item);

    bool Modified() const { return m_modified; }
    // Version of the text table: "2012.1" until a file sets it.
    QString Version() const { return m_version; }
    // Header text 1..3 of the file; empty otherwise.
    QString HeaderText(int Number) const;

private:
    tmylistDestroy<tSprachitem> m_list;
    bool m_modified = false;
    QString m_header1;
    QString m_header2;
    QString m_header3;
    QString m_version = QStringLiteral("2012.1");
};

// The one collector of the process; nullptr while none exists.
TSprachcollector *sprachcollector();
// Creates the collector without an owner (nothing when one exists). The control library's
// start-up calls it before any form exists; test fixtures call it in their set-up.
void createSprachcollector();
// Frees the collector (nothing when none exists); from then on TranslateText leaves texts
// unchanged.
void freeSprachcollector();

} // namespace frigano
