/*
 * Keeps a list of tab sheets, shows one at a time, and mirrors the sheets whose tab is shown in a
 * tab bar that takes each tab's size and painting from the control. Every index conversion goes
 * through the pagerules functions applied to tabShown(), one flag per sheet in page order. Sheets
 * report joining, leaving and tab visibility changes through insertPage, removePage and
 * tabShowingChanged. Each change ends in tabsChanged, which patches or rebuilds the bar's tabs and
 * sets its current index to the active sheet's tab with the bar's signals blocked. A choice the
 * user makes reaches tabSelected, which asks OnChanging before SetActivePage and OnChange fire.
 */
#include "mypagecontrol.h"

#include "mytabsheet.h"
#include "controls/pages/logic/pagerules.h"

#include "controls/core/mycontrol.h"

#include "draw/controldraw.h"
#include "base/codec1252.h"
#include "base/textcollector.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>

namespace frigano {

// The tab row: Qt's tab bar for clicks, arrow keys and scrolling; sizes and painting come
// from the page control.
class PageTabBar : public QTabBar
{
public:
    explicit PageTabBar(TmyPageControl *PageControl)
        : QTabBar(PageControl)
        , m_pageControl(PageControl)
    {
        // With no eliding and no expanding, each tab is exactly as wide as tabSize says; scroll
        // buttons appear when the row is too narrow for all tabs.
        setDrawBase(false);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
        setUsesScrollButtons(true);
    }

    // Set while the bar handles a mouse button: the click has been reported (tabBarClicked),
    // and the current index the bar sets for it is no second change.
    bool InClick() const { return m_inClick; }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        click([&] { QTabBar::mousePressEvent(e); });
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        click([&] { QTabBar::mouseReleaseEvent(e); });
    }
    QSize tabSizeHint(int index) const override { return m_pageControl->tabSize(index); }
    // Giving the same size as the minimum stops Qt from shrinking tabs below what DrawTab needs.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent *e) override
    {
        QPainter canvas(this);
        canvas.fillRect(rect(), toQColor(m_pageControl->Color()));
        canvas.setFont(m_pageControl->font());
        // The highlight follows the control's active sheet, not the bar's current index.
        const int active = m_pageControl->TabIndex();
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i);
            if (r.intersects(e->rect())) {
                m_pageControl->DrawTab(canvas, i, r, i == active);
            }
        }
    }

private:
    // A change handler may have shown another sheet than the one clicked: the tabs follow the
    // sheet shown again.
    template<class Handler>
    void click(const Handler &Handle)
    {
        const QScopedValueRollback<bool> inClick(m_inClick, true);
        // The rollback clears m_inClick again as soon as Handle returns. tabsChanged then sets the
        // bar's index back to the active sheet's tab, both after a refused change and after a
        // handler that showed another sheet.
        Handle();
        m_pageControl->tabsChanged();
    }

    TmyPageControl *m_pageControl;
    bool m_inClick = false;
};

namespace {

// The caption as the tab shows it.
QString shownCaption(const TmyTabSheet *Page)
{
    // Painting, sizing and the keys built in tabsChanged all use this same text, so they agree on
    // every caption.
    return TranslateText(Page->Caption());
}

// The first control on Page that takes the focus by Tab.
QWidget *firstFocusable(QWidget *Page)
{
    // The walk follows the focus chain from Page until it comes back to Page or the chain ends.
    // Only descendants that are visible and enabled relative to Page qualify, so Page's own
    // visibility plays no part.
    for (QWidget *w = Page->nextInFocusChain(); w && w != Page; w = w->nextInFocusChain()) {
        if (Page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(Page)
            && w->isEnabledTo(Page)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

TmyPageControl::TmyPageControl(QWidget *Owner)
    : QWidget(Owner)
{
    m_tabs = new PageTabBar(this);
    m_tabs->resize(width(), tabHeight());
    frigano::SetAlign(m_tabs, alTop);
    SetColor(clBtnFace);
    // tabBarClicked reports a mouse click; currentChanged covers keys and the scroll buttons. A
    // currentChanged inside a click is skipped because that click has already been reported.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int tab) { tabSelected(tab); });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_tabs->InClick()) {
            tabSelected(tab);
        }
    });

    // Ctrl+Shift+Tab arrives as Backtab; both spellings are bound.
    const QList<QPair<QKeySequence, bool>>
            keys{{QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false},
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false}};
    for (const auto &[sequence, forward] : keys) {
        auto *shortcut = new QShortcut(sequence, this);
        // The shortcuts only work while the control or one of its children has the focus.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // A structured binding is copied into a plain variable so the lambda can capture it.
        const bool goForward = forward;
        connect(shortcut, &QShortcut::activated, this, [this, goForward] {
            SelectNextPage(goForward);
        });
    }
}

TmyPageControl::~TmyPageControl()
{
    // The sheets are cleared of their link back to the control before it goes away.
    for (TmyTabSheet *page : std::as_const(m_pages)) {
        page->m_pageControl = nullptr;
    }
    m_pages.clear();
    m_active = nullptr;
}

TmyTabSheet *TmyPageControl::Pages(int Index) const
{
    return Index >= 0 && Index < m_pages.size() ? m_pages[Index] : nullptr;
}

void TmyPageControl::SetActivePage(TmyTabSheet *Page)
{
    // A sheet that belongs to no page control, or to another one, is ignored; nullptr is accepted
    // and shows no sheet.
    if (Page && Page->m_pageControl != this) {
        return;
    }
    if (Page == m_active) {
        // Even when the same sheet is chosen again, the tabs are refreshed so the bar returns to
        // the active sheet's tab.
        tabsChanged();
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    // This is checked before anything is shown or hidden, while the focus still sits where the
    // user left it.
    const bool focusOnOld = m_active && focus && m_active->isAncestorOf(focus);
    if (Page) {
        // The new sheet is shown before the focus moves and before the old sheet is hidden, so the
        // focus has a visible place to go.
        Page->raise();
        Page->setVisible(true);
    }
    if (focusOnOld) {
        // The first control on the new sheet that takes Tab focus gets the focus; if there is
        // none, the tab bar gets it.
        QWidget *next = Page ? firstFocusable(Page) : nullptr;
        (next ? next : static_cast<QWidget *>(m_tabs))->setFocus(Qt::OtherFocusReason);
    }
    TmyTabSheet *old = m_active;
    m_active = Page;
    if (old) {
        old->setVisible(false);
    }
    tabsChanged();
}

int TmyPageControl::ActivePageIndex() const
{
    return int(m_pages.indexOf(m_active));
}

void TmyPageControl::SetActivePageIndex(int Index)
{
    SetActivePage(Pages(Index));
}

void TmyPageControl::SelectNextPage(bool GoForward)
{
    const int current = ActivePageIndex();
    const int next = FindNextPage(tabShown(), current, GoForward, true);
    // next equals current when the active sheet has the only shown tab; then nothing changes and
    // OnChange does not fire.
    if (next >= 0 && next != current && wechselErlaubt(m_pages[next])) {
        SetActivePage(m_pages[next]);
        if (OnChange) {
            OnChange(this);
        }
    }
}

int TmyPageControl::TabIndex() const
{
    return TabIndexOfPage(tabShown(), ActivePageIndex());
}

int TmyPageControl::TabCount() const
{
    return TabCountOf(tabShown());
}

QRect TmyPageControl::TabRect(int Tab) const
{
    if (Tab < 0 || Tab >= m_tabs->count()) {
        return QRect();
    }
    // The tab bar's rectangle is moved into the control's coordinates.
    return m_tabs->tabRect(Tab).translated(m_tabs->pos());
}

TmyTabSheet *TmyPageControl::SheetOfTab(int Tab) const
{
    return Pages(PageOfTabIndex(tabShown(), Tab));
}

void TmyPageControl::SetColor(TColor Value)
{
    m_color = Value;
    SetBackgroundColor(this, Value);
    for (TmyTabSheet *page : std::as_const(m_pages)) {
        page->SetColor(Value);
    }
    m_tabs->update();
}

void TmyPageControl::SetImages(const TImageList *Value)
{
    m_images = Value;
    tabsChanged();
}

void TmyPageControl::DrawTab(QPainter &Canvas, int Tab, const QRect &Rect, bool Active)
{
    const TmyTabSheet *page = SheetOfTab(Tab);
    if (!page) {
        return;
    }
    const TStil &stil = currentStil();
    const TImageList *images = imagesFor(page);
    const QString caption = shownCaption(page);
    TabLookInput in;
    in.Tab = Rect;
    in.Active = Active;
    in.Fehler = page->Fehler();
    // As the user meets it: greyed also while the page control or a parent is disabled.
    in.Enabled = page->isEnabled();
    in.PageControlColor = m_color;
    in.FarbeButton = stil.FarbeButton;
    in.FarbeTabText = stil.FarbeTabText;
    in.FarbeTabAktiv = stil.FarbeTabAktiv;
    // The width is measured in the painter's font, which PageTabBar::paintEvent has set to the
    // control's font.
    in.CaptionWidth = CanvasTextWidthW(Canvas, caption);
    in.CaptionHeight = Canvas.fontMetrics().height();
    in.HasImage = hasImage(page);
    if (in.HasImage) {
        // hasImage is true only when imagesFor returned a list, so images is not null here.
        in.ImageWidth = images->Width;
        in.ImageHeight = images->Height;
    }
    const TabLook look = TabLookOf(in);

    GradientRect(Canvas, look.GradientFrom, look.GradientTo, Rect, 0);
    Canvas.setPen(toQColor(look.FontColor));
    Canvas.setBrush(Qt::NoBrush);
    CanvasTextOutW(Canvas, look.Caption.x(), look.Caption.y(), caption);
    if (in.HasImage) {
        DrawListImage(*images,
                      page->ImageIndex(),
                      Canvas,
                      look.Image.x(),
                      look.Image.y(),
                      in.Enabled);
    }
}

void TmyPageControl::insertPage(TmyTabSheet *Page)
{
    // This must be read before the append, since the new sheet would count toward TabCount.
    const bool tabsWereEmpty = TabCount() == 0;
    m_pages.append(Page);
    Page->m_pageControl = this;
    if (Page->parentWidget() != this) {
        Page->setParent(this);
    }
    // A new sheet stays hidden until it becomes the active one.
    Page->setVisible(false);
    Page->SetColor(m_color);
    frigano::SetAlign(Page, alClient);
    // Only the first shown tab in an empty tab list makes its sheet active; in every other case
    // just the tabs are refreshed.
    if (Page->TabShowing() && tabsWereEmpty) {
        SetActivePage(Page);
    } else {
        tabsChanged();
    }
}

void TmyPageControl::removePage(TmyTabSheet *Page)
{
    const int index = int(m_pages.indexOf(Page));
    if (index < 0) {
        return;
    }
    // The next sheet is found while indexes still include Page. A result equal to index means no
    // other sheet has a shown tab. Example: flags [true, true, true] and index 1 give sheet 2,
    // which is at position 1 once Page is removed.
    const int next = FindNextPage(tabShown(), index, true, true);
    TmyTabSheet *nextPage = next >= 0 && next != index ? m_pages[next] : nullptr;
    m_pages.removeAt(index);
    // Page is detached before SetActivePage runs, so it cannot be chosen as the active sheet
    // again.
    Page->m_pageControl = nullptr;
    if (m_active == Page) {
        m_active = nullptr;
        Page->setVisible(false);
    }
    SetActivePage(nextPage);
    tabsChanged();
}

void TmyPageControl::tabShowingChanged(TmyTabSheet *Page, int OldTab)
{
    if (Page->TabShowing()) {
        // A count of 1 means the tab just shown is the only tab.
        if (TabCount() == 1) {
            SetActivePage(Page);
        }
    } else if (Page == m_active) {
        // OldTab is the tab's index before it was hidden, and TabCount no longer includes it.
        // Example: three tabs, the active sheet at tab 2 is hidden: TabCount is 2, so tab 1
        // becomes the active one.
        const int tab = TabAfterHiding(TabCount(), OldTab);
        SetActivePage(SheetOfTab(tab));
    }
    tabsChanged();
}

void TmyPageControl::tabSelected(int Tab)
{
    // A negative tab, for a click that lands on no tab, is ignored.
    if (Tab < 0) {
        return;
    }
    TmyTabSheet *page = SheetOfTab(Tab);
    if (page && page != m_active) {
        if (!wechselErlaubt(page)) {
            // The tab bar moved to the tab asked for: it shows the active sheet's again.
            tabsChanged();
            return;
        }
        SetActivePage(page);
        update();
        if (OnChange) {
            OnChange(this);
        }
    }
}

bool TmyPageControl::wechselErlaubt(TmyTabSheet *Page)
{
    // Without an OnChanging handler every change is allowed.
    bool erlaubt = true;
    if (OnChanging) {
        OnChanging(this, Page, erlaubt);
    }
    return erlaubt;
}

void TmyPageControl::tabsChanged()
{
    const QList<bool> shown = tabShown();
    QStringList captions;
    QStringList keys;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (shown[i]) {
            captions.append(shownCaption(m_pages[i]));
            // The marker character makes a change in whether a sheet has an image count as a
            // change, just like a changed caption.
            keys.append(captions.last() + (hasImage(m_pages[i]) ? u'\x01' : u'\x02'));
        }
    }
    // With the signals blocked, removing, adding and selecting tabs here never reaches
    // tabSelected.
    const QSignalBlocker block(m_tabs);
    const int active = TabIndex();
    // A shown bar gets a new set of tabs for a changed caption or image. A hidden one keeps
    // its tabs up to the first change, renews the changed ones and lays them out when it is
    // shown, not at every change while its control is built.
    if (keys != m_tabKeys) {
        // The bar is only patched when it still holds exactly the number of tabs that was last
        // recorded.
        if (!m_tabs->isVisible() && m_tabs->count() == m_tabKeys.size()) {
            const qsizetype gemeinsam = std::min(keys.size(), m_tabKeys.size());
            for (qsizetype i = 0; i < gemeinsam; ++i) {
                if (keys[i] != m_tabKeys[i]) {
                    m_tabs->setTabText(int(i), captions[i]);
                }
            }
            while (m_tabs->count() > keys.size()) {
                m_tabs->removeTab(m_tabs->count() - 1);
            }
            for (qsizetype i = gemeinsam; i < keys.size(); ++i) {
                m_tabs->addTab(captions[i]);
            }
            // As a new set of tabs would have it.
            if (active < 0 && !keys.isEmpty()) {
                // An empty QTabBar makes its first added tab current, so the patched bar does the
                // same.
                m_tabs->setCurrentIndex(0);
            }
        } else {
            while (m_tabs->count() > 0) {
                m_tabs->removeTab(m_tabs->count() - 1);
            }
            for (const QString &caption : std::as_const(captions)) {
                m_tabs->addTab(caption);
            }
        }
        m_tabKeys = keys;
    }
    // With no active tab, the current index is left as the rebuild or the patching set it.
    if (active >= 0) {
        m_tabs->setCurrentIndex(active);
    }
    if (m_tabs->height() != tabHeight()) {
        m_tabs->resize(m_tabs->width(), tabHeight());
    }
    m_tabs->update();
}

QList<bool> TmyPageControl::tabShown() const
{
    QList<bool> shown;
    shown.reserve(m_pages.size());
    for (const TmyTabSheet *page : m_pages) {
        shown.append(page->TabShowing());
    }
    return shown;
}

const TImageList *TmyPageControl::imagesFor(const TmyTabSheet *Page) const
{
    // An image list set on the control serves every sheet. Without one, a sheet with an image
    // index uses TStil.Bilder16, and a sheet without one gets nullptr.
    if (m_images || Page->ImageIndex() < 0) {
        return m_images;
    }
    return &currentStil().Bilder16;
}

bool TmyPageControl::hasImage(const TmyTabSheet *Page) const
{
    const TImageList *images = imagesFor(Page);
    // An image index beyond the list counts as having no image.
    return images && Page->ImageIndex() >= 0 && Page->ImageIndex() < images->Images.size();
}

QSize TmyPageControl::tabSize(int Tab) const
{
    const TmyTabSheet *page = SheetOfTab(Tab);
    if (!page) {
        return QSize(0, tabHeight());
    }
    // Captions with counts come and go; the widths are dropped whole now and then.
    if (m_captionWidthsFont != font() || m_captionWidths.size() > 256) {
        m_captionWidths.clear();
        m_captionWidthsFont = font();
    }
    const QString caption = shownCaption(page);
    auto known = m_captionWidths.constFind(caption);
    if (known == m_captionWidths.cend()) {
        known = m_captionWidths.insert(caption,
                                       QFontMetrics(font()).horizontalAdvance(viaAnsi(caption)));
    }
    // The 12 pixels are the tab's padding; an image adds its width plus 5, the same space
    // TabLookOf keeps for it. Example: caption 40 and image width 16 give 40 + 12 + 21 = 73.
    int w = *known + 12;
    if (hasImage(page)) {
        w += imagesFor(page)->Width + 5;
    }
    return QSize(w, tabHeight());
}

int TmyPageControl::tabHeight() const
{
    // The height comes from the taller of the font and the images of the sheets with a shown tab,
    // plus 8. Example: font height 13 and image height 16 give 24.
    int content = QFontMetrics(font()).height();
    for (const TmyTabSheet *page : m_pages) {
        if (page->TabShowing() && hasImage(page)) {
            content = std::max(content, imagesFor(page)->Height);
        }
    }
    return content + 8;
}

} // namespace frigano
