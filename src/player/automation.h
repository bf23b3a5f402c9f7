#pragma once
// The automatic departments of the player's company, each as the month's last phase runs it when its
// switch is on, steered by its level. None of them asks or tells the player anything.
#include <string>

#include "core/game.h"

namespace gh {

// A manager post of the player's panel: the holder's name and ability captions. An empty post reads
// "" and "0".
struct PostLabels {
    std::string& name;
    std::string& ability;
};

// Pays from the player's cash: this month's sheet cell and the panel's lasting caption. The automatic
// departments pay whatever the balance; the end of the turn deals with a negative one.
void chargeCash(Game& game, double amount);

// Staff and managers.
void autoHire(Game& game);
void autoDismiss(Game& game);
// Hands the post to a strictly more able unassigned person, possibly several times in one pass; the
// former holder becomes a candidate again.
void upgradeManager(Game& game, PostLabels post);

// Department budgets: stores and salespeople, brand, production capacity, research.
void autoStoreNetwork(Game& game);
void autoBrandExpense(Game& game);
void autoCapacity(Game& game);
void autoResearch(Game& game);

// Finance and the racing league.
void autoFinance(Game& game);
void autoLeague(Game& game);

// The player's models: advertising, model changes and new cars.
void autoAdBudget(Game& game);
void autoModelChange(Game& game);
void autoNewCar(Game& game);

}  // namespace gh
