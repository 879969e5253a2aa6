/*
 * Shows the clipboard's picture in a scrollable modal form and hands the colour of each clicked
 * pixel to OnFarbe. FarbeAusZwischenablage reads the clipboard, stops with an information when it
 * holds no picture, and builds the form with OnFarbe set before showing it; the form's event
 * filter on the image turns each mouse press into a colour.
 */
#include "farbebild.h"

#include "controls/tools/logic/farbregeln.h"

#include "controls/core/plainimage.h"

#include "draw/colors.h"
#include "base/uiservices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>

namespace frigano {

TFarbeBildForm::TFarbeBildForm(const QImage &Bild, QWidget *Owner)
    : TMyForm(Owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    SetCaption(QStringLiteral("Farbe vom Bild aus der Zwischenablage"));
    m_box = new QScrollArea(this);
    m_box->setObjectName(QStringLiteral("box"));
    m_box->setFrameShape(QFrame::NoFrame);
    m_image = new PlainImage;
    m_image->setObjectName(QStringLiteral("bild"));
    m_image->SetPicture(Bild);
    m_image->resize(Bild.size());
    m_image->setCursor(Qt::CrossCursor);
    m_image->installEventFilter(this);
    m_box->setWidget(m_image);
    SetAlign(m_box, alClient);

    QSize size = Bild.size();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Each side is limited on its own: a 3000 x 500 picture on a 1920 x 1080 screen gives a
        // 1440 x 500 form.
        const QSize limit = screen->geometry().size() * 3 / 4;
        size = size.boundedTo(limit);
    }
    resize(size);
}

TFarbeBildForm::~TFarbeBildForm() = default;

bool TFarbeBildForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_image && event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QImage &bild = m_image->Picture();
        // valid() keeps presses outside the picture's pixels from reading a colour, and without
        // OnFarbe a press does nothing.
        if (OnFarbe && bild.valid(p)) {
            OnFarbe(int(fromQColor(bild.pixelColor(p))));
        }
    }
    // The press still goes on to the base filter, so picking a colour does not consume it.
    return TMyForm::eventFilter(watched, event);
}

bool FarbeAusZwischenablage(QWidget *Owner, const std::function<void(int Colour)> &OnFarbe)
{
    const QImage bild = QGuiApplication::clipboard()->image();
    if (bild.isNull()) {
        ShowInfo(KeinBildText());
        return false;
    }
    // The form lives on the stack and ShowModal blocks until it closes, so OnFarbe can fire
    // several times before true is returned.
    TFarbeBildForm form(bild, Owner);
    form.OnFarbe = OnFarbe;
    form.ShowModal();
    return true;
}

} // namespace frigano
