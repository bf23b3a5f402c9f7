/*
 * Tests the player's sales phases. runSales runs them in the step's order: scale merit, difficulty
 * multipliers, market reach, then the sale of each model. SalesCase changes one figure of a base
 * case, and sellOne applies it and reads the units written for month 4, the fixture's played
 * month. Other tests check the twelve-month totals, the scale merit thresholds, the network
 * ratio's warning and cap, the first turn of a game, how an unknown category borrows the previous
 * model's factor, and the recompute when sales pass production capacity.
 */
#include <gtest/gtest.h>

#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

// The base figures sell 5000 cars: price 400 against the reference 400 (root 1), 普通車 (1), default
// difficulty, full demand, a draw of 0 (1 - 0), network ratio 1, own technology equal to the average,
// popularity 50, advertising 15 (fourth root of 16 = 2), freshness 1, cost over price 200/400, staff
// quality 40 + (30 + 30) = 100: 1 x 50 x 2 x 0.5 x 100 = 5000.
struct SalesCase {
    const char* why;
    ModelSpec model;
    // These are the units expected in month column 4. The defaults give the base case, and each
    // entry changes only the fields it lists.
    double expectedUnits;
    // This is the single sales draw; 0.5 takes off a tenth, so 5000 becomes 4500.
    float draw = 0;
    // Written to the difficulty code cell; the empty text means the default difficulty.
    std::string difficulty = "";
    double demand = 1;
    double statementUnits = 59999;  // network ratio 1
    std::string playerTech = "24";   // the average is 24
    std::string capacity = "100";    // 83333 cars a month
};

// The sales phases of one month, as the step runs them.
PlayerMonth runSales(PlayerFixture& f) {
    // All four phases share one PlayerMonth, passed along in the step's order.
    Calendar calendar = readCalendar(f.game);
    PlayerMonth month;
    showScaleMerit(f.game, month);
    setDifficultyMultipliers(f.game, month);
    measureMarketReach(f.game, calendar, month);
    sellModels(f.game, calendar, month);
    return month;
}

double sellOne(const SalesCase& c, PlayerFixture& f) {
    // One draw is enough, since the player has no model until this case adds one.
    f.game.random = Random::scripted({c.draw});
    f.game.demandFactor = c.demand;
    f.game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, c.difficulty);
    f.game.sheet.setText(sheet::TechLevel, P, c.playerTech);
    f.game.sheet.setText(sheet::ProductionCapacity, P, c.capacity);
    f.setStatementUnits(c.statementUnits);
    int row = f.addPlayerModel(c.model);
    runSales(f);
    return f.modelValue(row, model::monthUnits(4));
}

TEST(SalesModel, UnitsFollowEveryFactorOfTheFormula) {
    auto with = [](auto change) {
        ModelSpec m;
        change(m);
        return m;
    };
    // Capacity 100 gives 83333 cars a month, so 3 gives 2500 and 6 gives 5000. Over capacity, each
    // model gets its undrawn units times capacity over the first pass's total. With a zero draw
    // that is 5000 x 2500 / 5000 = 2500; with a draw of 0.5 it is 5000 x 2500 / 4500 = 2777.
    const SalesCase cases[] = {
        {"base figures", {}, 5000},
        // 0.35 has no exact binary form: the product reaches 1749.99... and truncates.
        {"高級車 sells 0.35", with([](ModelSpec& m) { m.category = "高級車"; }), 1749},
        {"軽自動車 sells like 普通車", with([](ModelSpec& m) { m.category = "軽自動車"; }), 5000},
        {"スポーツカー sells 0.25", with([](ModelSpec& m) { m.category = "スポーツカー"; }), 1250},
        {"大型トラック sells 0.1", with([](ModelSpec& m) { m.category = "大型トラック"; }), 500},
        {"小型トラック sells 0.4", with([](ModelSpec& m) { m.category = "小型トラック"; }), 2000},
        {"an unknown category as first model sells nothing", with([](ModelSpec& m) { m.category = "馬車"; }), 0},
        {"a quarter of the price: root 2, cost over price 2", with([](ModelSpec& m) { m.price = 100; }), 40000},
        {"popularity 80", with([](ModelSpec& m) { m.popularity = 80; }), 8000},
        {"advertising 80: fourth root of 81 is 3", with([](ModelSpec& m) { m.adBudget = 80; }), 7500},
        {"half freshness", with([](ModelSpec& m) { m.freshness = 0.5; }), 2500},
        {"not on sale", with([](ModelSpec& m) { m.freshness = 0; }), 0},
        {"a price of 0 sells nothing", with([](ModelSpec& m) { m.price = 0; }), 0},
        {"a draw of 0.5 takes a tenth", {}, 4500, 0.5f},
        {"difficulty 1 triples", {}, 15000, 0, "1"},
        {"difficulty 2 doubles", {}, 10000, 0, "2"},
        {"difficulty 3", {}, 7500, 0, "3"},
        {"difficulty 5", {}, 4000, 0, "5"},
        {"the market's demand factor", {}, 4500, 0, "", 0.9},
        {"network ratio 0.5", {}, 2500, 0, "", 1, 119999},
        {"network ratio capped at 1.5", {}, 7500, 0, "", 1, 0},
        {"own technology 12 against an average of 300 / 13", {}, 2600, 0, "", 1, 59999, "12"},
        {"capacity limit: the draw is replaced by the capacity's share", {}, 2500, 0, "", 1, 59999, "24", "3"},
        {"capacity limit may exceed the capacity when the draw was low", {}, 2777, 0.5f, "", 1, 59999, "24", "3"},
        {"capacity exactly reached: share 1", {}, 5000, 0, "", 1, 59999, "24", "6"},
        {"no capacity sells nothing", {}, 0, 0, "", 1, 59999, "24", "0"},
    };
    for (const auto& c : cases) {
        PlayerFixture f;
        // A new fixture for each case keeps one case's draws and model rows out of the next.
        EXPECT_EQ(sellOne(c, f), c.expectedUnits) << c.why;
    }
}

TEST(SalesModel, YearlyFiguresCoverTheLastTwelveMonths) {
    PlayerFixture f;
    f.game.random = Random::scripted({0});
    f.game.materialPriceIndexCopy = 1.1;
    // Annual units of 300000 reach the first threshold, merit 0.99, which enters the profit's cost
    // but not the units.
    f.game.sheet.setText(sheet::AnnualUnitsSold, P, "300000");  // scale merit 0.99
    int row = f.addPlayerModel();
    f.game.modelTable(PlayerCompany).setText(row, model::monthUnits(1), "1000");
    f.game.modelTable(PlayerCompany).setText(row, model::monthUnits(4), "777");  // overwritten
    f.game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, "5");
    runSales(f);
    // Month 4 is recomputed while month 1 keeps 1000, so the annual total of 5000 adds up the
    // month columns.
    EXPECT_EQ(f.modelValue(row, model::monthUnits(4)), 4000);
    EXPECT_EQ(f.modelValue(row, model::AnnualUnits), 5000);
    EXPECT_EQ(f.modelValue(row, model::AnnualRevenue), 200);  // 400 x 5000 / 10000
    // 5000 x (400 - 200 x 1.1 x 0.99) / 10000 = 91.1: the difficulty's material factor plays no part.
    EXPECT_EQ(f.modelValue(row, model::AnnualProfit), 91);
    EXPECT_EQ(f.game.panel.materialPriceDisplay, "110％");
    EXPECT_EQ(f.game.panel.scaleMeritDisplay, "99％");
}

TEST(SalesModel, ScaleMeritStepsAtEachThreshold) {
    struct Case { double units, merit; };
    // Each threshold counts from its own value: 299999 keeps 1 and 300000 gets 0.99. Beyond
    // 20000000 the merit stays 0.90.
    for (auto [units, merit] : {Case{0, 1}, {299999, 1}, {300000, 0.99}, {499999, 0.99}, {500000, 0.98},
                                {750000, 0.97}, {1000000, 0.96}, {2000000, 0.95}, {3000000, 0.94},
                                {5000000, 0.93}, {10000000, 0.92}, {15000000, 0.91}, {20000000, 0.90},
                                {90000000, 0.90}})
        EXPECT_EQ(scaleMeritFor(units), merit) << units;
}

TEST(SalesModel, NetworkWarningAndCapBoundaries) {
    struct Case { double statementUnits; bool warned; double ratio; };
    // 60000 / (units + 1)
    for (auto [units, warned, ratio] : {Case{74999, true, 0.8}, {74998, false, 60000.0 / 74999},
                                        {39999, false, 1.5}, {0, false, 1.5}}) {
        PlayerFixture f;
        f.setStatementUnits(units);
        PlayerMonth month;
        measureMarketReach(f.game, readCalendar(f.game), month);
        EXPECT_EQ(f.logged("店舗数・販売員数が足りません。"), warned) << units;
        EXPECT_EQ(month.networkRatio, ratio) << units;
        EXPECT_EQ(month.techAverage, 24);
    }
}

TEST(SalesModel, FirstTurnOfAGameSellsNothing) {
    PlayerFixture f;
    // Year 1, current month 1 is the game's first turn, and the zero units are written to month
    // 12, the played month.
    f.setCalendar(1, 1, 12);
    f.setStatementUnits(0);
    f.game.random = Random::scripted({0, 0});
    int first = f.addPlayerModel();
    int second = f.addPlayerModel({.name = "ギア2"});
    PlayerMonth month = runSales(f);
    EXPECT_EQ(month.networkRatio, 0);
    EXPECT_EQ(f.modelValue(first, model::monthUnits(12)), 0);
    EXPECT_EQ(f.modelValue(second, model::monthUnits(12)), 0);
    EXPECT_TRUE(f.log().empty()) << "neither the network nor the capacity line";
}

TEST(SalesModel, UnknownCategoryTakesTheFactorOfTheModelBefore) {
    PlayerFixture f;
    f.game.random = Random::scripted({0, 0});
    // The truck sells 500 with factor 0.1, and the empty category takes the same factor instead of
    // selling nothing.
    int truck = f.addPlayerModel({.category = "大型トラック"});
    int odd = f.addPlayerModel({.name = "謎", .category = ""});
    runSales(f);
    EXPECT_EQ(f.modelValue(truck, model::monthUnits(4)), 500);
    EXPECT_EQ(f.modelValue(odd, model::monthUnits(4)), 500);
}

// The recompute does not start the category factor afresh: an unknown category in the first row
// takes the factor the first pass left behind, that of the last row.
TEST(SalesModel, RecomputeCarriesTheCategoryFactorOnFromTheFirstPass) {
    PlayerFixture f;
    // 250 cars a month is below the truck's 500, so the recompute runs.
    f.game.sheet.setText(sheet::ProductionCapacity, P, "0.3");  // 250 cars a month
    f.game.random = Random::scripted({0, 0});
    int odd = f.addPlayerModel({.name = "謎", .category = "馬車"});
    int truck = f.addPlayerModel({.category = "大型トラック"});
    runSales(f);
    EXPECT_GT(f.modelValue(truck, model::monthUnits(4)), 0);
    EXPECT_EQ(f.modelValue(odd, model::monthUnits(4)), f.modelValue(truck, model::monthUnits(4)));
}

TEST(SalesModel, CapacityRecomputeAndCumulativeUnitsInNovember) {
    PlayerFixture f;
    // Current month 12 plays November, so units go to month column 11.
    f.setCalendar(1, 12, 11);
    f.game.sheet.setText(sheet::ProductionCapacity, P, "6");  // 5000 cars a month
    f.game.random = Random::scripted({0.5f, 0});
    int a = f.addPlayerModel();
    int b = f.addPlayerModel({.name = "ギア2"});
    f.game.modelTable(PlayerCompany).setText(a, model::CumulativeUnits, "100");
    runSales(f);
    // First pass 4500 + 5000; share 5000 / 9500 of the undrawn 5000 each.
    EXPECT_EQ(f.modelValue(a, model::monthUnits(11)), 2631);
    EXPECT_EQ(f.modelValue(b, model::monthUnits(11)), 2631);
    // Cumulative units add this month's 2631 to the stored total: 100 + 2631 for a and 0 + 2631
    // for b.
    EXPECT_EQ(f.modelValue(a, model::CumulativeUnits), 2731);
    EXPECT_EQ(f.modelValue(b, model::CumulativeUnits), 2631);
    EXPECT_EQ(f.log(), std::vector<std::string>{"工場の生産能力が限界です。生産能力を増強しましょう。"});
}

}  // namespace
}  // namespace gh::test
