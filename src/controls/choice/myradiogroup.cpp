/*
 * Shows a list of item strings as radio buttons inside a group box and keeps one chosen index in
 * step with the checked button. Setters that change how items are split or pictured mark a rebuild
 * and call UpdateButtons, which reuses, creates or deletes buttons so there is one per item and
 * then lays them out in a grid. Setters that only change the grid just lay the buttons out again.
 * A click, a key or a direct call all end in SetItemindex, which stores the index, checks its
 * button and fires OnClick, while each button's events are forwarded to the group's own handlers.
 */
#include "myradiogroup.h"

#include "controls/choice/logic/choicerules.h"
#include "myradiobutton.h"

#include "base/bildnamen.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <QEvent>

namespace frigano {

namespace {

constexpr quint16 kVkEnd = 35;
constexpr quint16 kVkHome = 36;
constexpr quint16 kVkUp = 38;
constexpr quint16 kVkDown = 40;

} // namespace

TmyRadiogroup::TmyRadiogroup(QWidget *Owner)
    : TMyGroupBox(Owner)
{
    resize(width(), 100);
}

TmyRadiogroup::~TmyRadiogroup() = default;

void TmyRadiogroup::SetCaption(const QString &Value)
{
    TMyGroupBox::SetCaption(Value);
    // The grid is computed from the inner rectangle and the caption font increase, so a new
    // caption places the buttons again.
    layoutButtons();
}

void TmyRadiogroup::SetEnabled(bool Value)
{
    TMyGroupBox::SetEnabled(Value);
    for (TMyRadioButton *b : std::as_const(m_buttons)) {
        b->SetEnabled(Value);
    }
    update();
}

void TmyRadiogroup::SetItems(const QStringList &Value)
{
    m_items = Value;
    // Marked even when the count stays the same, so reused buttons still take the new captions and
    // pictures.
    m_rebuildPending = true;
    UpdateButtons();
    update();
}

void TmyRadiogroup::Clear()
{
    SetItems(QStringList());
}

void TmyRadiogroup::SetItemsText(const QString &Text)
{
    QStringList items;
    QString rest = Text;
    // An empty Text gives no items at all, the same as Clear.
    while (!rest.isEmpty()) {
        items.append(CutToken(rest, QStringLiteral("|")));
    }
    SetItems(items);
}

void TmyRadiogroup::SetColumns(int Value)
{
    m_columns = Value;
    layoutButtons();
}

void TmyRadiogroup::SetItemSize(bool Value)
{
    m_itemSize = Value;
    layoutButtons();
}

void TmyRadiogroup::SetItemHasTag(bool Value)
{
    m_itemHasTag = Value;
    // The tag and image flags change how each item string is split, so every caption is set again.
    m_rebuildPending = true;
    UpdateButtons();
}

void TmyRadiogroup::SetItemBild(bool Value)
{
    m_itemBild = Value;
    m_rebuildPending = true;
    UpdateButtons();
}

void TmyRadiogroup::SetImages(const TImageList *Value)
{
    m_images = Value;
    m_rebuildPending = true;
    UpdateButtons();
}

void TmyRadiogroup::SetItemindex(int Value)
{
    // Brings the buttons up to date first, so m_buttons.at(Value) below has one button per item.
    UpdateButtons();
    // Set before the early returns, so the error flag follows every call, even one that changes
    // nothing; with FehlerMinIndex 1, passing 0 sets it and passing 2 clears it.
    SetFehler(Value < m_fehlerMinIndex);
    if (Value == m_itemIndex || Value >= m_items.size()) {
        return;
    }
    m_itemIndex = Value;
    if (Value < 0) {
        for (TMyRadioButton *b : std::as_const(m_buttons)) {
            b->SetChecked(false);
        }
        return;
    }
    // Checking runs the buttons' click handler, which finds the index set already.
    m_buttons.at(Value)->SetChecked(true);
    // OnClick fires only for a real new choice, never for -1 or an unchanged index.
    if (OnClick) {
        OnClick(this);
    }
}

int TmyRadiogroup::ItemTag() const
{
    if (m_itemIndex < 0 || m_itemIndex >= m_items.size()) {
        return -1;
    }
    return RadioItemTag(m_items.at(m_itemIndex), m_itemHasTag);
}

void TmyRadiogroup::SetItemTag(int Value)
{
    if (!m_itemHasTag) {
        return;
    }
    UpdateButtons();
    // There is no early stop: each matching item calls SetItemindex, so OnClick can fire once per
    // match.
    for (int i = 0; i < m_items.size(); ++i) {
        if (RadioItemTag(m_items.at(i), true) == Value) {
            SetItemindex(i);
        }
    }
}

QString TmyRadiogroup::st() const
{
    if (m_itemIndex < 0 || m_itemIndex >= m_items.size()) {
        return QStringLiteral("-");
    }
    return SplitRadioItem(m_items.at(m_itemIndex), m_itemHasTag, m_itemBild).caption;
}

void TmyRadiogroup::Setst(const QString &Value)
{
    // A negative result means no match and leaves the choice as it is.
    const int index = FindRadioItem(m_items, Value, m_itemHasTag, m_itemBild);
    if (index >= 0) {
        SetItemindex(index);
    }
}

void TmyRadiogroup::UpdateButtons()
{
    // When the counts match and nothing is pending, nothing is done, so the calls from
    // SetItemindex cost little.
    if (m_buttons.size() != m_items.size() || m_rebuildPending) {
        rebuild();
        layoutButtons();
    }
}

void TmyRadiogroup::rebuild()
{
    m_rebuildPending = false;
    for (int i = 0; i < m_items.size(); ++i) {
        TMyRadioButton *b = nullptr;
        // Buttons are reused by position, so item i always shows on the i-th button.
        if (i < m_buttons.size()) {
            b = m_buttons.at(i);
        } else {
            b = new TMyRadioButton(this);
            b->SetTabStop(false);
            b->move(b->x(), 10);
            m_buttons.append(b);
            // A child created after its parent is shown stays hidden until it is shown itself.
            if (isVisible()) {
                b->show();
            }
        }
        const RadioItem item = SplitRadioItem(m_items.at(i), m_itemHasTag, m_itemBild);
        b->SetAutosize(false);
        b->SetCaption(item.caption);
        b->SetImages(m_images);
        // The picture is reset first so a reused button does not keep the previous item's picture;
        // an image part "3" becomes index 3 in Images, and a part that is not all digits is looked
        // up by name.
        b->SetBild(bi_none);
        b->SetImageindex(-1);
        if (item.hasImage) {
            if (!item.image.isEmpty() && IsDigits(item.image)) {
                b->SetImageindex(int(myStrToInt64Ex(item.image, false)));
            } else {
                b->SetBild(BildFromName(item.image));
            }
        }
        // Checked without a click: the handler comes afterwards.
        b->OnClick = nullptr;
        b->SetChecked(i == m_itemIndex);
        // Bound again on every rebuild, so reused and new buttons alike report to this group.
        b->OnClick = [this](QObject *Sender) { buttonClick(Sender); };
        b->OnDblClick = [this](QObject *Sender) {
            if (OnDblClick) {
                OnDblClick(Sender);
            }
        };
        b->OnEnter = [this](QObject *Sender) {
            if (OnEnter) {
                OnEnter(Sender);
            }
        };
        b->OnExit = [this](QObject *Sender) {
            if (OnExit) {
                OnExit(Sender);
            }
        };
        // The sender and shift state are dropped; only the key code reaches buttonKey, which sets
        // it to 0 when it takes the key.
        b->OnKeyDown = [this](QObject *, quint16 &Key, TShiftState) { buttonKey(Key); };
        b->SetEnabled(Enabled());
        b->SetCenterVertikal(true);
    }
    while (m_buttons.size() > m_items.size()) {
        delete m_buttons.takeLast();
    }
    // A group with no choice picks the first item once it has items; by now the buttons match the
    // items and the flag is clear, so the UpdateButtons inside SetItemindex does nothing.
    if (m_itemIndex == -1 && !m_items.isEmpty()) {
        SetItemindex(0);
    }
}

void TmyRadiogroup::buttonClick(QObject *)
{
    // Checks made while the group is disabled leave the index unchanged.
    if (!Enabled()) {
        return;
    }
    for (int i = 0; i < m_buttons.size(); ++i) {
        // When SetItemindex checked this button itself, the index already matches and the call
        // returns at once.
        if (m_buttons.at(i)->Checked()) {
            SetItemindex(i);
            return;
        }
    }
}

void TmyRadiogroup::buttonKey(quint16 &Key)
{
    // With no items last is -1: End then passes -1, which unchecks all buttons, and Home passes 0,
    // which is not below the count and is ignored.
    const int last = int(m_items.size()) - 1;
    switch (Key) {
    case kVkDown:
        if (m_itemIndex < last) {
            SetItemindex(m_itemIndex + 1);
        }
        break;
    case kVkUp:
        if (m_itemIndex > 0) {
            SetItemindex(m_itemIndex - 1);
        }
        break;
    case kVkHome:
        SetItemindex(0);
        break;
    case kVkEnd:
        SetItemindex(last);
        break;
    default:
        return;
    }
    Key = 0;
    // Focus follows the choice, so the next key arrives at the newly chosen button.
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size()) {
        m_buttons.at(m_itemIndex)->setFocus(Qt::OtherFocusReason);
    }
}

void TmyRadiogroup::layoutButtons()
{
    // m_buttons.first() below needs at least one button.
    if (m_buttons.isEmpty()) {
        return;
    }
    RadioGridInput in;
    in.inner = GetInnerRect();
    in.captionFontInc = CaptionFontInc();
    in.width = width();
    in.columns = m_columns;
    in.border = BorderStyle() == bsSingle;
    in.itemSize = m_itemSize;
    in.count = int(m_buttons.size());
    for (const TMyRadioButton *b : std::as_const(m_buttons)) {
        // Widths are measured once, before the passes, since only the heights change between them.
        in.captionWidths.append(b->TextWidthW(b->Caption()));
    }
    // The first y depends on the first button's height, which the layout sets: twice gives
    // the settled places.
    for (int pass = 0; pass < 2; ++pass) {
        in.firstButtonHeight = m_buttons.first()->height();
        const QList<QRect> rects = RadioGridRects(in);
        for (int i = 0; i < rects.size(); ++i) {
            m_buttons.at(i)->setGeometry(rects.at(i));
        }
    }
}

void TmyRadiogroup::Resize()
{
    layoutButtons();
    TMyGroupBox::Resize();
}

void TmyRadiogroup::showEvent(QShowEvent *e)
{
    // UpdateButtons lays out only when it rebuilds, so the layout is repeated for size changes
    // made while the group was hidden.
    UpdateButtons();
    layoutButtons();
    TMyGroupBox::showEvent(e);
}

void TmyRadiogroup::changeEvent(QEvent *e)
{
    TMyGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // Caption widths and button heights depend on the font.
        layoutButtons();
    }
}

void TmyRadiogroup::FocusGained()
{
    // Tab onto the group goes on to the chosen button.
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size()) {
        m_buttons.at(m_itemIndex)->setFocus(Qt::TabFocusReason);
    }
}

} // namespace frigano
