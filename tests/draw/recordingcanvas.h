#pragma once

#include "draw/canvas.h"

#include <QString>
#include <QStringList>

#include <cstdlib>

namespace frigano::test {

// A drawing surface with fixed metrics that records what is drawn on it. A character is
// charWidth11 * |h| / 11 units wide (7 for the default height -11; h is the font height of
// the script mode, two thirds in sub- and superscript), a text |h| high, whatever its
// characters. Rectangle, Circle, Line, DrawMarkup, MarkupWidth and TextOutMarkup are the
// base class's own.
// A text call is recorded as TextOut(x,y,"text") followed by the settings that differ from
// the defaults ("Arial", -11, black, plain, normal script): " h=-7", " font=Symbol",
// " color=0000FF" (BBGGRR), " style=B" / "I" / "U" / "S", " sub" / " super".
class RecordingCanvas : public TmyCanvas
{
public:
    explicit RecordingCanvas(int charWidth11 = 7)
        : m_charWidth11(charWidth11)
    {
        m_font.Name = QStringLiteral("Arial");
    }

    QStringList calls;
    // When set, every setter is recorded too ("SetPenColor 0000FF" ...).
    bool recordSetters = false;

    int GetFontHeight() const override { return m_font.Height; }
    void SetFontHeight(int Value) override
    {
        setter(QStringLiteral("SetFontHeight ") + QString::number(Value));
        m_font.Height = Value;
    }
    int GetFontSize() const override { return fontSizeFromHeight(m_font.Height, 96); }
    void SetFontSize(int Value) override
    {
        setter(QStringLiteral("SetFontSize ") + QString::number(Value));
        m_font.Height = fontHeightFromSize(Value, 96);
    }
    TColor GetFontColor() const override { return m_font.Color; }
    void SetFontColor(TColor Value) override
    {
        setter(QStringLiteral("SetFontColor ") + hex(Value));
        m_font.Color = Value;
    }
    QString GetFontName() const override { return m_font.Name; }
    void SetFontName(const QString &Name) override
    {
        setter(QStringLiteral("SetFontName ") + Name);
        m_font.Name = Name;
    }
    TFontStyles GetFontStyle() const override { return m_font.Style; }
    void SetFontStyle(TFontStyles Value) override
    {
        setter(QStringLiteral("SetFontStyle ") + styleText(Value));
        m_font.Style = Value;
    }
    TColor GetPenColor() const override { return m_pen.Color; }
    void SetPenColor(TColor Value) override
    {
        setter(QStringLiteral("SetPenColor ") + hex(Value));
        m_pen.Color = Value;
    }
    int GetPenWidth() const override { return m_pen.Width; }
    void SetPenWidth(int Value) override
    {
        setter(QStringLiteral("SetPenWidth ") + QString::number(Value));
        m_pen.Width = Value;
    }
    TColor GetBrushColor() const override { return m_brush.Color; }
    void SetBrushColor(TColor Value) override
    {
        setter(QStringLiteral("SetBrushColor ") + hex(Value));
        m_brush.Color = Value;
    }
    TBrushStyle GetBrushStyle() const override { return m_brush.Style; }
    void SetBrushStyle(TBrushStyle Value) override
    {
        setter(QStringLiteral("SetBrushStyle ") + QString::number(int(Value)));
        m_brush.Style = Value;
    }

    void MoveTo(int X, int Y) override { record(QStringLiteral("MoveTo(%1,%2)").arg(X).arg(Y)); }
    void LineTo(int X, int Y) override { record(QStringLiteral("LineTo(%1,%2)").arg(X).arg(Y)); }
    // With the fill: brush style solid (or clear) and the brush colour, then the pen colour.
    void Ellipse(int X1, int Y1, int X2, int Y2) override
    {
        record(QStringLiteral("Ellipse(%1,%2,%3,%4) %5 fill=%6 pen=%7")
                       .arg(X1)
                       .arg(Y1)
                       .arg(X2)
                       .arg(Y2)
                       .arg(m_brush.Style == bsSolid ? QStringLiteral("solid")
                                                     : QStringLiteral("clear"))
                       .arg(hex(m_brush.Color), hex(m_pen.Color)));
    }
    void TextOut(int X, int Y, const QString &Text) override
    {
        QString call = QStringLiteral("TextOut(%1,%2,\"%3\")").arg(X).arg(Y).arg(Text);
        if (m_font.Height != -11) {
            call += QStringLiteral(" h=") + QString::number(m_font.Height);
        }
        if (m_font.Name != u"Arial") {
            call += QStringLiteral(" font=") + m_font.Name;
        }
        if (m_font.Color != 0) {
            call += QStringLiteral(" color=") + hex(m_font.Color);
        }
        if (m_font.Style) {
            call += QStringLiteral(" style=") + styleText(m_font.Style);
        }
        if (GetSubSuper() == ssSubscript) {
            call += QStringLiteral(" sub");
        } else if (GetSubSuper() == ssSuperscript) {
            call += QStringLiteral(" super");
        }
        record(call);
    }
    int TextWidth(const QString &Text) const override
    {
        const int h = GetSubSuper() == ssNormal ? m_font.Height : m_font.Height * 2 / 3;
        return int(Text.size()) * (std::abs(h) * m_charWidth11 / 11);
    }
    int TextHeight(const QString &) const override { return std::abs(m_font.Height); }

    static QString hex(TColor c)
    {
        return QString::number(c, 16).toUpper().rightJustified(6, u'0');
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
    void record(const QString &call) { calls.append(call); }
    void setter(const QString &call)
    {
        if (recordSetters) {
            calls.append(call);
        }
    }

    int m_charWidth11;
    CanvasFont m_font;
    CanvasPen m_pen;
    CanvasBrush m_brush;
};

} // namespace frigano::test
