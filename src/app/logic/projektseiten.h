#pragma once

#include <QList>
#include <QString>

namespace frigano {

class OffeneAenderung;
class tProjekt;
struct Projektkopf;

// The project, U-value and window-type pages as the project logic uses them. They show and
// edit the project's own records: the project page its values (its fields are taken into the
// project as they change, or here), the catalogue pages the project's U-value entries and
// window types, whose rows refer to them. Their holder overrides it; this default has no page:
// the project holds everything and nothing is refused.
class ProjektSeiten
{
public:
    virtual ~ProjektSeiten();

    // Shows the project on the project page and the U-value page.
    virtual void LadeProjekt(tProjekt &Projekt);
    // Shows the project's window types on the window-type page (after a load read them).
    virtual void FensterZeigen(tProjekt &Projekt);
    // Takes the project page's fields into the project.
    virtual void SpeichereProjekt(Projektkopf &Projekt);
    // The same fields into Projekt (a copy of the head), the page left as it is: what a save would take,
    // for the question whether the project changed.
    virtual void ProjektVonSeiten(Projektkopf &Projekt) const;
    // The message of a page field that refuses a number (beyond its bounds, missing) other
    // than Projekt's, which a save would drop; empty when there is none. A save refuses
    // while there is one.
    virtual QString Ablehnung(const Projektkopf &Projekt) const;
    // After a refusal's message: shows the refused field with the focus in it (with Stand,
    // one of Ablehnung's; without, the first field that refuses its number).
    virtual void AblehnungZeigen(const Projektkopf *Stand);
    // Before a calculation: the project page's fields taken into Projekt; the message of the
    // first field that refuses its number (typed or stored), else empty.
    virtual QString Projektfelder(Projektkopf &Projekt);
    // The pages' forms whose fields reach their record only through their own button (the
    // window-type page's editor, the U-value page's); a page not built has none.
    virtual QList<OffeneAenderung *> Aenderungen();
};

} // namespace frigano
