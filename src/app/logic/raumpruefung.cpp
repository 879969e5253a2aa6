#include "raumpruefung.h"

namespace frigano {

RaumAblehnung RaumeingabenPruefen(const RaumEingaben &Eingaben)
{
    if (Eingaben.Kuehlung) {
        if (Eingaben.Bauart < 0) {
            return RaumAblehnung::Bauart;
        }
        if (Eingaben.SiBereich < 0) {
            return RaumAblehnung::SiBereich;
        }
    }
    if (Eingaben.Unbeheizt && Eingaben.VRaum < 1.0) {
        return RaumAblehnung::Raumvolumen;
    }
    return RaumAblehnung::Keine;
}

QString RaumAblehnungText(RaumAblehnung Ablehnung)
{
    switch (Ablehnung) {
    case RaumAblehnung::Bauart:
        return QStringLiteral("Bitte Bauart wählen.");
    case RaumAblehnung::SiBereich:
        return QStringLiteral("Kein Bereich für Si gewählt");
    case RaumAblehnung::Raumvolumen:
        return QStringLiteral("Bitte Raumvolumen für unbeheizten Raum angeben.");
    case RaumAblehnung::Keine:
        break;
    }
    return QString();
}

} // namespace frigano
