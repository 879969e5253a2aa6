/*
 * Finds switch values in a command line held as one text. processCommandLine gives the text stored
 * by a setter, else the running application's arguments joined. ParamValue walks that text from
 * the left, cutting one word, quoted text or switch off the front per pass with cutAt, readSwitch
 * and readValue, until a name equals the asked switch.
 */
#include "switches.h"

#include <QCoreApplication>

#include <optional>

namespace frigano {

namespace {

// Empty until one of the setters runs; once set, it is used even when it holds an empty text.
std::optional<QString> g_commandLine;

const QChar kBlank = QLatin1Char(' ');
const QChar kQuote = QLatin1Char('"');
const QChar kSlash = QLatin1Char('/');
const QChar kColon = QLatin1Char(':');

QString trimBlanks(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from) == kBlank) {
        ++from;
    }
    while (to > from && s.at(to - 1) == kBlank) {
        --to;
    }
    return s.mid(from, to - from);
}

// Text before the first Sep; S loses it and the separator. Without Sep: all of S.
QString cutAt(QString &s, QChar sep)
{
    const qsizetype p = s.indexOf(sep);
    if (p < 0) {
        QString all = s;
        s.clear();
        return all;
    }
    QString head = s.left(p);
    s.remove(0, p + 1);
    return head;
}

// Earliest position of any of the characters; -1 when none occurs.
qsizetype firstOf(const QString &s, std::initializer_list<QChar> chars)
{
    qsizetype best = -1;
    for (const QChar c : chars) {
        const qsizetype p = s.indexOf(c);
        if (p >= 0 && (best < 0 || p < best)) {
            best = p;
        }
    }
    return best;
}

// The value after ":" at the start of S (which no longer holds the colon).
QString readValue(QString &s)
{
    // A colon at the very end still sets the switch, as "true".
    if (s.isEmpty()) {
        return QStringLiteral("true");
    }
    // A quoted value runs to the next quote, or to the end when none follows; cutAt consumes the
    // closing quote.
    if (s.startsWith(kQuote)) {
        s.remove(0, 1);
        return cutAt(s, kQuote);
    }
    return cutAt(s, kBlank);
}

// Name and value of a switch written at the start of S (its slash already dropped).
void readSwitch(QString &s, QString &name, QString &value)
{
    const qsizetype p = firstOf(s, {kColon, kQuote, kBlank});
    if (p < 0) {
        name = kSlash + s;
        s.clear();
        value = QStringLiteral("true");
    } else if (s.at(p) != kColon) {
        name = kSlash + s.left(p);
        s.remove(0, p + 1);
        value = QStringLiteral("true");
    } else {
        name = kSlash + s.left(p);
        s.remove(0, p + 1);
        value = readValue(s);
    }
}

QString commandLineFromArguments(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &a : arguments) {
        parts.append(a.contains(kBlank) ? kQuote + a + kQuote : a);
    }
    return parts.join(kBlank);
}

} // namespace

QString processCommandLine()
{
    if (!g_commandLine) {
        if (QCoreApplication::instance()) {
            return commandLineFromArguments(QCoreApplication::arguments().mid(1));
        }
        return QString();
    }
    return *g_commandLine;
}

void setProcessArguments(const QStringList &arguments)
{
    g_commandLine = commandLineFromArguments(arguments);
}

void setProcessCommandLine(const QString &commandLine)
{
    g_commandLine = commandLine;
}

void ParamValue(const QString &Switch, const QString &CmdLine, QString &Value)
{
    Value.clear();
    // Lower-cased and given a slash so it compares directly with names from readSwitch, which
    // start with "/" and are lower-cased in the test below.
    QString sw = Switch.toLower();
    if (!sw.isEmpty() && !sw.startsWith(kSlash)) {
        sw.prepend(kSlash);
    }
    QString s = trimBlanks(CmdLine.isEmpty() ? processCommandLine() : CmdLine);
    while (!s.isEmpty()) {
        s = trimBlanks(s);
        if (s.isEmpty()) {
            break;
        }
        QString name;
        QString value;
        const qsizetype blank = s.indexOf(kBlank);
        const qsizetype quote = s.indexOf(kQuote);
        const qsizetype slash = s.indexOf(kSlash);
        // A blank before any quote or slash marks a plain word; with an empty Switch, "a.txt /x"
        // answers "a.txt", otherwise the word is skipped.
        const bool blankFirst = blank >= 0 && (quote < 0 || blank < quote)
                                && (slash < 0 || blank < slash);
        if (blankFirst) {
            const QString word = cutAt(s, kBlank);
            if (sw.isEmpty()) {
                Value = word;
                return;
            }
            continue;
        }
        if (s.startsWith(kSlash)) {
            s.remove(0, 1);
            readSwitch(s, name, value);
        } else if (quote >= 0 && (slash < 0 || quote < slash)) {
            s.remove(0, quote + 1);
            value = cutAt(s, kQuote);
        } else if (!sw.isEmpty() && (kSlash + s).startsWith(sw, Qt::CaseInsensitive)) {
            readSwitch(s, name, value);
        } else {
            value = s;
            s.clear();
        }
        // A quoted text or a last bare word leaves name empty, so it answers an empty Switch; a
        // non-matching switch lets the loop read on.
        if (name.toLower() == sw) {
            Value = value;
            return;
        }
    }
}

QString ParamValue(const QString &Switch, const QString &CmdLine)
{
    QString value;
    ParamValue(Switch, CmdLine, value);
    return value;
}

bool ParamExists(const QString &Switch, const QString &CmdLine)
{
    // A switch whose value is an empty quoted text, /x:"", counts as absent.
    return !ParamValue(Switch, CmdLine).isEmpty();
}

} // namespace frigano
