/*
 * Ties a tab sheet to a TmyPageControl. The constructor, destructor and SetPageControl join and
 * leave through insertPage and removePage. The caption, image and error-flag setters call
 * tabsChanged so the tabs repaint, while SetTabVisible reports through tabShowingChanged with the
 * tab index from before the change. Counters are read from and written into the caption, and show
 * and hide events that are not spontaneous call OnShow and OnHide.
 */
#include "mytabsheet.h"

#include "mypagecontrol.h"

#include "base/numeric.h"

#include <QHideEvent>
#include <QShowEvent>

namespace frigano {

TmyTabSheet::TmyTabSheet(TmyPageControl *PageControl)
    : PlainPanel(PageControl)
{
    // A sheet stays hidden until its page is shown, so a newly built one does not appear over the
    // current page.
    setVisible(false);
    if (PageControl) {
        PageControl->insertPage(this);
    }
}

TmyTabSheet::~TmyTabSheet()
{
    // Leaving on destruction keeps the page control from listing a destroyed sheet.
    if (m_pageControl) {
        m_pageControl->removePage(this);
    }
}

void TmyTabSheet::SetPageControl(TmyPageControl *Value)
{
    if (Value == m_pageControl) {
        return;
    }
    if (m_pageControl) {
        m_pageControl->removePage(this);
    }
    if (Value) {
        Value->insertPage(this);
    } else {
        // With no new page control, the widget loses its parent as well.
        setParent(nullptr);
    }
}

void TmyTabSheet::SetCaption(const QString &Value)
{
    if (Value == m_caption) {
        return;
    }
    m_caption = Value;
    if (m_pageControl) {
        m_pageControl->tabsChanged();
    }
}

void TmyTabSheet::SetImageIndex(int Value)
{
    m_imageIndex = Value;
    if (m_pageControl) {
        m_pageControl->tabsChanged();
    }
}

void TmyTabSheet::SetTabVisible(bool Value)
{
    if (Value == m_tabVisible) {
        return;
    }
    // Read before the flag changes, so tabShowingChanged gets the tab that was current while this
    // tab still counted.
    const int oldTab = m_pageControl ? m_pageControl->TabIndex() : -1;
    m_tabVisible = Value;
    if (m_pageControl) {
        m_pageControl->tabShowingChanged(this, oldTab);
    }
}

void TmyTabSheet::SetFehler(bool Value)
{
    m_fehler = Value;
    if (m_pageControl) {
        m_pageControl->tabsChanged();
    }
}

int TmyTabSheet::Anzahl() const
{
    return AnzahlFromCaption(m_caption);
}

void TmyTabSheet::SetAnzahl(int Value)
{
    if (Value == Anzahl()) {
        return;
    }
    // The second counter is kept as the caption holds it.
    SetCaption(CaptionWithAnzahl(m_caption, Value, Anzahl2(), kAnzahlAbsent));
}

int TmyTabSheet::Anzahl2() const
{
    return Anzahl2FromCaption(m_caption);
}

int TmyTabSheet::PageIndex() const
{
    if (!m_pageControl) {
        return -1;
    }
    // Linear search through the pages; a sheet not among them also gives -1.
    for (int i = 0; i < m_pageControl->PageCount(); ++i) {
        if (m_pageControl->Pages(i) == this) {
            return i;
        }
    }
    return -1;
}

void TmyTabSheet::showEvent(QShowEvent *e)
{
    PlainPanel::showEvent(e);
    // A window brought back from the task bar sends spontaneous events; the sheet's own
    // showing did not change.
    if (!e->spontaneous() && OnShow) {
        OnShow(this);
    }
}

void TmyTabSheet::hideEvent(QHideEvent *e)
{
    PlainPanel::hideEvent(e);
    if (!e->spontaneous() && OnHide) {
        OnHide(this);
    }
}

} // namespace frigano
