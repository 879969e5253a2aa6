#pragma once

#include "base/uiservices.h"

namespace frigano {

// The real user-interface services: every message box runs a TMessageDlg (an information
// with the one button "o", with a check box that starts unticked for showInfoCheckbox, myMessageDlg's button set as MessageDlgCodes, its answer as
// MessageDlgResult), the error report runs a TMessageError, the input box a TInputdlg
// (InputDlgText2).
class DialogUiServices : public UiServices
{
public:
    void showInfo(const QString &text, tbild image) override;
    bool showInfoCheckbox(const QString &text, const QString &checkText, tbild image) override;
    int showMessageCodes(const QString &text,
                         int kind,
                         const QString &buttons,
                         tbild image) override;
    int messageDlg(const QString &text, int kind, int buttons) override;
    int showMessageDlg(const QString &caption,
                       const QString &text,
                       const QString &checkText,
                       int kind,
                       const QString &buttons,
                       bool &checked,
                       tbild image) override;
    void errorReport(const QString &text, const QString &extra) override;
    bool inputText(const QString &caption,
                   const QString &prompt,
                   QString &text,
                   tbild image,
                   int fehlerMinLength,
                   int maxLength) override;
};

// The one instance the control library's start installs.
DialogUiServices &dialogUiServices();

} // namespace frigano
