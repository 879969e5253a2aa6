#include "kurve.h"

#include "uiservices.h"

#include <QString>

#include <cmath>

namespace frigano {

TKurve::TKurve(quint8 Kind)
    : m_kind(Kind)
{ }

void TKurve::Add(float X, float Y)
{
    if (m_kind == 1 && X == 0.0f) {
        X = 0.0001f;
    }
    m_x.push_back(X);
    m_y.push_back(Y);
}

void TKurve::Clear()
{
    m_x.clear();
    m_y.clear();
}

float TKurve::Value(float X) const
{
    const size_t n = m_x.size();
    if (n == 0) {
        ErrorReportDlg(QStringLiteral("Kurve leer"));
        return -1.0f;
    }
    // Written as "not above" so that a NaN argument also gets the first Y.
    if (n == 1 || !(X >= m_x[0])) {
        return m_y[0];
    }

    size_t hi = 0;
    while (hi < n && m_x[hi] < X) {
        ++hi;
    }
    if (hi == n) {
        hi = n - 1;
    } else if (hi == 0) {
        hi = 1;
    }
    const size_t lo = hi - 1;
    const float xlo = m_x[lo];
    const float xhi = m_x[hi];
    const float ylo = m_y[lo];
    const float yhi = m_y[hi];

    // Two points at one X form a step: the lower Y up to that X, the upper one beyond it.
    if (xhi == xlo) {
        return X > xhi ? yhi : ylo;
    }
    const float linear = (yhi - ylo) / (xhi - xlo) * (X - xlo) + ylo;
    switch (m_kind) {
    case 0:
    case 3:
        return linear;
    case 1:
        // No logarithm of X values at or below 0: such a segment stays linear.
        if (X <= 0.0f || xlo <= 0.0f || xhi <= 0.0f) {
            return linear;
        }
        return (yhi - ylo) / (std::log10(xhi) - std::log10(xlo)) * (std::log10(X) - std::log10(xlo))
               + ylo;
    case 2:
        // No logarithm of Y values at or below 0: such a segment stays linear.
        if (ylo <= 0.0f || yhi <= 0.0f) {
            return linear;
        }
        return std::pow(10.0f,
                        std::log10(ylo)
                                + (std::log10(yhi) - std::log10(ylo)) / (xhi - xlo) * (X - xlo));
    default:
        return -1.0f;
    }
}

} // namespace frigano
