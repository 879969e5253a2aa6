#pragma once

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistitem.h"
#include "controls/listview/mylistitems.h"

#include <QList>
#include <QString>

#include <utility>

namespace frigano {

// The rows of a list view that shows a list of records the project or a working record holds
// (the catalogues' window types and U-value entries, the working room's surfaces, the layers
// of the U-value entry the U-value page edits). Each row refers to its
// record, an entry of that list, and owns no copy of it: the list is the one store, and what
// the page adds, changes, deletes or reorders it does there. The rows stand in the list's
// order.
template<typename Satz>
class Katalogzeilen
{
public:
    // A row's reference: the project's list and the record's position in it.
    struct Verweis
    {
        QList<Satz> *Liste = nullptr;
        qsizetype Index = -1;
    };

    // A row added to View gets an empty reference, a row freed drops its own; the view's
    // OnItemAdd and OnItemDelete are taken for this.
    static void Binden(ListViewCore &View)
    {
        View.OnItemAdd = [](ListViewCore *, tmylistitem *Zeile) { Zeile->Data = new Verweis; };
        View.OnItemDelete = [](ListViewCore *, tmylistitem *Zeile) { Loesen(Zeile); };
    }
    // Frees the row's reference (before the view frees its rows without its handlers).
    static void Loesen(tmylistitem *Zeile)
    {
        if (Zeile) {
            delete verweis(Zeile);
            Zeile->Data = nullptr;
        }
    }
    // Every row's reference freed (a view taken apart without its handlers).
    static void AlleLoesen(ListViewCore &View)
    {
        for (int i = 0; i < View.ItemCount(); ++i) {
            Loesen(View.Items().GetItem(i));
        }
    }

    // The record the row refers to; nullptr for none (no row, or its record has gone).
    static Satz *Von(const tmylistitem *Zeile)
    {
        const Verweis *v = Zeile ? verweis(Zeile) : nullptr;
        if (!v || !v->Liste || v->Index < 0 || v->Index >= v->Liste->size()) {
            return nullptr;
        }
        return &(*v->Liste)[v->Index];
    }
    // The row of Satz (a record of the shown list); nullptr when none shows it.
    static tmylistitem *Zeile(const ListViewCore &View, const Satz *S)
    {
        for (int i = 0; S && i < View.ItemCount(); ++i) {
            tmylistitem *z = View.Items().GetItem(i);
            if (Von(z) == S) {
                return z;
            }
        }
        return nullptr;
    }

    // One row per record of Liste, in its order, with the text Text gives.
    template<typename TextVon>
    static void Zeigen(ListViewCore &View, QList<Satz> &Liste, const TextVon &Text)
    {
        View.ClearItems();
        for (qsizetype i = 0; i < Liste.size(); ++i) {
            verbinden(View.AddItem(Text(std::as_const(Liste).at(i))), Liste, i);
        }
    }
    // S appended to Liste and a row for it to View, with the text Text.
    static tmylistitem *Anhaengen(ListViewCore &View,
                                  QList<Satz> &Liste,
                                  const Satz &S,
                                  const QString &Text)
    {
        Liste.append(S);
        tmylistitem *z = View.AddItem(Text);
        verbinden(z, Liste, Liste.size() - 1);
        return z;
    }
    // S inserted into Liste at Index (0..size) and a row for it to View at the same place,
    // with the text Text; the rows after it refer to their records' new places.
    static tmylistitem *Einfuegen(ListViewCore &View,
                                  QList<Satz> &Liste,
                                  qsizetype Index,
                                  const Satz &S,
                                  const QString &Text)
    {
        tmylistitem *z = Index >= View.ItemCount() ? View.AddItem(Text)
                                                   : View.InsertItem(int(Index), Text);
        Liste.insert(Index, S);
        for (int i = 0; i < View.ItemCount(); ++i) {
            Verweis *w = verweis(View.Items().GetItem(i));
            if (w && w->Liste == &Liste && w->Index >= Index) {
                ++w->Index;
            }
        }
        verbinden(z, Liste, Index);
        return z;
    }
    // The row and its record deleted; the rows after it refer to their records' new places.
    static void Entfernen(tmylistitem *Zeile)
    {
        Verweis *v = Zeile ? verweis(Zeile) : nullptr;
        if (!v || !v->Liste || v->Index < 0 || v->Index >= v->Liste->size()) {
            return;
        }
        QList<Satz> *liste = v->Liste;
        const qsizetype index = v->Index;
        ListViewCore *view = Zeile->View();
        Zeile->Delete(false);
        liste->removeAt(index);
        for (int i = 0; view && i < view->ItemCount(); ++i) {
            Verweis *w = verweis(view->Items().GetItem(i));
            if (w && w->Liste == liste && w->Index > index) {
                --w->Index;
            }
        }
    }
    // After the rows were reordered (a sort): the list takes the rows' order.
    static void Ordnen(ListViewCore &View)
    {
        QList<Satz> *liste = nullptr;
        QList<Satz> neu;
        neu.reserve(View.ItemCount());
        for (int i = 0; i < View.ItemCount(); ++i) {
            Verweis *v = verweis(View.Items().GetItem(i));
            if (!v || !v->Liste || v->Index < 0 || v->Index >= v->Liste->size()
                || (liste && v->Liste != liste)) {
                return;
            }
            liste = v->Liste;
        }
        if (!liste || liste->size() != View.ItemCount()) {
            return;
        }
        for (int i = 0; i < View.ItemCount(); ++i) {
            neu.append(std::move((*liste)[verweis(View.Items().GetItem(i))->Index]));
        }
        *liste = std::move(neu);
        for (int i = 0; i < View.ItemCount(); ++i) {
            verweis(View.Items().GetItem(i))->Index = i;
        }
    }

private:
    static Verweis *verweis(const tmylistitem *Zeile)
    {
        return static_cast<Verweis *>(Zeile->Data);
    }
    static void verbinden(tmylistitem *Zeile, QList<Satz> &Liste, qsizetype Index)
    {
        if (!Zeile->Data) {
            Zeile->Data = new Verweis;
        }
        *verweis(Zeile) = {&Liste, Index};
    }
};

} // namespace frigano
