// The automatic advertising and model change, on the player's models.
#include "core/mathutil.h"
#include "core/numtext.h"
#include "player/automation.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {
constexpr double ModelChangeCost = 200;
}  // namespace

// Every costed model advertises with a share of its year's gross margin, the share set by the level.
// A model that earns nothing still gets a small random budget. A model not yet costed keeps its budget.
void autoAdBudget(Game& game) {
    Grid& models = game.modelTable(PlayerCompany);
    const int rows = models.rows();
    for (int row = model::FirstRow; row < rows; ++row) {
        if (models.isEmpty(row, model::UnitOverhead)) continue;
        const int level = game.autoLevelOf(Department::Advertising);
        const double margin = models.number(row, model::Price) - models.number(row, model::UnitCost) -
                              models.number(row, model::UnitOverhead);
        models.setNumber(row, model::AdBudget,
                         Floor(level / 10.0 * models.number(row, model::AnnualUnits) * margin / 10000) + 1);
        if (models.number(row, model::AdBudget) > 0) continue;
        const float r = game.random.next();
        models.setNumber(row, model::AdBudget, Floor(r * 20.0f + 1.0f));
    }
}

// A model whose freshness has fallen to the level's mark gets a model change under the most able
// unassigned person, as long as another candidate stays behind. The model-change manager's post is
// left alone, and the model sells on with its old figures until the change completes.
void autoModelChange(Game& game) {
    if (game.unassignedStaff.size() < 2) return;
    Grid& models = game.modelTable(PlayerCompany);
    const int rows = models.rows();
    for (int row = model::FirstRow; row < rows; ++row) {
        const int level = game.autoLevelOf(Department::ModelChange);
        if (!(models.number(row, model::Freshness) <= level / 10.0)) continue;
        const std::string& name = models.text(row, model::ModelName);
        if (inDevelopment(game, name)) continue;
        sortCandidates(game);
        // The first candidate may be a name no staff row bears (left behind by a retirement): then
        // nobody leads the change and nothing is charged.
        const std::optional<int> manager = pickProjectManager(game);
        if (!manager) continue;
        const Grid& staff = game.staffList(PlayerCompany);
        const double ability = staff.number(*manager, person::Ability);
        const float r = game.random.next();
        const double target = Floor(ability * r / 2 + 10) + Floor(models.number(row, model::Popularity) / 2);
        startProject(game, name, target, developmentTiming(ability, readCalendar(game)),
                     staff.text(*manager, person::PersonName));
        chargeCash(game, ModelChangeCost);
    }
}

}  // namespace gh
