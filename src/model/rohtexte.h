#pragma once

#include <QString>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace frigano {

// What a number member of a record holds while the text stored for it is no number (a text
// its record keeps in Rohtexte): a NaN of its own for a float, for a whole number one that no
// field takes. Only a read sets them; any value taken into the member replaces them, and the
// kept text with it.
inline constexpr int kKeineGanzeZahl = -999999999;
inline constexpr std::uint64_t kKeineZahlBits = 0x7ff8'4b5a'0000'0000;
inline double KeineZahl()
{
    return std::bit_cast<double>(kKeineZahlBits);
}
inline bool IstKeineZahl(double Wert)
{
    return std::bit_cast<std::uint64_t>(Wert) == kKeineZahlBits;
}
inline bool IstKeineZahl(int Wert)
{
    return Wert == kKeineGanzeZahl;
}

// The texts of a record's number keys that a file held and that are no number ("abc", "nan",
// "1e309", an empty value), by the row of the record's table (Felder<Satz>), each kept as read
// for the save and refused by the check. A text counts only while its member holds the value
// that stands for it (IstKeineZahl). Empty for almost every record: one pointer, nothing
// allocated.
class Rohtexte
{
public:
    Rohtexte() = default;
    Rohtexte(const Rohtexte &A)
        : m_texte(A.m_texte ? std::make_unique<Liste>(*A.m_texte) : nullptr)
    { }
    Rohtexte &operator=(const Rohtexte &A)
    {
        if (this != &A) {
            m_texte = A.m_texte ? std::make_unique<Liste>(*A.m_texte) : nullptr;
        }
        return *this;
    }
    Rohtexte(Rohtexte &&) noexcept = default;
    Rohtexte &operator=(Rohtexte &&) noexcept = default;
    ~Rohtexte() = default;

    bool Leer() const { return !m_texte; }
    // The text kept for row Zeile; nullptr when none.
    const QString *Text(int Zeile) const
    {
        if (m_texte) {
            for (const Eintrag &e : *m_texte) {
                if (e.Zeile == Zeile) {
                    return &e.Text;
                }
            }
        }
        return nullptr;
    }
    // Keeps Text for row Zeile, in place of one kept for it.
    void Setzen(int Zeile, const QString &Text)
    {
        if (!m_texte) {
            m_texte = std::make_unique<Liste>();
        }
        for (Eintrag &e : *m_texte) {
            if (e.Zeile == Zeile) {
                e.Text = Text;
                return;
            }
        }
        m_texte->push_back({Zeile, Text});
    }
    void Leeren() { m_texte.reset(); }
    // The same texts for the same rows.
    bool operator==(const Rohtexte &A) const
    {
        if (!m_texte || !A.m_texte) {
            return !m_texte == !A.m_texte;
        }
        return *m_texte == *A.m_texte;
    }

private:
    struct Eintrag
    {
        int Zeile = -1;
        QString Text;
        bool operator==(const Eintrag &) const = default;
    };
    using Liste = std::vector<Eintrag>;
    std::unique_ptr<Liste> m_texte;
};

} // namespace frigano
