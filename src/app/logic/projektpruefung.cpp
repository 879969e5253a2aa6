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

std::span<const Projektwahl> Projektwahlen()
{
    static const std::array<Projektwahl, 3> wahlen{{
            {QStringLiteral("Kühllastzone"), &tProjekt::Klimazone, 1, 5},
            {QStringLiteral("Berechnung für Monat"), &tProjekt::Monat, 1, 12},
            {QStringLiteral("Uhrzeit oder max"), &tProjekt::Uhrzeit, 0, 25},
    }};
    return wahlen;
}

QString WahlAbgelehnt(const Projektwahl &Wahl, const tProjekt &Projekt)
{
    return AuswahlAbgelehnt(Wahl.Name, Projekt.*Wahl.Glied, Wahl.Anzahl, Wahl.Erster);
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
    for (const Projektwahl &w : Projektwahlen()) {
        if (QString meldung = WahlAbgelehnt(w, Projekt); !meldung.isEmpty()) {
            return meldung;
        }
    }
    return QString();
}

} // namespace frigano
