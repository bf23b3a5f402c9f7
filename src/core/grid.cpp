/*
 * Implements Grid's out-of-line members: strict number reads and writes through numtext, adding,
 * removing and resizing rows over the shared-row handles, whole-grid equality and the column sort.
 * Reads go through cell(), which checks bounds, and writes go through own(), so a row still shared
 * with a copy is copied before it changes. Each of these members keeps rows_ equal to the number
 * of handles in table_.
 */
#include "core/grid.h"

#include <algorithm>

#include "core/numtext.h"

namespace gh {

CellError::CellError(int row, int col, const std::string& text)
    : std::runtime_error("表の" + std::to_string(row) + "行" + std::to_string(col) + "列が数値ではありません（「" + text +
                         "」）"),
      row_(row),
      col_(col) {}

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols)
    : rows_(rows), cols_(cols), fixedRows_(fixedRows), fixedCols_(fixedCols) {
    // Builds rows empty rows of cols_ cells each; a negative count throws out_of_range here, after
    // the members are already set.
    setRows(rows);
}

bool Grid::operator==(const Grid& other) const {
    if (rows_ != other.rows_ || cols_ != other.cols_ || fixedRows_ != other.fixedRows_ || fixedCols_ != other.fixedCols_)
        return false;
    // Handles are compared first, so rows still shared with a copy cost no cell comparison. The
    // size checks above guarantee other.table_ has as many entries.
    return std::equal(table_.begin(), table_.end(), other.table_.begin(),
                      [](const SharedRow& a, const SharedRow& b) { return a == b || *a == *b; });
}

double Grid::number(int row, int col) const {
    const std::string& text = cell(row, col);
    if (auto value = parseCellNumber(text)) return *value;
    // The error carries the row, the column and the offending text, so the turn can report the
    // damaged cell.
    throw CellError(row, col, text);
}

// A cell that is not a number gives nullopt instead of throwing; a cell outside the table still
// throws out_of_range.
std::optional<double> Grid::tryNumber(int row, int col) const { return parseCellNumber(text(row, col)); }

void Grid::setNumber(int row, int col, double value) { setText(row, col, cellText(value)); }

void Grid::addRow(std::vector<std::string> cells) {
    // A longer row is refused rather than cut; a shorter one is padded, so two cells in a
    // five-column grid gain three empty ones.
    if (cells.size() > static_cast<std::size_t>(cols_)) throw std::out_of_range("row has more cells than the grid has columns");
    cells.resize(cols_);
    table_.emplace_back(std::move(cells));
    ++rows_;
}

void Grid::removeRow(int row) {
    // Column 0 is passed so that check validates only the row index; erasing moves handles, not
    // cells.
    check(row, 0);
    table_.erase(table_.begin() + row);
    --rows_;
}

void Grid::setRows(int rows) {
    if (rows < 0) throw std::out_of_range("negative row count");
    // Dropped handles release their rows; a row that a copy still holds lives on in that copy.
    if (static_cast<std::size_t>(rows) < table_.size()) table_.erase(table_.begin() + rows, table_.end());
    table_.reserve(static_cast<std::size_t>(rows));
    while (table_.size() < static_cast<std::size_t>(rows)) table_.emplace_back(Row(static_cast<std::size_t>(cols_)));
    rows_ = rows;
}

void Grid::sortByColumn(int col, SortOrder order) {
    // Only the column is checked: a table without rows (a scratch table filled from an empty list)
    // sorts to itself.
    if (col < 0 || col >= cols_)
        throw std::out_of_range("sort column " + std::to_string(col) + " outside " + std::to_string(cols_) + " columns");
    // Sorting starts below the fixed rows; min keeps first inside the table, so a grid with only
    // its header row sorts nothing.
    auto first = table_.begin() + std::min(fixedRows_, rows_);
    bool numeric = order == SortOrder::NumericAscending || order == SortOrder::NumericDescending;
    if (numeric) {
        // Parse each key once; a cell that is not a number sorts as 0.
        std::vector<std::pair<double, SharedRow>> keyed;
        keyed.reserve(table_.end() - first);
        for (auto it = first; it != table_.end(); ++it)
            keyed.emplace_back(parseCellNumber((**it)[col]).value_or(0.0), std::move(*it));
        bool descending = order == SortOrder::NumericDescending;
        // Equal keys keep their order: ascending keys 3, "x", 0 give "x" (read as 0), then 0, then
        // 3.
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
            return descending ? a.first > b.first : a.first < b.first;
        });
        for (auto& entry : keyed) *first++ = std::move(entry.second);
        return;
    }
    bool descending = order == SortOrder::TextDescending;
    // Text keys compare as std::string, byte by byte, directly through the handles.
    std::stable_sort(first, table_.end(), [col, descending](const SharedRow& a, const SharedRow& b) {
        return descending ? (*a)[col] > (*b)[col] : (*a)[col] < (*b)[col];
    });
}

}  // namespace gh
