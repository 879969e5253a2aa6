#include "katalogstaende.h"

#include "base/inifile2.h"
#include "base/standkette.h"

#include "model/projektdatei.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace frigano {

namespace {

bool zahlGleich(double A, double B)
{
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

bool schichtGleich(const tKwertwandteil &A, const tKwertwandteil &B)
{
    return A.Titel == B.Titel && zahlGleich(A.s, B.s) && zahlGleich(A.lambda, B.lambda)
           && zahlGleich(A.c, B.c) && zahlGleich(A.roh, B.roh) && zahlGleich(A.mueh, B.mueh);
}

} // namespace

template<typename Satz>
QByteArray Katalogstaende<Satz>::Stand(const QList<Satz> &Liste)
{
    m_eintraege.resize(Liste.size());
    StandKette kette;
    kette.aufnehmen(QByteArray::number(Liste.size()));
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        const Satz &s = Liste.at(i);
        Eintrag &e = m_eintraege[i];
        if (e.Stand.isEmpty() || !m_gleich(e.S, s)) {
            e.S = s;
            e.Stand = m_satzstand(i, s);
        }
        kette.aufnehmen(e.Stand);
    }
    return kette.stand();
}

template class Katalogstaende<tFenster>;
template class Katalogstaende<tKwert>;

bool FensterGleich(const tFenster &A, const tFenster &B)
{
    for (const Fensterfeld &feld : Fensterfelder()) {
        const bool gleich = std::visit(
                [&](auto Glied) {
                    using Wert = std::remove_cvref_t<decltype(A.*Glied)>;
                    if constexpr (std::is_same_v<Wert, double>) {
                        return zahlGleich(A.*Glied, B.*Glied);
                    } else {
                        return A.*Glied == B.*Glied;
                    }
                },
                feld.Glied);
        if (!gleich) {
            return false;
        }
    }
    return true;
}

bool KwertGleich(const tKwert &A, const tKwert &B)
{
    return zahlGleich(A.k, B.k) && zahlGleich(A.Ri, B.Ri) && zahlGleich(A.Ra, B.Ra)
           && A.Titel == B.Titel && A.Text == B.Text && A.Typ == B.Typ
           && std::equal(A.Wandteile.begin(),
                         A.Wandteile.end(),
                         B.Wandteile.begin(),
                         B.Wandteile.end(),
                         schichtGleich);
}

Katalogstaende<tFenster> FensterStaende()
{
    return {FensterGleich, [](qsizetype, const tFenster &S) {
                TIniFile2 Ini;
                tFenster f = S;
                FensterAustausch(Ini, QStringLiteral("F"), false, f);
                // Line 0 is the section's head.
                QByteArray stand = ZeilenStand(Ini.Lines(), 1, Ini.Lines().size());
                Ini.Discard();
                return stand;
            }};
}

Katalogstaende<tKwert> KwertStaende()
{
    return {KwertGleich, [](qsizetype Index, const tKwert &S) {
                TIniFile2 Ini;
                KwertSpeichern(Ini, Index, S);
                QByteArray stand = ZeilenStand(Ini.Lines(), 1, Ini.Lines().size());
                Ini.Discard();
                return stand;
            }};
}

} // namespace frigano
