#include "staff/staff_step.h"

#include "core/game.h"

namespace gh {
void staffMonthStep(Game&) {}
}  // namespace gh
