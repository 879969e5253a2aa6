#pragma once

#include "controls/core/controltypes.h"

#include "base/bild.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QLabel;
class QScrollArea;

namespace frigano {

class PlainImage;
class TMyCheckbox;
class TMyForm;
class TPanelBtn;
class Tmybtn;
class TmyTimer;

// The message dialog of the program, built in code for one call: fill the fields, Execute
// once, destroy. It beeps in the tone of its kind, shows the kind's icon beside the text
// (placeholders filled), one button per code (messagerules.h), an optional check box under
// the buttons and a copy button in the upper right corner; Ctrl+C and Ctrl+Insert copy
// "Typ:" + caption + " - " + text. Esc presses the Cancel button; without one it closes the
// dialog as the close box does (-1). It logs "MessageDLG: " + caption + ":" + the text as
// given, opening a block, and closes the block with "MessageDLG.result:" + the answer, also
// when the run ends by an exception. The dialog never grows past the work area: a text too
// tall for it scrolls.
class TMessageDlg
{
public:
    TMessageDlg();
    virtual ~TMessageDlg();
    TMessageDlg(const TMessageDlg &) = delete;
    TMessageDlg &operator=(const TMessageDlg &) = delete;

    // Runs the dialog with the buttons of Codes: the index of the pressed button, -1 when
    // it was closed otherwise, 0 when the countdown ran out.
    int Execute(const QString &Codes);

    // The message; its placeholders are filled when it is shown.
    QString Text;
    // Empty: the kind word.
    QString Caption;
    // The check box's caption; empty: no check box.
    QString CheckText;
    // Seconds after which the dialog closes as if the first button was pressed; 0: never.
    quint16 Countdown = 0;
    // The check box's state, in and out.
    bool Checked = false;
    // MessageKind; any other value shows an information.
    int Typ = 2;
    // The image whose icon becomes the form's icon.
    tbild Bild = bi_none;
    // Called every 2000 ms while the dialog is open.
    TNotifyEvent OnTimer;

    TMyForm *Form() const { return m_form; }
    TPanelBtn *Panel() const { return m_panel; }
    Tmybtn *CopyButton() const { return m_copyButton; }
    PlainImage *Image() const { return m_image; }
    QLabel *TextLabel() const { return m_textLabel; }
    // The view the text sits in; it scrolls a text too tall for the work area.
    QScrollArea *TextView() const { return m_textView; }
    // The buttons and the check box of the running dialog.
    const QList<Tmybtn *> &Buttons() const { return m_buttons; }
    TMyCheckbox *CheckBox() const { return m_checkBox; }
    // The timers of the running dialog; nullptr unless used.
    TmyTimer *CountdownTimer() const { return m_countdownTimer; }
    TmyTimer *CallbackTimer() const { return m_callbackTimer; }
    // Index of the image list's image of Bild; -1 before Execute and for none.
    int IconIndex() const { return m_iconIndex; }

    // Puts the message on the clipboard.
    void CopyToClipboard();

private:
    void AddButton(const QString &ButtonCaption, int Index);
    void ButtonClick(int Index);
    void FormKeyDown(quint16 &Key, TShiftState Shift);
    void CountdownTick();
    void layOut();
    void freeRun();

    TMyForm *m_form = nullptr;
    TPanelBtn *m_panel = nullptr;
    Tmybtn *m_copyButton = nullptr;
    PlainImage *m_image = nullptr;
    QLabel *m_textLabel = nullptr;
    QScrollArea *m_textView = nullptr;
    TMyCheckbox *m_checkBox = nullptr;
    TmyTimer *m_countdownTimer = nullptr;
    TmyTimer *m_callbackTimer = nullptr;
    QList<Tmybtn *> m_buttons;
    int m_iconIndex = -1;
    // The answer: the pressed button's index, -1 until one is pressed.
    int m_tag = -1;
};

} // namespace frigano
