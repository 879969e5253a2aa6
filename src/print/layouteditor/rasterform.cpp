/*
 * Builds the grid-properties dialog and moves RasterFelder in and out of it. Fuellen sets the
 * radio group, the magnetic checkbox and both distance fields, and Felder reads them back.
 * RasterDialog wraps the two around a modal run. Each distance edit reruns pruefen on change, so
 * OK follows the fields' validity while the user types.
 */
#include "rasterform.h"

#include "dialogteile.h"

#include "controls/buttons/btnok.h"
#include "controls/choice/mycheckbox.h"
#include "controls/choice/myradiogroup.h"
#include "controls/core/formbau.h"
#include "controls/edit/edit2.h"

namespace frigano {

Tdruck_layoutRasterForm::Tdruck_layoutRasterForm(QWidget *Owner)
    : TMyForm(Owner)
{
    setObjectName(QStringLiteral("druck_layoutRasterForm"));
    SetCaption(QStringLiteral("Rastereigenschaften"));
    resize(360, 230);
    rastermode = new TmyRadiogroup(this);
    rastermode->setGeometry(8, 8, 140, 100);
    rastermode->setObjectName(QStringLiteral("rastermode"));
    rastermode->SetCaption(QStringLiteral("Raster anzeigen"));
    rastermode->SetItems(
            {QStringLiteral("aus"), QStringLiteral("immer"), QStringLiteral("automatisch")});
    magneticchk = new TMyCheckbox(this);
    magneticchk->setGeometry(8, 120, 140, 21);
    magneticchk->setObjectName(QStringLiteral("magneticchk"));
    magneticchk->SetCaption(QStringLiteral("magnetisch"));
    // Builds one distance field in the right column. Its change handler calls pruefen, so the OK
    // state is rechecked on every keystroke.
    const auto feld = [this](const char *Name, const QString &Caption, int Y) {
        TEdit2 *f = formbau::zahlFeld(this,
                                      QLatin1String(Name),
                                      QString(),
                                      {176, Y, 80, 21},
                                      1,
                                      1,
                                      10);
        f->SetCapOben(Caption);
        f->SetCapRechts(QStringLiteral("[mm]"));
        f->OnChange = [this](QObject *) { pruefen(); };
        return f;
    };
    distancehori = feld("distancehori", QStringLiteral("Abstand horizontal"), 30);
    distancevert = feld("distancevert", QStringLiteral("Abstand vertikal"), 80);
    ok = KnopfPanel(*this);
}

// OK is enabled only while neither distance field reports Fehler; one invalid field alone disables
// it.
void Tdruck_layoutRasterForm::pruefen()
{
    ok->SetEnabled(!distancehori->Fehler() && !distancevert->Fehler());
}

void Tdruck_layoutRasterForm::Fuellen(const RasterFelder &Felder)
{
    rastermode->SetItemindex(Felder.Art);
    magneticchk->SetChecked(Felder.Magnet);
    distancehori->SetValr(Felder.Horizontal);
    distancevert->SetValr(Felder.Vertikal);
    // Rechecks once after filling, so a dialog opened with an invalid stored distance starts with
    // OK disabled.
    pruefen();
}

RasterFelder Tdruck_layoutRasterForm::Felder() const
{
    // The values follow RasterFelder's member order Art, Magnet, Horizontal, Vertikal, the same
    // order Fuellen reads them in.
    return {rastermode->Itemindex(),
            magneticchk->Checked(),
            distancehori->valr(),
            distancevert->valr()};
}

bool RasterDialog(QWidget *Owner, RasterFelder &Felder)
{
    Tdruck_layoutRasterForm form(Owner);
    form.Fuellen(Felder);
    // On cancel Felder keeps exactly what was passed in; it is overwritten only after OK.
    if (!DialogAusfuehren(form)) {
        return false;
    }
    Felder = form.Felder();
    return true;
}

} // namespace frigano
