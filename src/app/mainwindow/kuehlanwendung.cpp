#include "kuehlanwendung.h"

#include "print/vorschau/druckerzugang.h"
#include "print/vorschau/druckform.h"

#include "base/log.h"

namespace frigano {

KuehlAnwendung::KuehlAnwendung() = default;

KuehlAnwendung::~KuehlAnwendung()
{
    // The form before the printers it reads.
    m_druck.reset();
}

void KuehlAnwendung::TabellenLaden()
{
    Log(QStringLiteral("Tabellen laden"), 0);
    // Each table's block is read at the first look at the table: the computer method shown
    // at the start needs neither the short method's factors (A05, B8) nor A18 and A21.
    VdiTabellenBeiBedarf(*Daten.Tabellen, VdiBlockAusProgramm);
    m_tabellenGeladen = true;
}

const VdiTabellen &KuehlAnwendung::Tabellen()
{
    if (!m_tabellenGeladen) {
        TabellenLaden();
    }
    return *Daten.Tabellen;
}

void KuehlAnwendung::DruckErzeugen(std::unique_ptr<DruckerZugang> Drucker)
{
    m_druck.reset();
    m_drucker = Drucker ? std::move(Drucker) : std::make_unique<SystemDrucker>();
    m_druck = std::make_unique<TDruck>(*m_drucker);
}

void KuehlAnwendung::DruckFreigeben()
{
    m_druck.reset();
}

} // namespace frigano
