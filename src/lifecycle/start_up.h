#pragma once
// Start-up: the starting world of a new game, built in the order whose draws a seed reproduces.
#include <string_view>

namespace gh {

struct Game;

// The category filter's items; item 0 stands for every category.
inline constexpr std::string_view AllCategories = "すべて";
// The company filter's item 0, standing for every company.
inline constexpr std::string_view AllCompanies = "すべての会社";

// Builds the starting world into a game whose random stream is already seeded: the company sheet
// and its share prices, the filter lists, the welcome lines, the talent tables and the staff deal,
// the model tables, the player's car list and statement. The new-game choices come after it
// (newGameStart).
void startUp(Game& game);

}  // namespace gh
