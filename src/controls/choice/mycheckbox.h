#pragma once

#include "controls/core/mycontrol.h"
#include "controls/listview/listviewtypes.h"

#include "base/bild.h"

namespace frigano {

// The owner-drawn check box, 30 x 14, transparent: a box, an optional 16-pixel image and the
// caption with its accelerator; sized to the caption with AutoSize (on at creation). State 0
// unchecked, 1 checked, 2 greyed (only with AllowGrayed). With AllDisable the other controls
// of its parent are disabled while it is checked or greyed. A click, Space or Alt + the
// accelerator steps the state, then fires OnClick.
class TMyCheckbox : public TMyControl
{
    Q_OBJECT
public:
    explicit TMyCheckbox(QWidget *Owner = nullptr);
    ~TMyCheckbox() override;

    // Through TranslateText; re-sizes with AutoSize.
    void SetCaption(const QString &Value) override;

    int State() const { return m_state; }
    // Nothing when unchanged; 3 and above, and 2 without AllowGrayed, give 1. With AllDisable
    // the parent's other controls follow: enabled at 0, else disabled.
    void SetState(int Value);
    // State 1; a greyed box is not checked.
    bool Checked() const { return m_state == 1; }
    void SetChecked(bool Value);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool Value) { m_allowGrayed = Value; }
    // Takes effect at the next change of State.
    bool AllDisable() const { return m_allDisable; }
    void SetAllDisable(bool Value) { m_allDisable = Value; }
    tbild Image() const { return m_image; }
    void SetImage(tbild Value);
    // taRightJustify: the box at the left, the caption at its right; taLeftJustify: the box
    // at the right.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment Value);
    // Stored for the form.
    QString NameFeld() const { return m_nameFeld; }
    void SetNameFeld(const QString &Value) { m_nameFeld = Value; }
    // Sets the automatic size now (with AutoSize).
    void AdjustSize();

    void FontChanged() override;
    void Click(QObject *Sender) override;
    void KeyPress(QObject *Sender, QChar &Key) override;
    bool DialogChar(QChar Key) override;

protected:
    void Paint(QPainter &Canvas) override;

private:
    tbild m_image = bi_none;
    TAlignment m_alignment = taRightJustify;
    QString m_nameFeld;
    int m_state = 0;
    bool m_allowGrayed = false;
    bool m_allDisable = false;
};

} // namespace frigano
