#pragma once

#include "editcore.h"

#include <QStringList>

namespace frigano {

// The rules of the drop-down selection field TMyComboBox without a window: an input field
// (EditCore) with items, whose text writer matches the items and whose check wants an item
// in a read-only field. An item's parts are "|"-separated; the field shows the first (after
// the tag with na_TagItem, comborules.h). The button (bi_DropDown) is enabled while there are
// items and the field is enabled.
class ComboCore : public EditCore
{
public:
    ComboCore(Measures measures, Hooks hooks);

    const QStringList &Items() const { return m_items; }
    // Assigns the list.
    void SetItems(const QStringList &Items);
    // Appends one item; the button is enabled even in a disabled field.
    void AddItem(const QString &Item);
    // The items of Text (comboItemsFromText).
    void SetItemsText(const QString &Text);
    int ItemCount() const { return int(m_items.size()); }
    // A read-only field shows item 0, an editable one is emptied.
    void Clear();

    bool na_TagItem() const { return m_tagItem; }
    void Setna_TagItem(bool Value) { m_tagItem = Value; }
    bool ExaktString() const { return m_exaktString; }
    void SetExaktString(bool Value) { m_exaktString = Value; }
    int FehlerMinIndex() const { return m_fehlerMinIndex; }
    void SetFehlerMinIndex(int Value) { m_fehlerMinIndex = Value; }
    QString KopfZeile() const { return m_kopfZeile; }
    void SetKopfZeile(const QString &Value) { m_kopfZeile = Value; }

    // The first item whose shown part equals the text exactly; -1 when none does. A match is
    // remembered as the cached index and, with na_TagItem, its tag becomes itemTag.
    int ItemIndex();
    // Fehler := Value < FehlerMinIndex; below 0 the text is emptied (SetText), inside the
    // items item Value's shown part is written through SetText; past them nothing more.
    void SetItemIndex(int Value);
    // The index the last successful match found: -2 before any, -1 after a text that
    // matched nothing.
    int CachedIndex() const { return m_cachedIndex; }
    // The current item's tag; -1 when none.
    qint64 itemTag() const { return m_itemTag; }
    // ItemIndex := IndexOfTag(Value).
    void SetitemTag(qint64 Value);
    // The first item with a "|" whose tag is Value; -1 without na_TagItem or when none.
    int IndexOfTag(qint64 Value) const;
    // Item Index without its tag (further parts stay); empty outside the items.
    QString GetItemText(int Index) const;

    // The text writer: a na_zahl value is formatted with the field's decimals, then the
    // items are walked: an item whose shown part equals the value is taken; otherwise,
    // unless ExaktString, the last item that begins with the value (ignoring case) is taken
    // with its whole text. With neither, an editable field takes the value; a read-only one
    // keeps its text (takes it only without items or as na_zeit) and sets Fehler when that
    // text is no item.
    void SetText(const QString &Text) override;
    // A stored choice or text as the record holds it: neither completed nor formatted, taken
    // by a read-only field too; an item that matches it exactly is the current one. A text
    // that is no item shows the field's error where the check wants an item (read-only).
    void SetStoredText(const QString &Text) override;
    // The field's check; then, without error, a read-only field whose text is no item gets
    // Fehler and comboCheckText of its caption (CapOben, else CapLinks).
    void Check() override;

    // A wheel turn towards the user (Delta < 0) selects the next item, away from him the
    // previous one; true when handled (Delta not 0).
    bool MouseWheel(int Delta);

private:
    void takeItem(int Index, qint64 Tag, const QString &Value);
    void updateButton();

    QStringList m_items;
    QString m_kopfZeile;
    int m_fehlerMinIndex = 0;
    int m_cachedIndex = -2;
    qint64 m_itemTag = -1;
    bool m_tagItem = false;
    bool m_exaktString = false;
};

} // namespace frigano
