/*
 * Turns the program's filter text and default extension into the forms a Qt file dialog takes,
 * picks the start folder and a save dialog's start name, and formats the file list's size and time
 * columns in German. The functions share no state with each other; only DialogStartOrdner reads
 * the program info.
 */
#include "dateidialogregeln.h"

#include "base/proginfo.h"

#include <QLocale>

namespace frigano {

QStringList QtNameFilters(const QString &Filter)
{
    QStringList result;
    const QStringList parts = Filter.split(u'|');
    // Steps by two: each even part is a description and the part after it holds its patterns; an
    // odd count leaves the last description with an empty pattern text.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        QStringList patterns;
        const QString patternText = i + 1 < parts.size() ? parts.at(i + 1) : QString();
        for (QString pattern : patternText.split(u';', Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            // Example: "Alle Dateien (*.*)|*.*" gives the pattern "*", the description is cut at
            // its last "(" to "Alle Dateien", and the result is "Alle Dateien (*)".
            if (pattern == QStringLiteral("*.*")) {
                pattern = QStringLiteral("*");
            }
            if (!pattern.isEmpty()) {
                patterns.append(pattern);
            }
        }
        if (patterns.isEmpty()) {
            patterns.append(QStringLiteral("*"));
        }
        if (description.endsWith(u')')) {
            const qsizetype open = description.lastIndexOf(u'(');
            if (open >= 0) {
                description = description.left(open).trimmed();
            }
        }
        // Drops pairs where both parts are empty, such as the empty part after a trailing "|".
        if (description.isEmpty() && patternText.isEmpty()) {
            continue;
        }
        result.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return result;
}

QString QtDefaultSuffix(const QString &DefaultExt)
{
    QString ext = DefaultExt.trimmed();
    // "*.frg" loses "*" and then "." to give "frg"; "*.*" becomes "*", which still contains '*'
    // and so gives an empty suffix.
    if (ext.startsWith(QStringLiteral("*"))) {
        ext.remove(0, 1);
    }
    if (ext.startsWith(u'.')) {
        ext.remove(0, 1);
    }
    return ext.contains(u'*') ? QString() : ext;
}

QString DialogStartOrdner()
{
    const TProgInfo &info = progInfo();
    return info.DialogOrdner.isEmpty() ? info.DatenPfad : info.DialogOrdner;
}

QString SaveStartName(const QString &FileName)
{
    return FileName.endsWith(u'/') ? QString() : FileName;
}

QString DateiGroesseText(qint64 Bytes)
{
    if (Bytes < 0) {
        return {};
    }
    // The German locale gives the comma decimal separator and German unit names whatever the
    // system locale is.
    return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(Bytes);
}

QString DateiZeitText(const QDateTime &Zeit)
{
    return Zeit.isValid() ? Zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

} // namespace frigano
