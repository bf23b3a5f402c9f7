#include "player/player_step.h"

#include "core/game.h"
#include "turn/turn_host.h"

namespace gh {
void playerMonthStep(Game&, TurnHost&) {}
}  // namespace gh
