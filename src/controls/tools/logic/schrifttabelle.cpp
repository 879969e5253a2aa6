#include "schrifttabelle.h"

#include "base/numformat.h"

#include <QSet>

#include <algorithm>

namespace frigano {

QList<SchriftEintrag> SchriftListe(const QList<SchriftEintrag> &Families,
                                   const std::function<bool(const QString &)> &HasStandIn)
{
    QList<SchriftEintrag> list;
    QSet<QString> seen;
    for (const SchriftEintrag &e : Families) {
        if (e.FaceName.startsWith(u'@') || seen.contains(e.FaceName)) {
            continue;
        }
        seen.insert(e.FaceName);
        list.append(e);
    }
    for (const char *name : {"Arial", "Times New Roman", "Courier New"}) {
        const QString face = QString::fromLatin1(name);
        if (!seen.contains(face) && HasStandIn && HasStandIn(face)) {
            seen.insert(face);
            list.append({face, face, QStringLiteral("Normal"), QStringLiteral("Western"), true});
        }
    }
    return list;
}

bool GaengigeSchrift(const QString &FaceName)
{
    static const QStringList common = {QStringLiteral("arial"),
                                       QStringLiteral("roman"),
                                       QStringLiteral("times new roman"),
                                       QStringLiteral("courier"),
                                       QStringLiteral("courier new")};
    // Only whole names match, in any letter case: "Courier New" matches, "Arial Black" does not.
    return common.contains(FaceName.toLower());
}

QString SchriftZeile(const SchriftEintrag &Eintrag)
{
    return Eintrag.FullName + QStringLiteral("|ABCDEFG abcdefg 123456|") + Eintrag.Style + u'|'
           + Eintrag.Script;
}

int SchriftIndex(const QList<SchriftEintrag> &Liste, const QString &Name)
{
    int index = -1;
    for (int i = 0; i < Liste.size(); ++i) {
        if (Liste.at(i).FaceName == Name) {
            index = i;
        }
    }
    return index;
}

QRect ZeichenZelle(int Code)
{
    // Example: code 17 gives the 30 x 30 cell at (31, 31).
    return QRect(1 + (Code % 16) * kZelle, 1 + (Code / 16) * kZelle, kZelle, kZelle);
}

int ZeichenAnPunkt(int X, int Y)
{
    if (X < 0 || Y < 0 || X >= 16 * kZelle || Y >= 16 * kZelle) {
        return -1;
    }
    // Example: (45, 70) lies in row 2, column 1, so the code is 33.
    return (Y / kZelle) * 16 + X / kZelle;
}

int SchriftGroesse(const QString &Text)
{
    // Values above 100 become 100, so "250" gives 100.
    return int(std::clamp<qint64>(myStrToInt64(Text), 3, 100));
}

} // namespace frigano
