/*
 * Takes a catalogue's digest with one kept digest per position: Stand reuses it while the record
 * there still equals its kept copy. FensterStaende and KwertStaende supply the equality test and a
 * per-record digest that writes the record into a scratch ini and hashes its lines after the head.
 */
#include "katalogstaende.h"

#include "base/inifile2.h"
#include "base/standkette.h"

#include "model/projektdatei.h"
#include "model/satzfelder.h"

namespace frigano {

template<typename Satz>
QByteArray Katalogstaende<Satz>::Stand(const QList<Satz> &Liste)
{
    // Shrinking drops the entries of removed records, and grown slots start with an empty Stand,
    // which forces their digest to be taken below.
    m_eintraege.resize(Liste.size());
    StandKette kette;
    kette.aufnehmen(QByteArray::number(Liste.size()));
    for (qsizetype i = 0; i < Liste.size(); ++i) {
        const Satz &s = Liste.at(i);
        Eintrag &e = m_eintraege[i];
        if (e.Stand.isEmpty() || !m_gleich(e.S, s)) {
            e.Stand = m_satzstand(i, s);
        }
        // Kept as the record itself (its texts and lists shared), which the next question's
        // comparison tells at a glance.
        e.S = s;
        kette.aufnehmen(e.Stand);
    }
    return kette.stand();
}

// Explicit instantiations for the two record types the header declares extern.
template class Katalogstaende<tFenster>;
template class Katalogstaende<tKwert>;

Katalogstaende<tFenster> FensterStaende()
{
    return {SatzGleich<tFenster>, [](qsizetype, const tFenster &S) {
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
    return {SatzGleich<tKwert>, [](qsizetype Index, const tKwert &S) {
                TIniFile2 Ini;
                KwertSpeichern(Ini, Index, S);
                QByteArray stand = ZeilenStand(Ini.Lines(), 1, Ini.Lines().size());
                Ini.Discard();
                return stand;
            }};
}

} // namespace frigano
