/*
 * Rules and geometry of the compass rose. They give direction names and captions, keep the
 * selection and mirror mode in KompassZustand, and place the buttons and the drawn line. Angles
 * run in degrees clockwise from the top. Subtracting 90 turns them into the cosine/sine angle of a
 * screen whose y grows downward.
 */
#include "kompassregeln.h"

#include "base/numeric.h"

#include <QtMath>

namespace frigano {

QString KompassRichtung(int Index)
{
    static const char *const names[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
    // The double modulo keeps negative indexes in range: -1 gives 7 ("NW") and 9 gives 1.
    return QString::fromLatin1(names[((Index % 8) + 8) % 8]);
}

QString KompassCaption(int Index, bool Grad)
{
    return Grad ? QString::number(Index * 45) + QStringLiteral("°") : KompassRichtung(Index);
}

bool KompassWinkelSetzen(KompassZustand &Z, int Value)
{
    if (Value == Z.Auswahl || Value < 0 || Value > 7) {
        return false;
    }
    Z.Auswahl = Value;
    return true;
}

void KompassSpiegelSetzen(KompassZustand &Z, bool Value)
{
    // Turning mirror mode off leaves the selection as it is.
    if (Value && Z.Auswahl >= 4) {
        Z.Auswahl -= 4;
    }
    Z.Spiegel = Value;
}

bool KompassKnopfSichtbar(const KompassZustand &Z, int Index)
{
    return !Z.Spiegel || Index < 4;
}

QString KompassHint(const KompassZustand &Z, int Index)
{
    if (Z.Spiegel) {
        return QString();
    }
    return KompassRichtung(Index) + QStringLiteral(" -> ") + KompassRichtung(Index + Z.Auswahl);
}

int KompassRadius(const QSize &Size, int Button0Width)
{
    const int m = qMin(Size.width(), Size.height());
    // Example: a 200 x 150 control whose button 0 is 40 wide gives (150 - 20) / 2 = 65.
    return truncToInt((m - Button0Width / 2.0) / 2.0);
}

QPoint KompassKnopfPos(
        const QSize &Size, int Radius, int NordWinkel, int Index, const QSize &ButtonSize)
{
    const double a = qDegreesToRadians(double(NordWinkel - 90 + 45 * Index));
    return {roundToInt(Radius * qCos(a) + (Size.width() - ButtonSize.width()) / 2.0),
            roundToInt(Radius * qSin(a) + (Size.height() - ButtonSize.height()) / 2.0)};
}

QPoint KompassPunkt(const QSize &Size, double Grad)
{
    const int m = qMin(Size.width(), Size.height());
    const double a = qDegreesToRadians(Grad - 90.0);
    return {Size.width() / 2 + roundToInt(m * qCos(a) / 5.0),
            Size.height() / 2 + roundToInt(m * qSin(a) / 5.0)};
}

void KompassLinie(const KompassZustand &Z, const QSize &Size, QPoint &Von, QPoint &Bis)
{
    const double theta = Z.Auswahl * 45.0 + Z.NordWinkel;
    Bis = KompassPunkt(Size, theta);
    // When mirrored, both ends lie a fifth of the smaller side from the centre, 180 degrees apart.
    Von = Z.Spiegel ? KompassPunkt(Size, theta + 180.0)
                    : QPoint(Size.width() / 2, Size.height() / 2);
}

} // namespace frigano
