#pragma once

#include "colors.h"

#include <QFlags>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>

class QFont;
class QFontMetrics;
class QPainter;

namespace frigano {

struct TImageList;

// Pen styles of a surface, numbered as the class library numbers them.
enum TPenStyle : quint8 { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Brush styles; 1 (bsClear) is the transparent brush.
enum TBrushStyle : quint8 {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum TFontStyle : quint8 { fsBold = 0x01, fsItalic = 0x02, fsUnderline = 0x04, fsStrikeOut = 0x08 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// Script modes of a surface (the byte of GetSubSuper / SetSubSuper).
enum SubSuperArt : quint8 { ssNormal = 0, ssSubscript = 1, ssSuperscript = 2 };

// Font height in the class library's convention (negative: the character height, positive:
// the cell height, both in the surface's units) of a size in points: -MulDiv(Size, Ppi, 72),
// halves away from zero, so 8 pt at 96 pixels per inch is -11 and 10 pt is -13.
// MulDiv's failure value -1 (a result outside 32 bits) gives 1.
int fontHeightFromSize(int Size, int PixelsPerInch);
// Size in points of a font height: -MulDiv(Height, 72, Ppi); a Ppi of 0 gives 1.
int fontSizeFromHeight(int Height, int PixelsPerInch);

// The font of a surface. Height in the surface's units (see fontHeightFromSize).
struct CanvasFont
{
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    TColor Color = clBlack;
    TFontStyles Style;
    int PixelsPerInch = 96;
};

// The surface font of a widget font: its family, its height (the pixel size negated, or the
// point size at 96 pixels per inch), its bold, italic, underline and strike-out, and Color.
CanvasFont CanvasFontOf(const QFont &Font, TColor Color = clBlack);

// The pen of a surface; Width in the surface's units.
struct CanvasPen
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

// The brush of a surface; a solid brush (only) also fills the background of text.
struct CanvasBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// A set of drawing settings saved from a surface and applied to one later (a page break).
struct CanvasStyle
{
    TColor PenColor = clBlack;
    qint32 PenWidth = 1;
    TColor BrushColor = clBlack;
    quint8 BrushStyle = bsSolid;
    TColor FontColor = clBlack;
    qint32 FontHeight = 0;
    QString FontName;
    TFontStyles FontStyle;
};

// The abstract drawing surface: fonts, pens, brushes, lines, shapes, pictures and text, a
// script mode for sub- and superscript, and the painter of the inline text markup.
// Coordinates and sizes are in the surface's units (pixels on screen, 0.1 mm on a preview
// page that runs in 0.1 mm). A rectangle is a QRect: its pixels run from x() to
// x() + width() - 1, so (Left, Top, Right, Bottom) with the right and bottom edges outside
// is QRect(Left, Top, Right - Left, Bottom - Top).
// This base draws nothing: every getter answers its neutral value (0, empty, 96 pixels per
// inch, pen width 1, solid styles), every text measures 0 wide and 0 high.
class TmyCanvas
{
public:
    TmyCanvas() = default;
    virtual ~TmyCanvas();
    TmyCanvas(const TmyCanvas &) = delete;
    TmyCanvas &operator=(const TmyCanvas &) = delete;

    virtual int GetFontHeight() const;
    virtual void SetFontHeight(int Value);
    // Size in points, after the font's pixels per inch.
    virtual int GetFontSize() const;
    virtual void SetFontSize(int Value);
    virtual TColor GetFontColor() const;
    virtual void SetFontColor(TColor Value);
    virtual QString GetFontName() const;
    virtual void SetFontName(const QString &Name);
    virtual TFontStyles GetFontStyle() const;
    virtual void SetFontStyle(TFontStyles Value);
    virtual int GetPixelsPerInch() const;
    // Stored in the font; the height stays as it is.
    virtual void SetPixelsPerInch(int Value);
    virtual TColor GetPenColor() const;
    virtual void SetPenColor(TColor Value);
    virtual TPenStyle GetPenStyle() const;
    virtual void SetPenStyle(TPenStyle Value);
    virtual int GetPenWidth() const;
    virtual void SetPenWidth(int Value);
    virtual TColor GetBrushColor() const;
    virtual void SetBrushColor(TColor Value);
    virtual TBrushStyle GetBrushStyle() const;
    virtual void SetBrushStyle(TBrushStyle Value);

    virtual void MoveTo(int X, int Y);
    // A line from the pen position to (X, Y), the end point left out; the pen moves there.
    virtual void LineTo(int X, int Y);
    // Each of the Anzahl lines from its first point to its second, one after another in the
    // pen as it is, as Line draws it; the pen position ends at the last one's end.
    virtual void Linien(const QLine *Linien, int Anzahl);
    // Filled with the brush, outlined with the pen; the right and bottom edges lie outside.
    // This base draws the outline (X1, Y1), (X2, Y1), (X2, Y2), (X1, Y2), (X1, Y1) through
    // MoveTo and LineTo.
    virtual void Rectangle(int X1, int Y1, int X2, int Y2);
    virtual void FillRect(const QRect &Rect);
    // A rectangle as Rectangle whose corners are rounded by an ellipse of CornerWidth x
    // CornerHeight. This base draws Rectangle.
    virtual void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight);
    // The ellipse in the bounding rectangle, right and bottom edges outside.
    virtual void Ellipse(int X1, int Y1, int X2, int Y2);
    // Ellipse(X - R, Y - R, X + R, Y + R).
    virtual void Circle(int X, int Y, int R);
    virtual void Polygon(const QPolygon &Points);
    // Text with its top-left corner at (X, Y), in the script mode (see TCanvasOri).
    virtual void TextOut(int X, int Y, const QString &Text);
    // Draws a markup text at (X, Y); results dropped.
    virtual void TextOutMarkup(int X, int Y, const QString &Text);
    // The surface painter of the inline text markup (see markup.h), built on the other
    // operations. Width >= 0 draws; -1 (and any other negative value but -2) only measures
    // and sets the font and the script mode back; -2 measures and keeps the changes the text
    // made. On return Width is the advance from X, Height the line height (the height of
    // "A_" at least, + 4). Pieces go out through TextOut and TextWidth in the surface's
    // script mode, which "sub", "super", "col" + "sub" / "super" set and which lasts from call
    // to call; every piece advances by its width + 2. A tab goes to the next multiple of 116
    // from the column's start, keeping 3 units of gap (a column ending within 6 units before
    // an absolute multiple of 116 is pushed a further stop).
    virtual void DrawMarkup(int X, int Y, const QString &Text, int &Width, int &Height);
    // Text turned by Angle degrees counter-clockwise about its top-left corner (X, Y), in the
    // font's name, height and colour, never bold, italic, underlined or struck out.
    virtual void TextOutAngle(int X, int Y, int Angle, const QString &Text);
    // Width of a markup text (this base: 0).
    virtual int MarkupWidth(const QString &Text);
    // Width of a plain text in the script mode's font.
    virtual int TextWidth(const QString &Text) const;
    // Height of a text in the current font, whatever the script mode.
    virtual int TextHeight(const QString &Text) const;
    // Text at (X, Y), clipped to Rect (a solid brush fills Rect first).
    virtual void TextRect(const QRect &Rect, int X, int Y, const QString &Text);
    virtual void StretchDraw(const QRect &Rect, const QImage &Graphic);
    virtual void Draw(int X, int Y, const QImage &Graphic);
    // The drawing routines of the owner-drawn controls (controldraw.h, colors.h) as surface
    // operations; this base draws nothing.
    // Rect filled with lines from C1 to C2, Angle as GradientRect's.
    virtual void GradientRect(const QRect &Rect, TColor C1, TColor C2, int Angle);
    // Every second pixel of a horizontal or vertical line in the pen colour, as
    // CanvasDottedLine; the pen position moves to (X2, Y2).
    virtual void DottedLine(int X1, int Y1, int X2, int Y2);
    // The dotted black focus rectangle; drawing it twice removes it.
    virtual void DrawFocusFrame(const QRect &Rect);
    // The 12 x 12 radio circle at (X, Y) in the window colour, a black dot when Checked.
    virtual void DrawRadioCircle(int X, int Y, bool Checked);
    // One frame of pen width 1: left and top edge in TopLeft, right and bottom edge in
    // BottomRight.
    virtual void Draw3DFrame(const QRect &Rect, TColor TopLeft, TColor BottomRight);
    // The border of a control around Rect, as DrawControlBorder (controldraw.h) draws it.
    virtual void DrawControlBorder(const QRect &Rect, bool Error);
    // Image Index of List at (X, Y), greyed when not Enabled; an index outside the list
    // draws nothing.
    virtual void DrawListImage(const TImageList &List, int Index, int X, int Y, bool Enabled);
    virtual void GetFont(CanvasFont &Font) const;
    virtual void SetFont(const CanvasFont &Font);
    virtual void GetPen(CanvasPen &Pen) const;
    virtual void SetPen(const CanvasPen &Pen);
    virtual void GetBrush(CanvasBrush &Brush) const;
    virtual void SetBrush(const CanvasBrush &Brush);
    // The painter behind the surface; nullptr when there is none.
    virtual QPainter *Handle() const;

    // MoveTo(X1, Y1), then LineTo(X2, Y2).
    void Line(int X1, int Y1, int X2, int Y2);
    // SetPenColor(Color) (it stays set), then Line.
    void LineColor(int X1, int Y1, int X2, int Y2, TColor Color);
    // Rectangle(left, top, left + width, top + height).
    void DrawRect(const QRect &Rect);
    // 0 normal, 1 subscript, 2 superscript (SubSuperArt); 0 for a new surface.
    quint8 GetSubSuper() const { return m_subSuper; }
    void SetSubSuper(quint8 Mode) { m_subSuper = Mode; }
    // Applies pen colour, pen width, brush colour, brush style, font name, font height, font
    // style and font colour, in this order.
    void SetCanvasStyle(const CanvasStyle &Style);
    void GetCanvasStyle(CanvasStyle &Style) const;

private:
    quint8 m_subSuper = ssNormal;
};

// What a surface keeps of the texts it measured, per font. Begrenzt: at most 8,192 texts per
// font and 32 fonts, each dropped whole when full (a window's surface, which lives long).
// Alle: every text and font until the surface ends or goes back to Begrenzt (a report's
// surface, which lives for one rendering and measures each text of a table several times:
// for the columns' widths, for the rows and to draw it).
enum class TexteBehalten { Begrenzt, Alle };

// The drawing surface over a QPainter. It keeps its own font, pen, brush and pen position
// (class library defaults: "MS Sans Serif" 8 pt black, black pen 1 wide, white solid brush)
// and applies them to the painter for each operation, so a surface re-bound to another
// painter (the next preview page) draws on with the same settings. Shapes are drawn without
// antialiasing after the pixel rules of the Windows drawing interface; text passes through
// the 8-bit code page and is drawn from its top-left corner, over a background in the brush
// colour while the brush is solid. Font names resolve through resolveFontFamily; text in the
// "Symbol" font is drawn as the Unicode characters of its codes. Font heights are the
// painter's logical units: a painter scaled to 0.1 mm measures and draws in 0.1 mm.
// Without a painter the surface measures with its font and draws nothing.
class TCanvasOri : public TmyCanvas
{
public:
    TCanvasOri();
    // A surface that takes the painter over and ends it when destroyed or re-bound.
    explicit TCanvasOri(std::unique_ptr<QPainter> Canvas);
    // A surface over a painter the caller keeps alive while the surface draws.
    explicit TCanvasOri(QPainter *Canvas);
    ~TCanvasOri() override;

    // Re-binds the surface; a painter it owned is ended and freed first. The settings and
    // the script mode stay.
    void setPainter(QPainter *painter);
    void setPainter(std::unique_ptr<QPainter> painter);
    // Begrenzt for a new surface.
    TexteBehalten texteBehalten() const { return m_behalten; }
    void setTexteBehalten(TexteBehalten Behalten) { m_behalten = Behalten; }

    int GetFontHeight() const override;
    void SetFontHeight(int Value) override;
    int GetFontSize() const override;
    void SetFontSize(int Value) override;
    TColor GetFontColor() const override;
    void SetFontColor(TColor Value) override;
    QString GetFontName() const override;
    void SetFontName(const QString &Name) override;
    TFontStyles GetFontStyle() const override;
    void SetFontStyle(TFontStyles Value) override;
    int GetPixelsPerInch() const override;
    void SetPixelsPerInch(int Value) override;
    TColor GetPenColor() const override;
    void SetPenColor(TColor Value) override;
    TPenStyle GetPenStyle() const override;
    void SetPenStyle(TPenStyle Value) override;
    int GetPenWidth() const override;
    void SetPenWidth(int Value) override;
    TColor GetBrushColor() const override;
    void SetBrushColor(TColor Value) override;
    TBrushStyle GetBrushStyle() const override;
    void SetBrushStyle(TBrushStyle Value) override;

    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    // One pixel wide: the surface's pen is applied once for all the lines.
    void Linien(const QLine *Linien, int Anzahl) override;
    void Rectangle(int X1, int Y1, int X2, int Y2) override;
    void FillRect(const QRect &Rect) override;
    void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) override;
    void Ellipse(int X1, int Y1, int X2, int Y2) override;
    void Polygon(const QPolygon &Points) override;
    // Normal mode: at (X, Y). Sub- and superscript: with the font height h set to h * 2 / 3
    // (cut toward zero) for the call, a superscript at (X + 1, Y - |h| div 4), a subscript
    // at (X, Y + 2|h| div 5).
    void TextOut(int X, int Y, const QString &Text) override;
    void TextOutMarkup(int X, int Y, const QString &Text) override;
    void TextOutAngle(int X, int Y, int Angle, const QString &Text) override;
    int MarkupWidth(const QString &Text) override;
    // In sub- and superscript measured with the reduced height.
    int TextWidth(const QString &Text) const override;
    int TextHeight(const QString &Text) const override;
    void TextRect(const QRect &Rect, int X, int Y, const QString &Text) override;
    void StretchDraw(const QRect &Rect, const QImage &Graphic) override;
    void Draw(int X, int Y, const QImage &Graphic) override;
    void GradientRect(const QRect &Rect, TColor C1, TColor C2, int Angle) override;
    void DottedLine(int X1, int Y1, int X2, int Y2) override;
    void DrawFocusFrame(const QRect &Rect) override;
    void DrawRadioCircle(int X, int Y, bool Checked) override;
    void Draw3DFrame(const QRect &Rect, TColor TopLeft, TColor BottomRight) override;
    void DrawControlBorder(const QRect &Rect, bool Error) override;
    void DrawListImage(const TImageList &List, int Index, int X, int Y, bool Enabled) override;
    void GetFont(CanvasFont &Font) const override;
    void SetFont(const CanvasFont &Font) override;
    void GetPen(CanvasPen &Pen) const override;
    void SetPen(const CanvasPen &Pen) override;
    void GetBrush(CanvasBrush &Brush) const override;
    void SetBrush(const CanvasBrush &Brush) override;
    QPainter *Handle() const override;

private:
    struct FontEntry;
    struct QtCache;
    struct ShownText;

    QFont makeFont(int height, bool styled) const;
    // The font of the current settings in Height (styled: with the font style), its metrics
    // and the texts measured in it, kept for the surface's life.
    FontEntry &fontEntry(int height, bool styled) const;
    // A text as the font shows it and its width there.
    ShownText &shown(FontEntry &entry, const QString &text) const;
    // True when the painter draws Text as one run of Entry's own glyphs.
    static bool plainRun(FontEntry &entry, const QString &text);
    int scriptHeight() const;
    // The characters a text is drawn and measured with.
    QString shownText(const QString &text) const;
    void drawText(int x, int y, const QString &text, FontEntry &entry);
    void prepareShape();

    std::unique_ptr<QPainter> m_ownedPainter;
    QPainter *m_painter = nullptr;
    CanvasFont m_font;
    CanvasPen m_pen;
    CanvasBrush m_brush;
    QPoint m_penPos;
    TexteBehalten m_behalten = TexteBehalten::Begrenzt;
    mutable std::unique_ptr<QtCache> m_cache;
};

} // namespace frigano
