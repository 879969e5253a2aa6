#include "zeilenindex.h"

#include "stringlib.h"
#include "viererzeichen.h"

#include <QHashSeed>

#include <algorithm>
#include <cstring>

namespace frigano {

namespace {

bool istAscii(QStringView Text)
{
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiGross(char16_t u)
{
    return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
}

// The upper-cased characters, four at a time, from the process's hash seed (taken once, so
// that a key hashes alike for the whole run); the same for a text whichever parts it comes
// in. Mixed at the end so that the low bits, which pick the place, depend on every character.
class Streuung
{
public:
    Streuung()
        : m_h(0xcbf29ce484222325ULL ^ saat())
    { }

    void aufnehmen(QStringView Text)
    {
        const char16_t *p = Text.utf16();
        qsizetype n = Text.size();
        for (; n > 0 && m_fuellung != 0; --n) {
            zeichen(*p++);
        }
        for (; n >= 4; n -= 4, p += 4) {
            const quint64 w = VierZeichen(p);
            m_oder |= w;
            mischen(VierAsciiGross(w));
        }
        for (; n > 0; --n) {
            zeichen(*p++);
        }
    }

    // Whether every character was ASCII.
    bool ascii() const { return !VierNichtAscii(m_oder); }

    size_t wert() const
    {
        quint64 h = m_h;
        if (m_fuellung != 0) {
            h = (h ^ m_wort) * 0x9E3779B97F4A7C15ULL;
            h ^= (h >> 32) + quint64(m_fuellung);
        }
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return size_t(h);
    }

private:
    static quint64 saat()
    {
        static const quint64 s = quint64(size_t(QHashSeed::globalSeed()));
        return s;
    }

    void zeichen(char16_t c)
    {
        m_oder |= c;
        m_wort |= quint64(asciiGross(c)) << (16 * m_fuellung);
        if (++m_fuellung == 4) {
            mischen(m_wort);
            m_wort = 0;
            m_fuellung = 0;
        }
    }

    void mischen(quint64 w)
    {
        m_h = (m_h ^ w) * 0x9E3779B97F4A7C15ULL;
        m_h ^= m_h >> 32;
    }

    quint64 m_h;
    quint64 m_wort = 0;
    int m_fuellung = 0;
    quint64 m_oder = 0;
};

// The parts joined and in the code page's upper case: the slow road for text beyond ASCII.
QString grossVerbunden(QStringView A, QStringView B, QStringView C)
{
    QString text;
    text.reserve(A.size() + B.size() + C.size());
    text.append(A);
    text.append(B);
    text.append(C);
    return ansiUpper(text);
}

// Whether Schluessel equals the parts joined, in the code page's upper case.
bool gleich(QStringView Schluessel, QStringView A, QStringView B, QStringView C)
{
    if (istAscii(A) && istAscii(B) && istAscii(C) && istAscii(Schluessel)) {
        if (Schluessel.size() != A.size() + B.size() + C.size()) {
            return false;
        }
        const QChar *s = Schluessel.data();
        for (const QStringView teil : {A, B, C}) {
            for (const QChar c : teil) {
                if (asciiGross(s->unicode()) != asciiGross(c.unicode())) {
                    return false;
                }
                ++s;
            }
        }
        return true;
    }
    return ansiUpper(Schluessel.toString()) == grossVerbunden(A, B, C);
}

// Whether the key of Zeile (the whole line, or with BisGleich its text up to and including
// its first "=") equals the parts joined, in the code page's upper case: compared in place
// while both are ASCII, else by gleich.
bool schluesselGleich(
        const QString &Zeile, bool BisGleich, QStringView A, QStringView B, QStringView C)
{
    const QChar *z = Zeile.constData();
    const qsizetype laenge = Zeile.size();
    const qsizetype letztes = A.size() + B.size() + C.size() - 1;
    qsizetype i = 0;
    for (const QStringView teil : {A, B, C}) {
        qsizetype j = 0;
        // Four characters at a time in front of the last, none of them an "=" nor beyond ASCII.
        for (; j + 4 <= teil.size() && i + 4 <= std::min(laenge, letztes); i += 4, j += 4) {
            const quint64 zw = VierZeichen(reinterpret_cast<const char16_t *>(z) + i);
            const quint64 qw = VierZeichen(teil.utf16() + j);
            if (VierNichtAscii(zw | qw) || VierMit(zw, u'=')) {
                break;
            }
            if (VierAsciiGross(zw) != VierAsciiGross(qw)) {
                return false;
            }
        }
        for (const QChar q : teil.mid(j)) {
            if (i == laenge) {
                return false;
            }
            const char16_t zc = z[i].unicode();
            const char16_t qc = q.unicode();
            if ((zc | qc) >= 0x80) {
                const QStringView schluessel = Zeile;
                const qsizetype gleichZeichen = BisGleich ? ErstesZeichen(schluessel, u'=')
                                                          : laenge - 1;
                return gleichZeichen >= 0 && gleich(schluessel.left(gleichZeichen + 1), A, B, C);
            }
            if (asciiGross(zc) != asciiGross(qc) || (BisGleich && zc == u'=' && i != letztes)) {
                return false;
            }
            ++i;
        }
    }
    return BisGleich ? i > 0 && z[i - 1] == u'=' : i == laenge;
}

} // namespace

size_t ZeilenIndex::Hash(QStringView A, QStringView B, QStringView C)
{
    Streuung s;
    s.aufnehmen(A);
    s.aufnehmen(B);
    s.aufnehmen(C);
    if (s.ascii()) {
        return s.wert();
    }
    // ansiUpper of ASCII text is its ASCII upper case, so both roads hash alike.
    Streuung gross;
    gross.aufnehmen(grossVerbunden(A, B, C));
    return gross.wert();
}

QStringView ZeilenIndex::SchluesselVon(const QString &Zeile) const
{
    if (m_art == Schluessel::GanzeZeile) {
        return Zeile;
    }
    const qsizetype gleichZeichen = ErstesZeichen(Zeile, u'=');
    return gleichZeichen < 0 ? QStringView() : QStringView(Zeile).left(gleichZeichen + 1);
}

int ZeilenIndex::Finden(
        const QStringList &Zeilen, size_t Hash, QStringView A, QStringView B, QStringView C) const
{
    if (m_anzahl == 0) {
        return -1;
    }
    const size_t maske = m_plaetze.size() - 1;
    const auto kurz = quint32(Hash);
    for (size_t i = Hash & maske;; i = (i + 1) & maske) {
        const Platz &p = m_plaetze[i];
        if (p.Zeile < 0) {
            return -1;
        }
        if (p.Hash == kurz
            && schluesselGleich(Zeilen.at(p.Zeile), m_art == Schluessel::BisGleich, A, B, C)) {
            return p.Zeile;
        }
    }
}

void ZeilenIndex::Aufnehmen(const QStringList &Zeilen, int Zeile)
{
    const QStringView schluessel = SchluesselVon(Zeilen.at(Zeile));
    if (m_art == Schluessel::BisGleich && schluessel.isEmpty()) {
        return;
    }
    const size_t h = Hash(schluessel);
    if (Finden(Zeilen, h, schluessel) < 0) {
        Einfuegen(h, Zeile);
    }
}

void ZeilenIndex::Einfuegen(size_t Hash, int Zeile)
{
    // At most half full, so that a search meets an empty place soon.
    if (2 * (m_anzahl + 1) > int(m_plaetze.size())) {
        wachsen();
    }
    const size_t maske = m_plaetze.size() - 1;
    size_t i = Hash & maske;
    while (m_plaetze[i].Zeile >= 0) {
        i = (i + 1) & maske;
    }
    m_plaetze[i] = {quint32(Hash), Zeile};
    ++m_anzahl;
}

void ZeilenIndex::wachsen()
{
    neuVerteilen(std::max<size_t>(16, 2 * m_plaetze.size()));
}

void ZeilenIndex::neuVerteilen(size_t Groesse)
{
    std::vector<Platz> alt(Groesse);
    alt.swap(m_plaetze);
    const size_t maske = Groesse - 1;
    // The stored hash is the low half of the whole, and the place takes only low bits.
    for (const Platz &p : alt) {
        if (p.Zeile >= 0) {
            size_t i = p.Hash & maske;
            while (m_plaetze[i].Zeile >= 0) {
                i = (i + 1) & maske;
            }
            m_plaetze[i] = p;
        }
    }
}

void ZeilenIndex::Reservieren(int n)
{
    size_t groesse = 16;
    while (groesse < 2 * size_t(std::max(n, 0))) {
        groesse *= 2;
    }
    if (groesse > m_plaetze.size()) {
        neuVerteilen(groesse);
    }
}

void ZeilenIndex::Verschieben(int Zeile)
{
    for (Platz &p : m_plaetze) {
        if (p.Zeile >= Zeile) {
            ++p.Zeile;
        }
    }
}

void ZeilenIndex::Leeren()
{
    // A small table is kept for the next section, a large one given back.
    if (m_plaetze.size() <= 1024) {
        std::fill(m_plaetze.begin(), m_plaetze.end(), Platz());
    } else {
        m_plaetze = std::vector<Platz>();
    }
    m_anzahl = 0;
}

QList<int> ZeilenIndex::Zeilen() const
{
    QList<int> zeilen;
    zeilen.reserve(m_anzahl);
    for (const Platz &p : m_plaetze) {
        if (p.Zeile >= 0) {
            zeilen.append(p.Zeile);
        }
    }
    return zeilen;
}

} // namespace frigano
