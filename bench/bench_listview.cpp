/*
 * Times the list view core without a real window. BenchHost supplies a fixed client rectangle and
 * a canvas that measures in real fonts. The Baum and Screen holders keep each host together with
 * the view built on it. Tree benchmarks build, lay out and select in a tree of 100 floors with 99
 * rooms each. Screen benchmarks lay out, paint and sort a flat list of 10,000 five-column rows or
 * a tree of the same size. Two combo benchmarks time the city box's drop-down, once through its
 * separate steps and once through a shown combo box widget.
 */
#include "controls/listview/listviewcore.h"
#include "controls/listview/listviewhost.h"
#include "controls/calendar/logic/staedtetabelle.h"
#include "controls/core/myform.h"
#include "controls/edit/logic/comborules.h"
#include "controls/edit/mycombobox.h"
#include "controls/listview/mylistitem.h"

#include "draw/canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace frigano {
namespace {

// 100 floors and 9,900 rooms make 10,000 items together, matching the flat list's 10,000 rows.
constexpr int kEtagen = 100;
constexpr int kRaeume = 99;

// A host without a window whose canvas measures in the real fonts.
class BenchHost : public ListViewHost
{
public:
    explicit BenchHost(QSize Size = QSize(300, 600))
        : m_size(Size)
    { }
    QString name() const override { return QStringLiteral("Liste"); }
    QRect clientRect() const override { return QRect(QPoint(0, 0), m_size); }
    int borderWidth() const override { return 1; }
    bool isEnabled() const override { return true; }
    bool hasFocus() const override { return true; }
    void repaint() override { }
    TmyCanvas &canvas() override { return m_canvas; }
    // Every picture except bi_none uses its own enum value as its image index; bi_none yields -1.
    int imageIndexOfBild(tbild Image) const override { return Image == bi_none ? -1 : int(Image); }
    QString bildName(tbild) const override { return {}; }
    tbild bildFromName(const QString &) const override { return bi_none; }

private:
    QSize m_size;
    TCanvasOri m_canvas;
};

// host is declared before view, so it is constructed before the view that receives it and
// destroyed after it.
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
            // Columns are separated by '|': the room name, then an area with a decimal comma; e.g.
            // e = 2, r = 5 gives "Raum 2.5|5,50".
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
        // Destroying the 10,000-item tree is kept out of the measured time.
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListViewTreeBuild)->Unit(benchmark::kMillisecond);

void BM_ListViewTreeLayoutAllOpen(benchmark::State &state)
{
    auto b = baue();
    // The tree is expanded once, untimed, so each round measures only a full relayout of the
    // opened tree.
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
    // The result is discarded; the call sits before the loop, so whatever work it does stays out
    // of the timed rounds.
    b->view.ContentHeight();
    const int last = b->view.ItemCount() - 1;
    for (auto _ : state) {
        // Resetting to row 0 is untimed, so each round times only the jump to the last row;
        // TopIndex is read afterwards so the scroll position is used.
        state.PauseTiming();
        b->view.SetItemIndex(0);
        state.ResumeTiming();
        b->view.SetItemIndex(last);
        benchmark::DoNotOptimize(b->view.TopIndex());
    }
}
BENCHMARK(BM_ListViewTreeSelectLast)->Unit(benchmark::kMillisecond);

// A window of 800 x 600.
struct Screen
{
    BenchHost host{QSize(800, 600)};
    ListViewCore view{host};
};

// Five columns: text, number, date, number, text.
std::unique_ptr<Screen> screen(tmylisttype Typ)
{
    auto s = std::make_unique<Screen>();
    s->view.SetTyp(Typ);
    s->view.Columns().Add(QStringLiteral("Raum"), 200, -1, QStringLiteral("t"));
    s->view.Columns().Add(QStringLiteral("Fläche"), 80, -1, QStringLiteral("z"));
    s->view.Columns().Add(QStringLiteral("Datum"), 120, -1, QStringLiteral("d"));
    s->view.Columns().Add(QStringLiteral("Last"), 80, -1, QStringLiteral("z"));
    s->view.Columns().Add(QStringLiteral("Bemerkung"), 100, -1, QStringLiteral("t"));
    // 4 is the zero-based index of the last column, Bemerkung.
    s->view.SpalteVariabel = 4;
    return s;
}

QString row(int I)
{
    return QStringLiteral("Raum %1|%2,5|%3.%4.2024 %5:%6|%7|Bemerkung %8")
            .arg((I * 7919) % 10007)
            .arg((I * 37) % 1000)
            .arg(1 + I % 28, 2, 10, QLatin1Char('0'))
            .arg(1 + I % 12, 2, 10, QLatin1Char('0'))
            .arg(I % 24, 2, 10, QLatin1Char('0'))
            .arg(I % 60, 2, 10, QLatin1Char('0'))
            .arg((I * 13) % 5000)
            .arg(I);
}

std::unique_ptr<Screen> flatScreen()
{
    auto s = screen(myListNormal);
    for (int i = 0; i < 10000; ++i) {
        s->view.AddItem(row(i));
    }
    return s;
}

std::unique_ptr<Screen> treeScreen()
{
    auto s = screen(myListTree);
    for (int e = 0; e < kEtagen; ++e) {
        // Floor names are permuted by (e * 31) % 100; since 31 and 100 share no factor, each name
        // from 0 to 99 appears exactly once, but out of order.
        tmylistitem *etage = s->view.AddItem(QStringLiteral("Etage %1").arg((e * 31) % kEtagen));
        for (int r = 0; r < kRaeume; ++r) {
            s->view.AddChildItem(etage, row(e * kRaeume + r));
        }
    }
    s->view.ExpandAll();
    return s;
}

// Layout and paint of one screen; the argument 1 selects the last row first.
void paintScreen(benchmark::State &state, Screen &s)
{
    // The second PreparePaint follows the optional selection, so the image is sized from the view
    // as it stands after that selection.
    s.view.PreparePaint();
    if (state.range(0) == 1) {
        s.view.SetItemIndex(s.view.ItemCount() - 1);
    }
    s.view.PreparePaint();
    QImage image(s.view.PaintSize(), QImage::Format_RGB32);
    // The canvas takes ownership of the painter through the unique_ptr, and the one image is
    // reused by every round.
    TCanvasOri canvas(std::make_unique<QPainter>(&image));
    for (auto _ : state) {
        s.view.LayoutChanged(true);
        s.view.PreparePaint();
        s.view.Paint(canvas);
        benchmark::DoNotOptimize(s.view.BottomIndex());
    }
}

void BM_ListViewPaintFlat(benchmark::State &state)
{
    auto s = flatScreen();
    paintScreen(state, *s);
}
BENCHMARK(BM_ListViewPaintFlat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListViewPaintTree(benchmark::State &state)
{
    auto s = treeScreen();
    paintScreen(state, *s);
}
BENCHMARK(BM_ListViewPaintTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Sorting by column 0 (text), 1 (number) or 2 (date), alternately up and down.
void sortScreen(benchmark::State &state, Screen &s)
{
    // The sort column is set once. Each round flips the direction, so every round sorts the
    // previous round's result into the opposite order.
    s.view.SetSortSpalte(int(state.range(0)));
    for (auto _ : state) {
        s.view.SetSortUp(!s.view.SortUp());
        s.view.SortByColumn(false);
        benchmark::DoNotOptimize(s.view.ItemIndex());
    }
}

void BM_ListViewSortFlat(benchmark::State &state)
{
    auto s = flatScreen();
    sortScreen(state, *s);
}
BENCHMARK(BM_ListViewSortFlat)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ListViewSortTree(benchmark::State &state)
{
    auto s = treeScreen();
    sortScreen(state, *s);
}
// For the tree, only the text column is sorted.
BENCHMARK(BM_ListViewSortTree)->Arg(0)->Unit(benchmark::kMillisecond);

// What the city box's drop-down does when it opens, without its window: the five columns of
// its header, one row per city, the row of the field's text selected, the columns fitted to
// their contents and the window placed.
void BM_ComboDropDownCities(benchmark::State &state)
{
    QStringList items;
    for (const tStadt &stadt : LiesStaedteTabelle()) {
        items.append(StadtZeilenText(stadt));
    }
    // The field text is the first '|' field of the row at kStandardStadt; QList::value returns an
    // empty string if that index is out of range.
    const QString fieldText = items.value(kStandardStadt).section(u'|', 0, 0);
    BenchHost host(QSize(400, 600));
    ListViewCore view(host);
    view.SpalteVariabel = 0;
    for (auto _ : state) {
        // Each round starts from an empty view, so header parsing, row building, selection and
        // column fitting are all timed.
        view.ClearItems();
        view.Columns().Clear();
        for (const ComboColumn &c : comboColumnsOfKopfZeile(
                     QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"))) {
            tMyColumn *column = view.Columns().Add();
            column->SetCaption(c.Caption);
            // Only EditAlignment::Right maps to right justification; every other alignment becomes
            // left-justified.
            column->SetAlignment(c.Alignment == EditAlignment::Right ? taRightJustify
                                                                     : taLeftJustify);
        }
        const QList<ComboRow> rows = comboRows(items, false);
        for (const ComboRow &row : rows) {
            view.AddItem(QString())->SetText(row.Text);
        }
        view.SetItemIndex(comboSelectedRow(rows, fieldText));
        ComboDropDownMeasures m;
        m.Field = QRect(100, 200, 200, 21);
        m.Screen = QRect(0, 0, 1920, 1080);
        m.HeaderHeight = view.HeaderHeight();
        m.LineHeight = view.LineHeight();
        m.ItemCount = int(items.size());
        // The fitted width joins the field rectangle, a 1920 x 1080 screen, the header and line
        // heights and the row count as inputs to the placement.
        m.FittedWidth = view.FitColumns(-30, 1);
        benchmark::DoNotOptimize(comboDropDownRect(m));
    }
    state.counters["cities"] = double(items.size());
}
BENCHMARK(BM_ComboDropDownCities)->Unit(benchmark::kMillisecond);

// The city box's drop-down opened and closed on a shown form (offscreen): rows, columns,
// fitting, placing and showing the popup window.
void BM_ComboDropDownWidget(benchmark::State &state)
{
    QStringList items;
    for (const tStadt &stadt : LiesStaedteTabelle()) {
        items.append(StadtZeilenText(stadt));
    }
    TMyForm form;
    form.setGeometry(0, 0, 600, 400);
    auto *city = new TMyComboBox(&form);
    city->setGeometry(80, 20, 200, 20);
    city->SetKopfZeile(QStringLiteral("Stadt|-Längengrad|-Breitengrad|-GMT|-Höhe über NN"));
    city->SetItems(items);
    city->SetItemIndex(kStandardStadt);
    // The form is shown once before the loop, so each round opens and closes the popup of a
    // visible combo box.
    form.show();
    for (auto _ : state) {
        city->DropDown();
        city->CloseUp();
    }
    state.counters["cities"] = double(items.size());
}
BENCHMARK(BM_ComboDropDownWidget)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frigano
