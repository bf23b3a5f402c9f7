#pragma once
// The player's statement on the main window: six blocks of a title column (even) and a value column
// (odd). It follows the sheet's fiscal year but keeps its own capital and books the material cost
// with the difficulty alone, so its profit lines differ from the sheet's.
namespace gh {

struct Game;
class Grid;

namespace statement {
constexpr int Rows = 9;
constexpr int Cols = 12;

struct Cell {
    int row;
    int col;
};
// 収入
constexpr Cell Sales{1, 1}, InterestIncome{2, 1}, TotalIncome{3, 1};
// 支出
constexpr Cell MaterialCost{1, 3}, Expenses{2, 3}, InterestPaid{3, 3}, TotalSpending{4, 3};
// 利益
constexpr Cell OperatingProfit{1, 5}, OrdinaryProfit{2, 5}, Tax{3, 5}, NetProfit{4, 5};
// 経費: the annual cost rates, rows 1 to 8 of this column (人材費 .. その他)
constexpr int CostRateCol = 7;
constexpr int FirstCostRateRow = 1, LastCostRateRow = 8;
// 企業データ
constexpr Cell Assets{1, 9}, Capital{2, 9}, Liabilities{3, 9}, ModelCount{4, 9}, StaffCount{5, 9};
constexpr Cell UnitsSold{1, 11}, MarketShare{2, 11}, ReturnOnEquity{3, 11}, ReturnOnAssets{4, 11},
    ProfitMargin{5, 11};
}  // namespace statement

// The statement as start-up lays it out: titles, "3000" for assets and capital, "0" in the income,
// expense and profit cells and in the units cell; every other value cell empty.
void layOutPlayerStatement(Game& game);

}  // namespace gh
