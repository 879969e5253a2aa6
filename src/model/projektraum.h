#pragma once

#include "raum.h"

#include <QByteArray>

namespace frigano {

class Verweisindex;

// A mark that changes whenever one of a project's rooms may have changed (taken for changing,
// added, gone): what is read off the rooms (their titles) is read again when it moved. Its
// values never repeat, for any project of the run.
class Raumstand
{
public:
    Raumstand();
    quint64 Wert() const { return m_wert; }
    // Some room may have changed.
    void Weiter();

private:
    quint64 m_wert;
};

// One room of the project with the digest of its section as a save writes it ("Level" and the
// room's keys), kept while nobody took the room for changing; empty: not known. The project's
// floors own their rooms in this form; tree rows and the working room refer to it. A room of
// a project tells the project's index of catalogue references (Index) and the project's mark
// of its rooms (Stand) when it is taken for changing and when it goes.
class Projektraum
{
public:
    explicit Projektraum(Verweisindex *Index = nullptr, Raumstand *Stand = nullptr);
    ~Projektraum();
    Projektraum(const Projektraum &) = delete;
    Projektraum &operator=(const Projektraum &) = delete;

    // The room to read.
    const tRaum &Lesen() const { return m_raum; }
    // The room to change: the digest is forgotten and the index counts its surfaces anew. The
    // one way to change a room.
    tRaum &Aendern();
    // The room for a calculation that leaves in it only what a save does not write (a
    // building run's yearly maxima): the digest stays.
    tRaum &FuerErgebnisse() { return m_raum; }

    const QByteArray &Stand() const { return m_stand; }
    void SetStand(const QByteArray &Stand) { m_stand = Stand; }

private:
    tRaum m_raum;
    QByteArray m_stand;
    Verweisindex *m_index;
    Raumstand *m_raumstand;
};

} // namespace frigano
