#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHashFunctions>
#include <QStringList>
#include <QStringView>

#include <cstring>

namespace frigano {

// A change check within the running program, not a seal: two chains of Qt's seeded hash,
// 128 bits, each line hashed with its length and the chain so far as the seed (several
// times faster than a cryptographic hash over the lines of 20,000 rooms).
class StandKette
{
public:
    void aufnehmen(QStringView Zeile)
    {
        bytesAufnehmen(Zeile.utf16(), size_t(Zeile.size()), sizeof(char16_t));
    }
    // Bytes taken as one line (a digest of lines, a count).
    void aufnehmen(const QByteArray &Bytes)
    {
        bytesAufnehmen(Bytes.constData(), size_t(Bytes.size()), 1);
    }
    void aufnehmen(QByteArrayView Bytes) { bytesAufnehmen(Bytes.data(), size_t(Bytes.size()), 1); }

    // The bytes of stand().
    static constexpr int kBytes = 2 * int(sizeof(size_t));

    QByteArray stand() const
    {
        QByteArray stand(kBytes, Qt::Uninitialized);
        standIn(stand.data());
        return stand;
    }
    // stand() into Ziel (kBytes bytes), without a block of its own.
    void standIn(char *Ziel) const
    {
        std::memcpy(Ziel, &m_a, sizeof m_a);
        std::memcpy(Ziel + sizeof m_a, &m_b, sizeof m_b);
    }

private:
    void bytesAufnehmen(const void *Daten, size_t Laenge, size_t Breite)
    {
        const size_t bytes = Laenge * Breite;
        m_a = qHashBits(Daten, bytes, m_a ^ Laenge);
        m_b = qHashBits(Daten, bytes, (m_b + Laenge) * 0x100000001b3u);
    }

    size_t m_a = 0x9e3779b97f4a7c15u;
    size_t m_b = 0xc2b2ae3d27d4eb4fu;
};

// The digest of a block of bytes taken whole (the lines of an ini section as its file holds
// them, SectionDigest).
inline QByteArray BytesStand(QByteArrayView Bytes)
{
    StandKette kette;
    kette.aufnehmen(Bytes);
    return kette.stand();
}

// The digest of lines Von to Bis - 1 of Zeilen, one line after the other.
inline QByteArray ZeilenStand(const QStringList &Zeilen, qsizetype Von, qsizetype Bis)
{
    StandKette kette;
    for (qsizetype i = Von; i < Bis; ++i) {
        kette.aufnehmen(Zeilen.at(i));
    }
    return kette.stand();
}

} // namespace frigano
