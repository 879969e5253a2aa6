#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace frigano {

// Lines of an ini text found by a key of their own, which the index takes from the line
// itself: the whole line (a section header) or its text up to and including its first "=".
// Keys compare as the ini store compares them, in the code page's upper case (ansiUpper)
// and without trimming. An open hash table of line numbers, each beside its key's hash: no
// key is copied, and a key asked for is given in up to three parts ("[" + name + "]",
// Ident + "=") that are never joined for plain ASCII text.
class ZeilenIndex
{
public:
    // What of a line is its key.
    enum class Schluessel {
        // The whole line.
        GanzeZeile,
        // The text up to and including the first "="; a line without "=" has none.
        BisGleich,
    };

    explicit ZeilenIndex(Schluessel Art)
        : m_art(Art)
    { }

    // The hash of the key given by its parts, joined; equal keys hash alike.
    static size_t Hash(QStringView A, QStringView B = {}, QStringView C = {});

    // Line of the key (hash Hash, parts A, B, C); -1 when absent.
    int Finden(const QStringList &Zeilen,
               size_t Hash,
               QStringView A,
               QStringView B = {},
               QStringView C = {}) const;
    // Adds line Zeile under its own key unless a line with that key is there already (the
    // first occurrence counts); a line without a key is passed over.
    void Aufnehmen(const QStringList &Zeilen, int Zeile);
    // Adds line Zeile whose key has hash Hash and is not there yet.
    void Einfuegen(size_t Hash, int Zeile);
    // After a line was inserted at Zeile: every line from there on moves one down.
    void Verschieben(int Zeile);
    // Room for n keys without growing.
    void Reservieren(int n);
    void Leeren();

    int Anzahl() const { return m_anzahl; }
    // The lines, one per key, in no particular order.
    QList<int> Zeilen() const;
    // Calls Genommen with each line of Zeilen(), without a list.
    template<class F>
    void FuerJedeZeile(F &&Genommen) const
    {
        for (const Platz &p : m_plaetze) {
            if (p.Zeile >= 0) {
                Genommen(p.Zeile);
            }
        }
    }
    // The key of a line as the index takes it; empty for none.
    QStringView SchluesselVon(const QString &Zeile) const;

private:
    struct Platz
    {
        quint32 Hash = 0;
        int Zeile = -1;
    };

    void wachsen();
    // Groesse places (a power of two), the entries placed anew.
    void neuVerteilen(size_t Groesse);

    Schluessel m_art;
    std::vector<Platz> m_plaetze;
    int m_anzahl = 0;
};

} // namespace frigano
