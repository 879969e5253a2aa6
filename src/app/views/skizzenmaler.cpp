/*
 * Paints a RaumSkizze that is already laid out: the frame size, compass box, stroke points and
 * text position all come from the sketch. The calls run in a fixed order, so strokes lie over the
 * compass and the text over everything.
 */
#include "skizzenmaler.h"

#include "app/logic/raumskizze.h"

#include "draw/canvas.h"

namespace frigano {

void RaumSkizzeMalen(TmyCanvas &Canvas, const RaumSkizze &Skizze)
{
    if (Skizze.Breite <= 0 || Skizze.Hoehe <= 0) {
        return;
    }
    Canvas.SetPenColor(clBlack);
    Canvas.SetBrushColor(clWhite);
    Canvas.SetBrushStyle(bsSolid);
    Canvas.Rectangle(0, 0, Skizze.Breite, Skizze.Hoehe);

    const QRect &k = Skizze.Kompass;
    Canvas.Ellipse(k.left(), k.top(), k.right(), k.bottom());
    Canvas.MoveTo(Skizze.NordVon.x(), Skizze.NordVon.y());
    Canvas.LineTo(Skizze.NordBis.x(), Skizze.NordBis.y());

    for (const SkizzenZug &z : Skizze.Zuege) {
        if (z.Punkte.isEmpty()) {
            continue;
        }
        Canvas.SetPenColor(z.Rot ? clRed : clBlack);
        Canvas.MoveTo(z.Punkte.first().x(), z.Punkte.first().y());
        for (qsizetype i = 1; i < z.Punkte.size(); ++i) {
            Canvas.LineTo(z.Punkte[i].x(), z.Punkte[i].y());
        }
    }
    Canvas.SetPenColor(clBlack);

    // Centres the text: a width of 200 and a text 60 wide give x = 100 - 30 = 70.
    const int x = Skizze.Breite / 2 - Canvas.TextWidth(Skizze.Text) / 2;
    Canvas.TextOut(x, Skizze.TextOben, Skizze.Text);
}

} // namespace frigano
