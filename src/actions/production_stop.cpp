/*
 * Decides what stopping one of the player's cars does and carries it out: productionStopPrompt
 * picks the first response, and stopProduction, run after a Yes or at once for Enter, cancels the
 * car's project and removes the car. With only one car listed, both do nothing.
 */
#include "actions/production_stop.h"

#include "actions/own_models.h"
#include "core/game.h"
#include "player/projects.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

Prompt productionStopPrompt(const Game& game, int selected, StopGesture gesture) {
    if (game.ownModelList.size() == 1) return Prompt::nothing();
    if (selected < 0 || static_cast<std::size_t>(selected) >= game.ownModelList.size())
        return Prompt::tell("生産を中止したい車種を選んでください。");
    if (gesture == StopGesture::EnterKey) return Prompt::act();
    return Prompt::ask(game.ownModelList[static_cast<std::size_t>(selected)] + "を生産中止にします。");
}

std::string stopProduction(Game& game, int selected) {
    if (game.ownModelList.size() == 1) return {};
    const int row = listedModelRow(game, game.ownModelList, selected);
    if (row < 0) return gone::Model;
    const std::string name = game.ownModelList[static_cast<std::size_t>(selected)];

    Grid& queue = game.developmentQueue;
    // Only the first queue row naming the car is cancelled. Its manager, if any, returns to the
    // unassigned staff before the row goes, and only then is the model row removed and the lists
    // refilled.
    for (int project = project::FirstRow; project < queue.rows(); ++project) {
        if (queue.text(project, project::ModelName) != name) continue;
        const std::string& manager = queue.text(project, project::ProjectManager);
        if (!manager.empty()) returnToUnassigned(game, manager);
        queue.removeRow(project);
        break;
    }
    game.modelTable(PlayerCompany).removeRow(row);
    refillOwnModelList(game);
    return {};
}

}  // namespace gh
