/*
 * Rebuilds the filtered model list by copying matching rows from the full list. The company and
 * category filter lists each use item 0 as "every entry" and the items after it as single choices.
 * Each click on a filter item flips that item's selection and rebuilds the list. Two lookups use
 * the company name shown on the sheet for the player.
 */
#include "actions/model_filter.h"

#include "core/game.h"
#include "turn/display_tables.h"
#include "world/sheet.h"

namespace gh {
namespace {

// The single choices that follow item 0: items 1 to 12 are companies and items 1 to 6 are
// categories.
constexpr int CompanyItems = 12;
constexpr int CategoryItems = 6;

// An item past the end of either vector counts as unselected. A selection vector shorter than the
// items therefore reads false past its end.
bool isSelected(const FilterList& list, int item) {
    return item < static_cast<int>(list.selected.size()) && item < static_cast<int>(list.items.size()) &&
           list.selected[static_cast<std::size_t>(item)];
}

// Callers reach this only after isSelected has shown that the item lies inside items.
const std::string& itemText(const FilterList& list, int item) { return list.items[static_cast<std::size_t>(item)]; }

void appendMatching(Game& game, int col, const std::string& text, int otherCol = -1, const std::string* other = nullptr) {
    const Grid& all = game.allModels;
    // Row 0 is the header. Matching rows are added in the full list's order, and the text must be
    // equal exactly.
    for (int row = 1; row < all.rows(); ++row) {
        if (all.text(row, col) != text) continue;
        if (other && all.text(row, otherCol) != *other) continue;
        std::vector<std::string> cells(static_cast<std::size_t>(listing::Cols));
        for (int c = 0; c < listing::Cols; ++c) cells[static_cast<std::size_t>(c)] = all.text(row, c);
        game.filteredModels.addRow(std::move(cells));
    }
}

void toggle(FilterList& list, int item) {
    if (item < 0 || item >= static_cast<int>(list.items.size())) return;
    // A selection vector shorter than the items grows with false, so the new entries start
    // unselected.
    if (list.selected.size() < list.items.size()) list.selected.resize(list.items.size(), false);
    list.selected[static_cast<std::size_t>(item)] = !list.selected[static_cast<std::size_t>(item)];
}

}  // namespace

void applyModelFilter(Game& game) {
    Grid& filtered = game.filteredModels;
    if (filtered.rows() == 0 || game.allModels.rows() == 0) return;  // tables not laid out yet
    // The list is cut back to its header row. With no item selected the list stays empty apart
    // from the header.
    filtered.setRows(1);
    const FilterList& companies = game.companyFilter;
    const FilterList& categories = game.categoryFilter;
    const bool allCompanies = isSelected(companies, 0);
    const bool allCategories = isSelected(categories, 0);

    if (allCompanies && allCategories) {
        // The whole grid is copied, header included, so no row is matched.
        filtered = game.allModels;
        return;
    }
    if (allCompanies) {
        // Rows are grouped by item in list order. For example, if categories 2 and 5 are selected,
        // all rows of category 2 come first and then those of category 5.
        for (int j = 1; j <= CategoryItems; ++j)
            if (isSelected(categories, j)) appendMatching(game, listing::Category, itemText(categories, j));
        return;
    }
    if (allCategories) {
        for (int i = 1; i <= CompanyItems; ++i)
            if (isSelected(companies, i)) appendMatching(game, listing::CompanyName, itemText(companies, i));
        return;
    }
    // Neither list is set to "every": each selected company is paired with each selected category.
    // For example, companies 3 and 7 with category 1 give the company-3 rows of category 1, then
    // the company-7 rows of category 1.
    for (int i = 1; i <= CompanyItems; ++i) {
        if (!isSelected(companies, i)) continue;
        for (int j = 1; j <= CategoryItems; ++j)
            if (isSelected(categories, j))
                appendMatching(game, listing::CompanyName, itemText(companies, i), listing::Category,
                               &itemText(categories, j));
    }
}

void toggleCompanyFilter(Game& game, int item) {
    toggle(game.companyFilter, item);
    applyModelFilter(game);
}

void toggleCategoryFilter(Game& game, int item) {
    toggle(game.categoryFilter, item);
    // The selection is flipped in any case; only the rebuild waits for the company list to have
    // items.
    if (!game.companyFilter.items.empty()) applyModelFilter(game);
}

void showPlayerInCompanyFilter(Game& game) {
    std::vector<std::string>& items = game.companyFilter.items;
    // This does nothing before the sheet exists or while the list has no entry at the player's
    // index.
    if (!game.sheetBuilt || items.size() <= static_cast<std::size_t>(PlayerCompany)) return;
    items[static_cast<std::size_t>(PlayerCompany)] = game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany));
}

std::optional<std::string> ownModelOnFilteredRow(const Game& game, int row) {
    const Grid& filtered = game.filteredModels;
    // Row 0 is the header, and rows past the end give none.
    if (row < 1 || row >= filtered.rows()) return std::nullopt;
    // Ownership is judged by the name in the company cell, so a rival with the same name would
    // also match.
    if (filtered.text(row, listing::CompanyName) != game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)))
        return std::nullopt;
    return filtered.text(row, listing::ModelName);
}

}  // namespace gh
