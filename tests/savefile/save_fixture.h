#pragma once
// Games worth saving for the save and load tests: a new game, and one with something in every table
// the file holds (projects, unassigned staff, switches, odd texts and figures).
#include <cstdint>
#include <string>

#include "core/game.h"
#include "support/new_game.h"
#include "talent/person.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh::test {

inline Game savableNewGame(std::uint64_t seed = 7) {
    return newGame(seed);
}

inline Game richGame(std::uint64_t seed = 11) {
    Game game = savableNewGame(seed);
    // Texts at the record's limit: 23 half-width katakana are 23 bytes, 11 kanji 22.
    std::string katakana23;
    for (int i = 0; i < 23; ++i) katakana23 += "ｱ";
    game.talentPool.setText(0, person::PersonName, katakana23);
    game.talentPool.setText(1, person::PersonName, "*一二三四五六七八九十");
    game.talentPool.setText(2, person::Age, "");
    game.talentPool.setNumber(3, person::Salary, 1.0 / 3);
    game.talentPool.setNumber(4, person::Ability, 123456789);
    game.staffList(3).setRows(1);  // a rival without staff
    game.staffList(1).addRow({"@作った人", "99", "12.5", "", "30"});
    game.modelTable(4).setRows(1);  // a rival without models
    Grid& models = game.modelTable(1);
    models.addRow();
    int added = models.rows() - 1;
    for (int col = 0; col < models.cols(); ++col) models.setText(added, col, models.text(1, col));
    models.setText(added, model::ModelName, "ｽﾎﾟｰﾂ");
    models.setText(added, model::LaunchDate, "3年5月");
    models.setNumber(added, model::Freshness, 0.97);
    game.developmentQueue.addRow({"新型車", "80", "12", "3", "5", "山田"});
    game.developmentQueue.addRow({"改良車", "60.5", "8", "2", "11", ""});
    game.unassignedStaff = {"社員1-2", "社員1-3", "a"};

    game.panel.cash = "-123.456";
    game.panel.currentMonth = "5";
    game.panel.yearNumber = "3";
    game.panel.interestRate = "4.25";
    game.panel.newCarManagerName = "新車担当";
    game.panel.newCarManagerAbility = "71";
    game.panel.modelChangeManagerName = "変更担当";
    game.panel.modelChangeManagerAbility = "52";
    game.panel.salesManagerName = "";
    game.panel.brandExpense = "200";
    game.panel.applicantName = "応募者";

    game.playerStatement.setText(1, 11, "12345");
    game.playerStatement.setText(8, 10, "ｷｬﾌﾟｼｮﾝ");
    game.autoSwitch = {true, false, true, false, false, false, false, true, false, false, true};
    game.autoLevel = {10, 0, 3, 5, 5, 7, 5, 5, 1, 5, 9};

    ensureLeagueTables(game);
    game.f1Season.setNumber(1, 1, 10);
    game.f1Season.setText(2, 3, "");
    game.f1Season.setNumber(season::SeasonTotal, 1, 10);
    return game;
}

}  // namespace gh::test
