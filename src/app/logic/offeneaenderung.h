#pragma once

#include <QString>

namespace frigano {

// What a pending edit would change: the room in the editor, a surface of it typed into the
// surface-entry panel, a window type or U-value entry of the project's catalogues, or a layer
// of the U-value entry being edited typed into the layer editor.
enum class Aenderungsart { Raum, Wand, Fenstertyp, Kwert, Schicht };

// A form whose fields reach their record only through its own button ("sichern", the surface
// panel's "einfügen" / "aktualisieren", the window-type page's "speichern", the U-value page's
// "Hinzufügen/Update" and the layer editor's "Einfügen" / "Update"). While its fields differ
// from the record it is pending, and it is asked about wherever the room's edits are
// (KuehlSteuerung), with the same answers.
class OffeneAenderung
{
public:
    virtual ~OffeneAenderung();

    // The fields differ from the record they show (or would add).
    virtual bool Offen() const = 0;
    virtual Aenderungsart Art() const = 0;
    // The record's title as the button would store it, a surface's name ("Wände Zeile 3
    // (AW)"); empty for the room.
    virtual QString Titel() const = 0;
    // "j": the fields into the record as the button takes them. False when the form refuses a
    // value: its message shown, the focus in its field, nothing taken.
    virtual bool Uebernehmen() = 0;
    // "n": the edit is dropped; the form shows the record again.
    virtual void Verwerfen() = 0;
};

// The question about a pending edit, as about the room's: "Sie haben Änderungen am Raum
// vorgenommen. Sollen diese übernommen werden?"; a surface or a catalogue record is named with
// its title ('an der Fläche "Wände Zeile 3 (AW)"', 'am Fenstertyp "Fensterband Zeichensaal"',
// 'am k-Wert "IW1"', 'an der Schicht "Kalkputz"'), whole whatever it holds (PlatzhalterFuellen).
QString AenderungFrage(Aenderungsart Art, const QString &Titel);

} // namespace frigano
