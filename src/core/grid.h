#pragma once
// A table of text cells addressed by row and column. The world is defined, displayed and saved as
// decimal text, so every game table is one of these; numbers are read strictly and written in the
// game's one number form (numtext.h).
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gh {

// A value cell that does not hold a number. Rules never meet one in a consistent game; a damaged
// table ends the turn with this error instead of computing with garbage.
class CellError : public std::runtime_error {
public:
    CellError(int row, int col, const std::string& text);
    int row() const { return row_; }
    int col() const { return col_; }

private:
    int row_;
    int col_;
};

enum class SortOrder { NumericAscending, NumericDescending, TextAscending, TextDescending };

class Grid {
public:
    Grid() = default;
    // fixedRows (0 or 1) only matters to sorting: rows above it never move.
    Grid(int rows, int cols, int fixedRows = 1, int fixedCols = 1);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // The reference is to the cell of a row that copies of this grid may share (see SharedRow).
    // It holds only until the next change of this grid: after a write to the same row it still
    // reads the old text while a copy keeps that row (during a month, the turn's copy of the game
    // does), and it dangles once the copy is gone. Keep a copy of the text, not the reference,
    // across anything that may write the grid.
    const std::string& text(int row, int col) const { return cell(row, col); }
    void setText(int row, int col, std::string text) { cell(row, col) = std::move(text); }
    bool isEmpty(int row, int col) const { return text(row, col).empty(); }

    // Strict conversion; throws CellError for "" and anything else that is not a number.
    double number(int row, int col) const;
    std::optional<double> tryNumber(int row, int col) const;
    void setNumber(int row, int col, double value);

    // A new row at the end, every cell empty (or the given cells, the rest empty).
    void addRow(std::vector<std::string> cells = {});
    void removeRow(int row);
    // Sets the row count: new rows are empty, surplus rows are dropped from the end.
    void setRows(int rows);
    // Orders the rows below the fixed row on one column; equal keys keep their order. In a numeric
    // sort a cell that is not a number sorts as 0.
    void sortByColumn(int col, SortOrder order);

    // Calls visit(row) for every row from `first` on that is not one of `earlier`'s rows kept as it
    // was: a row written since one grid was copied from the other, or a new one. Equal cells alone
    // do not make a row kept. Rows that only moved up, because rows above them were removed, are
    // found within a short look ahead; a row found nowhere near is visited, which is never wrong.
    template <typename Visit>
    void forEachRowNotIn(const Grid& earlier, int first, Visit visit) const {
        constexpr int LookAhead = 64;
        int next = first;
        for (int row = first; row < rows_; ++row) {
            if (next < earlier.rows_ && earlier.table_[next] == table_[row]) {
                ++next;
                continue;
            }
            // Written in place, when the row after it lines up: no need to look further.
            if (row + 1 < rows_ && next + 1 < earlier.rows_ && earlier.table_[next + 1] == table_[row + 1]) {
                visit(row);
                ++next;
                continue;
            }
            int found = -1;
            for (int k = next; k < earlier.rows_ && k < next + LookAhead && found < 0; ++k)
                if (earlier.table_[k] == table_[row]) found = k;
            if (found >= 0) {
                next = found + 1;
            } else {
                // Most likely written in place: the next row lines up with the one after it again.
                visit(row);
                ++next;
            }
        }
    }

    // Equal sizes and equal cells, row by row.
    bool operator==(const Grid& other) const;
    // Whether both tables still hold the very same row at this place (a copy not written since):
    // its cells are then equal without a look at them. A row either side wrote, moved or added
    // since the copy is not shared, whatever it holds.
    bool sharesRow(const Grid& other, int row) const {
        return row >= 0 && row < rows_ && row < other.rows_ && cols_ == other.cols_ && table_[row] == other.table_[row];
    }

private:
    using Row = std::vector<std::string>;
    // A copy of a grid shares its rows until one of the two writes a cell, and only that row is then
    // copied: the turn keeps the game as it stood before the press, and a copy of the 10001-row pool
    // would cost more than the month itself. A game lives on one thread, so the count of a row's
    // holders is a plain number: a shared pointer's atomic count would be paid for every row of
    // every table at each copy and again when the copy goes.
    class SharedRow {
    public:
        explicit SharedRow(Row cells) : held_(new Held{1, std::move(cells)}) {}
        SharedRow(const SharedRow& other) noexcept : held_(other.held_) { ++held_->holders; }
        SharedRow(SharedRow&& other) noexcept : held_(other.held_) { other.held_ = nullptr; }
        SharedRow& operator=(SharedRow other) noexcept {
            std::swap(held_, other.held_);
            return *this;
        }
        ~SharedRow() {
            if (held_ && --held_->holders == 0) delete held_;
        }
        const Row& operator*() const { return held_->cells; }
        // The cells to write: a row that other grids hold too is copied first.
        Row& own() {
            if (held_->holders > 1) *this = SharedRow(held_->cells);
            return held_->cells;
        }
        // The very same row, not merely equal cells.
        bool operator==(const SharedRow& other) const { return held_ == other.held_; }

    private:
        struct Held {
            long holders;
            Row cells;
        };
        Held* held_;
    };

    void check(int row, int col) const {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
            throw std::out_of_range("表に" + std::to_string(row) + "行" + std::to_string(col) + "列がありません（" +
                                    std::to_string(rows_) + "行" + std::to_string(cols_) + "列の表）");
    }
    const std::string& cell(int row, int col) const {
        check(row, col);
        return (*table_[row])[col];
    }
    std::string& cell(int row, int col) {
        check(row, col);
        return table_[row].own()[col];
    }

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    // One handle a row: removing a row of the 10001-row pool moves row handles, not every later cell.
    std::vector<SharedRow> table_;
};

}  // namespace gh
