#pragma once

#include "align.h"

#include "draw/colors.h"

#include <QString>
#include <QWidget>

namespace frigano {

// The plain panel of forms: a container filled with its Color (clBtnFace) that takes no
// focus and shows its Caption centred; its aligned children are arranged in its client
// area. With ParentColor its colour is the one its parent draws on (ParentBackColor) and the
// parent shows through.
class PlainPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PlainPanel(QWidget *Owner = nullptr);

    // The parent's colour while ParentColor is on.
    TColor Color() const;
    // Stores the colour, switches ParentColor off and fills the panel with it.
    void SetColor(TColor Value);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool Value);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &Value);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }
    // Panels that pass the state on to their children override it.
    virtual void SetEnabled(bool Value) { setEnabled(Value); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TColor m_color = clBtnFace;
    QString m_caption;
    bool m_parentColor = false;
};

} // namespace frigano
