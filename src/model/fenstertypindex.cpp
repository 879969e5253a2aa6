#include "fenstertypindex.h"

#include "projekt.h"

namespace frigano {

namespace {

// Below this many window types a search from the first is no slower than hashing the title.
constexpr qsizetype kMindestens = 16;

} // namespace

Fenstertypindex::Fenstertypindex(const tProjekt &Projekt)
{
    if (!Projekt.m_fenstertypindex.Index && Projekt.Fenster.size() >= kMindestens) {
        m_projekt = &Projekt;
        Projekt.m_fenstertypindex.Index = this;
    }
}

Fenstertypindex::~Fenstertypindex()
{
    if (m_projekt && m_projekt->m_fenstertypindex.Index == this) {
        m_projekt->m_fenstertypindex.Index = nullptr;
    }
}

qsizetype Fenstertypindex::Position(const QList<tFenster> &Liste, const QString &Titel) const
{
    if (Liste.constData() != m_daten || Liste.size() != m_anzahl) {
        aufbauen(Liste);
    }
    return m_erste.value(Titel, -1);
}

void Fenstertypindex::aufbauen(const QList<tFenster> &Liste) const
{
    m_erste.clear();
    m_erste.reserve(Liste.size());
    // From the last: the first of a title wins, as a search from the first record finds it.
    for (qsizetype i = Liste.size() - 1; i >= 0; --i) {
        m_erste.insert(Liste.at(i).titel, i);
    }
    m_daten = Liste.constData();
    m_anzahl = Liste.size();
}

} // namespace frigano
