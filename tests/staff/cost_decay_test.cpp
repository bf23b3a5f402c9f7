/*
 * Checks decayProductionCosts on the per-company model tables. The first time it sees a row's unit
 * cost, it stores that cost as the base and as the exact cost, unchanged. Each later call
 * multiplies the stored exact text by 0.995 and writes its floor as the unit cost. Rows without a
 * cost and tables without rows stay untouched.
 */
#include <gtest/gtest.h>

#include "core/mathutil.h"
#include "core/numtext.h"
#include "staff/staff_blocks.h"
#include "staff_fixture.h"

using namespace gh;
using gh::test::staffWorld;

namespace {
// The new row is the last one; with the fixture's tables it is row 1, which is where the tests
// read it.
void addModel(Grid& models, const std::string& unitCost) {
    models.addRow();
    models.setText(models.rows() - 1, model::UnitCost, unitCost);
}
}  // namespace

TEST(CostDecay, FirstSightRemembersTheCostThenItFallsHalfAPercentAMonth) {
    Game game = staffWorld({});
    addModel(game.modelTable(7), "130");
    struct Month { std::string exact, unitCost; };
    for (const Month& m : {Month{"130", "130"}, {"129.35", "129"}, {"128.70325", "128"}, {"128.05973375", "128"},
                           {"127.41943508125", "127"}}) {
        decayProductionCosts(game);
        EXPECT_EQ(game.modelTable(7).text(1, model::UnitCostExact), m.exact);
        EXPECT_EQ(game.modelTable(7).text(1, model::UnitCost), m.unitCost);
        EXPECT_EQ(game.modelTable(7).text(1, model::BaseUnitCost), "130");
    }
}

TEST(CostDecay, EachMonthStartsFromTheStoredTextAndTheCostIsItsFloor) {
    Game game = staffWorld({});
    for (int company = 1; company <= CompanyCount; ++company) addModel(game.modelTable(company), "2000");
    addModel(game.modelTable(3), "347");
    decayProductionCosts(game);
    std::string exact = "347";
    for (int month = 0; month < 300; ++month) {
        decayProductionCosts(game);
        // The expected value is rebuilt from the previous text rather than kept as a double, so
        // any rounding in the stored text carries into the next month; for example, 347 becomes
        // 345.265 after one month.
        exact = cellText(*parseCellNumber(exact) * 0.995);
        const Grid& models = game.modelTable(3);
        ASSERT_EQ(models.text(2, model::UnitCostExact), exact) << month;
        ASSERT_EQ(models.text(2, model::UnitCost), cellText(Floor(*parseCellNumber(exact)))) << month;
    }
    // Every company's 2000 row went through the same 301 calls, so all tables match company 3.
    for (int company = 1; company <= CompanyCount; ++company)
        EXPECT_EQ(game.modelTable(company).text(1, model::UnitCost), game.modelTable(3).text(1, model::UnitCost));
}

TEST(CostDecay, AnotherRulesCostLastsOnlyUntilTheNextMonth) {
    Game game = staffWorld({});
    addModel(game.modelTable(1), "130");
    decayProductionCosts(game);
    // The overwrite is ignored: the next call works from the stored exact 130 and writes the floor
    // of 129.35.
    game.modelTable(1).setText(1, model::UnitCost, "500");
    decayProductionCosts(game);
    EXPECT_EQ(game.modelTable(1).text(1, model::UnitCost), "129");
    EXPECT_EQ(game.modelTable(1).text(1, model::BaseUnitCost), "130");
}

TEST(CostDecay, AModelWithoutACostStaysNewAndEmptyTablesAreLeftAlone) {
    Game game = staffWorld({});
    addModel(game.modelTable(2), "");
    Grid emptyTable = game.modelTable(5);
    decayProductionCosts(game);
    decayProductionCosts(game);
    EXPECT_EQ(game.modelTable(2).text(1, model::UnitCostExact), "");
    EXPECT_EQ(game.modelTable(2).text(1, model::BaseUnitCost), "");
    EXPECT_EQ(game.modelTable(5), emptyTable);
}

TEST(CostDecay, ANegativeCostIsFlooredDownwardNotTruncated) {
    Game game = staffWorld({});
    addModel(game.modelTable(9), "-25");
    decayProductionCosts(game);
    decayProductionCosts(game);
    EXPECT_EQ(game.modelTable(9).text(1, model::UnitCostExact), "-24.875");
    // The floor of -24.875 is -25, where truncation would give -24.
    EXPECT_EQ(game.modelTable(9).text(1, model::UnitCost), "-25");
}
