#include "raum.h"

#include "konstanten.h"
#include "projekt.h"
#include "satzfelder.h"

#include "base/rangeerror.h"

namespace frigano {

namespace {

// Orientation index after mirroring, by axis 0 N-S, 1 NO-SW, 2 O-W, 3 SO-NW.
constexpr std::array<std::array<int, HimmelsrichtungAnzahl>, 4> Spiegeltabelle = {{
        {0, 1, 8, 7, 6, 5, 4, 3, 2, 9},
        {0, 3, 2, 1, 8, 7, 6, 5, 4, 9},
        {0, 5, 4, 3, 2, 1, 8, 7, 6, 9},
        {0, 7, 6, 5, 4, 3, 2, 1, 8, 9},
}};

// Walls, windows and doors carry a compass orientation; ceilings, roofs, floors and
// girders are left alone by turning and mirroring.
bool hatKompassrichtung(int Typ)
{
    return pruefeWandTyp(Typ) <= WandIT;
}

bool istKompasspunkt(int Index)
{
    return Index >= 1 && Index <= 8;
}

void pruefeTypen(const QList<tWand> &Waende)
{
    for (const tWand &w : Waende) {
        pruefeWandTyp(w.Typ);
    }
}

int addiere(int a, int b)
{
    int Summe = 0;
    if (__builtin_add_overflow(a, b, &Summe)) {
        throw RangeError(QStringLiteral("Ganzzahlüberlauf"));
    }
    return Summe;
}

} // namespace

int HimmelsrichtungIndex(const QString &Text)
{
    for (int i = 0; i < HimmelsrichtungAnzahl; ++i) {
        if (Himmelsrichtungen[i] == Text) {
            return i;
        }
    }
    return -1;
}

void FensterdatenUebernehmen(tWand &W, const tFenster &Fenstertyp)
{
    W.Ks = Fenstertyp.kwerts;
    W.Breite = Fenstertyp.Breite;
    W.Hoehe = Fenstertyp.Hoehe;
    W.FugenL = Fenstertyp.fugenLaenge;
    W.FugenA = Fenstertyp.fugendurch;
}

void tRaum::ergebnisIndexFehler(int Zeile, int Stunde)
{
    if (Zeile < 0 || Zeile >= tRaum::ErgebnisZeilen) {
        throw RangeError(QStringLiteral("Ergebniszeile außerhalb 0..22: %1").arg(Zeile));
    }
    throw RangeError(QStringLiteral("Stunde außerhalb 1..24: %1").arg(Stunde));
}

void tRaum::KopiereNach(tRaum &Ziel) const
{
    KopiereTeileNach(Ziel, true, true, true, true, true, true, true);
}

void tRaum::KopiereTeileNach(tRaum &Ziel,
                             bool Kopf,
                             bool MitWaenden,
                             bool MitPersonen,
                             bool MitBeleuchtung,
                             bool MitStoffen,
                             bool MitMaschinen,
                             bool MitAnlagen) const
{
    if (Kopf) {
        // The members of the room's table that go with the head, and the floor.
        static const Satzwerte<tRaum> kopf(Felder<tRaum>(),
                                           [](const Satzfeld<tRaum> &F) { return F.MitKopf; });
        kopf.Kopieren(*this, Ziel);
        Ziel.Roh = Roh;
        Ziel.Etage = Etage;
    }
    if (MitWaenden) {
        Ziel.Waende = Waende;
    }
    if (MitPersonen) {
        Ziel.Personen = Personen;
    }
    if (MitBeleuchtung) {
        Ziel.Beleuchtung = Beleuchtung;
    }
    if (MitStoffen) {
        Ziel.Stoffe = Stoffe;
    }
    if (MitMaschinen) {
        Ziel.Maschinen = Maschinen;
    }
    if (MitAnlagen) {
        Ziel.Anlagen = Anlagen;
    }
}

void tRaum::Drehen(int n)
{
    if (n < 0 || n > 7) {
        throw RangeError(QStringLiteral("Drehung außerhalb 0..7: %1").arg(n));
    }
    pruefeTypen(Waende);
    for (tWand &w : Waende) {
        const int Index = HimmelsrichtungIndex(w.HR);
        if (!hatKompassrichtung(w.Typ) || !istKompasspunkt(Index)) {
            continue;
        }
        int Neu = Index + n;
        if (Neu > 8) {
            Neu -= 8;
        }
        w.HR = Himmelsrichtungen[Neu];
    }
}

void tRaum::Spiegeln(int Achse)
{
    if (Achse < 0 || Achse >= int(Spiegeltabelle.size())) {
        throw RangeError(QStringLiteral("Spiegelachse außerhalb 0..3: %1").arg(Achse));
    }
    pruefeTypen(Waende);
    for (tWand &w : Waende) {
        const int Index = HimmelsrichtungIndex(w.HR);
        if (!hatKompassrichtung(w.Typ) || Index < 0) {
            continue;
        }
        w.HR = Himmelsrichtungen[Spiegeltabelle[Achse][Index]];
    }
}

double tRaum::acalc(const tProjekt &projekt)
{
    pruefeTypen(Waende);
    InnentuerenGezaehlt = 0;
    double Summe = 0.0;
    double Abzugsflaeche = 0.0; // openings still to be deducted from the next surface
    for (tWand &w : Waende) {
        if (w.Typ == WandAF) {
            FensterdatenUebernehmen(w, projekt.FensterVonTitel(w.fenstertyp));
        }
        if (w.Typ == WandIR) {
            // A girder only marks a thermal bridge; it has no U-value and no area of its own.
            continue;
        }
        w.kWert = projekt.KWert(w.Ks);
        double Flaeche = w.Breite * w.Hoehe * w.Anz;
        if (w.Abzug) {
            Abzugsflaeche += Flaeche;
        } else {
            // A window never takes the deduction; a pending one is dropped after it.
            if (w.Typ != WandAF) {
                Flaeche -= Abzugsflaeche;
            }
            Abzugsflaeche = 0.0;
        }
        w.Flaeche = Flaeche;
        if (w.Typ == WandIT) {
            InnentuerenGezaehlt = addiere(InnentuerenGezaehlt, w.Anz);
        }
        Summe += Flaeche;
    }
    Umschliessungsflaeche = Summe;

    // DIN 4701: the norm outdoor temperature is raised by 2 K for heavy and 4 K for very
    // heavy buildings.
    int Korrektur = 0;
    if (BauartH == 1) {
        Korrektur = 2;
    } else if (BauartH == 2) {
        Korrektur = 4;
    }
    tNormAKorrigiert = addiere(projekt.tNormA, Korrektur);
    return Umschliessungsflaeche;
}

} // namespace frigano
