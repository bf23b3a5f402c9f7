#pragma once
// The share window: the player buys and sells shares of twenty listed companies. The window keeps
// its own copy of the market, refreshed at every showing; between showings a purchase updates copy
// and sheet side by side, and the copy's average price keeps two decimals where the sheet keeps a
// whole number, so a sale right after a purchase books its gain on the finer average.
#include <array>
#include <string>
#include <string_view>

#include "core/controls.h"
#include "core/grid.h"

namespace gh {
struct Game;

constexpr int ListedCompanyCount = 20;
extern const std::array<std::string_view, ListedCompanyCount> ListedCompanyNames;

namespace sharegrid {
constexpr int Rows = 21;
constexpr int Cols = 4;
constexpr int Name = 0, Price = 1, Held = 2, AveragePrice = 3;
}  // namespace sharegrid

struct ShareDesk {
    ShareDesk();

    Grid grid;           // 21 x 4: headers, then listed company j in row j
    int selected = -1;   // list entry of the chosen company (company entry + 1); none until chosen
    UpDownValue buySpinner{0, 100000000, 1, 0};
    UpDownValue sellSpinner{0, 100000000, 1, 0};
    std::string buyCount = "0";
    std::string buyCost;
    std::string sellCount = "0";
    std::string saleProceeds;
};

// Every showing: the market copied in, the chosen company's cost, proceeds and sell preset.
void showShareMarket(const Game& game, ShareDesk& desk);
// The player chooses a listed company (entry 0 to 19): all its shares are offered for sale.
void chooseListedCompany(ShareDesk& desk, int entry);
// The spinners' arrows.
void setBuySpinner(ShareDesk& desk, std::int64_t value);
void setSellSpinner(ShareDesk& desk, std::int64_t value);
// "購入": buys when the cost is above 0 and below the cash.
void buyShares(Game& game, ShareDesk& desk);
// "売却": sells the offered count, at most the holding; 80 % of the gain reaches the capital.
void sellShares(Game& game, ShareDesk& desk);

}  // namespace gh
