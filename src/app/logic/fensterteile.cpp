#include "fensterteile.h"

#include "model/projekt.h"
#include "model/projektdatei.h"

namespace frigano {

RaumEditor::~RaumEditor() = default;

void RaumEditor::RaumZuForm() { }

bool RaumEditor::Form2cool()
{
    return true;
}

void RaumEditor::RaumErgebnisAnzeigen() { }

void RaumEditor::WandpanelPruefen() { }

void RaumEditor::KWertListeFuellen() { }

void RaumEditor::ListenLeeren() { }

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
