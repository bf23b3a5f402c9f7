#pragma once
// The blocks of a month, in the order playTurn runs them. Each is a rule of its own so that tests
// can run it on a prepared game.
#include <string>

#include "turn/turn.h"

namespace gh {
struct Game;
class TurnHost;

// Start of the turn: constants, the message log emptied, the market frame's display, the material
// price walk and the copy of the player's panel into company 1's sheet cells.
void turnPrologue(Game& game);
void materialPriceWalk(Game& game);
void playerSheetCopy(Game& game);

// The calendar moves one month, the fourteen monthly steps run, the report's page is chosen.
// A month caption outside "1" to "12" moves nothing and runs no step.
void calendarAdvance(Game& game, TurnHost& host);

// The racing league's month: power growth, strengths, two races of 24 cars, the season table.
void leagueMonth(Game& game);

// Displays filled after the monthly steps.
void departmentSummaryLabels(Game& game);
void leagueAndStaffDisplay(Game& game);
void departmentSummaryValues(Game& game);
void marketShareUpdate(Game& game);
void companyUnitsUpdate(Game& game);
void yearEndResultsFill(Game& game);
void companyComparisonRefresh(Game& game);
void allModelsRebuild(Game& game);
void allStaffRebuild(Game& game);

// The end of the turn: the standings cleared in year 4's first two turns, the report shown (but not
// after a game's first turn), the cumulative return on assets, the player's emergency loan, the
// capital test, the check that every figure can be saved (a month that fails it is not played),
// the end of the period and the bankruptcy notice.
// `pressed`, the game as it stood at the press, spares the check the rows the month left alone.
TurnOutcome endOfTurnRules(Game& game, TurnHost& host, const Game* pressed = nullptr);

}  // namespace gh
