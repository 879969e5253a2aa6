/*
 * Defines the display texts for surface kinds, orientations, room types and wall and roof colours,
 * together with the range check of a surface kind. Each array position is the stored index, so the
 * order of its entries must match the WandTyp enumeration and the numeric tables indexed alike in
 * the header.
 */
#include "konstanten.h"

#include "base/rangeerror.h"

namespace frigano {

// Returns the value unchanged so a caller can check and use it in one expression: 0..8 passes,
// while 9 or -1 throws.
int pruefeWandTyp(int Typ)
{
    if (Typ < 0 || Typ >= WandTypAnzahl) {
        throw RangeError(QStringLiteral("Flächentyp außerhalb 0..8: %1").arg(Typ));
    }
    return Typ;
}

const std::array<QString, WandTypAnzahl> Wandkuerzel = {
        QStringLiteral("AW"),
        QStringLiteral("AF"),
        QStringLiteral("AT"),
        QStringLiteral("IW"),
        QStringLiteral("IT"),
        QStringLiteral("DE"),
        QStringLiteral("DA"),
        QStringLiteral("FB"),
        QStringLiteral("IR"),
};

const std::array<QString, WandTypAnzahl> Wandnamen = {
        QStringLiteral("Außenwand"),
        QStringLiteral("Außenfenster"),
        QStringLiteral("Außentür"),
        QStringLiteral("Innenwand"),
        QStringLiteral("Innentür"),
        QStringLiteral("Decke"),
        QStringLiteral("Dach"),
        QStringLiteral("Fußboden"),
        QStringLiteral("I-Träger"),
};

// Index 0 means no orientation and 9 horizontal. Inserting an entry would shift the Azimute,
// ZeileB2 and ZeileA18 rows that are indexed the same way.
const std::array<QString, HimmelsrichtungAnzahl> Himmelsrichtungen = {
        QStringLiteral("-"),
        QStringLiteral("N"),
        QStringLiteral("NO"),
        QStringLiteral("O"),
        QStringLiteral("SO"),
        QStringLiteral("S"),
        QStringLiteral("SW"),
        QStringLiteral("W"),
        QStringLiteral("NW"),
        QStringLiteral("H"),
};

const std::array<QString, RaumtypAnzahl> Raumtypen = {
        QStringLiteral("XL"),
        QStringLiteral("L"),
        QStringLiteral("M"),
        QStringLiteral("S"),
};

const std::array<QString, WandfarbenAnzahl> Wandfarben = {
        QStringLiteral("hellgetönt"),
        QStringLiteral("dunkelgetönt"),
        QStringLiteral("weiß"),
        QStringLiteral("metallisch blank"),
};

const std::array<QString, DachfarbenAnzahl> Dachfarben = {
        QStringLiteral("dunkel"),
        QStringLiteral("hellgetönt"),
        QStringLiteral("weiß"),
};

} // namespace frigano
