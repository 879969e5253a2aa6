/*
 * Shows a working room's sketch in a tool window and redraws it into a picture control whenever
 * the window is shown or resized, or the selection changes. The picture control is created by the
 * lambda given to SpaeterBauen; until Aufgebaut() reports it built, FormResize does nothing. Each
 * show restores the saved placement and resets the rotation to 0, and each close saves the
 * placement again. Drawing runs in two steps: RaumSkizzeBerechnen turns walls, selection, size,
 * rotation and tNormI into a RaumSkizze, then RaumSkizzeMalen paints it onto a white image handed
 * to the control.
 */
#include "raumskizzeform.h"

#include "skizzenmaler.h"

#include "app/logic/raumskizze.h"

#include "controls/core/plainimage.h"

#include "model/raum.h"

#include "draw/canvas.h"
#include "draw/screen.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace frigano {

Tkuehl_raumSkizzeform::Tkuehl_raumSkizzeform(const tRaum &Raum, QWidget *Owner)
    : TMyForm(Owner)
    , m_raum(Raum)
{
    setObjectName(QStringLiteral("kuehl_raumSkizzeform"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Raumskizze"));
    setMinimumSize(200, 200);
    resize(271, 250);
    SpaeterBauen(static_cast<SkizzeTeile &>(*this), [this] {
        im = new PlainImage(this);
        im->setObjectName(QStringLiteral("im"));
        im->setGeometry(rect());
        // The filter lets a click on the picture reach eventFilter, which closes the window.
        im->installEventFilter(this);
    });
}

Tkuehl_raumSkizzeform::~Tkuehl_raumSkizzeform() = default;

FormPlacement Tkuehl_raumSkizzeform::Placement() const
{
    // The object name set in the constructor is the key of the stored placement, so renaming it
    // loses saved positions.
    return {objectName(), geometry(), FormSizing::PositionAndSize};
}

void Tkuehl_raumSkizzeform::SetAuswahl(int Index)
{
    m_auswahl = Index;
    FormResize();
}

void Tkuehl_raumSkizzeform::showEvent(QShowEvent *e)
{
    TMyForm::showEvent(e);
    FormShow();
}

void Tkuehl_raumSkizzeform::FormShow()
{
    // The current geometry is the default; RestoreFormPosition replaces it with the stored
    // placement, given the work area size, before it is applied.
    FormPlacement placement = Placement();
    RestoreFormPosition(placement, GetWorkArea().size());
    setGeometry(placement.bounds);
    // Rotation goes back to 0 on every show, before the redraw that uses it.
    m_drehung = 0;
    FormResize();
}

void Tkuehl_raumSkizzeform::closeEvent(QCloseEvent *e)
{
    SaveFormPosition(Placement());
    TMyForm::closeEvent(e);
}

void Tkuehl_raumSkizzeform::keyPressEvent(QKeyEvent *e)
{
    // No button takes Esc here: the window closes as a dialog's Abbruch closes it.
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        e->accept();
        close();
        return;
    }
    TMyForm::keyPressEvent(e);
}

void Tkuehl_raumSkizzeform::resizeEvent(QResizeEvent *e)
{
    TMyForm::resizeEvent(e);
    FormResize();
}

void Tkuehl_raumSkizzeform::FormResize()
{
    // Nothing to draw before the first show.
    if (!Aufgebaut()) {
        return;
    }
    // The picture follows the whole client area, so the sketch is laid out for its current size.
    im->setGeometry(rect());
    // A hidden or zero-sized window draws nothing, so no empty image is ever made.
    if (!isVisible() || im->width() <= 0 || im->height() <= 0) {
        return;
    }
    const RaumSkizze skizze = RaumSkizzeBerechnen(m_raum.Waende,
                                                  m_auswahl,
                                                  im->width(),
                                                  im->height(),
                                                  m_drehung,
                                                  m_raum.tNormI);
    QImage bild(im->size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The painter lives in this inner block so it has finished with the image before the image
        // is handed to the control.
        QPainter painter(&bild);
        TCanvasOri canvas(&painter);
        RaumSkizzeMalen(canvas, skizze);
    }
    im->SetPicture(bild);
}

bool Tkuehl_raumSkizzeform::eventFilter(QObject *Watched, QEvent *Event)
{
    // imClick: a click on the sketch closes the window.
    if (Watched == im && Event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        close();
        // Returning true consumes the release so it goes no further.
        return true;
    }
    return TMyForm::eventFilter(Watched, Event);
}

} // namespace frigano
