#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace frigano {

// Kind 0 of TKurve over the n points X, Y (n >= 1, X ascending) without building a curve:
// the same single-precision arithmetic as TKurve::Value, and no allocation.
float LinearerKurvenwert(const float *X, const float *Y, std::size_t n, float Wert);

// Piecewise interpolation over points added in ascending X, computed in single precision.
// Kind 0 and 3: linear; 1: logarithmic in X; 2: logarithmic in Y; any other kind gives -1.
// Below the first point the first Y; beyond the last point the last segment is extended.
class TKurve
{
public:
    explicit TKurve(quint8 Kind = 0);

    // Appends a point; X must not fall below the previous one. Kind 1 stores an X of
    // exactly 0 as 0.0001.
    void Add(float X, float Y);
    // Removes all points.
    void Clear();
    // The interpolated Y at X. An empty curve is reported through the error-report dialog
    // ("Kurve leer") and gives -1; one point gives its Y for every X.
    float Value(float X) const;

    quint8 Kind() const { return m_kind; }

private:
    quint8 m_kind;
    std::vector<float> m_x;
    std::vector<float> m_y;
};

} // namespace frigano
