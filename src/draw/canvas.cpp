#include "canvas.h"

#include "base/codec1252.h"
#include "base/woertlich.h"
#include "colors.h"
#include "controldraw.h"
#include "fontmap.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace frigano {

namespace {

// Qt's glyph cache is not meant for fonts of absurd size (a "°(colfs" with a huge number).
constexpr int kMaxPixelSize = 16384;

// a * b / c rounded half away from zero, as the Windows MulDiv; -1 when c is 0 or the result
// leaves 32 bits.
qint64 mulDiv(qint64 a, qint64 b, qint64 c)
{
    if (c == 0) {
        return -1;
    }
    const qint64 product = a * b;
    const bool negative = (product < 0) != (c < 0);
    const qint64 magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
        return -1;
    }
    return result;
}

int clampToInt(qint64 v)
{
    if (v > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (v < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

Qt::PenStyle qtPenStyle(TPenStyle style)
{
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}

QPen qtPen(const CanvasPen &pen)
{
    if (pen.Style == psClear) {
        return QPen(Qt::NoPen);
    }
    QPen result(toQColor(pen.Color));
    result.setStyle(qtPenStyle(pen.Style));
    result.setWidth(qMax(0, pen.Width));
    if (pen.Width > 1) {
        // Wide pens of the Windows drawing interface have round ends and joins.
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

QBrush qtBrush(const CanvasBrush &brush)
{
    if (brush.Style == bsClear) {
        return QBrush(Qt::NoBrush);
    }
    return QBrush(toQColor(brush.Color), qtBrushStyle(brush.Style));
}

// The normalized rectangle between two corners; the right and bottom corner lie outside.
QRect cornersToRect(int x1, int y1, int x2, int y2)
{
    return QRect(qMin(x1, x2), qMin(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

} // namespace

int fontHeightFromSize(int Size, int PixelsPerInch)
{
    return clampToInt(-mulDiv(Size, PixelsPerInch, 72));
}

int fontSizeFromHeight(int Height, int PixelsPerInch)
{
    return clampToInt(-mulDiv(Height, 72, PixelsPerInch));
}

CanvasFont CanvasFontOf(const QFont &Font, TColor Color)
{
    CanvasFont font;
    font.Name = Font.family();
    if (Font.pixelSize() > 0) {
        font.Height = -Font.pixelSize();
    } else {
        font.Height = fontHeightFromSize(std::max(Font.pointSize(), 1), font.PixelsPerInch);
    }
    font.Color = Color;
    font.Style.setFlag(fsBold, Font.bold());
    font.Style.setFlag(fsItalic, Font.italic());
    font.Style.setFlag(fsUnderline, Font.underline());
    font.Style.setFlag(fsStrikeOut, Font.strikeOut());
    return font;
}

TmyCanvas::~TmyCanvas() = default;

int TmyCanvas::GetFontHeight() const
{
    return 0;
}

void TmyCanvas::SetFontHeight(int) { }

int TmyCanvas::GetFontSize() const
{
    return 0;
}

void TmyCanvas::SetFontSize(int) { }

TColor TmyCanvas::GetFontColor() const
{
    return 0;
}

void TmyCanvas::SetFontColor(TColor) { }

QString TmyCanvas::GetFontName() const
{
    return {};
}

void TmyCanvas::SetFontName(const QString &) { }

TFontStyles TmyCanvas::GetFontStyle() const
{
    return {};
}

void TmyCanvas::SetFontStyle(TFontStyles) { }

int TmyCanvas::GetPixelsPerInch() const
{
    return 96;
}

void TmyCanvas::SetPixelsPerInch(int) { }

TColor TmyCanvas::GetPenColor() const
{
    return 0;
}

void TmyCanvas::SetPenColor(TColor) { }

TPenStyle TmyCanvas::GetPenStyle() const
{
    return psSolid;
}

void TmyCanvas::SetPenStyle(TPenStyle) { }

int TmyCanvas::GetPenWidth() const
{
    return 1;
}

void TmyCanvas::SetPenWidth(int) { }

TColor TmyCanvas::GetBrushColor() const
{
    return 0;
}

void TmyCanvas::SetBrushColor(TColor) { }

TBrushStyle TmyCanvas::GetBrushStyle() const
{
    return bsSolid;
}

void TmyCanvas::SetBrushStyle(TBrushStyle) { }

void TmyCanvas::MoveTo(int, int) { }

void TmyCanvas::LineTo(int, int) { }

void TmyCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    MoveTo(X1, Y1);
    LineTo(X2, Y1);
    LineTo(X2, Y2);
    LineTo(X1, Y2);
    LineTo(X1, Y1);
}

void TmyCanvas::FillRect(const QRect &) { }

void TmyCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int, int)
{
    Rectangle(X1, Y1, X2, Y2);
}

void TmyCanvas::Ellipse(int, int, int, int) { }

void TmyCanvas::Circle(int X, int Y, int R)
{
    Ellipse(X - R, Y - R, X + R, Y + R);
}

void TmyCanvas::Polygon(const QPolygon &) { }

void TmyCanvas::TextOut(int, int, const QString &) { }

void TmyCanvas::TextOutMarkup(int, int, const QString &) { }

void TmyCanvas::TextOutAngle(int, int, int, const QString &) { }

int TmyCanvas::MarkupWidth(const QString &)
{
    return 0;
}

int TmyCanvas::TextWidth(const QString &) const
{
    return 0;
}

int TmyCanvas::TextHeight(const QString &) const
{
    return 0;
}

void TmyCanvas::TextRect(const QRect &, int, int, const QString &) { }

void TmyCanvas::StretchDraw(const QRect &, const QImage &) { }

void TmyCanvas::Draw(int, int, const QImage &) { }

void TmyCanvas::GradientRect(const QRect &, TColor, TColor, int) { }

void TmyCanvas::DottedLine(int, int, int, int) { }

void TmyCanvas::DrawFocusFrame(const QRect &) { }

void TmyCanvas::DrawRadioCircle(int, int, bool) { }

void TmyCanvas::Draw3DFrame(const QRect &, TColor, TColor) { }

void TmyCanvas::DrawControlBorder(const QRect &, bool) { }

void TmyCanvas::DrawListImage(const TImageList &, int, int, int, bool) { }

void TmyCanvas::GetFont(CanvasFont &) const { }

void TmyCanvas::SetFont(const CanvasFont &) { }

void TmyCanvas::GetPen(CanvasPen &) const { }

void TmyCanvas::SetPen(const CanvasPen &) { }

void TmyCanvas::GetBrush(CanvasBrush &) const { }

void TmyCanvas::SetBrush(const CanvasBrush &) { }

QPainter *TmyCanvas::Handle() const
{
    return nullptr;
}

void TmyCanvas::Line(int X1, int Y1, int X2, int Y2)
{
    MoveTo(X1, Y1);
    LineTo(X2, Y2);
}

void TmyCanvas::LineColor(int X1, int Y1, int X2, int Y2, TColor Color)
{
    SetPenColor(Color);
    Line(X1, Y1, X2, Y2);
}

void TmyCanvas::DrawRect(const QRect &Rect)
{
    Rectangle(Rect.x(), Rect.y(), Rect.x() + Rect.width(), Rect.y() + Rect.height());
}

void TmyCanvas::SetCanvasStyle(const CanvasStyle &Style)
{
    SetPenColor(Style.PenColor);
    SetPenWidth(Style.PenWidth);
    SetBrushColor(Style.BrushColor);
    SetBrushStyle(static_cast<TBrushStyle>(Style.BrushStyle));
    SetFontName(Style.FontName);
    SetFontHeight(Style.FontHeight);
    SetFontStyle(Style.FontStyle);
    SetFontColor(Style.FontColor);
}

void TmyCanvas::GetCanvasStyle(CanvasStyle &Style) const
{
    Style.PenColor = GetPenColor();
    Style.PenWidth = GetPenWidth();
    Style.BrushColor = GetBrushColor();
    Style.BrushStyle = GetBrushStyle();
    Style.FontColor = GetFontColor();
    Style.FontHeight = GetFontHeight();
    Style.FontName = GetFontName();
    Style.FontStyle = GetFontStyle();
}

struct TCanvasOri::MetricsCache
{
    CanvasFont font;
    int height = 0;
    QFontMetrics metrics;
};

TCanvasOri::TCanvasOri() = default;

TCanvasOri::TCanvasOri(std::unique_ptr<QPainter> Canvas)
{
    setPainter(std::move(Canvas));
}

TCanvasOri::TCanvasOri(QPainter *Canvas)
{
    setPainter(Canvas);
}

TCanvasOri::~TCanvasOri() = default;

void TCanvasOri::setPainter(QPainter *painter)
{
    if (m_ownedPainter && m_ownedPainter.get() != painter) {
        m_ownedPainter.reset();
    }
    m_painter = painter;
}

void TCanvasOri::setPainter(std::unique_ptr<QPainter> painter)
{
    m_ownedPainter.reset();
    m_ownedPainter = std::move(painter);
    m_painter = m_ownedPainter.get();
}

int TCanvasOri::GetFontHeight() const
{
    return m_font.Height;
}

void TCanvasOri::SetFontHeight(int Value)
{
    m_font.Height = Value;
}

int TCanvasOri::GetFontSize() const
{
    return fontSizeFromHeight(m_font.Height, m_font.PixelsPerInch);
}

void TCanvasOri::SetFontSize(int Value)
{
    m_font.Height = fontHeightFromSize(Value, m_font.PixelsPerInch);
}

TColor TCanvasOri::GetFontColor() const
{
    return m_font.Color;
}

void TCanvasOri::SetFontColor(TColor Value)
{
    m_font.Color = Value;
}

QString TCanvasOri::GetFontName() const
{
    return m_font.Name;
}

void TCanvasOri::SetFontName(const QString &Name)
{
    m_font.Name = Name;
}

TFontStyles TCanvasOri::GetFontStyle() const
{
    return m_font.Style;
}

void TCanvasOri::SetFontStyle(TFontStyles Value)
{
    m_font.Style = Value;
}

int TCanvasOri::GetPixelsPerInch() const
{
    return m_font.PixelsPerInch;
}

void TCanvasOri::SetPixelsPerInch(int Value)
{
    m_font.PixelsPerInch = Value;
}

TColor TCanvasOri::GetPenColor() const
{
    return m_pen.Color;
}

void TCanvasOri::SetPenColor(TColor Value)
{
    m_pen.Color = Value;
}

TPenStyle TCanvasOri::GetPenStyle() const
{
    return m_pen.Style;
}

void TCanvasOri::SetPenStyle(TPenStyle Value)
{
    m_pen.Style = Value;
}

int TCanvasOri::GetPenWidth() const
{
    return m_pen.Width;
}

void TCanvasOri::SetPenWidth(int Value)
{
    m_pen.Width = Value;
}

TColor TCanvasOri::GetBrushColor() const
{
    return m_brush.Color;
}

void TCanvasOri::SetBrushColor(TColor Value)
{
    m_brush.Color = Value;
}

TBrushStyle TCanvasOri::GetBrushStyle() const
{
    return m_brush.Style;
}

void TCanvasOri::SetBrushStyle(TBrushStyle Value)
{
    m_brush.Style = Value;
}

void TCanvasOri::MoveTo(int X, int Y)
{
    m_penPos = QPoint(X, Y);
}

void TCanvasOri::LineTo(int X, int Y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(X, Y);
    if (!m_painter || m_pen.Style == psClear || from == m_penPos) {
        return;
    }
    prepareShape();
    if (m_pen.Width > 1) {
        m_painter->drawLine(from, m_penPos);
    } else {
        CanvasLine(*m_painter, from.x(), from.y(), X, Y);
    }
}

void TCanvasOri::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const QRect r = cornersToRect(X1, Y1, X2, Y2);
    if (!m_painter || r.isEmpty()) {
        return;
    }
    prepareShape();
    // A stroked QRect covers width + 1 pixels; without a pen the Windows rectangle is one
    // pixel smaller in both directions.
    const QRect inner(r.x(), r.y(), r.width() - 1, r.height() - 1);
    if (m_pen.Style == psClear) {
        m_painter->fillRect(inner, qtBrush(m_brush));
    } else {
        m_painter->drawRect(inner);
    }
}

void TCanvasOri::FillRect(const QRect &Rect)
{
    if (!m_painter || m_brush.Style == bsClear) {
        return;
    }
    m_painter->fillRect(Rect, qtBrush(m_brush));
}

void TCanvasOri::RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight)
{
    const QRect r = cornersToRect(X1, Y1, X2, Y2);
    if (!m_painter || r.isEmpty()) {
        return;
    }
    prepareShape();
    m_painter->drawRoundedRect(QRect(r.x(), r.y(), r.width() - 1, r.height() - 1),
                               CornerWidth / 2.0,
                               CornerHeight / 2.0);
}

void TCanvasOri::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const QRect r = cornersToRect(X1, Y1, X2, Y2);
    if (!m_painter || r.isEmpty()) {
        return;
    }
    prepareShape();
    m_painter->drawEllipse(QRect(r.x(), r.y(), r.width() - 1, r.height() - 1));
}

void TCanvasOri::Polygon(const QPolygon &Points)
{
    if (!m_painter || Points.isEmpty()) {
        return;
    }
    prepareShape();
    m_painter->drawPolygon(Points);
}

void TCanvasOri::TextOut(int X, int Y, const QString &Text)
{
    const int h = m_font.Height;
    const int absH = h < 0 ? -h : h;
    switch (GetSubSuper()) {
    case ssSuperscript:
        drawText(X + 1, Y - absH / 4, Text, makeFont(h * 2 / 3, true));
        break;
    case ssSubscript:
        drawText(X, Y + (2 * absH) / 5, Text, makeFont(h * 2 / 3, true));
        break;
    default:
        drawText(X, Y, Text, makeFont(h, true));
        break;
    }
}

void TCanvasOri::TextOutMarkup(int X, int Y, const QString &Text)
{
    int width = 0;
    int height = 0;
    DrawMarkup(X, Y, Text, width, height);
}

void TCanvasOri::TextOutAngle(int X, int Y, int Angle, const QString &Text)
{
    if (!m_painter || Text.isEmpty()) {
        return;
    }
    m_painter->save();
    m_painter->translate(X, Y);
    m_painter->rotate(-Angle);
    drawText(0, 0, Text, makeFont(m_font.Height, false));
    m_painter->restore();
}

int TCanvasOri::MarkupWidth(const QString &Text)
{
    int width = -1;
    int height = -1;
    DrawMarkup(0, 0, Text, width, height);
    return width;
}

int TCanvasOri::TextWidth(const QString &Text) const
{
    if (Text.isEmpty()) {
        return 0;
    }
    return metrics(scriptHeight()).horizontalAdvance(shownText(Text));
}

int TCanvasOri::TextHeight(const QString &) const
{
    return metrics(m_font.Height).height();
}

const QFontMetrics &TCanvasOri::metrics(int height) const
{
    // Measuring builds a font and looks up its engine each time; labels and reports measure
    // word by word in one font.
    const bool same = m_metrics && m_metrics->height == height
                      && m_metrics->font.Name == m_font.Name
                      && m_metrics->font.Style == m_font.Style
                      && m_metrics->font.PixelsPerInch == m_font.PixelsPerInch;
    if (!same) {
        m_metrics.reset(new MetricsCache{m_font, height, QFontMetrics(makeFont(height, true))});
    }
    return m_metrics->metrics;
}

void TCanvasOri::TextRect(const QRect &Rect, int X, int Y, const QString &Text)
{
    if (!m_painter) {
        return;
    }
    m_painter->save();
    if (m_brush.Style == bsSolid) {
        m_painter->fillRect(Rect, toQColor(m_brush.Color));
    }
    m_painter->setClipRect(Rect, Qt::IntersectClip);
    drawText(X, Y, Text, makeFont(m_font.Height, true));
    m_painter->restore();
}

void TCanvasOri::StretchDraw(const QRect &Rect, const QImage &Graphic)
{
    if (m_painter) {
        m_painter->drawImage(Rect, Graphic);
    }
}

void TCanvasOri::Draw(int X, int Y, const QImage &Graphic)
{
    if (m_painter) {
        m_painter->drawImage(QPoint(X, Y), Graphic);
    }
}

void TCanvasOri::GradientRect(const QRect &Rect, TColor C1, TColor C2, int Angle)
{
    if (m_painter) {
        frigano::GradientRect(*m_painter, C1, C2, Rect, Angle);
    }
}

void TCanvasOri::DottedLine(int X1, int Y1, int X2, int Y2)
{
    if (!m_painter) {
        m_penPos = QPoint(X2, Y2);
        return;
    }
    prepareShape();
    CanvasDottedLine(*m_painter, m_penPos, X1, Y1, X2, Y2);
    m_penPos = QPoint(X2, Y2);
}

void TCanvasOri::DrawFocusFrame(const QRect &Rect)
{
    if (m_painter) {
        prepareShape();
        frigano::DrawFocusFrame(*m_painter, Rect);
    }
}

void TCanvasOri::DrawRadioCircle(int X, int Y, bool Checked)
{
    if (m_painter) {
        frigano::DrawRadioCircle(*m_painter, X, Y, Checked, true, false);
    }
}

void TCanvasOri::Draw3DFrame(const QRect &Rect, TColor TopLeft, TColor BottomRight)
{
    if (m_painter) {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        frigano::Draw3DFrame(*m_painter, Rect, TopLeft, BottomRight);
    }
}

void TCanvasOri::DrawControlBorder(const QRect &Rect, bool Error)
{
    if (m_painter) {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        frigano::DrawControlBorder(*m_painter, Rect, false, 0, 0, Error);
    }
}

void TCanvasOri::DrawListImage(const TImageList &List, int Index, int X, int Y, bool Enabled)
{
    if (m_painter) {
        frigano::DrawListImage(List, Index, *m_painter, X, Y, Enabled);
    }
}

void TCanvasOri::GetFont(CanvasFont &Font) const
{
    Font = m_font;
}

void TCanvasOri::SetFont(const CanvasFont &Font)
{
    m_font = Font;
}

void TCanvasOri::GetPen(CanvasPen &Pen) const
{
    Pen = m_pen;
}

void TCanvasOri::SetPen(const CanvasPen &Pen)
{
    m_pen = Pen;
}

void TCanvasOri::GetBrush(CanvasBrush &Brush) const
{
    Brush = m_brush;
}

void TCanvasOri::SetBrush(const CanvasBrush &Brush)
{
    m_brush = Brush;
}

QPainter *TCanvasOri::Handle() const
{
    return m_painter;
}

QFont TCanvasOri::makeFont(int height, bool styled) const
{
    QFont font(resolveFontFamily(m_font.Name));
    // Measuring and drawing must agree on every device, so no hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (styled) {
        font.setBold(m_font.Style.testFlag(fsBold));
        font.setItalic(m_font.Style.testFlag(fsItalic));
        font.setUnderline(m_font.Style.testFlag(fsUnderline));
        font.setStrikeOut(m_font.Style.testFlag(fsStrikeOut));
    }
    if (height == 0) {
        // The font mapper's default: 8 pt.
        height = fontHeightFromSize(8, m_font.PixelsPerInch);
    }
    qint64 pixels = 0;
    if (height < 0) {
        // The character height is the em size.
        pixels = -qint64(height);
    } else {
        // The cell height (ascent + descent) scaled to the em size of this family.
        QFont reference(font);
        reference.setPixelSize(1000);
        const double cell = QFontMetricsF(reference).height();
        pixels = cell > 0 ? qint64(std::llround(double(height) * 1000.0 / cell)) : height;
    }
    font.setPixelSize(int(std::clamp<qint64>(pixels, 1, kMaxPixelSize)));
    return font;
}

QString TCanvasOri::shownText(const QString &text) const
{
    // Texts pass the 8-bit code page; a degree sign or bar that a user typed into a report
    // line travels as its stand-in and is shown as typed.
    return isSymbolFont(m_font.Name) ? symbolTextToUnicode(text) : woertlichAnzeigen(viaAnsi(text));
}

int TCanvasOri::scriptHeight() const
{
    return GetSubSuper() == ssNormal ? m_font.Height : m_font.Height * 2 / 3;
}

void TCanvasOri::drawText(int x, int y, const QString &text, const QFont &font)
{
    if (!m_painter || text.isEmpty()) {
        return;
    }
    const QString shown = shownText(text);
    const QFontMetrics metrics(font);
    if (m_brush.Style == bsSolid) {
        // The opaque background of the Windows text output, in the brush colour.
        m_painter->fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                            toQColor(m_brush.Color));
    }
    m_painter->setFont(font);
    m_painter->setPen(QPen(toQColor(m_font.Color)));
    m_painter->drawText(QPoint(x, y + metrics.ascent()), shown);
}

void TCanvasOri::prepareShape()
{
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(qtPen(m_pen));
    m_painter->setBrush(qtBrush(m_brush));
}

} // namespace frigano
