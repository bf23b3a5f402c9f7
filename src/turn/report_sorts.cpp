/*
 * Sorts the report's grids by the number each cell in a column begins with. leadingNumber extracts
 * that figure, and sortByLeadingNumber reorders whole data rows by it. The two click handlers
 * apply it to the year-end results and the company data held in game.report.
 */
#include "turn/report_sorts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/grid.h"
#include "turn/display_tables.h"

namespace gh {

double leadingNumber(std::string_view text) {
    // A leading minus is skipped only for the first-character test. from_chars then parses from
    // the start, minus included, and stops at the first unit character, so "-3.5％" gives -3.5.
    std::size_t digit = !text.empty() && text[0] == '-' ? 1 : 0;
    // Only digits and a point start a figure: "inf" and "nan" are words, not numbers.
    if (digit >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[digit])) || text[digit] == '.')) return 0;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse error, a figure out of range such as "1e999", or a result that is not finite gives
    // 0.
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

void sortByLeadingNumber(Grid& grid, int col, bool descending) {
    // A column outside the grid leaves the grid unchanged.
    if (col < 0 || col >= grid.cols()) return;
    struct Keyed {
        double key;
        std::vector<std::string> cells;
    };
    std::vector<Keyed> rows;
    // Only rows below the fixed rows get a key. Each row moves as a whole, fixed columns included.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        Keyed keyed{leadingNumber(grid.text(row, col)), {}};
        for (int c = 0; c < grid.cols(); ++c) keyed.cells.push_back(grid.text(row, c));
        rows.push_back(std::move(keyed));
    }
    std::stable_sort(rows.begin(), rows.end(), [descending](const Keyed& a, const Keyed& b) {
        return descending ? a.key > b.key : a.key < b.key;
    });
    int row = grid.fixedRows();
    for (Keyed& keyed : rows) {
        for (int c = 0; c < grid.cols(); ++c) grid.setText(row, c, std::move(keyed.cells[c]));
        ++row;
    }
}

void sortYearEndResults(Game& game, int col) { sortByLeadingNumber(game.report.yearEndResults, col, true); }

void sortCompanyData(Game& game, int col) {
    Grid& data = game.report.companyData;
    sortByLeadingNumber(data, col, true);
    // For columns 2 to 5, a second stable sort in ascending order follows the descending one, so
    // those columns end lowest first.
    if (col >= 2 && col <= 5) sortByLeadingNumber(data, col, false);
}

}  // namespace gh
