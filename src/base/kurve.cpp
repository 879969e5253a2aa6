#include "kurve.h"

#include "uiservices.h"

#include <QString>

#include <cmath>

namespace frigano {

namespace {

// Points lo and hi = lo + 1 of the segment that holds Wert, the last segment beyond the
// last point. Needs n >= 2 and Wert >= X[0].
struct Abschnitt
{
    size_t lo;
    size_t hi;
};

Abschnitt abschnitt(const float *X, size_t n, float Wert)
{
    size_t hi = 0;
    while (hi < n && X[hi] < Wert) {
        ++hi;
    }
    if (hi == n) {
        hi = n - 1;
    } else if (hi == 0) {
        hi = 1;
    }
    return {hi - 1, hi};
}

} // namespace

float LinearerKurvenwert(const float *X, const float *Y, size_t n, float Wert)
{
    // Written as "not above" so that a NaN argument also gets the first Y.
    if (n == 1 || !(Wert >= X[0])) {
        return Y[0];
    }
    const Abschnitt a = abschnitt(X, n, Wert);
    const float xlo = X[a.lo];
    const float xhi = X[a.hi];
    // Two points at one X form a step: the lower Y up to that X, the upper one beyond it.
    if (xhi == xlo) {
        return Wert > xhi ? Y[a.hi] : Y[a.lo];
    }
    return (Y[a.hi] - Y[a.lo]) / (xhi - xlo) * (Wert - xlo) + Y[a.lo];
}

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
    // The first Y, a step or the linear value; the logarithmic kinds differ only inside a
    // proper segment.
    const float linear = LinearerKurvenwert(m_x.data(), m_y.data(), n, X);
    if (n == 1 || !(X >= m_x[0])) {
        return linear;
    }
    const Abschnitt a = abschnitt(m_x.data(), n, X);
    const float xlo = m_x[a.lo];
    const float xhi = m_x[a.hi];
    const float ylo = m_y[a.lo];
    const float yhi = m_y[a.hi];
    if (xhi == xlo) {
        return linear;
    }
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
