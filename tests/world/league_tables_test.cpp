#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "world/league.h"
#include "world/sheet.h"
#include "world/world.h"
#include "world/fresh_sheet.h"

using namespace gh;
using gh::test::freshSheet;

namespace {

// The league's inputs of one company: funds (row 30), engineers (31), manager ability (34).
void setLeagueBudget(Game& game, int company, double funds, double engineers, double ability) {
    game.sheet.setNumber(sheet::F1Funds, valueColumn(company), funds);
    game.sheet.setNumber(sheet::F1EngineerCount, valueColumn(company), engineers);
    game.sheet.setNumber(sheet::F1ManagerAbility, valueColumn(company), ability);
}

// As the first turn finds the sheet: the dashboard's league captions ("0" funds, "0" engineers)
// copied into company 1's rows.
Game firstTurnSheet() {
    Game game = freshSheet();
    setLeagueBudget(game, PlayerCompany, 0, 0, 0);
    return game;
}

}  // namespace

TEST(LeagueTables, StartingPowerAndStrengthOfANewGame) {
    Game game = firstTurnSheet();
    ensureLeagueTables(game);
    EXPECT_EQ(game.random.drawCount(), 0u);
    ASSERT_TRUE(game.leagueBuilt);
    const Grid& teams = game.f1Teams;
    ASSERT_EQ(teams.rows(), 13);
    ASSERT_EQ(teams.cols(), 5);
    // The rivals tie at Floor(sqrt(10 x 50 x 10)) = 70, each at Floor(70 / 71 x 100) = 98, and the
    // table is back in team order after the sorts.
    for (int t = 1; t <= CompanyCount; ++t) {
        EXPECT_EQ(teams.text(t, team::TeamNumber), std::to_string(t));
        EXPECT_EQ(teams.text(t, team::TeamName), game.sheet.text(0, valueColumn(t)));
        EXPECT_EQ(teams.text(t, team::F1Power), t == 1 ? "0" : "70") << t;
        EXPECT_EQ(teams.text(t, team::F1Strength), t == 1 ? "0" : "98") << t;
        EXPECT_EQ(teams.text(t, team::TeamSpare), "");
    }
    for (int col = 0; col < team::Cols; ++col) EXPECT_EQ(teams.text(0, col), "");
}

TEST(LeagueTables, StrengthIsAShareOfTheTopPowerPlusOne) {
    // (funds, engineers, ability) -> power; strengths against the top power.
    struct Case { double funds, engineers, ability; std::string_view power, strength; };
    const Case cases[] = {
        {100, 100, 0, "316", "99"},   // top: Floor(sqrt(100000)) = 316, 316 / 317 -> 99
        {10, 50, 0, "70", "22"},      // 70 / 317 -> 22.08
        {10, 10, 90, "100", "31"},    // sqrt(100 x 100) = 100
        {0, 50, 30, "0", "0"},        // no funds, no power
        {10, 0, 30, "0", "0"},        // no engineers, no power
        {-10, 50, 0, "0", "0"},       // a negative product is no power, never NaN
        {10, 50, -20, "0", "0"},      // an ability below -10 makes the product negative too
        {1, 1, 6, "4", "1"},          // sqrt(16) = 4 exactly
        {100, 100, 0, "316", "99"},   // ties with the top team
        {2, 2, 15, "10", "3"},        // sqrt(100) = 10
        {0, 0, 0, "0", "0"},
        {3, 3, 0, "9", "2"},          // sqrt(90) = 9.48
    };
    Game game = freshSheet();
    for (int t = 1; t <= CompanyCount; ++t)
        setLeagueBudget(game, t, cases[t - 1].funds, cases[t - 1].engineers, cases[t - 1].ability);
    ensureLeagueTables(game);
    for (int t = 1; t <= CompanyCount; ++t) {
        EXPECT_EQ(game.f1Teams.text(t, team::TeamNumber), std::to_string(t));
        EXPECT_EQ(game.f1Teams.text(t, team::F1Power), cases[t - 1].power) << t;
        EXPECT_EQ(game.f1Teams.text(t, team::F1Strength), cases[t - 1].strength) << t;
    }
}

TEST(LeagueTables, AFieldWithoutPowerHasNoStrength) {
    Game game = freshSheet();
    for (int t = 1; t <= CompanyCount; ++t) setLeagueBudget(game, t, 0, 50, 0);
    ensureLeagueTables(game);
    for (int t = 1; t <= CompanyCount; ++t) {
        EXPECT_EQ(game.f1Teams.text(t, team::F1Power), "0") << t;
        EXPECT_EQ(game.f1Teams.text(t, team::F1Strength), "0") << t;
    }
}

TEST(LeagueTables, RaceAndSeasonTablesStartReadyForTheFirstRace) {
    Game game = firstTurnSheet();
    game.sheet.setText(0, valueColumn(PlayerCompany), "テスト自動車");
    ensureLeagueTables(game);
    for (const Grid& race : game.f1Races) {
        ASSERT_EQ(race.rows(), 25);
        ASSERT_EQ(race.cols(), 4);
        for (int t = 1; t <= CompanyCount; ++t)
            for (int car : {2 * t - 1, 2 * t}) {
                EXPECT_EQ(race.text(car, race::TeamName), game.sheet.text(0, valueColumn(t))) << car;
                EXPECT_EQ(race.text(car, race::TeamNumber), std::to_string(t)) << car;
                EXPECT_EQ(race.text(car, race::RaceScore), "") << car;
                EXPECT_EQ(race.text(car, race::RacePoints), "") << car;
            }
        EXPECT_EQ(race.text(1, race::TeamName), "テスト自動車");
        EXPECT_EQ(race.text(24, race::TeamName), "高級社");
    }
    const Grid& season = game.f1Season;
    ASSERT_EQ(season.rows(), 18);
    ASSERT_EQ(season.cols(), 13);
    for (int row = 0; row < season.rows(); ++row)
        for (int col = 0; col < season.cols(); ++col) {
            bool racePoints = row >= 1 && row <= season::Races && col >= 1;
            EXPECT_EQ(season.text(row, col), racePoints ? "0" : "") << row << ", " << col;
        }
}

TEST(LeagueTables, AreBuiltOnceFromTheSheetAsItIsAtFirstUse) {
    Game game = firstTurnSheet();
    game.sheet.setText(0, valueColumn(5), "破綻");
    ensureLeagueTables(game);
    EXPECT_EQ(game.f1Teams.text(5, team::TeamName), "破綻");
    // Later changes of the sheet never reach the built tables.
    game.sheet.setText(0, valueColumn(2), "新社名");
    setLeagueBudget(game, 2, 0, 0, 0);
    game.f1Season.setText(1, 1, "10");
    ensureLeagueTables(game);
    EXPECT_EQ(game.f1Teams.text(2, team::TeamName), "ＡＭ");
    EXPECT_EQ(game.f1Races[0].text(3, race::TeamName), "ＡＭ");
    EXPECT_EQ(game.f1Teams.text(2, team::F1Power), "70");
    EXPECT_EQ(game.f1Season.text(1, 1), "10");
}

TEST(LeagueTables, FirstUseBeforeTheSheetBuildsTheSheet) {
    Game game{Random::scripted({})};
    ensureLeagueTables(game);
    EXPECT_TRUE(game.sheetBuilt);
    EXPECT_EQ(game.f1Teams.text(1, team::TeamName), "Campany");
    EXPECT_EQ(game.f1Teams.text(1, team::F1Power), "0");  // company 1's league rows still read "0"
    EXPECT_EQ(game.f1Teams.text(2, team::F1Strength), "98");
}
