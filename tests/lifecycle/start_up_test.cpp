/*
 * Checks that startUp consumes the seeded random stream exactly as the separate builders do, and
 * that it leaves the filter lists, welcome messages, market size, own-model list and player
 * statement in their starting state. Each test builds its Game from a fixed Random seed, so the
 * draws repeat run after run.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/market_figures.h"
#include "lifecycle/start_up.h"
#include "player/statement.h"
#include "talent/talent.h"
#include "world/sheet.h"
#include "world/world.h"

using namespace gh;

TEST(StartUp, BuildsTheWorldInTheOrderOfItsDraws) {
    // Start-up draws the share prices, the talent pool and the staff deal in this order, so it
    // builds the same world as the builders called one after another.
    Game game{Random(20240501)};
    startUp(game);
    Game expected{Random(20240501)};
    buildCompanySheet(expected);
    stockSeed(expected);
    buildTalentTables(expected);
    dealStaff(expected);
    buildModelTables(expected);
    // Equal draw counts alone could hide a different stream; comparing the next value as well
    // shows both streams stand at the same point.
    EXPECT_EQ(game.random.drawCount(), expected.random.drawCount());
    EXPECT_EQ(game.random.next(), expected.random.next());
    EXPECT_EQ(game.staffLists, expected.staffLists);
    EXPECT_EQ(game.talentPool, expected.talentPool);
    // Only the stock block is compared: rows from the share price to the average purchase price,
    // across the listed-stock columns.
    for (int row = sheet::SharePrice; row <= sheet::AveragePurchasePrice; ++row)
        for (int col = 1; col <= sheet::ListedStocks; ++col)
            EXPECT_EQ(game.sheet.text(row, col), expected.sheet.text(row, col));
}

TEST(StartUp, FillsTheListsAndTheWelcomeLines) {
    Game game{Random(3)};
    // Set away from 1.0 so the check below shows startUp resets the demand factor rather than
    // relying on a default.
    game.demandFactor = 0.5;
    startUp(game);

    EXPECT_EQ(game.demandFactor, 1.0);
    const std::vector<std::string> categories = {"すべて",     "普通車",       "高級車",      "軽自動車",
                                                 "スポーツカー", "大型トラック", "小型トラック"};
    EXPECT_EQ(game.categoryFilter.items, categories);
    // Thirteen items: the leading "all companies" entry, then one per company in company order,
    // each matching the name on the sheet.
    ASSERT_EQ(game.companyFilter.items.size(), 13u);
    EXPECT_EQ(game.companyFilter.items[0], "すべての会社");
    for (int company = 1; company <= CompanyCount; ++company)
        EXPECT_EQ(game.companyFilter.items[company], game.sheet.text(sheet::CompanyName, valueColumn(company)));
    // Each filter starts with exactly one selection, its first catch-all entry, and a selected
    // flag for every item.
    for (const FilterList* list : {&game.categoryFilter, &game.companyFilter}) {
        ASSERT_EQ(list->selected.size(), list->items.size());
        EXPECT_TRUE(list->selected[0]);
        EXPECT_EQ(std::count(list->selected.begin(), list->selected.end(), true), 1);
    }

    // Six welcome lines are logged; only the first and the last are checked word for word.
    ASSERT_EQ(game.messageLog.size(), 6u);
    EXPECT_EQ(game.messageLog[0].text, "３０００億円の資本金、２０００億円のキャッシュが与えられています。");
    EXPECT_EQ(game.messageLog[5].text, "より高度で複雑なソフトがありますのでそちらもよろしくお願いします。");
    EXPECT_EQ(game.marketFigures.text(figures::MarketSizeRow, figures::MarketSizeCol), "1000");

    const Grid& models = game.modelTable(PlayerCompany);
    // The own-model list has one entry per model-table row after header row 0, and its first entry
    // is the name in row 1, column 0.
    ASSERT_EQ(game.ownModelList.size(), static_cast<std::size_t>(models.rows() - 1));
    EXPECT_EQ(game.ownModelList[0], models.text(1, 0));

    // The statement is read by the first month's sales before the month first fills it.
    EXPECT_EQ(game.playerStatement.text(statement::UnitsSold.row, statement::UnitsSold.col), "0");
    // Assets start at 3000, the same starting capital the first welcome line states.
    EXPECT_EQ(game.playerStatement.text(statement::Assets.row, statement::Assets.col), "3000");
}
