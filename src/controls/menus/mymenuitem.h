#pragma once

#include "menurules.h"

#include "controls/core/controltypes.h"

#include "base/bild.h"
#include "draw/colors.h"

#include <QAction>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QMenu;

namespace frigano {

class OwnerDrawMenu;
class TmyCanvas;
class TmyMenuItem;

// Draws the image area of an item itself: the area is the image offset over 14 pixels, the
// item's full height.
using TMenuDrawItemEvent = std::function<
        void(TmyMenuItem *Sender, TmyCanvas &Canvas, const QRect &Rect, bool Selected)>;

// An item of the program's owner-drawn menus (TmyPopupMenu, the sub-menus of tmyMainMenu):
// a caption that keeps every character (placeholders filled), a built-in image, a check box,
// a title style and a background colour. A click writes "[UserAction] Menuitem.Click " +
// Name + " Text:" + Caption to the log, then fires OnClick. Checked is the item's own state:
// a click does not toggle it. The caption "-" makes a separator. Sub-items are owned by the
// item and shown in its sub-menu.
class TmyMenuItem : public QAction
{
    Q_OBJECT
public:
    explicit TmyMenuItem(QObject *Owner = nullptr);
    ~TmyMenuItem() override;

    QString Name() const { return objectName(); }
    void SetName(const QString &Value) { setObjectName(Value); }
    // The kept caption: see MenuCaptionText.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &Value);
    bool CaptionAccelerator() const { return m_captionAccelerator; }
    // On a change the kept caption is switched (MenuCaptionSwitched).
    void SetCaptionAccelerator(bool Value);
    // A title item is drawn as a bar; switching it on disables the item.
    bool Titel() const { return m_titel; }
    void SetTitel(bool Value);
    // kNoColorBack: none.
    TColor ColorBack() const { return m_colorBack; }
    void SetColorBack(TColor Value);
    tbild Image() const { return m_image; }
    // bi_Serviceauftrag is kept as bi_serviceEinsatz; a change sets ImageIndex to the image's
    // place in the 16-pixel list.
    void SetImage(tbild Value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int Value);
    bool Checkbox() const { return m_checkbox; }
    void SetCheckbox(bool Value);
    bool Checked() const { return m_checked; }
    void SetChecked(bool Value);
    bool RadioItem() const { return m_radioItem; }
    void SetRadioItem(bool Value);
    // The menu's default item, drawn bold.
    bool Default() const { return m_default; }
    void SetDefault(bool Value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value) { setEnabled(Value); }
    bool Visible() const { return isVisible(); }
    void SetVisible(bool Value) { setVisible(Value); }

    // Appends Item as a sub-item (the item takes it over).
    void Add(TmyMenuItem *Item);
    int Count() const;
    // The sub-item at Index; nullptr outside 0 .. Count() - 1.
    TmyMenuItem *Items(int Index) const;
    // The sub-menu; nullptr until the first sub-item is added.
    QMenu *SubMenu() const;

    // Logs the click, then fires OnClick. Choosing the item in a menu calls it.
    virtual void Click();

    // Copies Image (ImageIndex is copied on its own), Titel, Caption (through its writer),
    // Checkbox, Checked, Default, Enabled, Tag, OnClick and ImageIndex from Source to Target.
    static void CopyMenuItem(const TmyMenuItem &Source, TmyMenuItem &Target);

    qint32 Tag = 0;
    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawBild;

private:
    // Has the menus showing the item measure and draw it again.
    void lookChanged();

    QString m_caption;
    std::unique_ptr<OwnerDrawMenu> m_subMenu;
    TColor m_colorBack = kNoColorBack;
    tbild m_image = bi_none;
    int m_imageIndex = -1;
    int m_revision = 0;
    bool m_titel = false;
    bool m_checkbox = false;
    bool m_checked = false;
    bool m_radioItem = false;
    bool m_default = false;
    bool m_captionAccelerator = true;
};

} // namespace frigano
