#pragma once

#include "controls/core/controltypes.h"
#include "controls/core/plainpanel.h"

#include <QString>

namespace frigano {

// The base frame: a container aligned to its parent's client area, in its parent's colour,
// with a two-part caption (Capmain " - " Capst) shown on the nearest plain panel or tab
// sheet or the window, and a small command interface. Its Caption is not drawn.
class tmyFrame : public PlainPanel
{
    Q_OBJECT
public:
    explicit tmyFrame(QWidget *Owner = nullptr);
    ~tmyFrame() override;

    QString Capmain() const { return m_capmain; }
    // A main caption other than the frame's name empties Capst, which rebuilds the caption.
    void SetCapmain(const QString &Value);
    QString Capst() const { return m_capst; }
    // Capst := TranslateText(Value); the caption becomes TranslateText(Capmain), followed by
    // " - " + Value when Value is not empty, and is shown on the nearest container: from the
    // frame up, the first widget that is exactly a PlainPanel or a TmyTabSheet (a sheet takes
    // it as its tab caption only while its Tag is -1000), else the top widget as its window
    // title.
    void SetCapst(const QString &Value);
    // The frame takes part in form validation.
    bool CheckEnabled() const { return m_checkEnabled; }
    void SetCheckEnabled(bool Value) { m_checkEnabled = Value; }
    bool Activated() const { return m_activated; }

    // The frame's own validation: writes an error text, or leaves the text empty or beginning
    // with "Ok". The base leaves it.
    virtual void CheckOk(QString &Text);
    virtual bool CanClose();
    // Marks the frame activated; an empty Caption becomes the frame's name; Capmain :=
    // Caption.
    virtual void Activate();
    // Prints the frame's content; the base does nothing.
    virtual void Drucken();
    // Called by OnActivate as the frame sets it up.
    virtual void DoActivate();
    // Reloads shared master data; the base does nothing.
    virtual void RefreshFirma();
    virtual int FrameHeight();
    // "refreshfirma" RefreshFirma, "drucken" Drucken, "checkok" CheckOk with a text "Ok"
    // (the answer is dropped), compared exactly; any other text does nothing.
    virtual void Command(const QString &Text);

    TNotifyEvent OnChange;
    TNotifyEvent OnActivate;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void showCaption(const QString &Text);

    QString m_capmain;
    QString m_capst;
    bool m_checkEnabled = false;
    bool m_activated = false;
};

} // namespace frigano
