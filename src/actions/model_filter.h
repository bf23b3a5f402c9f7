#pragma once
// The car-model list narrowed by company and category, and the player's clicks on the lists and
// the filtered grid. The world step runs applyModelFilter once a month as well.
#include <optional>
#include <string>

namespace gh {
struct Game;

// Rebuilds the filtered list from the full one by the two filter lists' selections.
void applyModelFilter(Game& game);

// A click on a filter list's item toggles its selection and filters again. The category list
// filters only while the company list has items.
void toggleCompanyFilter(Game& game, int item);
void toggleCategoryFilter(Game& game, int item);

// The company filter's entry of the player names the company as the sheet does, so that filtering
// on it finds the rows that carry that name. A new game and a load both end with it.
void showPlayerInCompanyFilter(Game& game);

// The player's model on this row of the filtered list, for the car list to select; none for a
// rival's row or the header.
std::optional<std::string> ownModelOnFilteredRow(const Game& game, int row);

}  // namespace gh
