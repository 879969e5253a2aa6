#pragma once

#include "qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace frigano::test {

// Compares report lines line by line first, so a failure names the first differing line.
inline void erwarteZeilen(const QStringList &ist, const QStringList &soll)
{
    for (qsizetype i = 0; i < qMin(ist.size(), soll.size()); ++i) {
        ASSERT_EQ(ist[i], soll[i]) << "Zeile " << i;
    }
    EXPECT_EQ(ist.size(), soll.size());
}

} // namespace frigano::test
