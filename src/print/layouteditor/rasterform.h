#pragma once

#include "dialogregeln.h"

#include "controls/core/myform.h"

namespace frigano {

class TBtnOk;
class TEdit2;
class TMyCheckbox;
class TmyRadiogroup;

// "Rastereigenschaften": grid shown "aus", "immer" or "automatisch", magnetic, and the grid
// distances in mm (1 to 10; OK only while both are valid).
class Tdruck_layoutRasterForm : public TMyForm
{
    Q_OBJECT
public:
    explicit Tdruck_layoutRasterForm(QWidget *Owner = nullptr);

    void Fuellen(const RasterFelder &Felder);
    RasterFelder Felder() const;

    TmyRadiogroup *rastermode = nullptr;
    TMyCheckbox *magneticchk = nullptr;
    TEdit2 *distancehori = nullptr;
    TEdit2 *distancevert = nullptr;
    TBtnOk *ok = nullptr;

private:
    void pruefen();
};

// Runs the grid dialog on Felder; true on OK with Felder changed.
bool RasterDialog(QWidget *Owner, RasterFelder &Felder);

} // namespace frigano
