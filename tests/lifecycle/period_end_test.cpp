/*
 * Checks the score formula and the end-of-period standings built on it. The games come from
 * scoredGame, which takes each company's figures, the difficulty code and the number of years. As
 * the worked cases show, the score adds two floored terms, and only the first is multiplied by the
 * difficulty level. periodStandings then orders the companies by score and takes the player's
 * place from the rows that hold the player's name.
 */
#include <gtest/gtest.h>

#include "lifecycle/period_end.h"
#include "lifecycle/scored_game.h"

using namespace gh;
using test::CompanyFigures;
using test::scoredGame;

TEST(Score, FollowsTheDifficultyOnlyInItsFirstTerm) {
    // (100 x 5 + 3000) / 10 / 13 = 26.9 -> 26; 130 / 13 x 10 = 100.
    struct Case { std::string code; double score; };
    // With the first term 26 and the second 100, level n scores 26n + 100: 126, 152, 178, 204 for
    // the empty code and 230. The unknown code "9" scores as level four.
    for (auto [code, score] : {Case{"1", 126}, {"2", 152}, {"3", 178}, {"", 204}, {"5", 230}, {"9", 204}}) {
        Game game = scoredGame({{"自社", 100, 3000, 130}}, code, 13);
        EXPECT_EQ(companyScore(game, PlayerCompany), score) << "code \"" << code << "\"";
    }
}

TEST(Score, TruncatesTowardMinusInfinityAndCanBeNegative) {
    // (-700 x 5 + 1000) / 10 / 9 = -27.8 -> -28, times 4; -5 / 9 x 10 = -5.6 -> -6.
    Game game = scoredGame({{"自社", -700, 1000, -5}}, "", 9);
    // Both terms floor toward minus infinity, not toward zero, so -27.8 becomes -28 and -5.6
    // becomes -6.
    EXPECT_EQ(companyScore(game, PlayerCompany), 4 * -28 - 6);
}

TEST(Score, CountsOneYearBeforeTheFirstTurnInsteadOfDividingByZero) {
    Game game = scoredGame({{"自社", 0, 3000, 10}}, "1", 0);
    // With zero years the divisor is taken as one. At level 1, (0 x 5 + 3000) / 10 = 300, and 10 /
    // 1 x 10 = 100.
    EXPECT_EQ(companyScore(game, PlayerCompany), 300 + 100);
}

TEST(PeriodStandings, RanksHighestFirstAndNamesThePlayersPlace) {
    // Rivals default to a capital of 3000: 4 x Floor(300 / 13) = 92; a failed rival scores below zero.
    std::vector<CompanyFigures> companies = {{"自社", 0, 3500}, {"A社", 0, 5000}, {"破綻", 0, -3000}};
    Game game = scoredGame(companies, "", 13);
    PeriodStandings result = periodStandings(game);
    const Grid& grid = result.standings;

    ASSERT_EQ(grid.rows(), standings::Rows);
    EXPECT_EQ(grid.text(0, standings::Place), "順位");
    EXPECT_EQ(grid.text(0, standings::CompanyName), "会社名");
    EXPECT_EQ(grid.text(0, standings::Score), "得点");
    EXPECT_EQ(grid.text(1, standings::CompanyName), "A社");
    EXPECT_EQ(grid.text(1, standings::Score), "152");  // 4 x Floor(500 / 13)
    EXPECT_EQ(grid.text(2, standings::CompanyName), "自社");
    // The failed rival has the only score below zero, so it takes the last row.
    EXPECT_EQ(grid.text(12, standings::CompanyName), "破綻");
    EXPECT_EQ(grid.text(12, standings::Score), "-96");  // 4 x Floor(-300 / 13)
    for (int place = 1; place <= CompanyCount; ++place)
        EXPECT_EQ(grid.text(place, standings::Place), std::to_string(place) + "位");
    EXPECT_EQ(result.playerScore, "104");  // 4 x Floor(350 / 13)
    EXPECT_EQ(result.playerPlace, "2位");
}

TEST(PeriodStandings, EqualScoresKeepCompanyOrderAndTheLastRowWithThePlayersNameGivesThePlace) {
    // With every company on default figures all scores tie. The player comes first in company
    // order and stays on top.
    Game tied = scoredGame({{"自社"}}, "", 13);
    PeriodStandings allEqual = periodStandings(tied);
    EXPECT_EQ(allEqual.standings.text(1, standings::CompanyName), "自社");
    EXPECT_EQ(allEqual.playerPlace, "1位");

    // A rival that bears the player's name, below the player: its row gives the place.
    Game namesake = scoredGame({{"自社", 0, 4000}, {"B社"}, {"自社", 0, 1000}}, "", 13);
    PeriodStandings result = periodStandings(namesake);
    EXPECT_EQ(result.standings.text(1, standings::CompanyName), "自社");
    EXPECT_EQ(result.standings.text(12, standings::CompanyName), "自社");
    // The player scores 4 x Floor(400 / 13) = 120 and leads. The namesake scores 4 x Floor(100 /
    // 13) = 28, below every rival's 92, and is last; that later row gives the place.
    EXPECT_EQ(result.playerPlace, "12位");
}
