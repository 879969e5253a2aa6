#include "projektpruefung.h"

#include "zahlbindung.h"

#include <array>

namespace frigano {

double Projektzeile::Wert(const tProjekt &Projekt) const
{
    return std::visit([&Projekt](auto G) { return double(Projekt.*G); }, Glied);
}

bool ProjektInZone5(const tProjekt &Projekt)
{
    return Projekt.Klimazone == 5;
}

bool Projektzeile::Gefragt(const tProjekt &Projekt) const
{
    return !NurZone5 || ProjektInZone5(Projekt);
}

std::span<const Projektzeile> Projektzeilen()
{
    static const std::array<Projektzeile, 10> zeilen{{
            {&bindung::tNormA, &tProjekt::tNormA},
            {&bindung::tWasser, &tProjekt::tWasser},
            {&bindung::tAUlang, &tProjekt::tAUlang},
            {&bindung::Klimazone5h, &tProjekt::Klimazone5h, true},
            {&bindung::GebaeudeH, &tProjekt::GebaeudeH},
            {&bindung::GebaeudeL, &tProjekt::GebaeudeL},
            {&bindung::GebaeudeB, &tProjekt::GebaeudeB},
            {&bindung::ABoden, &tProjekt::ABoden},
            {&bindung::Grundwassertiefe, &tProjekt::Grundwassertiefe},
            {&bindung::LambdaErdreich, &tProjekt::LambdaErdreich},
    }};
    return zeilen;
}

QString ProjektPruefen(const tProjekt &Projekt)
{
    for (const Projektzeile &z : Projektzeilen()) {
        if (!z.Gefragt(Projekt)) {
            continue;
        }
        const double wert = z.Wert(Projekt);
        const QString meldung = ZahlUebernehmen(*z.Bindung, ZahlText(*z.Bindung, wert), wert).Meldung;
        if (!meldung.isEmpty()) {
            return meldung;
        }
    }
    return QString();
}

} // namespace frigano
