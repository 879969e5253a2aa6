#pragma once

#include <QString>

namespace frigano {

class tmylistitem;

// The seven parts the copy dialog offers.
struct KopierTeile
{
    bool Wandaufbau = false;
    bool Personen = false;
    bool Beleuchtung = false;
    bool Stoffe = false;
    bool Maschinen = false;
    bool Anlagen = false;
    bool Sonstige = false;

    bool Irgendeins() const
    {
        return Wandaufbau || Personen || Beleuchtung || Stoffe || Maschinen || Anlagen || Sonstige;
    }
};

// The copy dialog's check of its source (Aktualisieren): the target itself is refused with a
// note, a row that is no room gives no source; OK needs a source and a chosen part.
struct KopierQuelle
{
    tmylistitem *Quelle = nullptr;
    bool ZielGewaehlt = false; // the note "Bitte wählen Sie den Raum aus, ..." is due
    QString Text; // "Quelle: " + the row's cell texts, one per line, or "Quelle: -"
    bool Ok = false;
};
KopierQuelle KopierquellePruefen(const tmylistitem *Ziel,
                                 tmylistitem *Quelle,
                                 const KopierTeile &Teile);

} // namespace frigano
