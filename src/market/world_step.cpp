#include "market/world_step.h"

#include "core/game.h"
#include "turn/turn_host.h"

namespace gh {
void worldMonthStep(Game&, TurnHost&) {}
}  // namespace gh
