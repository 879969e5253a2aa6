#include "verweisindex.h"

#include "konstanten.h"
#include "projekt.h"
#include "projektraum.h"

namespace frigano {

Katalogverweise KatalogverweiseVon(const QList<tWand> &Waende)
{
    Katalogverweise v;
    for (const tWand &w : Waende) {
        if (w.Typ == WandAF) {
            if (!w.fenstertyp.isEmpty()) {
                v.Fenstertypen.append(w.fenstertyp);
            }
        } else if (w.Typ != WandIR) {
            if (const QString titel = tProjekt::KwertTitel(w.Ks); !titel.isEmpty()) {
                v.Kwerte.append(titel);
            }
        }
    }
    return v;
}

void Verweisindex::Vormerken(const Projektraum *Raum)
{
    m_vorgemerkt.insert(Raum);
}

void Verweisindex::Vergessen(const Projektraum *Raum)
{
    m_vorgemerkt.remove(Raum);
    if (const auto it = m_gezaehlt.constFind(Raum); it != m_gezaehlt.cend()) {
        zaehlen(m_fenstertypen, it->Fenstertypen, -1);
        zaehlen(m_kwerte, it->Kwerte, -1);
        m_gezaehlt.erase(it);
    }
}

bool Verweisindex::Fenstertyp(const QString &Titel)
{
    aufarbeiten();
    return !Titel.isEmpty() && m_fenstertypen.contains(Titel);
}

QStringList Verweisindex::Fenstertypen()
{
    aufarbeiten();
    return m_fenstertypen.keys();
}

bool Verweisindex::Kwert(const QString &Titel)
{
    aufarbeiten();
    return !Titel.isEmpty() && m_kwerte.contains(Titel);
}

void Verweisindex::aufarbeiten()
{
    for (const Projektraum *raum : std::as_const(m_vorgemerkt)) {
        Katalogverweise &v = m_gezaehlt[raum];
        zaehlen(m_fenstertypen, v.Fenstertypen, -1);
        zaehlen(m_kwerte, v.Kwerte, -1);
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
        if (n <= 0) {
            Zaehler.remove(t);
        }
    }
}

} // namespace frigano
