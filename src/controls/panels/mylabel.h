#pragma once

#include "labellayout.h"

#include "controls/core/align.h"
#include "controls/core/controltypes.h"
#include "controls/listview/listviewtypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace frigano {

// The text label of forms, 50 x 20, taking no focus: draws its caption with the inline text
// markup (LayoutText over DrawMarkupText), wraps it at blanks and CRs, breaks words longer
// than a line, fills "%a" placeholders and the "%p" .. "%y" values of CaptionX, sizes itself
// to the caption (Autosize: one line without CR; Autoheight: wrapped at its width), draws an
// embossed shadow (Schatten) or, disabled, embossed grey, and a yellow marker when it has an
// OnClick (Clickmarker).
class TMyLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TMyLabel(QWidget *Owner = nullptr);
    ~TMyLabel() override;

    QString Caption() const { return m_caption; }
    // A text with "%a" passes TranslateText; a changed caption is measured and repainted.
    void SetCaption(const QString &Value);
    QString CaptionX() const { return m_captionX; }
    // The caption becomes the template with "%p" .. "%y" (any case) replaced by the ten
    // CaptionXValues.
    void SetCaptionX(const QString &Value);
    // Value 0..9 of CaptionX ("%p" .. "%y"); RangeError outside. Setting one does not
    // rebuild the caption.
    QString CaptionXValue(int Index) const;
    void SetCaptionXValue(int Index, const QString &Value);

    // Width and height follow the one-line caption; switches Autoheight off.
    bool Autosize() const { return m_autosize; }
    void SetAutosize(bool Value);
    // The height follows the caption wrapped at the width; switches Autosize off.
    bool Autoheight() const { return m_autoheight; }
    void SetAutoheight(bool Value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment Value);
    // Stored only.
    bool AlignEdit() const { return m_alignEdit; }
    void SetAlignEdit(bool Value) { m_alignEdit = Value; }
    bool Schatten() const { return m_schatten; }
    void SetSchatten(bool Value);
    bool Clickmarker() const { return m_clickmarker; }
    void SetClickmarker(bool Value);
    // The colour of the label's font (clWindowText).
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor Value);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }
    // The own flag, whatever the parents.
    bool Enabled() const;
    void SetEnabled(bool Value);

    // The height, after measuring an auto-sized label whose caption changed.
    int Height();
    int Bottom() const { return y() + height(); }
    int Right() const { return x() + width(); }
    // Moves the label so that its right edge is at X.
    void SetRight(int X) { move(X - width(), y()); }
    // With Autosize or Autoheight: measures the caption (LayoutText) and takes its size;
    // an auto-sized one-line caption then gets max(markup width, 15) + 2 by markup height + 2.
    void Measure();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool alignedFree() const;

    QString m_caption;
    QString m_captionX;
    QStringList m_captionXValues;
    TAlignment m_alignment = taLeftJustify;
    TColor m_fontColor = clWindowText;
    bool m_autosize = false;
    bool m_autoheight = false;
    bool m_alignEdit = false;
    bool m_schatten = false;
    bool m_clickmarker = true;
    bool m_needsMeasure = true;
};

} // namespace frigano
