#pragma once

#include "base/inifile2.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A long project for the reports: many floors and rooms made from the example project.
namespace frigano::test {

// The floors of langesProjekt, from the bottom up.
inline QStringList langeEtagen()
{
    return {QStringLiteral("UG"),
            QStringLiteral("EG"),
            QStringLiteral("1. OG"),
            QStringLiteral("2. OG"),
            QStringLiteral("3. OG"),
            QStringLiteral("4. OG"),
            QStringLiteral("5. OG"),
            QStringLiteral("6. OG")};
}

// The caption of room Nummer (0-based) of floor Etage (0-based) in langesProjekt.
inline QString langerRaum(int Etage, int Nummer)
{
    return QStringLiteral("Raum %1.%2").arg(Etage).arg(Nummer + 1, 2, 10, QLatin1Char('0'));
}

// Writes to Datei (packed, through the ini store) the example project Beispiel with its three
// rooms repeated over the floors of langeEtagen, RaeumeJeEtage rooms each (120 with 15). Room
// n of a floor is the example's room n % 3 ("Zeichensaal", "01 Hobbyraum", "05 Schlafzimmer")
// with its surfaces 1 + (n / 3) % 5 times over (up to 50 surfaces) and 1 + n % 4 of it
// ("Anzahl"), named by langerRaum. False when the example cannot be read.
inline bool langesProjekt(const QString &Beispiel, const QString &Datei, int RaeumeJeEtage = 15)
{
    TIniFile2 quelle(Beispiel);
    if (quelle.loadStatus() != IniLoadStatus::Loaded
        || quelle.ReadInt64(QStringLiteral("List"), QStringLiteral("Count"), 0) != 5) {
        return false;
    }
    TIniFile2 ziel(Datei, IniOpen::Overwrite);
    ziel.Clear();
    ziel.setPacked(true);
    // Everything but the tree's rows as it is.
    static const QRegularExpression zeile(QStringLiteral("^\\d+$"));
    for (const QString &z : quelle.Lines()) {
        if (!z.startsWith(u'[') || !z.endsWith(u']')) {
            continue;
        }
        const QString sektion = z.mid(1, z.size() - 2);
        if (zeile.match(sektion).hasMatch() || sektion == u"List") {
            continue;
        }
        for (const QString &k : quelle.SectionKeys(sektion)) {
            ziel.WriteString(sektion, k, quelle.ReadString(sektion, k, QString()));
        }
    }
    // Rows 1, 3 and 4 of the example are its rooms; row 0 its first floor.
    const QStringList vorlagen = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")};
    static const QRegularExpression wand(QStringLiteral("^Wand(\\d+)_(.*)$"));
    int reihe = 0;
    const QStringList etagen = langeEtagen();
    for (int e = 0; e < etagen.size(); ++e) {
        const QString etage = QString::number(reihe++);
        for (const QString &k : quelle.SectionKeys(QStringLiteral("0"))) {
            ziel.WriteString(etage, k, quelle.ReadString(QStringLiteral("0"), k, QString()));
        }
        ziel.WriteString(etage, QStringLiteral("Etage"), etagen.at(e));
        for (int n = 0; n < RaeumeJeEtage; ++n) {
            const QString vorlage = vorlagen.at(n % 3);
            const int mal = 1 + (n / 3) % 5;
            const int waende = int(quelle.ReadInt64(vorlage, QStringLiteral("WandAnz"), 0));
            const QString raum = QString::number(reihe++);
            for (const QString &k : quelle.SectionKeys(vorlage)) {
                const QString wert = quelle.ReadString(vorlage, k, QString());
                const QRegularExpressionMatch m = wand.match(k);
                if (!m.hasMatch()) {
                    ziel.WriteString(raum, k, wert);
                    continue;
                }
                for (int w = 0; w < mal; ++w) {
                    ziel.WriteString(raum,
                                     QStringLiteral("Wand%1_").arg(m.captured(1).toInt()
                                                                   + w * waende)
                                             + m.captured(2),
                                     wert);
                }
            }
            ziel.WriteString(raum, QStringLiteral("Titel"), langerRaum(e, n));
            ziel.WriteString(raum, QStringLiteral("WandAnz"), QString::number(waende * mal));
            ziel.WriteString(raum, QStringLiteral("Anzahl"), QString::number(1 + n % 4));
        }
    }
    ziel.WriteString(QStringLiteral("List"), QStringLiteral("Count"), QString::number(reihe));
    return ziel.Close();
}

} // namespace frigano::test
