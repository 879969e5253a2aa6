#pragma once

#include "controls/core/align.h"
#include "controls/core/controltypes.h"

#include "draw/colors.h"
#include "draw/stil.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPainter;

namespace frigano {

class PageTabBar;
class TmyTabSheet;

// The page control: a row of tabs drawn by DrawTab above its sheets (TmyTabSheet, aligned
// client), of which the active one is shown. The tab list holds one tab per sheet whose tab
// is shown, in page order. A click on a tab, and Ctrl+Tab / Ctrl+Shift+Tab while the control
// or a child has the focus (next / previous sheet with a shown tab, wrapping), show that
// sheet and fire OnChange, unless OnChanging refuses. A tab shown into an empty tab list
// makes its sheet active; hiding the active sheet's tab activates the sheet of the tab that
// takes its index (the last tab past the end, none without tabs). A sheet that leaves
// activates the next sheet after it with a shown tab (wrapping), none when there is no
// other. Destroying the control detaches its sheets. The colour is the form styling's panel
// colour; the sheets take it.
class TmyPageControl : public QWidget
{
    Q_OBJECT
public:
    explicit TmyPageControl(QWidget *Owner = nullptr);
    ~TmyPageControl() override;

    int PageCount() const { return int(m_pages.size()); }
    // The sheet at Index in page order; nullptr outside the list.
    TmyTabSheet *Pages(int Index) const;
    TmyTabSheet *ActivePage() const { return m_active; }
    // Shows Page (nullptr: none) and hides the old one; the focus moves along when it was on
    // the old page. A sheet of another page control is ignored.
    void SetActivePage(TmyTabSheet *Page);
    // Position of the active sheet; -1 when none.
    int ActivePageIndex() const;
    // Shows the sheet at Index; an index outside the list shows none.
    void SetActivePageIndex(int Index);
    // Ctrl+Tab (GoForward) and Ctrl+Shift+Tab: the next / previous sheet with a shown tab,
    // wrapping; OnChange when the active sheet changed.
    void SelectNextPage(bool GoForward);

    // The tab of the active sheet; -1 when it has none.
    int TabIndex() const;
    int TabCount() const;
    // The rectangle of a tab in the control; empty outside the tab list.
    QRect TabRect(int Tab) const;
    // The sheet of a tab; nullptr outside the tab list.
    TmyTabSheet *SheetOfTab(int Tab) const;

    TColor Color() const { return m_color; }
    // Stores the colour, fills the control with it and gives it to the sheets.
    void SetColor(TColor Value);
    // The tab images; without a list TStil.Bilder16 serves sheets that have an image.
    const TImageList *Images() const { return m_images; }
    void SetImages(const TImageList *Value);
    TAlign Align() const { return GetAlign(this); }
    void SetAlign(TAlign Value) { frigano::SetAlign(this, Value); }

    // Paints one tab of the tab list into Rect (TabLookOf): a gradient from the control's
    // colour to the tab's colour, the caption and the image (greyed for a disabled sheet).
    void DrawTab(QPainter &Canvas, int Tab, const QRect &Rect, bool Active);

    TNotifyEvent OnChange;
    // Before a click on a tab or Ctrl+Tab shows NewPage: AllowChange set to false keeps the
    // active sheet and its tab, and OnChange does not fire. SetActivePage does not ask.
    std::function<void(QObject *Sender, TmyTabSheet *NewPage, bool &AllowChange)> OnChanging;

private:
    friend class TmyTabSheet;
    friend class PageTabBar;

    void insertPage(TmyTabSheet *Page);
    void removePage(TmyTabSheet *Page);
    void tabShowingChanged(TmyTabSheet *Page, int OldTab);
    void tabSelected(int Tab);
    // OnChanging's answer for showing Page.
    bool wechselErlaubt(TmyTabSheet *Page);
    void tabsChanged();
    QList<bool> tabShown() const;
    const TImageList *imagesFor(const TmyTabSheet *Page) const;
    bool hasImage(const TmyTabSheet *Page) const;
    QSize tabSize(int Tab) const;
    int tabHeight() const;

    QList<TmyTabSheet *> m_pages;
    // Caption and image state of the tabs the bar holds.
    QStringList m_tabKeys;
    // The widths of the tab captions in the font they were measured in; the tab row asks
    // for every tab's size at each layout.
    mutable QHash<QString, int> m_captionWidths;
    mutable QFont m_captionWidthsFont;
    TmyTabSheet *m_active = nullptr;
    PageTabBar *m_tabs = nullptr;
    const TImageList *m_images = nullptr;
    TColor m_color = clBtnFace;
};

} // namespace frigano
