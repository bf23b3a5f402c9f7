/*
 * Times one round trip of a number to its cell text and back, each iteration.
 */
#include <benchmark/benchmark.h>

#include "core/numtext.h"

static void BM_CellTextRoundTrip(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        auto text = gh::cellText(value);
        benchmark::DoNotOptimize(gh::parseCellNumber(text));
    }
}
BENCHMARK(BM_CellTextRoundTrip);
