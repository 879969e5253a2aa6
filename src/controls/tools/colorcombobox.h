#pragma once

#include "controls/edit/mycombobox.h"

namespace frigano {

// The colour combo box: the sixteen named colours and "andere..." (which opens the colour
// dialog), an item for no colour when FarbeText is set; read-only, each item drawn with its
// swatch. Starts at black.
class TColorComboBox : public TMyComboBox
{
    Q_OBJECT
public:
    explicit TColorComboBox(QWidget *Owner = nullptr);

    int Farbe() const { return m_farbe; }
    // Rebuilds the items; the value resolved to RGB (-3 stays, -1 stays with FarbeText);
    // a new value selects its item or "andere..." and fires OnChange.
    void SetFarbe(int Value);
    // The text of the item for no colour; empty for none.
    QString FarbeText() const { return m_farbeText; }
    void SetFarbeText(const QString &Value);

    void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // A click on the field chooses nothing; only a pick from the list does.
    void Click(QObject *Sender) override;

private:
    // Before a drop-down: the items rebuilt, OnClick taken over.
    void beforeDropDown();
    void takeOnChange();
    void choose();
    void drawItem(TmyCanvas &Canvas, const QRect &Rect, TOwnerDrawState State, int Index);

    int m_farbe = 0;
    QString m_farbeText;
    TNotifyEvent m_change;
    TNotifyEvent m_click;
    bool m_clickTaken = false;
};

} // namespace frigano
