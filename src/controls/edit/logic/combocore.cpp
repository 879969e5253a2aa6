#include "combocore.h"

#include "comborules.h"
#include "editrules.h"

#include "base/numformat.h"
#include "base/stringlib.h"

namespace frigano {

ComboCore::ComboCore(Measures measures, Hooks hooks)
    : EditCore(std::move(measures), std::move(hooks))
{
    SetImage(bi_DropDown);
    updateButton();
}

void ComboCore::SetItems(const QStringList &Items)
{
    m_items = Items;
    updateButton();
}

void ComboCore::AddItem(const QString &Item)
{
    m_items.append(Item);
    SetButtonEnabled(true);
}

void ComboCore::SetItemsText(const QString &Text)
{
    SetItems(comboItemsFromText(Text));
}

void ComboCore::Clear()
{
    if (ReadOnly()) {
        SetItemIndex(0);
    } else {
        EditCore::Clear();
    }
}

int ComboCore::ItemIndex()
{
    const QString text = Text();
    for (int i = 0; i < m_items.size(); ++i) {
        const ComboItemParts parts = comboItemParts(m_items.at(i), m_tagItem);
        if (parts.Shown == text) {
            m_cachedIndex = i;
            if (m_tagItem) {
                m_itemTag = parts.Tag;
            }
            return i;
        }
    }
    return -1;
}

void ComboCore::SetItemIndex(int Value)
{
    updateButton();
    SetFehler(Value < m_fehlerMinIndex);
    if (Value < 0) {
        SetText(QString());
    } else if (Value < m_items.size()) {
        SetText(comboItemParts(m_items.at(Value), m_tagItem).Shown);
    }
}

void ComboCore::SetitemTag(qint64 Value)
{
    SetItemIndex(IndexOfTag(Value));
}

int ComboCore::IndexOfTag(qint64 Value) const
{
    if (!m_tagItem) {
        return -1;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        const QString &item = m_items.at(i);
        const qsizetype bar = item.indexOf(u'|');
        if (bar >= 0 && myStrToInt64Ex(item.left(bar), false) == Value) {
            return i;
        }
    }
    return -1;
}

QString ComboCore::GetItemText(int Index) const
{
    if (Index < 0 || Index >= m_items.size()) {
        return QString();
    }
    return comboItemParts(m_items.at(Index), m_tagItem).Rest;
}

void ComboCore::SetText(const QString &Text)
{
    m_cachedIndex = -1;
    m_itemTag = -1;
    QString value = Text;
    // A number is shown in the field's format; a text that is none ("NAN" of a stored value
    // that is no number) stays as it is, for the field's check to refuse, never a number.
    if (Na_typ() == na_zahl && !value.isEmpty() && isNumberText(value) && value != u'-') {
        value = myFloatToStr(Na_Stellen(), true, true, myStrToFloat(value, true));
    }
    const QString lowerValue = myLowerCase(value);
    int candidate = -1;
    QString candidateText;
    for (int i = 0; i < m_items.size(); ++i) {
        const ComboItemParts parts = comboItemParts(m_items.at(i), m_tagItem);
        if (parts.Shown == value) {
            takeItem(i, parts.Tag, value);
            return;
        }
        if (!m_exaktString && !value.isEmpty()
            && myLowerCase(parts.Shown.left(value.length())) == lowerValue) {
            candidate = i;
            candidateText = parts.Shown;
        }
    }
    if (candidate >= 0) {
        // The completion takes the item's text as it stands. Formatted again, a number item
        // such as "1,50 m" would begin with its own formatted value and complete itself
        // without end. The first item with that text is the match, as an exact value finds.
        for (int i = 0; i <= candidate; ++i) {
            const ComboItemParts parts = comboItemParts(m_items.at(i), m_tagItem);
            if (parts.Shown == candidateText) {
                takeItem(i, parts.Tag, candidateText);
                return;
            }
        }
    }
    if (ReadOnly()) {
        SetFehler(ItemIndex() < m_fehlerMinIndex);
        if (m_items.isEmpty() || Na_typ() == na_zeit) {
            EditCore::SetText(value);
        }
    } else {
        // Free text: the field's own check decides, also for the text it already holds.
        EditCore::SetText(value);
        Check();
    }
    updateButton();
}

void ComboCore::SetStoredText(const QString &Text)
{
    m_cachedIndex = -1;
    m_itemTag = -1;
    writeStored(Text);
    ItemIndex();
    updateButton();
}

void ComboCore::takeItem(int Index, qint64 Tag, const QString &Value)
{
    m_cachedIndex = Index;
    m_itemTag = Tag;
    SetFehler(Index < m_fehlerMinIndex);
    EditCore::SetText(Value);
    updateButton();
}

void ComboCore::Check()
{
    EditCore::Check();
    if (Fehler()) {
        return;
    }
    updateButton();
    if (ReadOnly() && ItemIndex() < m_fehlerMinIndex) {
        const QString oben = Caption(CaptionSide::Oben);
        SetFoundError(comboCheckText(oben.isEmpty() ? Caption(CaptionSide::Links) : oben));
    }
}

bool ComboCore::MouseWheel(int Delta)
{
    if (Delta == 0) {
        return false;
    }
    SetItemIndex(ItemIndex() + (Delta < 0 ? 1 : -1));
    return true;
}

void ComboCore::updateButton()
{
    SetButtonEnabled(!m_items.isEmpty() && Enabled());
}

} // namespace frigano
