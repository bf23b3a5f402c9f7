#include <benchmark/benchmark.h>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "staff/staff_step.h"

namespace {
gh::Game startedGame() {
    gh::Game game{gh::Random(11)};
    gh::startUp(game);
    (void)gh::newGameStart(game, {"ベンチ自動車"});
    game.panel.currentMonth = "5";
    game.panel.yearNumber = "3";
    gh::staffMonthStep(game);  // the first step fills every empty age; later months do not
    return game;
}
}  // namespace

// An ordinary month of the staff step on a full pool: cost decay, the retirement and age scans of
// every list and of the whole pool, the tips and the rivals' hiring.
static void BM_StaffMonthStep(benchmark::State& state) {
    gh::Game game = startedGame();
    for (auto _ : state) {
        if (game.talentPool.rows() < 5000) {
            state.PauseTiming();
            game = startedGame();
            state.ResumeTiming();
        }
        game.messageLog.clear();
        gh::staffMonthStep(game);
    }
}
BENCHMARK(BM_StaffMonthStep)->Unit(benchmark::kMicrosecond);
