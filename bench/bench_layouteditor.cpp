/*
 * Times one repaint of the layout editor's page holding 500 elements. StillesFenster ignores
 * redraw requests and answers every editing dialog with false, so the editor core runs without any
 * interface. The setup fills the working layout, turns the grid on, sets up the page at 96 pixels
 * per inch, lays out the picture for an 800 x 600 view and clicks twice to select elements. Each
 * round then paints the page into one reused image, and the element count, selection size and zoom
 * are reported afterwards.
 */
#include "print/layouteditor/editorbild.h"
#include "print/layouteditor/editorkern.h"

#include "print/layout/layout.h"
#include "print/layout/werkzeuge.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// A window that does nothing: the benchmark paints itself.
class StillesFenster : public EditorFenster
{
public:
    void Neuzeichnen() override { }
    bool PositionBearbeiten(PositionsDaten &) override { return false; }
    bool TextBearbeiten(QString &, QList<TText_Formel> &, const QStringList &) override
    {
        return false;
    }
    bool BereichBearbeiten(TTool_Layout &, TTool_Print_Zone &) override { return false; }
    bool StileBearbeiten(TFontStyleArray &, const TFontStyleArray &) override { return false; }
    bool RasterBearbeiten(RasterFelder &) override { return false; }
    bool SeiteBearbeiten(TTool_Layout &, TTool_Layout &, int &, QString &) override
    {
        return false;
    }
    bool FarbeWaehlen(int &, const QString &) override { return false; }
    bool SchriftWaehlen(QString &) override { return false; }
};

// Every mouse move repaints the page: one repaint of an A4 page at 100 % (96 pixels per inch)
// with 500 elements (a third each lines, framed and filled rectangles, text boxes), the grid
// shown and two elements selected.
void BM_LayoutEditorSeite500(benchmark::State &state)
{
    StillesFenster fenster;
    LayoutEditorKern kern(fenster);
    TTool_Layout &layout = kern.Arbeitslayout();
    for (int i = 0; i < 500; ++i) {
        std::unique_ptr<TTool_Line> t;
        switch (i % 3) {
        case 0:
            t = std::make_unique<TTool_Line>();
            break;
        case 1:
            t = std::make_unique<TTool_Rectangle>();
            t->colorback = 0xF0E0D0;
            break;
        default: {
            auto text = std::make_unique<TTool_Text>();
            text->text = QStringLiteral("Feld %1 (PAGE.NUMBER)").arg(i);
            t = std::move(text);
            break;
        }
        }
        // Elements sit in rows of ten, 170 units apart across and 42 down; e.g. i = 23 gives x =
        // 200 + 3 * 170 = 710 and y = 400 + 2 * 42 = 484, a box reaching to 860, 519.
        const int x = 200 + (i % 10) * 170;
        const int y = 400 + (i / 10) * 42;
        t->p0 = {x, y};
        t->p1 = {x + 150, y + 35};
        t->page = 3;
        t->Editor = &kern;
        t->Layout = &layout;
        layout.Tools().Add(std::move(t));
    }
    // Raster.Art = 1 is the setting under which the grid is shown during painting.
    layout.Raster.Art = 1;
    kern.SetupPage(96.0);
    kern.LayoutPicture({800, 600});
    // The second click passes true instead of false; together the two clicks give the selection
    // whose size is reported as the Auswahl counter.
    kern.MouseDown({275, 417}, false);
    kern.MouseDown({445, 417}, true);
    const QSize bild = kern.Zoom().Bild;
    // The image is one pixel wider and taller than Bild, the size handed to the paint call, and it
    // is allocated once outside the timed loop.
    QImage bildspeicher(bild + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&bildspeicher);
        EditorSeiteZeichnen(kern, painter, bild);
    }
    state.counters["Elemente"] = layout.Tools().Count();
    state.counters["Auswahl"] = kern.Auswahl().size();
    state.counters["Zoom"] = kern.Zoom().Zoom;
}
BENCHMARK(BM_LayoutEditorSeite500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
