#include "vorschauform.h"

#include "logik/vorschaunavigation.h"
#include "printpreview.h"

#include "controls/images/bildlisten.h"

#include "draw/screen.h"

#include "base/proginfo.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace frigano {

VorschauForm::VorschauForm(QWidget *Owner)
    : TMyForm(Owner)
{ }

void VorschauForm::formAufbauen(const QString &Name,
                                const SeitenSpeicher *Seiten,
                                VorschauNavigation *Navigation)
{
    setObjectName(Name);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Druckvorschau"));
    SetKeyPreview(true);
    setMinimumSize(400, 400);
    SetFormIcon(bi_Print, this);
    const QRect arbeitsbereich = GetWorkArea();
    if (!arbeitsbereich.isEmpty()) {
        setGeometry(arbeitsbereich);
    }
    m_teile.aufbauen(this, Seiten, Navigation);
}

void VorschauForm::seitenLoslassen()
{
    ProgrammEndet = true;
    disconnect(m_teile.PP, nullptr, this, nullptr);
    m_teile.PP->setQuelle(nullptr, nullptr);
}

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
