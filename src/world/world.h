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
}  // namespace gh
