#pragma once

#include "feldgrenzen.h"
#include "rohtexte.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace frigano {

// What a member of a record holds, for the forms and the check.
enum class Feldart : quint8 {
    Zahl, // a number, with the binding of its field (Bindung; none: the forms show no field)
    Wahl, // an item of a list (Auswahl), a whole number
    Schalter, // yes or no
    Text, // free text
    Verweis, // the title of a record of a catalogue (Katalog)
};

// The catalogue a reference names.
enum class Katalog : quint8 { Keiner, Kwert, Fenstertyp };

// What a row is to the record.
enum class Feldrolle : quint8 {
    // A value of the record: in the file under its key, copied and compared.
    Datei,
    // A value of the record kept in memory only (not in the file), copied and compared.
    Speicher,
    // Written by a calculation and read by its report: not saved and not compared; copied with
    // a room's head where MitKopf says so.
    Ergebnis,
    // Another binding of a member a row before declares, asked under its own condition (a
    // material's flow: kg/s for a throughput, m³/h for air). Only the forms and the check read
    // it.
    Weitere,
};

// One member of a record (Satz) and everything that is declared of it, once: its key in the
// project file with the decimals a float is written with and the reader's default, its kind
// (a number with its field's binding, a choice with its list, a text, a reference to a
// catalogue title) and when the forms and the check ask it (Gilt), when the file holds it
// (Geschrieben, Gelesen). The file exchange, the copy, the equality and the digest, the forms'
// pairing and pending comparison and the check before a calculation read the record's table
// of these rows (satzfelder.h).
template<class Satz>
struct Satzfeld
{
    using SatzTyp = Satz;
    using Glied_t = std::variant<double Satz::*, int Satz::*, bool Satz::*, QString Satz::*>;

    // The key word in the file ("Breite"; a list's record prefixes it, "Wand3_Breite"); null
    // for a member the file does not hold.
    QString Schluessel;
    Glied_t Glied;
    Feldart Art = Feldart::Zahl;
    Feldrolle Rolle = Feldrolle::Datei;
    // Decimals a float is written with (and a whole number written as a float, Kommazahl).
    int Stellen = 0;
    // The reader's default of a number, a whole number or a yes / no (1 for yes).
    double Vorgabe = 0.0;
    // The reader's default of a text.
    QString Textvorgabe = QString();
    // A default read of the record as the reader has it when it comes to the key (a room's
    // floor area: length × width); an absent key reads as it exactly.
    double (*VorgabeVon)(const Satz &S) = nullptr;
    const Zahlbindung *Bindung = nullptr;
    const Wahlliste *Auswahl = nullptr;
    Katalog Verweist = Katalog::Keiner;
    // When the forms and the check ask the value, read of the record alone; nullptr: always.
    bool (*Gilt)(const Satz &S) = nullptr;
    // When the file holds the key, read of the record; nullptr: always. A float besides only
    // when it differs from its default.
    bool (*Geschrieben)(const Satz &S) = nullptr;
    // When the key is read, of the record as read so far; nullptr: always. Otherwise the member
    // takes its default.
    bool (*Gelesen)(const Satz &S) = nullptr;
    // The section of the key, where it is not the record's own ("AllgemeinD"); empty: the
    // record's.
    QString Abschnitt = QString();
    // A whole number written as a float with Stellen decimals.
    bool Kommazahl = false;
    // A room's head member that tRaum::KopiereTeileNach copies with the head.
    bool MitKopf = true;

    // Fn called with the member pointer Glied holds, as std::visit does but without its table of
    // calls (the file exchange and the comparisons run it for every key).
    template<class Fn>
    decltype(auto) Besuchen(Fn &&F) const
    {
        switch (Glied.index()) {
        case 0:
            return F(*std::get_if<0>(&Glied));
        case 1:
            return F(*std::get_if<1>(&Glied));
        case 2:
            return F(*std::get_if<2>(&Glied));
        default:
            return F(*std::get_if<3>(&Glied));
        }
    }

    // The value of a number, a choice or a yes / no (1 for yes); 0 for a text.
    double Wert(const Satz &S) const
    {
        return Besuchen([&S](auto G) -> double {
            if constexpr (std::is_same_v<decltype(S.*G), const QString &>) {
                return 0.0;
            } else {
                return double(S.*G);
            }
        });
    }
    bool Gefragt(const Satz &S) const { return !Gilt || Gilt(S); }
    // The row declares its member (a row of another binding does not).
    bool Eigen() const { return Rolle != Feldrolle::Weitere; }
    // The member is a value of the record: saved or kept, copied and compared.
    bool Satzwert() const { return Rolle == Feldrolle::Datei || Rolle == Feldrolle::Speicher; }
    // The row's member is M.
    template<class T>
    bool Von(T Satz::*M) const
    {
        const auto *g = std::get_if<T Satz::*>(&Glied);
        return g && *g == M;
    }
};

// Whether two stored numbers are the same value bit for bit (a -0.0 is no 0.0, a NaN of the
// same bits equals itself).
inline bool BitGleich(double A, double B)
{
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

// The text a file held for the number of row F (row Zeile of Satz's table) that is no number,
// while S's member still holds the value that stands for one (IstKeineZahl); nullptr
// otherwise.
template<class Satz>
const QString *RohText(const Satzfeld<Satz> &F, size_t Zeile, const Satz &S)
{
    if (S.Roh.Leer()) {
        return nullptr;
    }
    const bool keine = F.Besuchen([&S](auto G) {
        using W = std::remove_cvref_t<decltype(S.*G)>;
        if constexpr (std::is_same_v<W, double> || std::is_same_v<W, int>) {
            return IstKeineZahl(S.*G);
        } else {
            return false;
        }
    });
    return keine ? S.Roh.Text(int(Zeile)) : nullptr;
}

// Whether A and B hold the same value of the row's member: texts alike, numbers bit for bit.
template<class Satz>
bool FeldGleich(const Satzfeld<Satz> &F, const Satz &A, const Satz &B)
{
    return F.Besuchen([&A, &B](auto G) {
        if constexpr (std::is_same_v<decltype(A.*G), const double &>) {
            return BitGleich(A.*G, B.*G);
        } else {
            return A.*G == B.*G;
        }
    });
}

// Members of a record chosen from its table's rows (by default those that are values,
// Satzfeld::Satzwert), made once per table for the comparisons and copies, which run for every
// record of a catalogue at each question "changed?" and for every room a command reads: its
// numbers, whole numbers and yes / no as runs of the record's bytes (members that lie side by
// side form one run; equal bytes are the same value, a number bit for bit), its texts one by
// one.
template<class Satz>
class Satzwerte
{
public:
    static bool Wert(const Satzfeld<Satz> &F) { return F.Satzwert(); }

    // The members of the rows of Felder that Waehlen chooses, each once (Satzfeld::Eigen).
    explicit Satzwerte(std::span<const Satzfeld<Satz>> Felder,
                       bool (*Waehlen)(const Satzfeld<Satz> &) = Wert)
    {
        const Satz muster{};
        const char *basis = reinterpret_cast<const char *>(&muster);
        std::vector<Lauf> glieder;
        for (const Satzfeld<Satz> &f : Felder) {
            if (!f.Eigen() || !Waehlen(f)) {
                continue;
            }
            f.Besuchen([&](auto G) {
                using W = std::remove_cvref_t<decltype(muster.*G)>;
                if constexpr (std::is_same_v<W, QString>) {
                    m_texte.push_back(G);
                } else {
                    static_assert(std::is_trivially_copyable_v<W>);
                    const char *glied = reinterpret_cast<const char *>(&(muster.*G));
                    glieder.push_back({size_t(glied - basis), sizeof(W)});
                }
            });
        }
        std::sort(glieder.begin(), glieder.end(), [](const Lauf &A, const Lauf &B) {
            return A.Anfang < B.Anfang;
        });
        for (const Lauf &g : glieder) {
            if (!m_laeufe.empty() && m_laeufe.back().Anfang + m_laeufe.back().Laenge == g.Anfang) {
                m_laeufe.back().Laenge += g.Laenge;
            } else {
                m_laeufe.push_back(g);
            }
        }
        // The copy takes the runs in pieces of a fixed size, each without a call.
        for (const Lauf &l : m_laeufe) {
            size_t i = l.Anfang;
            const size_t ende = l.Anfang + l.Laenge;
            for (; ende - i >= 8; i += 8) {
                m_achter.push_back(i);
            }
            for (; ende - i >= 4; i += 4) {
                m_vierer.push_back(i);
            }
            for (; i < ende; ++i) {
                m_einer.push_back(i);
            }
        }
    }

    // Whether A and B hold the same values: texts alike, numbers bit for bit.
    bool Gleich(const Satz &A, const Satz &B) const
    {
        const char *a = reinterpret_cast<const char *>(&A);
        const char *b = reinterpret_cast<const char *>(&B);
        for (const Lauf &l : m_laeufe) {
            if (std::memcmp(a + l.Anfang, b + l.Anfang, l.Laenge) != 0) {
                return false;
            }
        }
        for (QString Satz::*g : m_texte) {
            // A text shared with the copy it was taken from is the same without a look.
            const QString &x = A.*g;
            const QString &y = B.*g;
            if (x.size() != y.size() || (x.constData() != y.constData() && x != y)) {
                return false;
            }
        }
        return true;
    }

    // Copies the members from Quelle into Ziel.
    void Kopieren(const Satz &Quelle, Satz &Ziel) const
    {
        const char *q = reinterpret_cast<const char *>(&Quelle);
        char *z = reinterpret_cast<char *>(&Ziel);
        for (const size_t i : m_achter) {
            std::memcpy(z + i, q + i, 8);
        }
        for (const size_t i : m_vierer) {
            std::memcpy(z + i, q + i, 4);
        }
        for (const size_t i : m_einer) {
            z[i] = q[i];
        }
        for (QString Satz::*g : m_texte) {
            Ziel.*g = Quelle.*g;
        }
    }

private:
    struct Lauf
    {
        size_t Anfang = 0; // bytes from the record's start
        size_t Laenge = 0;
    };
    std::vector<Lauf> m_laeufe;
    std::vector<size_t> m_achter; // the runs' pieces of 8, 4 and 1 bytes, for the copy
    std::vector<size_t> m_vierer;
    std::vector<size_t> m_einer;
    std::vector<QString Satz::*> m_texte;
};

// Whether the check takes the stored value of the row's member for certain, told from its
// declaration alone: a number its binding shows as itself and takes (ZahlZeigtSich), a choice
// of its list, and every other kind. False says nothing: the forms' own rules decide then.
template<class Satz>
bool SicherZulaessig(const Satzfeld<Satz> &F, const Satz &S)
{
    if (F.Bindung) {
        return ZahlZeigtSich(*F.Bindung, F.Wert(S));
    }
    if (F.Auswahl) {
        return AuswahlZulaessig(*F.Auswahl, int(F.Wert(S)));
    }
    return true;
}

// The table of each kind of record, every member once in the order of its keys in the project
// file, rows of further bindings behind the member they bind (satzfelder.cpp).
template<class Satz>
std::span<const Satzfeld<Satz>> Felder();

} // namespace frigano
