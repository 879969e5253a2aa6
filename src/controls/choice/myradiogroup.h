#pragma once

#include "mygroupbox.h"

#include "draw/stil.h"

#include <QList>
#include <QStringList>

namespace frigano {

class TMyRadioButton;

// A group box whose Items are shown as TMyRadioButton children in Columns, filled top to
// bottom. An item is "[tag|][image|]caption": the tag only with ItemHasTag (a whole number,
// ItemTag), the image only with ItemBild (digits: an index into Images, else a built-in
// image's name). Itemindex is the chosen item (-1: none); Fehler is set while it is below
// FehlerMinIndex. Down, Up, Home and End on a button move the choice.
class TmyRadiogroup : public TMyGroupBox
{
    Q_OBJECT
public:
    explicit TmyRadiogroup(QWidget *Owner = nullptr);
    ~TmyRadiogroup() override;

    void SetCaption(const QString &Value) override;
    // As the group box, and every button follows.
    void SetEnabled(bool Value) override;

    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &Value);
    // Empties Items.
    void Clear();
    // Items := the "|"-separated pieces of Text.
    void SetItemsText(const QString &Text);
    int Itemindex() const { return m_itemIndex; }
    // Fehler := Value < FehlerMinIndex; then nothing more when Value is the current index or
    // not below the item count. A negative Value unchecks all buttons; otherwise its button
    // is checked and OnClick fires.
    void SetItemindex(int Value);
    int FehlerMinIndex() const { return m_fehlerMinIndex; }
    void SetFehlerMinIndex(int Value) { m_fehlerMinIndex = Value; }
    // Below 1 counts as 1.
    int Columns() const { return m_columns; }
    void SetColumns(int Value);
    // Columns as wide as their captions.
    bool ItemSize() const { return m_itemSize; }
    void SetItemSize(bool Value);
    bool ItemHasTag() const { return m_itemHasTag; }
    void SetItemHasTag(bool Value);
    bool ItemBild() const { return m_itemBild; }
    void SetItemBild(bool Value);
    // The current item's tag: -1 without ItemHasTag or when the item has no "|".
    int ItemTag() const;
    // With ItemHasTag: selects each item with that tag in turn (the last one wins).
    void SetItemTag(int Value);
    // The current item's caption (tag and image parts cut off); "-" when none is chosen.
    QString st() const;
    // Selects the first item whose text, then whose caption, equals Value, equals it ignoring
    // case or begins with it ignoring case; nothing changes when none does.
    void Setst(const QString &Value);
    // nullptr: the 16-pixel list; the caller keeps it alive.
    const TImageList *Images() const { return m_images; }
    void SetImages(const TImageList *Value);
    // Stored for the form.
    QString NameFeld() const { return m_nameFeld; }
    void SetNameFeld(const QString &Value) { m_nameFeld = Value; }

    // The buttons, one per item once they are up to date.
    const QList<TMyRadioButton *> &Buttons() const { return m_buttons; }
    // Rebuilds the buttons when the items or images changed, then places them in the grid.
    void UpdateButtons();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void Resize() override;
    void FocusGained() override;

private:
    void rebuild();
    void layoutButtons();
    void buttonClick(QObject *Sender);
    void buttonKey(quint16 &Key);

    QStringList m_items;
    QList<TMyRadioButton *> m_buttons;
    const TImageList *m_images = nullptr;
    QString m_nameFeld;
    int m_itemIndex = 0;
    int m_fehlerMinIndex = 0;
    int m_columns = 1;
    bool m_itemSize = false;
    bool m_itemHasTag = false;
    bool m_itemBild = false;
    bool m_rebuildPending = false;
};

} // namespace frigano
