#pragma once

#include "controls/core/align.h"

#include "draw/colors.h"

#include <QWidget>

namespace frigano {

class TmyCanvas;

// The progress bar: 100 x 20 pixels when created, a frame in TStil.FarbeEditRahmen
// (Rahmen), the fraction Pro filled with mirrored gradients of FarbeLinks and FarbeRechts,
// the rest in FarbeHintergrund, and the percentage centred (ShowText): over the filled part
// in FarbeHintergrund, elsewhere in FarbeFont. Pro of 1 to 2 shows a full bar; 2 and more,
// and a value that is no finite number, are set back to 0 when painted.
class TLaufbalken : public QWidget
{
    Q_OBJECT
public:
    explicit TLaufbalken(QWidget *Owner = nullptr);
    ~TLaufbalken() override;

    double Pro() const { return m_pro; }
    // Nothing when Value equals Pro; else stores it and repaints. With DoProcessMessages,
    // when at least 50 ms (injected clock) passed since the last time, processes pending
    // events with the user's input held (processWaitMessages).
    void SetPro(double Value);

    TColor FarbeHintergrund() const { return m_farbeHintergrund; }
    void SetFarbeHintergrund(TColor Value);
    TColor FarbeFont() const { return m_farbeFont; }
    void SetFarbeFont(TColor Value);
    TColor FarbeLinks() const { return m_farbeLinks; }
    void SetFarbeLinks(TColor Value);
    TColor FarbeRechts() const { return m_farbeRechts; }
    void SetFarbeRechts(TColor Value);
    bool Rahmen() const { return m_rahmen; }
    void SetRahmen(bool Value);
    bool ShowText() const { return m_showText; }
    void SetShowText(bool Value);
    bool DoProcessMessages() const { return m_doProcessMessages; }
    void SetDoProcessMessages(bool Value) { m_doProcessMessages = Value; }
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }

    // Paints the bar on Canvas over the client rectangle, in the canvas's font. The
    // gradients need a painter behind the canvas; a canvas without one gets the rest.
    void Paint(TmyCanvas &Canvas);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    double m_pro = 0.0;
    qint64 m_lastProcessing = 0;
    TColor m_farbeHintergrund = clWhite;
    TColor m_farbeFont = clWindowText;
    TColor m_farbeLinks = 0xFFA27E;
    TColor m_farbeRechts = 0xEE6530;
    bool m_rahmen = true;
    bool m_showText = true;
    bool m_doProcessMessages = true;
};

} // namespace frigano
