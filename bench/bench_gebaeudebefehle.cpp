#include "benchraum.h"

#include "heapcounter.h"

#include "app/logic/gebaeudebefehle.h"
#include "app/logic/jahresverlauf.h"
#include "app/logic/lastpruefung.h"
#include "app/logic/raumpruefung.h"

#include "model/druckdokument.h"
#include "model/etage.h"
#include "model/konstanten.h"

#include <QList>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace frigano {
namespace {

using bench::buero;
using bench::bueroProjekt;
using bench::fuelleJuliTabellen;

constexpr int kRaeume = 500;
// Twelve months and the simultaneity pass.
constexpr int kDurchlaeufe = 13;

// The 500 offices of the model's building benchmark, marked for the cooling load.
QList<tRaum> raeume500()
{
    static const QStringList richtungen = {QStringLiteral("N"),
                                           QStringLiteral("O"),
                                           QStringLiteral("S"),
                                           QStringLiteral("W")};
    QList<tRaum> raeume;
    for (int n = 0; n < kRaeume; ++n) {
        tRaum r = buero(richtungen.at(n % 4));
        r.Bauart = n % 6;
        for (tWand &w : r.Waende) {
            w.Bauart = 3;
        }
        r.Typ = 2;
        r.Anzahl = 1;
        r.Titel = QStringLiteral("Büro ") + QString::number(n);
        raeume.append(r);
    }
    return raeume;
}

// The whole "Gebäudekühllast" without preview over 500 rooms by the short method: 12 months
// and the simultaneity pass. s_je_Durchlauf compares with one month of the bare loop
// (BM_GebaeudeKurzverfahren500Raeume).
void BM_Gebaeudekuehllast500(benchmark::State &state)
{
    auto t = std::make_unique<VdiTabellen>();
    fuelleJuliTabellen(*t);
    tProjekt p = bueroProjekt();
    p.WerteEDV = false;
    QList<tRaum> raeume = raeume500();
    Gebaeudeetage etage{QStringLiteral("EG"), {}};
    for (tRaum &r : raeume) {
        etage.Raeume.append(&r);
    }
    DruckDokument druck;
    for (auto _ : state) {
        Gebaeudekuehllast({druck, p, *t, {}, DeutscheMonatsnamen(), {}}, {etage}, {});
        benchmark::DoNotOptimize(druck.Zeilen().size());
    }
    state.counters["s_je_Durchlauf"] = benchmark::Counter(static_cast<double>(state.iterations())
                                                                  * kDurchlaeufe,
                                                          benchmark::Counter::kIsRate
                                                                  | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Gebaeudekuehllast500)->Unit(benchmark::kMillisecond);

// The load records' check of a building of 20,000 offices (persons, lighting, outdoor air and
// appliances each), as a building command runs it before anything is computed. All are
// valid: Speicher_max shows the heap it takes at most, no text being made for them.
void BM_LastenPruefen20000(benchmark::State &state)
{
    QList<tRaum> raeume;
    for (int n = 0; n < 20000; ++n) {
        raeume.append(buero(QStringLiteral("S")));
    }
    std::size_t speicher = 0;
    for (auto _ : state) {
        bench::startHeapCount();
        qsizetype fehler = 0;
        for (const tRaum &r : raeume) {
            fehler += LastenPruefen(r).size();
        }
        speicher = std::max(speicher, bench::stopHeapCount());
        benchmark::DoNotOptimize(fehler);
    }
    state.counters["Speicher_max"] = double(speicher);
}
BENCHMARK(BM_LastenPruefen20000)->Unit(benchmark::kMillisecond);

// The whole room check of the same building, as both building commands run it before anything
// is computed: the room's values, its surfaces, the window types and U-value entries they name
// and the load records.
void BM_RaumPruefen20000(benchmark::State &state)
{
    const tProjekt projekt = bueroProjekt();
    QList<tRaum> raeume;
    for (int n = 0; n < 20000; ++n) {
        raeume.append(buero(QStringLiteral("S")));
        raeume.last().Typ = 3;
    }
    std::size_t speicher = 0;
    for (auto _ : state) {
        bench::startHeapCount();
        qsizetype fehler = 0;
        for (const tRaum &r : raeume) {
            fehler += RaumPruefen(r, projekt).size();
        }
        speicher = std::max(speicher, bench::stopHeapCount());
        if (fehler != 0) {
            state.SkipWithError("Die Büros werden abgelehnt.");
        }
    }
    state.counters["Speicher_max"] = double(speicher);
}
BENCHMARK(BM_RaumPruefen20000)->Unit(benchmark::kMillisecond);

// Whether some room reads a catalogue record with a pending edit, as both building commands ask
// before anything is computed: 20,000 offices on 20 floors, 200 window types (the offices' one
// the last), an edit of a window type and of a U-value entry that no room reads, one room taken
// for changing before each question (as the user's last edit does).
[[gnu::noinline]] bool liestEinRaum(const tProjekt &Projekt, Aenderungsart Art, const QString &Titel)
{
    return ProjektLiest(Projekt, Art, Titel);
}

void BM_KatalogLiest20000(benchmark::State &state)
{
    tProjekt p = bueroProjekt();
    for (int n = 1; n < 200; ++n) {
        tFenster f = p.Fenster.front();
        f.titel = QStringLiteral("Typ ") + QString::number(n);
        f.kwerts = QStringLiteral("AW1");
        p.Fenster.insert(p.Fenster.size() - 1, f);
    }
    for (int e = 0; e < 20; ++e) {
        tEtage &etage = p.EtageAnfuegen(QString::number(e));
        for (int n = 0; n < 1000; ++n) {
            p.RaumAnfuegen(etage, QStringLiteral("Büro")).Aendern() = buero(QStringLiteral("S"));
        }
    }
    Projektraum &zuletzt = *p.Gebaeude.Etagen.back()->Raeume.back();
    const QString typ = QStringLiteral("Typ 150");
    const QString kwert = QStringLiteral("UNBENUTZT");
    // The counts of a project just loaded are taken at its first question.
    benchmark::DoNotOptimize(ProjektLiest(p, Aenderungsart::Fenstertyp, typ));
    for (auto _ : state) {
        zuletzt.Aendern().Titel = QStringLiteral("Büro");
        const bool liest = liestEinRaum(p, Aenderungsart::Fenstertyp, typ)
                           || liestEinRaum(p, Aenderungsart::Kwert, kwert);
        if (liest) {
            state.SkipWithError("Kein Raum liest die Einträge.");
        }
    }
}
BENCHMARK(BM_KatalogLiest20000)->Unit(benchmark::kMillisecond);

// A building of 1,000 offices on 10 floors whose windows name the window types of a catalogue of
// Typen in turn ("Typ 0", "Typ 1", ...: the office's band under its own title each), all valid.
struct Fenstertypenbau
{
    tProjekt Projekt;
    QList<tRaum> Raeume;
    QList<Gebaeudeetage> Etagen;
};

std::unique_ptr<Fenstertypenbau> fenstertypenbau(int Typen)
{
    auto b = std::make_unique<Fenstertypenbau>();
    b->Projekt = bueroProjekt();
    b->Projekt.WerteEDV = false;
    const tFenster band = b->Projekt.Fenster.front();
    b->Projekt.Fenster.clear();
    for (int n = 0; n < Typen; ++n) {
        tFenster f = band;
        f.titel = QStringLiteral("Typ ") + QString::number(n);
        b->Projekt.Fenster.append(f);
    }
    constexpr int kTypenraeume = 1000;
    b->Raeume.reserve(kTypenraeume);
    for (int n = 0; n < kTypenraeume; ++n) {
        tRaum r = buero(QStringLiteral("S"));
        r.Typ = 3;
        r.Titel = QStringLiteral("Büro ") + QString::number(n);
        for (tWand &w : r.Waende) {
            if (w.Typ == WandAF) {
                w.fenstertyp = QStringLiteral("Typ ") + QString::number(n % Typen);
            }
        }
        b->Raeume.append(r);
    }
    for (int e = 0; e < 10; ++e) {
        Gebaeudeetage etage{QString::number(e), {}};
        for (int n = 0; n < kTypenraeume / 10; ++n) {
            etage.Raeume.append(&b->Raeume[e * (kTypenraeume / 10) + n]);
        }
        b->Etagen.append(etage);
    }
    return b;
}

enum class Fenstertypschritt { Pruefen, Waermebedarf, Kuehllast };

// The room check of both building commands (GebaeudePruefen) and the whole
// "Gebäudewärmebedarf" and "Gebäudekühllast" (short method) over the offices above, with 20 or
// 2,000 window types: each window's type is looked up by its title in the check and in each
// calculation of its room. Counted by callgrind per call (docs/DEVELOPING.md).
void BM_Fenstertypen(benchmark::State &state)
{
    const auto b = fenstertypenbau(int(state.range(0)));
    const auto schritt = static_cast<Fenstertypschritt>(state.range(1));
    auto t = std::make_unique<VdiTabellen>();
    fuelleJuliTabellen(*t);
    DruckDokument druck;
    const Rechenlauf lauf{druck, b->Projekt, *t, {}, DeutscheMonatsnamen(), {}};
    for (auto _ : state) {
        switch (schritt) {
        case Fenstertypschritt::Pruefen:
            if (!GebaeudePruefen(b->Etagen, 2, b->Projekt).isEmpty()) {
                state.SkipWithError("Die Büros werden abgelehnt.");
            }
            break;
        case Fenstertypschritt::Waermebedarf:
            benchmark::DoNotOptimize(Gebaeudewaermebedarf(lauf, b->Etagen, {}));
            break;
        case Fenstertypschritt::Kuehllast:
            benchmark::DoNotOptimize(Gebaeudekuehllast(lauf, b->Etagen, {}));
            break;
        }
        benchmark::DoNotOptimize(druck.Zeilen().size());
    }
}
BENCHMARK(BM_Fenstertypen)
        ->ArgNames({"Typen", "Schritt"})
        ->ArgsProduct({{20, 2000}, {0, 1, 2}})
        ->Unit(benchmark::kMillisecond);

// Whether some room reads a U-value entry with a pending edit, as the building commands ask
// before anything is computed, here for an entry no window type names, "AW2", beside the "AW1"
// every type names: 2,000 window types, of which Benannt are named by the windows of 2,000
// offices in turn.
[[gnu::noinline]] bool liestKwert(const tProjekt &Projekt, const QString &Titel)
{
    return ProjektLiest(Projekt, Aenderungsart::Kwert, Titel);
}

void BM_FrageFenstertypen(benchmark::State &state)
{
    const int benannt = int(state.range(0));
    tProjekt p = bueroProjekt();
    const tFenster band = p.Fenster.front();
    p.Fenster.clear();
    for (int n = 0; n < 2000; ++n) {
        tFenster f = band;
        f.titel = QStringLiteral("Typ ") + QString::number(n);
        f.kwerts = QStringLiteral("AW1");
        p.Fenster.append(f);
    }
    for (int e = 0; e < 2; ++e) {
        tEtage &etage = p.EtageAnfuegen(QString::number(e));
        for (int n = 0; n < 1000; ++n) {
            tRaum &r = p.RaumAnfuegen(etage, QStringLiteral("Büro")).Aendern();
            r = buero(QStringLiteral("S"));
            for (tWand &w : r.Waende) {
                if (w.Typ == WandAF) {
                    w.fenstertyp = QStringLiteral("Typ ")
                                   + QString::number((e * 1000 + n) % benannt);
                }
            }
        }
    }
    const QString kwert = QStringLiteral("AW2");
    // The counts of a project just loaded are taken at its first question.
    benchmark::DoNotOptimize(ProjektLiest(p, Aenderungsart::Fenstertyp, QStringLiteral("Typ 0")));
    for (auto _ : state) {
        if (liestKwert(p, kwert)) {
            state.SkipWithError("Kein Raum liest den Eintrag.");
        }
    }
}
BENCHMARK(BM_FrageFenstertypen)->ArgName("Benannt")->Arg(20)->Arg(2000);

// The annual course of one office, both methods and the rotation study (120 calculations),
// against the same 120 calculations bare.
void BM_Jahresverlauf(benchmark::State &state, bool Bare)
{
    auto t = std::make_unique<VdiTabellen>();
    fuelleJuliTabellen(*t);
    tProjekt p = bueroProjekt();
    tRaum raum = buero(QStringLiteral("S"));
    raum.Typ = 2;
    DruckDokument druck;
    Jahresschalter schalter;
    schalter.BeideVerfahren = true;
    schalter.Drehen = true;
    for (auto _ : state) {
        if (Bare) {
            druck.clear();
            druck.setAufzeichnen(false);
            for (int m = 1; m <= 12; ++m) {
                p.Monat = m;
                raum.kuehllast(druck, p, *t, false, false);
                raum.kuehllast(druck, p, *t, true, false);
            }
            for (int s = 0; s < 8; ++s) {
                for (int m = 1; m <= 12; ++m) {
                    p.Monat = m;
                    raum.kuehllast(druck, p, *t, true, false);
                }
                raum.Drehen(1);
            }
            druck.setAufzeichnen(true);
        } else {
            Jahresverlauf({druck, p, *t, {}, DeutscheMonatsnamen(), {}}, raum, schalter);
        }
        benchmark::DoNotOptimize(druck.Zeilen().size());
    }
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK_CAPTURE(BM_Jahresverlauf, Befehl, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Jahresverlauf, Bare, true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
