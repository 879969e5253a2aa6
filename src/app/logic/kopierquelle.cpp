/*
 * Derives the copy dialog's state from the clicked source row, and the text and OK flag follow
 * from the source it settles on.
 */
#include "kopierquelle.h"

#include "controls/listview/mylistitem.h"

namespace frigano {

KopierQuelle KopierquellePruefen(const tmylistitem *Ziel,
                                 tmylistitem *Quelle,
                                 const KopierTeile &Teile)
{
    KopierQuelle k;
    k.ZielGewaehlt = Quelle != nullptr && Quelle == Ziel;
    // The target itself never becomes the source, and only a level-1 row does.
    if (!k.ZielGewaehlt && Quelle != nullptr && Quelle->Level() == 1) {
        k.Quelle = Quelle;
    }
    k.Text = QStringLiteral("Quelle: ")
             + (k.Quelle ? k.Quelle->GetTextLines() : QStringLiteral("-"));
    k.Ok = k.Quelle != nullptr && Teile.Irgendeins();
    return k;
}

} // namespace frigano
