#include "app/logic/baumzeilen.h"
#include "app/logic/gebaeudebefehle.h"
#include "app/logic/kuehlsteuerung.h"
#include "app/mainwindow/kuehlform.h"
#include "app/startblock.h"

#include "benchprogramm.h"
#include "heapcounter.h"

#include "controls/listview/listviewcore.h"
#include "controls/listview/mylistview.h"
#include "controls/pages/mypagecontrol.h"
#include "controls/pages/mytabsheet.h"

#include "model/druckdokument.h"

#include "base/codec1252.h"
#include "base/inifile2.h"
#include "base/packer.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frigano {
namespace {

using bench::programmumgebung;

// From the start block to the main window shown with the example project loaded: the program
// start, the forms with the VDI 2078 tables, the first show (placement, example file, load).
void BM_StartBisHauptfensterGezeigt(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        programmumgebung();
        auto ordner = std::make_unique<QTemporaryDir>();
        state.ResumeTiming();
        auto lauf = std::make_unique<Testlauf>(ordner->path());
        lauf->Hauptfenster().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(lauf->Hauptfenster().Teile().tree->Core().ItemCount());
        state.PauseTiming();
        lauf.reset();
        ordner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBisHauptfensterGezeigt)->Unit(benchmark::kMillisecond);

// A project of Raeume rooms in Datei: the example project (Beispiel) with its room "01
// Hobbyraum" repeated under its floor "DIN 4701" as "Raum 4", "Raum 5", ... until the tree
// holds that many rooms, written packed through the ini store.
bool grossesProjekt(const QString &Beispiel, int Raeume, const QString &Datei)
{
    TIniFile2 quelle(Beispiel);
    if (quelle.loadStatus() != IniLoadStatus::Loaded) {
        return false;
    }
    TIniFile2 ziel(Datei, IniOpen::Overwrite);
    ziel.Clear();
    ziel.setPacked(true);
    for (const QString &z : quelle.Lines()) {
        if (z.startsWith(u'[') && z.endsWith(u']')) {
            const QString sektion = z.mid(1, z.size() - 2);
            for (const QString &k : quelle.SectionKeys(sektion)) {
                ziel.WriteString(sektion, k, quelle.ReadString(sektion, k, QString()));
            }
        }
    }
    const QString list = QStringLiteral("List");
    const QString count = QStringLiteral("Count");
    // Two floors and three rooms; row 3 is "01 Hobbyraum".
    if (quelle.ReadInt64(list, count, 0) != 5) {
        return false;
    }
    const QString vorlage = QStringLiteral("3");
    const QStringList schluessel = quelle.SectionKeys(vorlage);
    for (int raum = 4; raum <= Raeume; ++raum) {
        const QString sektion = QString::number(raum + 1);
        for (const QString &k : schluessel) {
            ziel.WriteString(sektion,
                             k,
                             k.compare(QStringLiteral("Titel"), Qt::CaseInsensitive) == 0
                                     ? QStringLiteral("Raum %1").arg(raum)
                                     : quelle.ReadString(vorlage, k, QString()));
        }
    }
    ziel.WriteInt64(list, count, qMax(Raeume, 3) + 2);
    return ziel.Close();
}

// The program started as the user starts it, then a project of Raeume rooms loaded.
struct GrossesProjekt
{
    QTemporaryDir ordner;
    std::unique_ptr<Testlauf> lauf;
    // The example project the program started with, and the large one.
    QString beispiel;
    QString datei;

    KuehlSteuerung &steuerung() const { return lauf->Hauptfenster().Steuerung(); }

    bool starten(int Raeume)
    {
        programmumgebung();
        lauf = std::make_unique<Testlauf>(ordner.path());
        lauf->Hauptfenster().show();
        QApplication::processEvents();
        beispiel = steuerung().Dateiname();
        datei = ordner.filePath(QStringLiteral("gross.frg"));
        return grossesProjekt(beispiel, Raeume, datei) && steuerung().ProjektLadenAus(datei)
               && steuerung().Baum().ItemCount() == Raeume + 2;
    }
};

enum class Schritt {
    Laden,
    Speichern,
    LadenUnveraendert,
    Frage,
    Dublizieren,
    Gebaeudekuehllast,
    FrageNachKuehllast,
    FrageNachWaermebedarf,
    FrageNachZeigen,
    FrageNachKopie,
    FrageRaum,
};

// Copies of one room per round of BM_Projekt/Dublizieren.
constexpr int kKopien = 200;

// Steps of the main window's project logic on a project of 1,000 to 20,000 rooms: loading it,
// saving it, "Laden..." of the same file while nothing changed (the question whether to save
// first, then the load), that question alone (Frage), 200 copies of one room ("Raum
// dublizieren"), and the building cooling load ("Gebäudekühllast" without the preview). The
// question again, timed alone, each time right after a building command ("Gebäudekühllast",
// "Gebäudewärmebedarf"), after the last room was shown (RaumZeigen) or after a copy of a room
// (FrageNach...): none of these changes what a save writes but the copy. Each of these should
// grow linearly with the number of rooms: s_je_Raum is the time of a round per room of the
// project. The room's question alone (FrageRaum: whether the editor, showing the last room,
// differs from the project's room) is one room's work whatever the project's size: s_je_Frage
// is its time, which should stay the same from 1,000 to 20,000 rooms.
void BM_Projekt(benchmark::State &state, Schritt Was)
{
    const int raeume = int(state.range(0));
    GrossesProjekt projekt;
    if (!projekt.starten(raeume)) {
        state.SkipWithError("the project was not made");
        return;
    }
    KuehlSteuerung &steuerung = projekt.steuerung();
    ListViewCore &baum = steuerung.Baum();
    // A question would wait for an answer: the round runs only on an unchanged project.
    if (Was != Schritt::Laden && Was != Schritt::Speichern && Was != Schritt::Dublizieren
        && Was != Schritt::Gebaeudekuehllast && steuerung.ProjektGeaendert()) {
        state.SkipWithError("the loaded project counts as changed");
        return;
    }
    DruckDokument druck;
    const Rechenlauf rechnung{druck,
                              steuerung.Daten().Projekt,
                              projekt.lauf->Hauptfenster().Anwendung().Tabellen(),
                              {},
                              DeutscheMonatsnamen(),
                              {}};
    // The building's rooms, taken for the calculation (which may change them) only there.
    const QList<Gebaeudeetage> etagen = Was == Schritt::Gebaeudekuehllast
                                                ? Gebaeudeetagen(steuerung.Daten().Projekt)
                                                : QList<Gebaeudeetage>();
    if (Was == Schritt::FrageRaum) {
        tmylistitem *letzte = baum.Items().GetItem(baum.ItemCount() - 1);
        steuerung.RaumZeigen(RaumLesen(letzte));
        if (steuerung.ArbeitsraumZeile() != letzte) {
            state.SkipWithError("the last room is not in the editor");
            return;
        }
    }
    for (auto _ : state) {
        bool ok = true;
        switch (Was) {
        case Schritt::Laden:
            ok = steuerung.ProjektLadenAus(projekt.datei);
            break;
        case Schritt::Speichern:
            ok = steuerung.ProjektSpeichern();
            break;
        case Schritt::LadenUnveraendert:
            ok = steuerung.Laden(projekt.datei);
            break;
        case Schritt::Frage:
            ok = !steuerung.ProjektGeaendert();
            break;
        case Schritt::Dublizieren:
            state.PauseTiming();
            ok = steuerung.ProjektLadenAus(projekt.datei);
            baum.FocusClick = false;
            state.ResumeTiming();
            for (int i = 0; i < kKopien; ++i) {
                baum.SetItemIndex(3);
                steuerung.Dublizieren();
            }
            state.PauseTiming();
            baum.FocusClick = true;
            ok = ok && baum.ItemCount() == raeume + 2 + kKopien;
            state.ResumeTiming();
            break;
        case Schritt::Gebaeudekuehllast:
            druck.clear();
            ok = Gebaeudekuehllast(rechnung, etagen, {});
            break;
        case Schritt::FrageNachKuehllast:
        case Schritt::FrageNachWaermebedarf:
            state.PauseTiming();
            // The rooms taken as the window's command takes them.
            druck.clear();
            ok = Was == Schritt::FrageNachKuehllast
                         ? Gebaeudekuehllast(rechnung, Gebaeudeetagen(steuerung.Daten().Projekt), {})
                         : Gebaeudewaermebedarf(rechnung,
                                                Gebaeudeetagen(steuerung.Daten().Projekt),
                                                {});
            state.ResumeTiming();
            ok = ok && !steuerung.ProjektGeaendert();
            break;
        case Schritt::FrageNachZeigen:
            state.PauseTiming();
            steuerung.RaumZeigen(RaumLesen(baum.Items().GetItem(baum.ItemCount() - 1)));
            ok = steuerung.ArbeitsraumZeile() == baum.Items().GetItem(baum.ItemCount() - 1);
            state.ResumeTiming();
            ok = ok && !steuerung.ProjektGeaendert();
            break;
        case Schritt::FrageNachKopie:
            state.PauseTiming();
            baum.FocusClick = false;
            baum.SetItemIndex(3);
            baum.FocusClick = true;
            steuerung.Dublizieren();
            state.ResumeTiming();
            // The copy is a change.
            ok = steuerung.ProjektGeaendert();
            break;
        case Schritt::FrageRaum:
            ok = !steuerung.RaumGeaendert();
            break;
        }
        if (!ok) {
            state.SkipWithError("the step failed");
            break;
        }
    }
    state.counters["Raeume"] = double(raeume);
    state.counters["Bytes"] = double(QFile(projekt.datei).size());
    if (Was == Schritt::FrageRaum) {
        state.counters["s_je_Frage"] = benchmark::Counter(double(state.iterations()),
                                                          benchmark::Counter::kIsRate
                                                                  | benchmark::Counter::kInvert);
    } else {
        state.counters["s_je_Raum"] = benchmark::Counter(double(state.iterations()) * raeume,
                                                         benchmark::Counter::kIsRate
                                                                 | benchmark::Counter::kInvert);
    }
}

// 1,000, 5,000 and 20,000 rooms. With repetitions the fastest one is reported too: on a
// shared machine it is the steadiest measure of the work.
void raumzahlen(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("min", [](const std::vector<double> &v) {
        return *std::min_element(v.begin(), v.end());
    });
}
// The calculation: 500 to 5,000 rooms.
void rechenraumzahlen(benchmark::internal::Benchmark *b)
{
    b->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("min", [](const std::vector<double> &v) {
        return *std::min_element(v.begin(), v.end());
    });
}
BENCHMARK_CAPTURE(BM_Projekt, Laden, Schritt::Laden)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, Speichern, Schritt::Speichern)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, LadenUnveraendert, Schritt::LadenUnveraendert)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, Frage, Schritt::Frage)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, Dublizieren, Schritt::Dublizieren)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, Gebaeudekuehllast, Schritt::Gebaeudekuehllast)->Apply(rechenraumzahlen);
// A building cooling load takes seconds at 20,000 rooms: a few rounds each.
void nachBefehl(benchmark::internal::Benchmark *b)
{
    raumzahlen(b);
    b->Iterations(4);
}
BENCHMARK_CAPTURE(BM_Projekt, FrageNachKuehllast, Schritt::FrageNachKuehllast)->Apply(nachBefehl);
BENCHMARK_CAPTURE(BM_Projekt, FrageNachWaermebedarf, Schritt::FrageNachWaermebedarf)
        ->Apply(nachBefehl);
BENCHMARK_CAPTURE(BM_Projekt, FrageNachZeigen, Schritt::FrageNachZeigen)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, FrageNachKopie, Schritt::FrageNachKopie)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_Projekt, FrageRaum, Schritt::FrageRaum)->Apply(raumzahlen);

// The question "changed?" alone on the example project with its window types repeated up to
// Typen and its U-value entries up to KWerte (copies of its last window type and of its first
// U-value entry, a wall of three layers, each titled anew), saved and loaded again, before the
// pages of the sheets "Fenster" and "k-Werte" were built (Seiten 0) and with them built as
// their sheets' first show builds them (Seiten 1). Per window type and per U-value entry (the
// difference to the example's figure over the records added) it should cost at most 1 K
// instructions: each is compared with the copy its kept digest was taken from, where a room of
// BM_Projekt/Frage, which only a change of its own makes write again, costs the hash of its
// kept digest.
void BM_FrageKataloge(benchmark::State &state)
{
    const int typen = int(state.range(0));
    const int kwerte = int(state.range(1));
    const bool seiten = state.range(2) != 0;
    programmumgebung();
    QTemporaryDir ordner;
    auto lauf = std::make_unique<Testlauf>(ordner.path());
    TKuehlForm &fenster = lauf->Hauptfenster();
    fenster.show();
    QApplication::processEvents();
    KuehlSteuerung &steuerung = fenster.Steuerung();
    tProjekt &projekt = steuerung.Daten().Projekt;
    if (projekt.Fenster.isEmpty() || projekt.KWerte.isEmpty()) {
        state.SkipWithError("the example has no window type or no U-value entry");
        return;
    }
    const tFenster typ = projekt.Fenster.last();
    for (qsizetype i = projekt.Fenster.size(); i < typen; ++i) {
        tFenster f = typ;
        f.titel = QStringLiteral("Fenstertyp %1").arg(i);
        projekt.Fenster.append(f);
    }
    const tKwert eintrag = projekt.KWerte.first();
    for (qsizetype i = projekt.KWerte.size(); i < kwerte; ++i) {
        tKwert k = eintrag;
        k.Titel = QStringLiteral("K%1").arg(i);
        projekt.KWerte.append(k);
    }
    const QString datei = ordner.filePath(QStringLiteral("kataloge.frg"));
    if (!steuerung.ProjektSpeichernUnter(datei) || !steuerung.ProjektLadenAus(datei)) {
        state.SkipWithError("the project was not made");
        return;
    }
    if (seiten) {
        for (TmyTabSheet *blatt : {fenster.Teile().SheetFenster, fenster.Teile().sheetKwert}) {
            fenster.Teile().PageControl1->SetActivePage(blatt);
            QApplication::processEvents();
        }
    }
    if (steuerung.ProjektGeaendert()) {
        state.SkipWithError("the loaded project counts as changed");
        return;
    }
    for (auto _ : state) {
        if (steuerung.ProjektGeaendert()) {
            state.SkipWithError("the project counts as changed");
            break;
        }
    }
    state.counters["Typen"] = double(steuerung.Daten().Projekt.Fenster.size());
    state.counters["KWerte"] = double(steuerung.Daten().Projekt.KWerte.size());
}
BENCHMARK(BM_FrageKataloge)
        ->Args({2, 0, 0})
        ->Args({200, 0, 0})
        ->Args({2, 0, 1})
        ->Args({200, 0, 1})
        ->Args({2, 200, 1})
        ->ArgNames({"Typen", "KWerte", "Seiten"})
        ->Unit(benchmark::kMicrosecond);

// The yardsticks of a load and a save, as tight as a plain program: a plain reader of the
// project file (read, unpacked with the format's unpacker, split into lines, each key and value
// taken from the code page straight into its text, in a list per hashed section) and a plain
// writer of the same sections and keys (the file's size counted first, one byte array of that
// size, each key and value written into it in the code page by a plain loop, packed with the
// format's packer, written atomically), which writes the file it was given byte for byte. Same
// files as BM_Projekt; s_je_Raum as there.
using SchlichteSektion = QList<std::pair<QString, QString>>;

// Not inlined, so that callgrind counts each on its own.
[[gnu::noinline]] QHash<QString, SchlichteSektion> schlichtLesen(const QString &Datei)
{
    QFile f(Datei);
    QHash<QString, SchlichteSektion> sektionen;
    QByteArray bytes;
    if (!f.open(QIODevice::ReadOnly) || !unpackBytes(f.readAll(), bytes)) {
        return sektionen;
    }
    SchlichteSektion *aktuell = nullptr;
    const char *zeile = bytes.constData();
    const char *ende = zeile + bytes.size();
    while (zeile < ende) {
        const auto *lf = static_cast<const char *>(std::memchr(zeile, '\n', size_t(ende - zeile)));
        const char *naechste = lf ? lf + 1 : ende;
        qsizetype laenge = (lf ? lf : ende) - zeile;
        if (laenge > 0 && zeile[laenge - 1] == '\r') {
            --laenge;
        }
        const QByteArrayView text(zeile, laenge);
        if (text.startsWith('[')) {
            aktuell = &sektionen[fromAnsi(zeile + 1, laenge - 2).toUpper()];
        } else if (const qsizetype gleich = text.indexOf('='); aktuell && gleich > 0) {
            aktuell->append(
                    {fromAnsi(zeile, gleich), fromAnsi(zeile + gleich + 1, laenge - gleich - 1)});
        }
        zeile = naechste;
    }
    return sektionen;
}

// Text into the code page at Ziel, by plain loops; the end of the bytes written.
inline char *ansiSchreiben(QStringView Text, char *Ziel)
{
    const char16_t *p = Text.utf16();
    const qsizetype n = Text.size();
    char16_t oder = 0;
    for (qsizetype i = 0; i < n; ++i) {
        oder |= p[i];
    }
    if ((oder & 0xFF80) != 0) {
        // Beyond ASCII: the code page's table, a surrogate pair as one character.
        return toAnsiInto(Text, Ziel);
    }
    for (qsizetype i = 0; i < n; ++i) {
        Ziel[i] = char(p[i]);
    }
    return Ziel + n;
}

[[gnu::noinline]] bool schlichtSchreiben(
        const QList<std::pair<QString, SchlichteSektion>> &Sektionen, const QString &Datei)
{
    // The file's size first (a character beyond the code page that takes two UTF-16 units
    // gives one byte: the array is cut once at the end), then every byte written in one pass.
    qsizetype groesse = 0;
    for (const auto &[name, schluessel] : Sektionen) {
        groesse += 2 + name.size() + 4;
        for (const auto &[k, v] : schluessel) {
            groesse += k.size() + v.size() + 3;
        }
    }
    QByteArray bytes(groesse, Qt::Uninitialized);
    char *ziel = bytes.data();
    for (const auto &[name, schluessel] : Sektionen) {
        // One empty line before each section but the first.
        if (ziel != bytes.constData()) {
            *ziel++ = '\r';
            *ziel++ = '\n';
        }
        *ziel++ = '[';
        ziel = ansiSchreiben(name, ziel);
        *ziel++ = ']';
        *ziel++ = '\r';
        *ziel++ = '\n';
        for (const auto &[k, v] : schluessel) {
            ziel = ansiSchreiben(k, ziel);
            *ziel++ = '=';
            ziel = ansiSchreiben(v, ziel);
            *ziel++ = '\r';
            *ziel++ = '\n';
        }
    }
    bytes.truncate(ziel - bytes.constData());
    QBuffer quelle(&bytes);
    quelle.open(QIODevice::ReadOnly);
    QBuffer block;
    block.open(QIODevice::ReadWrite);
    if (!LZHPack(quelle, block, false)) {
        return false;
    }
    QSaveFile f(Datei);
    return f.open(QIODevice::WriteOnly) && f.write(block.data()) == block.size() && f.commit();
}

void BM_ProjektSchlicht(benchmark::State &state, bool Lesen)
{
    const int raeume = int(state.range(0));
    GrossesProjekt projekt;
    if (!projekt.starten(raeume)) {
        state.SkipWithError("the project was not made");
        return;
    }
    // The sections in file order for the writer.
    QList<std::pair<QString, SchlichteSektion>> sektionen;
    {
        TIniFile2 ini(projekt.datei);
        for (const QString &z : ini.Lines()) {
            if (z.startsWith(u'[') && z.endsWith(u']')) {
                const QString name = z.mid(1, z.size() - 2);
                SchlichteSektion schluessel;
                for (const QString &k : ini.SectionKeys(name)) {
                    schluessel.append({k, ini.ReadString(name, k, QString())});
                }
                sektionen.append({name, schluessel});
            }
        }
        ini.Discard();
    }
    const QString ziel = projekt.ordner.filePath(QStringLiteral("schlicht.frg"));
    if (!Lesen) {
        QFile geschrieben(ziel);
        QFile gelesen(projekt.datei);
        if (!schlichtSchreiben(sektionen, ziel) || !geschrieben.open(QIODevice::ReadOnly)
            || !gelesen.open(QIODevice::ReadOnly) || geschrieben.readAll() != gelesen.readAll()) {
            state.SkipWithError("the plain writer does not write the file byte for byte");
            return;
        }
    }
    for (auto _ : state) {
        bool ok = false;
        if (Lesen) {
            const QHash<QString, SchlichteSektion> gelesen = schlichtLesen(projekt.datei);
            ok = gelesen.size() == sektionen.size();
        } else {
            ok = schlichtSchreiben(sektionen, ziel);
        }
        if (!ok) {
            state.SkipWithError("the plain step failed");
            break;
        }
    }
    state.counters["Raeume"] = double(raeume);
    state.counters["s_je_Raum"] = benchmark::Counter(double(state.iterations()) * raeume,
                                                     benchmark::Counter::kIsRate
                                                             | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ProjektSchlicht, Lesen, true)->Apply(raumzahlen);
BENCHMARK_CAPTURE(BM_ProjektSchlicht, Schreiben, false)->Apply(raumzahlen);

// The process's resident memory in bytes (/proc/self/statm); 0 when unknown.
double residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> felder = f.readAll().split(' ');
    return felder.size() > 1 ? double(felder.at(1).toLongLong()) * double(getpagesize()) : 0;
}

// Starts the process's peak of resident memory anew (/proc/self/clear_refs); false when it
// cannot.
bool residentSpitzeNeu()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// The process's peak of resident memory since the last residentSpitzeNeu (VmHWM of
// /proc/self/status), in bytes; 0 when unknown.
double residentSpitze()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:")) {
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
        }
    }
    return 0;
}

// The heap in use by the whole process (glibc's count of its blocks), in bytes.
double heapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
#else
    return 0;
#endif
}

// The heap the session holds for a loaded project of 1,000 to 20,000 rooms: the balance from
// before its load (the example project shown) to after it (Heap_MB), and the highest balance
// on the way (Spitze_MB); the process's resident memory after the load (RSS_MB) and how much it
// grew from before (RSS_Zuwachs_MB), beside what the project holds. Then the project saved:
// the highest balance during the save (Speichern_Spitze_MB), the resident memory after it
// (RSS_Speichern_MB), what the save left resident beyond the load (RSS_Speichern_Zuwachs_MB),
// the ratio to the heap the project holds (RSS_Speichern_je_Heap; the program's own memory
// counts in, so the ratio means most at 20,000 rooms), and the growth over the example's
// resident memory against that heap (Zuwachs_Speichern_je_Heap). The same file is then loaded
// and saved twice more, each load replacing a project of its size as "Laden..." does: the
// resident memory against the project's heap after each load and save (RSS_je_Heap_<n>,
// RSS_Speichern_je_Heap_<n>, n 1 to 3), the heap's peak of a replacing load, beyond the heap
// before it (Spitze_MB_<n>) and in all (Spitze_gesamt_MB_<n>, the whole process's heap), and
// the resident memory's peak during each load (RSS_Spitze_MB_<n>, 0 where the system cannot
// tell).
// Each size alone in its process gives figures that the sizes before do not colour.
void BM_ProjektSpeicher(benchmark::State &state)
{
    const int raeume = int(state.range(0));
    if (!bench::heapCounterAvailable()) {
        state.SkipWithError("no heap counter in this build");
        return;
    }
    GrossesProjekt projekt;
    if (!projekt.starten(3)) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (!grossesProjekt(projekt.beispiel, raeume, projekt.datei)) {
        state.SkipWithError("the project was not made");
        return;
    }
    KuehlSteuerung &steuerung = projekt.steuerung();
    for (auto _ : state) {
        state.PauseTiming();
        // The example again, so that the first load counts the whole project.
        const bool beispiel = steuerung.ProjektLadenAus(projekt.beispiel);
        state.ResumeTiming();
        const double rssVorher = residentBytes();
        double gehalten = 0;
        for (int runde = 1; runde <= 3; ++runde) {
            const double heapVorher = heapInUse();
            const bool rssSpitzeBekannt = residentSpitzeNeu();
            bench::startHeapCount();
            const bool ok = steuerung.ProjektLadenAus(projekt.datei);
            const long long bilanz = bench::heapBalance();
            const std::size_t spitze = bench::stopHeapCount();
            const double rss = residentBytes();
            const double rssSpitze = rssSpitzeBekannt ? residentSpitze() : 0;
            if (!beispiel || !ok || steuerung.Baum().ItemCount() != raeume + 2) {
                state.SkipWithError("the project was not loaded");
                return;
            }
            bench::startHeapCount();
            const bool gespeichert = steuerung.ProjektSpeichern();
            const long long nachSpeichern = bench::heapBalance();
            const std::size_t speichernSpitze = bench::stopHeapCount();
            const double rssSpeichern = residentBytes();
            if (!gespeichert) {
                state.SkipWithError("the project was not saved");
                return;
            }
            const std::string n = std::to_string(runde);
            if (runde == 1) {
                gehalten = double(bilanz);
                state.counters["Heap_MB"] = gehalten / 1e6;
                state.counters["Spitze_MB"] = double(spitze) / 1e6;
                state.counters["kB_je_Raum"] = gehalten / 1e3 / raeume;
                state.counters["RSS_MB"] = rss / 1e6;
                state.counters["RSS_Zuwachs_MB"] = (rss - rssVorher) / 1e6;
                state.counters["Speichern_Heap_MB"] = double(nachSpeichern) / 1e6;
                state.counters["Speichern_Spitze_MB"] = double(speichernSpitze) / 1e6;
                state.counters["RSS_Speichern_MB"] = rssSpeichern / 1e6;
                state.counters["RSS_Speichern_Zuwachs_MB"] = (rssSpeichern - rss) / 1e6;
                state.counters["RSS_Speichern_je_Heap"] = rssSpeichern / gehalten;
                state.counters["Zuwachs_Speichern_je_Heap"] = (rssSpeichern - rssVorher) / gehalten;
            } else {
                state.counters["Spitze_MB_" + n] = double(spitze) / 1e6;
                state.counters["Spitze_gesamt_MB_" + n] = (heapVorher + double(spitze)) / 1e6;
            }
            state.counters["RSS_Spitze_MB_" + n] = rssSpitze / 1e6;
            state.counters["RSS_je_Heap_" + n] = rss / gehalten;
            state.counters["RSS_Speichern_je_Heap_" + n] = rssSpeichern / gehalten;
        }
    }
}
BENCHMARK(BM_ProjektSpeicher)
        ->Arg(1000)
        ->Arg(5000)
        ->Arg(20000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
