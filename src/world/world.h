#pragma once
// Builders of the world tables. Each runs once per game, at the moment the game first needs the
// table; none draws a random number except stockSeed.
namespace gh {
struct Game;
// The company sheet in its starting state (every company's starting figures).
void buildCompanySheet(Game& game);
// Starting share prices of the twenty listed stocks (rows 67 to 69).
void stockSeed(Game& game);
// The twelve car-model tables and the player's development queue.
void buildModelTables(Game& game);
// The league tables, built from the company sheet at their first use; later calls do nothing.
void ensureLeagueTables(Game& game);
}  // namespace gh
