/*
 * Implements the owner-drawn radio button. SetChecked enforces exclusivity by walking the parent's
 * direct children, then reruns syncTabStops, which gives StrongFocus or ClickFocus to each button
 * of tabSet according to RadioButtonTabStop. Focus drives selection: focusInEvent records whether
 * the mouse caused it, FocusGained checks the button only for non-mouse focus, and Click marks
 * itself as mouse focus before focusing, so a click checks once. KeyDown moves through the
 * enabled, shown buttons of the set with RadioButtonArrowTarget. Sizes come from
 * RadioButtonAutoSize whenever the caption, font, image or size changes.
 */
#include "myradiobutton.h"

#include "controls/choice/logic/choicerules.h"

#include "draw/colors.h"
#include "draw/controldraw.h"
#include "base/bildnamen.h"

#include <QFocusEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace frigano {

TMyRadioButton::TMyRadioButton(QWidget *Owner)
    : TMyControl(Owner)
{
    SetTransparent(true);
    SetHoverRepaint(true);
    resize(60, 14);
    SetAutosize(true);
    // Resyncs the parent's set so the new unchecked button takes its place in the focus policies.
    syncTabStops();
}

TMyRadioButton::~TMyRadioButton() = default;

void TMyRadioButton::SetChecked(bool Value)
{
    // Unchecking touches no other button.
    m_checked = Value;
    if (Value && parentWidget()) {
        const QList<QWidget *> siblings
                = parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *w : siblings) {
            if (w == this) {
                continue;
            }
            // Matches exact classes only, so subclasses of either class are left alone here.
            if (w->metaObject() == &TMyRadioButton::staticMetaObject) {
                auto *other = static_cast<TMyRadioButton *>(w);
                if (other->m_checked) {
                    // Set directly, so the other button fires no OnClick; syncTabStops below
                    // updates the whole set.
                    other->m_checked = false;
                    other->update();
                }
            } else if (w->metaObject() == &QRadioButton::staticMetaObject) {
                // A plain radio button of an exclusive group keeps its check otherwise.
                auto *plain = static_cast<QRadioButton *>(w);
                const bool exclusive = plain->autoExclusive();
                plain->setAutoExclusive(false);
                plain->setChecked(false);
                plain->setAutoExclusive(exclusive);
            }
        }
    }
    syncTabStops();
    if (Value && OnClick) {
        OnClick(this);
    }
    update();
}

void TMyRadioButton::SetTabStop(bool Value)
{
    m_tabStop = Value;
    TMyControl::SetTabStop(Value);
    syncTabStops();
}

QList<TMyRadioButton *> TMyRadioButton::tabSet() const
{
    QList<TMyRadioButton *> set;
    if (!parentWidget()) {
        return set;
    }
    // Unlike SetChecked, qobject_cast also accepts subclasses; the order is the parent's child
    // order.
    for (QObject *o : parentWidget()->children()) {
        auto *b = qobject_cast<TMyRadioButton *>(o);
        if (b && b->m_tabStop) {
            set.append(b);
        }
    }
    return set;
}

void TMyRadioButton::syncTabStops()
{
    const QList<TMyRadioButton *> set = tabSet();
    const bool checked = std::any_of(set.begin(), set.end(), [](const TMyRadioButton *b) {
        return b->m_checked;
    });
    for (TMyRadioButton *b : set) {
        // For three buttons with the second checked, only the second gets StrongFocus; with none
        // checked, all three do.
        b->setFocusPolicy(RadioButtonTabStop(b->m_checked, checked) ? Qt::StrongFocus
                                                                    : Qt::ClickFocus);
    }
}

void TMyRadioButton::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TMyControl::KeyDown(Sender, Key, Shift);
    // A Key of 0 was already consumed by the base handling.
    if (Key == 0 || !m_tabStop) {
        return;
    }
    QList<TMyRadioButton *> set;
    for (TMyRadioButton *b : tabSet()) {
        // Disabled or hidden buttons are skipped, except this one so it has an index: with A, B
        // (disabled), C, Down on A goes to C.
        if (b == this || (b->isEnabled() && !b->isHidden())) {
            set.append(b);
        }
    }
    const int ziel = RadioButtonArrowTarget(int(set.indexOf(this)), int(set.size()), Key);
    if (ziel < 0) {
        return;
    }
    // Consumes the arrow key.
    Key = 0;
    TMyRadioButton *b = set.at(ziel);
    if (b != this) {
        b->setFocus(Qt::OtherFocusReason);
        // If gaining the focus already checked it, it is not checked a second time.
        if (!b->m_checked) {
            b->SetChecked(true);
        }
    }
}

void TMyRadioButton::SetCenterVertikal(bool Value)
{
    m_centerVertikal = Value;
    update();
}

void TMyRadioButton::SetBild(tbild Value)
{
    m_bild = Value;
    AdjustSize();
    update();
}

void TMyRadioButton::SetImageindex(int Value)
{
    // Ignored while Bild is set.
    if (m_bild == bi_none) {
        m_imageindex = Value;
        update();
    }
}

void TMyRadioButton::SetImages(const TImageList *Value)
{
    m_images = Value;
    AdjustSize();
    update();
}

const TImageList &TMyRadioButton::imageList() const
{
    return m_images ? *m_images : currentStil().Bilder16;
}

int TMyRadioButton::shownImage() const
{
    return m_bild != bi_none ? ImageIndexOfBild(m_bild) : m_imageindex;
}

void TMyRadioButton::AdjustSize()
{
    if (!Autosize()) {
        return;
    }
    // Only Bild widens the automatic size: a caption of 10, font height 13 and a 16-pixel list
    // give 20 + 21 + 18 = 59 by 17.
    const int bildWidth = m_bild != bi_none ? imageList().Width : 0;
    const QSize size = RadioButtonAutoSize(TextWidthW(Caption()), fontMetrics().height(), bildWidth);
    if (size != this->size()) {
        resize(size);
    }
}

void TMyRadioButton::CaptionChanged()
{
    AdjustSize();
}

void TMyRadioButton::FontChanged()
{
    AdjustSize();
}

void TMyRadioButton::Resize()
{
    // With Autosize, any outside size snaps back to the automatic one; the repeated Resize stops
    // because the size then matches.
    AdjustSize();
    TMyControl::Resize();
}

void TMyRadioButton::focusInEvent(QFocusEvent *e)
{
    // Stored for FocusGained, which must not check the button on mouse focus.
    m_focusByMouse = e->reason() == Qt::MouseFocusReason;
    TMyControl::focusInEvent(e);
}

void TMyRadioButton::FocusGained()
{
    // Tab into a group selects; a mouse press leaves it to the click.
    if (isEnabled() && !m_focusByMouse) {
        SetChecked(true);
    }
    if (OnEnter) {
        OnEnter(this);
    }
}

void TMyRadioButton::FocusLost()
{
    if (OnExit) {
        OnExit(this);
    }
}

void TMyRadioButton::Click(QObject *)
{
    if (!isEnabled()) {
        return;
    }
    SetChecked(true);
    if (!hasFocus()) {
        // Set before focusing, so FocusGained does not check the button a second time.
        m_focusByMouse = true;
        setFocus(Qt::MouseFocusReason);
    }
    update();
}

void TMyRadioButton::Paint(QPainter &Canvas)
{
    TMyControl::Paint(Canvas);
    Canvas.setFont(font());
    const int textHeight = Canvas.fontMetrics().height();
    int y = 1;
    if (!Autosize() && m_centerVertikal) {
        // A height of 30 with a 13-pixel font gives y 9.
        y = (height() - textHeight) / 2 + 1;
    }
    const bool enabled = isEnabled();
    DrawRadioCircle(Canvas, 0, y + 1, m_checked, enabled, IsFocused() || MouseInside());
    int textStart = 15;
    const TImageList &list = imageList();
    const int image = shownImage();
    if (image >= 0 && !list.Images.isEmpty()) {
        DrawListImage(list, image, Canvas, 16, y, enabled);
        // With a 16-pixel list the caption starts at x 34 instead of 15.
        textStart = list.Width + 18;
    }
    // A checked button keeps normal text colour even when disabled.
    Canvas.setPen(toQColor(!enabled && !m_checked ? TColor(clGrayText) : TColor(clWindowText)));
    TextOutW(Canvas, textStart, y, Caption());
    if (IsFocused()) {
        DrawFocusFrame(Canvas, QRect(textStart - 2, 0, width() - textStart + 2, height() - 1));
    }
}

} // namespace frigano
