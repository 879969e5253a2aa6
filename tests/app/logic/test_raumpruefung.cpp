/*
 * Tests the checks a room must pass before it is computed. RaumeingabenPruefen picks the editor's
 * first refusal from five inputs. RaumPruefen returns every fault in the room's stored values, its
 * surfaces, its load records, and the window types and U-value entries those surfaces name.
 * RaumFehlerMeldung turns the first fault into a message headed by the room's title. Most cases
 * change one value in a copy of the small room from pruefraum and pruefprojekt, which pass with no
 * fault, and compare the first fault's text, binding, choice, surface row or place; the last test
 * walks the field tables of every record through ausserhalb and jedeZeileAusserhalb, so each row
 * with bounds or a list is tried without being named here.
 */
#include "app/logic/projektpruefung.h"
#include "app/logic/raumpruefung.h"
#include "app/logic/wandpanel.h"
#include "app/logic/zahlbindung.h"

#include "model/konstanten.h"
#include "model/projekt.h"
#include "model/raum.h"
#include "model/satzfelder.h"

#include "base/textcollector.h"

#include "support/fakes.h"
#include "support/keinezahl.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <type_traits>
#include <variant>

namespace frigano {
namespace {

TEST(Raumpruefung, FirstRefusalInTheEditorsOrder)
{
    using A = RaumAblehnung;
    // The cases show the five inputs are the cooling flag, the room class, the span, the unheated
    // flag and the volume, with -1 for an empty box or field.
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
    // No refusal gives an empty text.
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::Keine), QString());
    // The same text RaumPruefen returns for a room without a class.
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::Bauart), QStringLiteral("Bitte Bauart wählen."));
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::SiBereich),
              QStringLiteral("Kein Bereich für Si gewählt"));
    EXPECT_EQ(RaumAblehnungText(RaumAblehnung::Raumvolumen),
              QStringLiteral("Bitte Raumvolumen für unbeheizten Raum angeben."));
}

// A heated cooling room with one surface of each kind the check looks at: outer wall, inner
// wall, outer door, window (of the type "F1" of pruefprojekt), roof, girder; each with a width
// gives its U-value as a number.
tWand pruefwand(int Typ)
{
    // Every surface starts at 4 × 3 with the U-value text "1,5", which is read as a number rather
    // than as a catalogue title.
    tWand w;
    w.Typ = Typ;
    w.Breite = 4.0;
    w.Hoehe = 3.0;
    w.Ks = QStringLiteral("1,5");
    return w;
}

tRaum pruefraum()
{
    tRaum r;
    r.Titel = QStringLiteral("Büro");
    r.Typ = 3;
    // A function pointer to pruefwand, so the list below reads as one call per kind.
    const auto wand = pruefwand;
    tWand aw = wand(WandAW);
    // Class 3 is inside the wall's list, so the class check of the cooling load passes.
    aw.Bauart = 3;
    tWand at = wand(WandAT);
    // A joint permeability for the outer door, within its bound of 100,00.
    at.FugenA = 2.0;
    tWand af = wand(WandAF);
    // The window's size is 0 and its U-value empty because both come from its type "F1"; the check
    // does not ask them of a window row.
    af.Breite = 0.0;
    af.Hoehe = 0.0;
    af.Ks.clear();
    af.fenstertyp = QStringLiteral("F1");
    tWand ir = wand(WandIR);
    // The girder's U-value is not looked at, so it may stay empty.
    ir.Ks.clear();
    // Rows 1 to 6 in this order: AW, IW, AT, AF, DA, IR. The cases address them by index 0 to 5,
    // and the messages by row 1 to 6.
    r.Waende = {aw, wand(WandIW), at, af, wand(WandDA), ir};
    return r;
}

// The window type "F1" the window of pruefraum names, its U-value a number.
tProjekt pruefprojekt()
{
    tProjekt p;
    tFenster f;
    // "F1" is the only window type; its other values stay as a default tFenster holds them, and
    // the check accepts them.
    f.titel = QStringLiteral("F1");
    p.Fenster = {f};
    return p;
}

class RaumPruefenTest : public test::FoundationTest
{ };

TEST_F(RaumPruefenTest, EveryStoredValueAgainstItsBindingOrList)
{
    const tProjekt projekt = pruefprojekt();
    // The unchanged room must pass, or each case below would fail on a fault it did not make.
    ASSERT_TRUE(RaumPruefen(pruefraum(), projekt).isEmpty());
    // NaN is refused as "Zahl ist ungültig", not as a breach of a bound.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using W = RaumWahl;
    // The room's numbers: -1 and values just below 0, such as -5e-324, mean not given and pass.
    // NaN, and values too small to show such as 1e-320, are "Zahl ist ungültig"; so is a floor
    // area of 0,04, which one decimal would show as 0,0, while 0,05 shows as 0,1 and passes. The
    // rest meet their binding's bounds, e.g. the count runs from 1 to 9.999.
    const struct
    {
        const char *fall;
        std::function<void(tRaum &)> setzen;
        const char *text; // empty: kept
        const Zahlbindung *bindung;
        RaumWahl wahl;
        int wand;
        // Most cases fault once; "wall height -2" faults twice, once for the height and once for
        // the area.
        int anzahl = 1; // faults in all
    } faelle[] = {
            // The room's numbers, as the editor's fields take them.
            {"count 0",
             [](tRaum &r) { r.Anzahl = 0; },
             "Anzahl gleicher Räume: Die Zahl ist zu klein (mindestens 1).",
             &bindung::Anzahl,
             W::Keine,
             -1},
            {"count 9999", [](tRaum &r) { r.Anzahl = 9999; }, "", nullptr, W::Keine, -1},
            {"count 10000",
             [](tRaum &r) { r.Anzahl = 10000; },
             "Anzahl gleicher Räume: Die Zahl ist zu groß (höchstens 9.999).",
             &bindung::Anzahl,
             W::Keine,
             -1},
            {"width 1000,01",
             [](tRaum &r) { r.RaumB = 1000.01; },
             "Raumbreite: Die Zahl ist zu groß (höchstens 1.000,00).",
             &bindung::RaumB,
             W::Keine,
             -1},
            {"width not given", [](tRaum &r) { r.RaumB = -1.0; }, "", nullptr, W::Keine, -1},
            {"width not a number",
             [nan](tRaum &r) { r.RaumB = nan; },
             "Raumbreite: Zahl ist ungültig.",
             &bindung::RaumB,
             W::Keine,
             -1},
            {"length 2000",
             [](tRaum &r) { r.RaumL = 2000.0; },
             "Raumlänge: Die Zahl ist zu groß (höchstens 1.000,00).",
             &bindung::RaumL,
             W::Keine,
             -1},
            {"height 201",
             [](tRaum &r) { r.RaumH = 201.0; },
             "lichte Raumhöhe: Die Zahl ist zu groß (höchstens 200,00).",
             &bindung::RaumH,
             W::Keine,
             -1},
            {"ceiling 11",
             [](tRaum &r) { r.RaumD = 11.0; },
             "Deckendicke: Die Zahl ist zu groß (höchstens 10,00).",
             &bindung::RaumD,
             W::Keine,
             -1},
            {"volume 2e7 + 1",
             [](tRaum &r) { r.VRaum = 20000001.0; },
             "Raumvolumen: Die Zahl ist zu groß (höchstens 20.000.000,0).",
             &bindung::VRaum,
             W::Keine,
             -1},
            {"volume not given", [](tRaum &r) { r.VRaum = -1.0; }, "", nullptr, W::Keine, -1},
            // A value below its field's smallest step that would show as a 0 the field takes
            // is spelled with its exponent, which the field refuses; not given stays so.
            {"volume 5e-324",
             [](tRaum &r) { r.VRaum = 5e-324; },
             "Raumvolumen: Zahl ist ungültig.",
             &bindung::VRaum,
             W::Keine,
             -1},
            {"floor area 0,04",
             [](tRaum &r) { r.ARaum = 0.04; },
             "Fußbodenfläche: Zahl ist ungültig.",
             &bindung::ARaum,
             W::Keine,
             -1},
            {"floor area 0,05 shows 0,1", [](tRaum &r) { r.ARaum = 0.05; }, "", nullptr, W::Keine, -1},
            {"width 1e-320",
             [](tRaum &r) { r.RaumB = 1e-320; },
             "Raumbreite: Zahl ist ungültig.",
             &bindung::RaumB,
             W::Keine,
             -1},
            {"width -5e-324 not given",
             [](tRaum &r) { r.RaumB = -5e-324; },
             "",
             nullptr,
             W::Keine,
             -1},
            {"floor area 1e6 + 1",
             [](tRaum &r) { r.ARaum = 1000001.0; },
             "Fußbodenfläche: Die Zahl ist zu groß (höchstens 1.000.000,0).",
             &bindung::ARaum,
             W::Keine,
             -1},
            {"set temperature -51",
             [](tRaum &r) { r.Solltemp = -51.0; },
             "Solltemperatur [°C]: Die Zahl ist zu klein (mindestens -50,0).",
             &bindung::Solltemp,
             W::Keine,
             -1},
            {"furnishing 150",
             [](tRaum &r) { r.Moeblierung = 150; },
             "Möblierung %: Die Zahl ist zu groß (höchstens 100).",
             &bindung::Moeblierung,
             W::Keine,
             -1},
            {"furnishing 150 without cooling",
             [](tRaum &r) {
                 // Use 1 switches off the cooling load and with it the furnishing check, so 150 %
                 // passes.
                 r.Moeblierung = 150;
                 r.Typ = 1;
             },
             "",
             nullptr,
             W::Keine,
             -1},
            {"norm temperature -1 (an older file's not given)",
             [](tRaum &r) { r.tNormI = -1; },
             "Norminnentemperatur: Die Zahl ist zu klein (mindestens 5).",
             &bindung::tNormI,
             W::Keine,
             -1},
            {"norm temperature 55",
             [](tRaum &r) { r.tNormI = 55; },
             "Norminnentemperatur: Die Zahl ist zu groß (höchstens 50).",
             &bindung::tNormI,
             W::Keine,
             -1},
            {"norm temperature 50", [](tRaum &r) { r.tNormI = 50; }, "", nullptr, W::Keine, -1},
            {"unheated: norm temperature, window height, doors, heaviness not looked at",
             [](tRaum &r) {
                 // An unheated room with 30 m³: the norm temperature, window height, inner doors
                 // and heaviness are not checked, so values refused elsewhere pass here.
                 r.unbeheizt = true;
                 r.VRaum = 30.0;
                 r.tNormI = -1;
                 r.HoeheErde = -5.0;
                 r.Innentueren = -3;
                 r.BauartH = 7;
             },
             "",
             nullptr,
             W::Keine,
             -1},
            {"unheated below 1 m3",
             [](tRaum &r) {
                 // Below the 1 m³ the editor asks for: the fault takes the editor's own text and
                 // the volume's binding.
                 r.unbeheizt = true;
                 r.VRaum = 0.5;
             },
             "Bitte Raumvolumen für unbeheizten Raum angeben.",
             &bindung::VRaum,
             W::Keine,
             -1},
            {"window height 1001",
             [](tRaum &r) { r.HoeheErde = 1001.0; },
             "Höhe UK Fenster über Erdboden h: Die Zahl ist zu groß (höchstens 1.000,00).",
             &bindung::HoeheErde,
             W::Keine,
             -1},
            {"air change 101",
             [](tRaum &r) { r.BetaMin = 101.0; },
             "Mindestaußenluftwechsel: Die Zahl ist zu groß (höchstens 100,0).",
             &bindung::BetaMin,
             W::Keine,
             -1},
            {"exhaust -5",
             [](tRaum &r) { r.VAbluftstrom = -5; },
             "Abluftüberschuß [m³/h]: Die Zahl ist zu klein (mindestens 0).",
             &bindung::VAbluftstrom,
             W::Keine,
             -1},
            {"air temperature 250",
             [](tRaum &r) { r.TAbluftstrom = 250; },
             "Temperatur der nachströmenden Luft [°C]: Die Zahl ist zu groß (höchstens 200).",
             &bindung::TAbluftstrom,
             W::Keine,
             -1},
            {"inner doors -3",
             [](tRaum &r) { r.Innentueren = -3; },
             "Anzahl der Innentüren: Die Zahl ist zu klein (mindestens 0).",
             &bindung::Innentueren,
             W::Keine,
             -1},
            // The choices, against their lists.
            {"room class 12",
             [](tRaum &r) { r.Bauart = 12; },
             "Bauart (Kühllast): Der gespeicherte Wert 12 steht nicht in der Auswahl.",
             nullptr,
             W::Bauart,
             -1},
            {"room type S", [](tRaum &r) { r.Bauart = 9; }, "", nullptr, W::Keine, -1},
            {"no room class, in the editor's words",
             [](tRaum &r) { r.Bauart = -1; },
             "Bitte Bauart wählen.",
             nullptr,
             W::Bauart,
             -1},
            {"room class 12 without cooling",
             [](tRaum &r) {
                 // Without the cooling load the room class is not checked either.
                 r.Bauart = 12;
                 r.Typ = 1;
             },
             "",
             nullptr,
             W::Keine,
             -1},
            {"span 4",
             [](tRaum &r) { r.SiBereich = 4; },
             "KurzZeitSpanne: Der gespeicherte Wert 4 steht nicht in der Auswahl.",
             nullptr,
             W::SiBereich,
             -1},
            {"control 3",
             [](tRaum &r) { r.Regelung = 3; },
             "Soll-Temperatur: Der gespeicherte Wert 3 steht nicht in der Auswahl.",
             nullptr,
             W::Regelung,
             -1},
            {"control -1",
             [](tRaum &r) { r.Regelung = -1; },
             "Soll-Temperatur: keine Auswahl",
             nullptr,
             W::Regelung,
             -1},
            {"heaviness 3",
             [](tRaum &r) { r.BauartH = 3; },
             "Bauart (Wärmebedarf): Der gespeicherte Wert 3 steht nicht in der Auswahl.",
             nullptr,
             W::BauartH,
             -1},
            {"heaviness 2", [](tRaum &r) { r.BauartH = 2; }, "", nullptr, W::Keine, -1},
            // The surfaces: kind, the panel's numbers, class and colour with the cooling load.
            {"wall class 7",
             [](tRaum &r) { r.Waende[0].Bauart = 7; },
             "Wände Zeile 1 (AW): Bauartklasse: Der gespeicherte Wert 7 steht nicht in der "
             "Auswahl.",
             nullptr,
             W::Keine,
             0},
            {"wall class 6", [](tRaum &r) { r.Waende[0].Bauart = 6; }, "", nullptr, W::Keine, -1},
            {"wall class \"-\"", [](tRaum &r) { r.Waende[0].Bauart = -1; }, "", nullptr, W::Keine, -1},
            {"wall class 7 without cooling",
             [](tRaum &r) {
                 // Wall classes are checked only with the cooling load.
                 r.Waende[0].Bauart = 7;
                 r.Typ = 1;
             },
             "",
             nullptr,
             W::Keine,
             -1},
            {"wall colour 4",
             [](tRaum &r) { r.Waende[0].abso = 4; },
             "Wände Zeile 1 (AW): Farbe: Der gespeicherte Wert 4 steht nicht in der Auswahl.",
             nullptr,
             W::Keine,
             0},
            {"roof colour 3",
             [](tRaum &r) { r.Waende[4].abso = 3; },
             "Wände Zeile 5 (DA): Farbe: Der gespeicherte Wert 3 steht nicht in der Auswahl.",
             nullptr,
             W::Keine,
             4},
            {"time shift 25",
             [](tRaum &r) { r.Waende[0].z = 25; },
             "Wände Zeile 1 (AW): z [h]: Die Zahl ist zu groß (höchstens 24).",
             nullptr,
             W::Keine,
             0},
            {"wall width 1001",
             [](tRaum &r) { r.Waende[1].Breite = 1001.0; },
             "Wände Zeile 2 (IW): Breite: Die Zahl ist zu groß (höchstens 1.000,00).",
             nullptr,
             W::Keine,
             1},
            // Its area is below 0 too.
            {"wall height -2",
             [](tRaum &r) { r.Waende[0].Hoehe = -2.0; },
             "Wände Zeile 1 (AW): Höhe: Die Zahl ist zu klein (mindestens 0,00).",
             nullptr,
             W::Keine,
             0,
             2},
            {"count 1000",
             [](tRaum &r) { r.Waende[5].Anz = 1000; },
             "Wände Zeile 6 (IR): Anzahl: Die Zahl ist zu groß (höchstens 999).",
             nullptr,
             W::Keine,
             5},
            {"window sized by its type",
             [](tRaum &r) { r.Waende[3].Breite = 5000.0; },
             "",
             nullptr,
             W::Keine,
             -1},
            {"winter neighbour 101",
             [](tRaum &r) { r.Waende[1].tnrh = 101.0; },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Winterfall: Die Zahl ist zu groß "
             "(höchstens 100).",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour 101",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("101"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu groß "
             "(höchstens 100).",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour \"g+1\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("g+1"); },
             "",
             nullptr,
             W::Keine,
             -1},
            // The summer neighbour temperature as the panel takes it: "g", "g-1", "g+1" or
            // whole degrees, cut before a comma; anything else the panel marks is refused.
            {"summer neighbour \"g\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("g"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"summer neighbour \"-5\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("-5"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"summer neighbour \"30,5\" (the panel keeps 30)",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("30,5"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"summer neighbour \"g+2\", a file's shift",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("g+2"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"summer neighbour \"x\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("x"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Zahl ist ungültig.",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour \"nan\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("nan"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Zahl ist ungültig.",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour \"1e5\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("1e5"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Zahl ist ungültig.",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour \"g-1000\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("g-1000"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu klein "
             "(mindestens -50).",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour \"g+99999999999\"",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("g+99999999999"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu groß "
             "(höchstens 100).",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour -99999999999",
             [](tRaum &r) { r.Waende[1].tnr = QStringLiteral("-99999999999"); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Die Zahl ist zu klein "
             "(mindestens -50).",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour empty",
             [](tRaum &r) { r.Waende[1].tnr.clear(); },
             "Wände Zeile 2 (IW): Nachbarraumtemperatur im Sommerfall: Zahl fehlt.",
             nullptr,
             W::Keine,
             1},
            {"summer neighbour \"x\" without cooling",
             [](tRaum &r) {
                 // A summer text the check would refuse passes once the room has no cooling load.
                 r.Waende[1].tnr = QStringLiteral("x");
                 r.Typ = 1;
             },
             "",
             nullptr,
             W::Keine,
             -1},
            // The U-value box of a surface with a width: a number has the catalogue field's
            // bounds and decimals; a window's comes from its type.
            {"U-value 500 given as a number",
             [](tRaum &r) { r.Waende[0].Ks = QStringLiteral("500"); },
             "Wände Zeile 1 (AW): k-Wert: Die Zahl ist zu groß (höchstens 9,99).",
             nullptr,
             W::Keine,
             0},
            {"U-value 1e5 given as a number",
             [](tRaum &r) { r.Waende[1].Ks = QStringLiteral("1e5"); },
             "Wände Zeile 2 (IW): k-Wert: Die Zahl ist zu groß (höchstens 9,99).",
             nullptr,
             W::Keine,
             1},
            // A title must find its entry in the catalogue; a window's type likewise. Neither
            // is computed as U-value -1 or as a window of no size.
            {"U-value naming no entry",
             [](tRaum &r) { r.Waende[1].Ks = QStringLiteral("XYZ"); },
             "Wände Zeile 2 (IW): k-Wert: \"XYZ\" ist auf der Registerkarte \"k-Werte\" nicht "
             "hinterlegt.",
             nullptr,
             W::Keine,
             1},
            {"U-value empty",
             [](tRaum &r) { r.Waende[4].Ks.clear(); },
             "Wände Zeile 5 (DA): k-Wert: keine Angabe",
             nullptr,
             W::Keine,
             4},
            {"U-value 0, looked up as a title",
             [](tRaum &r) { r.Waende[2].Ks = QStringLiteral("0"); },
             "Wände Zeile 3 (AT): k-Wert: Die Zahl ist zu klein (mindestens 0,01).",
             nullptr,
             W::Keine,
             2},
            {"U-value -2,5",
             [](tRaum &r) { r.Waende[0].Ks = QStringLiteral("-2,5"); },
             "Wände Zeile 1 (AW): k-Wert: Die Zahl ist zu klein (mindestens 0,01).",
             nullptr,
             W::Keine,
             0},
            {"window type naming no entry",
             [](tRaum &r) { r.Waende[3].fenstertyp = QStringLiteral("XYZ"); },
             "Wände Zeile 4 (AF): Fenstertyp: \"XYZ\" ist auf der Registerkarte \"Fenster\" "
             "nicht hinterlegt.",
             nullptr,
             W::Keine,
             3},
            {"window type \"-\"",
             [](tRaum &r) { r.Waende[3].fenstertyp = QStringLiteral("-"); },
             "Wände Zeile 4 (AF): Fenstertyp: keine Auswahl",
             nullptr,
             W::Keine,
             3},
            {"a girder's U-value text",
             [](tRaum &r) { r.Waende[5].Ks = QStringLiteral("XYZ"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"U-value 2,6 given as a number",
             [](tRaum &r) { r.Waende[0].Ks = QStringLiteral("2,6"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"a window's own U-value text",
             [](tRaum &r) { r.Waende[3].Ks = QStringLiteral("500"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"wall width 1e-320",
             [](tRaum &r) { r.Waende[0].Breite = 1e-320; },
             "Wände Zeile 1 (AW): Breite: Zahl ist ungültig.",
             nullptr,
             W::Keine,
             0},
            {"door joints 101",
             [](tRaum &r) { r.Waende[2].FugenA = 101.0; },
             "Wände Zeile 3 (AT): Fugendurchlässigkeit: Die Zahl ist zu groß (höchstens 100,00).",
             nullptr,
             W::Keine,
             2},
            {"orientation the box does not list",
             [](tRaum &r) { r.Waende[0].HR = QStringLiteral("s"); },
             "Wände Zeile 1 (AW): Himmelsrichtung: Der gespeicherte Wert \"s\" steht nicht in der "
             "Auswahl.",
             nullptr,
             W::Keine,
             0},
            {"a window's H",
             [](tRaum &r) { r.Waende[3].HR = QStringLiteral("H"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"a wall's H",
             [](tRaum &r) { r.Waende[0].HR = QStringLiteral("H"); },
             "Wände Zeile 1 (AW): Himmelsrichtung: Der gespeicherte Wert \"H\" steht nicht in der "
             "Auswahl.",
             nullptr,
             W::Keine,
             0},
            {"a roof's own orientation",
             [](tRaum &r) { r.Waende[4].HR = QStringLiteral("x"); },
             "",
             nullptr,
             W::Keine,
             -1},
            {"surface kind 9",
             [](tRaum &r) { r.Waende[5].Typ = 9; },
             "Wände Zeile 6: Flächenart: Der gespeicherte Wert 9 steht nicht in der Auswahl.",
             nullptr,
             W::Keine,
             5},
    };
    // In the surface cases, index i of Waende is row i+1 in the text, with the kind in brackets. A
    // U-value text is either a number within 0,01 to 9,99, with "1e5" read as a number, or a
    // catalogue title. The summer neighbour text takes "g" with a shift or whole degrees and
    // refuses "1e5" as invalid.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // A fresh room each case, so no change carries into the next.
        tRaum r = pruefraum();
        f.setzen(r);
        const QList<RaumFehler> fehler = RaumPruefen(r, projekt);
        // An empty text means the changed value is kept.
        if (*f.text == '\0') {
            // gtest evaluates the streamed text only when the check fails, so first() is only
            // taken of a list that is not empty.
            EXPECT_TRUE(fehler.isEmpty()) << fehler.first().Text.toStdString();
            continue;
        }
        // ASSERT, so the checks below never read first() of a list shorter than expected.
        ASSERT_EQ(fehler.size(), f.anzahl);
        EXPECT_EQ(fehler.first().Text, QString::fromUtf8(f.text));
        // Number fields of the room name their binding, choices their RaumWahl, and surface faults
        // their row index; the others stay nullptr, Keine and -1.
        EXPECT_EQ(fehler.first().Bindung, f.bindung);
        EXPECT_EQ(fehler.first().Wahl, f.wahl);
        EXPECT_EQ(fehler.first().Wand, f.wand);
        // The message heads the first fault's text with the room's title, even when the list holds
        // two faults.
        EXPECT_EQ(RaumFehlerMeldung(r, fehler),
                  QStringLiteral("Raum \"Büro\": ") + QString::fromUtf8(f.text));
    }
}

// The window types and U-value entries a room uses, against their forms' rows: each named by
// its title, once, after the room's own values; entries no surface names are not looked at.
TEST_F(RaumPruefenTest, WindowTypesAndUValueEntriesTheRoomUses)
{
    tProjekt p;
    tFenster f;
    f.titel = QStringLiteral("Band");
    // The lowercase "iw1" still finds the entry "IW1"; a case below adds blanks around it too.
    f.kwerts = QStringLiteral("iw1");
    f.fugenLaenge = 1.0;
    f.fugendurch = 0.5;
    // A second type that no surface names. Its 5000 W would be refused in a named type, so it
    // shows that unnamed types stay unchecked.
    tFenster frei = f;
    frei.titel = QStringLiteral("Frei");
    frei.szabwatt = 5000;
    tKwert iw;
    iw.Titel = QStringLiteral("IW1");
    iw.k = 1.5;
    // A second entry, "AW1", that no surface names.
    tKwert aw = iw;
    aw.Titel = QStringLiteral("AW1");
    p.Fenster = {f, frei};
    p.KWerte = {iw, aw};
    tRaum r = pruefraum();
    // The inner wall names the entry by title, so the entry is checked with the room.
    r.Waende[1].Ks = QStringLiteral("IW1");
    r.Waende[3].fenstertyp = QStringLiteral("Band");
    // A second row with the same window type: the type is still checked once.
    r.Waende.append(r.Waende[3]);
    // The project as built passes.
    ASSERT_TRUE(RaumPruefen(r, p).isEmpty());

    const struct
    {
        const char *fall;
        std::function<void(tProjekt &)> setzen;
        const char *text; // empty: kept
        // Where the fault lies: Fenstertyp or Kwert for a named record, Raum for the cases that
        // pass.
        RaumFehlerOrt ort;
        const Zahlbindung *bindung;
    } faelle[] = {
            {"sun protection drawn from 5000 W",
             [](tProjekt &q) { q.Fenster[0].szabwatt = 5000; },
             "Fenstertyp \"Band\": Sonnenschutz gezogen ab: Die Zahl ist zu groß (höchstens "
             "1.000).",
             RaumFehlerOrt::Fenstertyp,
             &bindung::GlasSzabwatt},
            {"sun protection drawn from 1000 W",
             [](tProjekt &q) { q.Fenster[0].szabwatt = 1000; },
             "",
             RaumFehlerOrt::Raum,
             nullptr},
            {"joint length 0",
             [](tProjekt &q) { q.Fenster[0].fugenLaenge = 0.0; },
             "Fenstertyp \"Band\": Fugenlänge l: Die Zahl ist zu klein (mindestens 0,01).",
             RaumFehlerOrt::Fenstertyp,
             &bindung::FensterFugenL},
            {"b2 1,5",
             [](tProjekt &q) { q.Fenster[0].bSz = 1.5; },
             "Fenstertyp \"Band\": b2 Vorgabe: Die Zahl ist zu groß (höchstens 1,00).",
             RaumFehlerOrt::Fenstertyp,
             &bindung::GlasB2},
            {"a share of its own, 120 %",
             [](tProjekt &q) { q.Fenster[0].SZinnen = 120; },
             "Fenstertyp \"Band\": Vorgabe kA: Die Zahl ist zu groß (höchstens 100).",
             RaumFehlerOrt::Fenstertyp,
             &bindung::GlasSZinnen},
            {"no sun protection share (-1)",
             [](tProjekt &q) { q.Fenster[0].SZinnen = -1; },
             "",
             RaumFehlerOrt::Raum,
             nullptr},
            {"the window's U-value 500 given as a number",
             [](tProjekt &q) { q.Fenster[0].kwerts = QStringLiteral("500"); },
             "Fenstertyp \"Band\": k-Wert: Die Zahl ist zu groß (höchstens 9,99).",
             RaumFehlerOrt::Fenstertyp,
             &bindung::KwertK},
            {"the window's U-value 0,001 given as a number",
             [](tProjekt &q) { q.Fenster[0].kwerts = QStringLiteral("0,001"); },
             "Fenstertyp \"Band\": k-Wert: Die Zahl ist zu klein (mindestens 0,01).",
             RaumFehlerOrt::Fenstertyp,
             &bindung::KwertK},
            {"the window's U-value 2,6 given as a number",
             [](tProjekt &q) { q.Fenster[0].kwerts = QStringLiteral("2,6"); },
             "",
             RaumFehlerOrt::Raum,
             nullptr},
            {"the window's U-value naming its entry in other letters, blanks around",
             [](tProjekt &q) { q.Fenster[0].kwerts = QStringLiteral(" Iw1\t"); },
             "",
             RaumFehlerOrt::Raum,
             nullptr},
            {"the window's U-value naming no entry",
             [](tProjekt &q) { q.Fenster[0].kwerts = QStringLiteral("XYZ"); },
             "Fenstertyp \"Band\": k-Wert: \"XYZ\" ist auf der Registerkarte \"k-Werte\" "
             "nicht hinterlegt.",
             RaumFehlerOrt::Fenstertyp,
             &bindung::KwertK},
            {"the window's U-value empty",
             [](tProjekt &q) { q.Fenster[0].kwerts.clear(); },
             "Fenstertyp \"Band\": k-Wert: keine Angabe",
             RaumFehlerOrt::Fenstertyp,
             &bindung::KwertK},
            {"U-value 15 of the wall's entry",
             [](tProjekt &q) { q.KWerte[0].k = 15.0; },
             "k-Wert \"IW1\": k-Wert: Die Zahl ist zu groß (höchstens 9,99).",
             RaumFehlerOrt::Kwert,
             &bindung::KwertK},
            {"Ra 5 of an entry from layers",
             [](tProjekt &q) {
                 // With Typ 1 the entry's Ra is checked against its bound of 1,00; the next case
                 // shows that an entry of the default type keeps Ra 5 unrefused.
                 q.KWerte[0].Typ = 1;
                 q.KWerte[0].Ra = 5.0;
             },
             "k-Wert \"IW1\": Ra [m²K/W]: Die Zahl ist zu groß (höchstens 1,00).",
             RaumFehlerOrt::Kwert,
             &bindung::KwertRa},
            {"Ra 5 of an entry given directly",
             [](tProjekt &q) { q.KWerte[0].Ra = 5.0; },
             "",
             RaumFehlerOrt::Raum,
             nullptr},
            {"an entry no surface names",
             [](tProjekt &q) {
                 // Faults in AW1 and in "Frei", which no surface names, produce nothing.
                 q.KWerte[1].k = 15.0;
                 q.Fenster[1].szabwatt = 7000;
             },
             "",
             RaumFehlerOrt::Raum,
             nullptr},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.fall);
        tProjekt q(p.Kopf());
        c.setzen(q);
        const QList<RaumFehler> fehler = RaumPruefen(r, q);
        if (*c.text == '\0') {
            EXPECT_TRUE(fehler.isEmpty()) << fehler.first().Text.toStdString();
            continue;
        }
        // One fault each: the window type is reported once, although two rows name it.
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_EQ(fehler.first().Text, QString::fromUtf8(c.text));
        EXPECT_EQ(fehler.first().Ort, c.ort);
        EXPECT_EQ(fehler.first().Bindung, c.bindung);
    }

    // The entry the wall and the window type name, renamed: both name nothing now, the
    // surface first, then the window type.
    {
        tProjekt q(p.Kopf());
        // Renaming the entry leaves the wall's "IW1" and the window type's "iw1" naming nothing;
        // each fault quotes the title as its own record spells it.
        q.KWerte[0].Titel = QStringLiteral("IW9");
        QStringList texte;
        for (const RaumFehler &fehler : RaumPruefen(r, q)) {
            texte << fehler.Text;
        }
        EXPECT_EQ(texte,
                  (QStringList{QStringLiteral("Wände Zeile 2 (IW): k-Wert: \"IW1\" ist auf der "
                                              "Registerkarte \"k-Werte\" nicht hinterlegt."),
                               QStringLiteral("Fenstertyp \"Band\": k-Wert: \"iw1\" ist auf der "
                                              "Registerkarte \"k-Werte\" nicht hinterlegt.")}));
    }

    // After the room's own faults; the entry the wall and the window both name, once.
    tProjekt q(p.Kopf());
    // k 0 in the entry that both the wall and the window type name, a refused sun-protection value
    // of -1 in "Band", and a room count of 0.
    q.KWerte[0].k = 0.0;
    q.Fenster[0].szabwatt = -1;
    r.Anzahl = 0;
    QStringList texte;
    for (const RaumFehler &fehler : RaumPruefen(r, q)) {
        // Keeps the text before the first colon, which is the place each fault names.
        texte << fehler.Text.section(u':', 0, 0);
    }
    // The room's own fault comes first, then the entry once, then the window type.
    EXPECT_EQ(texte,
              (QStringList{QStringLiteral("Anzahl gleicher Räume"),
                           QStringLiteral("k-Wert \"IW1\""),
                           QStringLiteral("Fenstertyp \"Band\"")}));
}

// A refused room is named whole, and so are the records its message names, whatever their
// names hold: a "%a" or "|" in them is no placeholder of the message when it is shown (the
// word joiner that keeps it so is shown by no font).
TEST_F(RaumPruefenTest, ARefusedRoomAndItsRecordsAreNamedWhole)
{
    // TranslateText needs the language collector; it is freed at the end of the test.
    createSprachcollector();
    const auto gezeigt = [](const QString &Meldung) {
        QString t = TranslateText(Meldung);
        // U+2060, the word joiner, is removed so the comparison sees the names as they are
        // written.
        t.remove(QChar(0x2060));
        return t;
    };
    const struct
    {
        const char *fall;
        std::function<void(tRaum &)> setzen;
        QString meldung;
    } faelle[] = {
            {"room",
             [](tRaum &r) {
                 // A title holding "%a" and "|", with a count of 0 so the room has a fault to
                 // name.
                 r.Titel = QStringLiteral("Saal %a|Nord");
                 r.Anzahl = 0;
             },
             QStringLiteral("Raum \"Saal %a|Nord\": Anzahl gleicher Räume: Die Zahl ist zu klein "
                            "(mindestens 1).")},
            {"window type",
             [](tRaum &r) { r.Waende[3].fenstertyp = QStringLiteral("Band %a|x"); },
             QStringLiteral("Raum \"Büro\": Wände Zeile 4 (AF): Fenstertyp: \"Band %a|x\" ist auf "
                            "der Registerkarte \"Fenster\" nicht hinterlegt.")},
            {"machine",
             [](tRaum &r) {
                 tMaschine m;
                 m.Text = QStringLiteral("Motor %a|x");
                 m.Anz = 1;
                 m.P = 100;
                 // A convective share of 101 % exceeds its bound of 100, so the machine's text
                 // appears in the message.
                 m.kA = 101;
                 r.Maschinen = {m};
             },
             QStringLiteral("Raum \"Büro\": Maschine \"Motor %a|x\": Konvektivanteil [%]: Die Zahl "
                            "ist zu groß (höchstens 100).")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        tRaum r = pruefraum();
        f.setzen(r);
        // The message of the first fault, shown through TranslateText, must keep every "%a" and
        // "|" as written.
        EXPECT_EQ(gezeigt(RaumFehlerMeldung(r, RaumPruefen(r, pruefprojekt()))), f.meldung);
    }
    freeSprachcollector();
}

// A stored text that is no number is refused like a value beyond its bounds, in every record a
// room's calculation reads: named with the room, its row and the field, the text as stored. A
// row the check does not ask keeps its text unrefused, as it keeps a value beyond its bounds.
TEST_F(RaumPruefenTest, ATextThatIsNoNumberIsRefusedNamingRoomRowAndField)
{
    createSprachcollector();
    tProjekt projekt = pruefprojekt();
    // An entry from layers with one layer, so the layer's fields are among those asked.
    tKwert aw;
    aw.Titel = QStringLiteral("AW1");
    aw.k = 0.5;
    aw.Typ = 1;
    aw.Wandteile = {tKwertwandteil{}};
    aw.Wandteile[0].s = 0.2;
    aw.Wandteile[0].lambda = 0.5;
    projekt.KWerte = {aw};
    tRaum raum = pruefraum();
    // The outer wall names AW1 by title, so the entry and its layer are read for this room.
    raum.Waende[0].Ks = QStringLiteral("AW1");
    // One person row and one lighting row, each from 8 to 16, so their fields are asked at all.
    raum.Personen = {tPerson{}};
    raum.Personen[0].Von = 8;
    raum.Personen[0].Bis = 16;
    raum.Personen[0].Anz = 2;
    raum.Beleuchtung = {tBeleuchtung{}};
    raum.Beleuchtung[0].Von = 8;
    raum.Beleuchtung[0].Bis = 16;
    raum.Beleuchtung[0].P = 100;
    // The baseline passes; each case below adds one stored text that is no number.
    ASSERT_TRUE(RaumPruefen(raum, projekt).isEmpty());

    const auto text = [](const char *T) { return QString::fromUtf8(T); };
    using test::setzeKeineZahl;
    const struct
    {
        const char *fall;
        std::function<void(tRaum &, tProjekt &)> setzen;
        const char *meldung; // empty: taken
    } faelle[] = {
            {"the room's use",
             [&](tRaum &R, tProjekt &) { setzeKeineZahl(R, &tRaum::Typ, text("abc")); },
             "Typ: Der gespeicherte Wert \"abc\" ist keine Zahl."},
            {"the room's width",
             [&](tRaum &R, tProjekt &) { setzeKeineZahl(R, &tRaum::RaumB, text("nan")); },
             "Raumbreite: Der gespeicherte Wert \"nan\" ist keine Zahl."},
            {"the supply-air temperature, where it is to be found",
             [&](tRaum &R, tProjekt &) {
                 // VZuermitteln makes the supply-air temperature asked, so "1e309", beyond the
                 // range of a double, is refused.
                 R.VZuermitteln = true;
                 setzeKeineZahl(R, &tRaum::VzuT, text("1e309"));
             },
             "Zuluft-Temperatur [°C]: Der gespeicherte Wert \"1e309\" ist keine Zahl."},
            {"not asked: the supply-air temperature of a room that does not find it",
             [&](tRaum &R, tProjekt &) { setzeKeineZahl(R, &tRaum::VzuT, text("1e309")); },
             ""},
            {"a surface's width",
             [&](tRaum &R, tProjekt &) { setzeKeineZahl(R.Waende[0], &tWand::Breite, text("")); },
             "Wände Zeile 1 (AW): Breite: Der gespeicherte Wert \"\" ist keine Zahl."},
            {"a surface's joint length",
             [&](tRaum &R, tProjekt &) {
                 // The fault names this field "FugenL", as the table has it.
                 setzeKeineZahl(R.Waende[2], &tWand::FugenL, text("1,#INF"));
             },
             "Wände Zeile 3 (AT): FugenL: Der gespeicherte Wert \"1,#INF\" ist keine Zahl."},
            {"a person's start",
             [&](tRaum &R, tProjekt &) {
                 // A word where the start hour is stored, refused with the person's row.
                 setzeKeineZahl(R.Personen[0], &tPerson::Von, text("acht"));
             },
             "Personen Zeile 1: Von: Der gespeicherte Wert \"acht\" ist keine Zahl."},
            {"a lighting's simultaneity",
             [&](tRaum &R, tProjekt &) {
                 // "inf" is refused as no number, like the other spellings of infinity and NaN.
                 setzeKeineZahl(R.Beleuchtung[0], &tBeleuchtung::L, text("inf"));
             },
             "Beleuchtung Zeile 1: Gleichzeitigkeitsfaktor: Der gespeicherte Wert \"inf\" ist "
             "keine Zahl."},
            {"a window type's width",
             [&](tRaum &, tProjekt &P) {
                 setzeKeineZahl(P.Fenster[0], &tFenster::Breite, text("x"));
             },
             "Fenstertyp \"F1\": Breite: Der gespeicherte Wert \"x\" ist keine Zahl."},
            {"a window type's glass kind",
             [&](tRaum &, tProjekt &P) {
                 // "3a" is no whole number, although it begins with a digit.
                 setzeKeineZahl(P.Fenster[0], &tFenster::bBauart, text("3a"));
             },
             "Fenstertyp \"F1\": bBauart: Der gespeicherte Wert \"3a\" ist keine Zahl."},
            {"a U-value",
             [&](tRaum &, tProjekt &P) { setzeKeineZahl(P.KWerte[0], &tKwert::k, text("-nan")); },
             "k-Wert \"AW1\": k-Wert: Der gespeicherte Wert \"-nan\" ist keine Zahl."},
            {"a layer's thickness",
             [&](tRaum &, tProjekt &P) {
                 // A unit after the number makes the whole text no number; the fault names the
                 // entry, the layer row and the field.
                 setzeKeineZahl(P.KWerte[0].Wandteile[0], &tKwertwandteil::s, text("0,2 m"));
             },
             "k-Wert \"AW1\": Schicht 1: d [m]: Der gespeicherte Wert \"0,2 m\" ist keine Zahl."},
            // A U-value is a text, a number or a title: "1,#INF" is neither, never its
            // leading 1.
            {"a surface's U-value text",
             [&](tRaum &R, tProjekt &) { R.Waende[1].Ks = text("1,#INF"); },
             "Wände Zeile 2 (IW): k-Wert: Zahl ist ungültig."},
            {"a window type's U-value text",
             [&](tRaum &, tProjekt &P) { P.Fenster[0].kwerts = text("1,#INF"); },
             "Fenstertyp \"F1\": k-Wert: Zahl ist ungültig."},
            {"not asked: the set temperature of a room without the cooling load",
             [&](tRaum &R, tProjekt &) {
                 // Use 1: the set temperature belongs to the cooling load, so its text is not
                 // read.
                 R.Typ = 1;
                 setzeKeineZahl(R, &tRaum::Solltemp, text("warm"));
             },
             ""},
            {"not asked: a window's width, which its window type gives",
             [&](tRaum &R, tProjekt &) { setzeKeineZahl(R.Waende[3], &tWand::Breite, text("x")); },
             ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // Copies of the room and the project for each case.
        tRaum r = raum;
        tProjekt p(projekt.Kopf());
        f.setzen(r, p);
        const QList<RaumFehler> fehler = RaumPruefen(r, p);
        // An empty message means the text is taken.
        if (!*f.meldung) {
            EXPECT_TRUE(fehler.isEmpty());
            continue;
        }
        ASSERT_EQ(fehler.size(), 1);
        // The fault's text goes through TranslateText before the comparison.
        EXPECT_EQ(TranslateText(fehler[0].Text), text(f.meldung));
        EXPECT_EQ(RaumFehlerMeldung(r, fehler), QStringLiteral("Raum \"Büro\": ") + text(f.meldung));
    }
    freeSprachcollector();
}

TEST_F(RaumPruefenTest, EveryFaultInTheEditorsOrder)
{
    tRaum r = pruefraum();
    // The faults are set in an order other than the editor's, so the expected order below comes
    // from the check and not from these assignments.
    r.Waende[0].Bauart = 7;
    r.BetaMin = 101.0;
    r.BauartH = 3;
    r.HoeheErde = 1001.0;
    // -1, as an older file stores it, is below the norm temperature's 5.
    r.tNormI = -1;
    r.Bauart = 12;
    r.Anzahl = 0;
    QStringList texte;
    for (const RaumFehler &f : RaumPruefen(r, pruefprojekt())) {
        texte << f.Text.section(u':', 0, 0);
    }
    // The editor's fields in their order (the norm temperature before the window height),
    // each choice at the place of its box.
    EXPECT_EQ(texte,
              (QStringList{QStringLiteral("Anzahl gleicher Räume"),
                           QStringLiteral("Bauart (Kühllast)"),
                           QStringLiteral("Norminnentemperatur"),
                           QStringLiteral("Höhe UK Fenster über Erdboden h"),
                           QStringLiteral("Bauart (Wärmebedarf)"),
                           QStringLiteral("Mindestaußenluftwechsel"),
                           QStringLiteral("Wände Zeile 1 (AW)")}));
    // No faults give an empty message.
    EXPECT_EQ(RaumFehlerMeldung(r, {}), QString());
}

// A value of the row F outside what its field or box takes: one beyond the list, beyond the
// upper bound, below the lower one, or negative where none is taken (never the value an empty
// field stands for).
template<class Satz>
double ausserhalb(const Satzfeld<Satz> &F)
{
    // An int member gets whole steps, a double gets half ones.
    const bool ganz = std::holds_alternative<int Satz::*>(F.Glied);
    if (F.Auswahl) {
        // One past the last entry: with Erster 0 and Anzahl 4 the value is 4.
        return F.Auswahl->Erster + F.Auswahl->Anzahl;
    }
    const Zahlbindung &b = *F.Bindung;
    const double schritt = ganz ? 1.0 : 0.5;
    // The upper bound is used only if it lies above Min and below the int maximum, e.g. an int Max
    // of 999 gives 1000 and a double Max of 100 gives 100.5; otherwise the value goes below the
    // range.
    if (b.Max > b.Min && b.Max < std::numeric_limits<int>::max()) {
        return b.Max + schritt;
    }
    // Without a range (Max not above Min) the value is -step, the first negative value of its
    // kind.
    double unten = b.Max > b.Min ? b.Min - schritt : -schritt;
    // For example, an int row with Min 0 and LeerWert -1: unten is -1, equal to LeerWert, and
    // becomes -7. Rows whose Leer is Fehlt skip this test.
    if (b.Leer != Leerfeld::Fehlt && unten == b.LeerWert) {
        unten -= 6.0;
    }
    return unten;
}

// Each row of Satz's table with bounds or a list (further bindings too) that is asked of S, the
// value outside them written into a copy, given to Pruefen; Name: the row's field as the
// messages name it.
template<class Satz>
void jedeZeileAusserhalb(const Satz &S,
                         const std::function<void(const Satz &, const QString &Name)> &Pruefen,
                         int *Gefragt = nullptr)
{
    // Felder<Satz>() lists the record's table rows; the loop takes them in that order.
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        // A row with neither bounds nor a list has nothing to be outside of, and a row the check
        // does not ask of S would not be refused.
        if ((!f.Bindung && !f.Auswahl) || !f.Gefragt(S)) {
            continue;
        }
        // The Satzzeile reads and writes the row's member, int or double, in the copy.
        const Satzzeile<Satz> zeile = Satzzeile<Satz>::Aus(f);
        Satz anders = S;
        zeile.Schreiben(anders, ausserhalb(f));
        // Writing the value may turn the row off in the copy; such a row is not expected to fault
        // and is skipped.
        if (!f.Gefragt(anders)) {
            continue;
        }
        // The name comes from the binding for a number and from the list for a choice, the same
        // name the messages use.
        const QString name = f.Bindung ? f.Bindung->Name : f.Auswahl->Name;
        // The trace shows the name and the value read back from the copy.
        SCOPED_TRACE(name.toStdString() + " = " + QString::number(zeile.Wert(anders)).toStdString());
        Pruefen(anders, name);
        // Counts the rows actually tried, so a caller can check that none was skipped unseen.
        if (Gefragt) {
            ++*Gefragt;
        }
    }
}

// The one check before a calculation refuses each row of each record's table, read of the table
// itself, when the stored value lies outside the row's bounds or list, naming the room, the
// row and the field: the room's head (its use and the supply-air temperature too), a surface
// of each kind, each load record, the window type and the U-value entry with its layer that
// the room uses, and the project's head.
TEST_F(RaumPruefenTest, EveryRowOfEveryRecordIsRefusedOutsideItsBoundsOrList)
{
    tProjekt projekt = pruefprojekt();
    // An entry from layers titled "AW2", with one layer, so the layer's rows are asked too.
    tKwert schichten;
    schichten.Titel = QStringLiteral("AW2");
    schichten.k = 0.5;
    schichten.Typ = 1;
    tKwertwandteil schicht;
    schicht.Titel = QStringLiteral("Ziegel");
    schicht.s = 0.24;
    schicht.lambda = 0.8;
    schichten.Wandteile = {schicht};
    projekt.KWerte = {schichten};
    // The window type names AW2 as well, so the entry is asked through it and through the inner
    // wall.
    projekt.Fenster[0].kwerts = QStringLiteral("AW2");
    // A share of 30 %, so the window type's share field is asked.
    projekt.Fenster[0].SZinnen = 30;
    tRaum raum = pruefraum();
    // The supply-air temperature is asked only when VZuermitteln is set.
    raum.VZuermitteln = true;
    // The three remaining kinds, so the table rows of every surface kind are tried.
    raum.Waende << pruefwand(WandIT) << pruefwand(WandDE) << pruefwand(WandFB);
    raum.Waende[1].Ks = QStringLiteral("AW2");
    raum.Personen = {tPerson{8, 17, 2, 1}};
    raum.Beleuchtung = {tBeleuchtung{8, 17, 500, 50, 1.0, 1.0}};
    // One substance row of each kind.
    raum.Stoffe = {tStoff{8, 17, StoffDurchsatz, 20, 30, 40, 0.5, 1.0},
                   tStoff{8, 17, StoffNachbarluft, 20, 0, 50, 300.0, 1.0},
                   tStoff{8, 17, StoffAussenluft, 0, 0, 50, 100.0, 1.0}};
    tMaschine motor{8, 17, 1000, 50, MaschineMotor, 1, 100, 1.0, 1.0, QString()};
    // A motor and a device with the same values, so both machine kinds are tried.
    tMaschine geraet = motor;
    geraet.Typ = MaschineGeraet;
    raum.Maschinen = {motor, geraet};
    raum.Anlagen = {tAnlage{8, 17, 2000, 1000}};
    // The full room passes; on failure the streamed message says why.
    ASSERT_TRUE(RaumPruefen(raum, projekt).isEmpty())
            << RaumFehlerMeldung(raum, RaumPruefen(raum, projekt)).toStdString();

    const auto abgelehnt =
            [&](const tRaum &R, const tProjekt &P, const QString &Ort, const QString &Name) {
                // The lambda requires faults, a message that begins with the room and the place
                // Ort, and the field's name followed by ": ".
                const QList<RaumFehler> fehler = RaumPruefen(R, P);
                ASSERT_FALSE(fehler.isEmpty());
                const QString meldung = RaumFehlerMeldung(R, fehler);
                EXPECT_TRUE(meldung.startsWith(QStringLiteral("Raum \"Büro\": ") + Ort))
                        << meldung.toStdString();
                EXPECT_TRUE(meldung.contains(Name + QStringLiteral(": "))) << meldung.toStdString();
            };
    int gefragt = 0;
    jedeZeileAusserhalb<tRaum>(
            raum,
            [&](const tRaum &R, const QString &Name) { abgelehnt(R, projekt, QString(), Name); },
            &gefragt);
    // Every number and choice of the head, the use and the supply-air temperature among them.
    EXPECT_EQ(gefragt, 21);
    for (int i = 0; i < raum.Waende.size(); ++i) {
        SCOPED_TRACE(WandName(i, raum.Waende[i].Typ).toStdString());
        jedeZeileAusserhalb<tWand>(raum.Waende[i], [&](const tWand &W, const QString &Name) {
            tRaum r = raum;
            r.Waende[i] = W;
            // When the written value changes the surface's kind, the message names the row without
            // a kind, so -1 goes to WandName.
            abgelehnt(r, projekt, WandName(i, W.Typ == raum.Waende[i].Typ ? W.Typ : -1), Name);
        });
    }
    // Glied is a member pointer to one of the room's lists; each record of it is tried in a copy
    // of the room.
    const auto liste = [&](auto Glied, const QString &Ort) {
        const auto &datensaetze = raum.*Glied;
        for (int i = 0; i < datensaetze.size(); ++i) {
            using Satz = std::remove_cvref_t<decltype(datensaetze.at(i))>;
            jedeZeileAusserhalb<Satz>(datensaetze.at(i), [&](const Satz &S, const QString &Name) {
                tRaum r = raum;
                (r.*Glied)[i] = S;
                abgelehnt(r, projekt, Ort, Name);
            });
        }
    };
    liste(&tRaum::Personen, QStringLiteral("Personen Zeile 1: "));
    liste(&tRaum::Beleuchtung, QStringLiteral("Beleuchtung Zeile 1: "));
    // Three substance rows, so only the start "Stoffdurchsatz Zeile " is checked, not the row
    // number.
    liste(&tRaum::Stoffe, QStringLiteral("Stoffdurchsatz Zeile "));
    // Machines are named by their text, so only "Maschine" is checked.
    liste(&tRaum::Maschinen, QStringLiteral("Maschine"));
    liste(&tRaum::Anlagen, QStringLiteral("Anlagenzeiten Zeile 1: "));
    jedeZeileAusserhalb<tFenster>(projekt.Fenster[0], [&](const tFenster &F, const QString &Name) {
        tProjekt p = pruefprojekt();
        // A fresh project keeps the layered entry, so the window type's U-value text "AW2" still
        // finds it.
        p.KWerte = projekt.KWerte;
        p.Fenster = {F};
        abgelehnt(raum, p, QStringLiteral("Fenstertyp \"F1\": "), Name);
    });
    jedeZeileAusserhalb<tKwert>(schichten, [&](const tKwert &K, const QString &Name) {
        tProjekt p = pruefprojekt();
        p.Fenster = projekt.Fenster;
        p.KWerte = {K};
        abgelehnt(raum, p, QStringLiteral("k-Wert \"AW2\": "), Name);
    });
    jedeZeileAusserhalb<tKwertwandteil>(schicht, [&](const tKwertwandteil &T, const QString &Name) {
        tProjekt p = pruefprojekt();
        p.Fenster = projekt.Fenster;
        p.KWerte = projekt.KWerte;
        // The layer goes into the entry that the inner wall and the window type name.
        p.KWerte[0].Wandteile = {T};
        abgelehnt(raum, p, QStringLiteral("k-Wert \"AW2\": "), Name);
    });
    // ProjektPruefen checks the project's head on its own; its text starts with the field's name,
    // with no room before it.
    Projektkopf kopf;
    // Zone 5 is in range, and the head passes with it.
    kopf.Klimazone = 5;
    ASSERT_EQ(ProjektPruefen(kopf), QString());
    jedeZeileAusserhalb<Projektkopf>(kopf, [](const Projektkopf &K, const QString &Name) {
        EXPECT_TRUE(ProjektPruefen(K).startsWith(Name + QStringLiteral(": ")))
                << ProjektPruefen(K).toStdString();
    });
}

} // namespace
} // namespace frigano
