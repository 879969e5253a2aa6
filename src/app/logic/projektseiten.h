#pragma once

#include <QList>
#include <QString>

namespace frigano {

class OffeneAenderung;
class TIniFile2;
class tProjekt;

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
    // The same fields and entries into Projekt (a copy), the pages left as they are: what a
    // save would take, for the question whether the project changed.
    virtual void ProjektVonSeiten(tProjekt &Projekt) const;
    // The message of a page field that refuses a number (beyond its bounds, missing) other
    // than Projekt's, which a save would drop; empty when there is none. A save refuses
    // while there is one.
    virtual QString Ablehnung(const tProjekt &Projekt) const;
    // After Ablehnung's message: shows the refused field with the focus in it.
    virtual void AblehnungZeigen(const tProjekt &Projekt);
    // Reads the window types from the project file ("Fenster", "Fenster_0", ...).
    virtual void LadeFenster(TIniFile2 &Ini, tProjekt &Projekt);
    // Writes the window types into the project file.
    virtual void SpeichereFenster(TIniFile2 &Ini, tProjekt &Projekt);
    // The pages' forms whose fields reach their record only through their own button (the
    // window-type page's editor, the U-value page's); a page not built has none.
    virtual QList<OffeneAenderung *> Aenderungen();
};

} // namespace frigano
