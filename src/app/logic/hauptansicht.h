#pragma once

namespace frigano {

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
