/*
 * Helpers for the player's car lists. One resets what a past pick left on the panels; the other
 * turns a list position into a model-table row and checks that the entry still matches it.
 */
#include "actions/own_models.h"

#include "core/game.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

void forgetPicks(Game& game) {
    // A default-built Dashboard and PanelControls supply the start values. Only the fields tied to
    // a pick are copied; the rest of the panel keeps its state.
    const Dashboard start;
    game.panel.selectedModelAdSpend = start.selectedModelAdSpend;
    game.panel.selectedStaffAbility = start.selectedStaffAbility;
    game.panel.selectedStaffSalary = start.selectedStaffSalary;
    const PanelControls startControls;
    game.panelControls.price = startControls.price;
    game.panelControls.adBudget = startControls.adBudget;
    game.panelControls.adCoarse = startControls.adCoarse;
    game.panelControls.adFine = startControls.adFine;
    // The value columns of the car, advertising and model-change panels, and the car panel's
    // status row with its colour.
    constexpr int ValueColumn = 1;
    // A grid with only one column is skipped, since it has no value column to clear.
    for (Grid* shown : {&game.carInfo, &game.adInfo, &game.modelChangeInfo})
        if (shown->cols() > ValueColumn)
            for (int row = 0; row < shown->rows(); ++row) shown->setText(row, ValueColumn, "");
    if (game.carInfo.rows() > 0) game.carInfo.setText(0, 0, "");
    // -1 marks the status row as having no colour.
    game.carInfoStatusColor = -1;
}

int listedModelRow(const Game& game, const std::vector<std::string>& list, int selected) {
    if (selected < 0 || static_cast<std::size_t>(selected) >= list.size()) return -1;
    const Grid& own = game.modelTable(PlayerCompany);
    const int row = selected + model::FirstRow;
    // The name check catches a list built before the table changed. For example, if selected is 2
    // but the row now holds another model's name, the result is -1 even though the row exists.
    if (row >= own.rows() || own.text(row, model::ModelName) != list[static_cast<std::size_t>(selected)]) return -1;
    return row;
}

}  // namespace gh
