#include "projekt.h"

#include "base/numformat.h"
#include "base/stringlib.h"

namespace frigano {

namespace {

// Every field empty or zero, unlike a new catalogue entry: a window type that has gone from
// the catalogue must not leave joint data or a U-value text behind.
tFenster leererFenster()
{
    tFenster f;
    f.titel.clear();
    f.Breite = 0.0;
    f.Hoehe = 0.0;
    f.fugenLaenge = 0.0;
    f.fugendurch = 0.0;
    f.b = 0.0;
    f.gV = 0.0;
    f.bSz = 0.0;
    f.bBauart = 0;
    f.gVBauart = 0;
    f.gVabzug = 0;
    f.szabwatt = 0;
    f.SZinnen = 0;
    f.kwerts.clear();
    f.bSzbauart.clear();
    f.fb = 0.0;
    f.fc = 0.0;
    f.fd = 0.0;
    f.ff = 0.0;
    return f;
}

} // namespace

void tProjekt::FensterVonTitel(const QString &Titel, tFenster &Ziel) const
{
    for (const tFenster &f : Fenster) {
        if (f.titel == Titel) {
            Ziel = f;
            return;
        }
    }
    Ziel = leererFenster();
}

double tProjekt::KWert(const QString &Text) const
{
    const double Wert = myStrToFloat(Text, true);
    if (Wert > 0.0) {
        return Wert;
    }
    const QString Titel = myUpperCase(Text);
    for (const tKwert &Eintrag : KWerte) {
        if (Eintrag.Titel == Titel) {
            return Eintrag.k;
        }
    }
    return -1.0;
}

} // namespace frigano
