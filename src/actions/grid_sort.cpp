/*
 * Reorders a display table's data rows when the player clicks a column, choosing the order by
 * which table and which column was clicked. Most orders are left to the Grid's own sortByColumn;
 * the one it lacks, text from Z to A ignoring case, is done here by copying every data row out,
 * sorting the copies and writing them back. Only the model-list sort reads and flips the Game's
 * direction flag.
 */
#include "actions/grid_sort.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/game.h"
#include "turn/display_tables.h"

namespace gh {
namespace {

// The model list's columns that hold words; every other column of that list sorts as a number.
bool isTextColumn(int col) { return col == listing::ModelName || col == listing::Category || col == listing::CompanyName; }

// Latin letters compare without their case; other bytes (Japanese text) compare as they are.
std::string caseFolded(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Text descending with letter case ignored, which Grid's own text order does not offer.
void sortTextDescendingIgnoringCase(Grid& grid, int col) {
    struct Keyed {
        std::string key;
        std::vector<std::string> cells;
    };
    std::vector<Keyed> rows;
    // Rows above fixedRows() are headers and stay where they are. Each row's whole set of cells is
    // copied, so a row moves as one piece.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        Keyed keyed{caseFolded(grid.text(row, col)), {}};
        for (int c = 0; c < grid.cols(); ++c) keyed.cells.push_back(grid.text(row, c));
        rows.push_back(std::move(keyed));
    }
    // stable_sort keeps rows whose folded keys are equal in the order they had. For example, "Abc"
    // and "abc" keep their order, and "ABD" comes before "abc" because "abd" > "abc".
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    int row = grid.fixedRows();
    for (Keyed& keyed : rows) {
        for (int c = 0; c < grid.cols(); ++c) grid.setText(row, c, std::move(keyed.cells[static_cast<std::size_t>(c)]));
        ++row;
    }
}

bool validColumn(const Grid& grid, int col) { return col >= 0 && col < grid.cols(); }

}  // namespace

void sortModelList(Game& game, Grid& list, int col) {
    // A column outside the grid leaves the table and the flag untouched.
    if (!validColumn(list, col)) return;
    const bool flagged = game.modelSortToggle != 0;
    if (isTextColumn(col)) {
        if (flagged)
            list.sortByColumn(col, SortOrder::TextAscending);
        else
            sortTextDescendingIgnoringCase(list, col);
        // A text column returns before the flip, so the flag keeps its value.
        return;
    }
    list.sortByColumn(col, flagged ? SortOrder::NumericAscending : SortOrder::NumericDescending);
    // Starting from 0: a numeric click sorts largest first and sets 1; a following text click
    // sorts A to Z and leaves 1; the next numeric click sorts smallest first and sets 0.
    game.modelSortToggle = flagged ? 0 : 1;
}

void sortStaffTable(Grid& staff, int col) {
    if (!validColumn(staff, col)) return;
    // Any column other than these three leaves the staff table as it is.
    if (col == ownstaff::PersonName)
        staff.sortByColumn(col, SortOrder::TextAscending);
    else if (col == ownstaff::Ability || col == ownstaff::Salary)
        staff.sortByColumn(col, SortOrder::NumericDescending);
}

void sortCompanyComparison(Grid& comparison, int col) {
    if (!validColumn(comparison, col)) return;
    comparison.sortByColumn(col, SortOrder::NumericDescending);
}

}  // namespace gh
