#include "controls/panels/labellayout.h"

#include "draw/canvas.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// An error report's text at its limit of 60,000 characters: log lines with their times,
// numbers and names, paths and line breaks.
QString fehlertext()
{
    QString text;
    for (int i = 0; text.size() < 60000; ++i) {
        text += QStringLiteral("%1:%2:%3 Fehler beim Lesen von C:\\Projekte\\P%4\\projekt%5.frg in "
                               "Zeile %6: der Wert \"%7,%8 °C\" liegt außerhalb (max. %9 Zeichen); "
                               "Raum EG.%10, Fenster AF-%11.\r\n")
                        .arg(8 + i / 3600)
                        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(i * 7 % 1000)
                        .arg(i)
                        .arg(1000 + i * 13)
                        .arg(i % 50)
                        .arg(i % 10)
                        .arg(40 + i % 20)
                        .arg(i % 99)
                        .arg(i % 9);
    }
    text.truncate(60000);
    return text;
}

// The label's layout of the caption in a label 1,000 pixels wide, as its Autoheight measures it.
void BM_LayoutText60000(benchmark::State &state)
{
    const QString caption = fehlertext();
    QImage bild(10, 10, QImage::Format_RGB32);
    QPainter painter(&bild);
    TCanvasOri canvas(&painter);
    canvas.SetFontName(QStringLiteral("MS Sans Serif"));
    canvas.SetFontSize(8);
    for (auto _ : state) {
        const QSize size = LayoutText(canvas, caption, 1000, false, LabelLayoutMode::Measure);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_LayoutText60000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
