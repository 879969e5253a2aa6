/*
 * Default bodies of ProjektSeiten: every show or store hook does nothing, every check returns an
 * empty message so nothing is refused, and no pending forms are listed.
 */
#include "projektseiten.h"

namespace frigano {

ProjektSeiten::~ProjektSeiten() = default;

void ProjektSeiten::LadeProjekt(tProjekt &) { }

void ProjektSeiten::FensterZeigen(tProjekt &) { }

void ProjektSeiten::SpeichereProjekt(Projektkopf &) { }

void ProjektSeiten::ProjektVonSeiten(Projektkopf &) const { }

QString ProjektSeiten::Ablehnung(const Projektkopf &) const
{
    return QString();
}

void ProjektSeiten::AblehnungZeigen(const Projektkopf *) { }

QString ProjektSeiten::Projektfelder(Projektkopf &)
{
    return QString();
}

QList<OffeneAenderung *> ProjektSeiten::Aenderungen()
{
    return {};
}

} // namespace frigano
