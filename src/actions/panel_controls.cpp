/*
 * Setters for the panel's spinners and scroll bars. Each one passes the request to its control
 * and, only when the value moved, writes the control's own value into the matching caption. The
 * two brand bars keep each other in step by calling each other. Arrow and page moves are turned
 * into target values here and left to the setters to accept. The automatic-mode switches and
 * levels are stored per department.
 */
#include "actions/panel_controls.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/numtext.h"

namespace gh {
namespace {

template <class Control>
void setAndWriteBack(Control& control, std::string& caption, std::int64_t value) {
    // The caption shows control.value(), not the requested value, so it matches whatever the
    // control accepted.
    if (control.set(value)) caption = cellText(control.value());
}

}  // namespace

void setStoreControl(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.stores, game.panel.storeCount, value);
}

void setSalespersonControl(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.salespeople, game.panel.salespersonCount, value);
}

void setCapacityControl(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.capacity, game.panel.productionCapacity, value);
}

void setBrandFineBar(Game& game, std::int64_t value) {
    auto& controls = game.panelControls;
    // This early return, when nothing moves, is what ends the back-and-forth with the coarse bar.
    if (!controls.brandFine.set(value)) return;
    game.panel.brandExpense = cellText(controls.brandFine.value());
    // For example, setting fine to 37 writes "37" and then sets coarse to 37. Coarse moves and
    // writes "37" again, then sets fine to 37; fine does not move, so the calls stop there.
    setBrandCoarseBar(game, controls.brandFine.value());
}

void setBrandCoarseBar(Game& game, std::int64_t value) {
    auto& controls = game.panelControls;
    if (!controls.brandCoarse.set(value)) return;
    game.panel.brandExpense = cellText(controls.brandCoarse.value());
    // This mirrors the fine bar: each call hands its accepted value to the other bar until one of
    // them reports no move.
    setBrandFineBar(game, controls.brandCoarse.value());
}

void setResearchBar(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.research, game.panel.researchExpense, value);
}

void setEngineerBar(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.engineers, game.panel.engineerCount, value);
}

void setF1FundsBar(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.f1Funds, game.panel.f1Funds, value);
}

std::int64_t movedBarValue(const ScrollBarValue& bar, BarMove move) {
    const std::int64_t value = bar.value();
    switch (move) {
        // The result is not clamped here; the setter that receives it decides what the bar
        // accepts.
        case BarMove::ArrowLess: return value - bar.arrowStep();
        case BarMove::ArrowMore: return value + bar.arrowStep();
        case BarMove::PageLess: return value - bar.pageStep();
        case BarMove::PageMore: return value + bar.pageStep();
    }
    // Reached only by a BarMove value outside the four cases, which leaves the bar where it is.
    return value;
}

// at() throws std::out_of_range for a department past the end of the array.
void setAutoSwitch(Game& game, Department department, bool on) { game.autoSwitch.at(static_cast<std::size_t>(department)) = on; }

void setAutoLevel(Game& game, Department department, int level) {
    // Levels are held in the range 0 to 10. For example, 12 is stored as 10 and -3 as 0.
    game.autoLevel.at(static_cast<std::size_t>(department)) = std::clamp(level, 0, 10);
}

void setF1EngineerBar(Game& game, std::int64_t value) {
    setAndWriteBack(game.panelControls.f1Engineers, game.panel.f1EngineerCount, value);
}

}  // namespace gh
