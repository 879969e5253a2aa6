/*
 * Provides the default bodies of the room-editor and project-page interfaces. The room hooks do
 * nothing and Form2cool accepts every apply. The window-type hooks pass the project file straight
 * to FensterLaden and FensterSpeichern on the project's Fenster catalogue.
 */
#include "fensterteile.h"

#include "model/projekt.h"
#include "model/projektdatei.h"

namespace frigano {

Raumbearbeitung::~Raumbearbeitung() = default;

void Raumbearbeitung::RaumZuForm() { }

bool Raumbearbeitung::Form2cool()
{
    return true;
}

void Raumbearbeitung::RaumErgebnisAnzeigen() { }

void Raumbearbeitung::WandpanelPruefen() { }

void Raumbearbeitung::KWertListeFuellen() { }

void Raumbearbeitung::ListenLeeren() { }

ProjektSeiten::~ProjektSeiten() = default;

void ProjektSeiten::LadeProjekt(tProjekt &) { }

void ProjektSeiten::SpeichereProjekt(tProjekt &) { }

void ProjektSeiten::LadeFenster(TIniFile2 &Ini, tProjekt &Projekt)
{
    Projekt.Fenster = FensterLaden(Ini);
}

void ProjektSeiten::SpeichereFenster(TIniFile2 &Ini, tProjekt &Projekt)
{
    FensterSpeichern(Ini, Projekt.Fenster);
}

Hauptansicht::~Hauptansicht() = default;

} // namespace frigano
