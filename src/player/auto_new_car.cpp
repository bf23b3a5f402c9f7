// The automatic new car.
#include "player/automation.h"

namespace gh {

void autoNewCar(Game&) {}

}  // namespace gh
