#include <gtest/gtest.h>

#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

// The step's draws in their order: twenty share prices (once the market is seeded), one per model
// row (off-sale rows too), none, one or two for the talent contact, and always two for the official
// rate. A scripted stream that holds exactly the expected draws runs out on any extra draw.
TEST(PlayerMonthDraws, ComeInTheirStatedOrder) {
    struct Case {
        const char* why;
        bool marketSeeded;
        int models;      // the last one not on sale
        int poolRows;
        float contact;   // the first contact draw
        int expectedDraws;
    };
    const Case cases[] = {
        {"seeded market, three models, no contact", true, 3, 5, 0.7f, 20 + 3 + 1 + 2},
        {"a contact takes a second draw", true, 3, 5, 0.75f, 20 + 3 + 2 + 2},
        {"an unseeded market draws no share", false, 2, 5, 0.1f, 2 + 1 + 2},
        {"a pool of two rows draws no contact", true, 1, 2, 0.9f, 20 + 1 + 2},
        {"an empty pool contacts nobody", true, 1, 0, 0.9f, 20 + 1 + 2},
        {"no model, no sales draw", true, 0, 5, 0.1f, 20 + 1 + 2},
    };
    for (const auto& c : cases) {
        PlayerFixture f;
        if (!c.marketSeeded)
            for (int stock = 1; stock <= sheet::ListedStocks; ++stock) f.game.sheet.setText(sheet::SharePrice, stock, "");
        for (int i = 0; i < c.models; ++i)
            f.addPlayerModel({.name = "車" + std::to_string(i), .freshness = i + 1 == c.models ? 0.0 : 1.0});
        f.game.talentPool.setRows(c.poolRows);

        std::vector<float> script;
        if (c.marketSeeded) script.insert(script.end(), 20, 0.5f);  // prices move by +1 only
        script.insert(script.end(), c.models, 0.0f);
        if (c.poolRows > 2) {
            script.push_back(c.contact);
            if (c.contact > 0.7f) script.push_back(0.5f);  // row Floor(0.5 x 5) = 2
        }
        script.push_back(0.1f);  // official rate +0.25
        script.push_back(0.9f);  // and -0.25 again
        f.game.random = Random::scripted(script);

        playerMonthStep(f.game, f.host);
        EXPECT_EQ(f.game.random.drawCount(), static_cast<std::uint64_t>(c.expectedDraws)) << c.why;
        EXPECT_EQ(f.game.sheet.text(sheet::SharePrice, 20), c.marketSeeded ? "101" : "") << c.why;
        EXPECT_EQ(f.game.panel.officialDiscountRate, "3") << c.why;
        EXPECT_EQ(f.game.panel.applicantName, c.poolRows > 2 && c.contact > 0.7f ? "候補2" : "") << c.why;
    }
}

TEST(PlayerMonthDraws, SalesDrawsFollowTheShareDraws) {
    PlayerFixture f;
    int first = f.addPlayerModel();
    int second = f.addPlayerModel({.name = "ギア2"});
    std::vector<float> script(20, 0.5f);
    script.insert(script.end(), {0.5f, 0.0f, 0.0f, 0.0f, 0.0f});  // sales, sales, contact, rate, rate
    f.game.random = Random::scripted(script);
    playerMonthStep(f.game, f.host);
    EXPECT_EQ(f.modelValue(first, model::monthUnits(4)), 4500);
    EXPECT_EQ(f.modelValue(second, model::monthUnits(4)), 5000);
    EXPECT_EQ(f.game.panel.officialDiscountRate, "3.25");
}

TEST(PlayerMonthDraws, AnEmptySharePriceTakesItsDrawAndStaysEmpty) {
    PlayerFixture f;
    f.game.sheet.setText(sheet::SharePrice, 5, "");
    std::vector<float> script(20, 0.0f);
    script.insert(script.end(), {0.0f, 0.0f, 0.0f});
    f.game.random = Random::scripted(script);
    playerMonthStep(f.game, f.host);
    EXPECT_EQ(f.game.sheet.text(sheet::SharePrice, 5), "");
    EXPECT_EQ(f.game.sheet.text(sheet::SharePrice, 6), "111");  // Floor(100 x 1.1) + 1
}

TEST(PlayerMonthStep, LogsInPhaseOrderAndRebuildsTheUnassignedCopy) {
    PlayerFixture f(Random(11));
    f.addPlayerModel();
    f.setStatementUnits(100000);                                     // network ratio below 0.8
    f.game.sheet.setText(sheet::ProductionCapacity, P, "0");        // no capacity at all
    f.game.unassignedStaff = {"社員1", "社員2"};
    f.game.unassignedStaffCopy = {"古い写し"};
    playerMonthStep(f.game, f.host);
    auto log = f.log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "店舗数・販売員数が足りません。");
    EXPECT_EQ(log[1], "工場の生産能力が限界です。生産能力を増強しましょう。");
    EXPECT_EQ(log.back().rfind("今月は", 0), 0u);
    EXPECT_EQ(f.modelValue(1, model::monthUnits(4)), 0) << "a factory without capacity builds nothing";
    EXPECT_EQ(f.game.unassignedStaffCopy, f.game.unassignedStaff);
}

}  // namespace
}  // namespace gh::test
