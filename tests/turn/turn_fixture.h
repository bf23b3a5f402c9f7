#pragma once
// A seeded new game as the new-game dialog leaves it, ready for its first turn.
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/market_figures.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// A new game as start-up and the new-game dialog leave it: difficulty 1 to 5 (4 is the default).
inline Game turnGame(std::uint64_t seed, int marketSize = 1000, int difficulty = 4) {
    Game game{Random(seed)};
    startUp(game);
    NewGameChoices choices{"テスト自動車", marketSize, difficulty};
    if (auto refusal = newGameStart(game, choices)) throw std::logic_error(*refusal);
    return game;
}

}  // namespace gh::test
