/*
 * Implements the group frame. Layout follows one path: GetInnerRect (GroupBoxInnerRect) feeds
 * updateInnerRect, which turns it into contents margins and realigns the children; caption,
 * border, caption font increment, image and font changes all rerun it. SetCheckbox optionally
 * creates a caption check box whose clicks go through checkBoxClick into SetChecked, where
 * m_fromCheckBox stops the value being written back. When the box is created while hidden,
 * m_syncPending defers enabling the children until showEvent.
 */
#include "mygroupbox.h"

#include "controls/choice/logic/choicerules.h"
#include "mycheckbox.h"

#include "controls/core/align.h"

#include "draw/canvas.h"
#include "draw/colors.h"
#include "draw/controldraw.h"
#include "draw/stil.h"
#include "base/bildnamen.h"
#include "base/textcollector.h"

#include <QEvent>
#include <QPainter>

#include <cstdlib>

namespace frigano {

TMyGroupBox::TMyGroupBox(QWidget *Owner)
    : TMyControl(Owner)
{
    SetTabStop(false);
    TMyControl::SetBorderStyle(bsSingle);
    resize(130, 100);
    // Sets the margins for the default single border with an empty caption, i.e. 3 on each side.
    updateInnerRect();
}

TMyGroupBox::~TMyGroupBox() = default;

void TMyGroupBox::SetCaption(const QString &Value)
{
    TMyControl::SetCaption(TranslateText(Value, QString(), this));
    updateInnerRect();
}

void TMyGroupBox::SetBorderstyle(TBorderStyle Value)
{
    SetBorderStyle(Value);
    updateInnerRect();
}

void TMyGroupBox::SetBorderstyleTop(bool Value)
{
    m_borderstyleTop = Value;
    update();
}

void TMyGroupBox::SetCaptionFontInc(int Value)
{
    m_captionFontInc = Value;
    updateInnerRect();
    update();
}

void TMyGroupBox::SetImage(tbild Value)
{
    m_image = Value;
    updateInnerRect();
    update();
}

void TMyGroupBox::SetFehler(bool Value)
{
    m_fehler = Value;
    update();
}

QFont TMyGroupBox::captionFont() const
{
    QFont f = font();
    // The font's height is taken as a magnitude, and the result is at least 1 pixel: a height of
    // 13 with increment 3 gives 16, and an increment of -20 gives 1.
    f.setPixelSize(std::max(std::abs(CanvasFontOf(f).Height) + m_captionFontInc, 1));
    return f;
}

QRect TMyGroupBox::GetInnerRect() const
{
    const TImageList &list = currentStil().Bilder16;
    // Uses the same test as Paint, so an image is counted only when it maps to an index and the
    // style's list is not empty.
    const bool hasImage = ImageIndexOfBild(m_image) >= 0 && !list.Images.isEmpty();
    return GroupBoxInnerRect(rect(),
                             BorderStyle() == bsSingle,
                             hasImage ? list.Height : 0,
                             Caption().isEmpty() ? 0 : QFontMetrics(captionFont()).height());
}

void TMyGroupBox::updateInnerRect()
{
    const QRect inner = GetInnerRect();
    // QRect::right() is left + width - 1, hence the extra -1: at 130 x 100 with a border, inner
    // right 126 gives a right margin of 3; negative margins are clamped to 0.
    setContentsMargins(inner.left(),
                       inner.top(),
                       std::max(width() - inner.right() - 1, 0),
                       std::max(height() - inner.bottom() - 1, 0));
    RealignChildren(this);
}

void TMyGroupBox::SetCheckbox(bool Value)
{
    m_checkbox = Value;
    SetTabStop(false);
    if (!Value) {
        // When no box exists the delete does nothing; the QPointer nulls itself once the box is
        // destroyed, so turning Checkbox on again creates a fresh one.
        delete m_captionCheckBox;
        return;
    }
    if (!m_captionCheckBox) {
        auto *box = new TMyCheckbox(this);
        box->SetAutosize(false);
        // The fixed 18-pixel width matches Paint, where the caption then starts at 18 + 14 = 32.
        box->setGeometry(10, 0, 18, 17);
        box->SetTabStop(true);
        box->SetChecked(m_checked);
        box->OnClick = [this](QObject *) { checkBoxClick(); };
        m_captionCheckBox = box;
        // While hidden, the children's enabling waits for showEvent.
        m_syncPending = true;
        if (isVisible()) {
            box->show();
            m_syncPending = false;
            // Applies m_checked to the children now; since the value is unchanged, OnCheckboxClick
            // does not fire.
            SetChecked(m_checked);
        }
    }
}

void TMyGroupBox::checkBoxClick()
{
    // The flag stops SetChecked from writing the value back into the box that produced it.
    m_fromCheckBox = true;
    SetChecked(m_captionCheckBox->Checked());
    m_fromCheckBox = false;
}

void TMyGroupBox::SetChecked(bool Value)
{
    if (!m_checkbox) {
        m_checked = false;
        return;
    }
    const bool changed = m_checked != Value;
    m_checked = Value;
    if (!m_fromCheckBox && m_captionCheckBox) {
        m_captionCheckBox->SetChecked(Value);
    }
    // Runs even when the value is unchanged; the caption box is itself a child and is disabled
    // here, hence the re-enable below.
    EnableChildren(this, Value);
    if (m_captionCheckBox) {
        m_captionCheckBox->SetEnabled(true);
    }
    if (changed && OnCheckboxClick) {
        OnCheckboxClick(this);
    }
}

void TMyGroupBox::SetEnabled(bool Value)
{
    if (m_checkbox) {
        // Children are enabled only when the box is enabled and the check box is checked.
        EnableChildren(this, Value && m_checked);
        if (m_captionCheckBox) {
            m_captionCheckBox->SetEnabled(Value);
        }
    } else if (m_enablesub) {
        EnableChildren(this, Value);
    }
    update();
    TMyControl::SetEnabled(Value);
}

void TMyGroupBox::EnableChildren(QWidget *Control, bool Value)
{
    const QList<QWidget *> children = Control->findChildren<QWidget *>(QString(),
                                                                       Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow()) {
            continue;
        }
        // A child's own children are handled before the child itself.
        if (!child->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) {
            EnableChildren(child, Value);
        }
        SetControlEnabled(child, Value);
    }
}

void TMyGroupBox::showEvent(QShowEvent *e)
{
    // Covers a check box created before the first show.
    if (m_syncPending) {
        m_syncPending = false;
        SetChecked(m_checked);
    }
    TMyControl::showEvent(e);
}

void TMyGroupBox::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange) {
        // A new font changes the caption's height and so the inner rectangle's top.
        updateInnerRect();
    }
    TMyControl::changeEvent(e);
}

void TMyGroupBox::Paint(QPainter &Canvas)
{
    // The background takes the parent's colour before the base paints it.
    SetColor(ParentBackColor(parentWidget()));
    TMyControl::Paint(Canvas);
    const TStil &stil = currentStil();
    int start = m_captionCheckBox ? m_captionCheckBox->width() + 14 : 10;
    const QFont f = captionFont();
    Canvas.setFont(f);
    // The frame's top runs through the caption's middle: a 16-pixel caption font gives y 9;
    // without a caption it sits at 0.
    const int y = Caption().isEmpty() ? 0 : (f.pixelSize() + 1) / 2 + 1;
    if (BorderStyle() == bsNone) {
        return;
    }
    const int first = start;
    const bool enabled = isEnabled();
    const TImageList &list = stil.Bilder16;
    const int image = ImageIndexOfBild(m_image);
    const bool hasImage = image >= 0 && !list.Images.isEmpty();
    const int imageStart = start;
    if (hasImage) {
        start += list.Width + 4;
    }
    const int captionStart = start;
    if (!Caption().isEmpty()) {
        start += CanvasTextWidthW(Canvas, Caption()) + 4;
    }
    // start already includes the check box, so the box alone does not count as drawn: with only
    // the box, start stays 32 and the top line is continuous.
    const bool drawn = start != first;
    if (m_borderstyleTop) {
        const TColor color = m_fehler ? stil.FarbeAkzent : stil.FarbeRahmen;
        if (drawn) {
            // The line breaks between x 8 and start to leave room for the image and caption.
            CanvasLineColored(Canvas, 0, y, 8, y, color);
            CanvasLineColored(Canvas, start, y, width() - 2, y, color);
        } else {
            CanvasLineColored(Canvas, 0, y, width() - 2, y, color);
        }
    } else {
        DrawControlBorder(Canvas,
                          QRect(0, y, width(), height() - y),
                          false,
                          drawn ? 8 : 0,
                          drawn ? start : 0,
                          m_fehler);
        if (drawn && !stil.Modern) {
            // The classic frame has no gap: the caption's place is cleared.
            Canvas.fillRect(QRect(8, 0, start - 8, y + 2), toQColor(Color()));
        }
    }
    // Image and caption go on top of the frame's gap.
    if (hasImage) {
        DrawListImage(list, image, Canvas, imageStart, 0, enabled);
    }
    if (!Caption().isEmpty()) {
        // When disabled, the caption uses the system's grey text instead of FarbeRahmen2.
        Canvas.setPen(toQColor(enabled ? stil.FarbeRahmen2 : TColor(clGrayText)));
        TextOutW(Canvas, captionStart, 0, Caption());
    }
}

} // namespace frigano
