// Rivals shed surplus capacity and network; a rival without staff fails.
#include <gtest/gtest.h>

#include "market/world_phases.h"
#include "market_fixture.h"

using namespace gh;
using namespace gh::test;

// The cases fit a threshold of (capacity - 21) x 10000 cars. At capacity 40 that is 190000: 180000
// cars falls short and is trimmed by 10, while exactly 190000 is not.
TEST(CapacityTrim, TenUnitsWhenSalesFallShortOfCapacityLessTwentyOne) {
    struct Case { const char* why; int company; const char* capacity, *units, *after; };
    const Case cases[] = {
        {"180000 cars under a threshold of 190000", 2, "40", "180000", "30"},
        {"exactly at the threshold", 3, "40", "190000", "40"},
        {"21 or less is never trimmed", 4, "21", "0", "21"},
        {"the player is never visited", 1, "40", "0", "40"},
    };
    // One world holds all cases, with each case on its own company so the results do not affect
    // each other.
    Game game = marketWorld({});
    for (const Case& c : cases) {
        game.sheet.setText(sheet::ProductionCapacity, valueColumn(c.company), c.capacity);
        game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(c.company), c.units);
    }
    trimCapacities(game);
    for (const Case& c : cases) EXPECT_EQ(cell(game, sheet::ProductionCapacity, c.company), c.after) << c.why;
    // After the trim to 30, the threshold is (30 - 21) x 10000 = 90000, and 180000 cars is above
    // it, so capacity stays at 30.
    trimCapacities(game);  // with the same sales the new threshold is 90000
    EXPECT_EQ(cell(game, sheet::ProductionCapacity, 2), "30");
}

TEST(NetworkTrim, AHundredStoresAndAThousandSalespeopleThenTheFloor) {
    struct Case { const char* why; int company; const char* stores, *salespeople, *units, *storesAfter, *salesAfter; };
    // The floor of 100 stores and 1000 salespeople applies to each figure separately. Company 2's
    // stores rise from 0 to 100 while its 1700 salespeople stay. A trim takes 100 stores and 1000
    // salespeople once per call, even with no sales, as company 3 shows.
    const Case cases[] = {
        {"a ratio of exactly 1.7 stays", 2, "0", "1700", "29999", "100", "1700"},
        {"any ratio above 1.7 trims once", 3, "1000", "10000", "0", "900", "9000"},
        {"trimmed below the floor, floored in the same pass", 4, "150", "1500", "0", "100", "1000"},
        {"an emptied network is floored", 5, "0", "0", "0", "100", "1000"},
        {"an absorbed rival's ones", 6, "1", "1", "1", "100", "1000"},
        {"a network its sales need stays", 7, "200", "2000", "500000", "200", "2000"},
        {"the player is never visited", 1, "0", "0", "0", "0", "0"},
    };
    Game game = marketWorld({});
    for (const Case& c : cases) {
        game.sheet.setText(sheet::StoreCount, valueColumn(c.company), c.stores);
        game.sheet.setText(sheet::SalespersonCount, valueColumn(c.company), c.salespeople);
        game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(c.company), c.units);
    }
    trimNetworks(game);
    for (const Case& c : cases) {
        EXPECT_EQ(cell(game, sheet::StoreCount, c.company), c.storesAfter) << c.why;
        EXPECT_EQ(cell(game, sheet::SalespersonCount, c.company), c.salesAfter) << c.why;
    }
}

TEST(FailureMarking, ARivalWithoutStaffIsMarkedEveryTurnThePlayerNever) {
    Game game = marketWorld({});
    // Every rival except 5 gets one person. The player has none and is still not marked.
    for (int company = 2; company <= CompanyCount; ++company)
        if (company != 5) addPerson(game, company, "在籍" + std::to_string(company));
    markFailures(game);
    EXPECT_EQ(cell(game, sheet::CompanyName, 5), "破綻");
    EXPECT_EQ(cell(game, sheet::CompanyName, 1), "社1");
    EXPECT_EQ(cell(game, sheet::CompanyName, 6), "社6");
    EXPECT_TRUE(isFailed(game, 5));
    EXPECT_FALSE(isFailed(game, 6));
    // The name is changed away from the failure mark while company 5 still has no staff, to show
    // that the next pass marks it again.
    game.sheet.setText(sheet::CompanyName, valueColumn(5), "1");
    markFailures(game);
    EXPECT_EQ(cell(game, sheet::CompanyName, 5), "破綻");
}
