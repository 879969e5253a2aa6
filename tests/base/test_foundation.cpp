/*
 * Tests the start-up defaults of the program information and the one-time capture of the number
 * format. The first test resets the program information and applies the foundation defaults, then
 * reads each default back; the time of the last action comes from the base fixture's fixed clock.
 * The second shows that numberFormat() keeps the format captured from a locale, so changing the
 * default locale later does not change it.
 */
#include "base/foundation.h"

#include "base/numformat.h"
#include "base/proginfo.h"

#include "support/fakes.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace frigano;

// Needs nothing beyond the base fixture's fakes.
class FoundationStartTest : public test::FoundationTest
{ };

TEST_F(FoundationStartTest, StartUpGivesTheProgramInformationItsDefaults)
{
    // Reset first, so each value checked comes from applyFoundationDefaults and not from an
    // earlier test.
    resetProgInfo();
    applyFoundationDefaults();
    const TProgInfo &info = progInfo();
    EXPECT_EQ(info.BtnJa, QStringLiteral("&Ja, bitte"));
    EXPECT_EQ(info.BtnNein, QStringLiteral("Nein, danke"));
    EXPECT_EQ(info.BtnOk, QStringLiteral("&Ok"));
    EXPECT_EQ(info.BtnAbbrechen, QStringLiteral("&Abbrechen"));
    EXPECT_EQ(info.CursorBlinkRate, 500);
    EXPECT_TRUE(info.LogPuffer);
    EXPECT_TRUE(info.SuchText.isEmpty());
    EXPECT_FALSE(info.TexteSammeln);
    EXPECT_FALSE(info.TexteUebersetzen);
    EXPECT_EQ(info.WaehrungsFormat.Dezimal, QStringLiteral("x"));
    EXPECT_EQ(info.WaehrungsFormat.Stellen, -1);
    EXPECT_TRUE(info.IconAufSeiten);
    EXPECT_TRUE(info.DruckEinstellungenIni);
    // Taken from the fixed clock; 1e-6 of a day is about 86 ms.
    EXPECT_NEAR(info.LetzteAktion, toTDateTime(fixedClock.time), 1e-6);
}

TEST_F(FoundationStartTest, NumberFormatIsCapturedOnce)
{
    // The current default locale is kept so it can be restored for later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setNumberFormat(captureNumberFormat(QLocale()));
    const NumberFormat captured = numberFormat();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // After the switch to German the captured format still has the English ".", so it does not
    // follow the default locale.
    EXPECT_EQ(numberFormat().decimalSeparator, captured.decimalSeparator);
    EXPECT_EQ(numberFormat().decimalSeparator, QLatin1Char('.'));
    QLocale::setDefault(previous);
}
