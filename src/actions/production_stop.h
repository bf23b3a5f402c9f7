#pragma once
// Taking one of the player's cars off the market from the car-information frame, by its button
// (after a question) or by Enter in the car list (at once). The last car cannot be stopped.
#include <string>

#include "actions/prompt.h"

namespace gh {
struct Game;

enum class StopGesture { Button, EnterKey };

// What the gesture does first, the list position counted from 0 (-1 for none).
Prompt productionStopPrompt(const Game& game, int selected, StopGesture gesture);
// Cancels the car's first running project (its manager rejoins the unassigned staff; the money
// spent stays spent), then removes the car's row and refills the car lists. A car that has left the table
// since it was listed is not there to stop: nothing changes and the answer says so.
std::string stopProduction(Game& game, int selected);

}  // namespace gh
