#pragma once
// The store, salespeople and capacity spinners as the player presses their arrows. An up press of
// stores or capacity is paid at once from the cash; nothing is refunded on the way down. A press
// that cannot move the value (at the end of its range) neither steps nor charges.
namespace gh {
struct Game;

enum class Arrow { Up, Down };

void pressStoreArrow(Game& game, Arrow arrow);        // 100 stores for 100億円
void pressSalespersonArrow(Game& game, Arrow arrow);  // free
void pressCapacityArrow(Game& game, Arrow arrow);     // 10,000 cars a year for 100億円

// The cash a press of the store or capacity arrow costs, in 億円.
constexpr double NetworkUpCharge = 100;

}  // namespace gh
