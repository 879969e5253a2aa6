#pragma once

#include "base/bild.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace frigano {

// The symbol a message dialog shows for its kind: the style's standard message-box icon.
enum class MessageIcon { Warning, Error, Information, Question };

// A tone for the Beeper: frequency in Hz, duration in ms.
struct MessageTone
{
    int frequencyHz = 0;
    int durationMs = 0;
};

// Kind 0 "Warnung", 1 "Fehler", 2 "Information", 3 "Bestätigen"; any other kind is taken as
// 2, for the word, the icon and the tone alike.
QString MessageKindWord(int kind);
MessageIcon MessageKindIcon(int kind);
// Each kind has a tone of its own (warning, error, information, question).
MessageTone MessageKindTone(int kind);

// The pieces of a button-code text: a "|" is appended unless it ends with one, then the text
// before each "|" is one piece. "" gives one empty piece, "||" two, "j|n" and "j|n|" both
// "j", "n".
QStringList MessageButtonCodes(const QString &codes);
// The caption of a code, compared in lower case: "j" or "y" the yes caption of progInfo(),
// "o" its OK caption, "n" its no caption, "alle" or "all" "A&lle", "i" "&Ignorieren",
// "w" "&Wiederholen", "a" the cancel caption; anything else the piece as given.
QString MessageButtonCaption(const QString &code);

// What a button of the message dialog shows.
struct MessageButtonLook
{
    QString caption;
    tbild image = bi_none;
    // Esc presses it.
    bool cancel = false;
};
// The look of a button from its caption (before its placeholders are filled). A caption that
// begins with "bi_" names an image up to its first blank (BildFromName, which reports an
// unknown name and gives bi_none); the rest after the blank is the caption. The caption,
// without "&" and in lower case, then picks the image from the first row that matches, which
// replaces a named one: "ok", "ja", the yes or the OK caption bi_ok; "speichern" bi_save;
// "aktualisieren" bi_update; "nein", anything containing "ignor", the no caption bi_cancel;
// "verwerfen" bi_cancel; "abbrechen" or the cancel caption bi_cancel and the Cancel button;
// "wiederholen" bi_retry. The four captions of progInfo() are compared without "&" too.
MessageButtonLook MessageButtonLookOf(const QString &caption);

// The codes of a set of standard buttons (mbYes ... mbAll) and the modal result of each, in
// the fixed order Yes "j" 6, OK "o" 1, No "n" 7, All "all" 8, Ignore "i" 5, Retry "w" 4,
// Abort "&Abbrechen" 3, Cancel "a" 2; each code followed by "|". Other bits are ignored.
struct MessageButtonSet
{
    QString codes;
    QList<int> results;
};
MessageButtonSet MessageDlgCodes(int buttons);
// The modal result of the button at index; mrCancel (2) for -1 (closed otherwise) and for an
// index without a recorded result.
int MessageDlgResult(const MessageButtonSet &set, int index);

// What Ctrl+C puts on the clipboard: "Typ:" + caption + " - " + text, the text alone for an
// empty caption.
QString MessageClipboardText(const QString &caption, const QString &text);

} // namespace frigano
