/*
 * Builds a Game whose market tables are filled in enough for the world's month phases to run, with
 * helpers that append staff and model rows to one company's tables and read names, log lines and
 * sheet cells back. Tests call marketWorld first and then add rows. Every table starts with only
 * row 0, so data rows begin at 1, and a table whose rows() is 1 holds nobody. Random draws come
 * only from the list passed in, in order.
 */
#pragma once
// A small world for the world's month: every table the step touches, zero-filled, with only the
// persons and models a test adds, and a calendar the test chooses.
#include <map>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/market_figures.h"
#include "talent/person.h"
#include "turn/display_tables.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// Copied as text into the panel's year, current month and played month.
struct WorldCalendar {
    std::string year = "2";
    std::string currentMonth = "6";  // the month after the played one: "1" is the turn that plays December
    std::string playedMonth = "5";
};

inline Game marketWorld(std::vector<float> draws, const WorldCalendar& calendar = {}) {
    Game game{Random::scripted(std::move(draws))};
    game.sheet = Grid(sheet::Rows, sheet::Cols);
    for (int company = 1; company <= CompanyCount; ++company) {
        game.sheet.setText(sheet::CompanyName, valueColumn(company), "社" + std::to_string(company));
        // Every value row from 1 onward is zero-filled before the specific figures, so each of
        // these cells parses as a number.
        for (int row = 1; row < sheet::Rows; ++row) game.sheet.setText(row, valueColumn(company), "0");
        game.sheet.setText(sheet::Capital, valueColumn(company), "3000");
        game.sheet.setText(sheet::StoreCount, valueColumn(company), "100");
        game.sheet.setText(sheet::SalespersonCount, valueColumn(company), "1000");
        game.sheet.setText(sheet::BrandExpense, valueColumn(company), "1000");
    }
    game.sheetBuilt = true;
    // One row per table: the row that data rows follow. This is why namesOf starts at row 1 and
    // why rows() of 1 means empty.
    for (Grid& list : game.staffLists) list = Grid(1, person::Cols);
    for (Grid& models : game.modelTables) models = Grid(1, model::Cols);
    game.modelTablesBuilt = true;
    game.f1Season = Grid(season::Rows, season::Cols);
    game.leagueBuilt = true;
    game.marketFigures = Grid(figures::Rows, figures::Cols);
    // The market size that the demand factor is measured against. The demand tests' limit of 800
    // cars per unit of size gives 800000 here.
    game.marketFigures.setText(figures::MarketSizeRow, figures::MarketSizeCol, "1000");
    game.filteredModels = Grid(1, listing::Cols);
    game.allModels = Grid(1, listing::Cols);
    game.panel.yearNumber = calendar.year;
    game.panel.currentMonth = calendar.currentMonth;
    game.panel.playedMonth = calendar.playedMonth;
    // Every post filled, so no advice line appears unless a test asks for one.
    for (std::string* name : {&game.panel.salesManagerName, &game.panel.brandManagerName, &game.panel.productionManagerName,
                              &game.panel.techManagerName, &game.panel.financeManagerName, &game.panel.f1ManagerName})
        *name = "任命済";
    return game;
}

inline void addPerson(Game& game, int company, const std::string& name, const std::string& ability = "30",
                      const std::string& salary = "6", const std::string& age = "40") {
    // Columns in the order name, ability, salary, an empty cell, age. The merger tests read salary
    // and age back through person::Salary and person::Age.
    game.staffList(company).addRow({name, ability, salary, "", age});
}

inline void addStaff(Game& game, int company, int persons, const std::string& prefix = "人") {
    // Names are the prefix followed by 1, 2 and so on, such as 人1 and 人2.
    for (int i = 1; i <= persons; ++i) addPerson(game, company, prefix + std::to_string(i));
}

// A model on sale with plain figures; `cells` overrides columns by number.
inline void addModel(Game& game, int company, const std::string& name, const std::map<int, std::string>& cells = {}) {
    // Every column starts as "0". The plain figures are then set, and six columns are emptied.
    std::vector<std::string> row(model::Cols, "0");
    row[model::ModelName] = name;
    row[model::Price] = "200";
    row[model::UnitCost] = "150";
    row[model::Popularity] = "40";
    row[model::Category] = "普通車";
    row[model::Generation] = "1";
    row[model::Freshness] = "1";
    for (int col : {model::LaunchDate, model::UnitOverhead, model::UnitCostExact, model::BaseUnitCost,
                    model::ModelSpare1, model::ModelSpare2})
        row[col] = "";
    // Overrides are applied last, so they can replace any default, including the emptied columns.
    for (const auto& [col, text] : cells) row[col] = text;
    game.modelTable(company).addRow(std::move(row));
}

// Starts at row 1, leaving out row 0.
inline std::vector<std::string> namesOf(const Grid& table, int col = 0) {
    std::vector<std::string> names;
    for (int row = 1; row < table.rows(); ++row) names.push_back(table.text(row, col));
    return names;
}

inline std::vector<std::string> logTexts(const Game& game) {
    std::vector<std::string> texts;
    for (const LogLine& line : game.messageLog) texts.push_back(line.text);
    return texts;
}

// Reads a company's value column on the sheet.
inline std::string cell(const Game& game, int row, int company) { return game.sheet.text(row, valueColumn(company)); }

}  // namespace gh::test
