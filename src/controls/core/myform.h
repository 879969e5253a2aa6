#pragma once

#include "controltypes.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;

namespace frigano {

class BildschirmPlatz;

// The window that a window about to show belongs to: its parent's window, else the running
// modal form, else the active window, else the window of the program active last, else the
// first main window shown; never Form itself nor a hidden or minimized window; none: nullptr.
QWidget *OeffnerVon(const QWidget *Form);

// Base of the program's forms: a dialog with the modal results of uiservices.h (1 OK,
// 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 8 All, 20 drucken). ShowModal runs it
// modally until a ModalResult other than 0 is set; the close box sets 2. Enter and Esc are
// offered to the form's own controls first (TMyControl::DialogKey), Alt + letter goes to
// their accelerators (TMyControl::DialogChar); Esc does not close the form by itself. With
// KeyPreview the form's KeyDown and KeyPress see the keys before the focused control. When
// shown, the form links the focus chain in tab order; the window system keeps a dialog above
// the window that opens it (OeffnerVon), on top as that window is, and a modal form on top while
// any shown window of the program stays on top; a window not maximized that its own code has
// not moved is centred over the window that opens it (UeberOeffner), and a window not
// maximized is brought, frame and all, into the available area of its screen
// (FensterImBereich). A form may build its controls late: the builders its
// constructors hand to SpaeterBauen run once, at the first show or at the first use that needs
// the controls (Aufbauen). Such a form keeps its controls in a parts record that others read
// only through an accessor that builds first (Gebaut), and its public functions build first.
class TMyForm : public QDialog
{
    Q_OBJECT
public:
    explicit TMyForm(QWidget *Owner = nullptr);
    ~TMyForm() override;

    // Shows the form modally; returns the ModalResult that ended it.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    // While the form runs modally a value other than 0 ends it with that result once the
    // current handler returns; otherwise it is only stored.
    void SetModalResult(int Value);

    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool Value) { m_keyPreview = Value; }
    TColor Color() const { return m_color; }
    // Stores the colour and paints the form's background with it.
    void SetColor(TColor Value);
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &Value);

    // Fire OnKeyDown / OnKeyPress.
    virtual void KeyDown(QObject *Sender, quint16 &Key, TShiftState Shift);
    virtual void KeyPress(QObject *Sender, QChar &Key);

    // Enter or Esc (without Alt) offered to the visible, enabled own controls of the form in
    // creation order; true when one took it.
    bool DialogKeyPressed(const QKeyEvent *Event);
    // Alt + Key offered to the controls likewise; true when one took it.
    bool DialogChar(QChar Key);

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    void done(int r) override;
    void accept() override;
    void reject() override;

    // Runs the waiting builders once, in the order they were handed over (a base class's
    // first); nothing when none waits or while a builder runs. Accessors that need the
    // controls call it. A builder that throws leaves the form unbuilt: the controls the
    // builders made are freed, their parts records are emptied, and all of them run again at
    // the next show or use; the exception goes on to the caller.
    void Aufbauen() const;
    // No builder waits or runs: the form's controls exist.
    bool Aufgebaut() const { return m_bauer.empty() && !m_imBau; }
    // Showing builds the controls first.
    void setVisible(bool visible) override;

protected:
    // Hands a builder of the form's controls to Aufbauen.
    void SpaeterBauen(std::function<void()> Bau);
    // Hands a builder that fills the parts record Teile (a member or base of the form) to
    // Aufbauen; Teile is emptied (T{}) when the builder throws.
    template<class T>
    void SpaeterBauen(T &Teile, std::function<void()> Bau)
    {
        m_bauer.push_back({std::move(Bau), [&Teile] { Teile = T{}; }});
    }
    // A member that the builders fill, read after Aufbauen.
    template<class T>
    T &Gebaut(T &Teil) const
    {
        Aufbauen();
        return Teil;
    }

    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    int m_modalResult = 0;
    TColor m_color = clBtnFace;
    bool m_keyPreview = false;
    bool m_modal = false;
    BildschirmPlatz *m_platz = nullptr;
    struct Bauer
    {
        std::function<void()> bauen;
        // Empties the builder's parts record after a failed build (none: nothing).
        std::function<void()> leeren;
    };
    // Built on first use, hence mutable: the controls belong to the form's state once built.
    mutable std::vector<Bauer> m_bauer;
    mutable bool m_imBau = false;
};

} // namespace frigano
