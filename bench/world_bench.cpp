#include <benchmark/benchmark.h>

#include "core/game.h"
#include "world/world.h"

// The world tables a new game starts from, without the talent pool: sheet, share prices, model
// tables and queue, and the league tables of the first turn.
static void BM_WorldTables(benchmark::State& state) {
    for (auto _ : state) {
        gh::Game game{gh::Random(7)};
        gh::buildCompanySheet(game);
        gh::stockSeed(game);
        gh::buildModelTables(game);
        gh::ensureLeagueTables(game);
        benchmark::DoNotOptimize(game.f1Teams);
    }
}
BENCHMARK(BM_WorldTables)->Unit(benchmark::kMicrosecond);
