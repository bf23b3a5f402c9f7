#pragma once
// The talent tables: the pool of 10001 persons, the twelve staff lists and the name tables.
namespace gh {
struct Game;
// Builds the pool and the staff lists (and, inside, the name tables); the only world builder that
// draws random numbers.
void buildTalentTables(Game& game);
// The name and category tables; built by the talent builder when it names its first generated
// person, or at their first later use.
void ensureNameTables(Game& game);
// Start-up's staff deal: ten persons from the pool to each company, the player's also to the
// unassigned list.
void dealStaff(Game& game);
}  // namespace gh
