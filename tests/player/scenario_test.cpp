#include <gtest/gtest.h>

#include "player/statement.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn/turn_fixture.h"

namespace gh::test {
namespace {

constexpr int P = valueColumn(PlayerCompany);

double sheetValue(const Game& game, int row) { return game.sheet.number(row, P); }
double statementValue(const Game& game, statement::Cell cell) { return game.playerStatement.number(cell.row, cell.col); }

bool logHasLineStartingWith(const Game& game, const std::string& start) {
    for (const auto& line : game.messageLog)
        if (line.text.rfind(start, 0) == 0) return true;
    return false;
}

// Fourteen months of a new game with every automatic department off: December of year 0, then
// January to January. The fiscal gates open on the month that comes next after the turn.
TEST(PlayerMonthScenario, FourteenTurnsFromANewGame) {
    Game game = turnGame(20261212);
    ScriptedTurnHost host;
    const Grid& models = game.modelTable(PlayerCompany);

    for (int turn = 1; turn <= 14; ++turn) {
        const std::string limitBefore = game.sheet.text(sheet::BorrowingLimit, P);
        const std::string panelLimitBefore = game.panel.borrowingLimit;
        const double capitalBefore = sheetValue(game, sheet::Capital);
        const double statementCapitalBefore = statementValue(game, statement::Capital);

        ASSERT_EQ(playTurn(game, host), TurnOutcome::Played) << turn;
        const int currentMonth = std::stoi(game.panel.currentMonth);
        const int playedMonth = std::stoi(game.panel.playedMonth);
        SCOPED_TRACE("turn " + std::to_string(turn) + ", played month " + std::to_string(playedMonth));

        if (turn == 1) {
            EXPECT_EQ(game.panel.yearNumber, "1");
            for (int row = 1; row < models.rows(); ++row) EXPECT_EQ(models.text(row, model::monthUnits(12)), "0");
            EXPECT_FALSE(logHasLineStartingWith(game, "工場の生産能力が限界です。"));
        }
        if (turn == 2) {
            double units = 0;
            for (int row = 1; row < models.rows(); ++row) units += models.number(row, model::monthUnits(1));
            EXPECT_GT(units, 0) << "the second turn sells";
        }
        // The player's cars are costed on the month before the played one: nothing sold in the first
        // turn, so the overhead stays "" until the third turn costs the second turn's sales.
        for (int row = 1; row < models.rows(); ++row) {
            if (turn <= 2) {
                EXPECT_EQ(models.text(row, model::UnitOverhead), "") << row;
            }
            if (turn == 3 && models.number(row, model::monthUnits(1)) > 0) {
                EXPECT_NE(models.text(row, model::UnitOverhead), "") << row;
            }
        }

        // Tax is paid in the turn that plays January, with its line even when it is 0.
        EXPECT_EQ(logHasLineStartingWith(game, "税金"), currentMonth == 2);
        EXPECT_TRUE(logHasLineStartingWith(game, "今月は"));

        // The borrowing limit is set by the turn that plays October, in the sheet and on the panel.
        if (currentMonth == 11) {
            EXPECT_EQ(game.panel.borrowingLimit, game.sheet.text(sheet::BorrowingLimit, P));
            EXPECT_EQ(sheetValue(game, sheet::BorrowingLimit),
                      sheetValue(game, sheet::OperatingProfitYtd) * 5 + capitalBefore * 4);
        } else {
            EXPECT_EQ(game.sheet.text(sheet::BorrowingLimit, P), limitBefore);
            EXPECT_EQ(game.panel.borrowingLimit, panelLimitBefore);
        }

        // The year is closed by the turn that plays December, the first turn of a game included.
        if (currentMonth == 1) {
            EXPECT_EQ(sheetValue(game, sheet::Capital), capitalBefore + sheetValue(game, sheet::NetProfitYtd));
            EXPECT_EQ(statementValue(game, statement::Capital),
                      statementCapitalBefore + statementValue(game, statement::NetProfit));
        } else {
            EXPECT_EQ(sheetValue(game, sheet::Capital), capitalBefore);
            EXPECT_EQ(statementValue(game, statement::Capital), statementCapitalBefore);
        }

        // The statement books the sheet's income, interest, expenses, cost rates and units.
        using namespace statement;
        EXPECT_EQ(statementValue(game, Sales), sheetValue(game, sheet::RevenueYtd));
        EXPECT_EQ(statementValue(game, InterestIncome), sheetValue(game, sheet::InterestIncomeYtd));
        EXPECT_EQ(statementValue(game, TotalIncome), sheetValue(game, sheet::TotalIncomeYtd));
        EXPECT_EQ(statementValue(game, InterestPaid), sheetValue(game, sheet::InterestPaidYtd));
        EXPECT_EQ(statementValue(game, Expenses), sheetValue(game, sheet::ExpensesYtd));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(game.playerStatement.text(FirstCostRateRow + i, CostRateCol),
                      game.sheet.text(sheet::AnnualPersonnelCost + i, P));
        EXPECT_EQ(statementValue(game, UnitsSold), sheetValue(game, sheet::AnnualUnitsSold));
    }
}

}  // namespace
}  // namespace gh::test
