#include "aufnahmegeraet.h"

#include <QPaintDevice>

#include <atomic>

namespace frigano {

namespace {

// Counts the recording devices made and destroyed: an answer kept from before may name a
// device that is gone, or miss one made since at the same address.
std::atomic<quint64> g_stand{0};

struct LetzteAntwort
{
    const QPaintDevice *geraet = nullptr;
    AufnahmeGeraet *aufnahme = nullptr;
    quint64 stand = 0;
    bool gueltig = false;
};

thread_local LetzteAntwort t_letzte;

} // namespace

AufnahmeGeraet::AufnahmeGeraet()
{
    g_stand.fetch_add(1, std::memory_order_acq_rel);
}

AufnahmeGeraet::~AufnahmeGeraet()
{
    g_stand.fetch_add(1, std::memory_order_acq_rel);
}

AufnahmeGeraet *AufnahmeGeraet::von(QPaintDevice *Geraet)
{
    if (!Geraet) {
        return nullptr;
    }
    const quint64 stand = g_stand.load(std::memory_order_acquire);
    LetzteAntwort &l = t_letzte;
    if (l.gueltig && l.geraet == Geraet && l.stand == stand) {
        return l.aufnahme;
    }
    l = {Geraet, dynamic_cast<AufnahmeGeraet *>(Geraet), stand, true};
    return l.aufnahme;
}

} // namespace frigano
