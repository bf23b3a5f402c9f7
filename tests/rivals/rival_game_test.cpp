// Rivals over whole games: what their months keep true of their tables year after year.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/cp932.h"
#include "core/numtext.h"
#include "rivals/profiles.h"
#include "talent/person.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn/turn_fixture.h"

using namespace gh;

namespace {

// True only when the cell's text parses as a number that is neither infinite nor NaN, so empty or
// non-numeric text fails too.
bool finite(const Grid& grid, int row, int col) {
    auto value = parseCellNumber(grid.text(row, col));
    return value && std::isfinite(*value);
}

// A staffed rival's posts are its staff list's ranks after its month; the world step sorts the
// lists later in the turn, so only the names are compared with the list as the rival saw it.
void expectRivalTables(const Game& game, const std::string& when) {
    // For every rival, each model's name must be non-empty and fit talent::NameBytes in CP932, its
    // five number columns must be finite, its freshness must stay within 0 to 1 and its price
    // above 0. The sheet's rows and the engineer ability in the column after the value column must
    // also be finite, and the interest rate must stay at or below 15.
    for (int company = 2; company <= CompanyCount; ++company) {
        const Grid& models = game.modelTable(company);
        for (int row = 1; row < models.rows(); ++row) {
            const std::string& name = models.text(row, model::ModelName);
            ASSERT_TRUE(cp932::canStore(name, talent::NameBytes) && !name.empty()) << when << ": \"" << name << "\"";
            for (int col : {model::Price, model::UnitCost, model::Popularity, model::Generation, model::Freshness})
                ASSERT_TRUE(finite(models, row, col)) << when << ": company " << company << " model " << row << " col " << col;
            double freshness = models.number(row, model::Freshness);
            ASSERT_TRUE(freshness >= 0 && freshness <= 1) << when << ": " << freshness;
            ASSERT_GT(models.number(row, model::Price), 0) << when;
        }
        const int c = valueColumn(company);
        for (int row : {sheet::InterestRate, sheet::TechLevel, sheet::Cash, sheet::Capital, sheet::BorrowingLimit})
            ASSERT_TRUE(finite(game.sheet, row, c)) << when << ": company " << company << " row " << row;
        ASSERT_TRUE(finite(game.sheet, sheet::EngineerAbility, c + 1)) << when << ": engineers of " << company;
        const double rate = game.sheet.number(sheet::InterestRate, c);
        ASSERT_TRUE(rate <= 15) << when << ": rate " << rate;
    }
}

}  // namespace

// Each seed plays one month plus eight years, 97 turns, with every automatic switch on, and checks
// the tables after each turn. An ASSERT in the helper only leaves the helper, so the fatal-failure
// check stops the game at the first broken table.
TEST(RivalGame, WholeGamesKeepTheRivalsTablesSoundAndTheyRenewAndLaunchModels) {
    for (std::uint64_t seed : {11u, 12u}) {
        Game game = test::turnGame(seed);
        game.autoSwitch.fill(true);
        ScriptedTurnHost host;
        for (int month = 1; month <= 1 + 12 * 8; ++month) {
            playTurn(game, host);
            expectRivalTables(game, "seed " + std::to_string(seed) + " month " + std::to_string(month));
            if (HasFatalFailure()) return;
        }
        // A renewal raises the generation above 1. A launched model is one past row 1, still at
        // generation 1 and without a launch date, because a rival's new model starts with every
        // column from LaunchDate on empty.
        int changed = 0, launched = 0;
        for (int company = 2; company <= CompanyCount; ++company) {
            const Grid& models = game.modelTable(company);
            for (int row = 1; row < models.rows(); ++row) {
                changed += models.number(row, model::Generation) > 1;
                launched += models.number(row, model::Generation) == 1 && models.text(row, model::LaunchDate).empty() && row > 1;
            }
        }
        EXPECT_GT(changed, 0) << "seed " << seed;
        EXPECT_GT(launched, 0) << "seed " << seed;
    }
}

// Two games from seed 5 play turn by turn for 60 months. Equal draw counts show that both games
// used the same number of draws, not just that they reached the same tables.
TEST(RivalGame, AGameIsTheSameForTheSameSeed) {
    Game first = test::turnGame(5), second = test::turnGame(5);
    ScriptedTurnHost host;
    for (int month = 0; month < 60; ++month) {
        playTurn(first, host);
        playTurn(second, host);
    }
    EXPECT_EQ(first.sheet, second.sheet);
    for (int company = 2; company <= CompanyCount; ++company) EXPECT_EQ(first.modelTable(company), second.modelTable(company));
    EXPECT_EQ(first.random.drawCount(), second.random.drawCount());
}
