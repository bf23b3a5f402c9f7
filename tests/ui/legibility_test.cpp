// Every text the player reads is whole, in the face the game ships with: the cells of the tables
// hold their longest figures and names, the car list shows whole rows, and the small layout fits an
// 800-pixel screen.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "../support/model_row.h"
#include "../support/new_game.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "ui/department_panels.h"
#include "ui/end_of_period_window.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/manager_dialog.h"
#include "ui/share_dialog.h"
#include "ui/report_window.h"
#include "world/sheet.h"

using namespace gh;
using namespace gh::ui;

namespace {

// The width a cell needs to show a text whole: the text starts after the cell's margin and may run
// up to the grid line, but a grid that wraps its lines breaks one that reaches into the right margin.
int neededWidth(const GridView& grid, const QString& text) {
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const auto advance = static_cast<int>(std::ceil(QFontMetricsF(grid.font()).horizontalAdvance(text)));
    return advance + (grid.wordWrap() ? 2 * margin : margin) + 1;
}

// Whether a cell's text shows whole: it fits its column, and its part of the column lies inside the
// grid's visible area.
bool showsWhole(const GridView& grid, int col, const QString& text) {
    const int needed = neededWidth(grid, text);
    return needed <= grid.columnWidth(col) && grid.columnViewportPosition(col) + needed <= grid.viewport()->width();
}

// Whether a label shows its text whole on one line: a framed label keeps half an "x" of indent.
bool showsWhole(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    qreal room = label.contentsRect().width() - 2 * label.margin();
    if (label.indent() < 0 && label.frameWidth() > 0) room -= metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    return metrics.horizontalAdvance(label.text()) <= room;
}

}  // namespace

class LegibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The measures below are taken in the face the player sees, not in a fallback.
        useGameFont();
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("IPAPGothic"));
    }

    void carInformationShowsItsLongestValuesWhole() {
        Game game = test::newGame(5);
        MainWindow window(game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        struct Case { int row; const char* longest; };
        const Case cases[] = {
            {0, "99年12月完成"},  // the running project's completion
            {1, "12345678"},       // cars a year
            {2, "1234567"},        // revenue, 億円
            {4, "9999(9999)"},     // material cost after difficulty, then the car's own
            {8, "-1234567"},       // a year's forecast loss
            {10, "1000000"},       // the advertising up-down's maximum
            {11, "スポーツカー"},
            {13, "123456789"},     // cars sold since the launch
            {14, "----------"},
            {27, "99年12月"},       // launch date
        };
        for (const Case& c : cases) game.carInfo.setText(c.row, 1, c.longest);
        window.refresh();
        QApplication::processEvents();
        GridView* grid = window.grid(MainGrid::CarInfo);
        for (const Case& c : cases) QVERIFY2(showsWhole(*grid, 1, grid->cellText(c.row, 1)), c.longest);
        for (int row = 1; row < grid->rowCount(); ++row) QVERIFY2(showsWhole(*grid, 0, grid->cellText(row, 0)), qPrintable(grid->cellText(row, 0)));
    }

    void panelInformationShowsItsLongestValuesWhole() {
        Game game = test::newGame(5);
        MainWindow window(game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The model-change and advertising panels' figures of a car: units, totals, prices, profit
        // and the longest category.
        const char* const modelChange[] = {"12345678", "12345678", "3000", "9999", "スポーツカー", "99"};
        const char* const advertising[] = {"12345678", "1234567", "-1234567", "100", "スポーツカー", "3000"};
        for (int row = 0; row < 6; ++row) {
            game.modelChangeInfo.setText(row, 1, modelChange[row]);
            game.adInfo.setText(row, 1, advertising[row]);
        }
        window.refresh();
        QApplication::processEvents();
        for (MainGrid id : {MainGrid::ModelChangeInfo, MainGrid::AdInfo}) {
            GridView* grid = window.grid(id);
            for (int row = 0; row < 6; ++row)
                for (int col : {0, 1})
                    QVERIFY2(showsWhole(*grid, col, grid->cellText(row, col)), qPrintable(grid->objectName() + " " + grid->cellText(row, col)));
        }
    }

    void tablesShowTheLongestNamesWhole() {
        // Eight characters of company name, a car name at its byte limit and a person's name.
        Game game = test::newGame(5, "ギア自動車工業所");
        const std::string carName = "スーパーカーゴールド";
        test::appendModel(game.modelTable(PlayerCompany), {.name = carName});
        MainWindow window(game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        game.allModels.setText(1, 0, carName);
        game.allModels.setText(1, 14, "ギア自動車工業所");
        game.filteredModels.setText(1, 0, carName);
        game.companyComparison.setText(2, 0, "ギア自動車工業所");
        window.refresh();
        struct Case { MainGrid grid; int row, col; };
        for (auto [id, row, col] : {Case{MainGrid::AllModels, 1, 0}, {MainGrid::AllModels, 1, 14},
                                    {MainGrid::FilteredModels, 1, 0}, {MainGrid::CompanyComparison, 2, 0}}) {
            GridView* grid = window.grid(id);
            QVERIFY2(grid->columnWidth(col) >= neededWidth(*grid, grid->cellText(row, col)),
                     qPrintable(grid->objectName() + " " + grid->cellText(row, col)));
        }
    }

    void reportShowsEveryCellWholeWithinItsTables() {
        Game game = test::newGame(5, "ギア自動車工業所");
        game.autoSwitch.fill(true);
        ScriptedTurnHost host;
        // Past the first year, so that every comparison with the year before has its figure.
        for (int month = 0; month < 16; ++month) playTurn(game, host);
        ReportWindow report;
        report.showTables(game);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        for (GridView* grid : report.findChildren<GridView*>()) {
            if (!grid->isVisibleTo(&report)) continue;
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->columnCount(); ++col) {
                    const QString text = grid->cellText(row, col);
                    if (!text.isEmpty()) QVERIFY2(showsWhole(*grid, col, text), qPrintable(text));
                }
        }
    }

    void labelsShowTheLongestNamesWhole() {
        const std::string person = "*ﾙﾄﾞﾙﾌ･Ｋ･ｸﾞﾛｰｽﾍﾞｯｸ";  // the widest name of the talent pool
        const std::string company = "ギア自動車工業所", car = "スーパーカーゴールド";
        Game game = test::newGame(5, company);
        game.panel.salesManagerName = game.panel.modelChangeManagerName = game.panel.applicantName = person;
        MainWindow window(game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ReportTables& awards = game.report;
        awards.created = true;
        awards.championShown = true;
        awards.champion = company;
        awards.bestPerson = person;
        awards.bestPersonCompany = company;
        awards.departmentWinners.fill(person + "(" + company + ")");
        awards.carOfTheYear.fill(car);
        awards.carOfTheYearCompany.fill(company);
        ReportWindow report;
        report.showTables(game);

        int names = 0;
        for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&report)})
            for (const QLabel* label : shown->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || label->wordWrap()) continue;
                names += label->text().contains(QString::fromStdString(person)) || label->text().contains(QString::fromStdString(car));
                QVERIFY2(showsWhole(*label), qPrintable(label->text()));
            }
        QVERIFY(names >= 3 + 6 + 1 + 4);
    }

    void endOfPeriodShowsNamesAndTheDateOfPlayWhole() {
        QTemporaryDir folder;
        Game game = test::newGame(5, "ギア自動車工業所");
        EndOfPeriodWindow window(folder.path());
        window.fill(game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* ranking = window.rankingTable();
        QVERIFY(ranking->rowCount() > 0);
        // These cells end a text that overruns them in "…": it lies between both margins.
        const int margin = ranking->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ranking) + 1;
        for (QTableWidget* table : {window.standingsTable(), ranking})
            for (int col = 0; col < table->columnCount(); ++col) {
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QString text = table->item(row, col)->text();
                    const auto advance = static_cast<int>(std::ceil(QFontMetricsF(table->font()).horizontalAdvance(text)));
                    QVERIFY2(advance + 2 * margin + 1 <= table->columnWidth(col), qPrintable(text));
                }
            }
    }

    void ownCarListShowsWholeRows() {
        Game game = test::newGame(5);
        // The longest name a car can bear: eleven full-width characters fill its 23 bytes.
        for (const char* name : {"スーパーカーゴールド１", "サード", "フォース"}) {
            test::appendModel(game.modelTable(PlayerCompany), {.name = name});
            game.ownModelList.push_back(name);
        }
        MainWindow window(game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = window.ownModelList();
        const int rowHeight = list->sizeHintForRow(0);
        QVERIFY(rowHeight > 0);
        // No row stands cut at the bottom: the visible area holds a whole number of rows, at least
        // the three the list was drawn for.
        QCOMPARE(list->viewport()->height() % rowHeight, 0);
        QVERIFY(list->viewport()->height() / rowHeight >= 3);
        // The longest name needs no scroll bar, which would cover a row.
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QVERIFY(list->sizeHintForColumn(0) <= list->viewport()->width());
    }

    void everyListShowsWholeRows() {
        Game game = test::newGame(5);
        MainWindow window(game);
        ManagerDialog managers(game);
        ShareDialog shares(game);
        int lists = 0;
        for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&managers), static_cast<QWidget*>(&shares)})
            for (QListWidget* list : shown->findChildren<QListWidget*>()) {
                QListWidget probe;
                probe.setFont(list->font());
                probe.addItem("車");
                const int rowHeight = probe.sizeHintForRow(0);
                QCOMPARE((list->height() - 2 * list->frameWidth()) % rowHeight, 0);
                ++lists;
            }
        QCOMPARE(lists, 6 + 1 + 1);
    }

    // Sizing a list to whole rows measures a row of its own and takes it out again: the list keeps
    // its items, their order and its pick, whatever it held before.
    void wholeRowsLeaveTheListAsItWas() {
        struct Case { const char* name; QStringList items; int picked; };
        const Case cases[] = {
            {"empty", {}, -1},
            {"one item, picked", {"アルファ"}, 0},
            {"the probe's own text first", {"車", "ベータ", "ガンマ"}, 2},
            {"several, none picked", {"アルファ", "ベータ"}, -1},
        };
        for (const Case& c : cases) {
            QListWidget list;
            list.resize(200, 100);
            list.addItems(c.items);
            list.setCurrentRow(c.picked);
            QSignalSpy moves(&list, &QListWidget::currentRowChanged);
            showWholeRows(&list);
            QStringList kept;
            for (int row = 0; row < list.count(); ++row) kept << list.item(row)->text();
            QCOMPARE(kept, c.items);
            QVERIFY2(list.currentRow() == c.picked, c.name);
            QVERIFY2(moves.isEmpty(), c.name);
        }
    }

    void smallLayoutFitsAnEightHundredPixelScreen() {
        Game game = test::newGame(5);
        MainWindow window(game);
        window.applyLayout(ScreenLayout::Small800x600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.width() <= 800 - 8, qPrintable(QString::number(window.width())));
        // Every control the player can reach lies inside the window: the toolbar's last button,
        // the side tables with their scroll bars, the tables of the lower band.
        for (int view : {1, 12, 13, 14}) {
            window.pressToolbarButton(view);
            for (QWidget* child : window.findChildren<QWidget*>()) {
                if (!child->isVisibleTo(&window)) continue;
                const QRect where(child->mapTo(&window, QPoint(0, 0)), child->size());
                QVERIFY2(where.right() < window.width(), qPrintable(QString("%1 %2 ends at %3").arg(child->metaObject()->className(), child->objectName()).arg(where.right())));
            }
        }
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
