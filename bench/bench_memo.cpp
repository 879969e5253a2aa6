#include "controls/edit/logic/memotext.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace frigano {
namespace {

// A memo of Lines lines whose only hit stands in the last line.
QStringList memoLines(qsizetype Lines)
{
    QStringList lines(Lines, QStringLiteral("Raum 1.04, Wand Nord: 12,5 m² (k-Wert 0,35)"));
    lines.last() = QStringLiteral("Bemerkung: Ende der Liste");
    return lines;
}

// F3 through the whole memo: each line's first hit, from the top to the last line.
void BM_MemoFindNext(benchmark::State &state)
{
    const QStringList lines = memoLines(state.range(0));
    const QString text = QStringLiteral("ende");
    for (auto _ : state) {
        const auto hit = MemoFindNext(lines, text, 0, 0);
        benchmark::DoNotOptimize(hit);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MemoFindNext)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

// The length check of one change: the memo's text with CR LF, without its trailing breaks.
void BM_MemoLengthCheck(benchmark::State &state)
{
    const QString editorText = memoLines(state.range(0)).join(QLatin1Char('\n'))
                               + QStringLiteral("\n\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(MemoEditorTextLength(editorText) >= 10);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MemoLengthCheck)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

} // namespace
} // namespace frigano
