#pragma once

#include "model/satzfelder.h"

#include <QString>

namespace frigano::test {

// Makes the member M of S what a read of the stored text Text, which is no number, leaves:
// the value that stands for one, and the text kept in S.Roh for M's row.
template<class Satz, class T>
void setzeKeineZahl(Satz &S, T Satz::*M, const QString &Text)
{
    const Satzfeld<Satz> &f = FeldVon(M);
    if constexpr (std::is_same_v<T, double>) {
        S.*M = KeineZahl();
    } else {
        S.*M = kKeineGanzeZahl;
    }
    S.Roh.Setzen(int(&f - Felder<Satz>().data()), Text);
}

} // namespace frigano::test
