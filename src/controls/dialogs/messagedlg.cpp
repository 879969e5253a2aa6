/*
 * TMessageDlg builds a fixed-size modal form with an icon, a scrollable plain-text label, a flat
 * copy button and a button panel, and runs it once per Execute. Execute sounds the kind's tone and
 * fills caption, text and icon. It then turns the code text into buttons through the message
 * rules, lets layOut place everything with LayoutMessageDlg, and shows the form modally. A button
 * click stores its index in m_tag and closes the form, so the result is that index, or -1 when no
 * button was clicked. Optional timers either count down to choosing the first button or call
 * OnTimer every 2000 ms. freeRun deletes the buttons and check box after each run and copies back
 * the check state, while the other parts live until destruction.
 */
#include "messagedlg.h"

#include "dialogparts.h"
#include "controls/dialogs/logic/messagelayout.h"
#include "controls/dialogs/logic/messagerules.h"

#include "controls/buttons/mybtn.h"
#include "controls/choice/mycheckbox.h"
#include "controls/forms/applystil.h"
#include "controls/core/myform.h"
#include "controls/core/plainimage.h"
#include "controls/images/bildlisten.h"
#include "controls/panels/panelbtn.h"

#include "draw/screen.h"
#include "draw/stil.h"
#include "base/bildnamen.h"
#include "base/log.h"
#include "base/mytimer.h"
#include "base/streams.h"
#include "base/textcollector.h"
#include "base/uiservices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace frigano {

namespace {

constexpr quint16 kVkC = 0x43;
constexpr quint16 kVkInsert = 0x2D;
constexpr quint16 kVkEscape = 0x1B;

// Information, and any value the switch does not list, falls through to the information pixmap
// after the switch.
QStyle::StandardPixmap standardIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Information:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// Closes the log block of a run however the run ends.
class ResultLog
{
public:
    // Holds a reference to Execute's result, so the destructor logs its final value rather than
    // the -1 it had when the guard was made.
    explicit ResultLog(const int &result)
        : m_result(result)
    { }
    ~ResultLog() { Log(QStringLiteral("MessageDLG.result:") + QString::number(m_result), -1); }
    ResultLog(const ResultLog &) = delete;
    ResultLog &operator=(const ResultLog &) = delete;

private:
    const int &m_result;
};

} // namespace

TMessageDlg::TMessageDlg()
{
    m_form = new TMyForm();
    m_form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_form->SetKeyPreview(true);
    m_form->OnKeyDown = [this](QObject *, quint16 &Key, TShiftState Shift) {
        FormKeyDown(Key, Shift);
    };

    m_image = new PlainImage(m_form);
    m_image->move(kMessageImageLeft, 10);

    m_textLabel = new QLabel;
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = m_textLabel->palette();
    const TColor textColor = currentStil().FarbeButtonText;
    // A style text colour of -1 counts as not set, and the system window-text colour is used
    // instead.
    palette.setColor(QPalette::WindowText,
                     toQColor(textColor == TColor(-1) ? clWindowText : textColor));
    m_textLabel->setPalette(palette);
    m_textView = TextScrollView(m_form, m_textLabel);
    m_textView->move(kMessageTextLeft, kMessageTextTop);

    m_copyButton = new Tmybtn(m_form);
    m_copyButton->SetAutosize(false);
    m_copyButton->SetFlat(true);
    m_copyButton->SetImage(bi_copy);
    m_copyButton->SetHint(
            TranslateText(QStringLiteral("Text in die Zwischenablage kopieren (Ctrl+C)")));
    m_copyButton->resize(kMessageCopyButton);
    m_copyButton->OnClick = [this](QObject *) { CopyToClipboard(); };

    m_panel = new TPanelBtn(m_form);
    m_panel->resize(m_panel->width(), kMessagePanelHeight);
}

TMessageDlg::~TMessageDlg()
{
    delete m_callbackTimer;
    m_buttons.clear();
    delete m_form;
}

int TMessageDlg::Execute(const QString &Codes)
{
    const MessageTone tone = MessageKindTone(Typ);
    beeper().beep(tone.frequencyHz, tone.durationMs);
    // An empty caption becomes the kind word, and that word is also what CopyToClipboard writes
    // after "Typ:".
    if (Caption.isEmpty()) {
        Caption = MessageKindWord(Typ);
    }
    // Each tick is 980 ms, and Tag holds the seconds left, which CountdownTick counts down.
    if (Countdown > 0) {
        m_countdownTimer = new TmyTimer(m_form);
        m_countdownTimer->SetName(QStringLiteral("TMessagedlg_timerclose"));
        m_countdownTimer->SetInterval(980);
        m_countdownTimer->Tag = Countdown;
        m_countdownTimer->OnTimer = [this](TmyTimer *) { CountdownTick(); };
        m_countdownTimer->SetEnabled(true);
    }
    if (OnTimer) {
        m_callbackTimer = new TmyTimer(m_form);
        m_callbackTimer->SetName(QStringLiteral("TMessagedlg_timer"));
        m_callbackTimer->SetInterval(2000);
        // The lambda checks OnTimer again on each tick, so clearing OnTimer while the dialog is
        // open stops the calls without stopping the timer.
        m_callbackTimer->OnTimer = [this](TmyTimer *timer) {
            if (OnTimer) {
                OnTimer(timer);
            }
        };
        m_callbackTimer->SetEnabled(true);
    }
    m_form->setWindowTitle(TranslateText(Caption));
    Log(QStringLiteral("MessageDLG: ") + m_form->windowTitle() + QLatin1Char(':') + Text, 1);
    // m_tag starts at -1, so closing the form without clicking a button returns -1.
    m_tag = -1;
    int result = -1;
    const ResultLog closeBlock(result);

    // The form icon is set only when Bild has an index and the style has small images. The large
    // icon shown in the dialog always comes from the style's standard message-box pixmap for the
    // kind, never from Bild.
    m_iconIndex = ImageIndexOfBild(Bild);
    if (m_iconIndex >= 0 && !currentStil().Bilder16.Images.isEmpty()) {
        SetFormIcon(Bild, m_form);
    }
    const QIcon icon = m_form->style()->standardIcon(standardIcon(MessageKindIcon(Typ)));
    m_image->SetPicture(icon.pixmap(32, 32).toImage());
    // A null pixmap still reserves 32 by 32, so the layout keeps an image height.
    m_image->resize(m_image->Picture().isNull()
                            ? QSize(32, 32)
                            : m_image->Picture().deviceIndependentSize().toSize());

    // Text is stored translated, so the clipboard copy holds the text as shown.
    Text = TranslateText(Text);
    m_textLabel->setText(Text);

    const QStringList codes = MessageButtonCodes(Codes);
    for (int i = 0; i < codes.size(); ++i) {
        // Button i gets index i, its position in the code text, which ButtonClick reports as the
        // result.
        AddButton(MessageButtonCaption(codes.at(i)), i);
    }
    if (!CheckText.isEmpty()) {
        m_checkBox = new TMyCheckbox(m_panel);
        m_checkBox->SetCaption(TranslateText(CheckText));
        m_checkBox->SetChecked(Checked);
        m_checkBox->SetTransparent(true);
        m_checkBox->AdjustSize();
    }
    layOut();
    // A single button becomes the Cancel button so that Esc presses it; the lone OK of
    // ShowInfoCaption is an example.
    if (m_buttons.size() == 1) {
        m_buttons.first()->SetCancel(true);
    }
    // The first control that takes the focus by Tab: the copy button is flat.
    if (!m_buttons.isEmpty()) {
        m_buttons.first()->setFocus();
    }

    ApplyStil(m_form);
    m_form->ShowModal();

    // ShowModal returns once the form is closed. m_tag is read before freeRun deletes the buttons.
    result = m_tag;
    freeRun();
    return result;
}

void TMessageDlg::layOut()
{
    MessageMeasures m;
    // The size hint is measured with wrapping off. wrappedHeight turns wrapping on only when
    // LayoutMessageDlg calls it, so the setWordWrap call after the layout sets the final state
    // whichever way measuring left it.
    m_textLabel->setWordWrap(false);
    m.text = m_textLabel->sizeHint();
    m.wrappedHeight = [this](int width) {
        m_textLabel->setWordWrap(true);
        return m_textLabel->heightForWidth(width);
    };
    m.imageHeight = m_image->height();
    for (const Tmybtn *b : std::as_const(m_buttons)) {
        m.buttonWidths.append(b->width());
    }
    if (m_checkBox) {
        m.checkBox = m_checkBox->size();
    }
    QFont bold = m_form->font();
    bold.setBold(true);
    // The window title's width in a bold form font is passed so the layout can take the title into
    // account.
    m.captionWidth = QFontMetrics(bold).horizontalAdvance(m_form->windowTitle());
    m.screenWidth = DialogScreenWidth();
    m.maxClientHeight = DialogMaxClientHeight();
    m.scrollBarWidth = m_textView->verticalScrollBar()->sizeHint().width();

    const MessageLayout l = LayoutMessageDlg(m);
    m_textLabel->setWordWrap(l.wordWrap);
    m_textLabel->resize(l.text);
    m_textView->setGeometry(l.textView);
    m_textView->setVerticalScrollBarPolicy(l.scrolls ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    m_image->move(kMessageImageLeft, l.imageTop);
    m_panel->resize(l.client.width(), l.panelHeight);
    // buttonLefts is indexed like buttonWidths, which was filled in m_buttons order.
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons.at(i)->move(l.buttonLefts.at(i), kMessageButtonTop);
    }
    if (m_checkBox) {
        m_checkBox->move(l.checkBox);
    }
    m_copyButton->move(l.copyButton);
    // raise puts the copy button on top of its sibling widgets.
    m_copyButton->raise();
    m_form->setFixedSize(l.client);
}

void TMessageDlg::AddButton(const QString &ButtonCaption, int Index)
{
    auto *button = new Tmybtn(m_panel);
    m_buttons.append(button);
    button->setMinimumWidth(60);
    button->SetAutosize(true);
    button->move(button->x(), kMessageButtonTop);
    // The image goes first: a button with an image keeps "Abbrechen" as written.
    const MessageButtonLook look = MessageButtonLookOf(ButtonCaption);
    button->SetImage(look.image);
    button->SetCancel(look.cancel);
    QString shown = TranslateText(look.caption);
    // Only the first button shows the countdown, for example "OK (10s)"; it is the button that
    // CountdownTick chooses by setting m_tag to 0.
    if (Index == 0 && Countdown > 0) {
        shown += QStringLiteral(" (") + QString::number(Countdown) + QStringLiteral("s)");
    }
    button->SetCaption(shown);
    button->AdjustSize();
    // Index is captured by value, so each button reports its own code position.
    button->OnClick = [this, Index](QObject *) { ButtonClick(Index); };
}

void TMessageDlg::ButtonClick(int Index)
{
    m_tag = Index;
    m_form->close();
}

void TMessageDlg::CopyToClipboard()
{
    ClipboardSetTextW(MessageClipboardText(Caption, Text));
}

void TMessageDlg::FormKeyDown(quint16 &Key, TShiftState Shift)
{
    // Ctrl+C and Ctrl+Insert both copy, and handling of the key ends there.
    if (Shift.testFlag(ssCtrl) && (Key == kVkC || Key == kVkInsert)) {
        CopyToClipboard();
        return;
    }
    // A Cancel button takes Esc before the form sees it. Without one Esc closes the dialog as
    // its close box does, so that Esc on a question without "a" ("j|n") goes back too.
    const bool abbrechen = std::any_of(m_buttons.cbegin(), m_buttons.cend(), [](const Tmybtn *b) {
        return b->Cancel();
    });
    if (Key == kVkEscape && !abbrechen) {
        m_form->close();
    }
}

void TMessageDlg::CountdownTick()
{
    if (!m_countdownTimer) {
        return;
    }
    // Each tick lowers Tag and rewrites the first button's caption from its first "(", so "OK
    // (10s)" becomes "OK (9s)".
    m_countdownTimer->Tag -= 1;
    if (!m_buttons.isEmpty()) {
        Tmybtn *first = m_buttons.first();
        const QString caption = first->Caption();
        const qsizetype paren = caption.indexOf(QLatin1Char('('));
        first->SetCaption((paren < 0 ? caption : caption.left(paren)) + QLatin1Char('(')
                          + QString::number(m_countdownTimer->Tag) + QStringLiteral("s)"));
    }
    // At zero, the timer stops and m_tag is set to 0 before the modal result, so Execute returns
    // the first button's index as if it had been clicked.
    if (m_countdownTimer->Tag <= 0) {
        m_countdownTimer->SetEnabled(false);
        m_tag = 0;
        m_form->SetModalResult(mrOk);
    }
}

void TMessageDlg::freeRun()
{
    while (!m_buttons.isEmpty()) {
        // takeLast removes each button from the list as it is deleted, so the next Execute starts
        // with none.
        delete m_buttons.takeLast();
    }
    if (m_checkBox) {
        // The state is read back before deletion, so Checked changes only when a check text was
        // given.
        Checked = m_checkBox->Checked();
        delete m_checkBox;
        m_checkBox = nullptr;
    }
}

} // namespace frigano
