#pragma once
namespace gh {
struct Game;
class TurnHost;
// The market model and world events of every turn (demand, trims, failures, restructuring,
// mergers, job applicants, advice).
void worldMonthStep(Game& game, TurnHost& host);
}  // namespace gh
