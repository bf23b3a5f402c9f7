// A grid shows its table as it is now, however the table changed since the last showing: the
// cells the game wrote are copied, the others kept, and every column, face and cut name is as a
// grid that shows the table for the first time makes it.
#include <QApplication>
#include <QtTest>
#include <functional>

#include "core/grid.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"

using namespace gh;
using namespace gh::ui;

namespace {

constexpr int Cols = 4;

Grid startingTable() {
    Grid table(6, Cols, 1, 1);
    const char* const titles[Cols] = {"名前", "能力", "給与", "年齢"};
    for (int col = 0; col < Cols; ++col) table.setText(0, col, titles[col]);
    for (int row = 1; row < table.rows(); ++row) {
        table.setText(row, 0, "社員" + std::to_string(row));
        for (int col = 1; col < Cols; ++col) table.setNumber(row, col, row * 10 + col);
    }
    return table;
}

void layOut(GridView& view) {
    view.resize(420, 200);
    view.setColumnWidthTwips(0, 1600);
    for (int col = 1; col < Cols; ++col) view.setColumnWidthTwips(col, 750);
}

// A grid that keeps every column in sight in less room than its designed columns: a long name is
// drawn smaller, or cut when not even the smallest face holds it.
void layOutNarrow(GridView& view) {
    layOut(view);
    view.setColumnWidthTwips(0, 900);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(212, 200);
}

// The starting table with figures that leave their columns little room to give.
Grid tableWithWideFigures() {
    Grid table = startingTable();
    for (int row = 1; row < table.rows(); ++row)
        for (int col = 1; col < Cols; ++col) table.setNumber(row, col, 100000 + row * 10 + col);
    return table;
}

// How a grid shows its table: each column's width, and each cell's text, face and tooltip.
QStringList lookOf(const GridView& view) {
    QStringList look;
    for (int col = 0; col < view.columnCount(); ++col) look << QString("width %1: %2").arg(col).arg(view.columnWidth(col));
    for (int row = 0; row < view.rowCount(); ++row)
        for (int col = 0; col < view.columnCount(); ++col) {
            const QTableWidgetItem* cell = view.item(row, col);
            const QFont face = cell && cell->data(Qt::FontRole).isValid() ? cell->font() : view.font();
            look << QString("(%1, %2) %3 %4pt %5")
                        .arg(row)
                        .arg(col)
                        .arg(view.cellText(row, col))
                        .arg(face.pointSizeF())
                        .arg(cell ? cell->toolTip() : QString());
        }
    return look;
}

}  // namespace

class GridViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useGameFont(); }

    void showsTheTableAfterEveryChange() {
        const std::string longName = "*ﾙﾄﾞﾙﾌ･Ｋ･ｸﾞﾛｰｽﾍﾞｯｸ";
        struct Case { const char* what; std::function<void(Grid&)> change; };
        const Case cases[] = {
            {"a name written", [&](Grid& t) { t.setText(3, 0, longName); }},
            {"the same text written again", [](Grid& t) { t.setText(2, 1, t.text(2, 1)); }},
            {"the long name shortened", [](Grid& t) { t.setText(3, 0, "短"); }},
            {"a long figure", [](Grid& t) { t.setText(5, 2, "123456789012345"); }},
            {"sorted", [](Grid& t) { t.sortByColumn(2, SortOrder::NumericDescending); }},
            {"a row added", [&](Grid& t) { t.addRow({longName, "1", "2", "3"}); }},
            {"the first row below the header removed", [](Grid& t) { t.removeRow(1); }},
            {"cut to the header and filled again", [](Grid& t) {
                 t.setRows(1);
                 t.setRows(4);
                 t.setText(2, 0, "新人");
             }},
            {"a line break", [](Grid& t) { t.setText(1, 3, "1\r" + std::string(20, '9')); }},
            {"a filler", [](Grid& t) { t.setText(2, 2, std::string(30, '-')); }},
            {"nothing", [](Grid&) {}},
        };
        Grid table = startingTable();
        GridView view(6, Cols, 1, 1);
        layOut(view);
        view.showGrid(table);
        for (const Case& c : cases) {
            // The game keeps its tables aside while a month plays; a copy shares the rows too.
            const Grid keptAside = table;
            c.change(table);
            view.showGrid(table);
            GridView fresh(6, Cols, 1, 1);
            layOut(fresh);
            fresh.showGrid(table);
            QCOMPARE(view.rowCount(), table.rows());
            for (int row = 0; row < table.rows(); ++row)
                for (int col = 0; col < Cols; ++col) {
                    QString expected = QString::fromStdString(table.text(row, col));
                    expected.replace(QChar('\r'), QChar('\n'));
                    QVERIFY2(view.cellText(row, col) == expected, qPrintable(QString("%1: cell %2, %3").arg(c.what).arg(row).arg(col)));
                }
            for (int col = 0; col < Cols; ++col)
                QVERIFY2(view.columnWidth(col) == fresh.columnWidth(col), qPrintable(QString("%1: column %2").arg(c.what).arg(col)));
        }
    }

    // In a grid with less room than its names need, a name is drawn smaller or cut, whole in its
    // tooltip; after every change the grid looks as a grid showing the table for the first time.
    void drawsItsNamesSmallerOrCutAsAFreshGridWould() {
        const std::string longest = "@春夏秋冬東西南北上下左", shorter = "@春夏秋冬東西南";
        struct Case { const char* what; std::function<void(Grid&)> change; };
        const Case cases[] = {
            {"a name that fits a smaller face", [&](Grid& t) { t.setText(2, 0, shorter); }},
            {"names no face holds", [&](Grid& t) {
                 t.setText(1, 0, longest);
                 t.setText(3, 0, longest);
             }},
            {"a cut name written again", [&](Grid& t) { t.setText(3, 0, longest); }},
            {"a cut name shortened", [&](Grid& t) { t.setText(1, 0, shorter); }},
            {"a longer figure", [](Grid& t) { t.setText(4, 1, "1234567"); }},
            {"sorted", [](Grid& t) { t.sortByColumn(1, SortOrder::NumericAscending); }},
            {"a row with a cut name added", [&](Grid& t) { t.addRow({longest, "1", "2", "3"}); }},
            {"the cut names gone", [](Grid& t) {
                 for (int row = 1; row < t.rows(); ++row) t.setText(row, 0, "社員");
             }},
            {"a cut name back in the last row", [&](Grid& t) { t.setText(t.rows() - 1, 0, longest); }},
        };
        Grid table = tableWithWideFigures();
        GridView view(6, Cols, 1, 1);
        layOutNarrow(view);
        view.showGrid(table);
        for (const Case& c : cases) {
            c.change(table);
            view.showGrid(table);
            GridView fresh(6, Cols, 1, 1);
            layOutNarrow(fresh);
            fresh.showGrid(table);
            const QStringList shown = lookOf(view), first = lookOf(fresh);
            for (qsizetype i = 0; i < shown.size(); ++i)
                QVERIFY2(shown.at(i) == first.at(i), qPrintable(QString("%1: %2, a fresh grid %3").arg(c.what, shown.at(i), first.at(i))));
            int columnsWidth = 0;
            for (int col = 0; col < Cols; ++col) columnsWidth += view.columnWidth(col);
            QVERIFY2(columnsWidth <= view.viewport()->width(), c.what);
        }
        // The case that cuts does cut, and the one that fits a smaller face draws it smaller.
        Grid cut = tableWithWideFigures();
        cut.setText(1, 0, longest);
        cut.setText(2, 0, shorter);
        view.showGrid(cut);
        QVERIFY2(view.cellText(1, 0).endsWith(QChar(0x2026)), qPrintable(view.cellText(1, 0)));
        QCOMPARE(view.item(1, 0)->toolTip(), QString::fromStdString(longest));
        QCOMPARE(view.cellText(2, 0), QString::fromStdString(shorter));
        QVERIFY(view.item(2, 0)->data(Qt::FontRole).isValid() && view.item(2, 0)->font().pointSizeF() < view.font().pointSizeF());
        // The figures beside the names keep the grid's face.
        QVERIFY(!view.item(2, 1)->data(Qt::FontRole).isValid());
    }
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
