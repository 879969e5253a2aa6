#pragma once

#include "controls/core/mycontrol.h"

#include "draw/stil.h"
#include "base/bild.h"

namespace frigano {

// The owner-drawn radio button, 60 x 14, transparent: a circle, an optional image (Bild, or
// Imageindex of Images / the 16-pixel list) and the caption; sized to the caption with
// Autosize (on at creation). Checking it unchecks the other radio buttons of its parent
// (own ones and plain QRadioButtons) and fires OnClick; gaining the focus by the keyboard
// checks it, a click checks and focuses it (one OnClick either way).
class TMyRadioButton : public TMyControl
{
    Q_OBJECT
public:
    explicit TMyRadioButton(QWidget *Owner = nullptr);
    ~TMyRadioButton() override;

    bool Checked() const { return m_checked; }
    // Checking fires OnClick each time, also for a button already checked.
    void SetChecked(bool Value);
    // Without Autosize the circle and caption sit in the middle of the height.
    bool CenterVertikal() const { return m_centerVertikal; }
    void SetCenterVertikal(bool Value);
    tbild Bild() const { return m_bild; }
    void SetBild(tbild Value);
    // Ignored while Bild is set.
    int Imageindex() const { return m_imageindex; }
    void SetImageindex(int Value);
    // nullptr: the 16-pixel list; the caller keeps it alive.
    const TImageList *Images() const { return m_images; }
    void SetImages(const TImageList *Value);
    // Sets the automatic size now (with Autosize).
    void AdjustSize();

    void CaptionChanged() override;
    void FontChanged() override;
    void Resize() override;
    void FocusGained() override;
    void FocusLost() override;
    // An enabled button is checked and focused.
    void Click(QObject *Sender) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void Paint(QPainter &Canvas) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    const TImageList &imageList() const;
    int shownImage() const;

    tbild m_bild = bi_none;
    int m_imageindex = -1;
    const TImageList *m_images = nullptr;
    bool m_checked = false;
    bool m_centerVertikal = false;
    bool m_focusByMouse = false;
};

} // namespace frigano
