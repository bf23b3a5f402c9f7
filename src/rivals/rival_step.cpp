#include "rivals/rival_step.h"

#include "core/game.h"
#include "rivals/rival_month.h"

namespace gh {

namespace {
// A company that employs nobody is out of play: its month does nothing at all.
bool hasStaff(const Game& game, int company) { return game.staffList(company).rows() >= 2; }
}  // namespace

// Company 2's month first moves every company's departments on; while company 2 employs nobody,
// that update stops for every company.
void rivalMonthStep(Game& game, int company) {
    if (!hasStaff(game, company)) return;
    if (company == 2) attributeEvolution(game);

    RivalMonth month = beginRivalMonth(game, company);
    sellRivalModels(game, month);
    limitToCapacity(game, month);
    ageRivalModels(game, month);

    growRival(game, month);
    keepRivalAccounts(game, month);
    closeRivalYear(game, month);

    assignRivalPosts(game, month);
    setRivalBudgets(game, month);

    changeOldModels(game, month);
    launchNewModel(game, month);
}

}  // namespace gh
