#pragma once

#include "app/logic/kuehlsteuerung.h"

#include <gtest/gtest.h>

namespace frigano::test {

// After a step: the question "changed?" answers Geaendert, also when asked again; saved, and
// loaded again, the project is unchanged.
inline void frageSpeichernLaden(KuehlSteuerung &Steuerung, bool Geaendert)
{
    EXPECT_EQ(Steuerung.ProjektGeaendert(), Geaendert);
    EXPECT_EQ(Steuerung.ProjektGeaendert(), Geaendert);
    ASSERT_TRUE(Steuerung.ProjektSpeichern());
    EXPECT_FALSE(Steuerung.ProjektGeaendert());
    ASSERT_TRUE(Steuerung.ProjektLaden());
    EXPECT_FALSE(Steuerung.ProjektGeaendert());
}

} // namespace frigano::test
