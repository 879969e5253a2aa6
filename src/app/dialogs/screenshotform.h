#pragma once

#include "controls/core/myform.h"

#include <QString>

namespace frigano {

class PlainImage;
class TBtnCancel;
class TEdit2;
class Tmybtn;
class TmyRadiogroup;

// "E-Mail an " + publisher + " mit Bild": a thumbnail of the screenshot, the kind of message
// ("Vorschlag", "Fehler", "Frage") and a subject; "an E-Mail Programm weitergeben" hands the
// mail with the picture attached to the mail program and leaves the form open.
class Ttool_screen2jpgForm : public TMyForm
{
    Q_OBJECT
public:
    explicit Ttool_screen2jpgForm(QWidget *Owner = nullptr);

    // The JPEG file to attach.
    QString Datei;

    void sendbtnClick();

    PlainImage *Image1 = nullptr;
    TmyRadiogroup *meldung = nullptr;
    TEdit2 *Betreff = nullptr;
    Tmybtn *sendbtn = nullptr;
    TBtnCancel *Abbruchbutton1 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
};

enum class ScreenshotErgebnis { Abgelehnt, Fehler, Geschrieben };

// Asks "Bitte Ok drücken, ..." and writes a JPEG of the active window (the whole screen when
// none is active) to Datei.
ScreenshotErgebnis ScreenshotSpeichern(const QString &Datei);

// The menu command: the next free screenshot file, the question and the picture, then the form
// modally. A refusal shows nothing more; a failed capture says so and shows no form.
void ScreenshotMailen();

} // namespace frigano
