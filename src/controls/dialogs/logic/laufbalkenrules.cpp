#include "laufbalkenrules.h"

#include "base/numeric.h"
#include "base/numformat.h"

#include <algorithm>
#include <cmath>

namespace frigano {

namespace {

// Far below a shown percent; only absorbs the binary representation error of Pro × 100.
constexpr double kPercentTolerance = 1e-6;

} // namespace

double LaufbalkenShownPro(double Pro)
{
    return std::isfinite(Pro) && Pro < 2.0 ? Pro : 0.0;
}

QString LaufbalkenText(double Pro)
{
    const double percent = Pro * 100.0;
    const double cut = std::trunc(percent + std::copysign(kPercentTolerance, percent));
    return myFloatToStr(0, false, false, std::isfinite(cut) ? cut : 0.0) + QStringLiteral(" %");
}

int LaufbalkenFillEnd(const QRect &Area, double Pro)
{
    if (!std::isfinite(Pro) || Pro <= 0.0) {
        return Area.x();
    }
    const double width = std::max(Area.width(), 0);
    // Held before rounding, so a huge Pro cannot leave the integer range.
    return Area.x() + roundToInt(std::min(width * Pro, width));
}

} // namespace frigano
