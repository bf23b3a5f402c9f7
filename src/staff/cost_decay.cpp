#include "core/game.h"
#include "core/mathutil.h"
#include "staff/staff_blocks.h"
#include "world/model_table.h"

namespace gh {

// The exact cost lives as text, so each month starts from the stored 15 digits, and the cost the
// other rules read is the whole part of that text, never of the unstored product.
void decayProductionCosts(Game& game) {
    for (Grid& models : game.modelTables) {
        const int last = models.rows() - 1;
        for (int row = 1; row <= last; ++row) {
            if (models.isEmpty(row, model::UnitCostExact)) {
                // First sight of the model: remember its cost; it starts falling next month.
                models.setText(row, model::UnitCostExact, models.text(row, model::UnitCost));
                models.setText(row, model::BaseUnitCost, models.text(row, model::UnitCost));
                continue;
            }
            models.setNumber(row, model::UnitCostExact, models.number(row, model::UnitCostExact) * CostDecayFactor);
            models.setNumber(row, model::UnitCost, Floor(models.number(row, model::UnitCostExact)));
        }
    }
}

}  // namespace gh
