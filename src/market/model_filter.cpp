#include "market/model_filter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "turn/display_tables.h"

namespace gh {
namespace {

// An item the list does not hold counts as not selected, so a list shorter than start-up makes it
// filters out what it lacks instead of reading past its end.
bool isSelected(const FilterList& list, std::size_t item) {
    return item < list.items.size() && item < list.selected.size() && list.selected[item];
}

class FilteredList {
public:
    FilteredList(const Grid& source, Grid& target)
        : source_(source), target_(target), cols_(std::min({source.cols(), target.cols(), listing::Cols})) {}

    void append(int row) {
        std::vector<std::string> cells;
        cells.reserve(cols_);
        for (int col = 0; col < cols_; ++col) cells.push_back(source_.text(row, col));
        target_.addRow(std::move(cells));
    }
    // Every row whose cells match, in the all-models order.
    void appendWhere(int col, const std::string& text) {
        for (int row = 1; row < source_.rows(); ++row)
            if (source_.text(row, col) == text) append(row);
    }
    void appendWhere(const std::string& company, const std::string& category) {
        for (int row = 1; row < source_.rows(); ++row)
            if (source_.text(row, listing::CompanyName) == company && source_.text(row, listing::Category) == category)
                append(row);
    }

private:
    const Grid& source_;
    Grid& target_;
    int cols_;
};

}  // namespace

// Groups follow the order of the selected items (companies outer, categories inner), and a name
// shared by two selected items (two failed rivals) lists its models once for each.
void filteredModelsRefresh(Game& game) {
    Grid& target = game.filteredModels;
    const Grid& source = game.allModels;
    if (target.rows() == 0 || source.rows() == 0) return;  // the main window's tables are not laid out
    target.setRows(1);
    FilteredList list(source, target);

    const FilterList& companies = game.companyFilter;
    const FilterList& categories = game.categoryFilter;
    const bool allCompanies = isSelected(companies, 0);
    const bool allCategories = isSelected(categories, 0);

    if (allCompanies && allCategories) {
        for (int row = 1; row < source.rows(); ++row) list.append(row);
    } else if (allCompanies) {
        for (std::size_t j = 1; j < categories.items.size(); ++j)
            if (isSelected(categories, j)) list.appendWhere(listing::Category, categories.items[j]);
    } else if (allCategories) {
        for (std::size_t i = 1; i < companies.items.size(); ++i)
            if (isSelected(companies, i)) list.appendWhere(listing::CompanyName, companies.items[i]);
    } else {
        for (std::size_t i = 1; i < companies.items.size(); ++i) {
            if (!isSelected(companies, i)) continue;
            for (std::size_t j = 1; j < categories.items.size(); ++j)
                if (isSelected(categories, j)) list.appendWhere(companies.items[i], categories.items[j]);
        }
    }
}

}  // namespace gh
