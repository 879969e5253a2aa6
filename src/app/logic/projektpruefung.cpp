/*
 * Keeps the project head's checked values in one static table of rows, and checks a project by
 * walking that table.
 */
#include "projektpruefung.h"

#include "zahlbindung.h"

namespace frigano {

std::span<const Satzzeile<Projektkopf>> Projektzeilen()
{
    using P = Projektkopf;
    // Shortens each entry below to a member pointer, from which SatzzeileVon makes the row.
    const auto zeile = [](auto Glied) { return SatzzeileVon(Glied); };
    // The page's numbers in its order, then its choices.
    static const Satzzeile<Projektkopf> zeilen[] = {
            zeile(&P::tNormA),
            zeile(&P::tWasser),
            zeile(&P::tAUlang),
            zeile(&P::Klimazone5h),
            zeile(&P::GebaeudeH),
            zeile(&P::GebaeudeL),
            zeile(&P::GebaeudeB),
            zeile(&P::ABoden),
            zeile(&P::Grundwassertiefe),
            zeile(&P::LambdaErdreich),
            zeile(&P::Klimazone),
            zeile(&P::Monat),
            zeile(&P::Uhrzeit),
    };
    // The array is static, so the span stays valid after the function returns.
    return zeilen;
}

QString ProjektPruefen(const Projektkopf &Projekt)
{
    return ZeilenPruefen(Projektzeilen(), Projekt);
}

} // namespace frigano
