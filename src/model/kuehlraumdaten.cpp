#include "kuehlraumdaten.h"

#include "konstanten.h"
#include "kuehlkontext.h"
#include "lastenaussen.h"
#include "raum.h"
#include "vditabellen.h"

#include "base/numformat.h"

#include <algorithm>

namespace frigano {

namespace {

constexpr double kRiWand = 0.13; // inner surface resistance of a wall, m²K/W
constexpr double kRiBoden = 0.17; // inner surface resistance of a floor, m²K/W
constexpr int kErsteSonnenstunde = 4; // Table B2 holds hours 4..20
constexpr int kLetzteSonnenstunde = 20;

constexpr int kMittelwert = 26; // index of the day's mean in the outdoor temperature table

template<size_t N>
void farbeLesen(KuehlFlaeche &f,
                int abso,
                const std::array<double, N> &Absorption,
                const std::array<double, N> &Epsilon)
{
    if (abso >= 0 && static_cast<size_t>(abso) < N) {
        f.FarbeGueltig = true;
        f.aS = Absorption[static_cast<size_t>(abso)];
        f.eps = Epsilon[static_cast<size_t>(abso)];
    }
}

// Into f, a new record: built where it stays, as a copy of one just built field by field
// would wait for those stores.
void flaecheLesen(const tProjekt &P, const tWand &w, KuehlFlaeche &f)
{
    switch (w.Typ) {
    case WandAW:
        f.Richtung = HimmelsrichtungIndex(w.HR);
        farbeLesen(f, w.abso, AbsorptionWand, EpsilonWand);
        break;
    case WandAF:
        f.Richtung = HimmelsrichtungIndex(w.HR);
        break;
    case WandDA:
        farbeLesen(f, w.abso, AbsorptionDach, EpsilonDach);
        break;
    case WandIW:
    case WandIT:
    case WandDE:
    case WandFB:
        f.Nachbar = NachbarTemperatur::lesen(w.tnr);
        break;
    default:
        break;
    }
    if (w.Typ == WandAF) {
        const tFenster *typ = P.FensterZuTitel(w.fenstertyp);
        f.FenstertypBekannt = typ != nullptr;
        f.Fenster = typ ? typ : &tProjekt::LeererFenstertyp();
    }
    if ((w.Typ == WandAW || w.Typ == WandFB) && w.erde) {
        // An unresolved U-value (-1) counts as 0, as in the load routines.
        f.Erde = ErdreichWiderstaende(P,
                                      w.kWert < 0.0 ? 0.0 : w.kWert,
                                      w.Typ == WandFB ? kRiBoden : kRiWand);
    }
}

} // namespace

NachbarTemperatur NachbarTemperatur::lesen(const QString &tnr)
{
    NachbarTemperatur t;
    if (tnr.startsWith(u'g')) {
        // "g" ("gleich"): the room's set temperature, optionally shifted by "+n" or "-n" K.
        if (tnr.size() > 2 && (tnr.at(1) == u'+' || tnr.at(1) == u'-')) {
            t.art = Art::SollVersetzt;
            t.Wert = static_cast<double>(myStrToInt64(tnr.mid(1)));
        } else {
            t.art = Art::Soll;
        }
        return t;
    }
    t.Wert = static_cast<double>(myStrToInt64(tnr));
    return t;
}

KuehlRaumdaten::KuehlRaumdaten(const KuehlKontext &K, const tRaum &Raum)
    : m_raum(Raum)
    , m_tabellen(K.Tabellen)
    , m_zone(K.Projekt.Klimazone)
    , m_monat(K.Projekt.Monat)
{
    m_flaechen.reserve(Raum.Waende.size());
    for (qsizetype i = 0; i < Raum.Waende.size(); ++i) {
        const tWand &w = Raum.Waende.at(i);
        KuehlFlaeche &f = m_flaechen.emplace_back();
        flaecheLesen(K.Projekt, w, f);
        // A U-value title missing from the catalogue leaves kWert at -1: no heat flow.
        const double k = w.kWert < 0.0 ? 0.0 : w.kWert;
        const bool boden = w.Typ == WandFB;
        if (w.Typ == WandIW || w.Typ == WandIT || w.Typ == WandDE || (boden && !w.FBS && !w.erde)) {
            m_nachbarn.push_back({i, k * w.Flaeche, f.Nachbar});
        }
        if (w.Typ == WandIR) {
            continue;
        }
        if ((w.Typ == WandAW || boden) && w.erde) {
            m_aussenflaechen.push_back({KuehlAussenflaeche::Art::Erde, i});
        } else if (boden && w.FBS) {
            m_aussenflaeche += w.Flaeche;
            m_aussenflaechen.push_back({KuehlAussenflaeche::Art::Boden, i, w.Flaeche * k});
        } else if (w.Typ == WandAW || w.Typ == WandDA) {
            m_aussenflaeche += w.Flaeche;
            const bool dach = w.Typ == WandDA;
            int spalte = 1;
            if (!dach) {
                spalte = f.Richtung < 0 ? -1 : ZeileB2[static_cast<size_t>(f.Richtung)];
            }
            // A wall without orientation has no radiation column: area only.
            if (spalte < 0) {
                continue;
            }
            m_aussenflaechen.push_back(
                    {KuehlAussenflaeche::Art::Sonne,
                     i,
                     0.0,
                     spalte,
                     f.FarbeGueltig ? LangwelligerFaktor(dach, f.eps, AlphaAussen) : 0.0});
        }
    }
}

double KuehlRaumdaten::aussentemperaturLesen(int Index) const
{
    if (Index < 1 || Index >= static_cast<int>(m_aussen.size())) {
        // Throws as the table does.
        return m_raum.Aussentemperatur(m_tabellen, m_zone, m_monat, Index);
    }
    const auto i = static_cast<size_t>(Index);
    if (!m_aussenGelesen.test(i)) {
        m_aussen[i] = m_raum.Aussentemperatur(m_tabellen, m_zone, m_monat, Index);
        m_aussenGelesen.set(i);
    }
    return m_aussen[i];
}

double KuehlRaumdaten::himmelstermLesen(bool Anlauf) const
{
    std::optional<double> &t = m_himmelsterm[Anlauf ? 1 : 0];
    t = LangwelligerStrahlungsterm(Anlauf ? 22.0 : Aussentemperatur(kMittelwert));
    return *t;
}

const Fensterstrahlung &KuehlRaumdaten::tagesmaximumLesen(int Spalte) const
{
    std::optional<Fensterstrahlung> &m = m_tagesmaximum.at(static_cast<size_t>(Spalte));
    // Only a strictly larger value replaces, so the earliest hour wins.
    Fensterstrahlung s{1, 1, 1};
    for (int stunde = kErsteSonnenstunde; stunde <= kLetzteSonnenstunde; ++stunde) {
        const Strahlungswerte r = m_tabellen.TabelleB2(m_monat, Spalte, stunde);
        if (r.Gesamt > s.I) {
            s.I = r.Gesamt;
            s.hs = stunde;
        }
        if (r.Diffus > s.Id) {
            s.Id = r.Diffus;
        }
    }
    m = s;
    return *m;
}

int KuehlRaumdaten::strahlungB6Lesen(int Spalte, int Stunde) const
{
    if (Spalte < 0 || Spalte >= kSpalten || Stunde < kErsteSonnenstunde
        || Stunde > kLetzteSonnenstunde) {
        // Throws as the table does.
        return m_tabellen.TabelleB6(m_monat, Spalte, Stunde).Gesamt;
    }
    const auto spalte = static_cast<size_t>(Spalte);
    for (int h = kErsteSonnenstunde; h <= kLetzteSonnenstunde; ++h) {
        m_b6[spalte][static_cast<size_t>(h - kErsteSonnenstunde)]
                = m_tabellen.TabelleB6(m_monat, Spalte, h).Gesamt;
    }
    m_b6Gelesen.set(spalte);
    return m_b6[spalte][static_cast<size_t>(Stunde - kErsteSonnenstunde)];
}

RaumdatenSchalter::RaumdatenSchalter(KuehlKontext &K, const KuehlRaumdaten &Daten)
    : m_k(K)
    , m_vorher(K.Raumdaten)
{
    m_k.Raumdaten = &Daten;
}

RaumdatenSchalter::~RaumdatenSchalter()
{
    m_k.Raumdaten = m_vorher;
}

} // namespace frigano
