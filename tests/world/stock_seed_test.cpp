/*
 * Checks stockSeed, which prices the 20 listed stocks from four random draws each, after the
 * company sheet is built. Scripted draws pin exact prices and the draw count, and a script that is
 * too short must throw. The seeding may change only the market block, and real seeds must give
 * whole prices in the expected range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/game.h"
#include "world/sheet.h"
#include "world/world.h"

using namespace gh;

namespace {

// The draws are laid out four per stock, in stock order, so stock s reads draws 4s-4 to 4s-1 of
// the vector.
Game seededMarket(std::vector<float> draws) {
    Game game{Random::scripted(std::move(draws))};
    buildCompanySheet(game);
    stockSeed(game);
    return game;
}

}  // namespace

TEST(StockSeed, TakesFourDrawsAStockAndLiftsPricesBelowAHundred) {
    // Factors are Floor(draw x 10 + 1); the stock's four draws (r1, r2, r3, r4) multiply.
    struct Case { float r1, r2, r3, r4; std::string_view price; };
    // Worked case: draws 0.95, 0, 0 and 0.85 give factors 10, 1, 1 and 9. Their product, 90, is
    // below 100 and is lifted to 900.
    const Case cases[] = {
        {0.99999994f, 0.99999994f, 0.99999994f, 0.99999994f, "10000"},  // 10^4: the top price
        {0.0f, 0.0f, 0.0f, 0.0f, "10"},                                 // 1, lifted tenfold
        {0.95f, 0.0f, 0.0f, 0.85f, "900"},                              // 10 x 9 = 90, lifted
        {0.95f, 0.95f, 0.0f, 0.0f, "100"},                              // exactly 100 stays
        {0.99f, 0.99f, 0.0f, 0.95f, "1000"},                            // 10 x 10 x 10
        {0.15f, 0.25f, 0.35f, 0.45f, "120"},                            // 2 x 3 x 4 x 5
        {0.1f, 0.0f, 0.0f, 0.0f, "20"},                                 // 0.1f is just above 0.1
        {0.099999994f, 0.0f, 0.0f, 0.0f, "10"},                         // just below 0.1: factor 1
    };
    std::vector<float> draws;
    for (int stock = 1; stock <= sheet::ListedStocks; ++stock) {
        // The eight cases cycle over the 20 stocks: stocks 1 to 8 and 9 to 16 repeat them, and
        // stocks 17 to 20 take the first four.
        const Case& c = cases[(stock - 1) % std::size(cases)];
        draws.insert(draws.end(), {c.r1, c.r2, c.r3, c.r4});
    }
    Game game = seededMarket(draws);  // exactly 80 draws: one more would throw
    EXPECT_EQ(game.random.drawCount(), 80u);
    for (int stock = 1; stock <= sheet::ListedStocks; ++stock) {
        EXPECT_EQ(game.sheet.text(sheet::SharePrice, stock), cases[(stock - 1) % std::size(cases)].price) << stock;
        // Seeding leaves no holdings, so shares held and average purchase price both read 0.
        EXPECT_EQ(game.sheet.text(sheet::SharesHeld, stock), "0") << stock;
        EXPECT_EQ(game.sheet.text(sheet::AveragePurchasePrice, stock), "0") << stock;
    }
}

TEST(StockSeed, NeedsAllEightyDraws) {
    // 79 draws fall one short of the last stock's fourth draw, so the script runs out and throws
    // ScriptExhausted.
    EXPECT_THROW(seededMarket(std::vector<float>(79, 0.5f)), ScriptExhausted);
}

TEST(StockSeed, WritesTheMarketColumnsOnly) {
    Game before{Random::scripted({})};
    // The reference sheet is built without any draws; in the seeded game every draw of 0.5 gives
    // the factor Floor(6) = 6.
    buildCompanySheet(before);
    Game game = seededMarket(std::vector<float>(80, 0.5f));
    for (int row = 0; row < sheet::Rows; ++row)
        for (int col = 0; col < sheet::Cols; ++col) {
            bool market = row >= sheet::SharePrice && row <= sheet::AveragePurchasePrice && col >= 1 &&
                          col <= sheet::ListedStocks;
            if (!market) {
                EXPECT_EQ(game.sheet.text(row, col), before.sheet.text(row, col)) << row << ", " << col;
            }
        }
    EXPECT_EQ(game.sheet.text(sheet::SharePrice, 2), "1296");  // 6^4
    // Columns 21 and 22 lie past the 20 listed stocks and keep their built values, 0 and empty.
    EXPECT_EQ(game.sheet.text(sheet::SharePrice, 21), "0");
    EXPECT_EQ(game.sheet.text(sheet::SharePrice, 22), "");
}

TEST(StockSeed, SeededPricesAreWholeAndInRange) {
    // 200 real seeds exercise the ordinary draw path. Each factor lies between 1 and 10, so a
    // product runs from 1 to 10000.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Game game{Random(seed)};
        buildCompanySheet(game);
        stockSeed(game);
        ASSERT_EQ(game.random.drawCount(), 80u);
        for (int stock = 1; stock <= sheet::ListedStocks; ++stock) {
            double price = game.sheet.number(sheet::SharePrice, stock);
            ASSERT_EQ(price, std::floor(price)) << seed;
            // 100 to 10000, or a lifted price of 10 to 990 in steps of 10.
            bool lifted = price >= 10 && price <= 990 && std::fmod(price, 10) == 0;
            ASSERT_TRUE((price >= 100 && price <= 10000) || lifted) << seed << ": " << price;
        }
    }
}
