/*
 * Default bodies of Raumbearbeitung: fill and refresh hooks do nothing, both applies succeed and
 * leave the room unchanged, and no pending forms are listed.
 */
#include "raumbearbeitung.h"

namespace frigano {

Raumbearbeitung::~Raumbearbeitung() = default;

void Raumbearbeitung::RaumZuForm() { }

bool Raumbearbeitung::Form2cool()
{
    return true;
}

bool Raumbearbeitung::RaumAlsGezeigt(tRaum &) const
{
    return true;
}

void Raumbearbeitung::RaumErgebnisAnzeigen() { }

void Raumbearbeitung::WandpanelPruefen() { }

void Raumbearbeitung::KWertListeFuellen() { }

void Raumbearbeitung::ListenLeeren() { }

QList<OffeneAenderung *> Raumbearbeitung::Aenderungen()
{
    return {};
}

} // namespace frigano
