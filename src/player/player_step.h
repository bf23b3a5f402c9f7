#pragma once
namespace gh {
struct Game;
class TurnHost;
// The last monthly step of every turn: the player company's month.
void playerMonthStep(Game& game, TurnHost& host);
}  // namespace gh
