// Every game the player holds can be saved: a month whose result holds a figure beyond the game
// file's bounds is not played, and the game stays as it was before the press.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/market_figures.h"
#include "core/numtext.h"
#include "savefile/game_file.h"
#include "savefile/savefile.h"
#include "talent/person.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn_fixture.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

using namespace gh;

namespace {

// A game in May of year 1: no year-end and no yearly growth in the next months.
Game gameInMay(std::uint64_t seed) {
    Game game = test::turnGame(seed);
    ScriptedTurnHost host;
    while (game.panel.currentMonth != "5") playTurn(game, host);
    return game;
}

bool saves(const Game& game) {
    try {
        encodeGame(game);
        return true;
    } catch (const savefile::GameFileError&) {
        return false;
    }
}

// The month is refused with a message that names the figure, and the game is exactly as before. Its
// report is not shown: the player reads none of a month that is not kept.
void expectRefusedMonth(Game& game, ScriptedTurnHost& host, const std::string& names, const std::string& why) {
    const Game before = game;
    const std::size_t reports = host.reports.size();
    try {
        playTurn(game, host);
        ADD_FAILURE() << why << ": the month was played";
    } catch (const TurnError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("この月は進めませんでした"), std::string::npos) << why << ": " << message;
        EXPECT_NE(message.find(names), std::string::npos) << why << ": " << message;
        // The figure is named as the save names it, and no English name of a part of the month.
        EXPECT_EQ(message.find("end of turn"), std::string::npos) << why << ": " << message;
    }
    EXPECT_TRUE(game == before) << why;
    EXPECT_EQ(host.reports.size(), reports) << why;
}

}  // namespace

// The calendar stops at the last year the game file holds. A played game saved in November of the
// year before opens, and every month up to that December plays, the automatic new car included,
// whose project may fall due after it; the month that would raise the year past it is not played,
// and the game stays as it was and can be saved.
TEST(MonthFileLimits, TheYearGoesNoFurtherThanTheFileHoldsIt) {
    Game played = gameInMay(23);
    played.autoSwitch.fill(true);
    played.autoLevel[static_cast<int>(Department::NewCar)] = 10;  // a new car every month
    const double lastYear = static_cast<double>(savefile::limit::Year.maximum);
    played.panel.yearNumber = cellText(lastYear - 1);
    played.panel.currentMonth = "11";
    Game game = test::turnGame(24);
    decodeGameInto(game, encodeGame(played));

    ScriptedTurnHost host;
    const int projects = game.developmentQueue.rows();
    ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
    const Grid& queue = game.developmentQueue;
    ASSERT_GT(queue.rows(), projects) << "the automatic new car started a project";
    // A project started in November falls due in a later year: here the last one or one past it.
    EXPECT_GE(queue.number(queue.rows() - 1, project::DueYear), lastYear);
    for (int month = 12; month <= 23; ++month) ASSERT_EQ(playTurn(game, host), TurnOutcome::Played) << month;
    EXPECT_EQ(game.panel.yearNumber, cellText(lastYear));
    EXPECT_EQ(game.panel.currentMonth, "12");
    EXPECT_TRUE(saves(game));

    expectRefusedMonth(game, host, "年が上限", "the December of the last year");
    EXPECT_TRUE(saves(game));
}

// The months divide by a car's price and by its units of the month before. A figure at the smallest
// magnitude the file holds leaves room for that: a year of months after it stays within the bounds.
TEST(MonthFileLimits, AFileWithAFigureAtTheSmallestBoundPlaysOn) {
    struct Case { const char* why; int company; int column; };
    const Case cases[] = {
        {"the player's car's units of December", PlayerCompany, model::monthUnits(12)},
        {"a rival car's units of December", 6, model::monthUnits(12)},
        {"the player's car's price", PlayerCompany, model::Price},
        {"a rival car's price", 8, model::Price},
    };
    Game january = gameInMay(24);
    ScriptedTurnHost host;
    while (january.panel.currentMonth != "1") playTurn(january, host);
    for (const Case& c : cases) {
        Game game = january;
        game.modelTable(c.company).setNumber(1, c.column, savefile::SmallestFigure);
        ASSERT_TRUE(saves(game)) << c.why;
        try {
            for (int month = 1; month <= 12; ++month) ASSERT_EQ(playTurn(game, host), TurnOutcome::Played) << c.why;
        } catch (const TurnError& error) {
            ADD_FAILURE() << c.why << ": " << error.what();
        }
        EXPECT_TRUE(saves(game)) << c.why;
    }
}

// A figure the save and the load accept, at the very bound, that the months would multiply past it.
TEST(MonthFileLimits, AFigureThatWouldGrowPastTheBoundStopsTheMonthAndTheGameStaysSavable) {
    struct Case { const char* why; void (*grow)(Game&); };
    const Case cases[] = {
        // The assets are the capital and the debt together.
        {"the player's capital and debt",
         [](Game& g) {
             g.sheet.setText(sheet::Capital, valueColumn(PlayerCompany), "1E+100");
             g.panel.totalDebt = "1E+100";
         }},
        {"a rival's capital and debt",
         [](Game& g) {
             g.sheet.setText(sheet::Capital, valueColumn(4), "1E+100");
             g.sheet.setText(sheet::TotalDebt, valueColumn(4), "1E+100");
         }},
    };
    for (const Case& c : cases) {
        Game game = gameInMay(21);
        ScriptedTurnHost host;
        c.grow(game);
        ASSERT_TRUE(saves(game)) << c.why;
        bool refused = false;
        for (int press = 0; press < 3 && !refused; ++press) {
            const Game before = game;
            const std::size_t reports = host.reports.size();
            try {
                playTurn(game, host);
            } catch (const TurnError& error) {
                refused = true;
                EXPECT_NE(std::string(error.what()).find("大きすぎます"), std::string::npos) << c.why << ": " << error.what();
                EXPECT_TRUE(game == before) << c.why;
                EXPECT_EQ(host.reports.size(), reports) << c.why << ": a report of the month not played";
            }
            EXPECT_TRUE(saves(game)) << c.why << ", press " << press;
        }
        EXPECT_TRUE(refused) << c.why;
    }
}

// A figure beyond the bounds that the month itself writes ends the month, named as the save names it.
TEST(MonthFileLimits, AFigureTheMonthWritesBeyondTheBoundsStopsIt) {
    // `names`: what the message says of the figure.
    struct Case { const char* why; void (*spoil)(Game&); const char* names; };
    const Case cases[] = {
        {"a rival's cumulative return", [](Game& g) { g.sheet.setText(sheet::CumulativeRoa, valueColumn(5), "2E+100"); },
         "会社データの数値"},
        // Ageing multiplies it by 0.97: still far below the smallest figure.
        {"the player's car's freshness", [](Game& g) { g.modelTable(1).setText(1, model::Freshness, "1E-300"); },
         "車種の数値"},
        // The rival's month copies it to the sheet, where the check meets it first.
        {"an ability on a rival's staff", [](Game& g) { g.staffList(2).setText(1, person::Ability, "-3E+100"); }, "-3E+100"},
    };
    for (const Case& c : cases) {
        Game game = gameInMay(22);
        ScriptedTurnHost host;
        c.spoil(game);
        EXPECT_FALSE(saves(game)) << c.why;
        expectRefusedMonth(game, host, c.names, c.why);
    }
}

// The check the months run names every figure the save refuses for its size, in every table the
// file holds, with the save's own words for it.
TEST(MonthFileLimits, TheCheckFindsEveryFigureTheSaveRefuses) {
    struct Case { const char* why; void (*spoil)(Game&); const char* names; };
    const Case cases[] = {
        {"a sheet value", [](Game& g) { g.sheet.setText(sheet::Cash, valueColumn(5), "2E+100"); }, "会社データの数値"},
        {"the league wins", [](Game& g) { g.sheet.setText(sheet::F1WinCountRow, sheet::F1WinCountCol, "1E-200"); },
         "会社データの文字"},
        {"a rival's engineers' ability", [](Game& g) { g.sheet.setText(sheet::EngineerAbility, textColumn(7), "1E+300"); },
         "会社データの文字"},
        {"a share price", [](Game& g) { g.sheet.setText(sheet::SharePrice, textColumn(10), "-1E-101"); }, "会社データの文字"},
        {"a rival car's freshness", [](Game& g) { g.modelTable(3).setText(1, model::Freshness, "1E-101"); }, "車種の数値"},
        {"a car's base cost", [](Game& g) { g.modelTable(1).setText(1, model::BaseUnitCost, "-1E+101"); }, "車種の文字"},
        {"a salary in the pool", [](Game& g) { g.talentPool.setText(7, person::Salary, "1E+101"); }, "給料"},
        {"an age in the pool", [](Game& g) { g.talentPool.setText(8, person::Age, "1E-150"); }, "年齢"},
        {"an ability on the player's staff", [](Game& g) { g.staffList(1).setText(1, person::Ability, "5E+100"); }, "能力"},
        {"a panel figure", [](Game& g) { g.panel.brandPower = "1E+120"; }, "会社の状況"},
        {"a statement figure", [](Game& g) { g.playerStatement.setText(2, 3, "1E-320"); }, "決算"},
        {"the demand factor", [](Game& g) { g.marketFigures.setText(figures::DemandFactorRow, figures::DemandFactorCol, "1E+200"); },
         "市場"},
        {"a project's target", [](Game& g) {
             g.developmentQueue.addRow({"新型", "1E+150", "6", "3", "5", ""});
         }, "開発中の車の数値"},
        {"season points", [](Game& g) {
             ensureLeagueTables(g);
             g.f1Season.setText(season::SeasonTotal, 4, "1.5E+100");
         }, "裏F1のポイント"},
    };
    for (const Case& c : cases) {
        Game game = gameInMay(22);
        ASSERT_EQ(unstorableFigure(game), std::nullopt) << c.why;
        c.spoil(game);
        EXPECT_FALSE(saves(game)) << c.why;
        const std::optional<std::string> problem = unstorableFigure(game);
        ASSERT_TRUE(problem.has_value()) << c.why;
        EXPECT_NE(problem->find(c.names), std::string::npos) << c.why << ": " << *problem;
    }
}
