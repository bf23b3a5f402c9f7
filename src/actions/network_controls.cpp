/*
 * Handles the arrow presses on the network spinners. Each press is checked against the spinner's
 * range, then the value is stepped through the shared setters in panel_controls, and an up press
 * on stores or capacity is charged from the cash caption afterwards.
 */
#include "actions/network_controls.h"

#include "actions/panel_controls.h"
#include "core/game.h"
#include "core/numtext.h"

namespace gh {

namespace {

// The value an arrow would give; the setter runs the control's change only when it moves.
std::int64_t stepped(const UpDownValue& control, Arrow arrow) {
    // The value is widened to 64 bits before the step is added or subtracted.
    return std::int64_t{control.value()} + (arrow == Arrow::Up ? control.step() : -control.step());
}

bool canMove(const UpDownValue& control, Arrow arrow) {
    // At its maximum an Up press does nothing, and at its minimum a Down press does nothing.
    return arrow == Arrow::Up ? control.value() < control.maximum() : control.value() > control.minimum();
}

// The charge is subtracted whatever the cash is, so the caption can end below zero.
void charge(Game& game) { game.panel.cash = cellText(captionNumber(game.panel.cash) - NetworkUpCharge); }

}  // namespace

void pressStoreArrow(Game& game, Arrow arrow) {
    const UpDownValue& stores = game.panelControls.stores;
    if (!canMove(stores, arrow)) return;
    setStoreControl(game, stepped(stores, arrow));
    // The charge comes after the step and is taken only on Up. Down presses are never charged.
    if (arrow == Arrow::Up) charge(game);
}

void pressSalespersonArrow(Game& game, Arrow arrow) {
    const UpDownValue& salespeople = game.panelControls.salespeople;
    // The salespeople spinner moves the same way but costs nothing.
    if (canMove(salespeople, arrow)) setSalespersonControl(game, stepped(salespeople, arrow));
}

void pressCapacityArrow(Game& game, Arrow arrow) {
    const UpDownValue& capacity = game.panelControls.capacity;
    if (!canMove(capacity, arrow)) return;
    setCapacityControl(game, stepped(capacity, arrow));
    if (arrow == Arrow::Up) charge(game);
}

}  // namespace gh
