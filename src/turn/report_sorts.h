#pragma once
// The monthly report's sort clicks. Their cells may carry a unit after the figure ("12.3万円",
// "45.6％"), so a row sorts by the number its cell starts with; a cell that starts with none sorts
// as 0. Rows with equal keys keep their order; the header row never moves.
#include <string_view>

namespace gh {
struct Game;
class Grid;

double leadingNumber(std::string_view text);
void sortByLeadingNumber(Grid& grid, int col, bool descending);

// A click in the year-end results: the companies by that figure, highest first.
void sortYearEndResults(Game& game, int col);
// A click in the company data: highest first, except the two costs per car and the two ratios
// (columns 2 to 5), which end lowest first.
void sortCompanyData(Game& game, int col);
}  // namespace gh
