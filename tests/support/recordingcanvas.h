#pragma once

#include "draw/canvas.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <functional>

namespace frigano::test {

// A text drawn on a recording surface: where, in which font height, bold or not, and the
// page it went to.
struct RecordedText
{
    int page = 0;
    int x = 0;
    int y = 0;
    QString text;
    int height = 0;
    bool bold = false;
};

// A line drawn with LineTo from the pen position, with the pen width.
struct RecordedLine
{
    int page = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 1;
};

// A picture drawn with StretchDraw: the target rectangle and the picture's own size.
struct RecordedPicture
{
    int page = 0;
    QRect rect;
    QSize size;
};

// Records what is drawn on a Surface, then lets the Surface draw it as well. Two records:
// - `calls`, one line per drawing call: TextOut(x,y,"text") followed by the settings that
//   differ from the defaults ("Arial", -11, black, plain, normal script): " h=-7",
//   " font=Symbol", " color=0000FF" (BBGGRR), " style=B" / "I" / "U" / "S", " sub" /
//   " super"; MoveTo(x,y); LineTo(x,y); Ellipse(x1,y1,x2,y2) and
//   RoundRect(x1,y1,x2,y2,cw,ch) with the fill (brush style solid or clear and the brush
//   colour) and the pen colour; Polygon(x,y x,y ...);
//   "PenStyle n" when the pen style changes; FillRect(l,t,r,b) with the brush colour
//   (right and bottom outside; nothing with a clear brush); TextRect(l,t,r,b,x,y,"text")
//   like TextOut; Draw(x,y,w,h) with the picture's "name" text when it has one;
//   GradientRect(l,t,r,b) c1 c2 angle; DottedLine(x1,y1,x2,y2) with the pen colour;
//   FocusFrame(l,t,r,b); RadioCircle(x,y) and " checked"; Frame3D(l,t,r,b) with the two
//   colours; ControlBorder(l,t,r,b) and " error"; ListImage(index,x,y) and " disabled".
//   With recordSetters every setter as well ("SetPenColor 0000FF" ...).
// - texts (TextOut, TextRect), turnedTexts (TextOutAngle), lines (LineTo) and pictures
//   (StretchDraw) as records, each with the page that `page` names at the time (0 when it
//   is not set).
template<class Surface>
class Recording : public Surface
{
public:
    using Surface::Surface;

    QStringList calls;
    bool recordSetters = false;
    std::function<int()> page;

    QList<RecordedText> texts;
    QList<RecordedText> turnedTexts;
    QList<RecordedLine> lines;
    QList<RecordedPicture> pictures;

    // The texts of one page, in drawing order.
    QList<RecordedText> textsOn(int onPage) const
    {
        QList<RecordedText> found;
        for (const RecordedText &t : texts) {
            if (t.page == onPage) {
                found.append(t);
            }
        }
        return found;
    }
    // The first text equal to `text`; page -1 when there is none.
    RecordedText find(const QString &text) const
    {
        for (const RecordedText &t : texts) {
            if (t.text == text) {
                return t;
            }
        }
        return RecordedText{-1, 0, 0, QString(), 0, false};
    }
    int count(const QString &text) const
    {
        int n = 0;
        for (const RecordedText &t : texts) {
            n += t.text == text ? 1 : 0;
        }
        return n;
    }

    void SetFontHeight(int Value) override
    {
        setter(QStringLiteral("SetFontHeight ") + QString::number(Value));
        Surface::SetFontHeight(Value);
    }
    void SetFontSize(int Value) override
    {
        setter(QStringLiteral("SetFontSize ") + QString::number(Value));
        Surface::SetFontSize(Value);
    }
    void SetFontColor(TColor Value) override
    {
        setter(QStringLiteral("SetFontColor ") + hex(Value));
        Surface::SetFontColor(Value);
    }
    void SetFontName(const QString &Name) override
    {
        setter(QStringLiteral("SetFontName ") + Name);
        Surface::SetFontName(Name);
    }
    void SetFontStyle(TFontStyles Value) override
    {
        setter(QStringLiteral("SetFontStyle ") + styleText(Value));
        Surface::SetFontStyle(Value);
    }
    void SetPenColor(TColor Value) override
    {
        setter(QStringLiteral("SetPenColor ") + hex(Value));
        Surface::SetPenColor(Value);
    }
    void SetPenWidth(int Value) override
    {
        setter(QStringLiteral("SetPenWidth ") + QString::number(Value));
        Surface::SetPenWidth(Value);
    }
    void SetPenStyle(TPenStyle Value) override
    {
        if (Value != this->GetPenStyle()) {
            calls.append(QStringLiteral("PenStyle ") + QString::number(int(Value)));
        }
        Surface::SetPenStyle(Value);
    }
    void SetBrushColor(TColor Value) override
    {
        setter(QStringLiteral("SetBrushColor ") + hex(Value));
        Surface::SetBrushColor(Value);
    }
    void SetBrushStyle(TBrushStyle Value) override
    {
        setter(QStringLiteral("SetBrushStyle ") + QString::number(int(Value)));
        Surface::SetBrushStyle(Value);
    }

    void MoveTo(int X, int Y) override
    {
        calls.append(QStringLiteral("MoveTo(%1,%2)").arg(X).arg(Y));
        m_penPos = QPoint(X, Y);
        Surface::MoveTo(X, Y);
    }
    // Line by line, so that each is recorded as MoveTo and LineTo.
    void Linien(const QLine *Linien, int Anzahl) override { TmyCanvas::Linien(Linien, Anzahl); }
    void LineTo(int X, int Y) override
    {
        calls.append(QStringLiteral("LineTo(%1,%2)").arg(X).arg(Y));
        lines.append({pageNow(), m_penPos.x(), m_penPos.y(), X, Y, this->GetPenWidth()});
        m_penPos = QPoint(X, Y);
        Surface::LineTo(X, Y);
    }
    void Ellipse(int X1, int Y1, int X2, int Y2) override
    {
        calls.append(QStringLiteral("Ellipse(%1,%2,%3,%4) %5 fill=%6 pen=%7")
                             .arg(X1)
                             .arg(Y1)
                             .arg(X2)
                             .arg(Y2)
                             .arg(this->GetBrushStyle() == bsSolid ? QStringLiteral("solid")
                                                                   : QStringLiteral("clear"))
                             .arg(hex(this->GetBrushColor()), hex(this->GetPenColor())));
        Surface::Ellipse(X1, Y1, X2, Y2);
    }
    void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) override
    {
        calls.append(QStringLiteral("RoundRect(%1,%2,%3,%4,%5,%6) %7 fill=%8 pen=%9")
                             .arg(X1)
                             .arg(Y1)
                             .arg(X2)
                             .arg(Y2)
                             .arg(CornerWidth)
                             .arg(CornerHeight)
                             .arg(this->GetBrushStyle() == bsSolid ? QStringLiteral("solid")
                                                                   : QStringLiteral("clear"))
                             .arg(hex(this->GetBrushColor()), hex(this->GetPenColor())));
        Surface::RoundRect(X1, Y1, X2, Y2, CornerWidth, CornerHeight);
    }
    void Polygon(const QPolygon &Points) override
    {
        QStringList points;
        for (const QPoint &p : Points) {
            points.append(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));
        }
        calls.append(QStringLiteral("Polygon(") + points.join(u' ') + u')');
        Surface::Polygon(Points);
    }
    void TextOut(int X, int Y, const QString &Text) override
    {
        calls.append(textCall(X, Y, Text));
        texts.append({pageNow(),
                      X,
                      Y,
                      Text,
                      this->GetFontHeight(),
                      this->GetFontStyle().testFlag(fsBold)});
        Surface::TextOut(X, Y, Text);
    }
    void TextOutAngle(int X, int Y, int Angle, const QString &Text) override
    {
        turnedTexts.append({pageNow(), X, Y, Text, this->GetFontHeight(), false});
        Surface::TextOutAngle(X, Y, Angle, Text);
    }
    void StretchDraw(const QRect &Rect, const QImage &Graphic) override
    {
        pictures.append({pageNow(), Rect, Graphic.size()});
        Surface::StretchDraw(Rect, Graphic);
    }
    void FillRect(const QRect &Rect) override
    {
        if (this->GetBrushStyle() != bsClear) {
            calls.append(
                    QStringLiteral("FillRect(%1) %2").arg(edges(Rect), hex(this->GetBrushColor())));
        }
        Surface::FillRect(Rect);
    }
    void TextRect(const QRect &Rect, int X, int Y, const QString &Text) override
    {
        QString call = textCall(X, Y, Text);
        call.replace(0, int(qstrlen("TextOut(")), QStringLiteral("TextRect(") + edges(Rect) + u',');
        calls.append(call);
        texts.append({pageNow(),
                      X,
                      Y,
                      Text,
                      this->GetFontHeight(),
                      this->GetFontStyle().testFlag(fsBold)});
        Surface::TextRect(Rect, X, Y, Text);
    }
    void Draw(int X, int Y, const QImage &Graphic) override
    {
        QString call = QStringLiteral("Draw(%1,%2,%3,%4)")
                               .arg(X)
                               .arg(Y)
                               .arg(Graphic.width())
                               .arg(Graphic.height());
        if (!Graphic.text(QStringLiteral("name")).isEmpty()) {
            call += u' ' + Graphic.text(QStringLiteral("name"));
        }
        calls.append(call);
        Surface::Draw(X, Y, Graphic);
    }
    void GradientRect(const QRect &Rect, TColor C1, TColor C2, int Angle) override
    {
        calls.append(QStringLiteral("GradientRect(%1) %2 %3 %4")
                             .arg(edges(Rect), hex(C1), hex(C2))
                             .arg(Angle));
        Surface::GradientRect(Rect, C1, C2, Angle);
    }
    void DottedLine(int X1, int Y1, int X2, int Y2) override
    {
        calls.append(QStringLiteral("DottedLine(%1,%2,%3,%4) %5")
                             .arg(X1)
                             .arg(Y1)
                             .arg(X2)
                             .arg(Y2)
                             .arg(hex(this->GetPenColor())));
        m_penPos = QPoint(X2, Y2);
        Surface::DottedLine(X1, Y1, X2, Y2);
    }
    void DrawFocusFrame(const QRect &Rect) override
    {
        calls.append(QStringLiteral("FocusFrame(%1)").arg(edges(Rect)));
        Surface::DrawFocusFrame(Rect);
    }
    void DrawRadioCircle(int X, int Y, bool Checked) override
    {
        calls.append(QStringLiteral("RadioCircle(%1,%2)%3")
                             .arg(X)
                             .arg(Y)
                             .arg(Checked ? QStringLiteral(" checked") : QString()));
        Surface::DrawRadioCircle(X, Y, Checked);
    }
    void Draw3DFrame(const QRect &Rect, TColor TopLeft, TColor BottomRight) override
    {
        calls.append(QStringLiteral("Frame3D(%1) %2 %3")
                             .arg(edges(Rect), hex(TopLeft), hex(BottomRight)));
        Surface::Draw3DFrame(Rect, TopLeft, BottomRight);
    }
    void DrawControlBorder(const QRect &Rect, bool Error) override
    {
        calls.append(QStringLiteral("ControlBorder(%1)%2")
                             .arg(edges(Rect), Error ? QStringLiteral(" error") : QString()));
        Surface::DrawControlBorder(Rect, Error);
    }
    void DrawListImage(const TImageList &List, int Index, int X, int Y, bool Enabled) override
    {
        calls.append(QStringLiteral("ListImage(%1,%2,%3)%4")
                             .arg(Index)
                             .arg(X)
                             .arg(Y)
                             .arg(Enabled ? QString() : QStringLiteral(" disabled")));
        Surface::DrawListImage(List, Index, X, Y, Enabled);
    }

    static QString hex(TColor c)
    {
        return QString::number(c, 16).toUpper().rightJustified(6, u'0');
    }
    // "left,top,right,bottom" of a rectangle, right and bottom outside.
    static QString edges(const QRect &r)
    {
        return QStringLiteral("%1,%2,%3,%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.x() + r.width())
                .arg(r.y() + r.height());
    }
    static QString styleText(TFontStyles style)
    {
        QString s;
        s += style.testFlag(fsBold) ? QStringLiteral("B") : QString();
        s += style.testFlag(fsItalic) ? QStringLiteral("I") : QString();
        s += style.testFlag(fsUnderline) ? QStringLiteral("U") : QString();
        s += style.testFlag(fsStrikeOut) ? QStringLiteral("S") : QString();
        return s;
    }

private:
    int pageNow() const { return page ? page() : 0; }
    void setter(const QString &call)
    {
        if (recordSetters) {
            calls.append(call);
        }
    }
    QString textCall(int x, int y, const QString &text) const
    {
        return QStringLiteral("TextOut(%1,%2,\"%3\")").arg(x).arg(y).arg(text) + fontSettings();
    }
    // The text settings that differ from the defaults, each after a blank.
    QString fontSettings() const
    {
        QString call;
        if (this->GetFontHeight() != -11) {
            call += QStringLiteral(" h=") + QString::number(this->GetFontHeight());
        }
        if (this->GetFontName() != u"Arial") {
            call += QStringLiteral(" font=") + this->GetFontName();
        }
        if (this->GetFontColor() != 0) {
            call += QStringLiteral(" color=") + hex(this->GetFontColor());
        }
        if (this->GetFontStyle()) {
            call += QStringLiteral(" style=") + styleText(this->GetFontStyle());
        }
        if (this->GetSubSuper() == ssSubscript) {
            call += QStringLiteral(" sub");
        } else if (this->GetSubSuper() == ssSuperscript) {
            call += QStringLiteral(" super");
        }
        return call;
    }

    QPoint m_penPos;
};

// A surface with fixed metrics that draws nothing. A character is charWidth11 * |h| / 11
// units wide (7 for the default height -11; h is the font height of the script mode, two
// thirds in sub- and superscript), a text |h| high, whatever its characters. The font starts
// as "Arial" -11 black; Rectangle, Circle, Line, DrawMarkup, MarkupWidth and TextOutMarkup
// are the base class's own, RoundRect draws nothing.
class FixedMetricsCanvas : public TmyCanvas
{
public:
    explicit FixedMetricsCanvas(int charWidth11 = 7)
        : m_charWidth11(charWidth11)
    {
        m_font.Name = QStringLiteral("Arial");
    }

    int GetFontHeight() const override { return m_font.Height; }
    void SetFontHeight(int Value) override { m_font.Height = Value; }
    int GetFontSize() const override { return fontSizeFromHeight(m_font.Height, 96); }
    void SetFontSize(int Value) override { m_font.Height = fontHeightFromSize(Value, 96); }
    TColor GetFontColor() const override { return m_font.Color; }
    void SetFontColor(TColor Value) override { m_font.Color = Value; }
    QString GetFontName() const override { return m_font.Name; }
    void SetFontName(const QString &Name) override { m_font.Name = Name; }
    TFontStyles GetFontStyle() const override { return m_font.Style; }
    void SetFontStyle(TFontStyles Value) override { m_font.Style = Value; }
    TColor GetPenColor() const override { return m_pen.Color; }
    void SetPenColor(TColor Value) override { m_pen.Color = Value; }
    TPenStyle GetPenStyle() const override { return m_pen.Style; }
    void SetPenStyle(TPenStyle Value) override { m_pen.Style = Value; }
    int GetPenWidth() const override { return m_pen.Width; }
    void SetPenWidth(int Value) override { m_pen.Width = Value; }
    TColor GetBrushColor() const override { return m_brush.Color; }
    void SetBrushColor(TColor Value) override { m_brush.Color = Value; }
    TBrushStyle GetBrushStyle() const override { return m_brush.Style; }
    void SetBrushStyle(TBrushStyle Value) override { m_brush.Style = Value; }

    int TextWidth(const QString &Text) const override
    {
        const int h = GetSubSuper() == ssNormal ? m_font.Height : m_font.Height * 2 / 3;
        return int(Text.size()) * (std::abs(h) * m_charWidth11 / 11);
    }
    int TextHeight(const QString &) const override { return std::abs(m_font.Height); }
    void RoundRect(int, int, int, int, int, int) override { }

private:
    int m_charWidth11;
    CanvasFont m_font;
    CanvasPen m_pen;
    CanvasBrush m_brush;
};

// The recording surface of painting tests: fixed metrics, every call recorded.
using RecordingCanvas = Recording<FixedMetricsCanvas>;

} // namespace frigano::test
