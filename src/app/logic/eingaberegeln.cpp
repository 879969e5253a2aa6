/*
 * Holds the input rules over plain strings: the project file taken from the ini value, case-blind
 * name lookups and copy names, and the check of a new project name. Names compare through
 * ansiUpper on both sides. The list form of KopieName upper-cases Namen into a set once and hands
 * the general form a lookup, so each candidate name costs one set probe.
 */
#include "eingaberegeln.h"

#include "base/stringlib.h"

#include <QFileInfo>
#include <QSet>

namespace frigano {

QString ProjektdateiAusIni(const QString &Wert, const QString &Arbeitsordner)
{
    if (Wert.isEmpty() || ContainsNoCase(QStringLiteral("frigano.frg"), Wert)
        || QFileInfo(Wert).isDir()) {
        return Arbeitsordner + QStringLiteral("projekt.frg");
    }
    return Wert;
}

bool NameVorhanden(const QStringList &Namen, const QString &Name)
{
    const QString gross = ansiUpper(Name);
    for (const QString &n : Namen) {
        if (ansiUpper(n) == gross) {
            return true;
        }
    }
    return false;
}

QString KopieName(const QStringList &Namen, const QString &Name)
{
    QSet<QString> gross;
    gross.reserve(Namen.size());
    for (const QString &n : Namen) {
        gross.insert(ansiUpper(n));
    }
    return KopieName([&gross](const QString &Gross) { return gross.contains(Gross); }, Name);
}

QString KopieName(const std::function<bool(const QString &Gross)> &Vergeben, const QString &Name)
{
    const QString kopie = QStringLiteral("Kopie ") + Name;
    if (!Vergeben(ansiUpper(kopie))) {
        return kopie;
    }
    const QString hinten = QStringLiteral(") ") + Name;
    // n starts at 2 because the plain "Kopie " form stands for the first copy. The loop ends only
    // when Vergeben returns false for some candidate, so Vergeben must eventually report a name as
    // free.
    for (qint64 n = 2;; ++n) {
        const QString name = QStringLiteral("Kopie (") + QString::number(n) + hinten;
        if (!Vergeben(ansiUpper(name))) {
            return name;
        }
    }
}

bool ProjektnameGueltig(const QString &Name)
{
    if (Name.isEmpty()) {
        return false;
    }
    for (const QChar c : Name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

} // namespace frigano
