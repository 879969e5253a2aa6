/*
 * Pure rule functions for the picture viewer, covering zoom steps, fitted zoom, scaled size, page
 * count and status texts; they keep no state.
 */
#include "bildansichtregeln.h"

#include "base/numformat.h"

#include <cmath>

namespace frigano {

namespace {

constexpr double kSteps[] = {0.125, 0.25, 0.5, 1.0, 2.0, 4.0};
constexpr int kMaxSide = 1000000;

} // namespace

double ZoomIn(double Zoom)
{
    for (double step : kSteps) {
        // The step must be strictly above the zoom: 1 gives 2 and 0.3 gives 0.5.
        if (step > Zoom) {
            return step;
        }
    }
    return Zoom;
}

double ZoomOut(double Zoom)
{
    // A zoom above 4 is first lowered to 4, so 5 goes to 4 and then to the step below it, 2.
    double zoom = Zoom > 4.0 ? 4.0 : Zoom;
    for (int i = int(std::size(kSteps)) - 1; i >= 0; --i) {
        if (kSteps[i] < zoom) {
            return kSteps[i];
        }
    }
    return zoom;
}

double ZoomGeklemmt(double Zoom)
{
    if (std::isnan(Zoom)) {
        return 1.0;
    }
    return qBound(kSteps[0], Zoom, kSteps[std::size(kSteps) - 1]);
}

bool ZoomInEnabled(double Zoom)
{
    return Zoom < 4.0;
}

bool ZoomOutEnabled(double Zoom)
{
    return Zoom > 0.125;
}

bool Zoom100Enabled(double Zoom)
{
    return Zoom != 1.0;
}

double ZoomFuerTyp(TZoom_typ Typ, double Zoom, const QSize &Client, const QSize &Picture)
{
    if (Typ == zoom_factor || Picture.width() <= 0 || Picture.height() <= 0) {
        return Zoom;
    }
    // Fitting to the width never enlarges: a 400-pixel picture in an 800-pixel client stays at 1,
    // and a 1600-pixel one gives 0.5.
    double zoom = qMin(double(Client.width()) / Picture.width(), 1.0);
    if (Typ == zoom_bestfit) {
        zoom = qMin(zoom, double(Client.height()) / Picture.height());
    }
    return zoom;
}

QSize BildGroesse(const QSize &Picture, double Zoom)
{
    if (!std::isfinite(Zoom) || Zoom <= 0.0) {
        return QSize(0, 0);
    }
    auto side = [Zoom](int s) {
        // Negative sides count as 0, and the result is truncated: 333 at 0.5 gives 166.
        const double v = std::trunc(qMax(0, s) * Zoom);
        return v > kMaxSide ? kMaxSide : int(v);
    };
    return QSize(side(Picture.width()), side(Picture.height()));
}

int SeitenAnzahl(bool HasPicture, bool PageList, int Pages)
{
    if (!HasPicture) {
        return 0;
    }
    return PageList ? Pages : 1;
}

int SeiteGeklemmt(int Page, int Count)
{
    // A count of 0 makes the upper bound 0, so any page becomes 0.
    return qBound(0, Page, qMax(0, Count - 1));
}

QString SeitenText(int Page, int Count, bool HasPicture)
{
    if (!HasPicture) {
        return QStringLiteral("-");
    }
    return QStringLiteral("Seite: ") + QString::number(Page + 1) + u'/' + QString::number(Count);
}

QString ZoomText(double Zoom)
{
    // Number texts round halves away from zero: 12.5 % shows "13%".
    return QStringLiteral("Zoom: ") + QString::number(std::llround(Zoom * 100.0))
           + QStringLiteral("%");
}

QString BildInfoText(const QSize &Picture, int Bits, bool HasPicture)
{
    if (!HasPicture) {
        return QStringLiteral("-");
    }
    return IntToStrGrouped(true, Picture.width()) + u'x' + IntToStrGrouped(true, Picture.height())
           + u' ' + IntToStrGrouped(true, Bits) + QStringLiteral("bit");
}

} // namespace frigano
