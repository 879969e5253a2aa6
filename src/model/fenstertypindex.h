#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace frigano {

class tProjekt;
struct tFenster;

// The window types of a project by their titles, for the time of a command that looks each
// window's type up many times (a building command checks and calculates every room in every
// month): while an object lives, tProjekt::FensterZuTitel finds a title in constant time instead
// of searching the catalogue from its first record. The index holds the position of each
// title's first record; it is built at the first lookup, and again whenever the catalogue's
// list was replaced, grew or shrank since. Records changed in place it does not see:
// FensterZuTitel confirms the record at the position and searches a title the index lacks, and
// a command changes no record while it runs. Objects nest: while one serves the project,
// another leaves it to that one. A catalogue of few window types is searched as without an
// index, which is as quick there.
class Fenstertypindex
{
public:
    explicit Fenstertypindex(const tProjekt &Projekt);
    ~Fenstertypindex();
    Fenstertypindex(const Fenstertypindex &) = delete;
    Fenstertypindex &operator=(const Fenstertypindex &) = delete;

    // The position in Liste (the project's window types) of the first record titled Titel
    // (exactly), as the index knows Liste; -1 when it knows none.
    qsizetype Position(const QList<tFenster> &Liste, const QString &Titel) const;

private:
    void aufbauen(const QList<tFenster> &Liste) const;

    // The project this index serves; nullptr when another serves it or it has few types.
    const tProjekt *m_projekt = nullptr;
    mutable QHash<QString, qsizetype> m_erste;
    // The list the index was built from: its data and length.
    mutable const tFenster *m_daten = nullptr;
    mutable qsizetype m_anzahl = -1;
};

} // namespace frigano
