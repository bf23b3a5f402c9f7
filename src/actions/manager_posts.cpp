#include "actions/manager_posts.h"

#include "core/game.h"
#include "player/projects.h"
#include "staff/staff_blocks.h"
#include "talent/person.h"

namespace gh {
namespace {

const PanelPost& labelsOf(ManagerPost post) { return PanelPosts.at(static_cast<std::size_t>(post)); }

}  // namespace

const std::string& managerName(const Game& game, ManagerPost post) { return game.panel.*labelsOf(post).nameLabel; }
const std::string& managerAbility(const Game& game, ManagerPost post) {
    return game.panel.*labelsOf(post).abilityLabel;
}

std::optional<std::string> staffAbility(const Game& game, std::string_view name) {
    const Grid& staff = game.staffList(PlayerCompany);
    std::optional<std::string> ability;
    // Every equal row is visited, so when two rows share the name the later one counts.
    for (int row = 1; row < staff.rows(); ++row)
        if (staff.text(row, person::PersonName) == name) ability = staff.text(row, person::Ability);
    return ability;
}

std::optional<std::string> appointManager(Game& game, ManagerPost post, int candidateIndex) {
    auto& candidates = game.unassignedStaff;
    if (candidateIndex < 0 || candidateIndex >= static_cast<int>(candidates.size())) return std::nullopt;
    const std::string chosen = candidates[static_cast<std::size_t>(candidateIndex)];
    if (chosen.empty()) return std::nullopt;
    // A post takes only someone whose ability the departments can read; a name that has left the
    // staff would leave the post with its previous holder's ability.
    const std::optional<std::string> ability = staffAbility(game, chosen);
    if (!ability) return chosen + "はもう社員ではありません。";

    std::string& name = game.panel.*labelsOf(post).nameLabel;
    if (!name.empty()) candidates.push_back(name);
    name = chosen;
    game.panel.*labelsOf(post).abilityLabel = *ability;
    candidates.erase(candidates.begin() + candidateIndex);
    return std::nullopt;
}

void dismissManager(Game& game, ManagerPost post) {
    std::string& name = game.panel.*labelsOf(post).nameLabel;
    if (!name.empty()) {
        game.panel.*labelsOf(post).abilityLabel = "0";
        returnToUnassigned(game, name);
        name.clear();
    }
    sortCandidates(game);
}

}  // namespace gh
