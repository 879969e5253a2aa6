#pragma once

#include "dialogregeln.h"

#include "controls/core/myform.h"

namespace frigano {

class TEdit2;
class TMyCheckbox;

// "Textbox - Position und Größe anpassen": the element's corners in mm, width and height for
// display, the distances from the right and bottom page edges (which set "rechts" and
// "unten"), and "auto. Höhe anpassen" for tools with automatic height.
class Tdruck_LayoutTextform : public TMyForm
{
    Q_OBJECT
public:
    explicit Tdruck_LayoutTextform(QWidget *Owner = nullptr);

    void Fuellen(const PositionsDaten &Daten);
    // The four coordinates (0.1 mm, cut toward zero) and autoheight into Daten.
    void Zurueck(PositionsDaten &Daten) const;

    TEdit2 *toptxt = nullptr;
    TEdit2 *bottomtxt = nullptr;
    TEdit2 *heighttxt = nullptr;
    TEdit2 *abstandunten = nullptr;
    TMyCheckbox *autoheight = nullptr;
    TEdit2 *lefttxt = nullptr;
    TEdit2 *righttxt = nullptr;
    TEdit2 *widthtxt = nullptr;
    TEdit2 *abstandrechts = nullptr;

private:
    int m_breite = 0;
    int m_hoehe = 0;
    bool m_fuellen = false;
};

// Runs the position dialog on Daten; true on OK with Daten changed.
bool PositionDialog(QWidget *Owner, PositionsDaten &Daten);

} // namespace frigano
