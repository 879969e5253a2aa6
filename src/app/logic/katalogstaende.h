#pragma once

#include "model/projekt.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace frigano {

// The digest of a catalogue (the window types, the U-value entries) as a save writes it: its
// count and each record's lines in the list's order. Each record's lines are written and
// hashed once: its digest is kept with a copy of the record it was taken from, and taken anew
// only where the record at that place differs from the copy in any field, whichever road
// changed, added, removed, reordered or replaced it.
template<typename Satz>
class Katalogstaende
{
public:
    // Gleich(A, B): A and B hold the same value in every field (SatzGleich). Stand(Index, S): the digest of
    // the lines a save writes for S at Index.
    using Gleich = std::function<bool(const Satz &, const Satz &)>;
    using Satzstand = std::function<QByteArray(qsizetype, const Satz &)>;

    Katalogstaende(Gleich G, Satzstand S)
        : m_gleich(std::move(G))
        , m_satzstand(std::move(S))
    { }

    QByteArray Stand(const QList<Satz> &Liste);

private:
    struct Eintrag
    {
        Satz S;
        QByteArray Stand;
    };
    Gleich m_gleich;
    Satzstand m_satzstand;
    QList<Eintrag> m_eintraege;
};

// The window types' digests (the lines of a type's section) and the U-value entries' (the
// keys of entry Index in "kWert").
Katalogstaende<tFenster> FensterStaende();
Katalogstaende<tKwert> KwertStaende();

extern template class Katalogstaende<tFenster>;
extern template class Katalogstaende<tKwert>;

} // namespace frigano
