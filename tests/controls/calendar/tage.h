#pragma once

#include "base/datetime.h"

namespace frigano::test {

// The date-time value of a day and time; before 30.12.1899 the time counts away from zero.
inline TDateTime tag(int y, int m, int d, int h = 0, int mi = 0)
{
    TDateTime v = 0;
    TryEncodeDateRec(y, m, d, v);
    const double zeit = (h * 60 + mi) / 1440.0;
    return v < 0 ? v - zeit : v + zeit;
}

} // namespace frigano::test
