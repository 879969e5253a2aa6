/*
 * A compass control whose eight radio buttons are created once, sized to their captions and placed
 * on a circle by the Kompass helpers, with the chosen direction held in m_zustand. A button click
 * updates the choice and fires OnChange. The setters change the choice, the mirroring or the
 * rotation without firing it. Each such change relayouts the buttons, repaints, or both.
 */
#include "compass.h"

#include "controls/choice/myradiobutton.h"

#include "draw/canvas.h"

#include <QEvent>
#include <QPainter>

namespace frigano {

TCompass::TCompass(QWidget *Owner)
    : QWidget(Owner)
{
    setFocusPolicy(Qt::NoFocus);
    resize(200, 200);
    for (int i = 0; i < 8; ++i) {
        auto *b = new TMyRadioButton(this);
        b->setObjectName(QStringLiteral("Richtung%1").arg(i));
        b->SetAutosize(false);
        b->SetCaption(KompassCaption(i, m_grad));
        // This is only a starting width; Layout sets the real one at the end of the constructor.
        b->resize(40, b->height());
        b->SetChecked(i == 0);
        b->OnClick = [this, i](QObject *) { knopfClick(i); };
        m_knoepfe.append(b);
    }
    Layout();
}

TCompass::~TCompass() = default;

int TCompass::Winkel() const
{
    int index = 0;
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        if (m_knoepfe.at(i)->Checked()) {
            index = i;
        }
    }
    return index;
}

void TCompass::SetWinkel(int Value)
{
    // KompassWinkelSetzen decides whether the value applies; this setter never fires OnChange.
    if (!KompassWinkelSetzen(m_zustand, Value)) {
        return;
    }
    m_knoepfe.at(Value)->SetChecked(true);
    update();
}

void TCompass::SetSpiegelAchse(bool Value)
{
    const int before = m_zustand.Auswahl;
    KompassSpiegelSetzen(m_zustand, Value);
    // KompassSpiegelSetzen may move the choice; the new button is then checked so that the buttons
    // and the state agree.
    if (m_zustand.Auswahl != before) {
        m_knoepfe.at(m_zustand.Auswahl)->SetChecked(true);
    }
    showButtons();
    update();
}

void TCompass::SetNordWinkel(int Value)
{
    m_zustand.NordWinkel = Value;
    Layout();
    update();
}

void TCompass::SetGrad(bool Value)
{
    m_grad = Value;
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        m_knoepfe.at(i)->SetCaption(KompassCaption(i, m_grad));
    }
    Layout();
}

void TCompass::SetTabStop(bool Value)
{
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TCompass::showButtons()
{
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        m_knoepfe.at(i)->SetVisible(KompassKnopfSichtbar(m_zustand, i));
    }
}

void TCompass::knopfClick(int Index)
{
    // Clicks that leave the button unchecked are ignored. A click on the button already chosen
    // repaints but fires no OnChange.
    if (!m_knoepfe.at(Index)->Checked()) {
        return;
    }
    const int before = m_zustand.Auswahl;
    m_zustand.Auswahl = Index;
    update();
    if (Index != before && OnChange) {
        OnChange(this);
    }
}

void TCompass::Layout()
{
    // The widths come first, so the radius uses button 0's real width.
    for (TMyRadioButton *b : std::as_const(m_knoepfe)) {
        b->resize(b->TextWidthW(b->Caption()) + 18, b->height());
    }
    // KompassKnopfPos also gets each button's size and NordWinkel, which turns all eight positions
    // together.
    const int r = KompassRadius(size(), m_knoepfe.at(0)->width());
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        TMyRadioButton *b = m_knoepfe.at(i);
        b->move(KompassKnopfPos(size(), r, m_zustand.NordWinkel, i, b->size()));
    }
}

void TCompass::Paint(TmyCanvas &Canvas)
{
    // The disk's radius is a quarter of the smaller side: on 200 x 200 that is 50 pixels around
    // (100, 100).
    const int m = qMin(width(), height());
    const int cx = width() / 2;
    const int cy = height() / 2;
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(clBtnHighlight);
    Canvas.SetPenWidth(1);
    Canvas.Ellipse(cx - m / 4, cy - m / 4, cx + m / 4, cy + m / 4);
    Canvas.SetPenWidth(2);
    QPoint von;
    QPoint bis;
    KompassLinie(m_zustand, size(), von, bis);
    Canvas.Line(von.x(), von.y(), bis.x(), bis.y());
    // The hints are refreshed from the current state on every paint.
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        m_knoepfe.at(i)->SetHint(KompassHint(m_zustand, i));
    }
}

void TCompass::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TCanvasOri canvas(&painter);
    Paint(canvas);
}

void TCompass::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Layout();
}

void TCompass::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Caption widths follow the font, so a font change needs new sizes and positions.
    if (e->type() == QEvent::FontChange) {
        Layout();
    }
}

} // namespace frigano
