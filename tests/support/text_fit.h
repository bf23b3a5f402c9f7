#pragma once
// Whether a text shows whole where the window draws it: in a grid's cell, in the face the cell is
// drawn in, or on a label.
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QTableWidgetItem>
#include <cmath>

#include "ui/grid_view.h"

namespace gh::test {

// The face a cell is drawn in: its own when it has one, the grid's otherwise.
inline QFont faceOf(const ui::GridView& grid, int row, int col) {
    const QTableWidgetItem* cell = grid.item(row, col);
    return cell && cell->data(Qt::FontRole).isValid() ? cell->font() : grid.font();
}

// The width a cell needs to show a text whole: the text starts after the cell's margin and may run
// up to the grid line, but a grid that wraps its lines breaks one that reaches into the right margin.
inline int neededWidth(const ui::GridView& grid, const QString& text, const QFont& face) {
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const auto advance = static_cast<int>(std::ceil(QFontMetricsF(face).horizontalAdvance(text)));
    return advance + (grid.wordWrap() ? 2 * margin : margin) + 1;
}

// Whether a cell's text shows whole in the face it is drawn in: it fits its column, and its part
// of the column lies inside the grid's visible area.
inline bool showsWhole(const ui::GridView& grid, int row, int col) {
    const int needed = neededWidth(grid, grid.cellText(row, col), faceOf(grid, row, col));
    return needed <= grid.columnWidth(col) && grid.columnViewportPosition(col) + needed <= grid.viewport()->width();
}

// Whether a label shows its text whole on one line: a framed label keeps half an "x" of indent.
inline bool showsWhole(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    qreal room = label.contentsRect().width() - 2 * label.margin();
    if (label.indent() < 0 && label.frameWidth() > 0) room -= metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    return metrics.horizontalAdvance(label.text()) <= room;
}

}  // namespace gh::test
