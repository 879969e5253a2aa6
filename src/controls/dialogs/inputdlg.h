#pragma once

#include "controls/edit/logic/editkind.h"

#include "base/bild.h"

#include <QString>

class QScrollArea;

namespace frigano {

class TBtnCancel;
class TBtnOk;
class TEdit2;
class TMyCheckbox;
class TMyForm;
class TMyLabel;
class TPanelBtn;

// The modal dialog that asks for one value, built in code for one call: a prompt, one input
// field of a chosen kind, an optional check box and OK / Cancel. Fill the fields, Execute
// once, destroy. OK is enabled exactly while the field is free of errors; Enter presses it
// only then. Sizes: LayoutInputDlg; a prompt wider than half the screen wraps, and one too
// tall for the screen scrolls.
class TInputdlg
{
public:
    TInputdlg();
    ~TInputdlg();
    TInputdlg(const TInputdlg &) = delete;
    TInputdlg &operator=(const TInputdlg &) = delete;

    // Shows the dialog with Text in the field, all of it selected. Closed with OK: Text is
    // the field's text without surrounding blanks and the result true, except false for a
    // date field without a date (below 1) or a text shorter than MinLength; Checked is the
    // check box's state. Closed otherwise: Text and Checked stay, false.
    bool Execute(QString &Text);
    // OK := the field has no error.
    void UpdateOk();

    // Caption and prompt; their placeholders are filled.
    QString Caption;
    QString Prompt;
    // The check box's caption; empty: no check box.
    QString CheckText;
    bool Checked = false;
    Edit2_na Typ = na_text;
    // Decimals of a number; a negative value also allows negative numbers.
    int Stellen = 0;
    // The field's FehlerMinLength.
    int MinLength = 1;
    // The field's MaxLength when at least 1 (a password field: 30).
    int MaxLength = 0;
    // The form's icon (a password field without icon: bi_Schluessel).
    tbild Bild = bi_none;

    TMyForm *Form() const { return m_form; }
    TPanelBtn *Panel() const { return m_panel; }
    TMyLabel *PromptLabel() const { return m_prompt; }
    // The view the prompt sits in; it scrolls a prompt too tall for the screen.
    QScrollArea *PromptView() const { return m_promptView; }
    TBtnOk *OkButton() const { return m_ok; }
    TBtnCancel *CancelButton() const { return m_cancel; }
    TEdit2 *Field() const { return m_field; }
    TMyCheckbox *CheckBox() const { return m_checkBox; }

private:
    void prepareField();
    void layOut();

    TMyForm *m_form = nullptr;
    TPanelBtn *m_panel = nullptr;
    TMyLabel *m_prompt = nullptr;
    QScrollArea *m_promptView = nullptr;
    TBtnOk *m_ok = nullptr;
    TBtnCancel *m_cancel = nullptr;
    TEdit2 *m_field = nullptr;
    TMyCheckbox *m_checkBox = nullptr;
};

// A TInputdlg with these settings; on true Checked takes the check box's state.
bool InputDlg(const QString &Caption,
              const QString &Prompt,
              const QString &CheckText,
              QString &Text,
              bool &Checked,
              Edit2_na Typ,
              int Stellen,
              tbild Bild = bi_none,
              int MinLength = 1,
              int MaxLength = 0);
// InputDlg of a text without check box; the dialog behind InputDlgText.
bool InputDlgText2(const QString &Caption,
                   const QString &Prompt,
                   QString &Text,
                   tbild Bild = bi_none,
                   int MinLength = 1,
                   int MaxLength = 0);
// InputDlg without check box and decimals.
bool InputDlgTyp(const QString &Caption,
                 const QString &Prompt,
                 QString &Text,
                 Edit2_na Typ,
                 tbild Bild = bi_none,
                 int MinLength = 1,
                 int MaxLength = 0);
// An integer between Minimum and Maximum (both 0: any, not negative); the field shows Value
// when it is at least Minimum. On true Value is the entry. A value beyond 32 bits keeps OK
// disabled and gives false.
bool InputDlgInt(const QString &Caption,
                 const QString &Prompt,
                 int &Value,
                 tbild Bild = bi_none,
                 int Minimum = 0,
                 int Maximum = 0);

} // namespace frigano
