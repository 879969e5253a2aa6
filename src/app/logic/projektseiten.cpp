#include "projektseiten.h"

#include "model/projekt.h"
#include "model/projektdatei.h"

namespace frigano {

ProjektSeiten::~ProjektSeiten() = default;

void ProjektSeiten::LadeProjekt(tProjekt &) { }

void ProjektSeiten::SpeichereProjekt(tProjekt &) { }

void ProjektSeiten::ProjektVonSeiten(tProjekt &) const { }

QString ProjektSeiten::Ablehnung(const tProjekt &) const
{
    return QString();
}

void ProjektSeiten::AblehnungZeigen(const tProjekt &) { }

void ProjektSeiten::LadeFenster(TIniFile2 &Ini, tProjekt &Projekt)
{
    Projekt.Fenster = FensterLaden(Ini);
}

void ProjektSeiten::SpeichereFenster(TIniFile2 &Ini, tProjekt &Projekt)
{
    FensterSpeichern(Ini, Projekt.Fenster);
}

QList<OffeneAenderung *> ProjektSeiten::Aenderungen()
{
    return {};
}

} // namespace frigano
