#pragma once

#include "controls/core/myform.h"

#include <QImage>

#include <functional>

class QScrollArea;

namespace frigano {

class PlainImage;

// "Farbe vom Bild aus der Zwischenablage": a picture at its own size in a scroll box, the
// form at most three quarters of the screen, centred, with the system menu only; each click
// on the picture hands the clicked pixel's colour to OnFarbe. It closes with its close box.
class TFarbeBildForm : public TMyForm
{
    Q_OBJECT
public:
    explicit TFarbeBildForm(const QImage &Bild, QWidget *Owner = nullptr);
    ~TFarbeBildForm() override;

    PlainImage *Image() const { return m_image; }

    // An RGB colour 0 .. $FFFFFF.
    std::function<void(int Colour)> OnFarbe;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_box = nullptr;
    PlainImage *m_image = nullptr;
};

// Shows the clipboard's picture in a TFarbeBildForm (modal) with OnFarbe; without a picture
// on the clipboard the information "Die Zwischenablage enthält kein Bild." and false.
bool FarbeAusZwischenablage(QWidget *Owner, const std::function<void(int Colour)> &OnFarbe);

} // namespace frigano
