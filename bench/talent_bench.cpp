#include <benchmark/benchmark.h>

#include "core/game.h"
#include "lifecycle/start_up.h"
#include "talent/talent.h"

// The pool of 10001 persons with its 50,506 draws, the name tables and the deal of 120 staff.
static void BM_TalentTables(benchmark::State& state) {
    for (auto _ : state) {
        gh::Game game{gh::Random(7)};
        gh::buildTalentTables(game);
        gh::dealStaff(game);
        benchmark::DoNotOptimize(game.talentPool);
    }
}
BENCHMARK(BM_TalentTables)->Unit(benchmark::kMillisecond);

// Everything start-up builds before the new-game dialog: the sheet, the share prices, the talent
// tables and the deal, the model tables, the main window's lists.
static void BM_StartingWorld(benchmark::State& state) {
    for (auto _ : state) {
        gh::Game game{gh::Random(7)};
        gh::startUp(game);
        benchmark::DoNotOptimize(game.talentPool);
    }
}
BENCHMARK(BM_StartingWorld)->Unit(benchmark::kMillisecond);
