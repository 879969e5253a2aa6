#pragma once

#include "waitwindowcore.h"

#include "controls/core/myform.h"

#include <QString>

namespace frigano {

class PlainPanel;
class TBtnCancel;
class TLaufbalken;
class TMyLabel;
class TPanelBtn;

// The one wait window of long runs: "Bitte warten..." over an info line (Panel1), the
// progress bar balk with its percentage, a right-aligned sub-label and, for cancellable
// waits, "&Abbruch" (cancelbtn) on the button panel; 352 x 123 client pixels, centred. The
// logic is WaitWindowCore's; the form shows itself application-modal without a modal loop,
// refuses to close while a wait runs and takes the focus back while it runs. Times come from
// the injected clock, event processing goes through processWaitMessages.
class TWartenForm : public TMyForm, private WaitWindowHost
{
    Q_OBJECT
public:
    explicit TWartenForm(QWidget *Owner = nullptr);
    ~TWartenForm() override;

    // See WaitWindowCore.
    void Start(const QString &Text, bool Cancel, bool NoShow);
    void SetPosition(double X);
    void SetProzent(int P);
    void Step();
    void SetInfo(const QString &Text);
    void Ende();
    // False after "&Abbruch" and outside a wait.
    bool Running() const { return m_core.Running(); }
    double Position() const { return m_core.Position(); }

    PlainPanel *Panel1() const { return m_panel1; }
    TLaufbalken *Balk() const { return m_balk; }
    TMyLabel *SubLabel() const { return m_subLabel; }
    TPanelBtn *PanelBtn1() const { return m_panelBtn1; }
    TBtnCancel *CancelBtn() const { return m_cancelBtn; }

    // Esc and Enter are the buttons' only; a reject goes through close, refused while
    // running.
    void done(int r) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    bool IsShown() const override;
    void ShowWindow() override;
    void HideWindow() override;
    void RepaintNow() override;
    void SetWaitCursor(bool Value) override;
    void ApplyStyle() override;
    void TakeFocus() override;

    void applyView();

    WaitWindowCore m_core;
    PlainPanel *m_panel1 = nullptr;
    TLaufbalken *m_balk = nullptr;
    TMyLabel *m_subLabel = nullptr;
    TPanelBtn *m_panelBtn1 = nullptr;
    TBtnCancel *m_cancelBtn = nullptr;
    bool m_waitCursor = false;
    bool m_closing = false;
};

// The wait window, created on the first call; it lives until FreeWartenForm.
TWartenForm *GetWartenForm();
// Whether a wait runs; false while no wait window exists (none is made).
bool WartenFormLaeuft();
// Frees the wait window (the control library's end; tests). A next GetWartenForm makes a new
// one.
void FreeWartenForm();

} // namespace frigano
