/*
 * Thin wrappers that send every message box to uiServices().showMessageDlg. ShowInfoCaption and
 * MessageDlgButtons turn a bit set of standard buttons into a code text with MessageDlgCodes.
 * MessageDlgButtons then maps the returned button index back to a modal result with
 * MessageDlgResult.
 */
#include "messageboxes.h"

#include "controls/dialogs/logic/messagerules.h"

namespace frigano {

int ShowMessageDlg(const QString &caption,
                   const QString &text,
                   const QString &checkText,
                   int kind,
                   const QString &buttons,
                   bool &checked,
                   tbild image)
{
    return uiServices().showMessageDlg(caption, text, checkText, kind, buttons, checked, image);
}

int ShowMessageCodesCaption(
        const QString &caption, const QString &text, int kind, const QString &buttons, tbild image)
{
    // The call needs a check state, but with no check text its value is never reported to the
    // caller.
    bool unused = false;
    return ShowMessageDlg(caption, text, QString(), kind, buttons, unused, image);
}

void ShowInfoCaption(const QString &caption, const QString &text, tbild image)
{
    MessageDlgButtons(caption, text, mk_Information, mbOK, 0, image);
}

int MessageDlgButtons(
        const QString &caption, const QString &text, int kind, int buttons, int, tbild image)
{
    const MessageButtonSet set = MessageDlgCodes(buttons);
    return MessageDlgResult(set, ShowMessageCodesCaption(caption, text, kind, set.codes, image));
}

} // namespace frigano
