/*
 * Tests steps of the month's prologue that act on the shared sheet. These are the 5000 repayment
 * by companies holding more than that in both cash and liabilities, the month before January, the
 * spread of each company's fixed costs and interest over last month's cars, and the walk of the
 * twenty share prices with its gain at the turn of the year.
 */
#include <gtest/gtest.h>

#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

TEST(DebtRepayment, RepaysOnlyWhenCashAndLiabilitiesBothExceedTheSlice) {
    struct Case { const char* cash; const char* liabilities; const char* debt; bool repays; };
    // A repayment needs both cash and liabilities above 5000. 5001 in each repays, 5000 in either
    // blocks it, and a debt of only 1000 does not stop it.
    for (auto [cash, liabilities, debt, repays] :
         {Case{"5001", "5001", "5001", true}, {"5000", "9000", "9000", false}, {"9000", "5000", "9000", false},
          {"9000", "6000", "1000", true}}) {
        PlayerFixture f;
        Grid& s = f.game.sheet;
        s.setText(sheet::Cash, valueColumn(3), cash);
        s.setText(sheet::Liabilities, valueColumn(3), liabilities);
        s.setText(sheet::TotalDebt, valueColumn(3), debt);
        repayLargeDebts(f.game);
        // A repayment takes the same 5000 off cash, liabilities and total debt.
        double slice = repays ? 5000 : 0;
        EXPECT_EQ(f.sheetValue(sheet::Cash, 3), captionNumber(cash) - slice) << cash << " " << liabilities;
        EXPECT_EQ(f.sheetValue(sheet::Liabilities, 3), captionNumber(liabilities) - slice);
        // The debt itself is not tested and may turn negative.
        EXPECT_EQ(f.sheetValue(sheet::TotalDebt, 3), captionNumber(debt) - slice);
        EXPECT_EQ(f.sheetValue(sheet::Cash, 2), 2000) << "the others keep theirs";
    }
}

TEST(DebtRepayment, ThePlayersRepaymentTouchesOnlyTheSheet) {
    PlayerFixture f;
    // Column P gets 9000 in both rows. The panel's cash is set as well, and it must not follow the
    // sheet down to 4000.
    f.game.sheet.setText(sheet::Cash, P, "9000");
    f.game.sheet.setText(sheet::Liabilities, P, "9000");
    f.game.panel.cash = "9000";
    repayLargeDebts(f.game);
    EXPECT_EQ(f.sheetValue(sheet::Cash), 4000);
    EXPECT_EQ(f.game.panel.cash, "9000");
}

TEST(PreviousMonth, WrapsFromJanuaryToDecember) {
    EXPECT_EQ(monthBefore(1), 12);
    EXPECT_EQ(monthBefore(5), 4);
    EXPECT_EQ(monthBefore(12), 11);
}

TEST(UnitOverhead, SpreadsFixedCostsOverLastMonthsCars) {
    PlayerFixture f;
    const int company = 4, c = valueColumn(company);
    Grid& s = f.game.sheet;
    // Fixed costs 1200 a year and interest 3 % of 4000: (120 + 1200) / 12 = 110 a month.
    for (int row : {sheet::AnnualPersonnelCost, sheet::AnnualStoreCost, sheet::AnnualBrandCost,
                    sheet::AnnualProductionCost, sheet::AnnualTechCost, sheet::AnnualF1Cost})
        s.setText(row, c, "200");
    s.setText(sheet::AnnualAdCost, c, "99999");  // advertising enters per model only
    s.setText(sheet::Liabilities, c, "4000");
    s.setText(sheet::InterestRate, c, "3");
    Grid& models = f.game.modelTable(company);
    // Row 1 is the model the fixture gives every other company. Together with other it sells 3000
    // + 1000 = 4000 cars in month 12, the divisor for the shared 110.
    int seller = 1;
    int idle = f.addModel(company, {.name = "売れない"});
    int other = f.addModel(company, {.name = "別", .adBudget = 100});
    models.setText(seller, model::monthUnits(12), "3000");
    models.setText(other, model::monthUnits(12), "1000");
    models.setText(idle, model::UnitOverhead, "12.34");
    costUnitOverheads(f.game, 12);
    // 110 / 4000 cars = 275 万円 a car; (15 + 20) x 10000 / 12 / 3000 = 9.72 more.
    EXPECT_EQ(models.text(seller, model::UnitOverhead), "284.72");
    EXPECT_EQ(models.text(idle, model::UnitOverhead), "12.34");
    // (100 + 20) x 10000 / 12 / 1000 = 100
    EXPECT_EQ(models.text(other, model::UnitOverhead), "375");
    // Company 5 sold nothing in month 12, so its overhead cell keeps the empty text instead of
    // becoming a number.
    EXPECT_EQ(f.game.modelTable(5).text(1, model::UnitOverhead), "") << "a company without cars keeps \"\"";
}

TEST(StockWalk, MovesRoundsAndGainsAtTheTurnOfTheYear) {
    struct Case { const char* price; float draw; int currentMonth; const char* after; };
    for (auto [price, draw, currentMonth, after] :
         {Case{"0", 0.5f, 5, "1"}, {"995", 0.0f, 5, "1090"}, {"100", 0.5f, 1, "103"},
          {"980", 0.0f, 1, "1100"},  // Floor(980 x 1.1) + 1 = 1079, Floor(1079 x 1.02) = 1100
          {"1000", 0.999f, 5, "901"}}) {
        PlayerFixture f;
        // The played month is the one before the current month, so current month 1 plays December
        // and brings the year-end gain, as in 100 rising to 103.
        f.setCalendar(2, currentMonth, currentMonth == 1 ? 12 : currentMonth - 1);
        f.game.sheet.setText(sheet::SharePrice, 1, price);
        // There is one draw per listed stock, and only stock 1 gets the case's draw.
        std::vector<float> script(20, 0.5f);
        script[0] = draw;
        f.game.random = Random::scripted(script);
        walkSharePrices(f.game, readCalendar(f.game));
        EXPECT_EQ(f.game.sheet.text(sheet::SharePrice, 1), after) << price << " " << draw;
        // All twenty draws are taken in every case, whatever the prices.
        EXPECT_EQ(f.game.random.drawCount(), 20u);
    }
}

}  // namespace
}  // namespace gh::test
