/*
 * Checks that saving a record and loading it back never changes what a field's check answers. For
 * each field from Felder<Satz>() that has a binding or a choice, every base record that asks the
 * field gets each value of kWerte written in. The rejection from Satzzeile::Abgelehnt is then
 * compared before and after a round trip through an in-memory TIniFile2. This runs for rooms,
 * surfaces of every type, the load records, U-value entries and their layers, window types and the
 * project header, each wrapped in the parent record its save and load need.
 */
#include "app/logic/satzzeilen.h"

#include "model/konstanten.h"
#include "model/projektdatei.h"
#include "model/satzfelder.h"

#include "base/inifile2.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace frigano {
namespace {

using Speichertreue = test::FoundationTest;

// One fixed section key, so Speichern and Laden in raumZurueck address the same section.
const QString kRaum = QStringLiteral("R");

// Numbers a damaged or hand-edited file may hold: below a field's smallest step, negative
// where it takes none, beyond a bound or shown within it, too long, the smallest doubles.
constexpr double kWerte[] = {0.0001, -0.0001,  -0.001, 0.004,   0.005,   0.015,    0.04,
                             0.049,  0.05,     0.13,   0.25,    0.5,     1.005,    2.345,
                             9.995,  12.345,   17.5,   33.3333, 100.004, 1000.004, 99999.5,
                             -3.5,   -50.0001, -60.4,  1e5,     -1e5,    1e9,      -1e9,
                             5e-324, -5e-324,  1e-320, -1.0,    -1000.0, 5000.0,   1e6};

// For each number and choice of Satz's table that the check asks of one of Basen, each value
// of kWerte: the check answers the record read back after a save (Rundweg) as it answers the
// record saved (the same message, or none). A surface's kind (a save refuses an unknown one)
// and the project's month (the reader takes one outside 1..12 as July) are the readers' own.
template<class Satz>
void antwortBleibt(const QList<Satz> &Basen, const std::function<Satz(const Satz &)> &Rundweg)
{
    // Fields with neither binding nor choice have nothing to write.
    for (const Satzfeld<Satz> &f : Felder<Satz>()) {
        if ((!f.Bindung && !f.Auswahl) || f.Auswahl == &wahl::Flaechenart
            || f.Auswahl == &wahl::Monat) {
            continue;
        }
        // Gives the writer (Schreiben), the member it writes to (Glied) and the check (Abgelehnt)
        // used below.
        const Satzzeile<Satz> zeile = Satzzeile<Satz>::Aus(f);
        for (const Satz &basis : Basen) {
            // Checked before and again after writing, since a written value can make the field no
            // longer asked.
            if (!f.Gefragt(basis)) {
                continue;
            }
            for (const double wert : kWerte) {
                Satz s = basis;
                // An int member takes only whole values, so 0.5 or 5e-324 is skipped for it while
                // -1000.0 is tried.
                const bool ganz = std::holds_alternative<int Satz::*>(zeile.Glied);
                if (ganz && wert != std::trunc(wert)) {
                    continue;
                }
                zeile.Schreiben(s, wert);
                if (!f.Gefragt(s)) {
                    continue;
                }
                // Seventeen significant digits make values such as 1.005 or 5e-324 show exactly in
                // the trace.
                SCOPED_TRACE((f.Bindung ? f.Bindung->Name : f.Auswahl->Name).toStdString() + " = "
                             + QString::number(wert, 'g', 17).toStdString());
                const Satz zurueck = Rundweg(s);
                // Only the answers are compared, so the round trip may change the stored value as
                // long as the verdict, or its absence, stays the same.
                EXPECT_EQ(zeile.Abgelehnt(zurueck), zeile.Abgelehnt(s));
            }
        }
    }
}

// Saves a copy into a fresh in-memory ini and loads it into a default tRaum, so the result holds
// only what the file carries.
tRaum raumZurueck(const tRaum &Raum)
{
    TIniFile2 Ini;
    tRaum r = Raum;
    r.Speichern(Ini, kRaum);
    tRaum g;
    g.Laden(Ini, kRaum);
    return g;
}

TEST_F(Speichertreue, ASaveNeverChangesTheChecksAnswer)
{
    {
        SCOPED_TRACE("tRaum");
        tRaum kuehl;
        kuehl.Typ = 3;
        antwortBleibt<tRaum>({kuehl}, raumZurueck);
    }
    {
        SCOPED_TRACE("tWand");
        QList<tWand> basen;
        // One base per surface type from 0 to WandTypAnzahl-1, so fields asked only for some types
        // are tried.
        for (int typ = 0; typ < WandTypAnzahl; ++typ) {
            tWand w;
            w.Typ = typ;
            basen << w;
        }
        // The surface travels as the only wall of a default room; value(0) yields a default tWand
        // if none comes back.
        antwortBleibt<tWand>(basen, [](const tWand &W) {
            tRaum r;
            r.Waende = {W};
            return raumZurueck(r).Waende.value(0);
        });
    }
    {
        SCOPED_TRACE("Lasten");
        antwortBleibt<tPerson>({tPerson{}}, [](const tPerson &P) {
            tRaum r;
            r.Personen = {P};
            return raumZurueck(r).Personen.value(0);
        });
        antwortBleibt<tBeleuchtung>({tBeleuchtung{}}, [](const tBeleuchtung &B) {
            tRaum r;
            r.Beleuchtung = {B};
            return raumZurueck(r).Beleuchtung.value(0);
        });
        QList<tStoff> stoffe;
        // One base per kind, so fields asked only for a given kind are covered; the machines below
        // follow the same pattern.
        for (int art : {StoffDurchsatz, StoffNachbarluft, StoffAussenluft}) {
            tStoff s;
            s.Typ = art;
            stoffe << s;
        }
        antwortBleibt<tStoff>(stoffe, [](const tStoff &S) {
            tRaum r;
            r.Stoffe = {S};
            return raumZurueck(r).Stoffe.value(0);
        });
        QList<tMaschine> maschinen;
        for (int art : {MaschineMotor, MaschineGeraet}) {
            tMaschine m;
            m.Typ = art;
            maschinen << m;
        }
        antwortBleibt<tMaschine>(maschinen, [](const tMaschine &M) {
            tRaum r;
            r.Maschinen = {M};
            return raumZurueck(r).Maschinen.value(0);
        });
        antwortBleibt<tAnlage>({tAnlage{}}, [](const tAnlage &A) {
            tRaum r;
            r.Anlagen = {A};
            return raumZurueck(r).Anlagen.value(0);
        });
    }
    // Header round trip shared by the catalogue entries and the header test itself.
    const auto kopfZurueck = [](const Projektkopf &Kopf) {
        TIniFile2 Ini;
        Kopf.Speichern(Ini);
        Projektkopf g;
        g.Laden(Ini);
        return g;
    };
    {
        SCOPED_TRACE("Kataloge");
        // An entry with Typ 1 and one layer, so fields asked only for layered entries are tried;
        // layers themselves travel inside such an entry.
        tKwert schichten;
        schichten.Typ = 1;
        schichten.Wandteile = {tKwertwandteil{}};
        antwortBleibt<tKwert>({tKwert{}, schichten}, [&kopfZurueck](const tKwert &K) {
            Projektkopf p;
            p.KWerte = {K};
            return kopfZurueck(p).KWerte.value(0);
        });
        antwortBleibt<tKwertwandteil>({tKwertwandteil{}}, [&kopfZurueck](const tKwertwandteil &T) {
            tKwert k;
            k.Typ = 1;
            k.Wandteile = {T};
            Projektkopf p;
            p.KWerte = {k};
            return kopfZurueck(p).KWerte.value(0).Wandteile.value(0);
        });
        antwortBleibt<tFenster>({tFenster{}}, [](const tFenster &F) {
            TIniFile2 Ini;
            FensterSpeichern(Ini, {F});
            QList<tFenster> fenster;
            // Loading must report success before the first window read back is compared.
            EXPECT_TRUE(FensterLaden(Ini, fenster));
            return fenster.value(0);
        });
    }
    {
        SCOPED_TRACE("Projektkopf");
        // A second header base with Klimazone 5, so fields asked only for that zone are tried.
        Projektkopf zone5;
        zone5.Klimazone = 5;
        antwortBleibt<Projektkopf>({Projektkopf{}, zone5}, kopfZurueck);
    }
}

} // namespace
} // namespace frigano
