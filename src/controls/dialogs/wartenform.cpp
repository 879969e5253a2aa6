/*
 * A Qt form implementing WaitWindowHost. It forwards the public wait calls to its WaitWindowCore
 * and redraws its info line, progress bar, sub-label and cancel button from the core's View in
 * applyView. Close requests go through the core, which refuses them while a wait runs; HideWindow
 * marks its own hide so the close path does not ask again. One shared instance sits behind
 * GetWartenForm, created on first use and deleted by FreeWartenForm, and WartenFormLaeuft checks
 * it without creating it.
 */
#include "wartenform.h"

#include "laufbalken.h"

#include "controls/buttons/btncancel.h"
#include "controls/forms/applystil.h"
#include "controls/core/plainpanel.h"
#include "controls/panels/mylabel.h"
#include "controls/panels/panelbtn.h"

#include "draw/stil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

namespace frigano {

namespace {

// The rows stack downward: the info line from 0 to 32, the bar from 32 to 55, and the sub-label
// from 59 with a height of 17.
constexpr int kClientWidth = 352;
constexpr int kClientHeight = 123;
constexpr int kInfoHeight = 32;
constexpr int kBarHeight = 23;
constexpr int kButtonPanelHeight = 39;

// The info line: its caption centred, "&&" showing one "&" as in a panel's caption.
class InfoLine : public PlainPanel
{
public:
    using PlainPanel::PlainPanel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // An empty caption draws nothing.
        if (Caption().isEmpty()) {
            return;
        }
        QPainter canvas(this);
        canvas.setPen(palette().color(QPalette::WindowText));
        // TextShowMnemonic draws "&&" as a single "&", which matches the doubling done in SetInfo.
        canvas.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, Caption());
    }
};

TWartenForm *&instance()
{
    // Null until the first GetWartenForm and again after FreeWartenForm.
    static TWartenForm *form = nullptr;
    return form;
}

} // namespace

// The core gets this form as its host; its constructor only stores the reference and reads the
// clock.
TWartenForm::TWartenForm(QWidget *Owner)
    : TMyForm(Owner)
    , m_core(*this)
{
    setObjectName(QStringLiteral("WartenForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);

    m_panel1 = new InfoLine(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(0, 0, kClientWidth, kInfoHeight);
    m_panel1->SetAlign(alTop);

    m_balk = new TLaufbalken(this);
    m_balk->setObjectName(QStringLiteral("balk"));
    m_balk->setGeometry(0, kInfoHeight, kClientWidth, kBarHeight);
    m_balk->SetAlign(alTop);
    // The window processes the events itself.
    m_balk->SetDoProcessMessages(false);

    m_subLabel = new TMyLabel(this);
    m_subLabel->setObjectName(QStringLiteral("subLabel"));
    m_subLabel->SetAlignment(taRightJustify);
    m_subLabel->SetCaption(QString());
    m_subLabel->setGeometry(8, kInfoHeight + kBarHeight + 4, kClientWidth - 16, 17);

    m_panelBtn1 = new TPanelBtn(this);
    m_panelBtn1->setObjectName(QStringLiteral("PanelBtn1"));
    m_panelBtn1->resize(kClientWidth, kButtonPanelHeight);

    m_cancelBtn = new TBtnCancel(m_panelBtn1);
    m_cancelBtn->setObjectName(QStringLiteral("cancelbtn"));
    // Centres the button in the panel; for example, a button 75 pixels wide sits at x (352 - 75) /
    // 2 = 138.
    m_cancelBtn->move((kClientWidth - m_cancelBtn->width()) / 2,
                      (kButtonPanelHeight - m_cancelBtn->height()) / 2);
    // A click only stops the run through the core; the window stays open until Ende.
    m_cancelBtn->OnClick = [this](QObject *) { m_core.CancelClicked(); };
    // Hidden until a Start with Cancel sets CancelVisible in the view.
    m_cancelBtn->hide();

    // Shows the state of a fresh core: no caption, an empty info line, the bar at 0 and the
    // sub-label hidden.
    applyView();
}

TWartenForm::~TWartenForm()
{
    // Restores the cursor if an hourglass is still set, so no override cursor is left behind once
    // the form is gone.
    SetWaitCursor(false);
}

void TWartenForm::Start(const QString &Text, bool Cancel, bool NoShow)
{
    m_core.Start(Text, Cancel, NoShow);
}

void TWartenForm::SetPosition(double X)
{
    m_core.SetPosition(X);
}

void TWartenForm::SetProzent(int P)
{
    m_core.SetProzent(P);
}

void TWartenForm::Step()
{
    m_core.Step();
}

void TWartenForm::SetInfo(const QString &Text)
{
    m_core.SetInfo(Text);
}

void TWartenForm::Ende()
{
    m_core.Ende();
}

// Turns any dialog finish into a close, so closeEvent and the core decide whether the window
// actually goes away.
void TWartenForm::done(int)
{
    close();
}

void TWartenForm::closeEvent(QCloseEvent *e)
{
    // Close hides the window itself when it may close.
    if (m_closing || m_core.Close()) {
        e->accept();
    } else {
        e->ignore();
    }
}

void TWartenForm::changeEvent(QEvent *e)
{
    TMyForm::changeEvent(e);
    // Reacts only when the visible window has lost activation.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        m_core.Deactivated();
    }
}

bool TWartenForm::IsShown() const
{
    return isVisible();
}

void TWartenForm::ShowWindow()
{
    applyView();
    // The modality is set before show(); Qt applies a window's modality when the window is shown.
    setWindowModality(Qt::ApplicationModal);
    show();
}

void TWartenForm::HideWindow()
{
    // Hidden from within Close: the close event that may follow must not ask again.
    m_closing = true;
    hide();
    m_closing = false;
}

void TWartenForm::RepaintNow()
{
    applyView();
    if (isVisible()) {
        repaint();
    }
}

void TWartenForm::SetWaitCursor(bool Value)
{
    // Keeps setOverrideCursor and restoreOverrideCursor in pairs, because Qt stacks override
    // cursors; two Starts without Cancel push the hourglass only once.
    if (Value == m_waitCursor) {
        return;
    }
    m_waitCursor = Value;
    if (Value) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TWartenForm::ApplyStyle()
{
    if (currentStil().Modern) {
        ApplyStil(this);
    }
}

void TWartenForm::TakeFocus()
{
    // A modal window that opened over the wait keeps the focus.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        return;
    }
    raise();
    activateWindow();
}

void TWartenForm::applyView()
{
    const WaitWindowView &v = m_core.View();
    setWindowTitle(v.Caption);
    m_panel1->SetCaption(v.Info);
    m_cancelBtn->setVisible(v.CancelVisible);
    m_balk->SetShowText(v.BarShowText);
    m_balk->SetPro(v.BarPro);
    m_subLabel->SetCaption(v.SubLabel);
    m_subLabel->setVisible(v.SubLabelVisible);
}

TWartenForm *GetWartenForm()
{
    // A reference to the static pointer, so the newly created form is stored there.
    TWartenForm *&form = instance();
    if (!form) {
        form = new TWartenForm();
    }
    return form;
}

bool WartenFormLaeuft()
{
    const TWartenForm *form = instance();
    // Reads the instance without creating it; with no form, nothing is running.
    return form && form->Running();
}

void FreeWartenForm()
{
    TWartenForm *&form = instance();
    delete form;
    // Reset, so a later GetWartenForm creates a new form instead of using the deleted one.
    form = nullptr;
}

} // namespace frigano
