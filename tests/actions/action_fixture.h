#pragma once
// A new game with a few more cars of the player, for the car and staff commands.
#include <string>
#include <vector>

#include "core/game.h"
#include "../support/new_game.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// Appends a car to the player's table and car list with the given freshness and figures.
inline void addOwnCar(Game& game, const std::string& name, const std::string& freshness,
                      const std::string& price = "200", const std::string& adBudget = "25",
                      const std::string& category = "普通車") {
    std::vector<std::string> cells(model::Cols, "0");
    cells[model::ModelName] = name;
    cells[model::Price] = price;
    cells[model::UnitCost] = "130";
    cells[model::AdBudget] = adBudget;
    cells[model::Category] = category;
    cells[model::Freshness] = freshness;
    for (int col = model::LaunchDate; col < model::Cols; ++col) cells[static_cast<std::size_t>(col)].clear();
    game.modelTable(PlayerCompany).addRow(std::move(cells));
    game.ownModelList.push_back(name);
}

inline void addProject(Game& game, const std::string& name, const std::string& manager,
                       const std::string& year = "3", const std::string& month = "5") {
    std::vector<std::string> cells(project::TableCols);
    cells[project::ModelName] = name;
    cells[project::TargetPopularity] = "50";
    cells[project::DevelopmentMonths] = "6";
    cells[project::DueYear] = year;
    cells[project::DueMonth] = month;
    cells[project::ProjectManager] = manager;
    game.developmentQueue.addRow(std::move(cells));
}

}  // namespace gh::test
