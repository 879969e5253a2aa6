#pragma once

#include "base/bild.h"
#include "base/uiservices.h"

#include <QString>

// The message boxes of the program. ShowInfo, ShowInfoCheckbox, ShowMessageCodes and
// myMessageDlg, which the foundation calls too, come from base/uiservices.h; the others are
// here. Every one of them
// goes to one call of uiServices(), which the control library's start fills with the real
// dialog. Texts, captions and check-box texts are passed as given: the dialog fills their
// "%a" placeholders. Kinds are those of MessageKind; a button-code text is described at
// MessageButtonCodes (messagerules.h).

namespace frigano {

// The message dialog: index of the pressed button (0-based), -1 when it was closed
// otherwise. With a check-box text the box starts as checked and checked receives its state;
// without one checked stays as it is. An empty caption shows the kind word.
int ShowMessageDlg(const QString &caption,
                   const QString &text,
                   const QString &checkText,
                   int kind,
                   const QString &buttons,
                   bool &checked,
                   tbild image = bi_none);
// ShowMessageDlg without check box.
int ShowMessageCodesCaption(const QString &caption,
                            const QString &text,
                            int kind,
                            const QString &buttons,
                            tbild image = bi_none);
// An information box with its own caption and the one button OK.
void ShowInfoCaption(const QString &caption, const QString &text, tbild image = bi_none);
// The box with a set of standard buttons (mbYes ... mbAll, MessageDlgCodes): the modal result
// of the pressed button, mrCancel when it was closed otherwise. The help context is ignored.
int MessageDlgButtons(const QString &caption,
                      const QString &text,
                      int kind,
                      int buttons,
                      int helpContext,
                      tbild image = bi_none);

} // namespace frigano
