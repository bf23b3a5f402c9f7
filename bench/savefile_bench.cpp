/*
 * Times saving and loading a fully populated new game through a file in the system's temporary
 * directory. Both benchmarks build the game the same way, outside the timed loop. The load
 * benchmark saves once before its loop, so every iteration reads the file that single save wrote.
 * A failed save or load skips the run with its message.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "savefile/savefile.h"
#include "talent/person.h"

namespace {

// A new game with its full pool of persons, the bulk of every game file. Persons the talent
// builder leaves without figures get some, so the game can be saved.
gh::Game startedGame() {
    gh::Game game{gh::Random(2024)};
    gh::startUp(game);
    (void)gh::newGameStart(game, {"ギア自動車", gh::DefaultMarketSize, gh::DefaultDifficulty});
    auto fill = [](gh::Grid& list, int first) {
        for (int row = first; row < list.rows(); ++row) {
            if (list.text(row, gh::person::PersonName).empty()) list.setText(row, gh::person::PersonName, "山田太郎");
            if (list.text(row, gh::person::Ability).empty()) list.setNumber(row, gh::person::Ability, 50);
            if (list.text(row, gh::person::Salary).empty()) list.setNumber(row, gh::person::Salary, 1.5);
        }
    };
    // Staff lists are filled from row 1 and the pool from row 0, so row 0 of every staff list is
    // left untouched.
    for (auto& list : game.staffLists) fill(list, 1);
    fill(game.talentPool, 0);
    return game;
}

void BM_SaveGame(benchmark::State& state) {
    gh::Game game = startedGame();
    auto path = (std::filesystem::temp_directory_path() / "gearhaven-bench-save.ghv").string();
    for (auto _ : state) {
        auto outcome = gh::saveGame(game, path);
        if (!outcome) state.SkipWithError(outcome.message.c_str());
    }
    // The file is removed only after every iteration has run.
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    gh::Game game = startedGame();
    auto path = (std::filesystem::temp_directory_path() / "gearhaven-bench-load.ghv").string();
    if (!gh::saveGame(game, path)) state.SkipWithError("save failed");
    for (auto _ : state) {
        // Each iteration loads the one file written before the loop into the same game object.
        auto outcome = gh::loadGame(game, path);
        if (!outcome) state.SkipWithError(outcome.message.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
