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
#include "../support/text_fit.h"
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

using test::faceOf;
using test::neededWidth;
using test::showsWhole;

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
        for (const Case& c : cases) QVERIFY2(showsWhole(*grid, c.row, 1), c.longest);
        for (int row = 1; row < grid->rowCount(); ++row) QVERIFY2(showsWhole(*grid, row, 0), qPrintable(grid->cellText(row, 0)));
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
                    QVERIFY2(showsWhole(*grid, row, col), qPrintable(grid->objectName() + " " + grid->cellText(row, col)));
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
            QVERIFY2(grid->columnWidth(col) >= neededWidth(*grid, grid->cellText(row, col), faceOf(*grid, row, col)),
                     qPrintable(grid->objectName() + " " + grid->cellText(row, col)));
        }
    }

    // A grid laid out to show all its rows and columns keeps them all in sight when a long name
    // widens a column: the room comes from its other columns, not from scroll bars that would
    // cover its last row and its last column. The staff list may grow a vertical bar with its rows.
    void gridsWithoutScrollBarsKeepNoneWithTheLongestNames() {
        const std::string widest = "*ﾙﾄﾞﾙﾌ･Ｋ･ｸﾞﾛｰｽﾍﾞｯｸ";  // the widest name of the talent pool
        struct Cell { int row, col; std::string name; };
        struct Names { const char* what; std::vector<Cell> managers; };
        // Manager names in the department summary: the brand manager a game of seed 11 has by its
        // 30th month with every department automatic, and the widest name in the posts of brand,
        // technology, finance and the league, more than the other columns can make room for in the
        // grid's face, and in all six posts, more than even the smallest face holds: those are cut.
        const Names names[] = {
            {"a long brand manager", {{3, 3, "*ﾏﾙﾀ･ｽﾃｨﾙｳｪﾙ"}}},
            {"the widest name in four posts", {{3, 3, widest}, {5, 7, widest}, {5, 9, widest}, {4, 11, widest}}},
            {"the widest name in six posts",
             {{5, 1, widest}, {3, 3, widest}, {5, 5, widest}, {5, 7, widest}, {5, 9, widest}, {4, 11, widest}}},
        };
        struct Case { MainGrid id; int view; bool everyRowInSight; };
        const Case cases[] = {
            {MainGrid::DepartmentSummary, 1, true},
            {MainGrid::PlayerStatement, 1, true},
            {MainGrid::OwnStaff, 1, false},
            {MainGrid::OwnStaff, 13, false},
        };
        for (const Names& named : names)
        for (ScreenLayout layout : {ScreenLayout::Large1024x768, ScreenLayout::Small800x600}) {
            const QString shape = QString("%1, %2 layout").arg(named.what, layout == ScreenLayout::Large1024x768 ? "large" : "small");
            // A month played, so that every value column holds its figures.
            Game game = test::newGame(5, "ギア自動車工業所");
            ScriptedTurnHost host;
            playTurn(game, host);
            for (const Cell& at : named.managers) game.departmentSummary.setText(at.row, at.col, at.name);
            for (int row = 1; row < game.ownStaff.rows(); ++row) game.ownStaff.setText(row, 0, widest);
            MainWindow window(game);
            window.applyLayout(layout);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (const Case& c : cases) {
                window.pressToolbarButton(c.view);
                QApplication::processEvents();
                GridView* grid = window.grid(c.id);
                const QString where = shape + ", " + grid->objectName();
                QVERIFY2(grid->isVisible(), qPrintable(where));
                QVERIFY2(!grid->horizontalScrollBar()->isVisible(), qPrintable(where));
                if (!c.everyRowInSight) continue;
                QVERIFY2(!grid->verticalScrollBar()->isVisible(), qPrintable(where));
                for (int row = 0; row < grid->rowCount(); ++row) {
                    QVERIFY2(grid->rowViewportPosition(row) + grid->rowHeight(row) <= grid->viewport()->height(),
                             qPrintable(where + QString(", row %1").arg(row)));
                    for (int col = 0; col < grid->columnCount(); ++col) {
                        const QString text = grid->cellText(row, col);
                        if (!text.isEmpty()) QVERIFY2(showsWhole(*grid, row, col), qPrintable(where + ", " + text));
                    }
                }
            }
        }
    }

    // A column is as wide as the widest text it holds now, in the face the grid draws it in: it
    // grows with a long text, gives the room back when that text changes or its row leaves, and
    // follows the grid's face.
    void columnsFollowTheTextsTheyHold() {
        const QString longName = "*ﾙﾄﾞﾙﾌ･Ｋ･ｸﾞﾛｰｽﾍﾞｯｸ";
        struct Step {
            const char* what;
            int rows;                       // the table's rows, header included
            std::vector<std::pair<int, QString>> texts;  // row -> text of column 1
            bool wrap;                      // the grid wraps its lines
            qreal points;                   // the grid's face; 0 keeps it
            bool wider;                     // column 1 outgrows its designed width
        };
        const Step steps[] = {
            {"a long name in the last row", 6, {{5, longName}}, false, 0, true},
            {"the name in another row too", 6, {{2, longName}, {5, longName}}, false, 0, true},
            {"one of the two names shortened", 6, {{2, "A"}, {5, longName}}, false, 0, true},
            {"the other name's row gone", 5, {{2, "A"}}, false, 0, false},
            {"a long name in the header", 5, {{0, longName}}, false, 0, true},
            {"the header of a grid that wraps it", 5, {{0, longName}}, true, 0, false},
            {"a long second line", 5, {{3, "A\r" + longName}}, false, 0, true},
            {"a run of hyphens", 5, {{3, QString(40, QChar('-'))}}, false, 0, false},
            {"a short figure", 5, {{3, "12345"}}, false, 0, false},
            {"the same figure in a larger face", 5, {{3, "12345"}}, false, 30, true},
        };
        GridView grid(5, 3, 1, 1);
        grid.resize(600, 200);
        grid.setColumnWidthTwips(1, 900);
        const int designed = grid.columnWidth(1);
        for (const Step& step : steps) {
            grid.setWordWrap(step.wrap);
            if (step.points > 0) {
                QFont face = grid.font();
                face.setPointSizeF(step.points);
                grid.setFont(face);
            }
            Grid table(step.rows, 3, 1, 1);
            for (const auto& [row, text] : step.texts) table.setText(row, 1, text.toStdString());
            grid.showGrid(table);
            int widest = 0;
            for (const auto& [row, text] : step.texts)
                if (!step.wrap || row >= grid.fixedRows())
                    for (const QString& line : grid.cellText(row, 1).split(QChar('\n')))
                        if (!line.startsWith(QChar('-'))) widest = std::max(widest, neededWidth(grid, line, faceOf(grid, row, 1)));
            QCOMPARE(grid.columnWidth(1), step.wider ? widest : designed);
            QVERIFY2((grid.columnWidth(1) > designed) == step.wider, step.what);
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
                    if (!text.isEmpty()) QVERIFY2(showsWhole(*grid, row, col), qPrintable(text));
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
