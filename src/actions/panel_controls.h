#pragma once
// Setting a department control of the player's panel, as code (automatic management, a load) or the
// player's arrow does: the control takes the value, and only when the value changed does its change
// handler run, writing the value back into the panel caption as whole-number text. The two brand
// bars mirror each other: the handler of one sets the other, whose own handler then finds the first
// already at that value and stops.
#include <cstdint>

#include "core/controls.h"

namespace gh {
struct Game;
enum class Department;

void setStoreControl(Game& game, std::int64_t value);        // -> StoreCount
void setSalespersonControl(Game& game, std::int64_t value);  // -> SalespersonCount
void setCapacityControl(Game& game, std::int64_t value);     // -> ProductionCapacity
void setBrandFineBar(Game& game, std::int64_t value);        // -> BrandExpense
void setBrandCoarseBar(Game& game, std::int64_t value);      // -> BrandExpense
void setResearchBar(Game& game, std::int64_t value);         // -> ResearchExpense
void setEngineerBar(Game& game, std::int64_t value);         // -> EngineerCount
void setF1FundsBar(Game& game, std::int64_t value);          // -> F1Funds
void setF1EngineerBar(Game& game, std::int64_t value);       // -> F1EngineerCount

// A scroll bar as the player moves it: by its arrow or its page step, within 0..32767.
enum class BarMove { ArrowLess, ArrowMore, PageLess, PageMore };
std::int64_t movedBarValue(const ScrollBarValue& bar, BarMove move);

// The "自動" switch of a department: only the caption's colour follows at once; the department
// acts in the player's month while its switch is on, at its level (0 to 10).
void setAutoSwitch(Game& game, Department department, bool on);
void setAutoLevel(Game& game, Department department, int level);

}  // namespace gh
