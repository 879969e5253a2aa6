#include "kuehlanwendung.h"

#include "base/log.h"

namespace frigano {

void KuehlAnwendung::TabellenLaden()
{
    Log(QStringLiteral("Tabellen laden"), 0);
    LadeVDITabellen(*Daten.Tabellen, VdiBlockAusProgramm);
    m_tabellenGeladen = true;
}

} // namespace frigano
