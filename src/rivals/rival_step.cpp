#include "rivals/rival_step.h"

#include "core/game.h"

namespace gh {
void rivalMonthStep(Game&, int) {}
}  // namespace gh
