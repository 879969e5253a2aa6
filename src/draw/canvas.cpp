#include "canvas.h"

#include "base/codec1252.h"
#include "base/woertlich.h"
#include "colors.h"
#include "mindestpixel.h"
#include "controldraw.h"
#include "fontmap.h"
#include "aufnahmegeraet.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace frigano {

namespace {

// A device of a resolution only: a report's texts are laid out for its pages while it
// measures, before a page is drawn.
class Aufloesung : public QPaintDevice
{
public:
    explicit Aufloesung(int Dpi)
        : m_dpi(Dpi)
    { }
    QPaintEngine *paintEngine() const override { return nullptr; }
    int dpi() const { return m_dpi; }

protected:
    int metric(PaintDeviceMetric Metrik) const override
    {
        switch (Metrik) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    int m_dpi;
};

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

// The shape rectangle between two corners, whose right and bottom corner lie outside, as the
// painter strokes it: one pixel less each way, since a stroked QRect covers width + 1
// pixels. False when the corners span no pixel. The edges are taken from the corners in 64
// bits and kept within a quarter of the int range each way, so that QRect's width and height
// (right - left + 1) still fit an int (far beyond any device).
bool strokedRect(int x1, int y1, int x2, int y2, QRect &inner)
{
    if (x1 == x2 || y1 == y2) {
        return false;
    }
    const auto fit = [](qint64 v) {
        return int(std::clamp<qint64>(v,
                                      std::numeric_limits<int>::min() / 4,
                                      std::numeric_limits<int>::max() / 4));
    };
    inner = QRect(QPoint(fit(std::min(x1, x2)), fit(std::min(y1, y2))),
                  QPoint(fit(std::max<qint64>(x1, x2) - 2), fit(std::max<qint64>(y1, y2) - 2)));
    return true;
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

void TmyCanvas::Linien(const QLine *Linien, int Anzahl)
{
    for (int i = 0; i < Anzahl; ++i) {
        Line(Linien[i].x1(), Linien[i].y1(), Linien[i].x2(), Linien[i].y2());
    }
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

struct TCanvasOri::ShownText
{
    QString text;
    int width = 0;
    // One run of the font's own glyphs in one script, so that a recording device may take it
    // whole; found out when it is first drawn.
    std::optional<bool> plain;
    // Such a run shaped once, its glyphs placed from the baseline's start: what a recording
    // device keeps of the text besides its characters.
    std::optional<QGlyphRun> glyphs;
    // Their ink from the baseline's start, once a recording device has asked for it.
    std::optional<QRectF> tinte;
};

struct TCanvasOri::FontEntry
{
    FontEntry(const CanvasFont &Settings, int Height, bool Styled, const QFont &Font)
        : name(Settings.Name)
        , style(Styled ? Settings.Style : TFontStyles())
        , height(Height)
        , pixelsPerInch(Settings.PixelsPerInch)
        , styled(Styled)
        , font(Font)
        , metrics(Font)
        , ascent(metrics.ascent())
        , lineHeight(metrics.height())
    { }

    QString name;
    TFontStyles style;
    int height = 0;
    int pixelsPerInch = 0;
    bool styled = false;
    QFont font;
    QFontMetrics metrics;
    int ascent = 0;
    int lineHeight = 0;
    QHash<QString, ShownText> texts;
    // The text looked up last (a piece is measured right after it is drawn), and its entry
    // until the next insertion moves the entries.
    QString lastText;
    ShownText *lastShown = nullptr;
    // Widths of markup texts measured from this font, per script mode (normal, sub, super).
    std::array<QHash<QString, int>, 3> markupWidths;
    // The font's own glyphs (without fallback fonts), made on first use.
    std::optional<QRawFont> raw;
    // The painter's font after this one was last set on it.
    std::optional<QFont> painterFont;
};

// Building a font, looking up its engine and shaping a text cost far more than the drawing
// itself; a report draws the same few fonts and many repeated texts (numbers, units, table
// heads) on every page, and thousands of table borders in one pen.
struct TCanvasOri::QtCache
{
    std::vector<std::unique_ptr<FontEntry>> entries;
    // The entry asked for last and the one before it.
    FontEntry *last = nullptr;
    FontEntry *vorige = nullptr;
    // The pen of the last text colour.
    std::optional<std::pair<TColor, QPen>> textPen;
    // The device a report's texts are laid out for while no page is drawn.
    std::optional<Aufloesung> messgeraet;
    // The painter's pen and brush of the last shape settings.
    std::optional<std::pair<CanvasPen, QPen>> shapePen;
    std::optional<std::pair<CanvasBrush, QBrush>> shapeBrush;
};

namespace {

// Bounds of the caches while a surface keeps texts Begrenzt: fonts per surface and texts per
// font, each dropped whole when full.
constexpr std::size_t kMaxFonts = 32;
constexpr qsizetype kMaxTexts = 8192;

// A text laid out in one line: its glyphs placed from the start of the baseline when they
// come out as one run (empty otherwise), and its advance.
struct GesetzterText
{
    QGlyphRun glyphs;
    qreal advance = 0.0;
};

// Text in Font as the painter would draw it on Device: laid out as the painter lays out a
// text it draws at a point, one line without wrapping.
GesetzterText setzen(const QFont &font, const QString &text, const QPaintDevice &device)
{
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    // The shaped glyphs stay with the layout, so that taking its runs does not shape again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    GesetzterText gesetzt;
    if (!line.isValid()) {
        return gesetzt;
    }
    gesetzt.advance = line.horizontalAdvance();
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1) {
        return gesetzt;
    }
    QGlyphRun run = runs.first();
    QList<QPointF> positions = run.positions();
    for (QPointF &p : positions) {
        p.ry() -= line.ascent();
    }
    run.setPositions(positions);
    gesetzt.glyphs = run;
    return gesetzt;
}

// Printable characters only (no control characters, no line or paragraph separator): a
// layout of one line measures such a text as the font's metrics do.
bool einzeilig(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && (u < 0x7F || u > 0x9F) && u != 0x2028 && u != 0x2029;
    });
}

} // namespace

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

void TCanvasOri::Linien(const QLine *Linien, int Anzahl)
{
    if (Anzahl <= 0) {
        return;
    }
    if (!m_painter || m_pen.Style == psClear || m_pen.Width > 1) {
        TmyCanvas::Linien(Linien, Anzahl);
        return;
    }
    m_penPos = Linien[Anzahl - 1].p2();
    // As LineTo, a line of no length draws nothing and leaves the painter as it is.
    QVarLengthArray<QLine, 8> mitLaenge;
    for (int i = 0; i < Anzahl; ++i) {
        if (Linien[i].p1() != Linien[i].p2()) {
            mitLaenge.append(Linien[i]);
        }
    }
    if (mitLaenge.isEmpty()) {
        return;
    }
    prepareShape();
    CanvasLines(*m_painter, mitLaenge.constData(), int(mitLaenge.size()));
}

void TCanvasOri::Rectangle(int X1, int Y1, int X2, int Y2)
{
    QRect inner;
    if (!m_painter || !strokedRect(X1, Y1, X2, Y2, inner)) {
        return;
    }
    prepareShape();
    // Without a pen the Windows rectangle is one pixel smaller in both directions.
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
    QRect inner;
    if (!m_painter || !strokedRect(X1, Y1, X2, Y2, inner)) {
        return;
    }
    prepareShape();
    m_painter->drawRoundedRect(inner, CornerWidth / 2.0, CornerHeight / 2.0);
}

void TCanvasOri::Ellipse(int X1, int Y1, int X2, int Y2)
{
    QRect inner;
    if (!m_painter || !strokedRect(X1, Y1, X2, Y2, inner)) {
        return;
    }
    prepareShape();
    m_painter->drawEllipse(inner);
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
    if (!m_painter || Text.isEmpty()) {
        return;
    }
    const int h = m_font.Height;
    const int absH = h < 0 ? -h : h;
    switch (GetSubSuper()) {
    case ssSuperscript:
        drawText(X + 1, Y - absH / 4, Text, fontEntry(h * 2 / 3, true));
        break;
    case ssSubscript:
        drawText(X, Y + (2 * absH) / 5, Text, fontEntry(h * 2 / 3, true));
        break;
    default:
        drawText(X, Y, Text, fontEntry(h, true));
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
    drawText(0, 0, Text, fontEntry(m_font.Height, false));
    m_painter->restore();
}

int TCanvasOri::MarkupWidth(const QString &Text)
{
    if (!Text.contains(QChar(0x00B0)) && !Text.contains(u'\t')) {
        // No code and no tab: one piece and the gap after it.
        return TextWidth(Text) + 2;
    }
    // The width follows from the font, the script mode and the text alone (measuring sets
    // the font back), except where the text asks for the time; a report measures the same
    // lines again in its second pass, and paragraphs word by word.
    const quint8 mode = GetSubSuper();
    if (mode <= ssSuperscript) {
        // Only texts without the time are kept, so a kept one needs no search for it.
        const QHash<QString, int> &widths = fontEntry(m_font.Height, true).markupWidths[mode];
        if (const auto it = widths.constFind(Text); it != widths.constEnd()) {
            return it.value();
        }
    }
    const bool keep = mode <= ssSuperscript && !Text.contains(u"date", Qt::CaseInsensitive);
    int width = -1;
    int height = -1;
    DrawMarkup(0, 0, Text, width, height);
    if (keep) {
        // Measuring may have made fonts anew; the entry is looked up again.
        QHash<QString, int> &widths = fontEntry(m_font.Height, true).markupWidths[mode];
        if (m_behalten == TexteBehalten::Begrenzt && widths.size() >= kMaxTexts) {
            widths.clear();
        }
        widths.insert(Text, width);
    }
    return width;
}

int TCanvasOri::TextWidth(const QString &Text) const
{
    if (Text.isEmpty()) {
        return 0;
    }
    return shown(fontEntry(scriptHeight(), true), Text).width;
}

int TCanvasOri::TextHeight(const QString &) const
{
    return fontEntry(m_font.Height, true).lineHeight;
}

TCanvasOri::FontEntry &TCanvasOri::fontEntry(int height, bool styled) const
{
    const TFontStyles style = styled ? m_font.Style : TFontStyles();
    auto matches = [&](const FontEntry &e) {
        return e.height == height && e.styled == styled && e.style == style
               && e.pixelsPerInch == m_font.PixelsPerInch
               && ((e.name.constData() == m_font.Name.constData()
                    && e.name.size() == m_font.Name.size())
                   || e.name == m_font.Name);
    };
    if (!m_cache) {
        m_cache = std::make_unique<QtCache>();
    }
    if (m_cache->last && matches(*m_cache->last)) {
        return *m_cache->last;
    }
    // A text and its cell's rules, a heading and its paragraph: the font before the last is
    // asked for next as often.
    if (m_cache->vorige && matches(*m_cache->vorige)) {
        std::swap(m_cache->last, m_cache->vorige);
        return *m_cache->last;
    }
    for (const std::unique_ptr<FontEntry> &e : m_cache->entries) {
        if (matches(*e)) {
            m_cache->vorige = m_cache->last;
            m_cache->last = e.get();
            return *e;
        }
    }
    if (m_behalten == TexteBehalten::Begrenzt && m_cache->entries.size() >= kMaxFonts) {
        m_cache->entries.clear();
        m_cache->last = nullptr;
    }
    m_cache->vorige = m_cache->last;
    m_cache->entries.push_back(
            std::make_unique<FontEntry>(m_font, height, styled, makeFont(height, styled)));
    m_cache->last = m_cache->entries.back().get();
    return *m_cache->last;
}

TCanvasOri::ShownText &TCanvasOri::shown(FontEntry &entry, const QString &text) const
{
    // The same characters as the last text (held here, so they cannot have changed).
    if (entry.lastShown && text.constData() == entry.lastText.constData()
        && text.size() == entry.lastText.size()) {
        return *entry.lastShown;
    }
    auto it = entry.texts.find(text);
    if (it == entry.texts.end()) {
        if (m_behalten == TexteBehalten::Begrenzt && entry.texts.size() >= kMaxTexts) {
            entry.texts.clear();
        }
        ShownText s;
        s.text = shownText(text);
        if (m_behalten == TexteBehalten::Alle && einzeilig(s.text)) {
            // A report draws most texts it measures: laid out once for the page, the layout
            // gives the width (as the font's metrics) and the glyphs the page keeps.
            if (!m_cache->messgeraet || m_cache->messgeraet->dpi() != m_font.PixelsPerInch) {
                m_cache->messgeraet.emplace(m_font.PixelsPerInch);
            }
            const GesetzterText gesetzt = setzen(entry.font, s.text, *m_cache->messgeraet);
            s.width = qRound(gesetzt.advance);
            s.glyphs = gesetzt.glyphs;
        } else {
            s.width = entry.metrics.horizontalAdvance(s.text);
        }
        it = entry.texts.insert(text, s);
    }
    entry.lastText = text;
    entry.lastShown = &it.value();
    return it.value();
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
    drawText(X, Y, Text, fontEntry(m_font.Height, true));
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

namespace {

// The font of a surface's settings, without the cache.
QFont neuerFont(const CanvasFont &Settings, int height, bool styled)
{
    QFont font(resolveFontFamily(Settings.Name));
    // Measuring and drawing must agree on every device, so no hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (styled) {
        font.setBold(Settings.Style.testFlag(fsBold));
        font.setItalic(Settings.Style.testFlag(fsItalic));
        font.setUnderline(Settings.Style.testFlag(fsUnderline));
        font.setStrikeOut(Settings.Style.testFlag(fsStrikeOut));
    }
    if (height == 0) {
        // The font mapper's default: 8 pt.
        height = fontHeightFromSize(8, Settings.PixelsPerInch);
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

// A made font and the settings, height and styling it was made from.
struct GemachterFont
{
    CanvasFont settings;
    int height = 0;
    bool styled = false;
    QFont font;
};

constexpr std::size_t kMaxGemachteFonts = 64;

} // namespace

QFont TCanvasOri::makeFont(int height, bool styled) const
{
    // Copies of one font share its resolved font engine, so a new surface does not look the
    // engine up again; one list per thread, as fonts are not shared between threads.
    thread_local std::vector<GemachterFont> gemacht;
    for (const GemachterFont &g : gemacht) {
        if (g.height == height && g.styled == styled
            && g.settings.PixelsPerInch == m_font.PixelsPerInch && g.settings.Name == m_font.Name
            && (!styled || g.settings.Style == m_font.Style)) {
            return g.font;
        }
    }
    if (gemacht.size() >= kMaxGemachteFonts) {
        gemacht.clear();
    }
    QFont font = neuerFont(m_font, height, styled);
    gemacht.push_back({m_font, height, styled, font});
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

void TCanvasOri::drawText(int x, int y, const QString &text, FontEntry &entry)
{
    if (!m_painter || text.isEmpty()) {
        return;
    }
    ShownText &s = shown(entry, text);
    if (m_brush.Style == bsSolid) {
        // The opaque background of the Windows text output, in the brush colour.
        m_painter->fillRect(QRect(x, y, s.width, entry.lineHeight), toQColor(m_brush.Color));
    }
    // Setting a font resolves it again each time, and a pen is made anew; a report draws
    // piece after piece in one font and colour.
    if (!entry.painterFont || !(m_painter->font() == *entry.painterFont)) {
        m_painter->setFont(entry.font);
        entry.painterFont = m_painter->font();
    }
    if (!m_cache->textPen || m_cache->textPen->first != m_font.Color) {
        m_cache->textPen = std::make_pair(m_font.Color, QPen(toQColor(m_font.Color)));
    }
    m_painter->setPen(m_cache->textPen->second);
    const QPoint punkt(x, y + entry.ascent);
    if (!s.plain) {
        s.plain = plainRun(entry, s.text);
    }
    if (*s.plain) {
        if (auto *geraet = AufnahmeGeraet::von(m_painter->device())) {
            if (!s.glyphs) {
                s.glyphs = setzen(entry.font, s.text, *m_painter->device()).glyphs;
            }
            if (geraet->textAufnehmen(*m_painter, punkt, s.text, *s.glyphs, &s.tinte)) {
                return;
            }
        }
    }
    m_painter->drawText(punkt, s.text);
}

bool TCanvasOri::plainRun(FontEntry &entry, const QString &text)
{
    if (!entry.raw) {
        entry.raw = QRawFont::fromFont(entry.font);
    }
    // Characters of the 8-bit code page (no control characters) are Latin or common script,
    // so the painter lays the text out as one item; drawn from the font itself it is one run.
    return entry.raw->isValid() && std::all_of(text.cbegin(), text.cend(), [&entry](QChar c) {
               const char16_t u = c.unicode();
               return u >= 0x20 && (u < 0x7F || u > 0x9F) && unicodeToAnsi(u) >= 0
                      && entry.raw->supportsCharacter(c);
           });
}

void TCanvasOri::prepareShape()
{
    if (!m_cache) {
        m_cache = std::make_unique<QtCache>();
    }
    QtCache &c = *m_cache;
    if (!c.shapePen || c.shapePen->first.Color != m_pen.Color
        || c.shapePen->first.Width != m_pen.Width || c.shapePen->first.Style != m_pen.Style) {
        c.shapePen = std::make_pair(m_pen, qtPen(m_pen));
    }
    if (!c.shapeBrush || c.shapeBrush->first.Color != m_brush.Color
        || c.shapeBrush->first.Style != m_brush.Style) {
        c.shapeBrush = std::make_pair(m_brush, qtBrush(m_brush));
    }
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(atLeastOnePixel(c.shapePen->second, m_painter->combinedTransform()));
    m_painter->setBrush(c.shapeBrush->second);
}

} // namespace frigano
