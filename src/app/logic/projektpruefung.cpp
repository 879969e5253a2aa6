#include "projektpruefung.h"

#include "zahlbindung.h"

namespace frigano {

namespace {

bool inZone5(const tProjekt &Projekt)
{
    return Projekt.Klimazone == 5;
}

} // namespace

std::span<const Satzzeile<tProjekt>> Projektzeilen()
{
    using P = tProjekt;
    static const Wahlliste zone{QStringLiteral("Kühllastzone"), 5, 1};
    static const Wahlliste monat{QStringLiteral("Berechnung für Monat"), 12, 1};
    static const Wahlliste uhrzeit{QStringLiteral("Uhrzeit oder max"), 25, 0};
    static const Satzzeile<tProjekt> zeilen[] = {
            {&bindung::tNormA, &P::tNormA},
            {&bindung::tWasser, &P::tWasser},
            {&bindung::tAUlang, &P::tAUlang},
            {&bindung::Klimazone5h, &P::Klimazone5h, inZone5},
            {&bindung::GebaeudeH, &P::GebaeudeH},
            {&bindung::GebaeudeL, &P::GebaeudeL},
            {&bindung::GebaeudeB, &P::GebaeudeB},
            {&bindung::ABoden, &P::ABoden},
            {&bindung::Grundwassertiefe, &P::Grundwassertiefe},
            {&bindung::LambdaErdreich, &P::LambdaErdreich},
            {nullptr, &P::Klimazone, nullptr, &zone},
            {nullptr, &P::Monat, nullptr, &monat},
            {nullptr, &P::Uhrzeit, nullptr, &uhrzeit},
    };
    return zeilen;
}

QString ProjektPruefen(const tProjekt &Projekt)
{
    return ZeilenPruefen(Projektzeilen(), Projekt);
}

} // namespace frigano
