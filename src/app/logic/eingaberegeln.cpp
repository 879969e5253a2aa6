#include "eingaberegeln.h"

#include "base/stringlib.h"

#include <QFileInfo>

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
    QString kopie = QStringLiteral("Kopie ") + Name;
    for (int n = 2; NameVorhanden(Namen, kopie); ++n) {
        kopie = QStringLiteral("Kopie (%1) ").arg(n) + Name;
    }
    return kopie;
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
