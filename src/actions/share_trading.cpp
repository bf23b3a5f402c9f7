/*
 * Runs the share window. showShareMarket copies price, holding and average from the game sheet
 * into the desk's grid, and chooseListedCompany picks a row. The spinners and the Buy and Sell
 * buttons then work on the count, cost and proceeds texts. Each change to a count recomputes its
 * cost or proceeds, and a trade writes both the grid and the sheet.
 */
#include "actions/share_trading.h"

#include <algorithm>
#include <optional>

#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "player/statement.h"
#include "world/sheet.h"

namespace gh {

const std::array<std::string_view, ListedCompanyCount> ListedCompanyNames = {
    "ウェルマート", "イン〒ル",   "ＮＴＴ何処も",       "ＩＢＭＷ",           "エグゾンモービル",
    "ふぁいざー",   "Ｇ-Ｅ",       "コカコーラン",       "Ｐ∩Ｇ",             "マイ黒ソフト",
    "キャＮＯＮ",   "ヤフ…",       "待つ下",             "三菱京都",           "マクドナールド",
    "セブン１１ジャパン", "出る・コンピュータ", "フィリップス・モリス", "ブリジストン", "シティー・グループ",
};

namespace {

// The chosen company's row of the window's grid; none before a company is chosen.
std::optional<int> chosenRow(const ShareDesk& desk) {
    // Entry 0..19 maps to grid row 1..20, because row 0 holds the headers. Any other value,
    // including the initial -1, means no company is chosen.
    if (desk.selected < 0 || desk.selected >= ListedCompanyCount) return std::nullopt;
    return desk.selected + 1;
}

std::optional<double> shown(const ShareDesk& desk, int col) {
    auto row = chosenRow(desk);
    if (!row) return std::nullopt;
    // Empty when no company is chosen or when the cell cannot be read as a number.
    return desk.grid.tryNumber(*row, col);
}

// The labels' change handlers: cost and proceeds follow their counts. A figure that cannot be read
// leaves the label as it was.
void recomputeBuyCost(ShareDesk& desk) {
    auto price = shown(desk, sharegrid::Price);
    auto count = parseCellNumber(desk.buyCount);
    // For example, a count of 300 at a price of 1500 gives a cost of 450000.
    if (price && count) desk.buyCost = cellText(*count * *price);
}

void recomputeSaleProceeds(ShareDesk& desk) {
    auto price = shown(desk, sharegrid::Price);
    auto count = parseCellNumber(desk.sellCount);
    if (price && count) desk.saleProceeds = cellText(*count * *price);
}

void writeSellCount(ShareDesk& desk, std::string text) {
    desk.sellCount = std::move(text);
    recomputeSaleProceeds(desk);
}

// Offers every share held for sale, with the cost of the buy count beside it.
void refreshChosen(ShareDesk& desk) {
    auto price = shown(desk, sharegrid::Price);
    auto held = shown(desk, sharegrid::Held);
    recomputeBuyCost(desk);
    if (!price || !held) return;
    // The whole holding is offered, so proceeds are price times holding. writeSellCount then
    // recomputes the same figure from the count it writes.
    desk.saleProceeds = cellText(*price * *held);
    writeSellCount(desk, cellText(*held));
}

void setSellMaximum(ShareDesk& desk, double held) {
    // The control holds a 32-bit value; a larger holding is offered up to that bound.
    const auto maximum = static_cast<std::int32_t>(std::clamp(held, 0.0, 2147483647.0));
    desk.sellSpinner = UpDownValue(0, maximum, 1, std::min(desk.sellSpinner.value(), maximum));
}

void addToNumber(Grid& grid, int row, int col, double amount) {
    // An unreadable cell is left as it was.
    if (auto value = grid.tryNumber(row, col)) grid.setNumber(row, col, *value + amount);
}

}  // namespace

ShareDesk::ShareDesk() : grid(sharegrid::Rows, sharegrid::Cols, 1, 1) {
    grid.setText(0, sharegrid::Name, "会社名");
    grid.setText(0, sharegrid::Price, "株価");
    grid.setText(0, sharegrid::Held, "持株数");
    grid.setText(0, sharegrid::AveragePrice, "平均取得株価");
    // Row j is named after entry j-1.
    for (int j = 1; j <= ListedCompanyCount; ++j)
        grid.setText(j, sharegrid::Name, std::string(ListedCompanyNames[static_cast<std::size_t>(j - 1)]));
}

void showShareMarket(const Game& game, ShareDesk& desk) {
    for (int j = 1; j <= ListedCompanyCount; ++j) {
        desk.grid.setText(j, sharegrid::Price, game.sheet.text(sheet::SharePrice, j));
        desk.grid.setText(j, sharegrid::Held, game.sheet.text(sheet::SharesHeld, j));
        desk.grid.setText(j, sharegrid::AveragePrice, game.sheet.text(sheet::AveragePurchasePrice, j));
    }
    // Before any company is chosen, only the grid is refreshed.
    if (chosenRow(desk)) refreshChosen(desk);
}

void chooseListedCompany(ShareDesk& desk, int entry) {
    if (entry < 0 || entry >= ListedCompanyCount) return;
    desk.selected = entry;
    recomputeBuyCost(desk);
    // The sell bound follows the new company's holding before refreshChosen presets the count to
    // that holding.
    if (auto held = shown(desk, sharegrid::Held)) setSellMaximum(desk, *held);
    refreshChosen(desk);
}

void setBuySpinner(ShareDesk& desk, std::int64_t value) {
    // When set returns false, the count and cost stay as they were.
    if (!desk.buySpinner.set(value)) return;
    desk.buyCount = cellText(desk.buySpinner.value());
    recomputeBuyCost(desk);
}

void setSellSpinner(ShareDesk& desk, std::int64_t value) {
    if (!desk.sellSpinner.set(value)) return;
    writeSellCount(desk, cellText(desk.sellSpinner.value()));
}

void buyShares(Game& game, ShareDesk& desk) {
    auto row = chosenRow(desk);
    if (!row) return;
    const int j = *row;
    auto cost = parseCellNumber(desk.buyCost);
    auto count = parseCellNumber(desk.buyCount);
    auto held = shown(desk, sharegrid::Held);
    auto average = shown(desk, sharegrid::AveragePrice);
    auto sheetHeld = game.sheet.tryNumber(sheet::SharesHeld, j);
    auto sheetAverage = game.sheet.tryNumber(sheet::AveragePurchasePrice, j);
    // An unreadable cash caption is still used as the number captionNumber gives.
    const double cash = captionNumber(game.panel.cash);
    // Every figure is read before anything is written, so a purchase is whole or not at all.
    if (cost && count && held && average && sheetHeld && sheetAverage && *cost > 0 && cash > *cost &&
        *count + *held > 0 && *count + *sheetHeld > 0) {
        game.panel.cash = cellText(cash - *cost);
        desk.grid.setNumber(j, sharegrid::AveragePrice,
                            Floor((*cost + *average * *held) / (*count + *held) * 100) / 100);
        game.sheet.setNumber(sheet::AveragePurchasePrice, j,
                             Floor((*cost + *sheetAverage * *sheetHeld) / (*count + *sheetHeld)));
        desk.grid.setNumber(j, sharegrid::Held, *held + *count);
        game.sheet.setNumber(sheet::SharesHeld, j, *sheetHeld + *count);
    }
    // The sell bound follows the grid's holding whether or not the purchase went through.
    if (auto holding = shown(desk, sharegrid::Held)) setSellMaximum(desk, *holding);
}

void sellShares(Game& game, ShareDesk& desk) {
    auto row = chosenRow(desk);
    if (!row) return;
    const int j = *row;
    auto count = parseCellNumber(desk.sellCount);
    auto proceeds = parseCellNumber(desk.saleProceeds);
    auto held = shown(desk, sharegrid::Held);
    auto average = shown(desk, sharegrid::AveragePrice);
    auto sheetHeld = game.sheet.tryNumber(sheet::SharesHeld, j);
    if (!count || !proceeds || !held || !average || !sheetHeld) return;
    // Never more than is held, in the window or in the sheet: the holding cannot go below 0.
    if (*count < 0 || *count > *held || *count > *sheetHeld) return;

    // The gain is measured against the grid's average, not the sheet's.
    const double gain = RoundHalfEven(*proceeds - *count * *average);
    // For example, proceeds of 150000 for 100 shares at an average of 1000 give a gain of 50000.
    // Of that, 40000 is booked to capital and statement, and the cash rises by 150000 - 10000 =
    // 140000. A loss of 5000 books -4000 and adds 1000 to the cash on top of the proceeds.
    const double booked = Floor(0.8 * gain);
    Grid& sheet = game.sheet;
    sheet.setNumber(sheet::Capital, valueColumn(PlayerCompany), sheet.number(sheet::Capital, valueColumn(PlayerCompany)) + booked);
    game.panel.cash = cellText(captionNumber(game.panel.cash) + *proceeds - Floor(0.2 * gain));
    addToNumber(game.playerStatement, statement::Assets.row, statement::Assets.col, booked);
    addToNumber(game.playerStatement, statement::Capital.row, statement::Capital.col, booked);
    desk.grid.setNumber(j, sharegrid::Held, *held - *count);
    sheet.setNumber(sheet::SharesHeld, j, *sheetHeld - *count);
    // After a sale, the count and proceeds go back to 0 and the bound drops to the remaining
    // holding.
    writeSellCount(desk, "0");
    desk.saleProceeds = "0";
    setSellMaximum(desk, *held - *count);
}

}  // namespace gh
