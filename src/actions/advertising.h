#pragma once
// The advertising panel: a pick in its car list shows the car's sales figures and budget, and two
// bars (a coarse one and a fine one over its middle) that mirror each other set the budget straight
// in model table 1. The list position counts from 0, -1 for none; with no car picked the bars
// change only themselves and the label.
#include <cstdint>
#include <string>

namespace gh {
struct Game;

// A pick in the panel's car list: the figures, the budget's text, and the bars brought to the budget.
std::string showAdModel(Game& game, int selected);
void setAdFineBar(Game& game, int selected, std::int64_t value);    // the inner bar, by 1
void setAdCoarseBar(Game& game, int selected, std::int64_t value);  // the outer bar, by 10

// The panel as the picked car stands now, after a month, an automatic department or the car frame
// changed it: its figures, its budget's text and the bars at the budget, written back into no car.
// With no car picked (or one the list no longer names) the figures and the label are empty and the
// bars stay where they are.
void followPickedAdModel(Game& game, int selected);

}  // namespace gh
