#pragma once

#include "controls/edit/logic/combocore.h"
#include "edit2.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>

namespace frigano {

class ComboPopup;
class TmyColumns;
class Tmylistview;
class tmylistitem;

// The drop-down selection field: an input field on ComboCore (items, completion, the check
// of a read-only field) whose button (bi_DropDown) opens a list below the field, one row per
// item, the item's "|"-separated parts in columns under an optional header (KopfZeile).
// The field shows an item's first part. The drop-down is a popup window holding a
// Tmylistview, built once and reused; a click on a row, Enter or Esc in it picks (Esc keeps
// the item) and fires OnClick. A read-only field opens it on a press; Down or PageDown, the
// button and F4 open it; a click outside closes it, and the press on the button that closes
// it does not open it again. The wheel steps through the items.
class TMyComboBox : public TEdit2
{
    Q_OBJECT
public:
    explicit TMyComboBox(QWidget *Owner = nullptr);
    ~TMyComboBox() override;

    ComboCore &Combo();
    const ComboCore &Combo() const;

    const QStringList &Items() const { return Combo().Items(); }
    void SetItems(const QStringList &Value) { Combo().SetItems(Value); }
    void AddItem(const QString &Item) { Combo().AddItem(Item); }
    void SetItemsText(const QString &Text) { Combo().SetItemsText(Text); }
    int ItemCount() const { return Combo().ItemCount(); }
    // A read-only field shows item 0, an editable one is emptied.
    void Clear() override;
    // Only from a TMyComboBox (not a class derived from it): KopfZeile, the items, the
    // drop-down's columns, then ItemIndex.
    void AssignItems(QWidget *Source);

    int ItemIndex() { return Combo().ItemIndex(); }
    void SetItemIndex(int Value) { Combo().SetItemIndex(Value); }
    qint64 itemTag() const { return Combo().itemTag(); }
    void SetitemTag(qint64 Value) { Combo().SetitemTag(Value); }
    int IndexOfTag(qint64 Value) const { return Combo().IndexOfTag(Value); }
    QString GetItemText(int Index) const { return Combo().GetItemText(Index); }
    bool na_TagItem() const { return Combo().na_TagItem(); }
    void Setna_TagItem(bool Value) { Combo().Setna_TagItem(Value); }
    bool ExaktString() const { return Combo().ExaktString(); }
    void SetExaktString(bool Value) { Combo().SetExaktString(Value); }
    int FehlerMinIndex() const { return Combo().FehlerMinIndex(); }
    void SetFehlerMinIndex(int Value) { Combo().SetFehlerMinIndex(Value); }
    // Header of the drop-down: captions separated by "|"; "-" in front right-aligns.
    QString KopfZeile() const { return Combo().KopfZeile(); }
    void SetKopfZeile(const QString &Value) { Combo().SetKopfZeile(Value); }
    // After a pick from the list OnExit fires as well.
    bool DoAusExit = false;
    // The field draws its own text (DrawEditText); off, the input field draws it.
    bool DrawNormalText() const { return m_drawNormalText; }
    void SetDrawNormalText(bool Value);
    // Draws the field's text (index -2) and every row of the drop-down (its position) in
    // place of the standard drawing.
    tEditDrawItemEvent OnDrawItem() const { return m_onDrawItem; }
    void SetOnDrawItem(tEditDrawItemEvent Value);

    // The drop-down's list and its columns.
    Tmylistview *List();
    TmyColumns &Columns();
    // The popup window; nullptr before the first drop-down.
    QWidget *DropDownWindow() const;
    bool Dropped() const { return m_dropped; }
    // Opens the list below the field (above it near the screen's bottom); nothing without
    // items.
    void DropDown();
    void CloseUp();

    // The field's text: with the field's font, clipped to Rect, at y 2 and x by Alignment;
    // with OnDrawItem that handler draws instead.
    void DrawEditText(QWidget *Sender,
                      TmyCanvas &Canvas,
                      const QRect &Rect,
                      TOwnerDrawState State,
                      int Index);

    // Down and PageDown open the closed list while the button is enabled.
    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    // Enter is swallowed.
    void KeyPress(QObject *Sender, QChar &Key) override;
    // Takes the focus; a read-only field opens the list.
    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // A read-only field without OnClick opens the list.
    void Click(QObject *Sender) override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    friend class ComboPopup;

    void ButtonClick();
    void PickItem();
    void EditExit();
    void PopupDeactivate();
    void ListKeyPress(QChar &Key);
    void ListMouseMove(int X, int Y);
    void DrawListItem(tmylistitem *Row, const QRect &Rect, TOwnerDrawState State);
    void syncDrawHandler();
    void buildColumns();

    // The popup window (a ComboPopup).
    QPointer<QWidget> m_popup;
    QPointer<Tmylistview> m_list;
    tEditDrawItemEvent m_onDrawItem;
    QPoint m_lastMouse{-1, -1};
    // The button guard: the mouse is over the button; the list was open when it entered;
    // the next button click is ignored (the press that closed the list). A fresh press on
    // the button clears a guard its own press never used.
    bool m_overButton = false;
    bool m_openAtEnter = false;
    bool m_ignoreClick = false;
    quint64 m_closingPress = 0;
    bool m_dropped = false;
    bool m_dropping = false;
    bool m_drawNormalText = true;
};

} // namespace frigano
