#pragma once
// The advertising panel: a pick in its car list shows the car's sales figures and budget, and two
// bars (a coarse one and a fine one over its middle) that mirror each other set the budget straight
// in model table 1. The list position counts from 0, -1 for none; with no car picked the bars
// change only themselves and the label.
#include <cstdint>
#include <string>

namespace gh {
struct Game;

// List3: the figures, the budget's text, and the bars brought to the budget.
std::string showAdModel(Game& game, int selected);
void setAdFineBar(Game& game, int selected, std::int64_t value);    // HScroll3
void setAdCoarseBar(Game& game, int selected, std::int64_t value);  // HScroll11

}  // namespace gh
