#pragma once
// A seeded new game as the new-game dialog leaves it, ready for its first turn.
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/market_figures.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "talent/person.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// While the talent builder still leaves the staff lists and the pool empty, give them plain persons
// so that a turn has someone to read. Built tables are left as they are.
inline void fillPlaceholderPerson(Grid& staff, int r, const std::string& name) {
    staff.setText(r, person::PersonName, name);
    staff.setText(r, person::Ability, std::to_string(10 + r % 50));
    staff.setText(r, person::Salary, "1");
    staff.setText(r, person::Age, std::to_string(20 + r % 40));
}

inline void fillPlaceholderStaff(Game& game) {
    for (int r = 0; r < game.talentPool.rows(); ++r)
        if (game.talentPool.isEmpty(r, person::Ability)) fillPlaceholderPerson(game.talentPool, r, "人材" + std::to_string(r));
    for (int company = 1; company <= CompanyCount; ++company) {
        Grid& staff = game.staffList(company);
        for (int r = 1; r < staff.rows(); ++r) {
            if (!staff.isEmpty(r, person::Ability)) continue;
            fillPlaceholderPerson(staff, r, "社員" + std::to_string(company) + "-" + std::to_string(r));
        }
    }
}

// A new game as start-up and the new-game dialog leave it: difficulty 1 to 5 (4 is the default).
inline Game turnGame(std::uint64_t seed, int marketSize = 1000, int difficulty = 4) {
    Game game{Random(seed)};
    startUp(game);
    fillPlaceholderStaff(game);
    NewGameChoices choices{"テスト自動車", marketSize, difficulty};
    if (auto refusal = newGameStart(game, choices)) throw std::logic_error(*refusal);
    return game;
}

}  // namespace gh::test
