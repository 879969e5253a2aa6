/*
 * Stores a label's caption, layout and look, repaints on each change, and keeps the label's size
 * in step with the caption. Measure lays the caption out on a canvas without a painter and resizes
 * the label to fit. Painting hands a LabelLook to DrawLabelCaption and adds the click marker. A
 * label not yet measured is measured when it is shown or its Height is asked for, and a font
 * change measures again.
 */
#include "mylabel.h"

#include "controls/core/clickevents.h"
#include "controls/core/mycontrol.h"

#include "draw/canvas.h"
#include "draw/markup.h"
#include "base/rangeerror.h"
#include "base/textcollector.h"

#include <QEvent>
#include <QPainter>

#include <cstdlib>

namespace frigano {

namespace {

constexpr int kCaptionXValues = 10;

} // namespace

TMyLabel::TMyLabel(QWidget *Owner)
    : QWidget(Owner)
    , m_caption(QStringLiteral("TMyLabel"))
    , m_captionXValues(kCaptionXValues)
{
    SetIsLabel(this, true);
    new ClickEvents(this, OnClick, OnDblClick);
    setFocusPolicy(Qt::NoFocus);
    resize(50, 20);
}

TMyLabel::~TMyLabel() = default;

void TMyLabel::SetCaption(const QString &Value)
{
    const QString text = Value.contains(QStringLiteral("%a"))
                                 ? TranslateText(Value, QString(), this)
                                 : Value;
    // Compared after translation, so a "%a" text that translates to the current caption changes
    // nothing.
    if (text == m_caption) {
        return;
    }
    m_caption = text;
    m_needsMeasure = true;
    Measure();
    update();
}

void TMyLabel::SetCaptionX(const QString &Value)
{
    m_captionX = Value;
    // Uses the values set so far; a value changed later shows only after SetCaptionX runs again.
    SetCaption(CaptionFromX(Value, m_captionXValues));
}

QString TMyLabel::CaptionXValue(int Index) const
{
    if (Index < 0 || Index >= kCaptionXValues) {
        throw RangeError(QStringLiteral("CaptionXValues[%1]").arg(Index));
    }
    return m_captionXValues.at(Index);
}

void TMyLabel::SetCaptionXValue(int Index, const QString &Value)
{
    if (Index < 0 || Index >= kCaptionXValues) {
        throw RangeError(QStringLiteral("CaptionXValues[%1]").arg(Index));
    }
    m_captionXValues[Index] = Value;
}

void TMyLabel::SetAutosize(bool Value)
{
    m_autosize = Value;
    if (Value) {
        m_autoheight = false;
        // Measured at once only when not aligned top, bottom or client; switching off keeps the
        // current size.
        if (alignedFree()) {
            Measure();
        }
    }
    update();
}

void TMyLabel::SetAutoheight(bool Value)
{
    m_autoheight = Value;
    if (Value) {
        m_autosize = false;
        if (alignedFree()) {
            Measure();
        }
    }
    update();
}

void TMyLabel::SetAlignment(TAlignment Value)
{
    if (m_alignment != Value) {
        m_alignment = Value;
        update();
    }
}

void TMyLabel::SetSchatten(bool Value)
{
    if (m_schatten != Value) {
        m_schatten = Value;
        update();
    }
}

void TMyLabel::SetClickmarker(bool Value)
{
    if (m_clickmarker != Value) {
        m_clickmarker = Value;
        update();
    }
}

void TMyLabel::SetFontColor(TColor Value)
{
    if (m_fontColor != Value) {
        m_fontColor = Value;
        update();
    }
}

bool TMyLabel::Enabled() const
{
    return OwnEnabled(this);
}

void TMyLabel::SetEnabled(bool Value)
{
    setEnabled(Value);
    update();
}

int TMyLabel::Height()
{
    // A label not measured yet, e.g. never shown, is sized before its height is read.
    if (m_autosize && m_needsMeasure) {
        Measure();
    }
    return height();
}

bool TMyLabel::alignedFree() const
{
    const TAlign a = Align();
    return a == alNone || a == alLeft || a == alRight;
}

void TMyLabel::Measure()
{
    // Cleared first, so a label without Autosize or Autoheight also counts as measured.
    m_needsMeasure = false;
    if (!m_autosize && !m_autoheight) {
        return;
    }
    TCanvasOri canvas;
    canvas.SetFont(CanvasFontOf(font(), m_fontColor));
    QSize size = LayoutText(canvas, m_caption, width(), m_autosize, LabelLayoutMode::Measure);
    // The paint's own sizing of a one-line caption; a caption with line breaks keeps the
    // height of all its lines.
    if (m_autosize && alignedFree() && !m_caption.contains(u'\r')) {
        // E.g. a markup width of 10 and a height of 13 give 17 x 15.
        size = QSize(std::max(MarkupTextWidth(&canvas, m_caption), 15) + 2,
                     MarkupTextHeight(&canvas, m_caption) + 2);
    }
    if (size != this->size()) {
        resize(size);
    }
}

void TMyLabel::paintEvent(QPaintEvent *)
{
    if (isHidden()) {
        return;
    }
    QPainter painter(this);
    TCanvasOri canvas(&painter);
    LabelLook look;
    look.caption = m_caption;
    look.width = width();
    look.autosize = m_autosize;
    look.alignment = m_alignment;
    look.enabled = isEnabled();
    look.schatten = m_schatten;
    look.font = CanvasFontOf(font(), m_fontColor);
    DrawLabelCaption(canvas, look);
    const QWidget *parent = parentWidget();
    // No marker inside a radio button or check box, matched by their qualified class names, and
    // none without an OnClick handler.
    if (m_clickmarker && OnClick
        && !(parent
             && (parent->inherits("frigano::TMyRadioButton")
                 || parent->inherits("frigano::TMyCheckbox")))) {
        painter.fillRect(LabelClickMarker(std::abs(look.font.Height)), toQColor(clYellow));
    }
    m_needsMeasure = false;
}

void TMyLabel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange) {
        // A new font changes the caption's measures, so the size is taken again.
        Measure();
    }
    QWidget::changeEvent(e);
}

void TMyLabel::showEvent(QShowEvent *e)
{
    // Measures a label not measured yet, before it is first painted.
    if (m_needsMeasure) {
        Measure();
    }
    QWidget::showEvent(e);
}

} // namespace frigano
