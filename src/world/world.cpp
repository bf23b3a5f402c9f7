// Placeholder builders: right shapes, no content yet.
#include "world/world.h"

#include "core/game.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
// sheetBuilt is set only after the grid of sheet::Rows by sheet::Cols is in place, so a check of
// the flag finds a sheet of the full shape.
void buildCompanySheet(Game& game) {
    game.sheet = Grid(sheet::Rows, sheet::Cols);
    game.sheetBuilt = true;
}
void stockSeed(Game&) {}
// Every model table and the development queue start at two rows; modelTablesBuilt is set only once
// all of them are assigned.
void buildModelTables(Game& game) {
    for (auto& table : game.modelTables) table = Grid(2, model::Cols);
    game.developmentQueue = Grid(2, project::Cols);
    game.modelTablesBuilt = true;
}
void ensureLeagueTables(Game& game) {
    // An early return keeps tables already built, with their contents, untouched.
    if (game.leagueBuilt) return;
    game.f1Teams = Grid(team::Rows, team::Cols);
    for (auto& r : game.f1Races) r = Grid(race::Rows, race::Cols);
    game.f1Season = Grid(season::Rows, season::Cols);
    game.leagueBuilt = true;
}
}  // namespace gh
