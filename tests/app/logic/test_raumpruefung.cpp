#include "app/logic/raumpruefung.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(Raumpruefung, FirstRefusalInTheEditorsOrder)
{
    using A = RaumAblehnung;
    const struct
    {
        const char *fall;
        RaumEingaben eingaben;
        RaumAblehnung ablehnung;
    } faelle[] = {
            {"complete cooling room", {true, 0, 0, false, 0.0}, A::Keine},
            {"no class", {true, -1, 0, false, 100.0}, A::Bauart},
            {"no class before no span", {true, -1, -1, true, 0.0}, A::Bauart},
            {"no span", {true, 9, -1, false, 100.0}, A::SiBereich},
            {"no span before the volume", {true, 0, -1, true, 0.0}, A::SiBereich},
            {"heating only: boxes not looked at", {false, -1, -1, false, 0.0}, A::Keine},
            {"unheated without volume", {false, -1, -1, true, 0.0}, A::Raumvolumen},
            {"unheated, empty volume field", {true, 0, 0, true, -1.0}, A::Raumvolumen},
            {"unheated, just under 1 m3", {false, 0, 0, true, 0.99}, A::Raumvolumen},
            {"unheated with 1 m3", {false, 0, 0, true, 1.0}, A::Keine},
            {"heated without volume", {true, 0, 0, false, -1.0}, A::Keine},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(RaumeingabenPruefen(f.eingaben), f.ablehnung);
    }
}

TEST(Raumpruefung, RefusalTexts)
{
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::Keine), QString());
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::Bauart), QStringLiteral("Bitte Bauart wählen."));
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::SiBereich),
              QStringLiteral("Kein Bereich für Si gewählt"));
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::Raumvolumen),
              QStringLiteral("Bitte Raumvolumen für unbeheizten Raum angeben."));
}

} // namespace
} // namespace frigano
