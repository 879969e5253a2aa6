#include "editrules.h"

#include "editkind.h"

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
