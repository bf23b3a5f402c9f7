// The staff lists in order of ability, and the rivals' advertising budgets.
#include <array>

#include "core/game.h"
#include "core/mathutil.h"
#include "market/world_phases.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

// Companies 2 to 12 in order.
constexpr std::array<double, CompanyCount - 1> AdMarginShares{0.25, 0.15, 0.15, 0.35, 0.35, 0.45,
                                                              0.1,  0.25, 0.6,  0.1,  0.2};
constexpr double AdBudgetBase = 5;      // 億円 on top of the margin's share
constexpr double FallbackBudgetRange = 20;  // a budget that comes out at nothing is drawn from 1 to 20

}  // namespace

double adMarginShare(int company) { return AdMarginShares.at(company - 2); }

// The first rows of a list are its most able people; the rivals take their managers from there.
void sortStaffByAbility(Game& game) {
    for (Grid& staff : game.staffLists) staff.sortByColumn(person::Ability, SortOrder::NumericDescending);
}

// A rival spends a fixed share of each model's yearly margin after overhead on its advertising. A
// model not yet costed (no overhead) keeps its budget; a budget that comes out at nothing or less
// is drawn instead, one draw per such model in the order of the scan.
void setRivalAdBudgets(Game& game) {
    for (int company = 2; company <= CompanyCount; ++company) {
        Grid& models = game.modelTable(company);
        const double share = adMarginShare(company);
        for (int row = 1; row < models.rows(); ++row) {
            if (models.isEmpty(row, model::UnitOverhead)) continue;
            double margin = (models.number(row, model::Price) - models.number(row, model::UnitCost)) -
                            models.number(row, model::UnitOverhead);
            double x = models.number(row, model::AnnualUnits) * share * margin / 10000;
            double budget = Floor(x) + AdBudgetBase;
            // Worked in double precision, so no draw below 1 can come to 21.
            if (budget <= 0) budget = Floor(static_cast<double>(game.random.next()) * FallbackBudgetRange + 1);
            models.setNumber(row, model::AdBudget, budget);
        }
    }
}

}  // namespace gh
