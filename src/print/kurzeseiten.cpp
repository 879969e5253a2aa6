/*
 * Works out, from the page heights of one measuring pass, which pages before a short section end
 * must keep less body.
 */
#include "kurzeseiten.h"

#include <algorithm>

namespace frigano {

bool KurzeEndenVerlegen(const QList<Seitenbelegung> &Seiten, QHash<int, int> &Behalten)
{
    bool verlegt = false;
    for (qsizetype p = 1; p < Seiten.size(); ++p) {
        const Seitenbelegung &s = Seiten.at(p);
        // A page counts as a section's last page when no overflowing page follows it.
        const bool letzte = p + 1 == Seiten.size() || !Seiten.at(p + 1).Ueberlauf;
        const int viertel = s.Nutz / 4;
        if (!s.Ueberlauf || !letzte || s.Belegt >= viertel || Behalten.contains(int(p) - 1)) {
            continue;
        }
        const int vorher = Seiten.at(p - 1).Belegt;
        // Example: Nutz 1000 gives viertel 250; with Belegt 100 and vorher 900, mehr = min(150,
        // 450) = 150, so the page before keeps 750.
        const int mehr = std::min(viertel - s.Belegt, vorher / 2);
        if (mehr > 0) {
            Behalten.insert(int(p) - 1, vorher - mehr);
            verlegt = true;
        }
    }
    return verlegt;
}

} // namespace frigano
