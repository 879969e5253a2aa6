/*
 * Implements the owner-drawn check box. Every state change passes through SetState, which
 * normalises the value with CheckBoxState, applies AllDisable to the parent's other direct
 * children and repaints. A mouse click, Space or the caption's accelerator all end in Click, which
 * steps the state with CheckBoxClickState before the base Click runs. AdjustSize takes its size
 * from CheckBoxAutoSize and reruns when the caption, image or font changes. Paint draws the box,
 * then an optional image, then the caption.
 */
#include "mycheckbox.h"

#include "controls/choice/logic/choicerules.h"

#include "draw/colors.h"
#include "draw/controldraw.h"
#include "draw/stil.h"
#include "base/bildnamen.h"
#include "base/textcollector.h"

#include <QPainter>

namespace frigano {

TMyCheckbox::TMyCheckbox(QWidget *Owner)
    : TMyControl(Owner)
{
    SetTransparent(true);
    SetHoverRepaint(true);
    resize(30, 14);
    SetAutosize(true);
    // AdjustSize returns early without Autosize, so it runs only after the switch above; with no
    // caption and no image the 30 x 14 becomes 19 x 17.
    AdjustSize();
}

TMyCheckbox::~TMyCheckbox() = default;

void TMyCheckbox::SetCaption(const QString &Value)
{
    TMyControl::SetCaption(TranslateText(Value, QString(), this));
    AdjustSize();
}

void TMyCheckbox::SetState(int Value)
{
    // With AllowGrayed off, a Value of 2 is stored as 1; if that equals the current state,
    // siblings are not touched and nothing repaints.
    const int state = CheckBoxState(Value, m_allowGrayed);
    if (state == m_state) {
        return;
    }
    m_state = state;
    // Only direct children of the parent other than windows are switched, and a greyed state (2)
    // disables them just as checked does.
    if (m_allDisable && parentWidget()) {
        const QList<QWidget *> siblings
                = parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *w : siblings) {
            if (w != this && !w->isWindow()) {
                SetControlEnabled(w, state == 0);
            }
        }
    }
    update();
}

void TMyCheckbox::SetChecked(bool Value)
{
    SetState(Value ? 1 : 0);
    update();
}

void TMyCheckbox::SetImage(tbild Value)
{
    if (m_image != Value) {
        m_image = Value;
        AdjustSize();
        update();
    }
}

void TMyCheckbox::SetAlignment(TAlignment Value)
{
    if (m_alignment != Value) {
        m_alignment = Value;
        update();
    }
}

void TMyCheckbox::AdjustSize()
{
    if (!Autosize()) {
        return;
    }
    // For example, a caption 40 pixels wide, a font height of 13 and no image give 57 by 16.
    const QSize size = CheckBoxAutoSize(!Caption().isEmpty(),
                                        TextWidthW(Caption()),
                                        fontMetrics().height(),
                                        m_image != bi_none);
    if (size != this->size()) {
        resize(size);
    }
}

void TMyCheckbox::FontChanged()
{
    AdjustSize();
}

void TMyCheckbox::Click(QObject *Sender)
{
    // The state is stepped before the base Click so its handlers already see the new value.
    SetState(CheckBoxClickState(m_state, m_allowGrayed));
    TMyControl::Click(Sender);
}

void TMyCheckbox::KeyPress(QObject *Sender, QChar &Key)
{
    // Space toggles and is still passed on to the base handler.
    if (Key == u' ') {
        Click(this);
    }
    TMyControl::KeyPress(Sender, Key);
}

bool TMyCheckbox::DialogChar(QChar Key)
{
    const QChar accel = AccelChar(Caption());
    // The accelerator is compared ignoring case; returning false leaves the key to other controls.
    if (accel.isNull() || accel.toLower() != Key.toLower() || !isEnabled() || !isVisible()) {
        return false;
    }
    setFocus(Qt::ShortcutFocusReason);
    Click(this);
    return true;
}

void TMyCheckbox::Paint(QPainter &Canvas)
{
    TMyControl::Paint(Canvas);
    Canvas.setFont(font());
    const bool enabled = isEnabled();
    int boxX = 0;
    int textStart = 15;
    if (m_alignment == taLeftJustify) {
        // A width of 80 puts the 17-pixel box cell at x 63, with the caption starting at 0.
        boxX = width() - 17;
        textStart = 0;
    }
    // The box is centred vertically: a height of 17 gives y 2; states 1 and 2 both draw the mark,
    // and hover or focus highlights it.
    DrawCheckBox(Canvas,
                 boxX,
                 (height() - 13) / 2,
                 m_state == 1 || m_state == 2,
                 enabled,
                 IsFocused() || MouseInside());
    const TImageList &list = currentStil().Bilder16;
    const int image = ImageIndexOfBild(m_image);
    if (image >= 0 && !list.Images.isEmpty()) {
        // The image's cell is filled with the parent's colour before the image is drawn on it.
        Canvas.fillRect(QRect(textStart, 0, list.Width, list.Height),
                        toQColor(ParentBackColor(parentWidget())));
        DrawListImage(list, image, Canvas, textStart, 0, enabled);
        // With a 16-pixel list the caption moves from x 15 to 33.
        textStart += list.Width + 2;
    }
    if (!Caption().isEmpty()) {
        Canvas.setPen(toQColor(currentStil().FarbeButtonText));
        CanvasTextOutAccelW(Canvas, textStart, 2, Caption(), true);
        // The focus frame is drawn only when there is a caption.
        if (IsFocused()) {
            DrawFocusFrame(Canvas, rect());
        }
    }
}

} // namespace frigano
