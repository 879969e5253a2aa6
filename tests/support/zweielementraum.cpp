/*
 * Integrates a room network of two capacities hour by hour. netz solves the air and the two
 * surface nodes as a 3 × 3 linear system for given capacity temperatures and returns their
 * derivative. schritt probes netz at zero and at the unit vectors to get dx/dt = A x + c, then
 * precomputes the exact solution over one sub-step. gehe advances m_x with such a step and returns
 * the means over it. stunde builds four steps per hour and picks one for each sub-step; m_x is the
 * only state kept between calls.
 */
#include "zweielementraum.h"

#include <algorithm>
#include <cmath>

namespace frigano::test {

namespace {

using Vektor = std::array<double, 2>;
using Matrix = std::array<Vektor, 2>;

// Solves M y = b for a 3 × 3 system by Cramer's rule (the networks here are small and well
// conditioned).
std::array<double, 3> loese3(const std::array<std::array<double, 3>, 3> &M,
                             const std::array<double, 3> &b)
{
    const auto det = [](const std::array<std::array<double, 3>, 3> &m) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
               - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    // M must be non-singular, since each component divides by d.
    const double d = det(M);
    std::array<double, 3> y{};
    for (size_t j = 0; j < 3; ++j) {
        // Mj is M with column j replaced by b, so det(Mj) / d is component j of the solution.
        auto Mj = M;
        for (size_t i = 0; i < 3; ++i) {
            Mj[i][j] = b[i];
        }
        y[j] = det(Mj) / d;
    }
    return y;
}

Matrix mal(const Matrix &a, const Matrix &b)
{
    Matrix c{};
    for (size_t i = 0; i < 2; ++i) {
        for (size_t j = 0; j < 2; ++j) {
            c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
        }
    }
    return c;
}

Vektor mal(const Matrix &a, const Vektor &v)
{
    return {a[0][0] * v[0] + a[0][1] * v[1], a[1][0] * v[0] + a[1][1] * v[1]};
}

Matrix invers(const Matrix &a)
{
    const double d = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    // The adjugate divided by the determinant, so a must be invertible; for example, [[2, 0], [0,
    // 4]] gives d 8 and [[0.5, 0], [0, 0.25]].
    return {{{a[1][1] / d, -a[0][1] / d}, {-a[1][0] / d, a[0][0] / d}}};
}

// e^(A t) of a 2 × 2 matrix: e^(s t) (f(t) I + g(t) (A − s I)) with s half the trace.
Matrix exponential(const Matrix &A, double t)
{
    const double s = 0.5 * (A[0][0] + A[1][1]);
    const double det = A[0][0] * A[1][1] - A[0][1] * A[1][0];
    const double disk = s * s - det;
    double f = 1.0;
    double g = t;
    if (disk > 0.0) {
        const double q = std::sqrt(disk);
        f = std::cosh(q * t);
        // sinh(q t) / q tends to t as q t goes to 0; the cut-off keeps the quotient from losing
        // precision there.
        g = q * t > 1e-12 ? std::sinh(q * t) / q : t;
    } else if (disk < 0.0) {
        const double w = std::sqrt(-disk);
        f = std::cos(w * t);
        g = w * t > 1e-12 ? std::sin(w * t) / w : t;
    }
    const double e = std::exp(s * t);
    return {{{e * (f + g * (A[0][0] - s)), e * g * A[0][1]},
             {e * g * A[1][0], e * (f + g * (A[1][1] - s))}}};
}

} // namespace

ZweiElementModell::ZweiElementModell(const ZweiElementRaum &Raum,
                                     double thetaStart,
                                     int TeilschritteJeStunde)
    : m_raum(Raum)
    , m_teilschritte(std::max(1, TeilschritteJeStunde))
    , m_x{thetaStart, thetaStart}
{ }

ZweiElementModell::Zustand ZweiElementModell::netz(const Vektor &x,
                                                   const ZweiElementStunde &e,
                                                   bool LuftFest,
                                                   double QAnlage) const
{
    const ZweiElementRaum &r = m_raum;
    // Conductances in W/K: Gka and Gki are convective, Gs is radiative, Ga and Gi run through the
    // element resistances, and Grest joins the outer capacity node to the outdoor air.
    const double Gka = r.hKonvAussen * r.AAussen;
    const double Gki = r.hKonvInnen * r.AInnen;
    const double Gs = r.hStrahlung * std::min(r.AAussen, r.AInnen);
    const double Ga = 1.0 / r.RExt;
    const double Gi = 1.0 / r.RInt;
    const double Grest = 1.0 / (r.RExtRem + 1.0 / (r.hAussen * r.AAussen));
    const double Aalle = r.AAussen + r.AInnen;
    // Radiative gain is split by area: with the default areas 10.5 and 75.5 m², 1000 W gives about
    // 122 W outside and 878 W inside.
    const double Qa = e.QStrahl * r.AAussen / Aalle;
    const double Qi = e.QStrahl * r.AInnen / Aalle + e.QInnen;

    double luft = 0.0;
    double aussen = 0.0; // outer surface, °C
    double innen = 0.0; // inner surface, °C
    Zustand z;
    if (LuftFest) {
        // The two surfaces around air held at its set point.
        luft = e.thetaSoll;
        // The first row pins the air node to thetaSoll; the other rows are the surface heat
        // balances.
        const std::array<std::array<double, 3>, 3> M = {{
                {1.0, 0.0, 0.0},
                {0.0, Gka + Ga + Gs, -Gs},
                {0.0, -Gs, Gki + Gi + Gs},
        }};
        const std::array<double, 3> b = {luft,
                                         Gka * luft + Ga * x[0] + Qa,
                                         Gki * luft + Gi * x[1] + Qi};
        const std::array<double, 3> y = loese3(M, b);
        aussen = y[1];
        innen = y[2];
        // The heat the air must receive to stay at its set point, minus the convective gain;
        // positive means heating.
        z.QAnlage = Gka * (luft - aussen) + Gki * (luft - innen) - e.QKonv;
    } else {
        // The air has no capacity, so its row is a pure balance, and the plant load joins the
        // convective gain in b.
        const std::array<std::array<double, 3>, 3> M = {{
                {Gka + Gki, -Gka, -Gki},
                {-Gka, Gka + Ga + Gs, -Gs},
                {-Gki, -Gs, Gki + Gi + Gs},
        }};
        const std::array<double, 3> b = {e.QKonv + QAnlage, Ga * x[0] + Qa, Gi * x[1] + Qi};
        const std::array<double, 3> y = loese3(M, b);
        luft = y[0];
        aussen = y[1];
        innen = y[2];
        z.QAnlage = QAnlage;
    }
    z.thetaLuft = luft;
    // Only the capacity nodes carry dynamics: the outer one exchanges with its surface and the
    // outdoor air, the inner one with its surface only.
    z.dx = {(Ga * (aussen - x[0]) + Grest * (e.thetaAussen - x[0])) / r.CExt,
            Gi * (innen - x[1]) / r.CInt};
    return z;
}

ZweiElementModell::Schritt ZweiElementModell::schritt(const ZweiElementStunde &e,
                                                      bool LuftFest,
                                                      double QAnlage,
                                                      double h) const
{
    // The network is linear: dx/dt = A x + c, read off at x = 0 and the unit vectors.
    const Vektor c = netz({0.0, 0.0}, e, LuftFest, QAnlage).dx;
    // Column j is the response at unit vector j minus the response at zero; this is exact because
    // netz is linear in x.
    Matrix A{};
    for (size_t j = 0; j < 2; ++j) {
        Vektor einheit{};
        einheit[j] = 1.0;
        const Vektor d = netz(einheit, e, LuftFest, QAnlage).dx;
        A[0][j] = d[0] - c[0];
        A[1][j] = d[1] - c[1];
    }
    Schritt s;
    s.LuftFest = LuftFest;
    s.QAnlage = QAnlage;
    const Matrix Ainv = invers(A);
    // The equilibrium where A x + c = 0; A must be invertible.
    s.gleich = mal(Ainv, Vektor{-c[0], -c[1]});
    s.E = exponential(A, h);
    // The mean of e^(A t) over the step: A⁻¹ (E − I) / h.
    const Matrix EminusI = {{{s.E[0][0] - 1.0, s.E[0][1]}, {s.E[1][0], s.E[1][1] - 1.0}}};
    s.M = mal(Ainv, EminusI);
    // Dividing by h turns the integral of e^(A t) over the step into its mean.
    for (Vektor &zeile : s.M) {
        zeile[0] /= h;
        zeile[1] /= h;
    }
    return s;
}

ZweiElementMittel ZweiElementModell::gehe(const Schritt &s, const ZweiElementStunde &e)
{
    // The deviation from equilibrium evolves by E and averages by M, so one sub-step costs two 2 ×
    // 2 products.
    const Vektor abstand = {m_x[0] - s.gleich[0], m_x[1] - s.gleich[1]};
    const Vektor mittelAbstand = mal(s.M, abstand);
    const Vektor neu = mal(s.E, abstand);
    m_x = {s.gleich[0] + neu[0], s.gleich[1] + neu[1]};
    // Air temperature and plant load are linear in x: their means are those at the mean x.
    const Zustand z = netz({s.gleich[0] + mittelAbstand[0], s.gleich[1] + mittelAbstand[1]},
                           e,
                           s.LuftFest,
                           s.QAnlage);
    return {z.thetaLuft, z.QAnlage};
}

ZweiElementMittel ZweiElementModell::stunde(const ZweiElementStunde &e)
{
    // A free-floating hour is exact in one step; a plant decides at every sub-step.
    const int schritte = e.Anlage ? m_teilschritte : 1;
    // For example, 4 sub-steps give h = 900 s.
    const double h = 3600.0 / schritte;
    // The inputs are constant within the hour, so all four steps are built once and the loop only
    // chooses among them.
    const Schritt frei = schritt(e, false, 0.0, h);
    const Schritt fest = schritt(e, true, 0.0, h);
    const Schritt heizen = schritt(e, false, e.Grenze, h);
    const Schritt kuehlen = schritt(e, false, -e.Grenze, h);
    ZweiElementMittel summe;
    for (int i = 0; i < schritte; ++i) {
        const Schritt *s = &frei;
        if (e.Anlage) {
            // The load needed to hold thetaSoll from the current state decides: above Grenze the
            // plant runs at its limit with floating air, otherwise the air is held. A Grenze not
            // above 0 always holds the air.
            const double bedarf = netz(m_x, e, true, 0.0).QAnlage;
            if (e.Grenze > 0.0 && std::abs(bedarf) > e.Grenze) {
                s = bedarf > 0.0 ? &heizen : &kuehlen;
            } else {
                s = &fest;
            }
        }
        const ZweiElementMittel m = gehe(*s, e);
        // Each sub-step has the same length, so dividing by the count gives the hourly mean.
        summe.thetaLuft += m.thetaLuft / schritte;
        summe.QAnlage += m.QAnlage / schritte;
    }
    return summe;
}

} // namespace frigano::test
