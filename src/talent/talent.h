#pragma once
// The talent tables: the pool of 10001 persons, the twelve staff lists and the name tables.
namespace gh {
struct Game;
// Builds the pool and the staff lists (and, inside, the name tables); the only world builder that
// draws random numbers. Once per game: later calls do nothing.
void buildTalentTables(Game& game);
// The name and category tables; built by the talent builder when it names its first generated
// person, or at their first later use. They draw nothing; later calls do nothing.
void ensureNameTables(Game& game);
// Start-up's staff deal: ten persons from the pool to each company, the player's also to the
// unassigned list. Builds the talent tables first when they do not exist yet.
void dealStaff(Game& game);

// The age a person is given for a draw r in [0, 1): 17 to 64.
int ageFromDraw(float r);
// Gives every empty Age cell an age, one draw each: staff lists 1 to 12 from row 1, then the pool
// from row 0. A cell holding any text is left alone and costs no draw.
void fillEmptyAges(Game& game);
}  // namespace gh
