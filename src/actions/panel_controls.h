#pragma once
// Setting a department control of the player's panel, as code (automatic management, a load) or the
// player's arrow does: the control takes the value, and only when the value changed does its change
// handler run, writing the value back into the panel caption as whole-number text. The two brand
// bars mirror each other: the handler of one sets the other, whose own handler then finds the first
// already at that value and stops.
#include <cstdint>

namespace gh {
struct Game;

void setStoreControl(Game& game, std::int64_t value);        // UpDown4 -> StoreCount
void setSalespersonControl(Game& game, std::int64_t value);  // UpDown5 -> SalespersonCount
void setCapacityControl(Game& game, std::int64_t value);     // UpDown1 -> ProductionCapacity
void setBrandFineBar(Game& game, std::int64_t value);        // HScroll5 -> BrandExpense
void setBrandCoarseBar(Game& game, std::int64_t value);      // HScroll10 -> BrandExpense
void setResearchBar(Game& game, std::int64_t value);         // HScroll4 -> ResearchExpense
void setEngineerBar(Game& game, std::int64_t value);         // HScroll9 -> EngineerCount
void setF1FundsBar(Game& game, std::int64_t value);          // HScroll6 -> F1Funds
void setF1EngineerBar(Game& game, std::int64_t value);       // HScroll7 -> F1EngineerCount

}  // namespace gh
