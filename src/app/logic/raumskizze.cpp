/*
 * Computes the room sketch as pixel geometry without painting it. RaumSkizzeBerechnen first folds
 * the surfaces into one bitmask of kinds per direction, and notes which kind the selected surface
 * has. It then draws each of the eight directions through a Seite, which turns that direction's
 * local frame onto the picture. umriss turns each outline into a stroke and appends it to the
 * result. The compass and the scale both follow the shorter picture side.
 */
#include "raumskizze.h"

#include "model/konstanten.h"
#include "model/raum.h"

#include "base/numeric.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace frigano {

namespace {

// Kinds of surfaces per direction, as bits.
enum Art : int {
    ArtAussenwand = 1,
    ArtInnenwand = 2,
    ArtFenster = 4,
    ArtAussentuer = 8,
    ArtInnentuer = 16,
};

// Types of other kinds give 0, which the caller takes as "not drawn".
int artVon(int Typ)
{
    switch (Typ) {
    case WandAW:
        return ArtAussenwand;
    case WandIW:
        return ArtInnenwand;
    case WandAF:
        return ArtFenster;
    case WandAT:
        return ArtAussentuer;
    case WandIT:
        return ArtInnentuer;
    default:
        return 0;
    }
}

// Maps the local frame of one direction (a along the side, b outwards) onto the picture.
class Seite
{
public:
    // Direction k is rotated by k·45 − 90 + Drehung degrees. For k = 0 and Drehung 0 the angle is
    // −90°, so b points up and a points right. Each further step of k turns the side 45° clockwise
    // on screen.
    Seite(int k, int Drehung, double s, int Breite, int Hoehe)
        : m_s(s)
        , m_mx(Breite / 2.0)
        , m_my(Hoehe / 2.0)
    {
        const double winkel = qDegreesToRadians(double(k * 45 - 90 + Drehung));
        m_cos = std::cos(winkel);
        m_sin = std::sin(winkel);
    }
    QPoint punkt(double a, double b) const
    {
        // The result is rotated, then scaled by m_s, then moved so that local (0,0) lands on the
        // picture centre.
        return {roundToInt((b * m_cos - a * m_sin) * m_s + m_mx),
                roundToInt((a * m_cos + b * m_sin) * m_s + m_my)};
    }

private:
    double m_s;
    double m_mx;
    double m_my;
    double m_cos = 1.0;
    double m_sin = 0.0;
};

void umriss(QList<SkizzenZug> &Zuege, const Seite &s, const QList<QPointF> &Ecken, bool Rot, bool Zu)
{
    SkizzenZug z;
    z.Rot = Rot;
    for (const QPointF &p : Ecken) {
        z.Punkte.append(s.punkt(p.x(), p.y()));
    }
    // Only closed outlines repeat their first point at the end; the open door polylines do not.
    if (Zu && !z.Punkte.isEmpty()) {
        z.Punkte.append(z.Punkte.first());
    }
    Zuege.append(z);
}

} // namespace

RaumSkizze RaumSkizzeBerechnen(
        const QList<tWand> &Waende, int Auswahl, int Breite, int Hoehe, int Drehung, int Temperatur)
{
    RaumSkizze r;
    r.Breite = Breite;
    r.Hoehe = Hoehe;
    if (Breite <= 0 || Hoehe <= 0) {
        return r;
    }

    // Both arrays are indexed by direction 0..7. arten ORs the kinds of every surface in that
    // direction, so two windows to the north still give a single window bit. gewaehlt keeps only
    // the kind of the surface at index Auswahl.
    std::array<int, 8> arten{};
    std::array<int, 8> gewaehlt{};
    for (qsizetype i = 0; i < Waende.size(); ++i) {
        const int richtung = HimmelsrichtungIndex(Waende[i].HR) - 1;
        const int art = artVon(Waende[i].Typ);
        // "-", "H" and unknown orientations have no side.
        if (richtung < 0 || richtung > 7 || art == 0) {
            continue;
        }
        arten[size_t(richtung)] |= art;
        if (i == Auswahl) {
            gewaehlt[size_t(richtung)] = art;
        }
    }

    // Example: a 600×500 picture gives kurz 500 and u 3.5. The compass box then spans (7,7) to
    // (112,112), and the north line runs from (56,7) to (56,56).
    const double kurz = std::min(Breite, Hoehe);
    const double u = kurz * 0.007;
    r.Kompass = QRect(QPoint(roundToInt(2 * u), roundToInt(2 * u)),
                      QPoint(roundToInt(32 * u), roundToInt(32 * u)));
    r.NordVon = QPoint(roundToInt(16 * u), roundToInt(2 * u));
    r.NordBis = QPoint(roundToInt(16 * u), roundToInt(16 * u));

    // With kurz 500, s is 1.5, so an outer wall's band from b 100 to 120 lies 150 to 180 px from
    // the centre.
    const double s = kurz * 0.003;
    const auto hatWand = [&arten](int k) {
        // The (k + 8) % 8 wraps the neighbours around, so for k = 0 the wall of direction 7 is
        // asked.
        return (arten[size_t((k + 8) % 8)] & (ArtAussenwand | ArtInnenwand)) != 0;
    };
    const auto richtungZeichnen = [&](int k) {
        const Seite seite(k, Drehung, s, Breite, Hoehe);
        const int art = arten[size_t(k)];
        const int rot = gewaehlt[size_t(k)];
        // The wall runs along a from f to e. A wall in the previous direction stretches the e end
        // from 156 to 206, and a wall in the next direction pulls the f end in from 100 to 50, so
        // that walls of adjacent directions meet.
        const double e = hatWand(k - 1) ? 206 : 156;
        const double f = hatWand(k + 1) ? 50 : 100;
        if (art & ArtAussenwand) {
            umriss(r.Zuege,
                   seite,
                   {{e, 100}, {f, 100}, {f, 120}, {e, 120}},
                   rot == ArtAussenwand,
                   true);
        }
        if (art & ArtInnenwand) {
            umriss(r.Zuege,
                   seite,
                   {{e, 100}, {f, 100}, {f, 110}, {e, 110}},
                   rot == ArtInnenwand,
                   true);
        }
        if (art & ArtFenster) {
            // The window reaches to b 125 beside an outer wall, past that wall's outer edge at
            // 120. Without one it reaches 115, past an inner wall's edge at 110.
            const double m = (art & ArtAussenwand) ? 125 : 115;
            umriss(r.Zuege,
                   seite,
                   {{3 * e / 4, 95}, {-10, 95}, {-10, m}, {3 * e / 4, m}},
                   rot == ArtFenster,
                   true);
        }
        for (const int tuer : {ArtAussentuer, ArtInnentuer}) {
            if (art & tuer) {
                const double h = tuer == ArtAussentuer ? 120 : 110;
                umriss(r.Zuege,
                       seite,
                       {{3 * f / 4, h}, {3 * f / 4, 100}, {10, 100 - f / 2}, {10, h}},
                       rot == tuer,
                       false);
            }
        }
    };
    for (int k = 0; k < 8; ++k) {
        richtungZeichnen(k);
    }
    // The selected surface's red outline on top of its neighbours.
    for (int k = 0; k < 8; ++k) {
        if (gewaehlt[size_t(k)] != 0) {
            richtungZeichnen(k);
        }
    }

    r.Text = QString::number(Temperatur) + QStringLiteral("°C");
    r.TextOben = Hoehe / 2;
    return r;
}

} // namespace frigano
