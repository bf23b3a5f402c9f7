#pragma once
// A small world for the staff step: every table the step touches, with only the rows a test adds.
#include <string>
#include <vector>

#include "core/game.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// The calendar shows the month after the one being played: "1" is the turn that plays December.
inline Game staffWorld(std::vector<float> draws, const std::string& currentMonth = "5",
                       const std::string& yearNumber = "1") {
    Game game{Random::scripted(std::move(draws))};
    game.sheet = Grid(sheet::Rows, sheet::Cols);
    for (int company = 1; company <= CompanyCount; ++company)
        for (int row = 1; row < sheet::Rows; ++row) game.sheet.setText(row, valueColumn(company), "0");
    game.sheetBuilt = true;
    for (Grid& list : game.staffLists) list = Grid(1, person::Cols);
    game.talentPool = Grid(0, person::Cols, 0, 0);
    game.talentBuilt = true;
    for (Grid& models : game.modelTables) models = Grid(1, model::Cols);
    game.developmentQueue = Grid(2, project::Cols);
    game.modelTablesBuilt = true;
    game.panel.currentMonth = currentMonth;
    game.panel.yearNumber = yearNumber;
    return game;
}

inline void addPerson(Grid& people, const std::string& name, const std::string& ability = "30",
                      const std::string& salary = "5", const std::string& age = "40") {
    people.addRow({name, ability, salary, "", age});
}

// Fills the pool with persons who all have an age, so the age fill draws nothing for them.
inline void fillPool(Game& game, int persons) {
    for (int i = 0; i < persons; ++i)
        addPerson(game.talentPool, "pool" + std::to_string(i), std::to_string(10 + i), "3", "30");
}

inline std::vector<std::string> logTexts(const Game& game) {
    std::vector<std::string> texts;
    for (const LogLine& line : game.messageLog) texts.push_back(line.text);
    return texts;
}

}  // namespace gh::test
