/*
 * Checks the player's monthly book-keeping against hand-worked figures for a fixture with one
 * model; book() reads the calendar once, then runs updatePlayerStatement and then keepAccounts.
 * The same month lands in several places that need not agree: the sheet's year-to-date lines and
 * cash, the panel's cash with the logged profit line, and the player statement. The tests pin down
 * how each place orders its factors and truncates, and which new months reset the year, pay tax,
 * set the borrowing limit or close the year. They also cover how a loss is carried and what
 * happens to ratios whose divisor is 0.
 */
#include <gtest/gtest.h>

#include "core/mathutil.h"
#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

// One model (price 200, cost 130) sold 30,000 times in the played month, no debt, the official
// rate 3 %, and annual cost rates of 600 (a monthly charge of 50): personnel 10 (ten salaries of 1),
// stores 100, brand 125, advertising 15, production 200, technology 10 + 100, league 0, other 40.
struct AccountsFixture : PlayerFixture {
    // With both factors at 1 the month's material is 130 × 30000 / 10000 = 390, against revenue of
    // 200 × 30000 / 10000 = 600.
    PlayerMonth month{.scaleMerit = 1, .difficultyMaterialMultiplier = 1};
    // Row of the fixture's one model in the player's model table.
    int row;

    AccountsFixture() {
        row = addPlayerModel({.price = 200, .unitCost = 130});
        // Column 4 holds the played month's units, the only month booked here.
        game.modelTable(PlayerCompany).setText(row, model::monthUnits(4), "30000");
        game.modelTable(PlayerCompany).setText(row, model::AnnualUnits, "30000");
        Grid& s = game.sheet;
        s.setText(sheet::StoreExpense, P, "100");
        s.setText(sheet::BrandExpense, P, "125");
        s.setText(sheet::ProductionCost, P, "200");
        s.setText(sheet::ResearchExpense, P, "100");
        s.setText(sheet::EngineerCount, P, "100");
        s.setText(sheet::OfficialDiscountRate, P, "3");
        s.setText(sheet::InterestRate, P, "7");
        // The panel keeps cash as text; 2398 at 3 % gives interest of Floor(2398 × 3 / 1200) =
        // Floor(5.995) = 5.
        game.panel.cash = "2398";
    }
    void book() {
        Calendar calendar = readCalendar(game);
        // The statement is updated before keepAccounts, so it still holds figures from before this
        // month, such as the market share of "0" checked below.
        updatePlayerStatement(game, calendar, month);
        keepAccounts(game, calendar, month);
    }
};

TEST(MonthlyAccounting, WorkedMonthWithEveryFactorOne) {
    AccountsFixture f;
    f.book();
    EXPECT_EQ(f.sheetValue(sheet::RevenueYtd), 600);
    EXPECT_EQ(f.sheetValue(sheet::InterestIncomeYtd), 5);  // Floor(2398 x 3 / 100 / 12)
    EXPECT_EQ(f.sheetValue(sheet::MaterialCostYtd), 390);
    EXPECT_EQ(f.sheetValue(sheet::ExpensesYtd), 50);
    // Cash grows by 166, not by the 165 of ordinary profit, because its interest is taken on the
    // cash after the month's margin. Floor((2398 + 210) × 3 / 1200) = 6, so 2398 + 210 + 6 - 50 =
    // 2564, and the logged profit shows that 166.
    EXPECT_EQ(f.game.panel.cash, "2564");
    EXPECT_EQ(f.sheetValue(sheet::Cash), 2564);
    EXPECT_EQ(f.log(), std::vector<std::string>{"今月は166億円の利益がでました。"});
    // Operating profit is 600 - 390 - 50 = 160, and ordinary profit adds the interest of 5 to make
    // 165. Tax takes 66 of it (40 %), leaving 99.
    EXPECT_EQ(f.sheetValue(sheet::OperatingProfitYtd), 160);
    EXPECT_EQ(f.sheetValue(sheet::OrdinaryProfitYtd), 165);
    EXPECT_EQ(f.sheetValue(sheet::TaxYtd), 66);
    EXPECT_EQ(f.sheetValue(sheet::NetProfitYtd), 99);
    EXPECT_EQ(f.sheetValue(sheet::AnnualOtherCost), 40);
    EXPECT_EQ(f.sheetValue(sheet::AnnualUnitsSold), 30000);
    EXPECT_EQ(f.sheetValue(sheet::MarketShare), 0.3);
    EXPECT_EQ(f.sheetValue(sheet::Capital), 3000) << "not a closing turn";

    // The statement books the same month the same way while every factor is 1.
    using namespace statement;
    EXPECT_EQ(f.statementValue(Sales), 600);
    EXPECT_EQ(f.statementValue(InterestIncome), 5);
    EXPECT_EQ(f.statementValue(MaterialCost), 390);
    EXPECT_EQ(f.statementValue(Expenses), 50);
    EXPECT_EQ(f.statementValue(OrdinaryProfit), 165);
    EXPECT_EQ(f.statementValue(UnitsSold), 30000);
    // The eight annual cost rates, from personnel onward, are copied from the sheet into the
    // statement's cost-rate column.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.game.playerStatement.text(FirstCostRateRow + i, CostRateCol),
                  f.game.sheet.text(sheet::AnnualPersonnelCost + i, P));
    EXPECT_EQ(f.game.playerStatement.text(MarketShare.row, MarketShare.col), "0") << "the share before this month's";
}

TEST(MonthlyAccounting, EachPlaceBooksTheMaterialWithItsOwnFactors) {
    AccountsFixture f;
    f.month.scaleMerit = 0.99;
    f.month.difficultyMaterialMultiplier = 1.2;
    f.game.materialPriceIndexCopy = 1.1;
    f.book();
    // 3,900,000 x 0.99 x 1.1 x 1.2 / 10000 = 509.65 on the panel's cash and the year's material;
    // 1.2 x 3,900,000 / 10000 = 468 on the sheet's cash, the profit line and the statement.
    EXPECT_EQ(f.sheetValue(sheet::MaterialCostYtd), 509);
    EXPECT_EQ(f.statementValue(statement::MaterialCost), 468);
    EXPECT_EQ(f.game.panel.cash, "2445");    // 2398 + 91, + Floor(2530 x 3 / 1200) - 50
    EXPECT_EQ(f.sheetValue(sheet::Cash), 2486);  // 2398 + 132 + 6 - 50
    EXPECT_EQ(f.log(), std::vector<std::string>{"今月は88億円の利益がでました。"});
}

// Figures where the order of the factors changes the truncated result, worked by hand in exact
// binary arithmetic: the year's material multiplies the difficulty first, the panel's cash last, and
// the sheet's cash, the profit line and the statement multiply the difficulty by the finished c x u.
TEST(MonthlyAccounting, EachPlaceMultipliesItsFactorsInItsOwnOrder) {
    // Expected results for each place; the panel's cash and the profit line are compared as the
    // text they show.
    struct Case {
        const char* why;
        double price, unitCost, units, dmm, merit, materialIndex;
        double yearMaterial, statementMaterial;
        const char* panelCash;
        double sheetCash;
        const char* profitLine;
    };
    const Case cases[] = {
        // 55,000,000 x 0.8 x 1 x 1.14 / 10000 = 5015.99.. while 55,000,000 x 1 x 1.14 x 0.8 gives 5016.
        {"difficulty first or last", 200, 352, 156250, 0.8, 1, 1.14, 5015, 4400, "459", 1075,
         "今月は-1323億円の利益がでました。"},
        // 1.2 x 24,700,000 is 29,640,000, while (1.2 x 1976) x 12500 falls just below it.
        {"difficulty times the finished c x u", 2000, 1976, 12500, 1.2, 1, 1, 2964, 2964, "1888", 1888,
         "今月は-510億円の利益がでました。"},
    };
    // Each case starts from a fresh fixture and overwrites its one model's price, cost and played
    // month's units.
    for (const auto& c : cases) {
        AccountsFixture f;
        Grid& models = f.game.modelTable(PlayerCompany);
        models.setNumber(f.row, model::Price, c.price);
        models.setNumber(f.row, model::UnitCost, c.unitCost);
        models.setNumber(f.row, model::monthUnits(4), c.units);
        f.month.difficultyMaterialMultiplier = c.dmm;
        f.month.scaleMerit = c.merit;
        f.game.materialPriceIndexCopy = c.materialIndex;
        f.book();
        EXPECT_EQ(f.sheetValue(sheet::MaterialCostYtd), c.yearMaterial) << c.why;
        EXPECT_EQ(f.statementValue(statement::MaterialCost), c.statementMaterial) << c.why;
        EXPECT_EQ(f.game.panel.cash, c.panelCash) << c.why;
        EXPECT_EQ(f.sheetValue(sheet::Cash), c.sheetCash) << c.why;
        EXPECT_EQ(f.log(), std::vector<std::string>{c.profitLine}) << c.why;
    }
}

// For each new month the case states which gates open: 2 resets the year-to-date lines and pays
// the tax due, 11 sets the borrowing limit and 1 closes the year. Months 3 and 12 open none of
// them.
TEST(MonthlyAccounting, FiscalGatesFollowTheNewMonth) {
    struct Case { int currentMonth; bool reset; bool taxPaid; bool limitSet; bool closing; };
    for (auto c : {Case{2, true, true, false, false}, Case{3, false, false, false, false},
                   Case{11, false, false, true, false}, Case{12, false, false, false, false},
                   Case{1, false, false, false, true}}) {
        AccountsFixture f;
        // The played month is the one before the new month, or December when the new month is
        // January. The units go there so that each case books one month of 600.
        f.setCalendar(2, c.currentMonth, c.currentMonth == 1 ? 12 : c.currentMonth - 1);
        f.game.modelTable(PlayerCompany).setText(f.row, model::monthUnits(c.currentMonth == 1 ? 12 : c.currentMonth - 1), "30000");
        Grid& s = f.game.sheet;
        s.setText(sheet::RevenueYtd, P, "1000");
        s.setText(sheet::TaxYtd, P, "40");
        s.setText(sheet::BorrowingLimit, P, "777");
        f.game.playerStatement.setText(statement::Capital.row, statement::Capital.col, "2000");
        f.book();
        const std::string taxLine = "税金40億円が支払われました。";
        // After a reset only this month's 600 remains; otherwise it adds to the 1000 already
        // there.
        EXPECT_EQ(f.sheetValue(sheet::RevenueYtd), c.reset ? 600 : 1600) << c.currentMonth;
        EXPECT_EQ(f.logged(taxLine), c.taxPaid) << c.currentMonth;
        // The tax of 40 comes out of the panel's cash: 2564 - 40 = 2524.
        EXPECT_EQ(f.game.panel.cash, c.taxPaid ? "2524" : "2564") << c.currentMonth;
        double operating = f.sheetValue(sheet::OperatingProfitYtd);
        // The limit is five times the operating profit plus four times the capital of 3000.
        EXPECT_EQ(f.sheetValue(sheet::BorrowingLimit), c.limitSet ? operating * 5 + 3000 * 4 : 777) << c.currentMonth;
        EXPECT_EQ(f.game.panel.borrowingLimit, c.limitSet ? cellText(operating * 5 + 12000) : "0");
        double net = f.sheetValue(sheet::NetProfitYtd);
        EXPECT_EQ(f.sheetValue(sheet::Capital), c.closing ? 3000 + net : 3000) << c.currentMonth;
        // Return on equity is the net profit over the capital after closing, as a percentage
        // floored to one decimal; in other months it stays 0.
        EXPECT_EQ(f.sheetValue(sheet::ReturnOnEquity), c.closing ? Floor(net / (3000 + net) * 100 * 10) / 10 : 0);
        double statementNet = f.statementValue(statement::NetProfit);
        // The statement closes its own capital, here 2000, with its own net profit.
        EXPECT_EQ(f.statementValue(statement::Capital), c.closing ? 2000 + statementNet : 2000) << c.currentMonth;
    }
}

// The new month is 1, so this month closes the year.
TEST(MonthlyAccounting, ALossIsCarriedWholeAndPaysNoTax) {
    AccountsFixture f;
    f.setCalendar(2, 1, 12);
    f.game.modelTable(PlayerCompany).setText(f.row, model::Price, "100");  // sells under its cost
    f.game.modelTable(PlayerCompany).setText(f.row, model::monthUnits(12), "30000");
    f.book();
    // Revenue 300, material 390, charge 50, interest 5: an ordinary loss of 135.
    EXPECT_EQ(f.sheetValue(sheet::OrdinaryProfitYtd), -135);
    EXPECT_EQ(f.sheetValue(sheet::TaxYtd), 0);
    EXPECT_EQ(f.sheetValue(sheet::NetProfitYtd), -135);
    // At closing a loss reduces the capital: 3000 - 135 = 2865.
    EXPECT_EQ(f.sheetValue(sheet::Capital), 2865);
    EXPECT_EQ(f.statementValue(statement::Tax), 0);
    EXPECT_EQ(f.statementValue(statement::NetProfit), -135);
    EXPECT_EQ(f.log().back(), "今月は-135億円の利益がでました。");
}

// With no model, no cash and a discount rate of 0, the month earns nothing and has no interest.
TEST(MonthlyAccounting, RatiosWithoutDivisorKeepTheirPreviousValue) {
    AccountsFixture f;
    f.setCalendar(2, 1, 12);
    f.game.modelTable(PlayerCompany).removeRow(f.row);  // no revenue
    f.game.panel.cash = "0";
    f.game.sheet.setText(sheet::OfficialDiscountRate, P, "0");
    // The month's loss is the charge alone; a capital of exactly that ends at 0.
    double charge = monthlyCharge(annualCostRates(f.game));
    f.game.sheet.setNumber(sheet::Capital, P, charge);
    f.game.sheet.setText(sheet::ReturnOnEquity, P, "4.5");
    f.game.sheet.setText(sheet::ReturnOnAssets, P, "3.5");
    f.game.sheet.setText(sheet::ProfitMargin, P, "2.5");
    f.game.playerStatement.setNumber(statement::Capital.row, statement::Capital.col, charge);
    f.game.playerStatement.setText(statement::ReturnOnEquity.row, statement::ReturnOnEquity.col, "4.5");
    f.game.playerStatement.setText(statement::ReturnOnAssets.row, statement::ReturnOnAssets.col, "3.5");
    f.game.playerStatement.setText(statement::ProfitMargin.row, statement::ProfitMargin.col, "2.5");
    f.book();
    // Capital and assets both end at 0, so the three ratios have no divisor and keep 4.5, 3.5 and
    // 2.5 on both the sheet and the statement.
    EXPECT_EQ(f.sheetValue(sheet::Capital), 0);
    EXPECT_EQ(f.sheetValue(sheet::Assets), 0);
    EXPECT_EQ(f.game.sheet.text(sheet::ReturnOnEquity, P), "4.5");
    EXPECT_EQ(f.game.sheet.text(sheet::ReturnOnAssets, P), "3.5");
    EXPECT_EQ(f.game.sheet.text(sheet::ProfitMargin, P), "2.5");
    EXPECT_EQ(f.statementValue(statement::Capital), 0);
    EXPECT_EQ(f.game.playerStatement.text(statement::ReturnOnEquity.row, statement::ReturnOnEquity.col), "4.5");
    EXPECT_EQ(f.game.playerStatement.text(statement::ReturnOnAssets.row, statement::ReturnOnAssets.col), "3.5");
    EXPECT_EQ(f.game.playerStatement.text(statement::ProfitMargin.row, statement::ProfitMargin.col), "2.5");
    EXPECT_EQ(f.sheetValue(sheet::ModelCount), 0);
    EXPECT_EQ(f.sheetValue(sheet::AnnualOtherCost), 20);
}

}  // namespace
}  // namespace gh::test
