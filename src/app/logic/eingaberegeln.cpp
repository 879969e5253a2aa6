#include "eingaberegeln.h"

#include "base/stringlib.h"

#include <QFileInfo>

#include <vector>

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
    // One pass over the names: whether "Kopie " + Name is taken, and which n of
    // "Kopie (n) " + Name. Only n up to the number of names can be the first free one.
    const QString kopie = QStringLiteral("Kopie ") + Name;
    const QString grossKopie = ansiUpper(kopie);
    const QString vorn = QStringLiteral("KOPIE (");
    const QString hinten = QStringLiteral(") ") + ansiUpper(Name);
    const qsizetype hoechstens = Namen.size() + 2;
    std::vector<bool> belegt(size_t(hoechstens) + 1, false);
    bool kopieBelegt = false;
    for (const QString &n : Namen) {
        if (n.size() < grossKopie.size()) {
            continue;
        }
        const QString gross = ansiUpper(n);
        if (gross == grossKopie) {
            kopieBelegt = true;
            continue;
        }
        if (!gross.startsWith(vorn) || !gross.endsWith(hinten)) {
            continue;
        }
        // The number as "%1" writes it: digits without a leading zero.
        const QStringView ziffern = QStringView(gross).mid(vorn.size(),
                                                           gross.size() - vorn.size()
                                                                   - hinten.size());
        if (ziffern.isEmpty() || ziffern.size() > 9 || ziffern.front() == u'0') {
            continue;
        }
        qsizetype zahl = 0;
        for (const QChar c : ziffern) {
            zahl = c.isDigit() && c.unicode() < 128 ? zahl * 10 + (c.unicode() - u'0') : -1;
            if (zahl < 0) {
                break;
            }
        }
        if (zahl >= 2 && zahl <= hoechstens) {
            belegt[size_t(zahl)] = true;
        }
    }
    if (!kopieBelegt) {
        return kopie;
    }
    qsizetype n = 2;
    while (belegt[size_t(n)]) {
        ++n;
    }
    return QStringLiteral("Kopie (%1) ").arg(n) + Name;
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
