#include "editrules.h"

#include "editkind.h"

#include "base/numeric.h"
#include "base/numformat.h"

namespace frigano {

QString collapseBlanks(const QString &Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == u' ' && out.endsWith(u' ')) {
            continue;
        }
        out.append(c);
    }
    return out;
}

bool isNumberText(const QString &Text)
{
    const QChar dec = numberFormat().decimalSeparator;
    const QChar thousands = numberFormat().thousandSeparator;
    qsizetype i = Text.startsWith(u'-') ? 1 : 0;
    if (i == Text.length()) {
        return true;
    }
    bool digits = false;
    for (; i < Text.length() && Text.at(i) != dec; ++i) {
        if (isAsciiDigit(Text.at(i))) {
            digits = true;
        } else if (thousands.isNull() || Text.at(i) != thousands) {
            return false;
        }
    }
    for (++i; i < Text.length(); ++i) {
        if (!isAsciiDigit(Text.at(i))) {
            return false;
        }
        digits = true;
    }
    return digits;
}

double numberTextValue(const QString &Text, int Stellen)
{
    if (Text.isEmpty() || Text == QStringLiteral("-")) {
        return -1.0;
    }
    return RoundDecimals(Stellen, myStrToFloat(Text, true));
}

QString numberCheckMessage(const QString &Text, const NumberBounds &B)
{
    const QString t = Text.trimmed();
    const qsizetype length = t.length();
    const double v = numberTextValue(t, B.stellen);
    const bool bounded = !nearlyEqual(B.minWert, B.maxWert, 0.0);
    if (length == 0) {
        return B.required ? QStringLiteral("Zahl fehlt") : QString();
    }
    if (!isNumberText(t)) {
        return QStringLiteral("Zahl ist ungültig.");
    }
    if (B.minWert < B.maxWert && v > B.maxWert) {
        return QStringLiteral("Die Zahl ist zu groß.|");
    }
    // Tolerance 0.0001 below the minimum; the margin absorbs the binary fractions.
    if (bounded && v < B.minWert - 0.0001 - 1e-9) {
        return QStringLiteral("Die Zahl ist zu klein (mindestens %a) .|")
               + myFloatToStr(B.stellen, true, true, B.minWert);
    }
    if (!bounded && v < 0 && !B.negativ && nearlyEqual(B.minWert, 0.0, 0.0)) {
        return QStringLiteral("Zahl ist ungültig.");
    }
    return QString();
}

QString withCaption(const QString &Message, const QString &Caption)
{
    const qsizetype bar = Message.indexOf(u'|');
    const QString templ = bar < 0 ? Message : Message.left(bar);
    const QString args = bar < 0 ? QString() : Message.mid(bar + 1);
    const QString prefix = templ.contains(QStringLiteral("%b"))   ? QStringLiteral("%c: ")
                           : templ.contains(QStringLiteral("%a")) ? QStringLiteral("%b: ")
                                                                  : QStringLiteral("%a: ");
    return prefix + templ + (args.isEmpty() ? QString() : u'|' + args) + u'|' + Caption;
}

QString withoutThousandSeparators(QString Text)
{
    const QChar sep = numberFormat().thousandSeparator;
    if (!sep.isNull()) {
        Text.remove(sep);
    }
    return Text;
}

bool isAddressChar(QChar c)
{
    const QChar u = c.toUpper();
    return u == u'!' || (u >= u'#' && u <= u'&') || u == u'+' || (u >= u'-' && u <= u':')
           || u == u'=' || u == u'?' || (u >= u'A' && u <= u'Z') || u == u'_' || u == u'Ä'
           || u == u'Ö' || u == u'Ü';
}

DatePlace datePlace(int i)
{
    const QChar p = kEditDatePattern.at(i);
    const int run = i > 0 && kEditDatePattern.at(i - 1) == p
                            ? (i > 1 && kEditDatePattern.at(i - 2) == p ? 2 : 1)
                            : 0;
    switch (p.unicode()) {
    case u'd':
        return run == 0 ? DatePlace::DayFirst : DatePlace::DaySecond;
    case u'm':
        return run == 0 ? DatePlace::MonthFirst : DatePlace::MonthSecond;
    case u'y':
        return run == 0 ? DatePlace::YearFirst : run == 1 ? DatePlace::YearSecond : DatePlace::Year;
    default:
        return DatePlace::Separator;
    }
}

} // namespace frigano
