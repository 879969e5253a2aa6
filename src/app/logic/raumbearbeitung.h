#pragma once

#include <QList>

namespace frigano {

class OffeneAenderung;
class tRaum;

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
    // The room as the editor shows it: the controls' values, every field as typed (the focused
    // one too), taken into Raum (a copy of the working room) as Form2cool would take them,
    // without a question, a message or a change of anything else. False when a field shows a
    // text that no value stands for (one its binding refuses and that differs from the room's).
    // The default has no controls: the working room is what it shows.
    virtual bool RaumAlsGezeigt(tRaum &Raum) const;
    // Applies the editor and shows the room's results.
    virtual void RaumErgebnisAnzeigen();
    // Brings the surface-entry panel up to date.
    virtual void WandpanelPruefen();
    // Refills the U-value box of the surface panel from the project.
    virtual void KWertListeFuellen();
    // "Neu...": empties the surface, machine and material lists.
    virtual void ListenLeeren();
    // The editor's forms whose fields reach the room only through their own button (the
    // surface panel's), asked about before the room's edits; none by default.
    virtual QList<OffeneAenderung *> Aenderungen();
};

} // namespace frigano
