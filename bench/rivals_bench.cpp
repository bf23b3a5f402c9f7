#include <benchmark/benchmark.h>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "rivals/rival_step.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"

// The eleven rivals' months (with the department update of every company) in the fifth year of a
// game, where they have launched and renewed models; the state is copied before each run so every
// iteration plays the same month.
static void BM_RivalMonthSteps(benchmark::State& state) {
    gh::Game game{gh::Random(23)};
    gh::startUp(game);
    (void)gh::newGameStart(game, {"ベンチ自動車"});
    game.autoSwitch.fill(true);
    gh::ScriptedTurnHost host;
    try {
        for (int month = 0; month < 1 + 12 * 4 + 3; ++month) gh::playTurn(game, host);
    } catch (const gh::TurnError& error) {
        state.SkipWithError(error.what());
        return;
    }
    // Only the tables the rivals' months touch are restored between runs: copying and freeing the
    // whole game (its pool of ten thousand people) would cost more than the months themselves.
    const gh::Game start = game;
    for (auto _ : state) {
        for (int company = 2; company <= 12; ++company) gh::rivalMonthStep(game, company);
        benchmark::DoNotOptimize(game.sheet);
        state.PauseTiming();
        game.sheet = start.sheet;
        game.modelTables = start.modelTables;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RivalMonthSteps)->Unit(benchmark::kMicrosecond);
