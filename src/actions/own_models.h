#pragma once
// The player's car lists name model table 1's rows by position: entry i is row i + 1. A list is
// rebuilt only now and then, so a command checks that the entry still names its row.
#include <string>
#include <vector>

namespace gh {
struct Game;

// The model-table row that list entry `selected` names, or -1 when nothing is picked or the
// entry no longer names that row.
int listedModelRow(const Game& game, const std::vector<std::string>& list, int selected);

// Nothing picked: the figures that a pick of a car or a person shows and the controls that write
// into the picked car go back to their start, so a loaded game shows nothing of the one it
// replaced and an arrow pressed before a new pick changes no car with an old value.
void forgetPicks(Game& game);

}  // namespace gh
