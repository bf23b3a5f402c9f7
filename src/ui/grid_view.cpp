#include "ui/grid_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/twips.h"

namespace gh::ui {

namespace {
// A grid column that no layout sets keeps the grid's own default width, and rows their default
// height: about one line of the window's font.
constexpr int DefaultColumnTwips = 900;
constexpr int DefaultRowTwips = 225;

bool isFiller(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QChar('-'); });
}
}  // namespace

QColor paletteColor(int index) {
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0), QColor(255, 255, 255)};
    return palette.at(static_cast<std::size_t>(index) % palette.size());
}

GridView::GridView(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent)
    : QTableWidget(rows, cols, parent), fixedRows_(fixedRows), fixedCols_(fixedCols) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(px(DefaultColumnTwips));
    verticalHeader()->setDefaultSectionSize(px(DefaultRowTwips));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // The tables are set a point smaller than the window's face, so that most titles fit their
    // designed widths; a column whose text needs more grows to hold it.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1);
    setFont(small);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) setCell(r, c, {});
    if (fixedRows_ > 0) frozenRows_ = makeFrozenView();
    if (fixedCols_ > 0) frozenCols_ = makeFrozenView();
    if (fixedRows_ > 0 && fixedCols_ > 0) frozenCorner_ = makeFrozenView();
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(this), static_cast<QAbstractItemView*>(frozenRows_),
                                    static_cast<QAbstractItemView*>(frozenCols_), static_cast<QAbstractItemView*>(frozenCorner_)}) {
        if (!view) continue;
        connect(view, &QAbstractItemView::pressed, this, [this](const QModelIndex& at) { emit gridPressed(at.row(), at.column()); });
        connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) { emit gridClicked(at.row(), at.column()); });
    }
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateFrozenViews(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { updateFrozenViews(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { updateFrozenViews(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { updateFrozenViews(); });
    updateFrozenViews();
}

QTableView* GridView::makeFrozenView() {
    auto* view = new QTableView(this);
    view->setModel(model());
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFrameStyle(QFrame::NoFrame);
    view->setFont(font());
    view->setTextElideMode(Qt::ElideNone);
    view->raise();
    return view;
}

void GridView::updateFrozenViews() {
    int fixedHeight = 0, fixedWidth = 0;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) fixedHeight += rowHeight(r);
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) fixedWidth += columnWidth(c);
    const QRect area = viewport()->geometry();
    for (QTableView* view : {frozenRows_, frozenCols_, frozenCorner_}) {
        if (!view) continue;
        const bool keepsRows = view != frozenCols_, keepsCols = view != frozenRows_;
        view->setWordWrap(wordWrap());
        for (int c = 0; c < columnCount(); ++c) {
            view->setColumnWidth(c, columnWidth(c));
            view->setColumnHidden(c, keepsCols && c >= fixedCols_);
        }
        for (int r = 0; r < rowCount(); ++r) {
            view->setRowHeight(r, rowHeight(r));
            view->setRowHidden(r, keepsRows && r >= fixedRows_);
        }
        const int width = view == frozenRows_ ? area.width() : std::min(fixedWidth, area.width());
        const int height = view == frozenCols_ ? area.height() : std::min(fixedHeight, area.height());
        view->setGeometry(area.x(), area.y(), width, height);
    }
    if (frozenCorner_) frozenCorner_->raise();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateFrozenViews();
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    if (frozenRows_) frozenRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    if (frozenCols_) frozenCols_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GridView::showGrid(const Grid& grid) {
    setRowCount(grid.rows());
    setColumnCount(grid.cols());
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) setCell(r, c, grid.text(r, c));
    for (auto [row, twips] : heights_)
        if (row < rowCount()) setRowHeight(row, px(twips));
    fitColumnsToText();
    updateFrozenViews();
}

void GridView::showLines(const std::vector<LogLine>& lines) {
    // The header rows stay empty above the lines.
    setRowCount(fixedRows_ + static_cast<int>(lines.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const bool header = r < fixedRows_;
        const LogLine* line = header ? nullptr : &lines[static_cast<std::size_t>(r - fixedRows_)];
        for (int c = 0; c < columnCount(); ++c) setCell(r, c, line && c == 0 ? line->text : std::string());
        if (line) item(r, 0)->setForeground(line->colored ? paletteColor(3) : palette().color(QPalette::Text));
    }
    fitColumnsToText();
}

// The designed widths were drawn for another face; in the game's own face a name or a figure may
// need more, and a cut one reads as another. A column laid out at no width stays hidden, a wrapped
// header shows on its lines, and a stretched last column takes whatever the grid has left.
void GridView::fitColumnsToText() {
    const QFontMetricsF metrics(font());
    // The text starts after the cell's margin and may run up to the grid line; in a grid that wraps
    // its lines, a line that reaches into the right margin breaks, and its end drops out of sight.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = (wordWrap() ? 2 * margin : margin) + 1;
    const int stretched = horizontalHeader()->stretchLastSection() ? columnCount() - 1 : -1;
    std::vector<int> fitted(static_cast<std::size_t>(columnCount()), 0), needed(fitted.size(), 0);
    int growth = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const auto designed = widths_.find(c);
        const int width = designed != widths_.end() ? px(designed->second) : horizontalHeader()->defaultSectionSize();
        if (c == stretched || width == 0) continue;
        int& need = needed[static_cast<std::size_t>(c)];
        for (int r = wordWrap() ? fixedRows_ : 0; r < rowCount(); ++r) {
            const QTableWidgetItem* cell = item(r, c);
            // A run of hyphens stands for "no figure" and fills whatever room its column has.
            if (!cell || cell->text().isEmpty() || isFiller(cell->text())) continue;
            for (const QString& line : cell->text().split(QChar('\n')))
                need = std::max(need, static_cast<int>(std::ceil(metrics.horizontalAdvance(line))) + room);
        }
        fitted[static_cast<std::size_t>(c)] = std::max(width, need);
        growth += fitted[static_cast<std::size_t>(c)] - width;
    }
    // A grid without a horizontal scroll bar keeps its columns within its width: what the grown
    // columns take comes from those with the most room beyond their text.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && growth > 0) {
        int rowsHeight = 0, columnsWidth = 0;
        for (int r = 0; r < rowCount(); ++r) rowsHeight += rowHeight(r);
        for (int c = 0; c < columnCount(); ++c) columnsWidth += fitted[static_cast<std::size_t>(c)];
        int shown = width() - 2 * frameWidth();
        if (rowsHeight > height() - 2 * frameWidth()) shown -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        for (int excess = std::min(growth, columnsWidth - shown); excess > 0;) {
            std::size_t roomiest = 0;
            for (std::size_t c = 1; c < fitted.size(); ++c)
                if (fitted[c] - needed[c] > fitted[roomiest] - needed[roomiest]) roomiest = c;
            const int take = std::min(excess, fitted[roomiest] - needed[roomiest]);
            if (take <= 0) break;
            fitted[roomiest] -= take;
            excess -= take;
        }
    }
    for (int c = 0; c < columnCount(); ++c)
        if (c != stretched && fitted[static_cast<std::size_t>(c)] > 0 && columnWidth(c) != fitted[static_cast<std::size_t>(c)])
            setColumnWidth(c, fitted[static_cast<std::size_t>(c)]);
}

QString GridView::cellText(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void GridView::setCell(int row, int col, const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QChar('\r'), QChar('\n'));
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        applyCellStyle(row, col, cell);
        setItem(row, col, cell);
    }
    if (cell->text() != shown) cell->setText(shown);
}

void GridView::applyCellStyle(int row, int col, QTableWidgetItem* item) const {
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    if (fixed) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().color(QPalette::Button));
    }
    if (auto it = backgrounds_.find({row, col}); it != backgrounds_.end()) item->setBackground(it->second);
    if (auto it = foregrounds_.find({row, col}); it != foregrounds_.end()) item->setForeground(it->second);
    if (auto it = alignments_.find(col); it != alignments_.end()) item->setTextAlignment(it->second);
}

void GridView::setColumnWidthTwips(int col, int twips) {
    widths_[col] = twips;
    setColumnWidth(col, px(twips));
}

void GridView::setRowHeightTwips(int row, int twips) {
    heights_[row] = twips;
    if (row < rowCount()) setRowHeight(row, px(twips));
}

void GridView::setCellBackground(int row, int col, QColor color) {
    backgrounds_[{row, col}] = color;
    if (QTableWidgetItem* cell = item(row, col)) cell->setBackground(color);
}

void GridView::clearCellBackground(int row, int col) {
    backgrounds_.erase({row, col});
    if (QTableWidgetItem* cell = item(row, col)) {
        cell->setBackground(QBrush());
        applyCellStyle(row, col, cell);
    }
}

void GridView::setCellForeground(int row, int col, QColor color) {
    foregrounds_[{row, col}] = color;
    if (QTableWidgetItem* cell = item(row, col)) cell->setForeground(color);
}

void GridView::setColumnAlignment(int col, Qt::Alignment alignment) {
    alignments_[col] = alignment;
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* cell = item(row, col)) cell->setTextAlignment(alignment);
}

}  // namespace gh::ui
