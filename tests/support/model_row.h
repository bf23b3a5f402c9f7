#pragma once
// A car-model row for hand-made test worlds: the named figures, every month's units at 0.
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/numtext.h"
#include "world/model_table.h"

namespace gh::test {

struct ModelSpec {
    std::string name = "ギア";
    double price = 400, unitCost = 200, popularity = 50, adBudget = 15;
    std::string category = "普通車";
    double freshness = 1;
};

// Appends the model and returns its row.
inline int appendModel(Grid& models, const ModelSpec& m) {
    std::vector<std::string> cells(model::Cols);
    cells[model::ModelName] = m.name;
    for (int col = model::AnnualUnits; col <= model::monthUnits(12); ++col) cells[col] = "0";
    cells[model::Price] = cellText(m.price);
    cells[model::UnitCost] = cellText(m.unitCost);
    cells[model::Popularity] = cellText(m.popularity);
    cells[model::AdBudget] = cellText(m.adBudget);
    cells[model::Category] = m.category;
    cells[model::Generation] = "1";
    cells[model::Freshness] = cellText(m.freshness);
    models.addRow(cells);
    return models.rows() - 1;
}

}  // namespace gh::test
