// A rival's growth and books on the small fixture: one car selling 4500 at 400万円 with a cost of
// 200万円 (a draw of 0.5), six staff at 2億円, cash 2392 and the official rate at 3 %.
#include <gtest/gtest.h>

#include "rival_fixture.h"

using namespace gh;
using test::RivalFixture;

namespace {

constexpr int Rival = 3;

struct Expect {
    int row;
    double value;
};

void expectRows(const RivalFixture& f, int company, std::initializer_list<Expect> rows, const char* when) {
    for (Expect e : rows) EXPECT_EQ(f.value(e.row, company), e.value) << when << ": row " << e.row;
}

void setYearSoFar(RivalFixture& f, int company) {
    f.set(sheet::RevenueYtd, company, 1000);
    f.set(sheet::InterestIncomeYtd, company, 10);
    f.set(sheet::MaterialCostYtd, company, 500);
    f.set(sheet::ExpensesYtd, company, 300);
    f.set(sheet::InterestPaidYtd, company, 20);
    f.set(sheet::TaxYtd, company, 120);
}

}  // namespace

// The eight rates sum to 1260 (salaries 12, stores 93, brand 100, advertising 15, production 1000,
// technology 0, league 0, two table rows 40): 105 a month. Interest is booked on the cash before the
// sales (5) and credited on the cash after them (6).
TEST(RivalAccounts, AMonthAddsToTheYearAndMovesTheCash) {
    RivalFixture f;
    setYearSoFar(f, Rival);
    f.script({0.5f});
    rivalMonthStep(f.game, Rival);
    expectRows(f, Rival,
               {{sheet::RevenueYtd, 1180}, {sheet::InterestIncomeYtd, 15}, {sheet::TotalIncomeYtd, 1195},
                {sheet::MaterialCostYtd, 590}, {sheet::InterestPaidYtd, 20}, {sheet::ExpensesYtd, 405},
                {sheet::OperatingProfitYtd, 185}, {sheet::TotalSpendingYtd, 1015}, {sheet::OrdinaryProfitYtd, 180},
                {sheet::TaxYtd, 72}, {sheet::NetProfitYtd, 108}, {sheet::AnnualPersonnelCost, 12},
                {sheet::AnnualStoreCost, 93}, {sheet::AnnualBrandCost, 100}, {sheet::AnnualAdCost, 15},
                {sheet::AnnualProductionCost, 1000}, {sheet::AnnualTechCost, 0}, {sheet::AnnualF1Cost, 0},
                {sheet::AnnualOtherCost, 40}, {sheet::Cash, 2383}, {sheet::Capital, 3000}, {sheet::Assets, 3000},
                {sheet::ModelCount, 1}, {sheet::StaffCount, 6}, {sheet::AnnualUnitsSold, 4500},
                {sheet::MarketShare, 0.04}},
               "April");
}

TEST(RivalAccounts, TheJanuaryTurnRestartsTheYearAndPaysLastYearsTax) {
    RivalFixture f;
    f.setCalendar(3, 2, 1);
    setYearSoFar(f, Rival);
    f.script({0.5f});
    rivalMonthStep(f.game, Rival);
    expectRows(f, Rival,
               {{sheet::RevenueYtd, 180}, {sheet::InterestIncomeYtd, 5}, {sheet::TotalIncomeYtd, 185},
                {sheet::MaterialCostYtd, 90}, {sheet::InterestPaidYtd, 0}, {sheet::ExpensesYtd, 105},
                {sheet::OperatingProfitYtd, -15}, {sheet::OrdinaryProfitYtd, -10}, {sheet::TaxYtd, 0},
                {sheet::NetProfitYtd, -10}, {sheet::Cash, 2383 - 120}},
               "January");
}

// Debt 1000 at 7 % costs 5 a month. The year's net profit 105 joins the capital, and the ratios
// are cut to one decimal.
TEST(RivalAccounts, TheDecemberTurnClosesTheYear) {
    RivalFixture f;
    f.setCalendar(2, 1, 12);
    setYearSoFar(f, Rival);
    f.set(sheet::TotalDebt, Rival, 1000);
    f.set(sheet::ProfitMargin, Rival, 9.9);
    f.script({0.5f});
    rivalMonthStep(f.game, Rival);
    expectRows(f, Rival,
               {{sheet::InterestPaidYtd, 25}, {sheet::OrdinaryProfitYtd, 175}, {sheet::TaxYtd, 70},
                {sheet::NetProfitYtd, 105}, {sheet::Capital, 3105}, {sheet::Liabilities, 1000}, {sheet::Assets, 4105},
                {sheet::ReturnOnEquity, 3.3}, {sheet::ReturnOnAssets, 2.5}, {sheet::ProfitMargin, 14.6},
                {sheet::Cash, 2378}},
               "December");
}

TEST(RivalAccounts, TaxAndNetProfitAreFlooredApartAndALossIsNotTaxed) {
    struct Case { double ordinary, tax, net; };
    for (Case c : {Case{1001, 400, 600}, {1, 0, 0}, {0, 0, 0}, {-250, 0, -250}}) {
        RivalFixture f;
        f.set(sheet::OrdinaryProfitYtd, Rival, c.ordinary);
        closeRivalYear(f.game, beginRivalMonth(f.game, Rival));
        EXPECT_EQ(f.value(sheet::TaxYtd, Rival), c.tax) << c.ordinary;
        EXPECT_EQ(f.value(sheet::NetProfitYtd, Rival), c.net) << c.ordinary;
    }
}

// A closing over a capital (and assets) of nothing, or a year without income, keeps the ratios of
// the year before instead of dividing by zero.
TEST(RivalAccounts, AClosingWithoutCapitalOrIncomeKeepsItsRatios) {
    RivalFixture f;
    f.setCalendar(2, 1, 12);
    f.set(sheet::Capital, Rival, 0);
    f.set(sheet::OrdinaryProfitYtd, Rival, 0);
    for (int row : {sheet::ReturnOnEquity, sheet::ReturnOnAssets, sheet::ProfitMargin}) f.set(row, Rival, 1.5);
    closeRivalYear(f.game, beginRivalMonth(f.game, Rival));
    for (int row : {sheet::ReturnOnEquity, sheet::ReturnOnAssets, sheet::ProfitMargin})
        EXPECT_EQ(f.value(row, Rival), 1.5) << row;
}

TEST(RivalAccounts, MarketShareIsOfTenMillionCarsCutToTwoDecimals) {
    struct Case { double units, share; };
    for (Case c : {Case{12345, 0.12}, {9999, 0.09}, {99, 0}}) {
        RivalFixture f;
        f.game.modelTable(Rival).setNumber(1, model::AnnualUnits, c.units);
        closeRivalYear(f.game, beginRivalMonth(f.game, Rival));
        EXPECT_EQ(f.value(sheet::MarketShare, Rival), c.share) << c.units;
    }
}

// Company 5 expands its network below a ratio of 1.4, so with capacity 3 both rules fire; the
// interest received is then booked on the cash after the 500 of growth.
TEST(RivalGrowth, CapacityAndNetworkGrowBeforeTheBooks) {
    struct Case { int company; double storesAfter, interestIncome; };
    for (Case c : {Case{5, 300, 4}, {3, 100, 4}}) {
        RivalFixture f;
        f.set(sheet::ProductionCapacity, c.company, 3);
        f.script({0});
        rivalMonthStep(f.game, c.company);
        EXPECT_EQ(f.value(sheet::ProductionCapacity, c.company), 6) << c.company;
        EXPECT_EQ(f.value(sheet::StoreCount, c.company), c.storesAfter) << c.company;
        EXPECT_EQ(f.value(sheet::SalespersonCount, c.company), c.storesAfter * 10) << c.company;
        EXPECT_EQ(f.value(sheet::InterestIncomeYtd, c.company), c.company == 5 ? 4 : 5) << c.company;
    }
}

TEST(RivalGrowth, NetworkThresholdsAreStrict) {
    struct Case { int company; double salespeople; bool grows; };
    // Ratio (salespeople x 30 + 30000) / 60000.
    const Case cases[] = {{3, 1000, false}, {5, 1780, true}, {7, 1580, true}, {7, 1600, false}, {8, 700, false}, {8, 690, true}};
    for (const Case& c : cases) {
        RivalFixture f;
        f.set(sheet::SalespersonCount, c.company, c.salespeople);
        f.script({0});
        rivalMonthStep(f.game, c.company);
        EXPECT_EQ(f.value(sheet::StoreCount, c.company), c.grows ? 300 : 100) << c.company << " " << c.salespeople;
    }
}

TEST(RivalAccounts, ACompanyWithoutModelsPaysOnlyItsOwnOverhead) {
    RivalFixture f;
    f.game.modelTable(Rival).setRows(1);
    f.script({});
    rivalMonthStep(f.game, Rival);
    expectRows(f, Rival,
               {{sheet::RevenueYtd, 0}, {sheet::MaterialCostYtd, 0}, {sheet::AnnualAdCost, 0}, {sheet::AnnualOtherCost, 20},
                {sheet::ProductionCapacity, 100}, {sheet::ModelCount, 0}, {sheet::AnnualUnitsSold, 0},
                {sheet::MarketShare, 0}},
               "no models");
}

// Company 2's charge for a strained factory is interest of the year; the January restart wipes it.
TEST(RivalAccounts, TheCapacityChargeIsBookedAsInterestUntilTheYearRestarts) {
    struct Case { int currentMonth, playedMonth; double interestPaid; };
    for (Case c : {Case{5, 4, 20 + 2}, {2, 1, 0}}) {
        RivalFixture f;
        f.setCalendar(3, c.currentMonth, c.playedMonth);
        f.set(sheet::InterestPaidYtd, 2, 20);
        f.set(sheet::ProductionCapacity, 2, 3);
        f.script({0});
        rivalMonthStep(f.game, 2);
        EXPECT_EQ(f.value(sheet::InterestPaidYtd, 2), c.interestPaid) << c.currentMonth;
        // Growth 300, sales 2500 cars (100 - 50), interest 5, charges 24 (the department update
        // costed the small factory at 30 a year): the 2 take no cash.
        EXPECT_EQ(f.value(sheet::Cash, 2), 2392 - 300 + 50 + 5 - 24) << c.currentMonth;
    }
}
