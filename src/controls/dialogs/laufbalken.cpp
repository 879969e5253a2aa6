/*
 * Draws the progress bar and holds its settings. Each setter stores its value and asks for a
 * repaint. paintEvent wraps a QPainter in a TCanvasOri with the widget's font and passes it to
 * Paint. SetPro can also let pending events run, limited by clock() to once every 50 ms, so a loop
 * that reports progress often keeps the window responsive without processing events on each step.
 */
#include "laufbalken.h"

#include "controls/dialogs/logic/laufbalkenrules.h"
#include "waitmessages.h"

#include "draw/canvas.h"
#include "draw/stil.h"
#include "base/clock.h"
#include "base/numeric.h"

#include <QPainter>

namespace frigano {

namespace {

// Milliseconds from clock(); SetPro's 50 ms limit follows whatever clock that returns.
qint64 nowMs()
{
    return clock().now().toMSecsSinceEpoch();
}

} // namespace

TLaufbalken::TLaufbalken(QWidget *Owner)
    : QWidget(Owner)
    , m_lastProcessing(nowMs())
{
    // Qt does not erase the widget before paintEvent, so Paint has to cover the rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 20);
}

TLaufbalken::~TLaufbalken() = default;

void TLaufbalken::SetPro(double Value)
{
    if (nearlyEqual(Value, m_pro, 0.0)) {
        return;
    }
    m_pro = Value;
    update();
    if (m_doProcessMessages) {
        const qint64 now = nowMs();
        // Example: the last processing was at 1000 ms. A value set at 1030 only repaints; one set
        // at 1060 also processes events and moves the mark to 1060.
        if (now - m_lastProcessing >= 50) {
            processWaitMessages(UserInput::Held);
            m_lastProcessing = now;
        }
    }
}

void TLaufbalken::SetFarbeHintergrund(TColor Value)
{
    m_farbeHintergrund = Value;
    update();
}

void TLaufbalken::SetFarbeFont(TColor Value)
{
    m_farbeFont = Value;
    update();
}

void TLaufbalken::SetFarbeLinks(TColor Value)
{
    m_farbeLinks = Value;
    update();
}

void TLaufbalken::SetFarbeRechts(TColor Value)
{
    m_farbeRechts = Value;
    update();
}

void TLaufbalken::SetRahmen(bool Value)
{
    m_rahmen = Value;
    update();
}

void TLaufbalken::SetShowText(bool Value)
{
    m_showText = Value;
    update();
}

void TLaufbalken::Paint(TmyCanvas &Canvas)
{
    // Writes the shown value back, so Pro() reads 0 once a value of 2 or more, or one that is not
    // finite, has been painted.
    m_pro = LaufbalkenShownPro(m_pro);
    QRect area = rect();
    if (m_rahmen) {
        Canvas.SetBrushStyle(bsClear);
        Canvas.SetPenColor(currentStil().FarbeEditRahmen);
        Canvas.Rectangle(area.x(), area.y(), area.x() + area.width(), area.y() + area.height());
        // Keeps the one-pixel frame out of the fill and out of the text clipping.
        area.adjust(1, 1, -1, -1);
    }
    const int fillEnd = LaufbalkenFillEnd(area, m_pro);
    if (QPainter *painter = Canvas.Handle(); painter && fillEnd > area.x()) {
        // Two halves whose gradients mirror each other at the middle line.
        const int upper = area.height() / 2;
        const int fillWidth = fillEnd - area.x();
        GradientRect(*painter,
                     m_farbeLinks,
                     m_farbeRechts,
                     QRect(area.x(), area.y(), fillWidth, upper),
                     180);
        GradientRect(*painter,
                     m_farbeLinks,
                     m_farbeRechts,
                     QRect(area.x(), area.y() + upper, fillWidth, area.height() - upper),
                     0);
    }
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(m_farbeHintergrund);
    Canvas.FillRect(QRect(fillEnd, area.y(), area.x() + area.width() - fillEnd, area.height()));
    if (!m_showText) {
        return;
    }
    const QString text = LaufbalkenText(m_pro);
    const int textWidth = Canvas.TextWidth(text);
    const int x = (width() - textWidth) / 2;
    const int y = (height() - Canvas.TextHeight(text)) / 2;
    Canvas.SetBrushStyle(bsClear);
    // Text that starts right of the fill's end lies wholly on the background, so it is drawn once
    // in FarbeFont.
    if (fillEnd < x) {
        Canvas.SetFontColor(m_farbeFont);
        Canvas.TextOut(x, y, text);
        return;
    }
    // Otherwise the text is drawn twice: first whole in the background colour, then again clipped
    // to the part from fillEnd rightwards in FarbeFont. Letters over the gradient keep
    // FarbeHintergrund and the rest turn FarbeFont.
    Canvas.SetFontColor(m_farbeHintergrund);
    Canvas.TextRect(area, x, y, text);
    Canvas.SetFontColor(m_farbeFont);
    Canvas.TextRect(QRect(fillEnd, area.y(), textWidth, area.height()), x, y, text);
}

void TLaufbalken::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TCanvasOri canvas(&painter);
    CanvasFont font;
    font.Name = this->font().family();
    const int points = this->font().pointSize();
    // QFont::pointSize is -1 for a font set in pixels; in that case the pixel size is passed
    // negated instead.
    font.Height = points > 0 ? fontHeightFromSize(points, logicalDpiY())
                             : -this->font().pixelSize();
    canvas.SetFont(font);
    Paint(canvas);
}

} // namespace frigano
