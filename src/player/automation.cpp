// The automatic departments act last in the player's month, in their own order (not the order of
// their switches). Their decisions are not built yet: each department is called at its place and
// changes nothing, switch on or off.
#include "player/player_month.h"

namespace gh {

namespace {

void autoHire(Game&, TurnHost&) {}
void autoDismiss(Game&) {}
void autoStoreNetwork(Game&) {}
void autoBrandExpense(Game&) {}
void autoCapacity(Game&, const PlayerMonth&) {}
void autoResearch(Game&) {}
void autoFinance(Game&) {}
void autoLeague(Game&) {}
void autoAdBudget(Game&) {}
void autoModelChange(Game&) {}
void autoNewCar(Game&) {}

// The dismissal panel shows the unassigned staff in the same order as the appointment dialog.
void rebuildUnassignedCopy(Game& game) { game.unassignedStaffCopy = game.unassignedStaff; }

}  // namespace

void runAutomaticManagement(Game& game, TurnHost& host, const PlayerMonth& month) {
    if (game.isAutomatic(Department::Hire)) autoHire(game, host);
    rebuildUnassignedCopy(game);
    if (game.isAutomatic(Department::Dismiss)) autoDismiss(game);
    if (game.isAutomatic(Department::Stores)) autoStoreNetwork(game);
    if (game.isAutomatic(Department::Brand)) autoBrandExpense(game);
    if (game.isAutomatic(Department::Production)) autoCapacity(game, month);
    if (game.isAutomatic(Department::Technology)) autoResearch(game);
    if (game.isAutomatic(Department::Finance)) autoFinance(game);
    if (game.isAutomatic(Department::League)) autoLeague(game);
    if (game.isAutomatic(Department::Advertising)) autoAdBudget(game);
    if (game.isAutomatic(Department::ModelChange)) autoModelChange(game);
    if (game.isAutomatic(Department::NewCar)) autoNewCar(game);
}

}  // namespace gh
