#pragma once

#include "bild.h"

#include <QString>

namespace frigano {

// Kind of a message box: its caption and symbol.
enum MessageKind : int { mk_Warnung = 0, mk_Fehler = 1, mk_Information = 2, mk_Bestaetigen = 3 };

// The standard buttons of myMessageDlg, bits of a button set, and the modal results of forms
// and message dialogs, as the platform numbers them.
constexpr int mbYes = 1;
constexpr int mbNo = 2;
constexpr int mbOK = 4;
constexpr int mbCancel = 8;
constexpr int mbAbort = 16;
constexpr int mbRetry = 32;
constexpr int mbIgnore = 64;
constexpr int mbAll = 128;
constexpr int mbYesNo = mbYes | mbNo;
constexpr int mbRetryCancel = mbRetry | mbCancel;
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;
// The print preview's own result ("drucken").
constexpr int mrDrucken = 20;

// The dialogs the foundation and the model call; the control library installs the real
// ones at start, tests install a scripted fake. Message texts and captions reach the
// services as given: the dialog fills their "%a" placeholders (TranslateText), so its log
// shows the template.
class UiServices
{
public:
    virtual ~UiServices() = default;

    virtual void showInfo(const QString &text, tbild image) = 0;
    // Information box with one button "o" and a check box captioned checkText, which starts
    // unticked; true when it was ticked.
    virtual bool showInfoCheckbox(const QString &text, const QString &checkText, tbild image) = 0;
    // 0-based index of the pressed button; -1 when the box was closed otherwise.
    virtual int showMessageCodes(const QString &text, int kind, const QString &buttons, tbild image)
            = 0;
    // Modal result of the pressed button (mrRetry, mrCancel, mrOk).
    virtual int messageDlg(const QString &text, int kind, int buttons) = 0;
    // The message box with its own caption (empty: the kind word) and a check box when
    // checkText is not empty; index of the pressed button, -1 when closed otherwise.
    // checked goes in as the box's state and comes back as the user left it; without a
    // check box it stays as it is.
    virtual int showMessageDlg(const QString &caption,
                               const QString &text,
                               const QString &checkText,
                               int kind,
                               const QString &buttons,
                               bool &checked,
                               tbild image)
            = 0;
    virtual void errorReport(const QString &text, const QString &extra) = 0;
    // True when closed with OK; text then holds the entry.
    virtual bool inputText(const QString &caption,
                           const QString &prompt,
                           QString &text,
                           tbild image,
                           int fehlerMinLength,
                           int maxLength)
            = 0;
};

// The services in use. The default writes each request to the log and gives the neutral
// answer (closed / cancel / false). nullptr restores the default.
UiServices &uiServices();
void setUiServices(UiServices *services);
// The logging default itself, for services that keep one of its answers.
UiServices &loggingUiServices();

// Information box with the single button "o".
void ShowInfo(const QString &text, tbild image = bi_none);
bool ShowInfoCheckbox(const QString &text, const QString &checkText, tbild image = bi_none);
// Buttons are codes or captions separated by "|".
int ShowMessageCodes(const QString &text, int kind, const QString &buttons, tbild image = bi_none);
int myMessageDlg(const QString &text, int kind, int buttons, int helpContext = 0);
// Cuts the text to 60,000 characters, fills its placeholders, logs "Fehler: " + text, then
// shows the report with that text.
void ErrorReportDlg(const QString &text, const QString &extra = QString());
bool InputDlgText(const QString &caption,
                  const QString &prompt,
                  QString &text,
                  tbild image = bi_none,
                  int fehlerMinLength = 0,
                  int maxLength = 0);

} // namespace frigano
