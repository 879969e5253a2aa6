/*
 * Builds the question asked before a pending edit is taken or dropped, and defines the interface's
 * virtual destructor once, out of line. Each kind of edit gets its own sentence; the title is put
 * into it.
 */
#include "offeneaenderung.h"

#include "base/textcollector.h"

namespace frigano {

OffeneAenderung::~OffeneAenderung() = default;

QString AenderungFrage(Aenderungsart Art, const QString &Titel)
{
    // The title fills the message's placeholder, whole whatever it holds.
    switch (Art) {
    // Raum leaves the switch for the fixed room question at the end, because the room has no title
    // to name.
    case Aenderungsart::Raum:
        break;
    case Aenderungsart::Wand:
        return PlatzhalterFuellen(QStringLiteral("Sie haben Änderungen an der Fläche \"%a\" "
                                                 "vorgenommen. Sollen diese übernommen werden?"),
                                  {Titel});
    case Aenderungsart::Fenstertyp:
        return PlatzhalterFuellen(QStringLiteral("Sie haben Änderungen am Fenstertyp \"%a\" "
                                                 "vorgenommen. Sollen diese übernommen werden?"),
                                  {Titel});
    case Aenderungsart::Kwert:
        return PlatzhalterFuellen(QStringLiteral("Sie haben Änderungen am k-Wert \"%a\" "
                                                 "vorgenommen. Sollen diese übernommen werden?"),
                                  {Titel});
    case Aenderungsart::Schicht:
        return PlatzhalterFuellen(QStringLiteral("Sie haben Änderungen an der Schicht \"%a\" "
                                                 "vorgenommen. Sollen diese übernommen werden?"),
                                  {Titel});
    }
    // Reached for Raum and for any value outside the listed kinds, since the switch has no
    // default.
    return QStringLiteral(
            "Sie haben Änderungen am Raum vorgenommen. Sollen diese übernommen werden?");
}

} // namespace frigano
