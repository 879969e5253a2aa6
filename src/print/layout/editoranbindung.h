#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace frigano {

class TText_Formel;
class TTool_grund;
class TTool_Print_Zone;

// What the position dialog "Textbox - Position und Größe anpassen" shows and gives back:
// the tool's abilities, the area's width and height, autoheight and the two points (0.1 mm).
struct PositionsDaten
{
    int Faehigkeiten = 0;
    int Breite = 0;
    int Hoehe = 0;
    bool autoheight = false;
    QPoint p0;
    QPoint p1;
};

// What the layout model needs of the layout editor that shows it. The editor fills it; while
// printing a tool has none.
class LayoutEditorAnbindung
{
public:
    virtual ~LayoutEditorAnbindung() = default;

    // Redraws the layout after a change.
    virtual void Neuzeichnen() = 0;
    // The tool is in the editor's selection.
    virtual bool IstAusgewaehlt(const TTool_grund &Tool) const = 0;
    // The radius of the handles (0.1 mm).
    virtual double Griffgroesse() const = 0;
    // The position dialog; true when it was closed with OK (Daten then holds the entry).
    virtual bool PositionBearbeiten(PositionsDaten &Daten) = 0;
    // The dialog "Text bearbeiten" with the text and its format steps; true on OK.
    virtual bool TextBearbeiten(QString &Text, QList<TText_Formel> &Formeln) = 0;
    // The zone dialog "Bereich einstellen"; true when it asks to delete the zone.
    virtual bool BereichBearbeiten(TTool_Print_Zone &Zone) = 0;
};

} // namespace frigano
