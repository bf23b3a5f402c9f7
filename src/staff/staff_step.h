#pragma once
namespace gh {
struct Game;
// The first monthly step of every turn: cost decay, retirement, ages, yearly growth, season
// points, tips and rival hiring.
void staffMonthStep(Game& game);
}  // namespace gh
