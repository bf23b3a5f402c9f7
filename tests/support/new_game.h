#pragma once
// A new game as start-up and the new-game dialog leave it, for scenario tests: the same two calls
// the program makes, so a test sees the filter lists, the main window's tables, the welcome lines
// and the recorded choices that a played game starts from.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"

namespace gh::test {

inline Game newGame(std::uint64_t seed, const std::string& companyName = "テスト自動車",
                    int marketSize = DefaultMarketSize, int difficulty = DefaultDifficulty) {
    Game game{Random(seed)};
    startUp(game);
    if (auto refusal = newGameStart(game, {companyName, marketSize, difficulty})) throw std::logic_error(*refusal);
    return game;
}

}  // namespace gh::test
