#include "ui/grid_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "ui/fitted_text.h"
#include "ui/twips.h"

namespace gh::ui {

namespace {
// A grid column that no layout sets keeps the grid's own default width, and rows their default
// height: about one line of the window's font.
constexpr int DefaultColumnTwips = 900;
constexpr int DefaultRowTwips = 225;
// The measured texts kept at most; a long game writes new figures every month.
constexpr qsizetype MeasuredTextsKept = 16384;

// The characters of the game's number texts ("-1.5E+15", "2000").
constexpr QStringView FigureCharacters = u"0123456789.-+E";

bool isFiller(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QChar('-'); });
}

bool isFigure(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return FigureCharacters.contains(c); });
}

// The size under which a column's widest figure is kept beside its widest texts in smaller sizes.
constexpr qreal FigurePoints = 0;

// A cell cut short keeps its whole text here.
constexpr int WholeTextRole = Qt::UserRole;

QString wholeText(const QTableWidgetItem* cell) {
    const QVariant whole = cell->data(WholeTextRole);
    return whole.isValid() ? whole.toString() : cell->text();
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
    resizeNeeds(rows, cols);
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
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!fittingColumns_) updateFrozenViews();
    });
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
    // A grid that must keep its columns within its width shares out a new width again.
    fitColumnsToText();
    updateFrozenViews();
}

void GridView::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The fixed rows and columns are drawn by the views on top; they show the grid's face.
        for (QTableView* view : {frozenRows_, frozenCols_, frozenCorner_})
            if (view) view->setFont(font());
        drawColumnsAsFitted({});
        measureAgain();
        fitColumnsToText();
    }
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    if (frozenRows_) frozenRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    if (frozenCols_) frozenCols_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GridView::showGrid(const Grid& grid) {
    const bool reshaped = grid.rows() != rowCount() || grid.cols() != columnCount();
    const bool sameCells = shown_ && shown_->cols() == grid.cols();
    setRowCount(grid.rows());
    setColumnCount(grid.cols());
    resizeNeeds(grid.rows(), grid.cols());
    // Only the cells the game wrote since the last showing are copied and measured again: a row
    // still shared with the copy kept from then holds what the grid shows, and a cell is compared
    // by its engine text before it is converted.
    for (int r = 0; r < grid.rows(); ++r) {
        if (sameCells && grid.sharesRow(*shown_, r)) continue;
        const bool known = sameCells && r < shown_->rows();
        for (int c = 0; c < grid.cols(); ++c)
            if (!known || grid.text(r, c) != shown_->text(r, c)) setCell(r, c, grid.text(r, c));
    }
    shown_ = grid;
    if (reshaped)
        for (auto [row, twips] : heights_)
            if (row < rowCount()) setRowHeight(row, px(twips));
    fitColumnsToText();
    if (reshaped) updateFrozenViews();
}

void GridView::showLines(const std::vector<LogLine>& lines) {
    shown_.reset();
    // The header rows stay empty above the lines.
    setRowCount(fixedRows_ + static_cast<int>(lines.size()));
    resizeNeeds(rowCount(), columnCount());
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
    // A grid that wraps its titles leaves them out of its widest texts.
    if (wordWrap() != smallerWidthsWrap_) {
        smallerWidths_.clear();
        smallerWidthsWrap_ = wordWrap();
    }
    const int room = textRoom();
    const int stretched = horizontalHeader()->stretchLastSection() ? columnCount() - 1 : -1;
    const auto columns = static_cast<std::size_t>(columnCount());
    std::vector<int> designed(columns, 0), needed(columns, 0);
    int designedWidth = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const auto laidOut = widths_.find(c);
        const int width = laidOut != widths_.end() ? px(laidOut->second) : horizontalHeader()->defaultSectionSize();
        if (c == stretched || width == 0) continue;
        designed[static_cast<std::size_t>(c)] = width;
        designedWidth += width;
        if (const int text = columnTextWidth(c); text > 0) needed[static_cast<std::size_t>(c)] = text + room;
    }
    // A grid without a horizontal scroll bar keeps its columns within its width, and so does one
    // whose designed columns fit it: a bar would cover its last row. What the grown columns take
    // comes from those with the most room beyond their text; when none has any left, the widest
    // grown column draws its long texts in a smaller face, as a label does with a name too long
    // for it, while its figures keep the grid's face.
    std::vector<int> fitted(columns, 0);
    std::map<int, qreal> faces;
    std::optional<int> shown;
    int excess = 0;
    for (;;) {
        int growth = 0, columnsWidth = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            fitted[c] = designed[c] > 0 ? std::max(designed[c], needed[c]) : 0;
            growth += fitted[c] - designed[c];
            columnsWidth += fitted[c];
        }
        excess = 0;
        if (growth == 0) break;
        if (!shown) {
            int rowsHeight = 0;
            for (int r = 0; r < rowCount(); ++r) rowsHeight += rowHeight(r);
            shown = width() - 2 * frameWidth();
            if (rowsHeight > height() - 2 * frameWidth()) *shown -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        }
        if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && designedWidth > *shown) break;
        excess = std::min(growth, columnsWidth - *shown);
        while (excess > 0) {
            std::size_t roomiest = 0;
            for (std::size_t c = 1; c < columns; ++c)
                if (fitted[c] - needed[c] > fitted[roomiest] - needed[roomiest]) roomiest = c;
            const int take = std::min(excess, fitted[roomiest] - needed[roomiest]);
            if (take <= 0) break;
            fitted[roomiest] -= take;
            excess -= take;
        }
        if (excess <= 0) break;
        std::optional<int> widest;
        for (int c = 0; c < columnCount(); ++c) {
            const auto at = static_cast<std::size_t>(c);
            const qreal points = faces.contains(c) ? faces.at(c) : font().pointSizeF();
            if (needed[at] <= designed[at] || points - FaceStep < SmallestPoints) continue;
            if (!widest || needed[at] - designed[at] > needed[static_cast<std::size_t>(*widest)] - designed[static_cast<std::size_t>(*widest)]) widest = c;
        }
        if (!widest) break;
        const qreal smaller = (faces.contains(*widest) ? faces.at(*widest) : font().pointSizeF()) - FaceStep;
        faces[*widest] = smaller;
        needed[static_cast<std::size_t>(*widest)] = columnTextWidth(*widest, smaller) + room;
    }
    // Not even the smallest face holds every name: the widest grown column gives up a pixel at a
    // time, down to its designed width and its widest figure, and the names it can no longer hold
    // are cut, whole in their tooltips. Every row and column stays in sight.
    std::map<int, ColumnFit> fits;
    for (const auto& [col, points] : faces) fits[col] = {points, false, 0};
    if (excess > 0) {
        std::vector<int> floor(columns, 0);
        for (std::size_t c = 0; c < columns; ++c)
            if (needed[c] > designed[c]) {
                const int figure = columnFigureWidth(static_cast<int>(c));
                floor[c] = std::max(designed[c], figure > 0 ? figure + room : 0);
            }
        for (; excess > 0; --excess) {
            std::optional<std::size_t> widest;
            for (std::size_t c = 0; c < columns; ++c)
                if (needed[c] > designed[c] && fitted[c] > floor[c] && (!widest || fitted[c] > fitted[*widest])) widest = c;
            if (!widest) break;
            --fitted[*widest];
        }
        for (std::size_t c = 0; c < columns; ++c)
            if (fitted[c] < needed[c]) {
                const int col = static_cast<int>(c);
                fits.try_emplace(col, ColumnFit{font().pointSizeF(), false, 0}).first->second.cuts = true;
            }
    }
    for (auto& [col, fit] : fits) fit.width = fitted[static_cast<std::size_t>(col)];
    // The views over the fixed rows and columns follow once, after every column has its width.
    bool resized = false;
    fittingColumns_ = true;
    for (int c = 0; c < columnCount(); ++c)
        if (designed[static_cast<std::size_t>(c)] > 0 && columnWidth(c) != fitted[static_cast<std::size_t>(c)]) {
            setColumnWidth(c, fitted[static_cast<std::size_t>(c)]);
            resized = true;
        }
    fittingColumns_ = false;
    drawColumnsAsFitted(fits);
    if (resized) updateFrozenViews();
}

int GridView::textRoom() const {
    // The text starts after the cell's margin and may run up to the grid line; in a grid that wraps
    // its lines, a line that reaches into the right margin breaks, and its end drops out of sight.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return (wordWrap() ? 2 * margin : margin) + 1;
}

int GridView::columnTextWidth(int col) const {
    if (col >= needCols_) return 0;
    const std::map<int, int>& counts = columnNeeds_[static_cast<std::size_t>(col)];
    int widest = counts.empty() ? 0 : counts.rbegin()->first;
    // A grid that wraps its lines shows a long title of its fixed rows on several lines.
    if (!wordWrap())
        for (int r = 0; r < std::min(fixedRows_, needRows_); ++r)
            widest = std::max(widest, cellNeeds_[static_cast<std::size_t>(r * needCols_ + col)]);
    return widest;
}

int GridView::columnTextWidth(int col, qreal points) {
    const auto known = smallerWidths_.find({col, points});
    if (known != smallerWidths_.end()) return known->second;
    int widest = 0;
    for (int r = wordWrap() ? fixedRows_ : 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* cell = item(r, col)) widest = std::max(widest, textWidth(wholeText(cell), points));
    smallerWidths_.emplace(std::pair(col, points), widest);
    return widest;
}

int GridView::columnFigureWidth(int col) {
    const auto known = smallerWidths_.find({col, FigurePoints});
    if (known != smallerWidths_.end()) return known->second;
    int widest = 0;
    for (int r = wordWrap() ? fixedRows_ : 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* cell = item(r, col); cell && isFigure(wholeText(cell)))
            widest = std::max(widest, textWidth(wholeText(cell)));
    smallerWidths_.emplace(std::pair(col, FigurePoints), widest);
    return widest;
}

void GridView::forgetSmallerWidths(int col) {
    smallerWidths_.erase(smallerWidths_.lower_bound({col, FigurePoints}), smallerWidths_.lower_bound({col + 1, FigurePoints}));
}

QFont GridView::faceOf(qreal points) const {
    QFont face = font();
    face.setPointSizeF(points);
    return face;
}

int GridView::textWidth(const QString& text, qreal points) {
    if (points == font().pointSizeF() || textWidth(text) == 0) return textWidth(text);
    return measure(QString::number(points) + QChar(0x1f) + text, faceOf(points), text);
}

void GridView::drawColumnsAsFitted(const std::map<int, ColumnFit>& fits) {
    if (fits == columnFits_) return;
    std::set<int> changed;
    for (const auto& [col, fit] : fits)
        if (!columnFits_.contains(col) || !(columnFits_.at(col) == fit)) changed.insert(col);
    for (const auto& [col, fit] : columnFits_)
        if (!fits.contains(col)) changed.insert(col);
    columnFits_ = fits;
    for (int col : changed)
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* cell = item(r, col)) fitCell(r, col, cell);
}

void GridView::fitCell(int row, int col, QTableWidgetItem* cell) {
    const QString whole = wholeText(cell);
    qreal points = font().pointSizeF();
    QString shown = whole;
    const auto fit = columnFits_.find(col);
    // A wrapped title breaks into lines instead.
    if (fit != columnFits_.end() && !(wordWrap() && row < fixedRows_) && textWidth(whole) > 0) {
        const int room = fit->second.width - textRoom();
        while (textWidth(whole, points) > room && points - FaceStep >= fit->second.points) points -= FaceStep;
        // A name that has to be cut anyway is cut in the grid's face, which reads best.
        if (fit->second.cuts && textWidth(whole, points) > room && !isFigure(whole)) {
            points = font().pointSizeF();
            shown = QFontMetricsF(font()).elidedText(whole, Qt::ElideRight, room);
        }
    }
    if (points != font().pointSizeF())
        cell->setFont(faceOf(points));
    else if (cell->data(Qt::FontRole).isValid())
        cell->setData(Qt::FontRole, QVariant());
    if (shown != whole) {
        cell->setData(WholeTextRole, whole);
        cell->setToolTip(whole);
    } else if (cell->data(WholeTextRole).isValid()) {
        cell->setData(WholeTextRole, QVariant());
        cell->setToolTip(QString());
    }
    if (cell->text() != shown) cell->setText(shown);
}

int GridView::textWidth(const QString& text) {
    // A run of hyphens stands for "no figure" and fills whatever room its column has.
    if (text.isEmpty() || isFiller(text)) return 0;
    return measure(text, font(), text);
}

std::optional<int> GridView::figureWidth(const QFont& face, const QString& text) {
    auto known = figureAdvances_.find(face.pointSizeF());
    if (known == figureAdvances_.end()) {
        // A face that kerns or joins these characters is measured text by text, as any other.
        const QFontMetricsF metrics(face);
        std::vector<qreal> widths;
        for (QChar c : FigureCharacters) widths.push_back(metrics.horizontalAdvance(c));
        bool sideBySide = true;
        for (QStringView sample : {u"0123456789", u"-1.5E+15", u"1E-05", u"+-.E"}) {
            qreal sum = 0;
            for (QChar c : sample) sum += widths[static_cast<std::size_t>(FigureCharacters.indexOf(c))];
            sideBySide = sideBySide && std::ceil(sum) == std::ceil(metrics.horizontalAdvance(sample.toString()));
        }
        known = figureAdvances_.emplace(face.pointSizeF(), sideBySide ? std::optional(std::move(widths)) : std::nullopt).first;
    }
    if (!known->second) return std::nullopt;
    qreal sum = 0;
    for (QChar c : text) {
        const qsizetype at = FigureCharacters.indexOf(c);
        if (at < 0) return std::nullopt;
        sum += (*known->second)[static_cast<std::size_t>(at)];
    }
    return static_cast<int>(std::ceil(sum));
}

int GridView::measure(const QString& key, const QFont& face, const QString& text) {
    if (auto known = measured_.constFind(key); known != measured_.constEnd()) return *known;
    // A month writes thousands of new figures; adding up their characters spares shaping each.
    if (const std::optional<int> width = figureWidth(face, text)) return *width;
    if (measured_.size() >= MeasuredTextsKept) measured_.clear();
    const QFontMetricsF metrics(face);
    int widest = 0;
    for (QStringView line : QStringView(text).split(QChar('\n')))
        widest = std::max(widest, static_cast<int>(std::ceil(metrics.horizontalAdvance(line.toString()))));
    measured_.insert(key, widest);
    return widest;
}

void GridView::setNeed(int row, int col, int width) {
    int& kept = cellNeeds_[static_cast<std::size_t>(row * needCols_ + col)];
    if (kept == width) return;
    if (row >= fixedRows_) {
        std::map<int, int>& counts = columnNeeds_[static_cast<std::size_t>(col)];
        if (kept > 0 && --counts[kept] == 0) counts.erase(kept);
        if (width > 0) ++counts[width];
    }
    kept = width;
}

void GridView::resizeNeeds(int rows, int cols) {
    if (rows == needRows_ && cols == needCols_) return;
    smallerWidths_.clear();
    if (cols == needCols_) {
        // Rows come and go at the end: the rows that leave give up their counts.
        for (int r = rows; r < needRows_; ++r)
            for (int c = 0; c < needCols_; ++c) setNeed(r, c, 0);
        cellNeeds_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
        needRows_ = rows;
        return;
    }
    std::vector<int> kept(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
    for (int r = 0; r < std::min(rows, needRows_); ++r)
        for (int c = 0; c < std::min(cols, needCols_); ++c)
            kept[static_cast<std::size_t>(r * cols + c)] = cellNeeds_[static_cast<std::size_t>(r * needCols_ + c)];
    cellNeeds_ = std::move(kept);
    needRows_ = rows;
    needCols_ = cols;
    columnNeeds_.assign(static_cast<std::size_t>(cols), {});
    for (int r = fixedRows_; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (const int width = cellNeeds_[static_cast<std::size_t>(r * cols + c)]; width > 0) ++columnNeeds_[static_cast<std::size_t>(c)][width];
}

void GridView::measureAgain() {
    measured_.clear();
    smallerWidths_.clear();
    figureAdvances_.clear();
    for (int r = 0; r < needRows_; ++r)
        for (int c = 0; c < needCols_; ++c) {
            const QTableWidgetItem* cell = item(r, c);
            setNeed(r, c, cell ? textWidth(wholeText(cell)) : 0);
        }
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
    // Only a column that cuts names holds cut cells, and only a grid short of room fits its columns;
    // a month sets thousands of other cells, which are spared the look-up.
    const ColumnFit* fit = nullptr;
    if (!columnFits_.empty())
        if (const auto found = columnFits_.find(col); found != columnFits_.end()) fit = &found->second;
    if (!fit || !fit->cuts) {
        if (cell->text() == shown) return;
    } else {
        if (wholeText(cell) == shown) return;
        if (cell->data(WholeTextRole).isValid()) {
            cell->setData(WholeTextRole, QVariant());
            cell->setToolTip(QString());
        }
    }
    cell->setText(shown);
    setNeed(row, col, textWidth(shown));
    if (!smallerWidths_.empty()) forgetSmallerWidths(col);
    if (fit) fitCell(row, col, cell);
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
