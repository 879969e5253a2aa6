/*
 * Drawing helpers over a QPainter that follow the pixel rules of the Windows drawing interface.
 * TColor and QColor convert both ways, and the gradient, cut-corner frame, dotted-line, circle,
 * text and accelerator helpers all build on CanvasLine. One-pixel lines go through duenneLinie,
 * which computes each pixel itself from the start point, leaving the end point out, and only
 * within the logical area that can reach the device (sichtbarerBereich). Every pixel run then goes
 * to fillSolid, which first offers it to a recording device (AufnahmeGeraet) and otherwise fills
 * at least one device pixel. Several helpers change the painter's pen colour and leave it changed,
 * and key codes and modifier states are mapped to the virtual-key numbers and TShiftState flags.
 */
#include "colors.h"

#include "aufnahmegeraet.h"
#include "mindestpixel.h"

#include "base/codec1252.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace frigano {

namespace {

void setPenColor(QPainter &canvas, TColor color)
{
    // Copies the current pen so that only its colour changes; width, style and cap stay as they
    // are.
    QPen pen = canvas.pen();
    pen.setColor(toQColor(color));
    canvas.setPen(pen);
}

TColor penColor(const QPainter &canvas)
{
    return fromQColor(canvas.pen().color());
}

// A solid rectangle, at least one pixel of the device wide and high; a recording device
// takes it whole.
void fillSolid(QPainter &canvas, const QRect &rect, const QColor &color)
{
    // A recording device that accepts the rectangle keeps it whole, and nothing is painted here.
    if (auto *geraet = AufnahmeGeraet::von(canvas.device());
        geraet && geraet->flaecheAufnehmen(canvas, rect, color)) {
        return;
    }
    // Under a scaling transform a rectangle can shrink below one device pixel and vanish; the
    // widened rectangle is painted only when it differs, so integer rectangles keep the integer
    // fillRect.
    const QRectF sichtbar = atLeastOnePixel(QRectF(rect), canvas.combinedTransform());
    if (sichtbar == QRectF(rect)) {
        canvas.fillRect(rect, color);
    } else {
        canvas.fillRect(sichtbar, color);
    }
}

void setPixel(QPainter &canvas, int x, int y, const QColor &color)
{
    // QRect from two equal corner points is the 1 x 1 rectangle of that pixel.
    fillSolid(canvas, QRect(QPoint(x, y), QPoint(x, y)), color);
}

// The logical pixels that can reach the painter's device: the device, and its clip where one
// is set, with a device pixel to spare on each side.
struct Sichtbar
{
    // The defaults (r < l, b < t) describe an empty area.
    qint64 l = 0;
    qint64 t = 0;
    qint64 r = -1;
    qint64 b = -1;
};

bool sichtbarerBereich(const QPainter &canvas, Sichtbar &s)
{
    const QPaintDevice *geraet = canvas.device();
    if (!geraet) {
        return false;
    }
    bool umkehrbar = false;
    // Without an inverse transform the device rectangle cannot be brought into logical units, so
    // nothing is drawn.
    const QTransform zurueck = canvas.combinedTransform().inverted(&umkehrbar);
    if (!umkehrbar) {
        return false;
    }
    // The device rectangle, widened by one pixel on each side, is mapped back into logical units;
    // floor and ceil below round it outward.
    QRectF bereich = zurueck.mapRect(QRectF(-1, -1, geraet->width() + 2, geraet->height() + 2));
    if (canvas.hasClipping()) {
        bereich &= canvas.clipBoundingRect();
    }
    if (bereich.isEmpty()) {
        return false;
    }
    // Beyond the int range nothing is drawn anyway.
    const auto ganz = [](double v) { return qint64(std::clamp(v, -4e9, 4e9)); };
    s.l = ganz(std::floor(bereich.left()));
    s.t = ganz(std::floor(bereich.top()));
    s.r = ganz(std::ceil(bereich.right()));
    s.b = ganz(std::ceil(bereich.bottom()));
    return true;
}

// Step K (0 <= K < Steps) of a line from A over D (|D| <= Steps <= 2^32): the nearest pixel to
// the exact point, halves rounded away from A; the product K·|D| fits 64 bits unsigned.
qint64 linienSchritt(qint64 A, qint64 D, qint64 Steps, qint64 K)
{
    // Worked example: A = 0, D = 3, Steps = 4, K = 2 gives p = 6, 6 / 4 = 1 with remainder 2, and
    // 2 * 2 >= 4 rounds up, so 2; with D = -3 the result is -2.
    const quint64 p = quint64(K) * quint64(D < 0 ? -D : D);
    const quint64 n = quint64(Steps);
    const qint64 weg = qint64(p / n + (2 * (p % n) >= n ? 1 : 0));
    return D < 0 ? A - weg : A + weg;
}

// The first step in [0, Steps] at which the monotone coordinate At (moving by D) lies within
// [Lo, Hi] (Hinaus false), or has left it for good (Hinaus true); Steps when there is none.
template<typename F>
qint64 ersterSchrittIn(const F &At, qint64 D, qint64 Steps, qint64 Lo, qint64 Hi, bool Hinaus)
{
    // For a monotone coordinate the predicate is false up to some step and true from there on,
    // which the binary search below relies on.
    const auto erreicht = [&](qint64 k) {
        const qint64 v = At(k);
        if (D >= 0) {
            return Hinaus ? v > Hi : v >= Lo;
        }
        return Hinaus ? v < Lo : v <= Hi;
    };
    qint64 lo = 0;
    qint64 hi = Steps;
    // Finds the smallest k in [0, Steps) that satisfies the predicate; when no step does, lo ends
    // at Steps.
    while (lo < hi) {
        const qint64 mitte = lo + (hi - lo) / 2;
        if (erreicht(mitte)) {
            hi = mitte;
        } else {
            lo = mitte + 1;
        }
    }
    return lo;
}

// The run [Von, Bis) of int positions in pieces whose length fits an int: Fill(first, last),
// both inclusive, so that a piece ending at INT_MAX needs no position past it.
template<typename F>
void stueckweise(qint64 Von, qint64 Bis, const F &Fill)
{
    while (Von < Bis) {
        // Pieces of at most INT_MAX positions keep int(Von + n - 1) inside the int range.
        const qint64 n = std::min<qint64>(Bis - Von, INT_MAX);
        Fill(int(Von), int(Von + n - 1));
        Von += n;
    }
}

} // namespace

QColor toQColor(TColor color)
{
    // clNone becomes a transparent colour; every other value goes through ColorToRGBParts to
    // opaque red, green and blue.
    if (color == clNone) {
        return QColor(Qt::transparent);
    }
    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
    ColorToRGBParts(color, r, g, b);
    return QColor(r, g, b);
}

TColor fromQColor(const QColor &color)
{
    // toRgb first, so colours held in another spec (HSV, CMYK) still give their RGB parts; alpha
    // is dropped.
    const QColor c = color.toRgb();
    return myRGB(quint8(c.red()), quint8(c.green()), quint8(c.blue()));
}

void GradientRect(QPainter &Canvas, TColor C1, TColor C2, const QRect &Rect, int Angle)
{
    TColor first = ColorToRGB(C1);
    TColor second = ColorToRGB(C2);
    // The two colours change places for every angle except 90, 135, 180 and 225, including for
    // angles this function does not draw.
    if (Angle != 90 && Angle != 135 && Angle != 180 && Angle != 225) {
        std::swap(first, second);
    }
    const int l = Rect.x();
    const int t = Rect.y();
    const int r = Rect.x() + Rect.width();
    const int b = Rect.y() + Rect.height();
    // n is the number of diagonals minus one, the denominator of the mix for the diagonal angles;
    // for a 10 x 5 rectangle it is 4 + 9 = 13.
    const int n = (b - t - 1) + (r - l - 1);
    const auto colorAt = [&](double num, double den) {
        // A zero denominator gives a mix of 0 instead of a division by zero.
        return MixColors(first, second, den != 0.0 ? float(num / den) : 0.0f);
    };

    // save and restore bracket the clip, so diagonal lines that run past Rect are cut off there.
    Canvas.save();
    Canvas.setClipRect(Rect, Qt::IntersectClip);
    bool drawn = false;
    TColor last = 0;
    const auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        setPenColor(Canvas, color);
        CanvasLine(Canvas, x1, y1, x2, y2);
        drawn = true;
        last = color;
    };
    switch (Angle) {
    case 0:
    case 180:
        for (int y = t; y < b; ++y) {
            // Rows mix with (y - t) / (height + 1); for a height of 3 the fractions are 0, 1/4 and
            // 2/4. CanvasLine leaves the end point out, so each row covers l to r - 1.
            line(colorAt(y - t, b - t + 1), l, y, r, y);
        }
        break;
    case 90:
    case 270:
        for (int x = l; x < r; ++x) {
            line(colorAt(x - l, r - l + 1), x, t, x, b);
        }
        break;
    case 135:
    case 315:
        // The first loop draws the diagonals that start on the top edge; the second draws those
        // that start along the right edge, continuing the colour count from r - l.
        for (int i = 0; l + i < r; ++i) {
            line(colorAt(i, n), l + i, t, l - 1, t + i + 1);
        }
        for (int j = 0; t + j < b; ++j) {
            line(colorAt(r - l + j, n), r - (b - t) + j + 1, b - 1, r, t + j);
        }
        break;
    case 45:
    case 225:
        for (int i = 0; r - i > l; ++i) {
            line(colorAt(i, n), r - i, t, r, t + i);
        }
        for (int j = 0; t + j < b; ++j) {
            line(colorAt(r - l + j - 1, n), l, t + j, l + (b - t) - j, b);
        }
        break;
    default:
        break;
    }
    // restore also brings back the pen from before save, so the colour of the last line drawn is
    // set again afterwards; angles not handled draw nothing and leave the pen as it was.
    Canvas.restore();
    if (drawn) {
        setPenColor(Canvas, last);
    }
}

void DrawCutCornerFrame(QPainter &Canvas,
                        const QRect &Rect,
                        bool FlatTop,
                        bool FlatRight,
                        bool FlatBottom,
                        bool FlatLeft,
                        int Cut)
{
    const int l = Rect.x();
    const int t = Rect.y();
    // Here right and bottom are the last pixels inside Rect, not the edges outside.
    const int r = Rect.x() + Rect.width() - 1;
    const int b = Rect.y() + Rect.height() - 1;
    // A corner is cut only when neither adjoining side is flat.
    const int topLeft = (FlatTop || FlatLeft) ? 0 : Cut;
    const int topRight = (FlatTop || FlatRight) ? 0 : Cut;
    const int bottomRight = (FlatBottom || FlatRight) ? 0 : Cut;
    const int bottomLeft = (FlatBottom || FlatLeft) ? 0 : Cut;

    const QPoint points[] = {
            {l, t + topLeft},
            {l + topLeft, t},
            {r - topRight, t},
            {r, t + topRight},
            {r, b - bottomRight},
            {r - bottomRight, b},
            {l + bottomLeft, b},
            {l, b - bottomLeft},
            {l, t + topLeft},
    };
    // Eight segments close the outline. Each segment leaves its end point out, which is the next
    // segment's start point, so each corner pixel is drawn once; with a cut of 0 the repeated
    // points give zero-length segments, which CanvasLine skips.
    for (size_t i = 0; i + 1 < std::size(points); ++i) {
        CanvasLine(Canvas, points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y());
    }
}

void CanvasLineTo(QPainter &Canvas, QPoint &PenPos, int X, int Y)
{
    CanvasLine(Canvas, PenPos.x(), PenPos.y(), X, Y);
    // The pen position moves to the end point even when the line draws nothing.
    PenPos = QPoint(X, Y);
}

namespace {

// A line of a one-pixel pen of Farbe within the logical pixels S that can reach the device:
// it steps from the start point and leaves the end point out, whatever the direction (the
// painter's own stroker may drop the start point instead). Only the steps that can reach the
// device are taken.
template<class F>
void duenneLinie(const F &Fill, const Sichtbar &s, int X1, int Y1, int X2, int Y2)
{
    const qint64 dx = qint64(X2) - X1;
    const qint64 dy = qint64(Y2) - Y1;
    if (dy == 0) {
        // Horizontal: to the right, X1 to X2 - 1; to the left, X2 + 1 to X1, so the start is kept
        // and the end dropped either way. Example: X1 = 5, X2 = 2 gives pixels 3, 4 and 5.
        const qint64 von = std::max(dx > 0 ? X1 : X2 + qint64(1), s.l);
        const qint64 bis = std::min(dx > 0 ? X2 : X1 + qint64(1), s.r + 1);
        if (Y1 >= s.t && Y1 <= s.b) {
            stueckweise(von, bis, [&](int a, int e) { Fill(QRect(QPoint(a, Y1), QPoint(e, Y1))); });
        }
        return;
    }
    if (dx == 0) {
        const qint64 von = std::max(dy > 0 ? Y1 : Y2 + qint64(1), s.t);
        const qint64 bis = std::min(dy > 0 ? Y2 : Y1 + qint64(1), s.b + 1);
        if (X1 >= s.l && X1 <= s.r) {
            stueckweise(von, bis, [&](int a, int e) { Fill(QRect(QPoint(X1, a), QPoint(X1, e))); });
        }
        return;
    }
    // Example: (0, 0) to (4, 2) has 4 steps, with y rounded half away from the start: pixels (0,
    // 0), (1, 1), (2, 1) and (3, 2); step 4, the end point, is never taken.
    const qint64 steps = std::max(std::abs(dx), std::abs(dy));
    const auto x = [&](qint64 k) { return linienSchritt(X1, dx, steps, k); };
    const auto y = [&](qint64 k) { return linienSchritt(Y1, dy, steps, k); };
    // Both coordinates are monotone, so the visible steps form one run, from the first step at
    // which both are inside to the first step at which either has left.
    const qint64 von = std::max(ersterSchrittIn(x, dx, steps, s.l, s.r, false),
                                ersterSchrittIn(y, dy, steps, s.t, s.b, false));
    const qint64 bis = std::min(ersterSchrittIn(x, dx, steps, s.l, s.r, true),
                                ersterSchrittIn(y, dy, steps, s.t, s.b, true));
    for (qint64 k = von; k < bis; ++k) {
        const int px = int(x(k));
        const int py = int(y(k));
        Fill(QRect(QPoint(px, py), QPoint(px, py)));
    }
}

} // namespace

void CanvasLine(QPainter &Canvas, int X1, int Y1, int X2, int Y2)
{
    const QPen pen = Canvas.pen();
    // Zero-length lines draw nothing, in keeping with the end point being left out.
    if ((X1 == X2 && Y1 == Y2) || pen.style() == Qt::NoPen) {
        return;
    }
    if (pen.width() > 1) {
        // Wide pens: the painter's stroke with a flat cap comes close enough.
        QPen flat = pen;
        // The flat cap stops the stroke at the end points instead of half a pen width beyond them;
        // the pen and the antialiasing hint are restored after the draw.
        flat.setCapStyle(Qt::FlatCap);
        const bool antialiased = Canvas.testRenderHint(QPainter::Antialiasing);
        Canvas.setPen(flat);
        Canvas.setRenderHint(QPainter::Antialiasing, false);
        Canvas.drawLine(X1, Y1, X2, Y2);
        Canvas.setRenderHint(QPainter::Antialiasing, antialiased);
        Canvas.setPen(pen);
        return;
    }
    Sichtbar s;
    if (!sichtbarerBereich(Canvas, s)) {
        return;
    }
    const QColor color = pen.color();
    duenneLinie([&](const QRect &R) { fillSolid(Canvas, R, color); }, s, X1, Y1, X2, Y2);
}

void CanvasLines(QPainter &Canvas, const QLine *Linien, int Anzahl)
{
    const QPen pen = Canvas.pen();
    // Wide pens take the painter's stroke line by line; CanvasLine itself returns at once for a
    // NoPen pen.
    if (pen.style() == Qt::NoPen || pen.width() > 1) {
        for (int i = 0; i < Anzahl; ++i) {
            CanvasLine(Canvas, Linien[i].x1(), Linien[i].y1(), Linien[i].x2(), Linien[i].y2());
        }
        return;
    }
    // Drawing one-pixel lines leaves the painter's transform and clip: the visible pixels
    // are the same for all, and a recording device takes the rectangles of all at once.
    std::optional<Sichtbar> sichtbar;
    QVarLengthArray<QRect, 16> stuecke;
    for (int i = 0; i < Anzahl; ++i) {
        const QLine &l = Linien[i];
        if (l.p1() == l.p2()) {
            continue;
        }
        // The visible area is computed once, at the first line of non-zero length; when it is
        // empty, none of the lines can show.
        if (!sichtbar) {
            Sichtbar s;
            if (!sichtbarerBereich(Canvas, s)) {
                return;
            }
            sichtbar = s;
        }
        duenneLinie([&](const QRect &R) { stuecke.append(R); },
                    *sichtbar,
                    l.x1(),
                    l.y1(),
                    l.x2(),
                    l.y2());
    }
    const QColor color = pen.color();
    if (auto *geraet = AufnahmeGeraet::von(Canvas.device());
        geraet
        && geraet->flaechenAufnehmen(Canvas, stuecke.constData(), int(stuecke.size()), color)) {
        return;
    }
    for (const QRect &r : std::as_const(stuecke)) {
        fillSolid(Canvas, r, color);
    }
}

void CanvasLineColored(QPainter &Canvas, int X1, int Y1, int X2, int Y2, TColor Color)
{
    // The pen keeps the new colour after the line.
    setPenColor(Canvas, Color);
    CanvasLine(Canvas, X1, Y1, X2, Y2);
}

void CanvasDottedLine(QPainter &Canvas, QPoint &PenPos, int X1, int Y1, int X2, int Y2)
{
    const QColor color = toQColor(penColor(Canvas));
    if (X1 == X2) {
        const int top = qMin(Y1, Y2);
        const int bottom = qMax(Y1, Y2);
        // Vertical: the pixels of even y, from the top rounded up to even through the bottom
        // inclusive; Y from 3 to 8 sets 4, 6 and 8.
        for (int y = (top & 1) ? top + 1 : top; y <= bottom; y += 2) {
            setPixel(Canvas, X1, y, color);
        }
    } else if (Y1 == Y2) {
        const int left = qMin(X1, X2);
        const int right = qMax(X1, X2);
        // Horizontal: from the left end on every second x, the right end excluded; X from 3 to 8
        // sets 3, 5 and 7.
        for (int x = left; x < right; x += 2) {
            setPixel(Canvas, x, Y1, color);
        }
    } else {
        // A slanted line is drawn solid from the pen position, and only this case moves PenPos.
        CanvasLineTo(Canvas, PenPos, X2, Y2);
    }
}

void CanvasDottedLineTo(QPainter &Canvas, QPoint &PenPos, int X, int Y)
{
    CanvasDottedLine(Canvas, PenPos, PenPos.x(), PenPos.y(), X, Y);
}

void CanvasCircle(QPainter &Canvas, int X, int Y, int R)
{
    // A painter's ellipse covers x .. x + w with a one-pixel pen; the Windows ellipse stops
    // one pixel before its right and bottom edge.
    const bool antialiased = Canvas.testRenderHint(QPainter::Antialiasing);
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    // A width and height of 2R - 1 make the one-pixel outline cover X - R to X + R - 1; R = 5
    // spans 10 pixels.
    Canvas.drawEllipse(QRect(X - R, Y - R, 2 * R - 1, 2 * R - 1));
    Canvas.setRenderHint(QPainter::Antialiasing, antialiased);
}

int CanvasTextWidthW(const QPainter &Canvas, const QString &Text)
{
    if (Text.isEmpty()) {
        return 0;
    }
    // Measured on the text after its round trip through the 8-bit code page, the same characters
    // CanvasTextOutW draws.
    return Canvas.fontMetrics().horizontalAdvance(viaAnsi(Text));
}

void CanvasTextOutW(QPainter &Canvas, int X, int Y, const QString &Text)
{
    if (Text.isEmpty()) {
        return;
    }
    // drawText takes the baseline, so the ascent is added to make Y the top of the text.
    Canvas.drawText(QPoint(X, Y + Canvas.fontMetrics().ascent()), viaAnsi(Text));
}

void CanvasTextRectW(QPainter &Canvas, const QRect &Rect, int X, int Y, const QString &Text)
{
    Canvas.save();
    // The clip is intersected with Rect and ends at restore.
    Canvas.setClipRect(Rect, Qt::IntersectClip);
    CanvasTextOutW(Canvas, X, Y, Text);
    Canvas.restore();
}

QString AccelText(const QString &text, int &accelIndex)
{
    accelIndex = -1;
    QString shown;
    // "&&" becomes "&", and the first single '&' followed by a character marks that character.
    // Later or trailing single ampersands are dropped. Example: "Sa&ve && E&xit" gives "Save &
    // Exit" with index 2.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        } else if (accelIndex < 0 && i + 1 < text.size()) {
            accelIndex = int(shown.size());
        }
    }
    return shown;
}

void CanvasTextOutAccelW(QPainter &Canvas, int X, int Y, const QString &Text, bool ShowAccel)
{
    if (!ShowAccel) {
        CanvasTextOutW(Canvas, X, Y, Text);
        return;
    }
    int accelIndex = -1;
    const QString shown = AccelText(Text, accelIndex);
    CanvasTextOutW(Canvas, X, Y, shown);
    if (accelIndex < 0) {
        return;
    }
    // The underline sits one font height below the top, starting after the width of the text
    // before the marked character and as wide as that character.
    const int x = X + CanvasTextWidthW(Canvas, shown.left(accelIndex));
    const int y = Y + Canvas.fontMetrics().height();
    const int w = CanvasTextWidthW(Canvas, shown.mid(accelIndex, 1));
    CanvasLine(Canvas, x, y, x + w - 1, y);
}

QString TextWithoutAccel(const QString &Text)
{
    int accelIndex = -1;
    return AccelText(Text, accelIndex);
}

QChar AccelChar(const QString &Text)
{
    int accelIndex = -1;
    const QString shown = AccelText(Text, accelIndex);
    // A null QChar when the text marks no character.
    return accelIndex >= 0 ? shown.at(accelIndex) : QChar();
}

QString KeyName(int Key, TShiftState Shift)
{
    static const struct
    {
        int key;
        const char *name;
    } names[] = {
            {8, "VK_BACK"},
            {9, "VK_TAB"},
            {12, "VK_CLEAR"},
            {13, "VK_RETURN"},
            {17, "VK_CONTROL"},
            {27, "VK_ESCAPE"},
            {32, "VK_SPACE"},
            {33, "VK_PRIOR"},
            {34, "VK_NEXT"},
            {35, "VK_END"},
            {36, "VK_HOME"},
            {37, "VK_LEFT"},
            {38, "VK_UP"},
            {39, "VK_RIGHT"},
            {40, "VK_DOWN"},
            {45, "VK_INSERT"},
            {46, "VK_DELETE"},
            {47, "VK_HELP"},
    };
    // Keys not in the table are named by their decimal number. Each set modifier flag is then
    // appended in table order, so 13 with Shift and Ctrl gives "VK_RETURN Shift Ctrl".
    QString result = QString::number(Key);
    for (const auto &entry : names) {
        if (entry.key == Key) {
            result = QLatin1String(entry.name);
            break;
        }
    }
    static const struct
    {
        TShiftFlag flag;
        const char *text;
    } flags[] = {
            {ssShift, " Shift"},
            {ssAlt, " Alt"},
            {ssCtrl, " Ctrl"},
            {ssLeft, " Left"},
            {ssRight, " Right"},
            {ssMiddle, " Middle"},
            {ssDouble, " Double"},
    };
    for (const auto &entry : flags) {
        if (Shift.testFlag(entry.flag)) {
            AppendText(result, QLatin1String(entry.text));
        }
    }
    return result;
}

void AppendText(QString &S, const QString &T)
{
    S += T;
}

int VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // The keypad modifier separates the keypad operator keys from the main-keyboard ones; '*' and
    // '/' off the keypad give 0.
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return keypad ? 106 : 0;
    case Qt::Key_Plus:
        return keypad ? 107 : 187;
    case Qt::Key_Minus:
        return keypad ? 109 : 189;
    case Qt::Key_Slash:
        return keypad ? 111 : 0;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Help:
        return 47;
    default:
        break;
    }
    // Qt's codes for the digits and the letters A to Z equal their ASCII codes and are passed
    // through unchanged.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Function keys are numbered from 112, so F5 gives 116.
        return 112 + (qtKey - Qt::Key_F1);
    }
    // Codes above 255 pass through unchanged; any other key in 0 to 255 not handled above gives 0.
    return qtKey > 255 ? qtKey : 0;
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers,
                             Qt::MouseButtons buttons,
                             bool doubleClick)
{
    // Each modifier, mouse button and the double-click flag sets its own TShiftState flag.
    TShiftState state;
    state.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    state.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    state.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    state.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    state.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    state.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    state.setFlag(ssDouble, doubleClick);
    return state;
}

} // namespace frigano
