#include "core/grid.h"

#include <algorithm>
#include <numeric>

#include "core/numtext.h"

namespace gh {

CellError::CellError(int row, int col, const std::string& text)
    : std::runtime_error("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") holds \"" + text +
                         "\", not a number"),
      row_(row),
      col_(col) {}

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols)
    : rows_(rows), cols_(cols), fixedRows_(fixedRows), fixedCols_(fixedCols),
      cells_(static_cast<std::size_t>(rows) * cols) {}

double Grid::number(int row, int col) const {
    const std::string& cell = text(row, col);
    if (auto value = parseCellNumber(cell)) return *value;
    throw CellError(row, col, cell);
}

std::optional<double> Grid::tryNumber(int row, int col) const { return parseCellNumber(text(row, col)); }

void Grid::setNumber(int row, int col, double value) { setText(row, col, cellText(value)); }

void Grid::addRow(std::vector<std::string> cells) {
    if (cells.size() > static_cast<std::size_t>(cols_)) throw std::out_of_range("row has more cells than the grid has columns");
    cells.resize(cols_);
    cells_.insert(cells_.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    ++rows_;
}

void Grid::removeRow(int row) {
    index(row, 0);
    auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_;
    cells_.erase(first, first + cols_);
    --rows_;
}

void Grid::setRows(int rows) {
    if (rows < 0) throw std::out_of_range("negative row count");
    cells_.resize(static_cast<std::size_t>(rows) * cols_);
    rows_ = rows;
}

void Grid::sortByColumn(int col, SortOrder order) {
    index(0, col);
    int first = std::min(fixedRows_, rows_);
    std::vector<int> order_(rows_ - first);
    std::iota(order_.begin(), order_.end(), first);
    bool numeric = order == SortOrder::NumericAscending || order == SortOrder::NumericDescending;
    std::vector<double> keys;
    if (numeric) {
        keys.resize(rows_);
        for (int r = first; r < rows_; ++r) keys[r] = parseCellNumber(text(r, col)).value_or(0.0);
    }
    auto less = [&](int a, int b) {
        switch (order) {
            case SortOrder::NumericAscending: return keys[a] < keys[b];
            case SortOrder::NumericDescending: return keys[a] > keys[b];
            case SortOrder::TextAscending: return text(a, col) < text(b, col);
            case SortOrder::TextDescending: return text(a, col) > text(b, col);
        }
        return false;
    };
    std::stable_sort(order_.begin(), order_.end(), less);
    std::vector<std::string> sorted;
    sorted.reserve(cells_.size());
    for (int r = 0; r < first; ++r)
        for (int c = 0; c < cols_; ++c) sorted.push_back(std::move(cells_[index(r, c)]));
    for (int r : order_)
        for (int c = 0; c < cols_; ++c) sorted.push_back(std::move(cells_[index(r, c)]));
    cells_ = std::move(sorted);
}

}  // namespace gh
