// One month of the game and a whole default game, engine only, every automatic department on.
#include <benchmark/benchmark.h>

#include <optional>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "savefile/savefile.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"

namespace {

gh::Game newAutomaticGame(std::uint64_t seed) {
    gh::Game game{gh::Random(seed)};
    gh::startUp(game);
    (void)gh::newGameStart(game, gh::NewGameChoices{"ベンチ自動車"});
    game.autoSwitch.fill(true);
    return game;
}

// A month of the second year, after the game has settled in: the state is copied before each month
// so every iteration plays the same month. The benchmark's copy is made and freed outside the
// timing, so the figure is the month alone, with what the month itself keeps and frees to be played
// whole or not at all.
void BM_OneMonth(benchmark::State& state) {
    gh::Game game = newAutomaticGame(42);
    gh::ScriptedTurnHost host;
    try {
        for (int month = 0; month < 18; ++month) gh::playTurn(game, host);
    } catch (const gh::TurnError& error) {
        state.SkipWithError(error.what());
        return;
    }
    std::optional<gh::Game> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.emplace(game);
        state.ResumeTiming();
        benchmark::DoNotOptimize(gh::playTurn(*copy, host));
        state.PauseTiming();
        copy.reset();
        host.reports.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneMonth)->Unit(benchmark::kMicrosecond);

// The check that ends every month, every figure the game file holds against the file's bounds:
// arg 0 looks at every row, arg 1 only at the rows the month wrote, as a month does. Part of
// BM_OneMonth; alone, it shows what the month pays for a game that can always be saved.
void BM_FigureBoundsOfAMonth(benchmark::State& state) {
    gh::Game game = newAutomaticGame(42);
    gh::ScriptedTurnHost host;
    gh::Game played;
    try {
        for (int month = 0; month < 18; ++month) gh::playTurn(game, host);
        played = game;
        gh::playTurn(played, host);
    } catch (const gh::TurnError& error) {
        state.SkipWithError(error.what());
        return;
    }
    const gh::Game* pressed = state.range(0) ? &game : nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(gh::unstorableFigure(played, pressed));
}
BENCHMARK(BM_FigureBoundsOfAMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole default game: the first turn and twelve years of months, played to the end even where the
// unattended company goes bankrupt on the way. The new game is made and freed outside the timing.
void BM_WholeDefaultGame(benchmark::State& state) {
    std::optional<gh::Game> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(newAutomaticGame(42));
        gh::ScriptedTurnHost host;
        state.ResumeTiming();
        try {
            for (int month = 0; month < 1 + 12 * 12; ++month) benchmark::DoNotOptimize(gh::playTurn(*game, host));
        } catch (const gh::TurnError& error) {
            state.SkipWithError(error.what());
            return;
        }
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeDefaultGame)->Unit(benchmark::kMillisecond);

}  // namespace
