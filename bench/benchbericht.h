/*
 * Fills a DruckDokument with a fixed, repeatable report for benchmarks: head lines once, then 100
 * room blocks, each with a heading, a paragraph and a 24-row table whose cells are worked out from
 * the room and hour numbers.
 */
#pragma once

#include "model/druckdokument.h"

#include <QString>

namespace frigano::bench {

// A report of about 100 A4 pages: per room a heading, a paragraph with markup and a load
// table of 24 hours with head row, borders and right-aligned numbers.
inline void bericht(DruckDokument &Dokument)
{
    Dokument.Kopfzeilen(QStringLiteral("Kühllastberechnung nach VDI 2078"),
                        QStringLiteral("Projekt Beispiel||[datum]"),
                        QString(),
                        QStringLiteral("???"));
    Dokument.Zeile(QStringLiteral("°XT31.12.2024"));
    for (int raum = 1; raum <= 100; ++raum) {
        Dokument.Zeile(QStringLiteral("°XA"));
        Dokument.Ueberschrift(QStringLiteral("Raum %1").arg(raum));
        Dokument.Zeile(QStringLiteral("Die Kühllast °.Q°(sub K°(-sub  des Raumes folgt aus den "
                                      "äußeren und inneren Lasten; die Tabelle zeigt sie für jede "
                                      "Stunde des Auslegungstages."));
        Dokument.Tabelle(QStringLiteral("K1|1,10,*,-15,-15,-15"));
        // The head row comes right after the table line and has five '|'-separated cells, the same
        // count as each hour row below it.
        Dokument.Zeile(QStringLiteral("Stunde|Bemerkung|außen W|innen W|Summe W"));
        for (int stunde = 1; stunde <= 24; ++stunde) {
            // Example: room 2, hour 3 gives "3|Betrieb mit Sonnenschutz|23|21|44", since 3 % 3 ==
            // 0 selects the longer remark, 2·10+3 = 23, 3·7 = 21 and 2·10+3·8 = 44.
            Dokument.Zeile(QStringLiteral("%1|Betrieb %2|%3|%4|%5")
                                   .arg(stunde)
                                   .arg(stunde % 3 == 0 ? QStringLiteral("mit Sonnenschutz")
                                                        : QStringLiteral("ohne"))
                                   .arg(raum * 10 + stunde)
                                   .arg(stunde * 7)
                                   .arg(raum * 10 + stunde * 8));
        }
        // The empty line closes each room's table before the next room's line starts.
        Dokument.Leerzeile();
    }
}

} // namespace frigano::bench
