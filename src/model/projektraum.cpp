/*
 * Hands out run-wide change marks from one shared counter; a room taken for changing drops its
 * digest, is noted by the index and moves the mark, and a room that goes is forgotten.
 */
#include "projektraum.h"

#include "verweisindex.h"

#include <atomic>

namespace frigano {

namespace {

quint64 naechsterRaumstand()
{
    // Shared by every Raumstand, so values never repeat; atomic increments stay distinct across
    // threads.
    static std::atomic<quint64> letzter{0};
    return ++letzter;
}

} // namespace

Raumstand::Raumstand()
    : m_wert(naechsterRaumstand())
{ }

void Raumstand::Weiter()
{
    m_wert = naechsterRaumstand();
}

Projektraum::Projektraum(Verweisindex *Index, Raumstand *Stand)
    : m_index(Index)
    , m_raumstand(Stand)
{ }

Projektraum::~Projektraum()
{
    if (m_index) {
        m_index->Vergessen(this);
    }
    if (m_raumstand) {
        m_raumstand->Weiter();
    }
}

tRaum &Projektraum::Aendern()
{
    // Cleared before handing out the room, since the digest no longer fits what the caller will
    // change.
    m_stand.clear();
    if (m_index) {
        m_index->Vormerken(this);
    }
    if (m_raumstand) {
        m_raumstand->Weiter();
    }
    return m_raum;
}

} // namespace frigano
