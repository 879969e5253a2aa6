#include "projektseiten.h"

namespace frigano {

ProjektSeiten::~ProjektSeiten() = default;

void ProjektSeiten::LadeProjekt(tProjekt &) { }

void ProjektSeiten::FensterZeigen(tProjekt &) { }

void ProjektSeiten::SpeichereProjekt(tProjekt &) { }

void ProjektSeiten::ProjektVonSeiten(tProjekt &) const { }

QString ProjektSeiten::Ablehnung(const tProjekt &) const
{
    return QString();
}

void ProjektSeiten::AblehnungZeigen(const tProjekt *) { }

QString ProjektSeiten::Projektfelder(tProjekt &)
{
    return QString();
}

QList<OffeneAenderung *> ProjektSeiten::Aenderungen()
{
    return {};
}

} // namespace frigano
