#pragma once

#include <QRect>
#include <QString>

namespace frigano {

// Rules of the progress bar without a window. Pro is the fraction done, 0 to 1.

// The fraction a bar paints: Pro, but 0 for 2 and more and for a value that is no finite
// number (so 1 to 2 paint a full bar, 2 and more an empty one).
double LaufbalkenShownPro(double Pro);
// The percentage text: Pro × 100 cut toward zero, with a tolerance of 1e-6 percent so that
// a fraction like 0.29 (28.999... in binary) shows "29 %", then " %".
QString LaufbalkenText(double Pro);
// The end of the filled part (its first x outside) in Area: Area's left + Round(width × Pro),
// halves to even, held within Area; Area's left for Pro <= 0 or no finite number.
int LaufbalkenFillEnd(const QRect &Area, double Pro);

} // namespace frigano
