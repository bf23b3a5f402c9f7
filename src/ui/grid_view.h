#pragma once
// Shows one engine table the way the game's grids look: the fixed rows and columns drawn as
// headers, widths and heights in twips, optional cell colours. The view never owns the data; it
// copies the cells of a gh::Grid each time the window refreshes.
#include <QColor>
#include <QHash>
#include <QTableWidget>
#include <map>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/grid.h"

namespace gh::ui {

// The standard 16-colour palette that the game's colour numbers index (0 black .. 15 white).
QColor paletteColor(int index);

class GridView : public QTableWidget {
    Q_OBJECT
public:
    // The designed shape: shown until the first engine table arrives, and the place of the headers.
    GridView(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent = nullptr);

    // Copies every cell of the table. Row and column counts follow the table; widths, heights and
    // colours set below stay with their column or row, and a column is never narrower than its
    // longest text.
    void showGrid(const Grid& grid);
    // Shows log lines one per row in column 0 below the header rows; a coloured line is drawn in
    // palette colour 3.
    void showLines(const std::vector<LogLine>& lines);
    // Text of a displayed cell; a line break in a header (character 13) is shown as a new line. A
    // name too long for its column even in the smallest face shows cut, ending in "…", in the grid's
    // face, and whole in the cell's tooltip.
    QString cellText(int row, int col) const;

    void setColumnWidthTwips(int col, int twips);
    void setRowHeightTwips(int row, int twips);
    void setCellBackground(int row, int col, QColor color);
    // The cell's background goes back to what its kind (fixed or not) shows.
    void clearCellBackground(int row, int col);
    void setCellForeground(int row, int col, QColor color);
    void setColumnAlignment(int col, Qt::Alignment alignment);

    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

signals:
    // A press and a click on any cell, the fixed rows and columns included (they lie on views of
    // their own above the table).
    void gridPressed(int row, int col);
    void gridClicked(int row, int col);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The fixed rows and columns stay in place while the rest scrolls: three views over the same
    // cells lie on top of the table (fixed rows, fixed columns, and their corner).
    QTableView* makeFrozenView();
    void updateFrozenViews();
    void setCell(int row, int col, const std::string& text);
    // Widens a column whose text outgrows its designed width, and gives it back its designed width
    // when the text fits again.
    void fitColumnsToText();
    // The widest line of a cell's text in the grid's face, without margins; a filler needs none.
    int textWidth(const QString& text);
    // The widest line of `text` in `face`, measured once and kept under `key`.
    int measure(const QString& key, const QFont& face, const QString& text);
    // The width of a figure's text (digits, point, signs, exponent) from its characters' widths,
    // when the face sets them side by side; nothing for any other text, or a face that does not.
    std::optional<int> figureWidth(const QFont& face, const QString& text);
    // Keeps the widths of the cells up to date as the row and column counts change; every cell
    // outside the table counts as empty.
    void resizeNeeds(int rows, int cols);
    void setNeed(int row, int col, int width);
    // Forgets every width measured: the face changed.
    void measureAgain();
    // The widest text of a column in the grid's face, and in a smaller size of it.
    int columnTextWidth(int col) const;
    int columnTextWidth(int col, qreal points);
    // The widest figure of a column in the grid's face: a figure is never cut.
    int columnFigureWidth(int col);
    // A column's texts changed: its widest texts in smaller sizes are measured again when needed.
    void forgetSmallerWidths(int col);
    // The width of a text in the grid's face or in a smaller size of it.
    int textWidth(const QString& text, qreal points);
    QFont faceOf(qreal points) const;
    // What a cell keeps beside its text: the margin before it and the room after it.
    int textRoom() const;
    // How the named columns draw their texts: each cell in the largest size down to its column's
    // that holds it whole; a name that not even that size holds is cut to "…" in the grid's face.
    // Every other column draws in the grid's face.
    struct ColumnFit {
        qreal points;  // the smallest size a text of the column is drawn in
        bool cuts;     // a text that not even that size holds is cut
        int width;     // the column's width the sizes were chosen for
        bool operator==(const ColumnFit&) const = default;
    };
    void drawColumnsAsFitted(const std::map<int, ColumnFit>& fits);
    void fitCell(int row, int col, QTableWidgetItem* cell);
    void applyCellStyle(int row, int col, QTableWidgetItem* item) const;

    int fixedRows_;
    int fixedCols_;
    QTableView* frozenRows_ = nullptr;
    QTableView* frozenCols_ = nullptr;
    QTableView* frozenCorner_ = nullptr;
    std::map<int, int> widths_;   // column -> twips
    std::map<int, int> heights_;  // row -> twips
    std::map<std::pair<int, int>, QColor> backgrounds_;
    std::map<std::pair<int, int>, QColor> foregrounds_;
    std::map<int, Qt::Alignment> alignments_;  // column -> alignment of its cells
    // What each cell's text needs, measured once when it changes, and per column how many cells
    // below the fixed rows need each width: a press changes a few cells, and the columns' needs
    // follow without another look at the rest.
    std::vector<int> cellNeeds_;  // row-major, needRows_ x needCols_
    int needRows_ = 0, needCols_ = 0;
    std::vector<std::map<int, int>> columnNeeds_;
    // Widths of texts already measured, in the grid's face by the text itself and in a smaller one
    // by its size and the text: names and figures recur across rows and months.
    QHash<QString, int> measured_;
    // The widths of a figure's characters in each size of the face the grid draws in; none for a
    // size whose figures are not simply their characters side by side.
    std::map<qreal, std::optional<std::vector<qreal>>> figureAdvances_;
    // The table as it was last shown; its rows are shared with the game's until the game writes one.
    std::optional<Grid> shown_;
    // Per column and smaller size, its widest text, and (at size 0) its widest figure: a grid that
    // cuts or shrinks names fits its columns again at every refresh, and its texts seldom change.
    std::map<std::pair<int, qreal>, int> smallerWidths_;
    bool smallerWidthsWrap_ = false;
    std::map<int, ColumnFit> columnFits_;
    bool fittingColumns_ = false;
};

}  // namespace gh::ui
