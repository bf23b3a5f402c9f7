// The player's new cars and model changes that are due this month reach the market.
#include "player/player_month.h"
#include "player/projects.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

// Launches the project's model, the first row bearing its name; false when no row does.
bool launchModel(Game& game, int projectRow) {
    const Grid& queue = game.developmentQueue;
    Grid& models = game.modelTable(PlayerCompany);
    const std::string& name = queue.text(projectRow, project::ModelName);
    for (int row = 1; row < models.rows(); ++row) {
        if (models.text(row, model::ModelName) != name) continue;
        models.setText(row, model::Popularity, queue.text(projectRow, project::TargetPopularity));
        models.setText(row, model::Freshness, "1");
        models.setNumber(row, model::Generation, models.number(row, model::Generation) + 1);
        if (!models.isEmpty(row, model::BaseUnitCost))
            models.setText(row, model::UnitCost, models.text(row, model::BaseUnitCost));
        models.setText(row, model::LaunchDate, game.panel.yearNumber + "年" + game.panel.currentMonth + "月");
        game.log(name + "の開発が終わりました。");
        return true;
    }
    return false;
}

}  // namespace

// Due dates are compared with the calendar as text, so a project completes only in the turn that
// reaches its date exactly; one whose model is gone stays in the queue for good. After each launch
// the scan starts again from the top, so every due project completes once, in queue order.
void completeDevelopments(Game& game) {
    Grid& queue = game.developmentQueue;
    int row = 0;
    while (row + 1 < queue.rows()) {
        ++row;
        if (queue.text(row, project::DueYear) != game.panel.yearNumber ||
            queue.text(row, project::DueMonth) != game.panel.currentMonth)
            continue;
        if (!launchModel(game, row)) continue;
        std::string manager = queue.text(row, project::ProjectManager);
        if (!manager.empty()) returnToUnassigned(game, manager);
        queue.removeRow(row);
        row = 0;
    }
}

}  // namespace gh
