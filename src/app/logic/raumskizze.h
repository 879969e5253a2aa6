#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace frigano {

struct tWand;

// One stroke of the room sketch: a polyline through Punkte (an outline ends at its start),
// red for the part of the selected surface, else black.
struct SkizzenZug
{
    QList<QPoint> Punkte;
    bool Rot = false;

    bool operator==(const SkizzenZug &) const = default;
};

// The room sketch in plan, in picture pixels: the compass circle's box and its north line,
// the strokes in drawing order and the centre text, to be centred on x = Breite / 2 with its
// top at TextOben. Empty (no strokes, no text) for a picture without area.
struct RaumSkizze
{
    int Breite = 0;
    int Hoehe = 0;
    QRect Kompass;
    QPoint NordVon;
    QPoint NordBis;
    QList<SkizzenZug> Zuege;
    QString Text;
    int TextOben = 0;
};

// Sketches the surfaces of a room: the outer and inner walls, windows and doors of the
// eight directions "N".."NW" around the centre, north up plus Drehung degrees; surfaces of
// other kinds or orientations are left out. Auswahl indexes Waende (0-based); an index
// outside the list highlights nothing. Temperatur is the room's norm inside temperature, °C.
RaumSkizze RaumSkizzeBerechnen(
        const QList<tWand> &Waende, int Auswahl, int Breite, int Hoehe, int Drehung, int Temperatur);

} // namespace frigano
