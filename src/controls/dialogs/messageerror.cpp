/*
 * Builds the error report dialog once in the constructor; Execute then shows the error, fits the
 * form to it and runs it modally. The modal result of the pressed button decides whether the
 * assembled report is mailed, copied to the clipboard, or dropped. MemoChange ties the mail
 * button's enabled state to the description's length check, once before showing and after each
 * edit. layOut collects measured sizes, lets LayoutErrorReport compute the geometry and applies
 * the rectangles it returns.
 */
#include "messageerror.h"

#include "dialogparts.h"
#include "controls/dialogs/logic/errorreportlayout.h"
#include "controls/dialogs/logic/errorreporttext.h"

#include "controls/buttons/mybtn.h"
#include "controls/forms/applystil.h"
#include "controls/core/myform.h"
#include "controls/edit/mymemo.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "draw/screen.h"
#include "base/proginfo.h"
#include "base/uiservices.h"

#include <QScrollArea>
#include <QScrollBar>

namespace frigano {

namespace {

// The error text is cut to this many characters before it is shown and before it goes into the
// report.
constexpr int kMaxErrorLength = 60000;
// Minimum description length for the memo's check; the mail button stays disabled until
// CheckLength passes.
constexpr int kFehlerMinLength = 10;
// Esc as a character code, compared in the memo's key press handler.
constexpr int kEsc = 27;

// Creates an autosized button on the panel that ends the modal run with modalResult. AdjustSize
// runs after the caption is set, so width() is already final when layOut reads it.
Tmybtn *reportButton(QWidget *panel, const QString &caption, tbild image, int modalResult)
{
    auto *button = new Tmybtn(panel);
    button->SetImage(image);
    button->SetCaption(caption);
    button->SetModalResult(modalResult);
    button->SetAutosize(true);
    button->AdjustSize();
    return button;
}

} // namespace

TMessageError::TMessageError()
{
    m_form = new TMyForm();
    m_form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_form->setWindowTitle(QStringLiteral("Sie haben einen Fehler in der Software gefunden"));
    // Starting size only; layOut later fixes the size from the measured layout.
    m_form->resize(540, 400);

    m_headLabel = new TMyLabel(m_form);
    m_headLabel->move(10, 10);
    m_headLabel->resize(m_form->width() - 20, m_headLabel->height());
    QFont bold = m_headLabel->font();
    bold.setBold(true);
    m_headLabel->setFont(bold);
    m_headLabel->SetAutosize(true);
    m_headLabel->SetCaption(QStringLiteral(
            "Bitte schicken Sie uns die folgende Fehlermeldung, damit wir den Fehler beheben "
            "können:"));

    m_errorLabel = new TMyLabel;
    m_errorLabel->SetAutoheight(true);
    m_errorView = TextScrollView(m_form, m_errorLabel);

    m_memo = new TMyMemo(m_form);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->SetCapOben(QStringLiteral("Wo und wie kann der Fehler ausgelöst werden?"));
    m_memo->SetFehlerMinLength(kFehlerMinLength);
    // Esc typed in the description ends the modal run with mrCancel, the same result as the drop
    // button, so nothing is mailed or copied.
    m_memo->OnKeyPress = [this](QObject *, QChar &Key) {
        if (Key.unicode() == kEsc) {
            m_form->SetModalResult(mrCancel);
        }
    };
    // Every edit reruns the length check, so the mail button follows the description as it is
    // typed.
    m_memo->OnChange = [this](QObject *) { MemoChange(); };

    m_panel = new TPanelBtn(m_form);
    m_mailButton = reportButton(m_panel, QStringLiteral("per E-Mail"), bi_mail, mrOk);
    m_mailButton->setObjectName(QStringLiteral("MailButton"));
    m_clipboardButton = reportButton(m_panel,
                                     QStringLiteral("in die Zwischenablage kopieren"),
                                     bi_copy,
                                     mrIgnore);
    m_clipboardButton->setObjectName(QStringLiteral("ClipboardButton"));
    m_dropButton = reportButton(m_panel, QStringLiteral("nicht schicken"), bi_cancel, mrCancel);
    m_dropButton->setObjectName(QStringLiteral("DropButton"));
    m_dropButton->SetCancel(true);
    // Provisional positions; layOut moves all three buttons to the computed places.
    m_mailButton->move(40, 6);
    m_dropButton->move(200, 6);
}

TMessageError::~TMessageError()
{
    delete m_form;
}

void TMessageError::Execute(const QString &ErrorText)
{
    // Cut once here, so the shown text and the report both use the same text of at most 60,000
    // characters.
    const QString error = ErrorText.left(kMaxErrorLength);
    m_errorLabel->SetCaption(error);
    // layOut has to follow SetCaption, because the label's height is measured from the text it
    // holds.
    layOut();
    // Sets the mail button's state before the first edit, from the description as it stands.
    MemoChange();

    ApplyStil(m_form);
    const int result = m_form->ShowModal();

    // The report is built for every result, including ones where it is not used. It joins the
    // shown error, the description, LogHistory(10) and the current report facts.
    const QString report = ErrorReportText(error,
                                           m_memo->GetText(),
                                           LogHistory(10),
                                           CurrentErrorReportFacts());
    // mrOk comes from the mail button and mrIgnore from the clipboard button; any other result
    // does nothing.
    if (result == mrOk) {
        const TProgInfo &info = progInfo();
        InitMapiMail(Mail);
        Mail.To = info.EMail;
        // Example: Titel "X" and Version "2" give the subject "X 2 - Fehlermeldung".
        Mail.Subject = info.Titel + QLatin1Char(' ') + info.Version
                       + QStringLiteral(" - Fehlermeldung");
        Mail.Body = report;
        mailPerMapi(Mail, true);
    } else if (result == mrIgnore) {
        ClipboardSetTextW(report);
    }
}

void TMessageError::MemoChange()
{
    m_mailButton->SetEnabled(m_memo->CheckLength());
}

void TMessageError::layOut()
{
    ErrorReportMeasures m;
    m.headHeight = m_headLabel->Height();
    // Callback that lets LayoutErrorReport try widths: it resizes the label to the given width,
    // measures the wrapped text and returns the resulting height.
    m.errorHeight = [this](int width) {
        m_errorLabel->resize(width, m_errorLabel->height());
        m_errorLabel->Measure();
        return m_errorLabel->height();
    };
    m.buttonWidths = {m_mailButton->width(), m_clipboardButton->width(), m_dropButton->width()};
    m.screenWidth = DialogScreenWidth();
    m.maxClientHeight = DialogMaxClientHeight();
    // The scroll bar's width is passed in, so the layout can reserve room for it when the error
    // text has to scroll.
    m.scrollBarWidth = m_errorView->verticalScrollBar()->sizeHint().width();

    const ErrorReportLayout l = LayoutErrorReport(m);
    m_headLabel->move(l.head.topLeft());
    m_errorLabel->resize(l.error);
    m_errorView->setGeometry(l.errorView);
    // The scroll bar is shown exactly when the layout decided the text is too tall; its width was
    // already reserved in the measures.
    m_errorView->setVerticalScrollBarPolicy(l.scrolls ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    m_memo->setGeometry(l.memo);
    m_mailButton->move(l.buttonLefts.at(0), 6);
    m_clipboardButton->move(l.buttonLefts.at(1), 6);
    m_dropButton->move(l.buttonLefts.at(2), 6);
    // The size is fixed, so the dialog keeps the computed layout and cannot be resized.
    m_form->setFixedSize(l.client);
}

} // namespace frigano
