#pragma once

#include "controls/tools/logic/kompassregeln.h"

#include "controls/core/controltypes.h"

#include <QList>
#include <QWidget>

namespace frigano {

class TMyRadioButton;
class TmyCanvas;

// The compass rose: eight radio buttons on a circle (index i = i x 45° clockwise from
// north) around a disk whose line shows the choice, a needle from the centre (turning) or an
// axis through it (SpiegelAchse, buttons 4..7 hidden). 200 x 200 pixels, no tab stop.
class TCompass : public QWidget
{
    Q_OBJECT
public:
    explicit TCompass(QWidget *Owner = nullptr);
    ~TCompass() override;

    // The index of the last checked button scanning 0..7; 0 when none is checked.
    int Winkel() const;
    // Ignored for the current index and outside 0..7; else checks button Value and repaints.
    void SetWinkel(int Value);
    bool SpiegelAchse() const { return m_zustand.Spiegel; }
    void SetSpiegelAchse(bool Value);
    // The turn of the whole rose, degrees.
    int NordWinkel() const { return m_zustand.NordWinkel; }
    void SetNordWinkel(int Value);
    // The captions are degrees (default), else the directions' names.
    bool Grad() const { return m_grad; }
    void SetGrad(bool Value);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool Value);
    TMyRadioButton *Knopf(int Index) const { return m_knoepfe.value(Index); }

    // Sizes each button to its caption in the compass's font + 18 and places it on the
    // circle; runs on creation, on every size and font change.
    void Layout();
    // The disk (radius a quarter of the smaller side, clBtnHighlight) and the line, on the
    // control's rectangle; sets the buttons' hints.
    void Paint(TmyCanvas &Canvas);

    // After a click changed the direction.
    TNotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void knopfClick(int Index);
    void showButtons();

    KompassZustand m_zustand;
    QList<TMyRadioButton *> m_knoepfe;
    bool m_grad = true;
};

} // namespace frigano
