#pragma once
// A small world for the report's fills: the starting company sheet, twelve empty model tables and
// staff lists, the report tables as the window's creation leaves them, and a chosen calendar.
#include <string>
#include <vector>

#include "core/game.h"
#include "core/numtext.h"
#include "talent/person.h"
#include "turn/main_window_tables.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh::test {

inline Game reportGame(std::vector<float> draws, const std::string& currentMonth = "5",
                       const std::string& playedMonth = "4") {
    Game game{Random::scripted({})};
    buildCompanySheet(game);
    for (int company = 1; company <= CompanyCount; ++company)
        game.sheet.setText(sheet::CompanyName, valueColumn(company), "社" + std::to_string(company));
    initMainWindowTables(game);
    for (Grid& models : game.modelTables) models = Grid(1, model::Cols);
    for (Grid& staff : game.staffLists) staff = Grid(1, person::Cols);
    ensureReportTables(game);
    game.panel.currentMonth = currentMonth;
    game.panel.playedMonth = playedMonth;
    game.random = Random::scripted(std::move(draws));
    return game;
}

// A model row with every number column "0", then the given name, popularity, freshness and units
// of one calendar month.
inline void addModel(Game& game, int company, const std::string& name, double popularity = 10,
                     double freshness = 0.5, int month = 4, const std::string& units = "0") {
    Grid& models = game.modelTable(company);
    models.addRow();
    const int row = models.rows() - 1;
    for (int col = model::AnnualUnits; col <= model::monthUnits(12); ++col) models.setText(row, col, "0");
    models.setText(row, model::ModelName, name);
    models.setText(row, model::Category, "セダン");
    models.setNumber(row, model::Popularity, popularity);
    models.setNumber(row, model::Freshness, freshness);
    models.setText(row, model::monthUnits(month), units);
}

inline void addPerson(Game& game, int company, const std::string& name, double ability) {
    Grid& staff = game.staffList(company);
    staff.addRow({name, cellText(ability), "500", "", "40"});
}

}  // namespace gh::test
