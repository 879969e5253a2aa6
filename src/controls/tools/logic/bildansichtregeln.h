#pragma once

#include <QSize>
#include <QString>

namespace frigano {

// How the picture viewer chooses its zoom.
enum TZoom_typ : quint8 { zoom_factor, zoom_width, zoom_bestfit };

// The next zoom step above Zoom of 0.125, 0.25, 0.5, 1, 2, 4; Zoom itself at 4 or above.
double ZoomIn(double Zoom);
// A zoom above 4 first becomes 4; then the next step below it of 2, 1, 0.5, 0.25, 0.125;
// Zoom itself at 0.125 or below. 5 gives 2.
double ZoomOut(double Zoom);
// A zoom set from outside kept within the steps: 0.125 .. 4; a value that is no number
// gives 1.
double ZoomGeklemmt(double Zoom);
// "vergrößern" below 4, "verkleinern" above 0.125, "100%" away from 1.
bool ZoomInEnabled(double Zoom);
bool ZoomOutEnabled(double Zoom);
bool Zoom100Enabled(double Zoom);

// The zoom after a refresh with sizing: zoom_width the smaller of Client width / Picture
// width and 1, zoom_bestfit also of Client height / Picture height; zoom_factor and a
// picture without pixels keep Zoom.
double ZoomFuerTyp(TZoom_typ Typ, double Zoom, const QSize &Client, const QSize &Picture);
// The image control's size: trunc(side x Zoom); a zoom that is no finite number or not
// above 0 gives 0 x 0, a side beyond 1,000,000 pixels is cut there.
QSize BildGroesse(const QSize &Picture, double Zoom);

// The page count: Pages for a page list picture, 1 for any other, 0 without picture.
int SeitenAnzahl(bool HasPicture, bool PageList, int Pages);
// A new page index clipped to 0 .. Count - 1 (0 without pages).
int SeiteGeklemmt(int Page, int Count);
// "Seite: " + (Page + 1) + "/" + Count; "-" without picture.
QString SeitenText(int Page, int Count, bool HasPicture);
// "Zoom: " + Zoom x 100 without decimals + "%".
QString ZoomText(double Zoom);
// Width "x" height " " bits "bit", numbers grouped in the system's format; "-" without
// picture.
QString BildInfoText(const QSize &Picture, int Bits, bool HasPicture);

} // namespace frigano
