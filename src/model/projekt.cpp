#include "projekt.h"

#include "base/numformat.h"
#include "base/stringlib.h"

namespace frigano {

namespace {

// Every field empty or zero, unlike a new catalogue entry.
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

const tFenster *tProjekt::FensterZuTitel(const QString &Titel) const
{
    for (const tFenster &f : Fenster) {
        if (f.titel == Titel) {
            return &f;
        }
    }
    return nullptr;
}

const tFenster &tProjekt::FensterVonTitel(const QString &Titel) const
{
    const tFenster *f = FensterZuTitel(Titel);
    return f ? *f : LeererFenstertyp();
}

const tFenster &tProjekt::LeererFenstertyp()
{
    static const tFenster leer = leererFenster();
    return leer;
}

QString tProjekt::KwertTitel(const QString &Text)
{
    return myStrToFloat(Text, true) > 0.0 ? QString() : myUpperCase(Text);
}

const tKwert *tProjekt::KwertEintrag(const QString &Text) const
{
    if (myStrToFloat(Text, true) > 0.0) {
        return nullptr;
    }
    return eintragMitTitel(myUpperCase(Text));
}

double tProjekt::KWert(const QString &Text) const
{
    const double Wert = myStrToFloat(Text, true);
    if (Wert > 0.0) {
        return Wert;
    }
    const tKwert *Eintrag = eintragMitTitel(myUpperCase(Text));
    return Eintrag ? Eintrag->k : -1.0;
}

const tKwert *tProjekt::eintragMitTitel(const QString &Titel) const
{
    for (const tKwert &Eintrag : KWerte) {
        if (Eintrag.Titel == Titel) {
            return &Eintrag;
        }
    }
    return nullptr;
}

} // namespace frigano
