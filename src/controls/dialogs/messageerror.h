#pragma once

#include "base/mail.h"

#include <QString>

class QScrollArea;

namespace frigano {

class TMyForm;
class TMyLabel;
class TMyMemo;
class TPanelBtn;
class Tmybtn;

// The error report "Sie haben einen Fehler in der Software gefunden", built for one call:
// it shows the error, asks where and how it can be triggered, and offers to mail the report
// (ErrorReportText) to the support address of progInfo(), to copy it to the clipboard, or to
// drop it. "per E-Mail" is enabled once the description has 10 characters (trailing line
// breaks not counted); Esc, also in the description, drops the report. The dialog never
// grows past the work area: an error text too tall for it scrolls.
class TMessageError
{
public:
    TMessageError();
    virtual ~TMessageError();
    TMessageError(const TMessageError &) = delete;
    TMessageError &operator=(const TMessageError &) = delete;

    // Shows the report for ErrorText as ErrorReportDlg hands it over (filled and logged; a
    // longer text is cut to 60,000 characters here too), then mails or copies the report by
    // the button pressed.
    void Execute(const QString &ErrorText);

    // The mail handed to the mail program.
    TMapiMail Mail;

    TMyForm *Form() const { return m_form; }
    TMyLabel *HeadLabel() const { return m_headLabel; }
    TMyLabel *ErrorLabel() const { return m_errorLabel; }
    QScrollArea *ErrorView() const { return m_errorView; }
    // The description field with its caption above it (CapOben).
    TMyMemo *Memo() const { return m_memo; }
    Tmybtn *MailButton() const { return m_mailButton; }
    Tmybtn *ClipboardButton() const { return m_clipboardButton; }
    Tmybtn *DropButton() const { return m_dropButton; }
    TPanelBtn *Panel() const { return m_panel; }

    // The description's length check: the mail button is enabled only without error.
    void MemoChange();

private:
    void layOut();

    TMyForm *m_form = nullptr;
    TMyLabel *m_headLabel = nullptr;
    TMyLabel *m_errorLabel = nullptr;
    QScrollArea *m_errorView = nullptr;
    TMyMemo *m_memo = nullptr;
    Tmybtn *m_mailButton = nullptr;
    Tmybtn *m_clipboardButton = nullptr;
    Tmybtn *m_dropButton = nullptr;
    TPanelBtn *m_panel = nullptr;
};

} // namespace frigano
