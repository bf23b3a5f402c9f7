#pragma once
// A small world in which one rival runs its month and shows what its own settings do: six staff,
// no models until a test adds them, no debt and no interest, so that every figure a test reads
// follows from the few cells it sets.
#include <string>
#include <vector>

#include "core/game.h"
#include "support/model_row.h"
#include "talent/person.h"
#include "talent/talent.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// The six staff of the rival, most able first, as the world step leaves a list sorted.
inline const std::vector<std::pair<std::string, std::string>> SixStaff = {
    {"A", "90"}, {"B", "80"}, {"C", "70"}, {"D", "60"}, {"E", "50"}, {"F", "40"}};

// currentMonth is the month after the one played: "5" plays April, "1" plays December.
inline Game profileWorld(int company, std::vector<float> draws, int currentMonth = 5, int yearNumber = 1) {
    Game game{Random::scripted(std::move(draws))};
    Grid& s = game.sheet = Grid(sheet::Rows, sheet::Cols);
    for (int c = 1; c <= CompanyCount; ++c) {
        for (int row = 1; row < sheet::Rows; ++row) s.setText(row, valueColumn(c), "0");
        s.setText(sheet::EngineerAbility, textColumn(c), "0");
        s.setText(sheet::TechLevel, valueColumn(c), "10");
    }
    int v = valueColumn(company);
    s.setText(sheet::StoreCount, v, "100");
    s.setText(sheet::SalespersonCount, v, "1000");
    s.setText(sheet::ProductionCapacity, v, "10");
    s.setText(sheet::Assets, v, "3000");
    s.setText(sheet::Capital, v, "3000");
    s.setText(sheet::Cash, v, "2000");
    game.sheetBuilt = true;

    for (Grid& list : game.staffLists) list = Grid(1, person::Cols);
    for (const auto& [name, ability] : SixStaff) game.staffList(company).addRow({name, ability, "5", "", "40"});
    game.talentBuilt = true;
    for (Grid& models : game.modelTables) models = Grid(1, model::Cols);
    game.developmentQueue = Grid(2, project::Cols);
    game.modelTablesBuilt = true;
    ensureNameTables(game);

    game.panel.currentMonth = std::to_string(currentMonth);
    game.panel.playedMonth = std::to_string(currentMonth == 1 ? 12 : currentMonth - 1);
    game.panel.yearNumber = std::to_string(yearNumber);
    return game;
}

// A model whose sales factors other than its category are all 1: price and cost at the reference
// 400, popularity 100, no advertising.
inline void addModel(Game& game, int company, const std::string& category) {
    appendModel(game.modelTable(company),
                {.price = 400, .unitCost = 400, .popularity = 100, .adBudget = 0, .category = category});
}

inline double cell(const Game& game, int company, int row) { return game.sheet.number(row, valueColumn(company)); }
inline void setCell(Game& game, int company, int row, double value) {
    game.sheet.setNumber(row, valueColumn(company), value);
}

}  // namespace gh::test
