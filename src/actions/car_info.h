#pragma once
// The car-information frame: a pick in the player's car list shows the car's figures, and two
// spinners change its price and its advertising budget straight in model table 1. The list
// position counts from 0, -1 for no selection; a spinner with no car picked changes only itself.
#include <cstdint>
#include <string>

#include "actions/network_controls.h"

namespace gh {
struct Game;

// A pick in the player's car list: the status row (a running project in light red), the car's figures, and the price
// spinner set to the car's price within its category's range. The cost rows apply the
// difficulty's material factor and nothing else: they are display figures only, and empty for a
// car that no month has costed yet (one that has not sold).
std::string showCarInfo(Game& game, int selected);

// The panel as the picked car stands now, after a month, an automatic department or another panel
// changed it; with no car picked the panel is empty. The price spinner takes the car's price
// without writing it back, so the next arrow steps from the price the car has.
void followPickedCar(Game& game, int selected);

// The price spinner's value, written into the grid and the car's Price when it changes.
void setPriceControl(Game& game, int selected, std::int64_t value);
void pressPriceArrow(Game& game, int selected, Arrow arrow);

// The car frame's budget spinner's value, written into the grid and the car's AdBudget.
void setAdBudgetControl(Game& game, int selected, std::int64_t value);
// A press first brings the spinner to the budget the grid shows, then steps it.
void pressAdBudgetArrow(Game& game, int selected, Arrow arrow);


// Colours of the status row (16-colour palette): no project, and a project running.
constexpr int IdleStatusColor = 9;
constexpr int ProjectStatusColor = 12;

}  // namespace gh
