#include "fenstertypen.h"

#include "base/numformat.h"

namespace frigano {

namespace {

// A stored number with two decimals, or with more where it has them (as its field shows it).
QString zahl(double Wert)
{
    return myFloatToStr(ShownDecimals(2, Wert), true, true, Wert);
}

} // namespace

QStringList FugenEintraege(double GebaeudeH)
{
    return {GebaeudeH > 8.0
                    ? QStringLiteral(
                            "0,431|Fenster, zu öffnen, Gebäude bis 100 m (Wert nach WSchV 95)")
                    : QStringLiteral(
                            "0,215|Fenster, zu öffnen, Gebäude bis 8m (Wert nach WSchV 95)"),
            QStringLiteral("0,1|Fenster, nicht zu öffnen")};
}

double FensterUmfang(double Breite, double Hoehe)
{
    return 2.0 * (Breite + Hoehe);
}

QStringList FensterZellen(const tFenster &Fenster)
{
    return {zahl(Fenster.Breite),
            zahl(Fenster.Hoehe),
            Fenster.kwerts,
            zahl(Fenster.gV),
            zahl(Fenster.b),
            zahl(Fenster.fb),
            zahl(Fenster.fd),
            zahl(Fenster.ff),
            zahl(Fenster.fc)};
}

} // namespace frigano
