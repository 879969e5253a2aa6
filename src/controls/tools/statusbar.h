#pragma once

#include "controls/core/mycontrol.h"
#include "controls/listview/listviewtypes.h"
#include "controls/panels/mypanel.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace frigano {

class TmyCanvas;
class TmyStatusBar;

enum TStatusPanelStyle : quint8 { psText, psOwnerDraw };

// One panel of the status bar. Changing Text (only when it differs), Style or Alignment
// repaints the bar.
class TmyStatusPanel
{
public:
    explicit TmyStatusPanel(TmyStatusBar *Bar = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment Value);
    QString Text() const { return m_text; }
    void SetText(const QString &Value);
    // Stored in lower case.
    QString ID() const { return m_id; }
    void SetID(const QString &Value) { m_id = Value.toLower(); }
    int width() const { return m_width; }
    void Setwidth(int Value);
    TBevelCut Bevel() const { return m_bevel; }
    void SetBevel(TBevelCut Value) { m_bevel = Value; }
    TStatusPanelStyle Style() const { return m_style; }
    void SetStyle(TStatusPanelStyle Value);
    // Copies the six fields.
    void Assign(const TmyStatusPanel &Source);

private:
    void repaint();

    TmyStatusBar *m_bar = nullptr;
    TAlignment m_alignment = taLeftJustify;
    QString m_text;
    QString m_id;
    int m_width = 100;
    TBevelCut m_bevel = bvNone;
    TStatusPanelStyle m_style = psText;
};

// The panels of a status bar, owned by it.
class TmyStatusPanels
{
public:
    explicit TmyStatusPanels(TmyStatusBar *Bar);
    ~TmyStatusPanels();

    TmyStatusPanel *Add();
    int Count() const { return int(m_panels.size()); }
    // The panel at Index; nullptr outside the panels.
    TmyStatusPanel *GetPanel(int Index) const;
    void Clear();
    // As many panels as Source, each a copy.
    void Assign(const TmyStatusPanels &Source);

private:
    TmyStatusBar *m_bar;
    QList<std::shared_ptr<TmyStatusPanel>> m_panels;
};

// The status bar: text panels, the one of index SpalteVariabel taking up the free width, and
// a size grip in the rightmost 16 pixels that resizes the window. 19 high, at the bottom.
class TmyStatusBar : public TMyControl
{
    Q_OBJECT
public:
    explicit TmyStatusBar(QWidget *Owner = nullptr);
    ~TmyStatusBar() override;

    TmyStatusPanels &Panels() { return m_panels; }
    const TmyStatusPanels &Panels() const { return m_panels; }
    void SetPanels(const TmyStatusPanels &Value);
    // -1: none.
    int SpalteVariabel() const { return m_spalteVariabel; }
    void SetSpalteVariabel(int Value);
    bool SizeGrip() const { return m_sizeGrip; }
    void SetSizeGrip(bool Value);

    // Gives the variable panel the free width; then OnResize.
    void Resize() override;
    // Fills the bar, draws the panels (owner-drawn ones through OnDrawPanel), the separators
    // and the size grip.
    void PaintBar(TmyCanvas &Canvas);

    std::function<void(TmyStatusBar *Sender, TmyStatusPanel *Panel, const QRect &Rect)> OnDrawPanel;

    void MouseDown(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(QObject *Sender, TShiftState Shift, int X, int Y) override;
    void MouseUp(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;

protected:
    void Paint(QPainter &Canvas) override;

private:
    bool overGrip(int X) const { return m_sizeGrip && X >= width() - 16; }

    TmyStatusPanels m_panels;
    int m_spalteVariabel = -1;
    bool m_sizeGrip = true;
    bool m_sizing = false;
    QPoint m_last;
};

} // namespace frigano
