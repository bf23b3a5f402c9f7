// The player's advice lines and the cap on his advertising budgets.
#include <gtest/gtest.h>

#include "market/world_phases.h"
#include "market_fixture.h"

using namespace gh;
using namespace gh::test;

// The cases bracket the threshold: at brand power 40, an expense of 170 draws no advice while 169
// does; raising power to 44 makes even 200 too low.
TEST(PlayerAdvice, BrandExpenseBelowTheRivalsRule) {
    struct Case { const char* power, *expense; bool advised; };
    for (auto [power, expense, advised] : {Case{"40", "200", false}, {"44", "200", true}, {"40", "170", false},
                                           {"40", "169", true}}) {
        // A fresh game for each case keeps earlier advice lines out of the log being compared.
        Game game = marketWorld({});
        game.sheet.setText(sheet::BrandPower, valueColumn(1), power);
        game.sheet.setText(sheet::BrandExpense, valueColumn(1), expense);
        advisePlayer(game, 2);
        EXPECT_EQ(logTexts(game), advised ? std::vector<std::string>{"ブランド経費を上げましょう"} : std::vector<std::string>{})
            << power << " " << expense;
    }
}

// With every post emptied, the five main posts are advised in a fixed order in years 1, 3 and 4,
// while the F1 post is advised only in year 4 and an empty new-car manager never produces a line.
TEST(PlayerAdvice, EveryEmptyPostTheLeagueFromTheFourthYear) {
    const std::vector<std::string> five{"店舗責任者を任命しましょう", "ブランド責任者を任命しましょう", "生産責任者を任命しましょう",
                                        "技術責任者を任命しましょう", "金融責任者を任命しましょう"};
    for (int year : {1, 3, 4}) {
        Game game = marketWorld({});
        Dashboard& p = game.panel;
        for (std::string* name : {&p.salesManagerName, &p.brandManagerName, &p.productionManagerName, &p.techManagerName,
                                  &p.financeManagerName, &p.f1ManagerName})
            name->clear();
        p.newCarManagerName.clear();
        advisePlayer(game, year);
        std::vector<std::string> expected = five;
        if (year == 4) expected.push_back("裏F1責任者を任命しましょう");
        EXPECT_EQ(logTexts(game), expected) << year;
    }
}

// Only the player's own cars with a zero ad budget and a nonzero freshness are flagged; a
// freshness of "0" or a rival's car is skipped. The car lines follow the post lines in table row
// order, and none of them is colored.
TEST(PlayerAdvice, CarsOnSaleWithoutAdvertisingInRowOrderAfterThePosts) {
    Game game = marketWorld({});
    game.panel.techManagerName.clear();
    addModel(game, 1, "売出中", {{model::AdBudget, "0"}});
    addModel(game, 1, "販売終了", {{model::AdBudget, "0"}, {model::Freshness, "0"}});
    addModel(game, 1, "宣伝中", {{model::AdBudget, "10"}});
    addModel(game, 1, "新型", {{model::AdBudget, "0"}, {model::Freshness, "0.5"}});
    addModel(game, 2, "他社", {{model::AdBudget, "0"}});
    advisePlayer(game, 2);
    EXPECT_EQ(logTexts(game), (std::vector<std::string>{"技術責任者を任命しましょう",
                                                        "売出中の広告費が０です。変更したほうがいいかもしれません。",
                                                        "新型の広告費が０です。変更したほうがいいかもしれません。"}));
    for (const LogLine& line : game.messageLog) EXPECT_FALSE(line.colored);
}

// A budget over 30000 is lowered to 30000, exactly 30000 is kept, rival budgets are left as they
// are, and the capping writes nothing to the log.
TEST(PlayerAdvice, ThePlayersBudgetsAreCappedAtThirtyThousand) {
    Game game = marketWorld({});
    addModel(game, 1, "上限", {{model::AdBudget, "30000"}});
    addModel(game, 1, "超過", {{model::AdBudget, "45000"}});
    addModel(game, 3, "他社", {{model::AdBudget, "45000"}});
    advisePlayer(game, 2);
    EXPECT_EQ(game.modelTable(1).text(1, model::AdBudget), "30000");
    EXPECT_EQ(game.modelTable(1).text(2, model::AdBudget), "30000");
    EXPECT_EQ(game.modelTable(3).text(1, model::AdBudget), "45000");
    EXPECT_TRUE(game.messageLog.empty());
}
