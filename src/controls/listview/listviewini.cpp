#include "listviewcore.h"

#include "mylistitem.h"

#include "base/inifile2.h"
#include "base/log.h"
#include "base/numformat.h"
#include "base/stringlib.h"

#include <QSet>

#include <vector>

namespace frigano {

namespace {

const QString kList = QStringLiteral("List");
const QString kCount = QStringLiteral("Count");
const QString kLevel = QStringLiteral("Level");

QString sectionPrefix(const QString &Prefix)
{
    return Prefix.isEmpty() ? QString() : Prefix + u'_';
}

// The names of the store's section headers, in file order.
QStringList sectionNames(const TIniFile2 &t)
{
    QStringList names;
    for (const QString &line : t.Lines()) {
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            names << line.mid(1, line.size() - 2);
        } else if (line.startsWith(u'[')) {
            names << QString();
        }
    }
    return names;
}

// The number of the store's section headers.
qint64 sectionCount(const TIniFile2 &t)
{
    qint64 n = 0;
    for (const QString &line : t.Lines()) {
        n += line.startsWith(u'[') ? 1 : 0;
    }
    return n;
}

// Erases the sections p + 0 .. p + (Count - 1) that the store holds, without trying each
// number up to a count that may be huge.
void eraseRowSections(TIniFile2 &t, const QString &p, qint64 Count)
{
    if (Count <= 0) {
        return;
    }
    const QString upperPrefix = ansiUpper(p);
    QSet<QString> erased;
    for (const QString &name : sectionNames(t)) {
        const QString upper = ansiUpper(name);
        if (!upper.startsWith(upperPrefix)) {
            continue;
        }
        const QString number = name.mid(p.size());
        if (number.isEmpty() || !IsDigits(number) || (number.size() > 1 && number[0] == u'0')
            || number.size() > 18 || number.toLongLong() >= Count || erased.contains(upper)) {
            continue;
        }
        erased.insert(upper);
        t.EraseSection(name);
    }
}

} // namespace

void ListViewCore::SaveItemsToIni(TIniFile2 &t, const QString &Prefix)
{
    const QString p = sectionPrefix(Prefix);
    if (!t.IsEmpty()) {
        eraseRowSections(t, p, t.ReadInt64(p + kList, kCount, 0));
    }
    const int count = ItemCount();
    t.WriteInt64(p + kList, kCount, count);
    for (int i = 0; i < count; ++i) {
        tmylistitem *row = m_items.GetItem(i);
        const QString s = p + myIntToStr(i);
        if (m_typ == myListTree) {
            t.WriteInt64(s, kLevel, row->Level());
        }
        if (OnItemSave) {
            OnItemSave(t, s, row);
            continue;
        }
        t.WriteString(s, QStringLiteral("Text"), row->GetText());
        if (m_checkbox) {
            if (row->Checkbox) {
                t.WriteBool(s, QStringLiteral("hasbox"), true);
            }
            if (row->Checked()) {
                t.WriteBool(s, QStringLiteral("check"), true);
            }
        }
    }
}

bool ListViewCore::LoadItemsFromIni(TIniFile2 &t, const QString &Prefix, bool Keep, QString *Fehler)
{
    const QString p = sectionPrefix(Prefix);
    const auto failure = [&](const QString &Text) {
        Log(Name() + QStringLiteral(": ") + Text, 0);
        if (Fehler) {
            *Fehler = Text;
        }
        return false;
    };
    if (!Keep) {
        ClearItems();
    }
    const qint64 count = t.ReadInt64(p + QStringLiteral("list"), kCount, 0);
    // Every row written has a section of its own; a larger count is forged or damaged.
    const qint64 sections = sectionCount(t);
    if (count > sections) {
        return failure(QStringLiteral("Abschnitt [%1List]: Count %2 übersteigt die Zahl der "
                                      "Abschnitte (%3)")
                               .arg(p)
                               .arg(count)
                               .arg(sections));
    }
    std::vector<tmylistitem *> parents;
    for (qint64 i = 0; i < count; ++i) {
        const QString s = p + myIntToStr(i);
        tmylistitem *row = nullptr;
        if (m_typ == myListTree) {
            const qint64 level = t.ReadInt64(s, kLevel, 0);
            if (level < 0 || level > qint64(parents.size())) {
                return failure(QStringLiteral("Abschnitt [%1]: Level %2 ohne übergeordnete Zeile")
                                       .arg(s)
                                       .arg(level));
            }
            row = level == 0 ? AddItem(QString()) : AddChildItem(parents[size_t(level - 1)], {});
            if (qint64(parents.size()) < level + 1) {
                parents.resize(size_t(level + 1));
            }
            parents[size_t(level)] = row;
        } else {
            row = AddItem(QString());
        }
        row->SetText(OnItemLoad ? QStringLiteral("-")
                                : t.ReadString(s, QStringLiteral("text"), QStringLiteral("-")));
        if (m_checkbox) {
            row->Checkbox = t.ReadBool(s, QStringLiteral("hasbox"), false);
            row->SetChecked(t.ReadBool(s, QStringLiteral("check"), false));
        }
        if (OnItemLoad) {
            OnItemLoad(t, s, row);
        }
    }
    return true;
}

} // namespace frigano
