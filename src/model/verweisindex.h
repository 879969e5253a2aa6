#pragma once

#include "konstanten.h"
#include "raum.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace frigano {

class Projektraum;

// The catalogue a surface's reference leads into, as the calculation follows it: a window
// ("AF") names its window type (fenstertyp), a girder ("IR") nothing (the calculation skips
// it), every other surface the U-value entry its text names (Ks). The one rule of who names a
// catalogue title: the check before a calculation, the counts below and the deletion of a
// catalogue record (tProjekt::TitelGenanntVon) go by it; a window's Ks is no reference, only
// the copy of its type's U-value the calculation takes. Keiner for a Typ outside 0..8.
enum class Wandbezug { Keiner, Fenstertyp, Kwert };
constexpr Wandbezug WandBezug(int Typ)
{
    if (Typ < 0 || Typ >= WandTypAnzahl || Typ == WandIR) {
        return Wandbezug::Keiner;
    }
    return Typ == WandAF ? Wandbezug::Fenstertyp : Wandbezug::Kwert;
}

// What one surface names: its reference (WandBezug) and the title it names there, in the form
// of its catalogue's titles (tProjekt::FensterTitel, tProjekt::KwertTitel);
// an empty title names nothing (a window type left empty, a U-value given as a number).
struct Wandverweis
{
    Wandbezug Bezug = Wandbezug::Keiner;
    QString Titel;
};
Wandverweis WandVerweis(const tWand &W);
// Whether W names the title Titel of the catalogue Katalog (WandVerweis), found without a copy
// for a U-value text of ASCII characters (tProjekt::NenntKwert). False for an empty title.
bool WandNennt(const tWand &W, Wandbezug Katalog, const QString &Titel);

// The catalogue titles a room's surfaces name (WandVerweis): each window's window type and
// each other surface's U-value title; a girder names none. Empty titles are left out; a title
// named twice is listed twice.
struct Katalogverweise
{
    QStringList Fenstertypen;
    QStringList Kwerte;
};
Katalogverweise KatalogverweiseVon(const QList<tWand> &Waende);

// How many surfaces of the project's rooms name each window type and U-value title. A room
// taken for changing is only noted (Vormerken); its surfaces are counted anew at the next
// question, so a question costs nothing per room that did not change since the last one.
class Verweisindex
{
public:
    Verweisindex() = default;
    Verweisindex(const Verweisindex &) = delete;
    Verweisindex &operator=(const Verweisindex &) = delete;

    // Raum may have changed its surfaces.
    void Vormerken(const Projektraum *Raum);
    // Raum leaves the project: its surfaces no longer count.
    void Vergessen(const Projektraum *Raum);

    // Whether some surface names window type Titel; false for an empty title.
    bool Fenstertyp(const QString &Titel);
    // Whether some surface other than a window names the U-value title Titel.
    bool Kwert(const QString &Titel);

private:
    void aufarbeiten();
    static void zaehlen(QHash<QString, int> &Zaehler, const QStringList &Titel, int Schritt);

    QHash<QString, int> m_fenstertypen;
    QHash<QString, int> m_kwerte;
    // What each room counts now, and the rooms to count anew.
    QHash<const Projektraum *, Katalogverweise> m_gezaehlt;
    QSet<const Projektraum *> m_vorgemerkt;
};

} // namespace frigano
