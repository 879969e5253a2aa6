/*
 * Tests how the cooling settings are read from and written to an INI file. On reading, only the
 * exact value "0" under the Kühl_Einstellungen section turns an option off; an empty value,
 * "nein", a missing key or another section leave it on. Writing puts 1 or 0 for each flag, in a
 * fixed key order, and reading that file back gives the same flags.
 */
#include "app/logic/kuehleinstellungen.h"

#include "base/inifile2.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

namespace frigano {
namespace {

TEST(KuehlEinstellungen, ReadOnlyZeroAsOffAndWriteOneOrZero)
{
    using Werte = QList<QPair<QString, QString>>;
    struct Fall
    {
        const char *name;
        QString sektion;
        Werte werte;
        // The flags in order Deckblatt, Eigenschaften, Diagramme, matching the keys written below.
        KuehlEinstellungen soll;
    };
    const QString k = QStringLiteral("Kühl_Einstellungen");
    const Fall faelle[] = {
            {"no section", QStringLiteral("Allgemein"), {{"Deckblatt", "0"}}, {true, true, true}},
            {"nein, empty and 0",
             k,
             {{"Diagramme", "nein"}, {"Eigenschaften", "0"}, {"Deckblatt", ""}},
             {true, false, true}},
            {"diagrams off", k, {{"Diagramme", "0"}}, {true, true, false}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh file for each case, so values from one case never reach the next.
        TIniFile2 ini;
        for (const auto &[schluessel, wert] : f.werte) {
            ini.WriteString(f.sektion, schluessel, wert);
        }
        EXPECT_EQ(KuehlEinstellungenLesen(ini), f.soll);
    }

    TIniFile2 ini;
    KuehlEinstellungenSchreiben(ini, {false, true, false});
    // Comparing the whole line list makes the section header and key order part of what is
    // checked.
    EXPECT_EQ(ini.Lines(),
              QStringList({QStringLiteral("[Kühl_Einstellungen]"),
                           QStringLiteral("Deckblatt=0"),
                           QStringLiteral("Eigenschaften=1"),
                           QStringLiteral("Diagramme=0")}));
    EXPECT_EQ(KuehlEinstellungenLesen(ini), (KuehlEinstellungen{false, true, false}));
}

} // namespace
} // namespace frigano
