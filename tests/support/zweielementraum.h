#pragma once

#include <array>

// The two-element reduced-order room model of VDI 6007-1, as a reference to check the
// computer method against: air without capacity, an outer element (façade) and an inner
// element (all inner surfaces), each a surface node and a capacity node.
namespace frigano::test {

// The network: air ↔ outer surface (hKonvAussen × AAussen) ↔ RExt ↔ CExt ↔ RExtRem +
// 1 / (hAussen × AAussen) ↔ outdoor air; air ↔ inner surface (hKonvInnen × AInnen) ↔ RInt
// ↔ CInt; outer surface ↔ inner surface (hStrahlung × the smaller area). Areas in m²,
// coefficients in W/m²K, resistances in K/W, capacities in J/K.
struct ZweiElementRaum
{
    double AAussen = 10.5;
    double AInnen = 75.5;
    double hKonvAussen = 2.7;
    double hKonvInnen = 2.24;
    double hStrahlung = 5.0;
    double hAussen = 25.0;
    double RExt = 0.0;
    double CExt = 0.0;
    double RExtRem = 0.0;
    double RInt = 0.0;
    double CInt = 0.0;
};

// What acts on the room during one hour, constant over it.
struct ZweiElementStunde
{
    double thetaAussen = 22.0; // outdoor air, °C
    double QKonv = 0.0; // convective gain to the air, W
    double QStrahl = 0.0; // radiative gain, W, split over the two surfaces by area
    double QInnen = 0.0; // gain onto the inner surface alone (transmitted sun), W
    // Ideal plant on the air: holds thetaSoll with at most Grenze W of heating or cooling
    // (Grenze not above 0: no limit). Without a plant the room floats freely.
    bool Anlage = false;
    double thetaSoll = 22.0; // °C
    double Grenze = 0.0; // W
};

// Hourly means of one hour.
struct ZweiElementMittel
{
    double thetaLuft = 0.0; // air, °C
    double QAnlage = 0.0; // plant, W, heating positive
};

// Integrates the network hour by hour. Within a step the capacities follow the exact
// exponential solution of the linear network for the inputs of the hour, so a free-floating
// hour is exact in one step; with a plant the hour is cut into TeilschritteJeStunde steps,
// each deciding at its start whether the limit holds.
class ZweiElementModell
{
public:
    // Both capacities start at thetaStart (°C).
    ZweiElementModell(const ZweiElementRaum &Raum, double thetaStart, int TeilschritteJeStunde);

    // The next hour; returns its means.
    ZweiElementMittel stunde(const ZweiElementStunde &e);

private:
    using Vektor = std::array<double, 2>;
    using Matrix = std::array<Vektor, 2>;

    // The network's answer to the capacity temperatures x: the derivative of x (K/s), the
    // air temperature (°C) and the plant load (W). With fixed air the air is held at
    // thetaSoll; otherwise the plant gives QAnlage.
    struct Zustand
    {
        Vektor dx{};
        double thetaLuft = 0.0;
        double QAnlage = 0.0;
    };
    Zustand netz(const Vektor &x, const ZweiElementStunde &e, bool LuftFest, double QAnlage) const;

    // The network for fixed inputs over a sub-step of h seconds: dx/dt = A x + c solved
    // exactly, x(h) = gleich + E (x(0) − gleich), its mean gleich + M (x(0) − gleich).
    struct Schritt
    {
        bool LuftFest = false;
        double QAnlage = 0.0;
        Vektor gleich{};
        Matrix E{};
        Matrix M{};
    };
    Schritt schritt(const ZweiElementStunde &e, bool LuftFest, double QAnlage, double h) const;

    // Advances m_x by one sub-step; returns the mean air temperature and plant load over it.
    ZweiElementMittel gehe(const Schritt &s, const ZweiElementStunde &e);

    ZweiElementRaum m_raum;
    int m_teilschritte;
    Vektor m_x{}; // CExt and CInt node temperatures, °C
};

} // namespace frigano::test
