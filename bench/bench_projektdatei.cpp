#include "model/etage.h"
#include "model/projekt.h"
#include "model/projektdatei.h"
#include "model/raum.h"

#include "base/codec1252.h"
#include "base/inifile2.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

constexpr qsizetype kDateigroesse = 1 << 20;
const QString kAbsurd = QStringLiteral("1000000000");

// A hand-edited project file of 1 MB in which every record count reads 10^9: the U-value
// catalogue with layered entries, the window types, and rooms with walls and load lists.
// Returns the room sections.
QStringList schreibeProjektdatei(const QString &Datei)
{
    QString text;
    text += QStringLiteral("[Allgemein]\r\nBearbeiter=Test\r\nkWertAnzahl=") + kAbsurd
            + QStringLiteral("\r\n\r\n[AllgemeinD]\r\npnr=4711\r\n\r\n[Fenster]\r\nAnzahl=")
            + kAbsurd
            + QStringLiteral("\r\n\r\n[Fenster_0]\r\ntitel=F1\r\nBreite=1,2\r\n\r\n[kWert]\r\n");
    for (int i = 0; i < 2000; ++i) {
        text += QStringLiteral("%1_Titel=W%1\r\n%1_k=0,35\r\n%1_Typ=1\r\n%1_Anz=%2\r\n"
                               "%1_0_Titel=Beton\r\n%1_0_s=0,2\r\n")
                        .arg(i)
                        .arg(kAbsurd);
    }
    QStringList raeume;
    for (int r = 0; text.size() < kDateigroesse; ++r) {
        const QString sektion = QStringLiteral("Raum_%1").arg(r);
        raeume.append(sektion);
        text += QStringLiteral("\r\n[") + sektion + QStringLiteral("]\r\nTitel=Büro %1\r\n").arg(r);
        for (const char *zaehler :
             {"WandAnz", "PersonenAnz", "BeleuchtungAnz", "StoffAnz", "MaschAnz", "AnlageAnz"}) {
            text += QString::fromLatin1(zaehler) + u'=' + kAbsurd + QStringLiteral("\r\n");
        }
        for (int w = 0; w < 30; ++w) {
            text += QStringLiteral("Wand%1_Typ=0\r\nWand%1_Breite=4,5\r\nWand%1_HR=S\r\n").arg(w);
        }
        text += QStringLiteral("Per0_Anz=2\r\nBel0_P=300\r\nMasch0_P=150\r\nAnlage0_Von=8\r\n");
    }
    QFile f(Datei);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(toAnsi(text).left(kDateigroesse));
    }
    return raeume;
}

// Loads the whole file part by part as the program does: the project with its catalogue, the
// window types and every room, each refused at its count, which names records the file does
// not hold, without reading more than the file's keys.
void BM_ProjektdateiMitAbsurdenZahlen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("absurd.frg"));
    const QStringList raeume = schreibeProjektdatei(datei);
    qint64 abgelehnt = 0;
    for (auto _ : state) {
        abgelehnt = 0;
        TIniFile2 ini(datei);
        tProjekt projekt;
        abgelehnt += projekt.Laden(ini) ? 0 : 1;
        QList<tFenster> fenster;
        abgelehnt += FensterLaden(ini, fenster) ? 0 : 1;
        for (const QString &sektion : raeume) {
            tRaum raum;
            abgelehnt += raum.Laden(ini, sektion) ? 0 : 1;
        }
        benchmark::DoNotOptimize(abgelehnt);
    }
    state.counters["Bytes"] = double(QFile(datei).size());
    state.counters["Raeume"] = double(raeume.size());
    state.counters["Abgelehnt"] = double(abgelehnt);
}
BENCHMARK(BM_ProjektdateiMitAbsurdenZahlen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
