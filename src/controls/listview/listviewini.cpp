/*
 * Writes the list's rows to an ini file and reads them back, one section per row, with the
 * sections numbered under Prefix by IniZeilen. Saving writes the row count and then, for each row,
 * its level (tree kind only), its text and its check flags, or lets OnItemSave fill the section
 * instead. Loading reads the count and rebuilds the rows section by section. For a tree it keeps
 * the last row seen on each level, so a child row hangs under the correct parent. Any read error
 * stops the load, logs the error text and hands it back.
 */
#include "listviewcore.h"

#include "mylistitem.h"

#include "base/inifile2.h"
#include "base/inizeilen.h"
#include "base/log.h"

#include <vector>

namespace frigano {

void ListViewCore::SaveItemsToIni(TIniFile2 &t, const QString &Prefix)
{
    IniZeilen zeilen(t, Prefix);
    const int count = ItemCount();
    zeilen.AnzahlSchreiben(count);
    for (int i = 0; i < count; ++i) {
        tmylistitem *row = m_items.GetItem(i);
        // Tree lists store each row's level so that loading can rebuild the hierarchy; all other
        // kinds pass -1.
        const QString s = zeilen.ZeileSchreiben(i, m_typ == myListTree ? row->Level() : -1);
        if (OnItemSave) {
            OnItemSave(t, s, row);
            // When OnItemSave is set, the handler writes the whole section and none of the default
            // keys are written.
            continue;
        }
        t.WriteString(s, QStringLiteral("Text"), row->GetText());
        if (m_checkbox) {
            // Only true flags are written; loading reads a missing key as false.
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
    IniZeilen zeilen(t, Prefix);
    QString text;
    // Logs the error text under the control's name, copies it to Fehler when one is given and
    // returns false. Rows added before the error stay in the list.
    const auto failure = [&] {
        Log(Name() + QStringLiteral(": ") + text, 0);
        if (Fehler) {
            *Fehler = text;
        }
        return false;
    };
    if (!Keep) {
        // Without Keep the old rows are removed first; with Keep the loaded rows are added after
        // them.
        ClearItems();
    }
    qint64 count = 0;
    if (!zeilen.AnzahlLesen(count, &text)) {
        return failure();
    }
    // parents[L] is the last row loaded at level L, and a row at level L > 0 becomes a child of
    // parents[L-1]. Example: levels 0, 1, 2, 1 form a chain of three rows, and the fourth row
    // hangs under the first row again. LevelLesen receives the current depth, parents.size(),
    // along with the section.
    std::vector<tmylistitem *> parents;
    for (qint64 i = 0; i < count; ++i) {
        const QString s = zeilen.Sektion(i);
        tmylistitem *row = nullptr;
        if (m_typ == myListTree) {
            qint64 level = 0;
            if (!zeilen.LevelLesen(s, qint64(parents.size()), level, &text)) {
                return failure();
            }
            row = level == 0 ? AddItem(QString()) : AddChildItem(parents[size_t(level - 1)], {});
            // The vector only grows. An entry deeper than the current row stays in place until a
            // later row at that level replaces it.
            if (qint64(parents.size()) < level + 1) {
                parents.resize(size_t(level + 1));
            }
            parents[size_t(level)] = row;
        } else {
            row = AddItem(QString());
        }
        // When OnItemLoad is set, the text starts as "-". The handler then fills the row after the
        // check flags have been read.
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
