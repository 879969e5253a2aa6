#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace frigano {

// The name of direction Index 0..7 ("N", "NO", "O", "SO", "S", "SW", "W", "NW"); the index
// wraps.
QString KompassRichtung(int Index);
// The caption of button Index: with Grad the degrees ("0°", "45°" ... "315°"), else the
// direction's name.
QString KompassCaption(int Index, bool Grad);

// The choice of the compass rose: the selected direction 0..7, the mirror mode and the turn
// of the whole rose in degrees.
struct KompassZustand
{
    int Auswahl = 0;
    bool Spiegel = false;
    int NordWinkel = 0;
};

// Winkel's write rule: false (nothing changes) for the current index or a value outside
// 0..7; else the index is taken.
bool KompassWinkelSetzen(KompassZustand &Z, int Value);
// SpiegelAchse's write rule: mirror mode passes a selection of 4..7 to its opposite button
// (index - 4).
void KompassSpiegelSetzen(KompassZustand &Z, bool Value);
// Button Index is shown: all eight while turning, 0..3 in mirror mode.
bool KompassKnopfSichtbar(const KompassZustand &Z, int Index);
// The hint of button Index: turning, its direction, " -> " and the direction it turns to
// with the selected index ("N -> O" for button 0 with index 2); mirroring, none.
QString KompassHint(const KompassZustand &Z, int Index);

// The radius of the button circle in a control of Size whose button 0 is Button0Width wide:
// trunc((m - Button0Width / 2) / 2), m the smaller side; pixels.
int KompassRadius(const QSize &Size, int Button0Width);
// The top-left corner of button Index of ButtonSize on the circle of Radius, index 0 at the
// top, clockwise, the rose turned by NordWinkel; coordinates to the nearest integer.
QPoint KompassKnopfPos(
        const QSize &Size, int Radius, int NordWinkel, int Index, const QSize &ButtonSize);
// The point at Grad degrees (clockwise from the top) on a fifth of the smaller side from the
// centre.
QPoint KompassPunkt(const QSize &Size, double Grad);
// The line drawn on the disk: turning from the centre to the selected direction, mirroring
// from the opposite point through the centre.
void KompassLinie(const KompassZustand &Z, const QSize &Size, QPoint &Von, QPoint &Bis);

} // namespace frigano
