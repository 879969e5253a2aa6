#pragma once

#include "beispielprojekt.h"

#include "model/druckdokument.h"
#include "model/projekt.h"
#include "model/projektdatei.h"
#include "model/raum.h"
#include "model/vditabellen.h"

#include "base/inifile2.h"

#include <QString>

#include <gtest/gtest.h>

namespace frigano::test {

// The example project's room "Zeichensaal" (room "1"), written into Ordner as
// "beispiel.frg", loaded and computed by the computer method: its build-up and properties, a
// page break and its cooling-load report are appended to Druck. Fails the test (fatally)
// when the project cannot be written or read.
inline void zeichensaalBericht(const QString &Ordner,
                               tProjekt &Projekt,
                               tRaum &Raum,
                               DruckDokument &Druck)
{
    const QString frg = Ordner + QStringLiteral("/beispiel.frg");
    ASSERT_TRUE(schreibeBeispielprojekt(frg));
    VdiTabellen tabellen;
    LadeVDITabellen(tabellen, &VdiBlockAusProgramm);
    {
        TIniFile2 ini(frg);
        ASSERT_TRUE(Projekt.Laden(ini));
        ASSERT_TRUE(FensterLaden(ini, Projekt.Fenster));
        Raum.Laden(ini, QStringLiteral("1"));
    }
    ASSERT_EQ(Raum.Titel, QStringLiteral("Zeichensaal"));
    Raum.acalc(Projekt);
    Raum.DruckEigenschaften(Druck, Projekt, tabellen, true);
    Druck.Seitenumbruch();
    Raum.kuehllast(Druck, Projekt, tabellen, true, false);
}

} // namespace frigano::test
