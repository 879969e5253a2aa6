/*
 * Tests ProjektPruefen, which returns the first refusal of a stored project as a translatable
 * message, or an empty text when it passes. Each case changes a default tProjekt and compares the
 * translated text. The rows show the order: numbers in page order, the altitude only when zone 5
 * is chosen, and the choice boxes after all numbers.
 */
#include "app/logic/projektpruefung.h"

#include "model/projekt.h"

#include "base/textcollector.h"

#include "support/fakes.h"
#include "support/keinezahl.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace frigano {
namespace {

class ProjektPruefenTest : public test::FoundationTest
{ };

// A stored project is refused as its page's fields refuse what they show: the first row in
// the page's order, the altitude only in zone 5; then a choice its box does not list.
TEST_F(ProjektPruefenTest, StoredNumbersAreRefusedAsTheirFieldsRefuseThem)
{
    const struct
    {
        const char *fall;
        std::function<void(tProjekt &)> aendern;
        QString meldung; // translated; empty: taken
    } faelle[] = {
            {"default project", [](tProjekt &) {}, QString()},
            {"negative groundwater depth",
             [](tProjekt &p) { p.Grundwassertiefe = -3; },
             QStringLiteral("Tiefe bis zum Grundwasser [m]: Die Zahl ist zu klein (mindestens "
                            "0).")},
            {"norm outdoor temperature beyond its bound",
             [](tProjekt &p) { p.tNormA = 60; },
             QStringLiteral("Außentemperatur: Die Zahl ist zu groß (höchstens 50).")},
            {"first row in the page's order",
             [](tProjekt &p) {
                 // Both values are bad, but the water temperature is reported, so its row comes
                 // first on the page.
                 p.Grundwassertiefe = -3;
                 p.tWasser = -1;
             },
             QStringLiteral("Grundwassertemperatur: Die Zahl ist zu klein (mindestens 0).")},
            {"altitude outside zone 5 not asked",
             [](tProjekt &p) {
                 // In zone 4 an altitude of -5000 is not judged.
                 p.Klimazone = 4;
                 p.Klimazone5h = -5000;
             },
             QString()},
            {"altitude in zone 5",
             [](tProjekt &p) {
                 p.Klimazone = 5;
                 p.Klimazone5h = -5000;
             },
             QStringLiteral("Höhe über NN: Die Zahl ist zu klein (mindestens -1.000).")},
            {"soil conductivity no number",
             [](tProjekt &p) { p.LambdaErdreich = std::numeric_limits<double>::quiet_NaN(); },
             QStringLiteral("Wärmeleitfähigkeit des Erdreichs: Zahl ist ungültig.")},
            // A stored text that is no number, as the file held it.
            {"a stored text for the outdoor temperature",
             [](tProjekt &p) {
                 // setzeKeineZahl stores a text where the number belongs, and the message quotes
                 // that text.
                 test::setzeKeineZahl(p.Kopf(), &Projektkopf::tNormA, QStringLiteral("kalt"));
             },
             QStringLiteral("Außentemperatur: Der gespeicherte Wert \"kalt\" ist keine Zahl.")},
            {"a stored text for the month",
             [](tProjekt &p) {
                 test::setzeKeineZahl(p.Kopf(), &Projektkopf::Monat, QStringLiteral("Juli"));
             },
             QStringLiteral(
                     "Berechnung für Monat: Der gespeicherte Wert \"Juli\" ist keine Zahl.")},
            {"a stored text for the building's height",
             [](tProjekt &p) { test::setzeKeineZahl(p.Kopf(), &Projektkopf::GebaeudeH, QString()); },
             QStringLiteral("Gebäudehöhe: Der gespeicherte Wert \"\" ist keine Zahl.")},
            // The choices against the lists of their boxes, after the numbers.
            {"zone 5", [](tProjekt &p) { p.Klimazone = 5; }, QString()},
            {"zone -1 (no number in the file)",
             [](tProjekt &p) { p.Klimazone = -1; },
             QStringLiteral("Kühllastzone: keine Auswahl")},
            {"zone 0",
             [](tProjekt &p) { p.Klimazone = 0; },
             QStringLiteral("Kühllastzone: Der gespeicherte Wert 0 steht nicht in der Auswahl.")},
            {"zone 9, its altitude not asked",
             [](tProjekt &p) {
                 // Zone 9 is reported as a choice. Its altitude is not judged, because zone 5 is
                 // not chosen.
                 p.Klimazone = 9;
                 p.Klimazone5h = -5000;
             },
             QStringLiteral("Kühllastzone: Der gespeicherte Wert 9 steht nicht in der Auswahl.")},
            {"numbers before choices",
             [](tProjekt &p) {
                 p.Klimazone = 9;
                 p.Grundwassertiefe = -3;
             },
             QStringLiteral("Tiefe bis zum Grundwasser [m]: Die Zahl ist zu klein (mindestens "
                            "0).")},
            {"month 13",
             [](tProjekt &p) { p.Monat = 13; },
             QStringLiteral("Berechnung für Monat: Der gespeicherte Wert 13 steht nicht in der "
                            "Auswahl.")},
            {"hour 0, the maximum", [](tProjekt &p) { p.Uhrzeit = 0; }, QString()},
            {"hour 24", [](tProjekt &p) { p.Uhrzeit = 24; }, QString()},
            {"hour 25",
             [](tProjekt &p) { p.Uhrzeit = 25; },
             QStringLiteral("Uhrzeit oder max: Der gespeicherte Wert 25 steht nicht in der "
                            "Auswahl.")},
    };
    // Each case starts from a fresh default project. The hours 0 and 24 are accepted and 25 is
    // refused.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        tProjekt p;
        f.aendern(p);
        EXPECT_EQ(TranslateText(ProjektPruefen(p)), f.meldung);
    }
}

} // namespace
} // namespace frigano
