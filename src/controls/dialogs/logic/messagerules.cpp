/*
 * Maps a message kind to its title word, style icon and beep tone, splits a button-code text into
 * pieces, and turns each piece into a caption and then a button look. It also turns a bit set of
 * standard buttons into a code text plus the modal result of each button. knownKind folds any kind
 * outside the range into Information before each switch, so the word, icon and tone functions
 * share one fallback. MessageDlgCodes and MessageDlgResult work as a pair: the position of a code
 * in the codes text is the index into results.
 */
#include "messagerules.h"

#include "base/bildnamen.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

namespace frigano {

namespace {

// Kinds from mk_Warnung through mk_Bestaetigen pass through unchanged; anything else, such as 7 or
// -1, becomes mk_Information.
int knownKind(int kind)
{
    return kind >= mk_Warnung && kind <= mk_Bestaetigen ? kind : int(mk_Information);
}

// Accelerator ampersands and case are dropped before comparing, so "&Ja", "Ja" and "ja" all give
// "ja".
QString comparable(const QString &caption)
{
    QString s = caption;
    s.remove(QLatin1Char('&'));
    return s.toLower();
}

// A caption of progInfo() that is not set matches nothing.
bool isCaption(const QString &c, const QString &progCaption)
{
    return !progCaption.isEmpty() && c == comparable(progCaption);
}

} // namespace

QString MessageKindWord(int kind)
{
    switch (knownKind(kind)) {
    case mk_Warnung:
        return QStringLiteral("Warnung");
    case mk_Fehler:
        return QStringLiteral("Fehler");
    case mk_Bestaetigen:
        return QStringLiteral("Bestätigen");
    default:
        return QStringLiteral("Information");
    }
}

MessageIcon MessageKindIcon(int kind)
{
    switch (knownKind(kind)) {
    case mk_Warnung:
        return MessageIcon::Warning;
    case mk_Fehler:
        return MessageIcon::Error;
    case mk_Bestaetigen:
        return MessageIcon::Question;
    default:
        return MessageIcon::Information;
    }
}

MessageTone MessageKindTone(int kind)
{
    // The desktop has no tones per kind: a lower and longer tone the graver the kind.
    switch (knownKind(kind)) {
    case mk_Warnung:
        return {880, 150};
    case mk_Fehler:
        return {440, 300};
    case mk_Bestaetigen:
        return {660, 100};
    default:
        return {1000, 80};
    }
}

// Appending a bar and then dropping the last split piece makes a trailing bar optional: "o"
// becomes "o|", which splits into "o" and "", and removeLast leaves just "o".
QStringList MessageButtonCodes(const QString &codes)
{
    QString rest = codes;
    if (!rest.endsWith(QLatin1Char('|'))) {
        rest += QLatin1Char('|');
    }
    QStringList pieces = rest.split(QLatin1Char('|'));
    pieces.removeLast();
    return pieces;
}

// Only the exact short codes are mapped. A longer piece such as "bi_retry wiederholen" comes back
// unchanged with its case kept, so it can still carry an image name to MessageButtonLookOf.
QString MessageButtonCaption(const QString &code)
{
    const TProgInfo &info = progInfo();
    const QString c = code.toLower();
    if (c == u"j" || c == u"y") {
        return info.BtnJa;
    }
    if (c == u"o") {
        return info.BtnOk;
    }
    if (c == u"n") {
        return info.BtnNein;
    }
    if (c == u"alle" || c == u"all") {
        return QStringLiteral("A&lle");
    }
    if (c == u"i") {
        return QStringLiteral("&Ignorieren");
    }
    if (c == u"w") {
        return QStringLiteral("&Wiederholen");
    }
    if (c == u"a") {
        return info.BtnAbbrechen;
    }
    return code;
}

MessageButtonLook MessageButtonLookOf(const QString &caption)
{
    MessageButtonLook look;
    look.caption = caption;
    // The image name is split off before comparing. For example, "bi_retry wiederholen" gives the
    // name "bi_retry" and the caption "wiederholen", and the row for "wiederholen" below then sets
    // bi_retry again.
    if (caption.startsWith(QStringLiteral("bi_"))) {
        const qsizetype blank = caption.indexOf(QLatin1Char(' '));
        const QString name = blank < 0 ? caption : caption.left(blank);
        look.caption = blank < 0 ? QString() : caption.mid(blank + 1);
        look.image = BildFromName(name);
    }
    const TProgInfo &info = progInfo();
    const QString c = comparable(look.caption);
    // Rows are tested in order and the first match wins. A caption such as "nicht ignorieren" gets
    // bi_cancel from the "ignor" row but not the Cancel flag.
    if (c == u"ok" || c == u"ja" || isCaption(c, info.BtnJa) || isCaption(c, info.BtnOk)) {
        look.image = bi_ok;
    } else if (c == u"speichern") {
        look.image = bi_save;
    } else if (c == u"aktualisieren") {
        look.image = bi_update;
    } else if (c == u"nein" || c.contains(QStringLiteral("ignor")) || isCaption(c, info.BtnNein)) {
        look.image = bi_cancel;
    } else if (c == u"verwerfen") {
        look.image = bi_cancel;
    } else if (c == u"abbrechen" || isCaption(c, info.BtnAbbrechen)) {
        look.image = bi_cancel;
        look.cancel = true;
    } else if (c == u"wiederholen") {
        look.image = bi_retry;
    }
    return look;
}

// The table order, not the bit order, fixes the order of the buttons. Abort carries the caption
// "&Abbrechen" as its code, which matches no short code in MessageButtonCaption and so is shown as
// written; a set with both Abort and Cancel therefore gets two buttons.
MessageButtonSet MessageDlgCodes(int buttons)
{
    struct Member
    {
        int bit;
        const char16_t *code;
        int result;
    };
    static const Member members[] = {
            {mbYes, u"j", mrYes},
            {mbOK, u"o", mrOk},
            {mbNo, u"n", mrNo},
            {mbAll, u"all", mrAll},
            {mbIgnore, u"i", mrIgnore},
            {mbRetry, u"w", mrRetry},
            {mbAbort, u"&Abbrechen", mrAbort},
            {mbCancel, u"a", mrCancel},
    };
    MessageButtonSet set;
    for (const Member &m : members) {
        if (buttons & m.bit) {
            // Codes and results grow together, so piece i of codes and results[i] describe the
            // same button. For example, mbYes | mbNo gives "j|n|" and {mrYes, mrNo}.
            set.codes += QString::fromUtf16(m.code) + QLatin1Char('|');
            set.results.append(m.result);
        }
    }
    return set;
}

int MessageDlgResult(const MessageButtonSet &set, int index)
{
    if (index < 0 || index >= set.results.size()) {
        return mrCancel;
    }
    return set.results.at(index);
}

QString MessageClipboardText(const QString &caption, const QString &text)
{
    if (caption.isEmpty()) {
        return text;
    }
    return QStringLiteral("Typ:") + caption + QStringLiteral(" - ") + text;
}

} // namespace frigano
