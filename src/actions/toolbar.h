#pragma once
// The lists the toolbar rebuilds when it shows a panel, and the share market it opens.
#include <string>
#include <vector>

namespace gh {
struct Game;

// "広告": every car of the player, a car in development included, in table order.
void rebuildAdModelList(Game& game);
// "ﾓﾃﾞﾙ...": the player's cars that can be changed, least fresh first; a car not on sale is never
// offered, and a car with a running project only once it is fresh enough not to be changed anyway.
std::vector<std::string> modelChangeCandidates(const Game& game);
// "車種": the company filter's names as the sheet holds them now ("破綻" for a failed rival). The
// texts change in place, so a selection stays.
void refreshCompanyFilterNames(Game& game);
// "株": the share prices are seeded the first time the market is opened; true when it seeded them.
bool seedSharesIfMissing(Game& game);

}  // namespace gh
