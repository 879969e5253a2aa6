/*
 * Maps each surface to the catalogue title it refers to, and keeps per-title counts over all
 * rooms, so asking whether a title is used needs no walk over every room. Changed rooms are only
 * marked. Each question first recounts the marked rooms, taking back what each counted before and
 * adding its current titles. m_gezaehlt holds each room's last contribution, which Vergessen takes
 * back when the room leaves.
 */
#include "verweisindex.h"

#include "konstanten.h"
#include "projekt.h"
#include "projektraum.h"

namespace frigano {

Wandverweis WandVerweis(const tWand &W)
{
    const Wandbezug bezug = WandBezug(W.Typ);
    switch (bezug) {
    case Wandbezug::Fenstertyp:
        return {bezug, tProjekt::FensterTitel(W.fenstertyp)};
    case Wandbezug::Kwert:
        return {bezug, tProjekt::KwertTitel(W.Ks)};
    case Wandbezug::Keiner:
        break;
    }
    // Girders and types outside the range give Keiner with an empty title, so KatalogverweiseVon
    // skips them.
    return {};
}

bool WandNennt(const tWand &W, Wandbezug Katalog, const QString &Titel)
{
    // A window's Bezug is Fenstertyp, so asking about a U-value title never matches a window's Ks.
    if (Titel.isEmpty() || WandBezug(W.Typ) != Katalog) {
        return false;
    }
    return Katalog == Wandbezug::Fenstertyp ? tProjekt::NenntFenstertyp(W.fenstertyp, Titel)
                                            : tProjekt::NenntKwert(W.Ks, Titel);
}

Katalogverweise KatalogverweiseVon(const QList<tWand> &Waende)
{
    Katalogverweise v;
    for (const tWand &w : Waende) {
        Wandverweis verweis = WandVerweis(w);
        // An empty title names nothing and is not counted.
        if (verweis.Titel.isEmpty()) {
            continue;
        }
        (verweis.Bezug == Wandbezug::Fenstertyp ? v.Fenstertypen : v.Kwerte)
                .append(std::move(verweis.Titel));
    }
    return v;
}

void Verweisindex::Vormerken(const Projektraum *Raum)
{
    // A set: marking a room twice recounts it only once.
    m_vorgemerkt.insert(Raum);
}

void Verweisindex::Vergessen(const Projektraum *Raum)
{
    m_vorgemerkt.remove(Raum);
    // A room marked but never counted has no entry here, so removing its mark is enough.
    if (const auto it = m_gezaehlt.constFind(Raum); it != m_gezaehlt.cend()) {
        zaehlen(m_fenstertypen, it->Fenstertypen, -1);
        zaehlen(m_kwerte, it->Kwerte, -1);
        m_gezaehlt.erase(it);
    }
}

bool Verweisindex::Fenstertyp(const QString &Titel)
{
    // The recount must come first, or the answer would reflect the rooms' earlier surfaces.
    aufarbeiten();
    return !Titel.isEmpty() && m_fenstertypen.contains(Titel);
}

bool Verweisindex::Kwert(const QString &Titel)
{
    aufarbeiten();
    return !Titel.isEmpty() && m_kwerte.contains(Titel);
}

void Verweisindex::aufarbeiten()
{
    for (const Projektraum *raum : std::as_const(m_vorgemerkt)) {
        // operator[] creates an empty entry for a room counted for the first time, so the
        // subtraction then takes nothing away.
        Katalogverweise &v = m_gezaehlt[raum];
        zaehlen(m_fenstertypen, v.Fenstertypen, -1);
        zaehlen(m_kwerte, v.Kwerte, -1);
        // Reads the room, so every marked room must still exist here; Vergessen drops a leaving
        // room's mark. Old titles are subtracted before new ones are added: "A" counted 2 → 0
        // (removed), then 1.
        v = KatalogverweiseVon(raum->Lesen().Waende);
        zaehlen(m_fenstertypen, v.Fenstertypen, 1);
        zaehlen(m_kwerte, v.Kwerte, 1);
    }
    m_vorgemerkt.clear();
}

void Verweisindex::zaehlen(QHash<QString, int> &Zaehler, const QStringList &Titel, int Schritt)
{
    for (const QString &t : Titel) {
        int &n = Zaehler[t];
        n += Schritt;
        // A title whose count falls to zero or below is removed, so contains() means at least one
        // reference.
        if (n <= 0) {
            Zaehler.remove(t);
        }
    }
}

} // namespace frigano
