#pragma once
// The player's clicks on the car-model filter lists and on the filtered grid. The filter itself
// (market/model_filter.h) is the one the world step runs once a month.
#include <optional>
#include <string>

namespace gh {
struct Game;

// A click on a filter list's item toggles its selection and filters again. The category list
// filters only while the company list has items.
void toggleCompanyFilter(Game& game, int item);
void toggleCategoryFilter(Game& game, int item);

// The player's model on this row of the filtered list, for the car list to select; none for a
// rival's row or the header.
std::optional<std::string> ownModelOnFilteredRow(const Game& game, int row);

}  // namespace gh
