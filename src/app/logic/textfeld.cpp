#include "textfeld.h"

#include "base/stringlib.h"

namespace frigano {

QString TextGezeigt(const QString &Gespeichert)
{
    QString t = Gespeichert;
    t.removeIf([](QChar c) { return c.unicode() < 32; });
    return myTrimW(t);
}

bool TextUnterscheidet(const QString &FeldText, const QString &Gespeichert)
{
    // The common case, a text the field holds as it is, without a copy.
    return FeldText != Gespeichert && FeldText != TextGezeigt(Gespeichert);
}

QString TextNehmen(const QString &FeldText, const QString &Gespeichert)
{
    return TextUnterscheidet(FeldText, Gespeichert) ? FeldText : Gespeichert;
}

} // namespace frigano
