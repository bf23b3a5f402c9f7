#pragma once
// A new game as start-up and the new-game dialog leave it, for scenario tests.
#include <string>

#include "core/game.h"
#include "talent/talent.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh::test {

inline Game newGame(std::uint64_t seed, const std::string& companyName = "テスト自動車") {
    Game game{Random(seed)};
    buildCompanySheet(game);
    stockSeed(game);
    buildTalentTables(game);
    dealStaff(game);
    buildModelTables(game);
    game.sheet.setText(sheet::CompanyName, valueColumn(PlayerCompany), companyName);
    game.modelTable(PlayerCompany).setText(1, model::ModelName, companyName);
    return game;
}

}  // namespace gh::test
