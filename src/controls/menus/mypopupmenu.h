#pragma once

#include "ownerdrawmenu.h"

#include "controls/core/controltypes.h"

#include "base/bild.h"

#include <QPoint>
#include <QString>

namespace frigano {

class TmyMenuItem;

// The program's own popup menu: owner-drawn items, a log line for every popup. Popup runs
// the menu until an item is chosen (its Click runs) or the menu is closed. The menu owns the
// items added with AddItem; ClearItems and the destructor free them.
class TmyPopupMenu : public OwnerDrawMenu
{
    Q_OBJECT
public:
    explicit TmyPopupMenu(QWidget *Owner = nullptr);
    ~TmyPopupMenu() override;

    QString Name() const { return objectName(); }
    void SetName(const QString &Value) { setObjectName(Value); }
    // Use the flat look when the style's modern look is on.
    bool CanModern() const { return m_canModern; }
    void SetCanModern(bool Value);
    bool MenuCanModern() const override { return m_canModern; }
    // Kept for stored forms; the items are freed on clearing either way.
    bool disposeAuto = false;

    // Writes "[Action] Menu.Popup " + Name to the log, fires OnPopup, remembers the position
    // and runs the menu at (X, Y), screen pixels.
    virtual void Popup(int X, int Y);
    // A new item owned by the menu, with Caption when it is not empty and Image, appended.
    TmyMenuItem *AddItem(const QString &Caption, tbild Image = bi_none);
    // Removes every item and frees those the menu owns.
    void ClearItems();
    int Count() const;
    // The item at Index; nullptr outside 0 .. Count() - 1 or for an item of another kind.
    TmyMenuItem *Items(int Index) const;
    // Items I and J exchange their fields (TmyMenuItem::CopyMenuItem); nothing unless
    // SwapItemsAllowed.
    void SwapItems(int I, int J);
    void PopupAt(const QPoint &Position);
    // At the position of the last popup ((0, 0) before the first).
    void PopupAgain();
    // At the mouse cursor; at the centre of the work area when it cannot be read.
    void PopupAtCursor();
    // Nothing without a button; else at PopupAtButtonPos of the button's centre.
    void PopupAtButton(QWidget *Button);
    QPoint LastPosition() const { return m_lastPosition; }

    TNotifyEvent OnPopup;

private:
    QPoint m_lastPosition;
    bool m_canModern = true;
};

} // namespace frigano
