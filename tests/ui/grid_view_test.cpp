// A grid shows its table as it is now, however the table changed since the last showing: the
// cells the game wrote are copied, the others kept, and every column is as wide as a grid that
// shows the table for the first time makes it.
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
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
