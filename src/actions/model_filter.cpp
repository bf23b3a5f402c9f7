#include "actions/model_filter.h"

#include "core/game.h"
#include "market/model_filter.h"
#include "turn/display_tables.h"
#include "world/sheet.h"

namespace gh {
namespace {

void toggle(FilterList& list, int item) {
    if (item < 0 || item >= static_cast<int>(list.items.size())) return;
    if (list.selected.size() < list.items.size()) list.selected.resize(list.items.size(), false);
    list.selected[static_cast<std::size_t>(item)] = !list.selected[static_cast<std::size_t>(item)];
}

}  // namespace

void toggleCompanyFilter(Game& game, int item) {
    toggle(game.companyFilter, item);
    filteredModelsRefresh(game);
}

void toggleCategoryFilter(Game& game, int item) {
    toggle(game.categoryFilter, item);
    if (!game.companyFilter.items.empty()) filteredModelsRefresh(game);
}

std::optional<std::string> ownModelOnFilteredRow(const Game& game, int row) {
    const Grid& filtered = game.filteredModels;
    if (row < 1 || row >= filtered.rows()) return std::nullopt;
    if (filtered.text(row, listing::CompanyName) != game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)))
        return std::nullopt;
    return filtered.text(row, listing::ModelName);
}

}  // namespace gh
