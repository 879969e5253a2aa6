/*
 * Builds the month-name sets a calculation run formats with, gives Rechenlauf its fallbacks, and
 * provides the project-name rule and the run's scope guard. Rechenlauf::kuehllast uses the
 * Kuehllast callback when it is set and otherwise calls tRaum::kuehllast with the run's document,
 * project and tables. Both month accessors fall back to the German names when a set's function is
 * empty. Laufklammer copies the month and the recording switch when it is built and writes them
 * back when it is destroyed.
 */
#include "rechenlauf.h"

#include "base/datetime.h"
#include "base/stringlib.h"
#include "model/druckdokument.h"
#include "model/projekt.h"
#include "model/raum.h"

#include <QFileInfo>

namespace frigano {

Monatsnamen DeutscheMonatsnamen()
{
    return {[](int Monat) { return Monatsname(Monat); },
            [](int Monat) { return Monatsname(Monat).left(3); }};
}

Monatsnamen MonatsnamenVon(const QLocale &Locale)
{
    if (Locale.language() == QLocale::C) {
        return DeutscheMonatsnamen();
    }
    return {[Locale](int Monat) { return Locale.standaloneMonthName(Monat, QLocale::LongFormat); },
            [Locale](int Monat) { return Locale.standaloneMonthName(Monat, QLocale::ShortFormat); }};
}

void Rechenlauf::kuehllast(tRaum &Raum, bool Edv) const
{
    if (Kuehllast) {
        Kuehllast(Raum, Edv);
    } else {
        Raum.kuehllast(Druck, Projekt, Tabellen, Edv, false);
    }
}

QString Rechenlauf::langerMonat(int Monat) const
{
    return Namen.Lang ? Namen.Lang(Monat) : Monatsname(Monat);
}

QString Rechenlauf::kurzerMonat(int Monat) const
{
    return Namen.Kurz ? Namen.Kurz(Monat) : Monatsname(Monat).left(3);
}

QString Projektname(const tProjekt &Projekt, const QString &Dateiname)
{
    // A designation of blanks only counts as none, but a designation that is kept is returned
    // untrimmed.
    if (!myTrim(Projekt.pb1).isEmpty()) {
        return Projekt.pb1;
    }
    return QFileInfo(Dateiname).completeBaseName();
}

Laufklammer::Laufklammer(const Rechenlauf &Lauf)
    : m_lauf(Lauf)
    , m_monat(Lauf.Projekt.Monat)
    , m_aufzeichnen(Lauf.Druck.Aufzeichnen())
{ }

Laufklammer::~Laufklammer()
{
    m_lauf.Projekt.Monat = m_monat;
    m_lauf.Druck.setAufzeichnen(m_aufzeichnen);
    if (m_lauf.Warten.Ende) {
        m_lauf.Warten.Ende();
    }
}

} // namespace frigano
