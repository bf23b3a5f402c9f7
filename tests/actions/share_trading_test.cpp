/*
 * Tests the share window through a fixture that writes one listed company's price, holding and
 * average into the sheet, opens the market window and picks that company, so each test can buy or
 * sell through the desk. Results are read from the window grid, the sheet, the panel cash and the
 * player statement. The cases show that a purchase needs cash strictly above its cost, that the
 * window keeps the average to two decimals while the sheet keeps a whole number, and that a sale
 * moves the capital by a share of the rounded gain or loss.
 */
#include <gtest/gtest.h>

#include "actions/share_trading.h"
#include "core/game.h"
#include "core/numtext.h"
#include "player/statement.h"
#include "support/new_game.h"
#include "world/sheet.h"

using namespace gh;

namespace {

// Listed company 3, chosen in the window, at a price, holding and average of the test's choosing.
struct ShareFixture {
    // Company 3 is both the sheet column and the window grid row, while chooseListedCompany takes
    // a zero-based pick, hence Company - 1 in the constructor.
    static constexpr int Company = 3;
    Game game = test::newGame(11);
    ShareDesk desk;
    ShareFixture(double price, double held, double average, const std::string& cash = "2000") {
        game.sheet.setNumber(sheet::SharePrice, Company, price);
        game.sheet.setNumber(sheet::SharesHeld, Company, held);
        game.sheet.setNumber(sheet::AveragePurchasePrice, Company, average);
        // Capital starts at 3000 so every test measures the booked gain or loss as the difference
        // from 3000.
        game.sheet.setNumber(sheet::Capital, valueColumn(PlayerCompany), 3000);
        game.panel.cash = cash;
        showShareMarket(game, desk);
        chooseListedCompany(desk, Company - 1);
    }
    void buy(int count) {
        setBuySpinner(desk, count);
        buyShares(game, desk);
    }
    std::string shown(int col) const { return desk.grid.text(Company, col); }
    std::string sheetCell(int row) const { return game.sheet.text(row, Company); }
    std::string statement(statement::Cell cell) const { return game.playerStatement.text(cell.row, cell.col); }
    std::string capital() const { return game.sheet.text(sheet::Capital, valueColumn(PlayerCompany)); }
};

}  // namespace

TEST(ShareTrading, ChoosingACompanyOffersEveryShareHeld) {
    // Four shares at 250 make sale proceeds of 4 * 250 = 1000, and the sell spinner's maximum is
    // the holding.
    ShareFixture f(250, 4, 100);
    EXPECT_EQ(f.desk.sellCount, "4");
    EXPECT_EQ(f.desk.saleProceeds, "1000");
    EXPECT_EQ(f.desk.buyCost, "0");
    EXPECT_EQ(f.desk.sellSpinner.maximum(), 4);
    // Pick 0 is grid row 1, a company the fixture gave no holding, so the sell side drops to 0.
    chooseListedCompany(f.desk, 0);
    EXPECT_EQ(f.desk.sellCount, "0") << "no holding";
    EXPECT_EQ(f.desk.sellSpinner.maximum(), 0);
    EXPECT_EQ(f.desk.grid.text(1, sharegrid::Name), "ウェルマート");
    EXPECT_EQ(f.desk.grid.text(20, sharegrid::Name), "シティー・グループ");
}

TEST(ShareTrading, APurchaseNeedsMoreCashThanItCosts) {
    struct Case { const char* cash; int count; bool bought; const char* cashAfter; };
    // Four shares at 250 cost 1000: cash of exactly 1000 is refused, 1001 buys and leaves 1, and a
    // count of 0 buys nothing even with ample cash.
    for (Case c : {Case{"1000", 4, false, "1000"}, {"1001", 4, true, "1"}, {"5000", 0, false, "5000"}}) {
        ShareFixture f(250, 0, 0, c.cash);
        f.buy(c.count);
        EXPECT_EQ(f.game.panel.cash, c.cashAfter) << c.cash;
        EXPECT_EQ(f.sheetCell(sheet::SharesHeld), c.bought ? "4" : "0") << c.cash;
        EXPECT_EQ(f.desk.sellSpinner.maximum(), c.bought ? 4 : 0) << c.cash;
    }
}

TEST(ShareTrading, TheWindowKeepsTwoDecimalsOfTheAverageAndTheSheetAWholeNumber) {
    // Holding 3 at 100 and buying 4 at 101 gives (300 + 404) / 7 = 100.571..., shown as 100.57 and
    // stored as 100, and cash falls by 404 to 1596.
    ShareFixture f(101, 3, 100);
    f.buy(4);
    EXPECT_EQ(f.shown(sharegrid::AveragePrice), "100.57");
    EXPECT_EQ(f.sheetCell(sheet::AveragePurchasePrice), "100");
    EXPECT_EQ(f.shown(sharegrid::Held), "7");
    EXPECT_EQ(f.sheetCell(sheet::SharesHeld), "7");
    EXPECT_EQ(f.game.panel.cash, "1596");
    // A sale right away books its gain on the window's finer average.
    setSellSpinner(f.desk, 1);
    EXPECT_EQ(f.desk.sellCount, "1");
    sellShares(f.game, f.desk);
    EXPECT_EQ(f.capital(), "3000") << "gain of 101 - 100.57 rounds to 0";
    // Reopening the window reloads the average from the sheet, so the finer 100.57 is lost and the
    // whole 100 shows.
    showShareMarket(f.game, f.desk);
    EXPECT_EQ(f.shown(sharegrid::AveragePrice), "100");
}

TEST(ShareTrading, ASaleBooksEightyPercentOfTheGainOrLossIntoTheCapital) {
    struct Case { double price; const char* capital; const char* cash; const char* statementCapital; };
    // Ten shares at average 100: at 130 the gain of 300 books 240 and at 80 the loss of 200 books
    // -160, which is 80% either way.
    for (Case c : {Case{130, "3240", "3240", "3240"}, {80, "2840", "2840", "2840"}}) {
        ShareFixture f(c.price, 10, 100);
        const double statementBefore = f.game.playerStatement.number(statement::Capital.row, statement::Capital.col);
        const double assetsBefore = f.game.playerStatement.number(statement::Assets.row, statement::Assets.col);
        sellShares(f.game, f.desk);
        EXPECT_EQ(f.capital(), c.capital) << c.price;
        EXPECT_EQ(f.game.panel.cash, c.cash) << c.price;
        const double booked = std::stod(c.capital) - 3000;
        EXPECT_EQ(f.game.playerStatement.number(statement::Capital.row, statement::Capital.col), statementBefore + booked);
        EXPECT_EQ(f.game.playerStatement.number(statement::Assets.row, statement::Assets.col), assetsBefore + booked);
        EXPECT_EQ(f.sheetCell(sheet::SharesHeld), "0");
        EXPECT_EQ(f.sheetCell(sheet::AveragePurchasePrice), "100") << "a sale leaves the average";
        EXPECT_EQ(f.desk.sellCount, "0");
        EXPECT_EQ(f.desk.saleProceeds, "0");
        EXPECT_EQ(f.desk.sellSpinner.maximum(), 0);
    }
}

TEST(ShareTrading, TheGainIsRoundedHalfToEven) {
    // One share at price p with window average a: gain RoundHalfEven(p - a).
    struct Case { double average; double capitalGain; double cashGain; };
    for (Case c : {Case{7.5, 1, 10}, {6.5, 3, 10}, {11, -1, 11}}) {
        // Sheet average 0 is overwritten in the window grid, so only the window's average enters
        // the gain; at 7.5 the gain 2.5 rounds to 2 and at 6.5 the gain 3.5 rounds to 4.
        ShareFixture f(10, 1, 0);
        f.desk.grid.setNumber(ShareFixture::Company, sharegrid::AveragePrice, c.average);
        sellShares(f.game, f.desk);
        EXPECT_EQ(f.game.sheet.number(sheet::Capital, 1), 3000 + c.capitalGain) << c.average;
        EXPECT_EQ(captionNumber(f.game.panel.cash), 2000 + c.cashGain) << c.average;
    }
}

TEST(ShareTrading, NothingTradesBeforeACompanyIsChosenOrBeyondTheHolding) {
    Game game = test::newGame(11);
    ShareDesk desk;
    showShareMarket(game, desk);
    // The whole game is copied so the checks can show that neither a buy nor a sell touched cash
    // or the sheet while no company was chosen.
    const Game before = game;
    setBuySpinner(desk, 5);
    buyShares(game, desk);
    sellShares(game, desk);
    EXPECT_EQ(game.panel.cash, before.panel.cash);
    EXPECT_EQ(game.sheet, before.sheet);
    EXPECT_EQ(desk.buyCost, "");

    ShareFixture f(100, 2, 100);
    // The desk fields are set by hand past the spinner, so the sale itself must refuse a count
    // above the holding of 2.
    f.desk.sellCount = "5";  // more than the holding
    f.desk.saleProceeds = "500";
    sellShares(f.game, f.desk);
    EXPECT_EQ(f.sheetCell(sheet::SharesHeld), "2");
    EXPECT_EQ(f.game.panel.cash, "2000");
}
