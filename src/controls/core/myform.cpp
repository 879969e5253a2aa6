#include "myform.h"

#include "mycontrol.h"

#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QKeyEvent>

namespace frigano {

namespace {

template<typename F>
bool offer(QWidget *form, F take)
{
    const QList<TMyControl *> controls = form->findChildren<TMyControl *>();
    for (TMyControl *c : controls) {
        if (c->window() == form && c->isVisibleTo(form) && c->isEnabledTo(form) && take(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

TMyForm::TMyForm(QWidget *Owner)
    : QDialog(Owner)
{
    SetColor(clBtnFace);
}

TMyForm::~TMyForm() = default;

int TMyForm::ShowModal()
{
    m_modalResult = mrNone;
    setResult(mrNone);
    m_modal = true;
    const int result = exec();
    m_modal = false;
    m_modalResult = result;
    return result;
}

void TMyForm::SetModalResult(int Value)
{
    m_modalResult = Value;
    if (Value != mrNone && m_modal && isVisible()) {
        done(Value);
    }
}

void TMyForm::SetColor(TColor Value)
{
    m_color = Value;
    SetBackgroundColor(this, Value);
}

void TMyForm::SetCaption(const QString &Value)
{
    setWindowTitle(TranslateText(Value));
}

void TMyForm::KeyDown(QObject *, quint16 &Key, TShiftState Shift)
{
    if (OnKeyDown) {
        OnKeyDown(this, Key, Shift);
    }
}

void TMyForm::KeyPress(QObject *, QChar &Key)
{
    if (OnKeyPress) {
        OnKeyPress(this, Key);
    }
}

bool TMyForm::DialogKeyPressed(const QKeyEvent *Event)
{
    const int key = Event->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        || (Event->modifiers() & Qt::AltModifier)) {
        return false;
    }
    const quint16 vk = key == Qt::Key_Escape ? 27 : 13;
    const TShiftState shift = ShiftStateFromQt(Event->modifiers());
    return offer(this, [&](TMyControl *c) { return c->DialogKey(vk, shift); });
}

bool TMyForm::DialogChar(QChar Key)
{
    return offer(this, [&](TMyControl *c) { return c->DialogChar(Key); });
}

void TMyForm::done(int r)
{
    m_modalResult = r;
    QDialog::done(r);
}

void TMyForm::accept()
{
    done(mrOk);
}

void TMyForm::reject()
{
    done(mrCancel);
}

void TMyForm::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    if (DialogKeyPressed(e)) {
        return;
    }
    quint16 key = quint16(VirtualKeyFromQtKey(e->key(), e->modifiers()));
    if (key != 0 && key <= 0xFF) {
        KeyDown(this, key, ShiftStateFromQt(e->modifiers()));
    }
    const QString chars = KeyPressChars(e->key(), e->modifiers(), e->text());
    for (QChar c : chars) {
        KeyPress(this, c);
    }
}

void TMyForm::showEvent(QShowEvent *e)
{
    ApplyTabOrder(this);
    QDialog::showEvent(e);
}

} // namespace frigano
