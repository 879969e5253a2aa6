#pragma once

#include "controls/core/mycontrol.h"

#include "base/bild.h"

namespace frigano {

// The heading panel of forms, 200 x 40, aligned to the top, in the style's head colour
// FarbeKopf: an optional 16-pixel image at x 16 and the caption 2 pixels taller than the
// font, centred vertically with the absolute font height. A caption may end with a counter
// in parentheses ("Räume (3)"), which Anzahl reads and writes.
class TPanelHead : public TMyControl
{
    Q_OBJECT
public:
    explicit TPanelHead(QWidget *Owner = nullptr);
    ~TPanelHead() override;

    // The caption before a counter passes TranslateText, the counter is put back; a
    // parenthesis that holds no number counts as text.
    void SetCaption(const QString &Value) override;
    // The caption's counter; -1000 when it has none. Writing -1000 removes it and the blank
    // before it.
    int Anzahl() const;
    void SetAnzahl(int Value);
    tbild Image() const { return m_image; }
    void SetImage(tbild Value);

protected:
    void Paint(QPainter &Canvas) override;

private:
    tbild m_image = bi_none;
    int m_imageIndex = -1;
};

} // namespace frigano
