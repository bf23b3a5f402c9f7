#pragma once
namespace gh {
struct Game;
// The monthly step of computer company 2 to 12; company 2's step also runs the company update of
// every company first.
void rivalMonthStep(Game& game, int company);
}  // namespace gh
