/*
 * A read-only colour combo box that rebuilds its colour items before each drop-down and draws
 * every item as a swatch with its caption. It takes over the user's OnChange and OnClick handlers.
 * A pick goes through choose, which may open the colour dialog, and then through SetFarbe.
 * SetFarbe fires the saved OnChange only when the resolved value differs from the current one.
 */
#include "colorcombobox.h"

#include "farbdialog.h"
#include "controls/tools/logic/farbregeln.h"

#include "draw/canvas.h"

namespace frigano {

TColorComboBox::TColorComboBox(QWidget *Owner)
    : TMyComboBox(Owner)
{
    Setna_TagItem(true);
    SetReadOnly(true);
    resize(100, height());
    SetItems(FarbComboItems(m_farbeText));
    SetitemTag(m_farbe);
    SetOnDrawItem([this](QWidget *,
                         TmyCanvas &Canvas,
                         const QRect &Rect,
                         TOwnerDrawState State,
                         int Index) { drawItem(Canvas, Rect, State, Index); });
    const TNotifyEvent button = OnButtonClick;
    // Only the handler present at construction is wrapped. A handler assigned later replaces this
    // wrapper, and beforeDropDown then no longer runs on a button click.
    OnButtonClick = [this, button](QObject *Sender) {
        beforeDropDown();
        if (button) {
            button(Sender);
        }
    };
}

void TColorComboBox::takeOnChange()
{
    // Moving OnChange aside keeps the base box from firing it on list changes. When OnChange is
    // empty, the handler taken earlier is kept.
    if (OnChange) {
        m_change = OnChange;
        OnChange = nullptr;
    }
}

void TColorComboBox::SetFarbe(int Value)
{
    SetItems(FarbComboItems(m_farbeText));
    takeOnChange();
    const int wert = FarbComboWert(Value, !m_farbeText.isEmpty());
    // An unchanged value only reselects its item in the rebuilt list and fires no event.
    if (wert == m_farbe) {
        SetItemIndex(FarbComboIndex(Items(), m_farbe));
        return;
    }
    m_farbe = wert;
    SetItemIndex(FarbComboIndex(Items(), m_farbe));
    if (m_change) {
        m_change(this);
    }
}

void TColorComboBox::SetFarbeText(const QString &Value)
{
    m_farbeText = Value;
    SetItems(FarbComboItems(m_farbeText));
    SetItemIndex(FarbComboIndex(Items(), m_farbe));
}

void TColorComboBox::beforeDropDown()
{
    takeOnChange();
    SetItems(FarbComboItems(m_farbeText));
    SetItemIndex(FarbComboIndex(Items(), m_farbe));
    // OnClick is taken over only once, so m_click never ends up holding the choose wrapper, which
    // would call itself.
    if (!m_clickTaken) {
        m_clickTaken = true;
        m_click = OnClick;
        OnClick = [this](QObject *) { choose(); };
    }
}

void TColorComboBox::choose()
{
    int wert = int(itemTag());
    if (wert == -3) {
        wert = m_farbe;
        // Cancelling the dialog reselects the current item and skips the saved OnClick.
        if (!FarbeWaehlen(wert, QString())) {
            SetItemIndex(FarbComboIndex(Items(), m_farbe));
            return;
        }
    }
    SetFarbe(wert);
    if (m_click) {
        m_click(this);
    }
}

void TColorComboBox::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    beforeDropDown();
    TMyComboBox::KeyDown(Sender, Key, Shift);
}

void TColorComboBox::MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    beforeDropDown();
    TMyComboBox::MouseDown(Sender, Button, Shift, X, Y);
}

void TColorComboBox::Click(QObject *) { }

void TColorComboBox::drawItem(TmyCanvas &Canvas, const QRect &Rect, TOwnerDrawState State, int Index)
{
    // Index -2 draws the selected item. The caption is the text after '|'. Tag -1 fills the swatch
    // with the box colour, and tag -3 with the current colour, where a negative value is shown as
    // 0.
    const int at = Index == -2 ? ItemIndex() : Index;
    const QString item = Items().value(at);
    const int tag = FarbComboTag(item);
    const TColor fill = tag == -1 ? Color() : tag == -3 ? TColor(qMax(0, m_farbe)) : TColor(tag);
    const int x = Rect.x() + 1;
    const int y = Rect.y() + 2;
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetPenColor(clSilver);
    Canvas.SetBrushColor(clGray);
    Canvas.Rectangle(x + 2, y + 2, x + 14, y + 14);
    Canvas.SetPenColor(clBlack);
    Canvas.SetBrushColor(fill);
    Canvas.Rectangle(x, y, x + 12, y + 12);
    Canvas.SetBrushStyle(bsClear);
    Canvas.TextOut(Rect.x() + 17, Rect.y() + 2, item.section(u'|', 1));
    if (State.testFlag(odFocused)) {
        Canvas.SetPenColor(clBlack);
        Canvas.Rectangle(Rect.x(), Rect.y(), Rect.right() + 1, Rect.bottom() + 1);
    }
    Canvas.SetBrushStyle(bsSolid);
}

} // namespace frigano
