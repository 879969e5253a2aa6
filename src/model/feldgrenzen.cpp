#include "feldgrenzen.h"

#include "base/numeric.h"

#include <cmath>

namespace frigano {

Zahlbindung Zahlfeld(const QString &Name, int Stellen, double Min, double Max)
{
    Zahlbindung b;
    b.Name = Name;
    b.Stellen = Stellen;
    b.Min = Min;
    b.Max = Max;
    b.Negativ = Min < 0.0;
    return b;
}

Zahlbindung MitLeerfeld(Zahlbindung B, Leerfeld Leer, double LeerWert)
{
    B.Leer = Leer;
    B.LeerWert = LeerWert;
    return B;
}

Zahlbindung Massfeld(const QString &Name, int Stellen)
{
    return MitLeerfeld(Zahlfeld(Name, Stellen, 0, 0), Leerfeld::Zahl, 0);
}

bool ZahlZeigtLeer(const Zahlbindung &B, double Wert)
{
    switch (B.Leer) {
    case Leerfeld::Leerwert:
        return nearlyEqual(Wert, B.LeerWert, 0.0);
    case Leerfeld::NichtPositiv:
        // -inf is no size not given: it shows as itself, which the field refuses.
        return nearlyEqual(Wert, B.LeerWert, 0.0) || (std::isfinite(Wert) && Wert <= 0.0);
    case Leerfeld::Fehlt:
    case Leerfeld::Zahl:
        break;
    }
    return false;
}

namespace {

// A building of many rooms asks it for every value: kept beside its callers.
inline bool unterStufe(const Zahlbindung &B, double Wert)
{
    static constexpr double halbeStufe[] = {0.5, 0.05, 0.005, 0.0005, 0.00005};
    const double halb = B.Stellen >= 0 && B.Stellen < 5 ? halbeStufe[B.Stellen]
                                                        : 0.5 * std::pow(10.0, -B.Stellen);
    return std::abs(Wert) < halb && !nearlyEqual(Wert, 0.0, 0.0);
}

} // namespace

bool ZahlUnterStufe(const Zahlbindung &B, double Wert)
{
    return unterStufe(B, Wert);
}

bool ZahlZeigtSich(const Zahlbindung &B, double Wert)
{
    // Within the bounds the shown value is too (they have the field's decimals).
    const bool imBereich = B.Min < B.Max ? Wert >= B.Min && Wert <= B.Max
                                         : std::abs(Wert) < 1e9 && (Wert >= 0.0 || B.Negativ);
    // A value with more decimals than the field's shows with them and is taken as it is.
    return imBereich && !unterStufe(B, Wert);
}

bool AuswahlZulaessig(const Wahlliste &Liste, int Wert)
{
    if (Wert < Liste.Erster) {
        return Liste.Darunter;
    }
    return Wert - Liste.Erster < Liste.Anzahl;
}

} // namespace frigano
