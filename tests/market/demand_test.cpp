// The month's cars, the saturation factor, the unlimited demand estimate and the demand factor.
#include <gtest/gtest.h>

#include "core/numtext.h"
#include "market/world_phases.h"
#include "market_fixture.h"

using namespace gh;
using namespace gh::test;

namespace {

// The played month used by every test here. Its index picks the model::monthUnits column that is
// read and matches the fixture calendar's default played month of "5".
constexpr int Played = 5;

// Every company with technology 10, capacity 10 and the plain staff figures of the worked example.
Game demandWorld() {
    // Starts from the fixture's zero-filled sheet and then overwrites five figures for each
    // company, so a model's estimate is the same whichever company holds it.
    Game game = marketWorld({});
    for (int company = 1; company <= CompanyCount; ++company) {
        game.sheet.setText(sheet::TechLevel, valueColumn(company), "10");
        game.sheet.setText(sheet::ProductionCapacity, valueColumn(company), "10");
        game.sheet.setText(sheet::SalespersonAbility, valueColumn(company), "30");
        game.sheet.setText(sheet::ProductionQuality, valueColumn(company), "20");
        game.sheet.setText(sheet::BrandPower, valueColumn(company), "40");
    }
    return game;
}

// Turns a car count into the text written to a monthUnits cell.
std::string cars(int count) { return std::to_string(count); }

}  // namespace

// One model with the fixture's plain figures gives 5584. The other cases in this file are read as
// changes from that figure.
TEST(MarketDemand, TheWorkedEstimate) {
    Game game = demandWorld();
    addModel(game, 1, "例");  // 普通車, price 200, cost 150, popularity 40, budget 0, freshness 1
    EXPECT_EQ(aggregateDemand(game, Played), 5584);
}

TEST(MarketDemand, EstimateFollowsTheCompanysFiguresAndTheModels) {
    // sheetUnits is written to company 3's AnnualUnitsSold, and cells overrides columns of company
    // 3's one model. The default sheetUnits of 0 leaves the fixture's zero in place.
    struct Case { const char* why; std::map<int, std::string> cells; double sheetUnits; double estimate; };
    const Case cases[] = {
        {"a model not on sale adds nothing", {{model::Freshness, "0"}}, 0, 0},
        {"a model without a price adds nothing", {{model::Price, "0"}}, 0, 0},
        {"at the factory's limit the estimate is unchanged", {{model::monthUnits(Played), cars(8333)}}, 0, 5584},
        {"past it, the capacity's share", {{model::monthUnits(Played), cars(8334)}}, 0, 5583},
        {"a network of one per car sold", {}, 59999, 3722},  // 60000 / 60000 cars gives 1, below the cap
        {"an advertising budget of 15 doubles it", {{model::AdBudget, "15"}}, 0, 11168},
        {"a truck counts a tenth", {{model::Category, "大型トラック"}}, 0, 558},
    };
    for (const Case& c : cases) {
        Game game = demandWorld();
        game.sheet.setNumber(sheet::AnnualUnitsSold, valueColumn(3), c.sheetUnits);
        // Company 3 gives the same 5584 as company 1 in the worked case, because demandWorld gives
        // every company identical figures.
        addModel(game, 3, "例", c.cells);
        EXPECT_EQ(aggregateDemand(game, Played), c.estimate) << c.why;
    }
}

TEST(MarketDemand, AnUnknownCategoryTakesTheFactorOfTheModelBeforeItAcrossCompanies) {
    Game game = demandWorld();
    addModel(game, 1, "最初", {{model::Category, "謎"}});     // nothing before it: adds 0
    addModel(game, 4, "高級", {{model::Category, "高級車"}});
    // Company 4 sits between 1 and 6 in company order. The lookup crosses company boundaries
    // rather than staying within company 6's own table.
    addModel(game, 6, "続き", {{model::Category, "謎"}});     // takes 0.35 from company 4's model
    Game luxuryOnly = demandWorld();
    addModel(luxuryOnly, 4, "高級", {{model::Category, "高級車"}});
    // Guards the equality below, which would also hold if both sides were 0.
    EXPECT_GT(aggregateDemand(luxuryOnly, Played), 0);
    // The first unknown-category model adds 0, and the second takes the luxury factor with
    // otherwise identical figures. The total is therefore twice the single luxury model's
    // estimate.
    EXPECT_EQ(aggregateDemand(game, Played), 2 * aggregateDemand(luxuryOnly, Played));
}

TEST(MarketDemand, AMarketWithoutTechnologyOrFactoryEstimatesNothingAndStaysFinite) {
    Game game = demandWorld();
    addModel(game, 2, "例", {{model::monthUnits(Played), "100"}});
    game.sheet.setText(sheet::ProductionCapacity, valueColumn(2), "0");
    EXPECT_EQ(aggregateDemand(game, Played), 0);  // a factory without capacity builds nothing
    // Capacity is restored first, so the next check isolates the effect of zero technology.
    game.sheet.setText(sheet::ProductionCapacity, valueColumn(2), "10");
    for (int company = 1; company <= CompanyCount; ++company) game.sheet.setText(sheet::TechLevel, valueColumn(company), "0");
    EXPECT_EQ(aggregateDemand(game, Played), 0);
    game.sheet.setText(sheet::TechLevel, valueColumn(2), "10");
    game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(2), "-1");
    EXPECT_GT(aggregateDemand(game, Played), 0);  // the network counts as the cap, not 1 / 0
}

TEST(MarketDemand, TheMonthsCarsCountEveryCompanyThePlayersAYearBehind) {
    Game game = marketWorld({});
    // The 7 in the following month's column is not counted: only the played month's column enters
    // the total.
    addModel(game, 1, "自社", {{model::monthUnits(Played), "5000"}, {model::monthUnits(Played + 1), "7"}});
    addModel(game, 2, "他社", {{model::monthUnits(Played), "1234.5"}});
    addModel(game, 12, "破綻社", {{model::monthUnits(Played), "100"}});
    EXPECT_EQ(monthUnitsTotal(game, Played), 6334);  // 6234.5 to the even neighbour, then 100 more
}

TEST(MarketDemand, FactorsKeepFourDecimals) {
    struct Saturation { double units, factor; };
    // The cases fit 800000 / units capped at 1 and cut to four decimals. For example, 1000000
    // gives 0.8, and 800001 gives 0.9999 rather than rounding up to 1.
    for (auto [units, factor] : {Saturation{800000, 1}, {800001, 0.9999}, {1000000, 0.8}, {1600000, 0.5}, {0, 1}})
        EXPECT_EQ(saturationFactorFor(units), factor) << units;

    struct Demand { double aggregate, marketSize, factor; };
    // Above size x 800 cars the factor drops below 1; for example, 800001 in a market of 1000
    // gives 0.9539. Doubling the aggregate or halving the size halves it, as 0.7632 becomes
    // 0.3816.
    for (auto [aggregate, size, factor] : {Demand{800000, 1000, 1}, {800001, 1000, 0.9539}, {1000000, 1000, 0.7632},
                                           {2000000, 1000, 0.3816}, {1000000, 500, 0.3816}, {0, 1000, 1},
                                           // the limit multiplied out first: 2118.798 x 800 would give 0.3564
                                           {4537224, 2118.798, 0.3563},
                                           // a damaged market size never gives a negative or infinite factor
                                           {0, 0, 1}, {0, -5, 0}, {1000, -5, 0}})
        EXPECT_EQ(demandFactorFor(aggregate, size), factor) << aggregate << " in " << size;
}

TEST(MarketDemand, TheFiguresAreRecordedAndTheFactorServesThePlayersMonth) {
    Game game = demandWorld();
    // Preset to 0.5 so the check below shows that the update overwrites it, even with an empty
    // market.
    game.demandFactor = 0.5;
    updateMarketDemand(game, Played);
    const Grid& f = game.marketFigures;
    EXPECT_EQ(f.text(figures::SaturationFactorRow, figures::SaturationFactorCol), "1");
    EXPECT_EQ(f.text(figures::MonthUnitsTotalRow, figures::MonthUnitsTotalCol), "0");
    EXPECT_EQ(f.text(figures::AggregateDemandRow, figures::AggregateDemandCol), "0");
    EXPECT_EQ(f.text(figures::DemandFactorRow, figures::DemandFactorCol), "1");
    EXPECT_EQ(game.demandFactor, 1);

    // 150 models of the worked example in a market of 1000: 837600 cars is over the limit.
    for (int i = 0; i < 150; ++i) addModel(game, 1 + i % CompanyCount, "例", {{model::monthUnits(Played), "6000"}});
    // With capacity 10, the 13 models of 6000 units at one company would pass that company's
    // 8333-unit limit and shrink the estimate. Capacity 1000 keeps each model at 5584.
    for (int company = 1; company <= CompanyCount; ++company)
        game.sheet.setText(sheet::ProductionCapacity, valueColumn(company), "1000");
    MarketDemand demand = updateMarketDemand(game, Played);
    EXPECT_EQ(demand.monthUnitsTotal, 900000);
    EXPECT_EQ(demand.saturationFactor, 0.8888);
    // The aggregate is not scaled by the saturation factor: it stays 150 x 5584 = 837600.
    EXPECT_EQ(demand.aggregateDemand, 150 * 5584);
    EXPECT_EQ(demand.demandFactor, demandFactorFor(150 * 5584, 1000));
    EXPECT_LT(demand.demandFactor, 1);
    EXPECT_EQ(game.demandFactor, demand.demandFactor);
    EXPECT_EQ(f.text(figures::DemandFactorRow, figures::DemandFactorCol), cellText(demand.demandFactor));
}
