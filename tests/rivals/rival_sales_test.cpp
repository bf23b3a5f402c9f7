// A rival's cars of the month: one draw per model in row order, the factory's limit, the models'
// ageing and the lifetime totals.
#include <gtest/gtest.h>

#include <cmath>

#include "rival_fixture.h"

using namespace gh;
using test::RivalFixture;

namespace {
// Company whose month is stepped in most tests here; the capacity tests use company 2, and the
// category cases run through companies 3, 11 and 12.
constexpr int Rival = 3;
constexpr int Played = 4;  // the fixture's turn plays April
}  // namespace

TEST(RivalSales, EachModelTakesOneDrawInRowOrderAndBooksItsYear) {
    RivalFixture f;
    f.addModel(Rival, {.name = "二台目", .popularity = 100});
    f.game.modelTable(Rival).setNumber(1, model::monthUnits(1), 1000);
    // Draws are taken one per model in row order: the first model gets 0.5 and the added second
    // one gets 0, and drawCount then shows that no third draw was used.
    f.script({0.5f, 0});
    rivalMonthStep(f.game, Rival);
    EXPECT_EQ(f.game.random.drawCount(), 2u);
    EXPECT_EQ(f.modelValue(Rival, 1, model::monthUnits(Played)), 4500);  // 5000 x (1 - 0.2 x 0.5)
    EXPECT_EQ(f.modelValue(Rival, 2, model::monthUnits(Played)), 10000);
    // The year's units add up the month columns: the 1000 set for January above plus April's 4500
    // give 5500.
    EXPECT_EQ(f.modelValue(Rival, 1, model::AnnualUnits), 5500);
    EXPECT_EQ(f.modelValue(Rival, 1, model::AnnualRevenue), 220);
    EXPECT_EQ(f.modelValue(Rival, 1, model::AnnualProfit), 110);
    EXPECT_EQ(f.modelValue(Rival, 1, model::CumulativeUnits), 0) << "only the November turn adds the year";
    // Freshness starts at 1, and each month step multiplies it by 0.97; two steps give the 0.9409
    // checked in the last test.
    EXPECT_DOUBLE_EQ(f.modelValue(Rival, 1, model::Freshness), 0.97);
}

// The first row's unknown category sells nothing; a later one takes the factor of the row before.
TEST(RivalSales, CategoriesWeighTheModelsByTheCompanysFactors) {
    // Each case builds a fresh fixture, adds one model of the category in row 2 after the default
    // row 1, and reads that row's April units with both draws at 0. Company 11 books 1.5 times
    // company 3 in both truck categories: 3000 against 2000, and 750 against 500.
    struct Case { int company; const char* category; double units; };
    const Case cases[] = {
        {3, "小型トラック", 2000}, {3, "大型トラック", 500}, {11, "小型トラック", 3000}, {11, "大型トラック", 750},
        {12, "高級車", 2500},      {3, "高級車", 1750},      {3, "バス", 5000},
    };
    for (const Case& c : cases) {
        RivalFixture f;
        f.addModel(c.company, {.category = c.category});
        f.script({0, 0});
        rivalMonthStep(f.game, c.company);
        EXPECT_EQ(f.modelValue(c.company, 2, model::monthUnits(Played)), c.units) << c.company << " " << c.category;
    }
    RivalFixture f;
    // Here the default row alone carries the unknown category, so no row comes before it whose
    // factor could be taken, and its one draw books 0 units.
    f.game.modelTable(Rival).setText(1, model::Category, "バス");
    f.script({0});
    rivalMonthStep(f.game, Rival);
    EXPECT_EQ(f.modelValue(Rival, 1, model::monthUnits(Played)), 0);
}

TEST(RivalSales, ScaleMeritAndNetworkFollowLastYearsCars) {
    struct Case { double unitsSold, stores, salespeople, units, profit; };
    const Case cases[] = {
        {59999, 100, 1000, 5000, 100},      // network ratio exactly 1
        {0, 100, 1000, 7500, 150},          // a first month: the ratio is capped at 1.5
        {299999, 100, 10000, 5500, 110},    // 330000 / 300000 = 1.1; no volume discount yet
        {299999, 1000, 10000, 7500, 150},   // capped
        {300000, 1000, 10000, 7500, 151},   // the material costs 0.99 of its price
    };
    // Each case varies last year's units and the sales network, on a fresh fixture with one model
    // and draw 0. The model's April units are 5000 times the capped ratio: 5500 for 1.1, and 7500
    // for the 1.5 cap.
    for (const Case& c : cases) {
        RivalFixture f;
        f.set(sheet::AnnualUnitsSold, Rival, c.unitsSold);
        f.set(sheet::StoreCount, Rival, c.stores);
        f.set(sheet::SalespersonCount, Rival, c.salespeople);
        f.script({0});
        rivalMonthStep(f.game, Rival);
        EXPECT_EQ(f.modelValue(Rival, 1, model::monthUnits(Played)), c.units) << c.unitsSold << " " << c.salespeople;
        // Profit follows the units at 100 per 5000 cars, so 5500 gives 110 and 7500 gives 150.
        // Only 300000 cars last year adds one more, through the cheaper material.
        EXPECT_EQ(f.modelValue(Rival, 1, model::AnnualProfit), c.profit) << c.unitsSold << " " << c.salespeople;
    }
}

TEST(RivalSales, ACompanyWithoutStaffIsSkippedWholly) {
    RivalFixture f;
    // A staff list cut to a single row is how a company without staff is set up.
    f.game.staffList(Rival).setRows(1);
    // A processed month would rewrite this April figure, so an unchanged table shows that the
    // whole step was skipped.
    f.game.modelTable(Rival).setNumber(1, model::monthUnits(Played), 321);
    const Grid sheetBefore = f.game.sheet;
    const Grid modelsBefore = f.game.modelTable(Rival);
    // No draws are scripted, because a skipped company must not consume the random stream.
    f.script({});
    rivalMonthStep(f.game, Rival);
    EXPECT_EQ(f.game.sheet, sheetBefore);
    EXPECT_EQ(f.game.modelTable(Rival), modelsBefore);
}

// Capacity 6 builds 5000 cars a month; a draw of 0 sells exactly that.
TEST(RivalCapacity, DemandReachingTheFactoryRecomputesWithTheSharedCapacityAndGrowsIt) {
    struct Case { double capacity; double units; double newCapacity; double interestPaid; };
    // Capacity 3 builds 2500 cars and, like capacity 6, is reached by demand; each reached factory
    // grows by 3 and books 2 as interest paid. Capacity 6.0012 builds 5001 a month (6.0012 x 5000
    // / 6), one car more than the demand, so nothing is recomputed, grown or paid.
    for (Case c : {Case{6, 5000, 9, 2}, {6.0012, 5000, 6.0012, 0}, {3, 2500, 6, 2}}) {
        RivalFixture f;
        f.set(sheet::ProductionCapacity, 2, c.capacity);
        f.script(std::vector<float>(2, 0));
        rivalMonthStep(f.game, 2);
        EXPECT_EQ(f.modelValue(2, 1, model::monthUnits(Played)), c.units) << c.capacity;
        EXPECT_EQ(f.value(sheet::ProductionCapacity, 2), c.newCapacity) << c.capacity;
        EXPECT_EQ(f.value(sheet::InterestPaidYtd, 2), c.interestPaid) << c.capacity;
    }
}

// Company 2 rations its heavy trucks at 0.15 after selling them at 0.1; the recompute takes no draw,
// and an unknown category there keeps the factor the recompute reached.
TEST(RivalCapacity, TheRecomputeUsesTheCapacityFactorsAndCarriesTheLastCategoryOn) {
    RivalFixture f;
    Grid& models = f.game.modelTable(2);
    // Row 1 becomes a heavy truck, so its first-pass units are 5000 x 0.1 = 500. Row 2's
    // popularity of 500 gives 50000, and row 3's unknown category sells 5000.
    models.setText(1, model::Category, "大型トラック");
    f.addModel(2, {.popularity = 500});
    f.addModel(2, {.category = "バス"});
    f.set(sheet::ProductionCapacity, 2, 12);  // 10000 a month
    f.script({0, 0, 0});
    rivalMonthStep(f.game, 2);
    // Three draws for three models: the recompute that follows demand exceeding the factory takes
    // none.
    EXPECT_EQ(f.game.random.drawCount(), 3u);
    // First pass: 500 + 50000 + 5000 = 55500; share 10000 / 55500.
    const double share = 10000.0 / 55500;
    // floor(750 x 10000 / 55500) = floor(135.1) = 135, with the capacity factor 0.15 in place of
    // the first pass's 0.1.
    EXPECT_EQ(f.modelValue(2, 1, model::monthUnits(Played)), std::floor(5000 * 0.15 * share));
    // floor(50000 x 10000 / 55500) = 9009.
    EXPECT_EQ(f.modelValue(2, 2, model::monthUnits(Played)), std::floor(50000 * share));
    // floor(5000 x 10000 / 55500) = 900, on the factor the recompute reached on row 2.
    EXPECT_EQ(f.modelValue(2, 3, model::monthUnits(Played)), std::floor(5000 * share));
    // The factory grows by 3 here as well, from 12 to 15.
    EXPECT_EQ(f.value(sheet::ProductionCapacity, 2), 15);
}

TEST(RivalCapacity, AFactoryWithoutCapacityBuildsNothingAndNeverDividesByZero) {
    RivalFixture f;
    f.set(sheet::ProductionCapacity, Rival, 0);
    // A table cut to one row leaves the rival no model rows, so no draw is scripted, yet capacity
    // 0 still grows by 3.
    f.game.modelTable(Rival).setRows(1);
    f.script({});
    rivalMonthStep(f.game, Rival);
    EXPECT_EQ(f.value(sheet::ProductionCapacity, Rival), 3);

    RivalFixture g;
    // A negative capacity books 0 cars rather than a negative count, and the step completes.
    g.set(sheet::ProductionCapacity, Rival, -3);
    g.script({0});
    rivalMonthStep(g.game, Rival);
    EXPECT_EQ(g.modelValue(Rival, 1, model::monthUnits(Played)), 0);
}

TEST(RivalCapacity, TheNovemberTurnAddsTheFinalYearToTheLifetimeTotal) {
    for (double capacity : {100.0, 3.0}) {
        RivalFixture f;
        f.setCalendar(2, 12, 11);
        f.set(sheet::ProductionCapacity, Rival, capacity);
        f.game.modelTable(Rival).setNumber(1, model::CumulativeUnits, 1000);
        f.script({0});
        rivalMonthStep(f.game, Rival);
        const double annual = f.modelValue(Rival, 1, model::AnnualUnits);
        // Capacity 100 leaves the demand of 5000 whole, while capacity 3 cuts it to 2500. Either
        // way, the lifetime total gains the year as it stands after the cut.
        EXPECT_EQ(annual, capacity == 100 ? 5000 : 2500);
        EXPECT_EQ(f.modelValue(Rival, 1, model::CumulativeUnits), 1000 + annual) << capacity;
    }
}

TEST(RivalSales, FreshnessFallsByThreePercentAMonthAndZeroStaysZero) {
    RivalFixture f;
    for (int month = 0; month < 2; ++month) {
        f.script({0});
        rivalMonthStep(f.game, Rival);
    }
    // Two month steps from freshness 1 give 0.97 x 0.97 = 0.9409, read as the text the table
    // stores.
    EXPECT_EQ(f.game.modelTable(Rival).text(1, model::Freshness), "0.9409");

    f.game.modelTable(Rival).setText(1, model::Freshness, "0");
    // ageRivalModels runs alone on what beginRivalMonth returns for the rival, with no sales draw;
    // 0 x 0.97 stays 0 and is written back as 0.
    ageRivalModels(f.game, beginRivalMonth(f.game, Rival));
    EXPECT_EQ(f.game.modelTable(Rival).text(1, model::Freshness), "0");
}
