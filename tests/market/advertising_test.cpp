// The staff lists ordered by ability and the rivals' advertising budgets.
#include <gtest/gtest.h>

#include "market/world_phases.h"
#include "market_fixture.h"

using namespace gh;
using namespace gh::test;

// Each company's list is reordered highest ability first, the player's company 1 included; a
// one-person list stays as it is, and a company with no staff keeps only its header row.
TEST(StaffAbilitySort, EveryListMostAbleFirstThePlayersToo) {
    Game game = marketWorld({});
    addPerson(game, 1, "低", "10");
    addPerson(game, 1, "高", "90");
    addPerson(game, 1, "中", "50");
    addPerson(game, 7, "一人", "5");
    sortStaffByAbility(game);
    EXPECT_EQ(namesOf(game.staffList(1)), (std::vector<std::string>{"高", "中", "低"}));
    EXPECT_EQ(namesOf(game.staffList(7)), (std::vector<std::string>{"一人"}));
    EXPECT_EQ(game.staffList(3).rows(), 1);
}

// The expectations fit floor(share × units × (price − cost − overhead) / 10000) + 5, e.g. company
// 10: 0.6 × 120000 × 79.5 / 10000 = 572.4, plus 5 gives 577; company 2's loss of 4 (0.25 × 1600 ×
// −100 / 10000) leaves exactly 1. An empty overhead leaves the preset 77 untouched, and no case
// falls to zero, so nothing is drawn.
TEST(RivalAdBudget, AShareOfTheYearsMarginAfterOverhead) {
    struct Case {
        const char* why;
        int company;
        const char* units, *price, *cost, *overhead;
        const char* budget;
    };
    const Case cases[] = {
        {"company 10 spends 0.6 of 572.4", 10, "120000", "300", "180", "40.5", "577"},
        {"nothing sold gives the base of 5", 4, "0", "300", "180", "40.5", "5"},
        {"a margin loss of exactly 4 leaves 1", 2, "1600", "200", "200", "100", "1"},
        {"an empty overhead keeps the budget", 5, "120000", "300", "180", "", "77"},
    };
    Game game = marketWorld({});
    for (const Case& c : cases)
        addModel(game, c.company, c.why,
                 {{model::AnnualUnits, c.units}, {model::Price, c.price}, {model::UnitCost, c.cost},
                  {model::UnitOverhead, c.overhead}, {model::AdBudget, "77"}});
    setRivalAdBudgets(game);
    for (const Case& c : cases) EXPECT_EQ(game.modelTable(c.company).text(1, model::AdBudget), c.budget) << c.why;
    EXPECT_EQ(game.random.drawCount(), 0u);
}

TEST(RivalAdBudget, ABudgetOfNothingIsDrawnInScanOrder) {
    // Company 2's second model and company 3's model lose money; company 2's first is drawn first.
    Game game = marketWorld({0.5f, 0.0f, 0.99999994f});
    auto loss = std::map<int, std::string>{{model::AnnualUnits, "50000"}, {model::Price, "200"}, {model::UnitCost, "190"},
                                           {model::UnitOverhead, "30.25"}};
    addModel(game, 2, "損1", loss);
    addModel(game, 2, "普通", {{model::UnitOverhead, "10"}});
    addModel(game, 2, "損2", loss);
    addModel(game, 3, "損3", loss);
    // The player's own model is given a loss-free setup and a budget of "0", and the expectation
    // below shows setRivalAdBudgets never rewrites company 1.
    addModel(game, 1, "自社", {{model::AnnualUnits, "100000"}, {model::UnitOverhead, "1"}, {model::AdBudget, "0"}});
    setRivalAdBudgets(game);
    EXPECT_EQ(game.modelTable(2).text(1, model::AdBudget), "11");
    EXPECT_EQ(game.modelTable(2).text(2, model::AdBudget), "5");
    EXPECT_EQ(game.modelTable(2).text(3, model::AdBudget), "1");
    EXPECT_EQ(game.modelTable(3).text(1, model::AdBudget), "20");  // never 21, however close the draw is to 1
    EXPECT_EQ(game.modelTable(1).text(1, model::AdBudget), "0");
    EXPECT_EQ(game.random.drawCount(), 3u);
}

TEST(RivalAdBudget, JustBelowMinusFourIsDrawn) {
    Game game = marketWorld({0.25f});
    // 1604 cars losing 100 each: x = -4.01, whose Floor plus 5 is 0.
    addModel(game, 2, "薄利", {{model::AnnualUnits, "1604"}, {model::Price, "200"}, {model::UnitCost, "200"},
                              {model::UnitOverhead, "100"}});
    setRivalAdBudgets(game);
    EXPECT_EQ(game.modelTable(2).text(1, model::AdBudget), "6");
    EXPECT_EQ(game.random.drawCount(), 1u);
}

TEST(RivalAdBudget, EveryRivalHasItsShare) {
    const double shares[] = {0.25, 0.15, 0.15, 0.35, 0.35, 0.45, 0.1, 0.25, 0.6, 0.1, 0.2};
    // Shares are indexed from company 2, so company c reads shares[c − 2].
    for (int company = 2; company <= CompanyCount; ++company) EXPECT_EQ(adMarginShare(company), shares[company - 2]);
}
