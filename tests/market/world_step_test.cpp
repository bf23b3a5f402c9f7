// The world's month as a whole: its phases hand on to each other in order, and whole games with weak
// rivals every year keep every figure a finite number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/numtext.h"
#include "market/world_step.h"
#include "market_fixture.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn/turn_fixture.h"

using namespace gh;
using namespace gh::test;

TEST(WorldMonthStep, ARivalThatLostItsStaffIsMarkedBeforeTheYearStartPassesOverIt) {
    // Company 3 has no staff and a low capital: marked, then passed over without a draw. Company 8 is
    // weak with staff: its one draw (0.2) restructures it. Then the advice follows the log line.
    Game game = marketWorld({0.2f}, {"2", "1", "12"});
    ScriptedTurnHost host;
    for (int company = 2; company <= CompanyCount; ++company)
        if (company != 3) addPerson(game, company, "在籍");
    game.sheet.setText(sheet::Capital, valueColumn(3), "100");
    game.sheet.setText(sheet::Capital, valueColumn(8), "100");
    game.panel.brandManagerName.clear();

    worldMonthStep(game, host);
    EXPECT_EQ(cell(game, sheet::CompanyName, 3), "破綻");
    EXPECT_EQ(cell(game, sheet::Capital, 3), "100");
    EXPECT_EQ(cell(game, sheet::Capital, 8), "3000");
    EXPECT_EQ(game.random.drawCount(), 1u);
    EXPECT_EQ(logTexts(game), (std::vector<std::string>{
                                  "社8が破綻しました。負債減額、資本注入、技術導入、車種選別、人員整理をして再生します。",
                                  "ブランド責任者を任命しましょう"}));
}

TEST(WorldMonthStep, TheRivalsNewBudgetsEnterTheDemandEstimate) {
    Game game = marketWorld({});
    for (int company = 1; company <= CompanyCount; ++company) {
        game.sheet.setText(sheet::TechLevel, valueColumn(company), "10");
        game.sheet.setText(sheet::ProductionCapacity, valueColumn(company), "100");
        game.sheet.setText(sheet::SalespersonAbility, valueColumn(company), "30");
    }
    // A quarter of 4400 cars' margin of 100 is 11, plus the base of 5.
    addModel(game, 2, "広告", {{model::AnnualUnits, "4400"}, {model::Price, "200"}, {model::UnitCost, "100"},
                               {model::UnitOverhead, "0"}, {model::Freshness, "1"}});
    ScriptedTurnHost host;
    worldMonthStep(game, host);
    EXPECT_EQ(game.modelTable(2).text(1, model::AdBudget), "16");  // Floor(11) + 5
    const double withBudget = game.marketFigures.number(figures::AggregateDemandRow, figures::AggregateDemandCol);
    game.modelTable(2).setText(1, model::UnitOverhead, "");
    game.modelTable(2).setText(1, model::AdBudget, "0");
    worldMonthStep(game, host);
    const double withoutBudget = game.marketFigures.number(figures::AggregateDemandRow, figures::AggregateDemandCol);
    EXPECT_GT(withBudget, withoutBudget);
}

namespace {

bool isFiniteNumber(const std::string& text) {
    auto value = parseCellNumber(text);
    return value && std::isfinite(*value);
}

void expectWorldNumeric(const Game& game, const std::string& when) {
    for (int company = 1; company <= CompanyCount; ++company) {
        for (int row = 1; row < sheet::Rows; ++row)
            ASSERT_TRUE(isFiniteNumber(game.sheet.text(row, valueColumn(company)))) << when << ": sheet row " << row << " of " << company;
        ASSERT_TRUE(isFiniteNumber(game.sheet.text(sheet::EngineerAbility, textColumn(company)))) << when << ": " << company;
        const Grid& models = game.modelTable(company);
        for (int row = 1; row < models.rows(); ++row)
            for (int col : {model::AnnualUnits, model::Price, model::UnitCost, model::Popularity, model::AdBudget,
                            model::Freshness, model::monthUnits(1), model::monthUnits(12)})
                ASSERT_TRUE(isFiniteNumber(models.text(row, col))) << when << ": model " << company << " (" << row << ", " << col << ")";
        const Grid& staff = game.staffList(company);
        for (int row = 1; row < staff.rows(); ++row)
            for (int col : {person::Ability, person::Salary})
                ASSERT_TRUE(isFiniteNumber(staff.text(row, col))) << when << ": staff " << company << " row " << row;
    }
    for (int row = 0; row <= 1; ++row)
        for (int col = 0; col < figures::Cols; ++col)
            ASSERT_TRUE(isFiniteNumber(game.marketFigures.text(row, col))) << when << ": figures (" << row << ", " << col << ")";
    ASSERT_GE(game.demandFactor, 0) << when;
    ASSERT_LE(game.demandFactor, 1) << when;
    ASSERT_EQ(game.ownModelList, namesOf(game.modelTable(PlayerCompany))) << when;
    // Everyone the player is told is unassigned is on his staff.
    for (const std::string& name : game.unassignedStaff) {
        std::vector<std::string> own = namesOf(game.staffList(PlayerCompany));
        ASSERT_NE(std::find(own.begin(), own.end(), name), own.end()) << when << ": " << name;
    }
}

}  // namespace

// Rivals' capital is pushed below 500 before every December, so restructurings, departures, job
// applicants and mergers (into the player too) happen every year of the game.
TEST(WorldMonthStep, WholeGamesWithWeakRivalsEveryYearKeepEveryFigureNumeric) {
    // Seeds whose games, as the other steps now draw, include a merger into the player and applicants.
    for (std::uint64_t seed : {22u, 31u}) {
        Game game = turnGame(seed);
        game.autoSwitch.fill(true);
        ScriptedTurnHost host;
        int restructured = 0;
        for (int month = 1; month <= 1 + 12 * 12; ++month) {
            if (game.panel.currentMonth == "12")
                for (int company = 2; company <= CompanyCount; ++company)
                    if ((company + month) % 3 == 0) game.sheet.setText(sheet::Capital, valueColumn(company), "100");
            playTurn(game, host);
            for (const LogLine& line : game.messageLog) restructured += line.text.find("再生します") != std::string::npos;
            std::string when = "seed " + std::to_string(seed) + " month " + std::to_string(month);
            expectWorldNumeric(game, when);
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(restructured, 0) << seed;
        EXPECT_FALSE(host.notices.empty()) << seed;
    }
}

// A crisis loan booked in the player's sheet column would reach his accounts as debt he never
// received: a month's interest on 5000 lost for good. His cash is what the same game makes without
// the deep sheet cash.
TEST(WorldMonthStep, TheCrisisLoanChargesThePlayerNoInterest) {
    ScriptedTurnHost host;
    Game deep = turnGame(4), plain = turnGame(4);
    for (int turn = 1; turn <= 4; ++turn) {
        playTurn(deep, host);
        playTurn(plain, host);
    }
    deep.sheet.setText(sheet::Cash, valueColumn(PlayerCompany), "-6000");
    playTurn(deep, host);
    playTurn(plain, host);
    EXPECT_EQ(deep.panel.cash, "1883");
    EXPECT_EQ(deep.panel.cash, plain.panel.cash);
    EXPECT_EQ(deep.panel.totalDebt, plain.panel.totalDebt);
    EXPECT_EQ(cell(deep, sheet::TotalDebt, PlayerCompany), cell(plain, sheet::TotalDebt, PlayerCompany));
    EXPECT_EQ(cell(deep, sheet::InterestPaidYtd, PlayerCompany), cell(plain, sheet::InterestPaidYtd, PlayerCompany));
}
