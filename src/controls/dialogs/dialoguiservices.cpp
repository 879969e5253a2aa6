/*
 * Routes each user-interface service to a concrete dialog. Message boxes, info notes and the info
 * with a check box all pass through showMessageDlg, which fills one TMessageDlg and runs it with a
 * string of button codes. The error report runs a TMessageError, and text input goes to
 * InputDlgText2. messageDlg turns a numeric button set into codes with MessageDlgCodes before
 * showing, then maps the returned code back with MessageDlgResult. dialogUiServices hands out one
 * function-local static instance.
 */
#include "dialoguiservices.h"

#include "inputdlg.h"
#include "messagedlg.h"
#include "messageerror.h"
#include "controls/dialogs/logic/messagerules.h"

namespace frigano {

void DialogUiServices::showInfo(const QString &text, tbild image)
{
    // showMessageDlg needs a bool reference even without a check box; with an empty check text it
    // never writes to it.
    bool unused = false;
    showMessageDlg(QString(), text, QString(), mk_Information, QStringLiteral("o"), unused, image);
}

bool DialogUiServices::showInfoCheckbox(const QString &text, const QString &checkText, tbild image)
{
    bool checked = false;
    // checked starts false, so the box opens unticked; it is written back only because a non-empty
    // checkText is passed on.
    showMessageDlg(QString(), text, checkText, mk_Information, QStringLiteral("o"), checked, image);
    return checked;
}

int DialogUiServices::showMessageCodes(const QString &text,
                                       int kind,
                                       const QString &buttons,
                                       tbild image)
{
    bool unused = false;
    return showMessageDlg(QString(), text, QString(), kind, buttons, unused, image);
}

int DialogUiServices::messageDlg(const QString &text, int kind, int buttons)
{
    // One set serves both directions, so the codes shown and the reading of the answer agree.
    const MessageButtonSet set = MessageDlgCodes(buttons);
    return MessageDlgResult(set, showMessageCodes(text, kind, set.codes, bi_none));
}

int DialogUiServices::showMessageDlg(const QString &caption,
                                     const QString &text,
                                     const QString &checkText,
                                     int kind,
                                     const QString &buttons,
                                     bool &checked,
                                     tbild image)
{
    TMessageDlg dialog;
    dialog.Caption = caption;
    dialog.Text = text;
    dialog.CheckText = checkText;
    dialog.Typ = kind;
    dialog.Checked = checked;
    dialog.Bild = image;
    const int result = dialog.Execute(buttons);
    // Without a check text the caller's flag keeps its value, whatever the dialog holds.
    if (!checkText.isEmpty()) {
        checked = dialog.Checked;
    }
    return result;
}

void DialogUiServices::errorReport(const QString &text, const QString &)
{
    TMessageError report;
    report.Execute(text);
}

bool DialogUiServices::inputText(const QString &caption,
                                 const QString &prompt,
                                 QString &text,
                                 tbild image,
                                 int fehlerMinLength,
                                 int maxLength)
{
    return InputDlgText2(caption, prompt, text, image, fehlerMinLength, maxLength);
}

DialogUiServices &dialogUiServices()
{
    // Constructed on the first call and kept until the program ends.
    static DialogUiServices services;
    return services;
}

} // namespace frigano
