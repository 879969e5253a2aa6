#pragma once

#include <QHash>
#include <QList>

namespace frigano {

// One page of a measuring pass as the rule for short section ends sees it (heights in the
// renderer's units): what its body holds, what its body may hold, and whether the body of
// the page before ran onto it.
struct Seitenbelegung
{
    int Belegt = 0;
    int Nutz = 0;
    bool Ueberlauf = false;
};

// A section's last page that the page before ran onto and that holds less than a quarter of
// its body takes as much more from that page, at most half of it: a few lines stay with the
// block they end (a note with the rows it explains). Adds to Behalten, for each such page
// before, the height of body it keeps (page index, 0-based); a page already there is left,
// so that each gives way once. True when any was added.
bool KurzeEndenVerlegen(const QList<Seitenbelegung> &Seiten, QHash<int, int> &Behalten);

} // namespace frigano
