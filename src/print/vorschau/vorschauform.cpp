#include "vorschauform.h"

#include "logik/vorschaunavigation.h"
#include "printpreview.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace frigano {

VorschauForm::VorschauForm(QWidget *Owner)
    : TMyForm(Owner)
{ }

void VorschauForm::showEvent(QShowEvent *e)
{
    if (!e->spontaneous() && !m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    TMyForm::showEvent(e);
}

void VorschauForm::done(int r)
{
    if (m_gezeigt) {
        m_gezeigt = false;
        FormClose();
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
    TMyForm::done(r);
}

void VorschauForm::KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TMyForm::KeyDown(Sender, Key, Shift);
    if (m_teile.taste(Key) == VorschauTaste::Schliessen) {
        close();
    }
}

void VorschauForm::keyPressEvent(QKeyEvent *e)
{
    TMyForm::keyPressEvent(e);
    // Keys that reach the form itself (no control has the focus) scroll the page too.
    m_teile.PP->Taste(VirtualKeyFromQtKey(e->key(), e->modifiers()));
}

} // namespace frigano
