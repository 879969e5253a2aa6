#include "projektraum.h"

#include "verweisindex.h"

namespace frigano {

Projektraum::Projektraum(Verweisindex *Index)
    : m_index(Index)
{ }

Projektraum::~Projektraum()
{
    if (m_index) {
        m_index->Vergessen(this);
    }
}

tRaum &Projektraum::Aendern()
{
    m_stand.clear();
    if (m_index) {
        m_index->Vormerken(this);
    }
    return m_raum;
}

} // namespace frigano
