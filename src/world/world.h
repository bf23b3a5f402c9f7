#pragma once
// Builders of the world tables. Each runs once per game, at the moment the game first needs the
// table; none draws a random number except stockSeed.
namespace gh {
struct Game;
class Grid;
// The company sheet in its starting state (every company's starting figures).
void buildCompanySheet(Game& game);
// Starting share prices of the twenty listed stocks (rows 67 to 69): four draws a stock, 80 in all.
// The share dialog's toolbar button runs it again while the market is still unseeded.
void stockSeed(Game& game);
// The twelve car-model tables and the player's development queue.
void buildModelTables(Game& game);
// The league tables, built from the company sheet at their first use; later calls do nothing
// (a load clears leagueBuilt first, to build them from the loaded game). Builds the company sheet
// first if nothing has yet.
void ensureLeagueTables(Game& game);
// Each team's F1Strength from the F1Power column: a percentage of the top power plus one (0 to
// 99). Sorts the team table on power and leaves it back in team order; the league runs it monthly.
void writeTeamStrengths(Grid& teams);
// The engineers a company's team is built and grown from (company sheet row 31). The player's count
// is never below 0 in a game played now (the bar holds none below 0, and the automatic budget hires
// none at a loss), but a file of an earlier build may hold one from a year at a loss: it counts as
// none, rather than multiply the negative funds of that year into power. A rival's count is its own
// rule's, taken as it is.
double leagueEngineers(const Grid& sheet, int company);
}  // namespace gh
