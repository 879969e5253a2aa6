#pragma once

#include "controls/core/controltypes.h"
#include "controls/core/plainpanel.h"

#include <QString>

class QHideEvent;
class QShowEvent;

namespace frigano {

class TmyPageControl;

// One page of a TmyPageControl: a container in the page control's colour that fills the
// area below the tabs (alClient) and stays hidden until its page is shown. Its tab shows
// Caption, the image ImageIndex of the page control's image list (-1 none) and, with
// Fehler, red. The counters Anzahl and Anzahl2 live in the caption as " (A/B)"; -1000 is
// none. Form validation (CheckControls) sets Fehler and reads the caption without counters.
class TmyTabSheet : public PlainPanel
{
    Q_OBJECT
public:
    // Joins PageControl as its last sheet when given.
    explicit TmyTabSheet(TmyPageControl *PageControl = nullptr);
    ~TmyTabSheet() override;

    TmyPageControl *PageControl() const { return m_pageControl; }
    // Leaves the current page control (which then activates the next sheet with a shown
    // tab, see TmyPageControl) and joins Value as its last sheet; nullptr only leaves.
    void SetPageControl(TmyPageControl *Value);

    QString Caption() const { return m_caption; }
    // When it differs: stores it and the tab shows it.
    void SetCaption(const QString &Value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int Value);
    bool TabVisible() const { return m_tabVisible; }
    // When it differs: shows or hides the sheet's tab (see TmyPageControl).
    void SetTabVisible(bool Value);
    // The tab is shown: the sheet belongs to a page control and TabVisible is set.
    bool TabShowing() const { return m_pageControl && m_tabVisible; }
    bool Fehler() const { return m_fehler; }
    // Stores it and repaints the tabs.
    void SetFehler(bool Value);
    // The first counter of the caption; -1000 when it has none.
    int Anzahl() const;
    // When Value differs from the caption's counter the caption becomes
    // CaptionWithAnzahl(caption, Value, Anzahl2); -1000 removes the counters.
    void SetAnzahl(int Value);
    // The second counter of the caption; -1000 when it has none.
    int Anzahl2() const;
    // Position among the page control's sheets; -1 without page control.
    int PageIndex() const;
    // Free for the form; -1000 lets a tmyFrame on the sheet rename its tab.
    int Tag() const { return m_tag; }
    void SetTag(int Value) { m_tag = Value; }

    // Fired when the sheet becomes visible or invisible (also with its window).
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    friend class TmyPageControl;

    TmyPageControl *m_pageControl = nullptr;
    QString m_caption;
    int m_imageIndex = -1;
    int m_tag = 0;
    bool m_tabVisible = true;
    bool m_fehler = false;
};

} // namespace frigano
