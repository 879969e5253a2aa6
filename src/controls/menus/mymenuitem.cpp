/*
 * Implements the owner-drawn menu item on top of QAction. Each setter stores its value and calls
 * lookChanged, which bumps the action's data so that menus lay the item out anew. The first
 * sub-item creates an owned OwnerDrawMenu and attaches it as the action's menu. Triggering the
 * action runs Click, which logs and then fires OnClick.
 */
#include "mymenuitem.h"

#include "ownerdrawmenu.h"

#include "base/bildnamen.h"
#include "base/log.h"

namespace frigano {

TmyMenuItem::TmyMenuItem(QObject *Owner)
    : QAction(Owner)
{
    connect(this, &QAction::triggered, this, [this] { Click(); });
}

TmyMenuItem::~TmyMenuItem()
{
    if (m_subMenu) {
        // Detaches the menu from the action before the owned menu is destroyed, so the action no
        // longer points at it.
        setMenu(nullptr);
        m_subMenu.reset();
    }
}

void TmyMenuItem::SetCaption(const QString &Value)
{
    m_caption = MenuCaptionText(Value, m_captionAccelerator);
    // The separator test runs on the kept caption, after the placeholders are filled and any
    // doubling is done.
    setSeparator(m_caption == u"-");
    setText(m_caption);
}

void TmyMenuItem::SetCaptionAccelerator(bool Value)
{
    if (Value == m_captionAccelerator) {
        return;
    }
    m_captionAccelerator = Value;
    m_caption = MenuCaptionSwitched(m_caption, Value);
    setText(m_caption);
}

void TmyMenuItem::SetTitel(bool Value)
{
    // Switching the title off does not enable the item again.
    if (Value) {
        setEnabled(false);
    }
    m_titel = Value;
    lookChanged();
}

void TmyMenuItem::SetColorBack(TColor Value)
{
    m_colorBack = Value;
    lookChanged();
}

void TmyMenuItem::SetImage(tbild Value)
{
    // Mapped before the comparison, so setting bi_Serviceauftrag on an item already showing
    // bi_serviceEinsatz changes nothing.
    if (Value == bi_Serviceauftrag) {
        Value = bi_serviceEinsatz;
    }
    if (Value == m_image) {
        return;
    }
    m_image = Value;
    SetImageIndex(ImageIndexOfBild(Value, 0));
}

void TmyMenuItem::SetImageIndex(int Value)
{
    m_imageIndex = Value;
    lookChanged();
}

void TmyMenuItem::SetCheckbox(bool Value)
{
    m_checkbox = Value;
    lookChanged();
}

void TmyMenuItem::SetChecked(bool Value)
{
    m_checked = Value;
    lookChanged();
}

void TmyMenuItem::SetRadioItem(bool Value)
{
    m_radioItem = Value;
    lookChanged();
}

void TmyMenuItem::SetDefault(bool Value)
{
    m_default = Value;
    lookChanged();
}

void TmyMenuItem::Add(TmyMenuItem *Item)
{
    if (!Item) {
        return;
    }
    if (!m_subMenu) {
        m_subMenu = std::make_unique<OwnerDrawMenu>();
        m_subMenu->SetParentItem(this);
        setMenu(m_subMenu.get());
    }
    // Parented to this item, so the sub-item is deleted along with it; the sub-menu only lists it.
    Item->setParent(this);
    m_subMenu->addAction(Item);
    lookChanged();
}

int TmyMenuItem::Count() const
{
    return m_subMenu ? int(m_subMenu->actions().size()) : 0;
}

TmyMenuItem *TmyMenuItem::Items(int Index) const
{
    if (Index < 0 || Index >= Count()) {
        return nullptr;
    }
    return qobject_cast<TmyMenuItem *>(m_subMenu->actions().at(Index));
}

QMenu *TmyMenuItem::SubMenu() const
{
    return m_subMenu.get();
}

void TmyMenuItem::Click()
{
    LogW(QStringLiteral("UserAction"),
         QStringLiteral("Menuitem.Click ") + Name() + QStringLiteral(" Text:") + m_caption,
         0);
    if (OnClick) {
        OnClick(this);
    }
}

void TmyMenuItem::CopyMenuItem(const TmyMenuItem &Source, TmyMenuItem &Target)
{
    // Set directly so that no image index is looked up; the source's index is copied last through
    // SetImageIndex.
    Target.m_image = Source.m_image;
    Target.SetTitel(Source.m_titel);
    Target.SetCaption(Source.m_caption);
    Target.SetCheckbox(Source.m_checkbox);
    Target.SetChecked(Source.m_checked);
    Target.SetDefault(Source.m_default);
    Target.setEnabled(Source.isEnabled());
    Target.Tag = Source.Tag;
    Target.OnClick = Source.OnClick;
    Target.SetImageIndex(Source.m_imageIndex);
}

void TmyMenuItem::lookChanged()
{
    // A changed data value is the one public way to have Qt's menus lay the item out anew.
    setData(++m_revision);
}

} // namespace frigano
