#pragma once

namespace frigano {

class TIniFile2;
class tProjekt;

// The room editor (sheet "Raum") as the project file and the tree use it. The editor's own
// code overrides it; this default has no controls: nothing to fill, every apply accepted.
class Raumbearbeitung
{
public:
    virtual ~Raumbearbeitung();

    // Fills the controls from the working room.
    virtual void RaumZuForm();
    // Copies the controls into the working room; false when an entry is refused.
    virtual bool Form2cool();
    // Applies the editor and shows the room's results.
    virtual void RaumErgebnisAnzeigen();
    // Brings the surface-entry panel up to date.
    virtual void WandpanelPruefen();
    // Refills the U-value box of the surface panel from the project.
    virtual void KWertListeFuellen();
    // "Neu...": empties the surface, machine and material lists.
    virtual void ListenLeeren();
};

// The project, U-value and window-type pages as the project file uses them. The pages' own
// code overrides it; this default keeps the window types in the project's catalogue.
class ProjektSeiten
{
public:
    virtual ~ProjektSeiten();

    // Shows the project on the project page and the U-value page.
    virtual void LadeProjekt(tProjekt &Projekt);
    // Takes the project page's fields and the U-value page's entries into the project.
    virtual void SpeichereProjekt(tProjekt &Projekt);
    // Reads the window types from the project file ("Fenster", "Fenster_0", ...).
    virtual void LadeFenster(TIniFile2 &Ini, tProjekt &Projekt);
    // Writes the window types into the project file.
    virtual void SpeichereFenster(TIniFile2 &Ini, tProjekt &Projekt);
};

// What the project file and tree logic asks of the main window's sheets and buttons.
class Hauptansicht
{
public:
    virtual ~Hauptansicht();

    // Shows or hides the sheet "Raum" (tab and page).
    virtual void RaumsheetZeigen(bool Sichtbar) = 0;
    // Selects the sheet "Projekt" of the main page control.
    virtual void ProjektsheetWaehlen() = 0;
    // Selects the sheet "Allgemeine Raumdaten" of the room editor.
    virtual void RaumdatenWaehlen() = 0;
    // Selects the sheet "Kühllast" of the room editor.
    virtual void KuehlsheetWaehlen() = 0;
    // Enables the button "sichern".
    virtual void SichernFreigeben(bool Frei) = 0;
};

} // namespace frigano
