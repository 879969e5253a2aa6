#include "controls/listview/listviewcore.h"
#include "controls/listview/listviewhost.h"
#include "controls/listview/mylistitem.h"

#include "draw/canvas.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace frigano {
namespace {

constexpr int kEtagen = 100;
constexpr int kRaeume = 99;

// A host of the project tree's size without a window.
class BenchHost : public ListViewHost
{
public:
    QString name() const override { return QStringLiteral("Baum"); }
    QRect clientRect() const override { return {0, 0, 300, 600}; }
    int borderWidth() const override { return 1; }
    bool isEnabled() const override { return true; }
    bool hasFocus() const override { return true; }
    void repaint() override { }
    TmyCanvas &canvas() override { return m_canvas; }
    int imageIndexOfBild(tbild Image) const override { return Image == bi_none ? -1 : int(Image); }
    QString bildName(tbild) const override { return {}; }
    tbild bildFromName(const QString &) const override { return bi_none; }

private:
    TmyCanvas m_canvas;
};

struct Baum
{
    BenchHost host;
    ListViewCore view{host};
};

// The project tree: kEtagen floors of kRaeume rooms each, two columns, closed.
std::unique_ptr<Baum> baue()
{
    auto b = std::make_unique<Baum>();
    b->view.SetTyp(myListTree);
    b->view.Columns().Add(QStringLiteral("Raum"), 200, -1, QStringLiteral("t"));
    b->view.Columns().Add(QStringLiteral("Fläche"), 60, -1, QStringLiteral("z"));
    for (int e = 0; e < kEtagen; ++e) {
        tmylistitem *etage = b->view.AddItem(QStringLiteral("Etage %1").arg(e));
        for (int r = 0; r < kRaeume; ++r) {
            b->view.AddChildItem(etage, QStringLiteral("Raum %1.%2|%3,50").arg(e).arg(r).arg(r));
        }
    }
    return b;
}

void BM_ListViewTreeBuild(benchmark::State &state)
{
    for (auto _ : state) {
        auto b = baue();
        benchmark::DoNotOptimize(b->view.ItemCount());
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListViewTreeBuild)->Unit(benchmark::kMillisecond);

void BM_ListViewTreeLayoutAllOpen(benchmark::State &state)
{
    auto b = baue();
    b->view.ExpandAll();
    for (auto _ : state) {
        b->view.LayoutChanged(true);
        benchmark::DoNotOptimize(b->view.ContentHeight());
    }
}
BENCHMARK(BM_ListViewTreeLayoutAllOpen)->Unit(benchmark::kMillisecond);

void BM_ListViewTreeSelectLast(benchmark::State &state)
{
    auto b = baue();
    b->view.ExpandAll();
    b->view.ContentHeight();
    const int last = b->view.ItemCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        b->view.SetItemIndex(0);
        state.ResumeTiming();
        b->view.SetItemIndex(last);
        benchmark::DoNotOptimize(b->view.TopIndex());
    }
}
BENCHMARK(BM_ListViewTreeSelectLast)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
