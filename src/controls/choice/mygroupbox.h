#pragma once

#include "mycheckbox.h"

#include "controls/core/mycontrol.h"

#include "base/bild.h"

#include <QPointer>

namespace frigano {

// A frame around a group of controls, 130 x 100, in its parent's colour: caption (in the
// style's FarbeRahmen2) and image in the top edge, a red frame with Fehler, only a top line
// with BorderstyleTop. With Checkbox a check box in the caption enables the group's
// children while it is checked. Its children are arranged inside GetInnerRect.
class TMyGroupBox : public TMyControl
{
    Q_OBJECT
public:
    explicit TMyGroupBox(QWidget *Owner = nullptr);
    ~TMyGroupBox() override;

    // Through TranslateText.
    void SetCaption(const QString &Value) override;
    // With Checkbox: the children are enabled only while the box is enabled and checked, the
    // check box follows the box. Without it, with Enablesub, the children follow the box.
    void SetEnabled(bool Value) override;
    // The client rectangle, with a border shrunk by 3 and its top below image and caption.
    QRect GetInnerRect() const override;

    // bsSingle (the default) draws the frame, caption and image; bsNone nothing.
    TBorderStyle Borderstyle() const { return BorderStyle(); }
    void SetBorderstyle(TBorderStyle Value);
    // Only a top line instead of the frame.
    bool BorderstyleTop() const { return m_borderstyleTop; }
    void SetBorderstyleTop(bool Value);
    // Pixels added to the caption's font height.
    int CaptionFontInc() const { return m_captionFontInc; }
    void SetCaptionFontInc(int Value);
    tbild Image() const { return m_image; }
    void SetImage(tbild Value);
    bool Fehler() const { return m_fehler; }
    void SetFehler(bool Value);
    // Stored for the form.
    QString NameFeldBox() const { return m_nameFeldBox; }
    void SetNameFeldBox(const QString &Value) { m_nameFeldBox = Value; }
    bool Test() const { return m_test; }
    void SetTest(bool Value) { m_test = Value; }
    bool Enablesub() const { return m_enablesub; }
    void SetEnablesub(bool Value) { m_enablesub = Value; }

    // The check box in the caption; the group box is then no tab stop. Off frees it.
    bool Checkbox() const { return m_checkbox; }
    void SetCheckbox(bool Value);
    TMyCheckbox *CaptionCheckBox() const { return m_captionCheckBox; }
    // Without Checkbox always false. With it: the check box takes the value (unless it comes
    // from the check box), every descendant is enabled or disabled by it, the check box stays
    // enabled, and OnCheckboxClick fires when the value changed.
    bool Checked() const { return m_checked; }
    void SetChecked(bool Value);
    TNotifyEvent OnCheckboxClick;

    // Enables or disables every descendant of Control, deepest first.
    static void EnableChildren(QWidget *Control, bool Value);

protected:
    void Paint(QPainter &Canvas) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    // Keeps the children's area at GetInnerRect.
    void updateInnerRect();
    QFont captionFont() const;

private:
    void checkBoxClick();

    QPointer<TMyCheckbox> m_captionCheckBox;
    tbild m_image = bi_none;
    QString m_nameFeldBox;
    int m_captionFontInc = 0;
    bool m_borderstyleTop = false;
    bool m_fehler = false;
    bool m_test = false;
    bool m_enablesub = false;
    bool m_checkbox = false;
    bool m_checked = false;
    bool m_fromCheckBox = false;
    bool m_syncPending = false;
};

} // namespace frigano
