/*
 * Draws the frames, borders, radio circles, check boxes and list images of the owner-drawn
 * controls on a QPainter, in currentStil() colours or fixed colour constants. The local helpers
 * set a solid pen and turn point lists into CanvasLine calls, so every edge follows the canvas
 * rule that a line leaves out its end point. Frame3D and Draw3DFrame build on these, and the
 * border and check box routines build on them in turn. Several routines change the painter's pen
 * or brush and leave it changed, so a caller that needs a particular pen afterwards sets it again.
 * ListImage greys a disabled image by working on a white scratch copy.
 */
#include "controldraw.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <initializer_list>

namespace frigano {

namespace {

// Face colour of disabled radio circles and check boxes.
constexpr TColor kDisabledFace = 0xCCCCCC;
// End colour of the enabled check box face gradient, which starts at white.
constexpr TColor kCheckFaceEnd = 0xD0D0D0;
// Colour of the check box cross.
constexpr TColor kCheckCross = 0x21A221;

// Only the style, colour and width of the current pen change; the rest of the pen is kept, and the
// new pen stays on the painter after the call.
void setPen(QPainter &canvas, TColor color, int width)
{
    QPen pen = canvas.pen();
    pen.setStyle(Qt::SolidLine);
    pen.setColor(toQColor(color));
    pen.setWidth(width);
    canvas.setPen(pen);
}

// Lines from point to point; the last point itself stays out.
void polyline(QPainter &canvas, std::initializer_list<QPoint> points)
{
    // prev points into the initializer list, which lives for the whole call, so it stays valid
    // from one pass to the next; the first point only starts the chain.
    const QPoint *prev = nullptr;
    for (const QPoint &p : points) {
        if (prev) {
            // Each segment leaves out its end pixel, and the next segment draws that pixel as its
            // start, so only the final point stays undrawn.
            CanvasLine(canvas, prev->x(), prev->y(), p.x(), p.y());
        }
        prev = &p;
    }
}

// The outline of the rectangle as the Windows rectangle call draws it with a one-pixel pen.
void outline(QPainter &canvas, const QRect &rect)
{
    const int l = rect.x();
    const int t = rect.y();
    // r and b are the last pixels inside; e.g. a 13 x 13 rect at (0, 0) gives r = b = 12. Closing
    // back at (l, t) draws each outline pixel once, because the first segment already drew (l, t).
    const int r = rect.x() + rect.width() - 1;
    const int b = rect.y() + rect.height() - 1;
    polyline(canvas, {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
}

// Clears the brush and keeps the pen's current width, so a wider pen gives a wider outline; the
// pen keeps color afterwards.
void flatBorder(QPainter &canvas, const QRect &rect, TColor color)
{
    canvas.setBrush(Qt::NoBrush);
    setPen(canvas, color, canvas.pen().width());
    outline(canvas, rect);
}

} // namespace

// Rect is changed in place and ends up Width pixels smaller on every side, ready for drawing
// inside it. A Width of 0 or less draws nothing and leaves Rect unchanged.
void Frame3D(QPainter &Canvas, QRect &Rect, TColor TopColor, TColor BottomColor, int Width)
{
    for (int i = 0; i < Width; ++i) {
        Draw3DFrame(Canvas, Rect, TopColor, BottomColor);
        Rect.adjust(1, 1, -1, -1);
    }
}

void Draw3DFrame(QPainter &Canvas, const QRect &Rect, TColor TopLeftColor, TColor BottomRightColor)
{
    const int l = Rect.x();
    const int t = Rect.y();
    const int r = Rect.x() + Rect.width() - 1;
    const int b = Rect.y() + Rect.height() - 1;
    setPen(Canvas, TopLeftColor, 1);
    // Goes up from (l, b), which is drawn, then along the top; the end (r, t) is left out for the
    // second colour.
    polyline(Canvas, {{l, b}, {l, t}, {r, t}});
    setPen(Canvas, BottomRightColor, 1);
    // Starts at (r, t), so the top-right corner takes BottomRightColor. Ending at l - 1 lets the
    // bottom line cover (l, b) as well, so the bottom-left corner is drawn over in
    // BottomRightColor.
    polyline(Canvas, {{r, t}, {r, b}, {l - 1, b}});
}

void DrawFocusFrame(QPainter &Canvas, const QRect &Rect)
{
    // Pen and brush are set before the empty check, so an empty rectangle still leaves the black
    // solid pen and the solid brush.
    setPen(Canvas, clBlack, Canvas.pen().width());
    QBrush brush = Canvas.brush();
    brush.setStyle(Qt::SolidPattern);
    Canvas.setBrush(brush);
    if (Rect.width() <= 0 || Rect.height() <= 0) {
        return;
    }

    const int l = Rect.x();
    const int t = Rect.y();
    const int r = Rect.x() + Rect.width() - 1;
    const int b = Rect.y() + Rect.height() - 1;
    Canvas.save();
    // Difference with white turns a pixel into its complement, so an identical second pass
    // restores it. save and restore keep the composition mode from staying on the painter.
    Canvas.setCompositionMode(QPainter::CompositionMode_Difference);
    // Each outline pixel once, so that inverting twice restores the picture.
    const auto invert = [&](int x, int y) {
        // Only pixels whose x + y is even are inverted, which gives the dotted look; e.g. a top
        // edge at y = 0 inverts x = 0, 2, 4 and so on.
        if (((x + y) & 1) == 0) {
            Canvas.fillRect(QRect(x, y, 1, 1), Qt::white);
        }
    };
    for (int x = l; x <= r; ++x) {
        invert(x, t);
        // A one-pixel-high rectangle has b == t. Skipping the second call keeps that row from
        // being inverted twice, which would cancel it.
        if (b != t) {
            invert(x, b);
        }
    }
    // The sides run strictly between t and b, because the row passes already covered the corners.
    for (int y = t + 1; y < b; ++y) {
        invert(l, y);
        if (r != l) {
            invert(r, y);
        }
    }
    Canvas.restore();
}

QImage ListImage(const TImageList &ImageList, int Index, bool Enabled)
{
    // An index outside the list gives a null image, enabled or not.
    if (Index < 0 || Index >= ImageList.Images.size()) {
        return QImage();
    }
    const QImage &image = ImageList.Images.at(Index);
    if (Enabled) {
        return image;
    }
    // The scratch size comes from the list's Width and Height, not from the image, so a larger
    // image is cut off and a smaller one is padded with white.
    if (ImageList.Width <= 0 || ImageList.Height <= 0) {
        return QImage();
    }
    // A transparent pixel shows the scratch bitmap's white and so takes the background's
    // colour when the bottom-left pixel is transparent too.
    QImage scratch(ImageList.Width, ImageList.Height, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter p(&scratch);
        p.drawImage(0, 0, image);
    }
    QImage grey(scratch.size(), QImage::Format_ARGB32);
    grey.fill(Qt::transparent);
    // The bottom-left pixel stands for the background: every pixel equal to it stays transparent,
    // and every other pixel takes its opaque grey.
    const QRgb background = scratch.pixel(0, scratch.height() - 1);
    for (int row = 0; row < scratch.height(); ++row) {
        for (int column = 0; column < scratch.width(); ++column) {
            const QRgb pixel = scratch.pixel(column, row);
            if (pixel != background) {
                grey.setPixel(column, row, toQColor(GreyColor(fromQColor(QColor(pixel)))).rgba());
            }
        }
    }
    return grey;
}

void DrawListImage(
        const TImageList &ImageList, int Index, QPainter &Canvas, int X, int Y, bool Enabled)
{
    // A null image (bad index or empty list size) draws nothing.
    const QImage image = ListImage(ImageList, Index, Enabled);
    if (!image.isNull()) {
        Canvas.drawImage(X, Y, image);
    }
}

void DrawRadioCircle(QPainter &Canvas, int X, int Y, bool Checked, bool Enabled, bool Hot)
{
    // The circle pixel by pixel: 'o' the edge, 'i' the ring inside it, 'f' the face.
    static const char *const circle[12] = {
            "....oooo....",
            "..ooiiiioo..",
            ".oiiffffiio.",
            ".oiffffffio.",
            "oiffffffffio",
            "oiffffffffio",
            "oiffffffffio",
            "oiffffffffio",
            ".oiffffffio.",
            ".oiiffffiio.",
            "..ooiiiioo..",
            "....oooo....",
    };
    // The dot of a checked circle, 4 pixels in from the edge.
    static const char *const dot[4] = {".##.", "####", "####", ".##."};

    // Disabled takes precedence over Hot.
    TColor fill = clWindow;
    if (!Enabled) {
        fill = kDisabledFace;
    } else if (Hot) {
        fill = currentStil().FarbeHot;
    }
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            // The two-tone rings split along the diagonal from bottom left to top right.
            const bool topLeft = column + row < 11;
            TColor color = 0;
            switch (circle[row][column]) {
            case 'o':
                color = topLeft ? clBtnShadow : clWhite;
                break;
            case 'i':
                color = topLeft ? cl3DDkShadow : clBtnFace;
                break;
            case 'f':
                color = fill;
                // Rows and columns 4..7 are all 'f' in the circle, so the dot lies inside the
                // face; the dot's '.' corners keep the fill colour.
                if (Checked && row >= 4 && row < 8 && column >= 4 && column < 8
                    && dot[row - 4][column - 4] == '#') {
                    color = clBlack;
                }
                break;
            default:
                // '.' pixels are skipped, so the background shows around the circle; continue
                // moves on to the next column.
                continue;
            }
            // Each pixel is a 1 x 1 fill, so the pen is left untouched.
            Canvas.fillRect(QRect(X + column, Y + row, 1, 1), toQColor(color));
        }
    }
}

void DrawControlBorder(
        QPainter &Canvas, const QRect &Rect, bool Raised, int GapStart, int GapEnd, bool Error)
{
    const bool modern = currentStil().Modern;
    QRect rect = Rect;
    if (Raised) {
        // Each Frame3D call shrinks rect, so the classic inner frame lies one pixel inside the
        // outer one.
        Frame3D(Canvas, rect, clWhite, clAppWorkSpace, 1);
        if (!modern) {
            Frame3D(Canvas, rect, cl3DLight, cl3DDkShadow, 1);
        }
        return;
    }
    if (!modern) {
        Frame3D(Canvas, rect, clAppWorkSpace, clWhite, 1);
        Frame3D(Canvas, rect, cl3DDkShadow, cl3DLight, 1);
        return;
    }
    const TColor color = Error ? clRed : currentStil().FarbeRahmen;
    // Equal values (DrawCheckBox passes 0, 0) mean no gap.
    if (GapStart == GapEnd) {
        flatBorder(Canvas, rect, color);
        return;
    }
    Canvas.setBrush(Qt::NoBrush);
    setPen(Canvas, color, Canvas.pen().width());
    const int l = rect.x();
    const int t = rect.y();
    const int r = rect.x() + rect.width() - 1;
    const int b = rect.y() + rect.height() - 1;
    // The top line covers l up to GapStart - 1, and the outline resumes at GapEnd, so pixels
    // GapStart..GapEnd - 1 of the top row stay undrawn. The closing segment leaves out (l, t),
    // which the first line drew.
    CanvasLine(Canvas, l, t, GapStart, t);
    polyline(Canvas, {{GapEnd, t}, {r, t}, {r, b}, {l, b}, {l, t}});
}

void DrawEditBorder(QPainter &Canvas, const QRect &Rect, bool Error)
{
    if (currentStil().Modern) {
        flatBorder(Canvas, Rect, Error ? clRed : currentStil().FarbeEditRahmen);
        return;
    }
    QRect rect = Rect;
    Frame3D(Canvas, rect, clAppWorkSpace, clWhite, 1);
    Frame3D(Canvas, rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawCheckBox(QPainter &Canvas, int X, int Y, bool Checked, bool Enabled, bool Hot)
{
    QRect box(X, Y, 13, 13);
    DrawControlBorder(Canvas, box, false, 0, 0, false);
    box.adjust(1, 1, -1, -1);
    // The face is the 11 x 11 square inside the border's outer pixel ring; Enabled here means hot.
    if (!Enabled || Hot) {
        Canvas.fillRect(box, toQColor(Enabled ? currentStil().FarbeHot : kDisabledFace));
    } else {
        // Angle 135 fills the face with diagonal lines running from white to kCheckFaceEnd.
        GradientRect(Canvas, clWhite, kCheckFaceEnd, box, 135);
    }
    if (Checked) {
        // e.g. CheckAbstand 1 shrinks the 11 x 11 face by 2 on each side to 7 x 7 at (X + 3, Y +
        // 3). That gives r = X + 10, so both strokes aim at column X + 9.
        const int inset = currentStil().CheckAbstand + 1;
        box.adjust(inset, inset, -inset, -inset);
        const int l = box.x();
        const int t = box.y();
        const int r = box.x() + box.width();
        const int b = box.y() + box.height();
        setPen(Canvas, kCheckCross, 2);
        CanvasLine(Canvas, l, t, r - 1, b - 1);
        CanvasLine(Canvas, l, b - 1, r - 1, t);
    }
    // Only the width is reset; the pen keeps the colour last set.
    QPen pen = Canvas.pen();
    pen.setWidth(1);
    Canvas.setPen(pen);
}

TColor StateColor(bool Enabled, bool Hot, bool Down)
{
    const TStil &stil = currentStil();
    // The checks run in this order, so a disabled control ignores Hot and Down, and Hot wins over
    // Down.
    if (!Enabled) {
        return stil.FarbeInaktiv;
    }
    if (Hot) {
        return stil.FarbeHot;
    }
    if (Down) {
        return stil.FarbeGedrueckt;
    }
    return stil.FarbeNormal;
}

TColor GreyColor(TColor Colour)
{
    // Red sits in the low byte, green in the next and blue in the third; e.g. 0x0000FF gives r =
    // 255, g = 0, b = 0 and a mean of 85. The mean stays within 0..255, so the quint8 casts never
    // wrap.
    const int r = int(Colour & 0xFF);
    const int g = int((Colour >> 8) & 0xFF);
    const int b = int((Colour >> 16) & 0xFF);
    const int mean = (r + g + b) / 3;
    return myRGB(quint8(mean), quint8(mean), quint8(mean));
}

QIcon IconFromImageList(int Index)
{
    const TImageList &list = currentStil().Bilder16;
    // The same bounds check as ListImage; the image is used as it is, with no grey for disabled.
    if (Index < 0 || Index >= list.Images.size()) {
        return QIcon();
    }
    return QIcon(QPixmap::fromImage(list.Images.at(Index)));
}

} // namespace frigano
