/*
 * Builds the tables of rows that the load dialogs and the check of stored records read, plus the
 * dialogs' choice lists with lookups between item index and record value. Each table is a
 * function-local static array, built on the first call and handed out as a span, so every caller
 * reads the same instance.
 */
#include "lastfelder.h"

#include "zahlbindung.h"

#include <QStringList>

namespace frigano {

namespace {

// The row of the binding B (of the kind Gilt where rows share it) with the dialog's input R.
template<class Zeile>
Zeile zeile(const Zahlbindung &B,
            Zahlwert Zeile::FelderTyp::*R = nullptr,
            bool (*Gilt)(const typename Zeile::SatzTyp &) = nullptr)
{
    // The row is aggregate-initialized from the base row that SatzzeileMit builds and the dialog
    // input member R. R and Gilt default to null for rows with no check input or no kind
    // condition.
    return {SatzzeileMit<typename Zeile::SatzTyp>(B, Gilt), R};
}

} // namespace

std::span<const Personzeile> Personzeilen()
{
    // Persons, lighting and plant rows pass no R, so their Regel stays null and the check reads
    // the record.
    static const Personzeile zeilen[] = {zeile<Personzeile>(bindung::PersonAnz)};
    return zeilen;
}

std::span<const Beleuchtungzeile> Beleuchtungzeilen()
{
    static const Beleuchtungzeile zeilen[] = {
            zeile<Beleuchtungzeile>(bindung::LichtP),
            zeile<Beleuchtungzeile>(bindung::LichtL),
            zeile<Beleuchtungzeile>(bindung::LichtMueh),
            zeile<Beleuchtungzeile>(bindung::LichtKA),
    };
    return zeilen;
}

std::span<const Stoffzeile> Stoffzeilen()
{
    using F = StoffFelder;
    static const Stoffzeile zeilen[] = {
            zeile<Stoffzeile>(bindung::StoffM, &F::M),
            zeile<Stoffzeile>(bindung::StoffC, &F::c),
            zeile<Stoffzeile>(bindung::StoffTein, &F::tein),
            zeile<Stoffzeile>(bindung::StoffTaus, &F::taus),
            zeile<Stoffzeile>(bindung::StoffKA, &F::kA),
            zeile<Stoffzeile>(bindung::StoffVolumen, &F::Volumen),
            zeile<Stoffzeile>(bindung::StoffNachbarT, &F::Nachbartemperatur),
            zeile<Stoffzeile>(bindung::StoffAussenluft, &F::Aussenluft),
    };
    return zeilen;
}

std::span<const Maschinenzeile> Maschinenzeilen()
{
    using F = MaschineFelder;
    // Rows given motor or geraet as their condition belong to that kind's panel, while P, eta,
    // Mueh and P2 carry none. MaschineAnz, MaschineL and MaschineKA appear once per kind, each
    // time with separate members.
    constexpr auto motor = LastArt<tMaschine, MaschineMotor>;
    constexpr auto geraet = LastArt<tMaschine, MaschineGeraet>;
    static const Maschinenzeile zeilen[] = {
            zeile<Maschinenzeile>(bindung::MaschineAnz, &F::Anzahl, motor),
            zeile<Maschinenzeile>(bindung::MaschineL, &F::L, motor),
            zeile<Maschinenzeile>(bindung::MaschineP, &F::P),
            zeile<Maschinenzeile>(bindung::MaschineEta, &F::eta),
            zeile<Maschinenzeile>(bindung::MaschineMueh, &F::Mueh),
            zeile<Maschinenzeile>(bindung::MaschineKA, &F::kA, motor),
            zeile<Maschinenzeile>(bindung::MaschineAnz, &F::Anzahl2, geraet),
            zeile<Maschinenzeile>(bindung::MaschineL, &F::L2, geraet),
            zeile<Maschinenzeile>(bindung::GeraetP, &F::P2),
            zeile<Maschinenzeile>(bindung::MaschineKA, &F::kA2, geraet),
    };
    return zeilen;
}

std::span<const Anlagenzeile> Anlagenzeilen()
{
    static const Anlagenzeile zeilen[] = {
            zeile<Anlagenzeile>(bindung::AnlageCool),
            zeile<Anlagenzeile>(bindung::AnlageHeat),
    };
    return zeilen;
}

std::span<const Lastwahl> Aktivitaetsgrade()
{
    // The first item stands for levels 1 and 2 but stores only 1, so WahlItem with 2 returns -1.
    static constexpr Lastwahl wahl[] = {
            {u"1 bis 2: körperlich nicht tätig bis leichte Arbeit im Stehen", 1},
            {u"3: mäßig schwere körperliche Tätigkeit", 3},
            {u"4: schwere körperliche Tätigkeit", 4},
    };
    return wahl;
}

std::span<const Lastwahl> Stoffarten()
{
    static constexpr Lastwahl wahl[] = {
            {u"Stoffdurchsatz", StoffDurchsatz},
            {u"Nachbarraum", StoffNachbarluft},
            {u"Außenluftvolumenstrom", StoffAussenluft},
    };
    return wahl;
}

std::span<const Lastwahl> Maschinenarten()
{
    static constexpr Lastwahl wahl[] = {
            {u"Maschine / Motor", MaschineMotor},
            {u"Gerät", MaschineGeraet},
    };
    return wahl;
}

int WahlItem(std::span<const Lastwahl> Liste, int Wert)
{
    // Linear search; the first item with a matching value wins.
    for (size_t i = 0; i < Liste.size(); ++i) {
        if (Liste[i].Wert == Wert) {
            return int(i);
        }
    }
    return -1;
}

int WahlWert(std::span<const Lastwahl> Liste, int Item)
{
    // Item is checked for being non-negative before the size_t cast, so a negative index cannot
    // wrap to a large one.
    return Item >= 0 && size_t(Item) < Liste.size() ? Liste[size_t(Item)].Wert : -1;
}

QString WahlTexte(std::span<const Lastwahl> Liste)
{
    QStringList texte;
    for (const Lastwahl &w : Liste) {
        texte << w.Caption();
    }
    // An empty list gives an empty string.
    return texte.join(u'|');
}

} // namespace frigano
