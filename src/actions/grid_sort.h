#pragma once
// The player's clicks that reorder a display table on its current column. Sorting moves whole data
// rows and changes no value; the next turn's rebuild discards the order.
namespace gh {
struct Game;
class Grid;

// The full and the filtered model lists share one direction flag (Game::modelSortToggle): a
// numeric column alternates between largest and smallest first; a text column takes the direction
// the next numeric click would take, without moving the flag.
void sortModelList(Game& game, Grid& list, int col);

// The player's staff table and the all-staff table: names A to Z, ability and salary largest first,
// any other column as it stands.
void sortStaffTable(Grid& staff, int col);

// The company comparison: the twelve company rows, largest first; a cell without a number sorts
// as 0.
void sortCompanyComparison(Grid& comparison, int col);

}  // namespace gh
