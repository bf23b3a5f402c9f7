#include "staff/staff_step.h"

#include <stdexcept>

#include "core/game.h"
#include "core/numtext.h"
#include "staff/staff_blocks.h"
#include "world/world.h"

namespace gh {

// The calendar captions hold numbers in play; a damaged one stops the turn rather than letting a
// yearly rule run, or not, by accident.
bool isNewYearTurn(const Game& game) { return captionNumber(game.panel.currentMonth) == 1; }

void staffMonthStep(Game& game) {
    // The model tables are built at their first use, which may be this one.
    if (!game.modelTablesBuilt) buildModelTables(game);

    decayProductionCosts(game);
    retireStaff(game);
    if (isNewYearTurn(game)) ageStaff(game);
    fillMissingAges(game);
    if (isNewYearTurn(game)) carrySeasonPoints(game);
    if (isNewYearTurn(game)) growStaff(game);
    appendMonthlyTip(game);
    hireFromPool(game);
}

}  // namespace gh
