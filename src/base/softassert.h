#pragma once

#include <source_location>

namespace frigano {

// The soft assert, lightest of the three error tiers: for an assumption the code can go on
// without. When condition is false it writes "Annahme verletzt: <what> (<file>:<line>)" to
// the log (a plain line, see Log) and answers false, and the caller takes its fallback:
//     if (!softAssert(Breite > 0, "Breite > 0")) {
//         return 0.0;
//     }
// A run-time range error is a RangeError instead, and an expected failure (a missing file, a
// bad number) is reported by the result (bool plus message, or a small result record).
bool softAssert(bool condition,
                const char *what,
                std::source_location where = std::source_location::current());

// The same for a value: value while condition holds, else fallback after the log line. Both
// are computed before the check: where value is only defined under the condition, use the
// bool form.
template<typename T>
T softAssert(bool condition,
             const char *what,
             T value,
             T fallback,
             std::source_location where = std::source_location::current())
{
    return softAssert(condition, what, where) ? value : fallback;
}

} // namespace frigano
