#pragma once

#include "raum.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace frigano {

class Projektraum;

// The catalogue titles a room's surfaces name: each window's window type (fenstertyp) and
// each other surface's U-value title (tProjekt::KwertTitel of its text; a girder names
// none). Empty titles are left out; a title named twice is listed twice.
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
    // The window types some window names, each once.
    QStringList Fenstertypen();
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
