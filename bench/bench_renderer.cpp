#include "print/pdfausgabe.h"
#include "print/renderer.h"
#include "print/seitenspeicher.h"
#include "print/vorschau/vorschaubild.h"

#include "model/druckdokument.h"

#include "benchbericht.h"
#include "cpuzeit.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace frigano {
namespace {

// CPU seconds spent in the two steps of a report to PDF.
struct PdfZeiten
{
    double Aufbau = 0.0;
    double Schreiben = 0.0;
};

// The report built into a page store and written as PDF; the number of pages (-1: the PDF
// was not written). Zeiten gets the time of each step added.
int berichtZuPdf(DruckRenderer &renderer,
                 const DruckDokument &dokument,
                 const QString &datei,
                 PdfZeiten &Zeiten)
{
    const double start = bench::cpuSekunden();
    SeitenSpeicher seiten;
    renderer.aufbauen(dokument, seiten);
    const double aufgebaut = bench::cpuSekunden();
    QString fehler;
    if (!SaveAsPDF(seiten, datei, pdfDokumentInfo(), PdfWeg::Intern, fehler)) {
        return -1;
    }
    Zeiten.Aufbau += aufgebaut - start;
    Zeiten.Schreiben += bench::cpuSekunden() - aufgebaut;
    return seiten.Anzahl();
}

// One untimed round first (fonts loaded, caches filled), then three timed rounds.
// "Verhaeltnis" is the speed of the report to PDF relative to that of writing its finished
// page store to PDF (the writing's share of the whole), measured in the same rounds.
void BM_BerichtZuPdf(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    DruckRenderer renderer;
    PdfZeiten zeiten;
    if (berichtZuPdf(renderer, dokument, datei, zeiten) < 0) {
        state.SkipWithError("PDF not written");
        return;
    }
    zeiten = PdfZeiten();
    int seitenGesamt = 0;
    for (auto _ : state) {
        const int seiten = berichtZuPdf(renderer, dokument, datei, zeiten);
        if (seiten < 0) {
            state.SkipWithError("PDF not written");
            return;
        }
        seitenGesamt += seiten;
    }
    const double runden = double(state.iterations());
    state.counters["Seiten"] = double(seitenGesamt) / runden;
    state.counters["Seiten/s"] = benchmark::Counter(double(seitenGesamt),
                                                    benchmark::Counter::kIsRate);
    state.counters["Bytes/Seite"] = double(QFileInfo(datei).size())
                                    / (double(seitenGesamt) / runden);
    state.counters["Aufbau_ms"] = zeiten.Aufbau * 1000.0 / runden;
    state.counters["Schreiben_ms"] = zeiten.Schreiben * 1000.0 / runden;
    state.counters["Verhaeltnis"] = zeiten.Schreiben / (zeiten.Aufbau + zeiten.Schreiben);
}
BENCHMARK(BM_BerichtZuPdf)->Iterations(3)->Unit(benchmark::kMillisecond);

// What a plain program draws of one page: texts with their font and colour at their
// baseline point, lines, rectangles and paths with their pen and brush, in 0.1 mm of the page.
struct SchlichterText
{
    QFont Schrift;
    QColor Farbe;
    QPointF Punkt;
    QString Text;
};
struct SchlichteLinie
{
    QPen Stift;
    QLineF Linie;
};
struct SchlichtesRechteck
{
    QPen Stift;
    QBrush Pinsel;
    QRectF Rechteck;
};
// A shape the painter hands over as a path (the dot over a letter, an ellipse).
struct SchlichterPfad
{
    QPen Stift;
    QBrush Pinsel;
    QPainterPath Pfad;
};
using SchlichtesElement
        = std::variant<SchlichterText, SchlichteLinie, SchlichtesRechteck, SchlichterPfad>;
using SchlichteSeite = std::vector<SchlichtesElement>;

// Takes down what a page store draws, in page coordinates: the plain writer's input.
class Mitschrift : public QPaintEngine
{
public:
    explicit Mitschrift(SchlichteSeite &Seite)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_seite(Seite)
    { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &) override { }
    void drawTextItem(const QPointF &Punkt, const QTextItem &Text) override
    {
        m_seite.push_back(SchlichterText{painter()->font(),
                                         painter()->pen().color(),
                                         painter()->combinedTransform().map(Punkt),
                                         Text.text()});
    }
    void drawLines(const QLineF *Linien, int Anzahl) override
    {
        for (int i = 0; i < Anzahl; ++i) {
            m_seite.push_back(SchlichteLinie{painter()->pen(),
                                             painter()->combinedTransform().map(Linien[i])});
        }
    }
    void drawLines(const QLine *Linien, int Anzahl) override
    {
        for (int i = 0; i < Anzahl; ++i) {
            const QLineF l(Linien[i]);
            drawLines(&l, 1);
        }
    }
    void drawRects(const QRectF *Rects, int Anzahl) override
    {
        for (int i = 0; i < Anzahl; ++i) {
            const QRectF r = painter()->combinedTransform().mapRect(Rects[i]);
            if (const std::optional<SchlichteLinie> linie = alsLinie(r)) {
                m_seite.push_back(*linie);
                continue;
            }
            m_seite.push_back(SchlichtesRechteck{painter()->pen(), painter()->brush(), r});
        }
    }
    void drawRects(const QRect *Rects, int Anzahl) override
    {
        for (int i = 0; i < Anzahl; ++i) {
            const QRectF r(Rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawPath(const QPainterPath &Pfad) override
    {
        m_seite.push_back(SchlichterPfad{painter()->pen(),
                                         painter()->brush(),
                                         painter()->combinedTransform().map(Pfad)});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }

private:
    // A rule (a solid fill one unit thin) is what a plain program draws as a line: a pen of
    // its colour one unit wide along the rule's top or left edge.
    std::optional<SchlichteLinie> alsLinie(const QRectF &R) const
    {
        const QBrush &pinsel = painter()->brush();
        const bool hoch = qFuzzyCompare(R.width(), 1.0);
        const bool breit = qFuzzyCompare(R.height(), 1.0);
        if (painter()->pen().style() != Qt::NoPen || pinsel.style() != Qt::SolidPattern
            || hoch == breit) {
            return std::nullopt;
        }
        // On whole units, as long as the rule, flat ends and mitred joins (which QPdfWriter
        // strokes as a line; with the default bevelled joins it writes the outline).
        const QPointF a = R.topLeft();
        const QPointF b = breit ? QPointF(R.right(), a.y()) : QPointF(a.x(), R.bottom());
        return SchlichteLinie{QPen(pinsel, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
                              QLineF(a, b)};
    }

    SchlichteSeite &m_seite;
};

// A page-sized device at the page store's resolution that takes down what is drawn on it.
class MitschriftGeraet : public QPaintDevice
{
public:
    MitschriftGeraet(const QSize &Groesse, SchlichteSeite &Seite)
        : m_groesse(Groesse)
        , m_engine(Seite)
    { }
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric Metrik) const override { return SeitenMetrik(Metrik, m_groesse); }

private:
    QSize m_groesse;
    mutable Mitschrift m_engine;
};

// The plain writer: the pages' texts, lines and rectangles drawn straight into QPdfWriter
// (254 dpi, the report's paper) with the fonts and colours the report uses, the file
// written in one go. Its input is taken from the report's page store once, before timing.
qint64 schlichtZuPdf(const std::vector<SchlichteSeite> &Seiten,
                     const QPageLayout &Papier,
                     const QString &Datei)
{
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&puffer);
        writer.setResolution(254);
        writer.setPageLayout(Papier);
        QPainter maler(&writer);
        // Font, pen and brush are set where they change, as a program that knows its page
        // sets them.
        const QFont *schrift = nullptr;
        const auto stift = [&maler](const QPen &Stift) {
            if (maler.pen() != Stift) {
                maler.setPen(Stift);
            }
        };
        const auto pinsel = [&maler](const QBrush &Pinsel) {
            if (maler.brush() != Pinsel) {
                maler.setBrush(Pinsel);
            }
        };
        for (size_t i = 0; i < Seiten.size(); ++i) {
            if (i > 0) {
                writer.newPage();
            }
            for (const SchlichtesElement &e : Seiten[i]) {
                if (const auto *t = std::get_if<SchlichterText>(&e)) {
                    if (!schrift || *schrift != t->Schrift) {
                        maler.setFont(t->Schrift);
                        schrift = &t->Schrift;
                    }
                    // A text needs a pen; only its colour counts.
                    if (maler.pen().style() == Qt::NoPen || maler.pen().color() != t->Farbe) {
                        maler.setPen(t->Farbe);
                    }
                    maler.drawText(t->Punkt, t->Text);
                } else if (const auto *l = std::get_if<SchlichteLinie>(&e)) {
                    stift(l->Stift);
                    maler.drawLine(l->Linie);
                } else if (const auto *r = std::get_if<SchlichtesRechteck>(&e)) {
                    stift(r->Stift);
                    pinsel(r->Pinsel);
                    maler.drawRect(r->Rechteck);
                } else if (const auto *p = std::get_if<SchlichterPfad>(&e)) {
                    stift(p->Stift);
                    pinsel(p->Pinsel);
                    maler.drawPath(p->Pfad);
                }
            }
        }
    }
    QFile datei(Datei);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
        return -1;
    }
    return inhalt.size();
}

// The 100-page report to PDF beside the plain writer, in turns in the same rounds: the
// minimum CPU time of the thread over the rounds of each. "Verhaeltnis" is the report's
// speed relative to the plain writer's (its time / the report's, goal >= 0.9),
// "Bytes_Verhaeltnis" the report's bytes per page relative to the plain file's (goal <=
// 1.05). Run it alone, with repetitions for the spread.
void BM_PdfGegenSchlicht(benchmark::State &state)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    QTemporaryDir ordner;
    // FRIGANO_BENCH_PDF_BEHALTEN=1 keeps both files (for pdftotext and pdffonts).
    ordner.setAutoRemove(qEnvironmentVariableIsEmpty("FRIGANO_BENCH_PDF_BEHALTEN"));
    const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
    const QString schlicht = ordner.filePath(QStringLiteral("schlicht.pdf"));
    DruckRenderer renderer;
    SeitenSpeicher seiten;
    renderer.aufbauen(dokument, seiten);
    std::vector<SchlichteSeite> eingabe(size_t(seiten.Anzahl()));
    for (int i = 0; i < seiten.Anzahl(); ++i) {
        MitschriftGeraet geraet(seiten.Groesse(i), eingabe[size_t(i)]);
        QPainter maler(&geraet);
        seiten.abspielen(i, maler);
    }
    const QPageLayout papier = seiten.Layout(0);
    PdfZeiten zeiten;
    int berichtSeiten = berichtZuPdf(renderer, dokument, datei, zeiten);
    if (berichtSeiten < 0 || schlichtZuPdf(eingabe, papier, schlicht) < 0) {
        state.SkipWithError("PDF not written");
        return;
    }
    double bericht = std::numeric_limits<double>::max();
    double plain = bericht;
    for (auto _ : state) {
        const double start = bench::cpuSekunden();
        benchmark::DoNotOptimize(schlichtZuPdf(eingabe, papier, schlicht));
        plain = std::min(plain, bench::cpuSekunden() - start);
        zeiten = PdfZeiten();
        berichtSeiten = berichtZuPdf(renderer, dokument, datei, zeiten);
        bericht = std::min(bericht, zeiten.Aufbau + zeiten.Schreiben);
    }
    const double bytesBericht = double(QFileInfo(datei).size()) / berichtSeiten;
    const double bytesSchlicht = double(QFileInfo(schlicht).size()) / double(eingabe.size());
    state.counters["Bericht_ms"] = bericht * 1000.0;
    state.counters["Schlicht_ms"] = plain * 1000.0;
    state.counters["Verhaeltnis"] = plain / bericht;
    state.counters["Seiten"] = berichtSeiten;
    state.counters["Seiten_schlicht"] = double(eingabe.size());
    state.counters["Bytes/Seite"] = bytesBericht;
    state.counters["Bytes_Verhaeltnis"] = bytesBericht / bytesSchlicht;
}
BENCHMARK(BM_PdfGegenSchlicht)->Iterations(5)->Unit(benchmark::kMillisecond);

// Renders one dense report page (heading, paragraph, 24-row table, head and foot) into Seiten.
void dichteSeite(SeitenSpeicher &Seiten)
{
    DruckDokument dokument;
    bench::bericht(dokument);
    DruckRenderer renderer;
    renderer.aufbauen(dokument, Seiten);
}

// A 96-dpi screen.
constexpr double kPixelProMm = 96.0 / 25.4;

// The preview's work per shown page: one dense page (heading, paragraph, 24-row table, head
// and foot) painted from the page store at 100 % on a 96-dpi screen, 794 × 1123 pixels.
void BM_VorschauSeiteMalen(benchmark::State &state)
{
    SeitenSpeicher seiten;
    dichteSeite(seiten);
    for (auto _ : state) {
        const QImage bild = seiten.bild(0, kPixelProMm);
        benchmark::DoNotOptimize(bild.constBits());
    }
    const QImage bild = seiten.bild(0, kPixelProMm);
    state.counters["Breite"] = bild.width();
    state.counters["Hoehe"] = bild.height();
}
BENCHMARK(BM_VorschauSeiteMalen)->Unit(benchmark::kMillisecond);

// What the preview control paints of that page when the whole page is in view, in colour
// (argument 0) and in grey (1).
void BM_VorschauAusschnitt(benchmark::State &state)
{
    SeitenSpeicher seiten;
    dichteSeite(seiten);
    const QRect ganz(0, 0, 794, 1123);
    const bool grau = state.range(0) != 0;
    for (auto _ : state) {
        const QImage bild = vorschauAusschnitt(seiten, 0, kPixelProMm, ganz, grau);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_VorschauAusschnitt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
