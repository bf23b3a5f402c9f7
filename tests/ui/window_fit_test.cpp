// The window keeps in sight what it shows: every row and column of a table is on screen or a scroll
// bar away, every control lies inside the window, and the department summary shows all of itself
// with the longest names the posts take, whatever the window showed before.
#include <QApplication>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "../support/new_game.h"
#include "../support/text_fit.h"
#include "../support/scripted_files.h"
#include "actions/manager_posts.h"
#include "actions/talent_creation.h"
#include "core/numtext.h"
#include "savefile/savefile.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "ui/fitted_text.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/save_load.h"

using namespace gh;
using namespace gh::ui;
using test::faceOf;
using test::neededWidth;
using test::showsWhole;

namespace {

// The longest names a post can hold: a created person's mark and eleven full-width characters, the
// 23 bytes a name may take in the game's files.
const char* const LongestNames[] = {"春夏秋冬東西南北上下左", "一二三四五六七八九十百", "甲乙丙丁戊己庚辛壬癸子",
                                    "松竹梅桜菊蘭椿藤萩桐楓", "金銀銅鉄鉛錫鋼鋳鍛錬鎚", "赤青黄緑紫白黒茶灰藍紺"};
// The six posts the department summary shows.
constexpr ManagerPost SummaryPosts[] = {ManagerPost::Sales,      ManagerPost::Brand,   ManagerPost::Production,
                                        ManagerPost::Technology, ManagerPost::Finance, ManagerPost::League};

QStringList longestNames() {
    QStringList names;
    for (const char* name : LongestNames) names << QString("@") + QString::fromUtf8(name);
    return names;
}

// A game whose six departments are led by persons made with the longest names, a month after their
// appointment, so that the summary shows them.
Game gameWithTheLongestNames() {
    Game game = test::newGame(11, "ギア自動車工業所");
    for (int i = 0; i < 6; ++i) {
        TalentReels reels;
        reels.name = LongestNames[i];
        startTalentCreation(game, reels, [](const std::string&) { return true; });
        for (int reel = 0; reel < ReelCount; ++reel) stopReel(game, reels, reel);
        const std::string made = longestNames().at(i).toStdString();
        const auto& candidates = game.unassignedStaff;
        const auto at = std::find(candidates.begin(), candidates.end(), made);
        if (at == candidates.end()) throw std::logic_error("no person made with the name " + made);
        if (appointManager(game, SummaryPosts[i], static_cast<int>(at - candidates.begin())))
            throw std::logic_error("no appointment of " + made);
    }
    ScriptedTurnHost host;
    playTurn(game, host);
    return game;
}

Game anotherPlayedGame() {
    Game game = test::newGame(5, "テスト自動車");
    game.autoSwitch.fill(true);
    ScriptedTurnHost host;
    for (int month = 0; month < 24; ++month) playTurn(game, host);
    return game;
}

QFont smallestFace(const QFont& face) {
    QFont smallest = face;
    smallest.setPointSizeF(SmallestPoints);
    return smallest;
}

// What keeps the summary from showing every row and column, each text whole in its cell or, for a
// name too long for its column even in the smallest face, cut with "…" in the grid's own face, which
// reads best, and whole in its tooltip; the game's table is the oracle of what each cell holds.
// Empty when nothing does.
QString summaryFault(const Game& game, const MainWindow& window) {
    const GridView& grid = *window.grid(MainGrid::DepartmentSummary);
    if (!grid.isVisible()) return "the summary is hidden";
    if (grid.horizontalScrollBar()->isVisible()) return "a horizontal scroll bar";
    if (grid.verticalScrollBar()->isVisible()) return "a vertical scroll bar";
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.rowViewportPosition(row) + grid.rowHeight(row) > grid.viewport()->height()) return QString("row %1 is cut").arg(row);
    for (int col = 0; col < grid.columnCount(); ++col)
        if (grid.columnViewportPosition(col) + grid.columnWidth(col) > grid.viewport()->width()) return QString("column %1 is cut").arg(col);
    const Grid& table = game.departmentSummary;
    for (int row = 0; row < table.rows(); ++row)
        for (int col = 0; col < table.cols(); ++col) {
            const QString whole = QString::fromStdString(table.text(row, col));
            const QString shown = grid.cellText(row, col);
            const QString where = QString("cell (%1, %2) \"%3\"").arg(row).arg(col).arg(whole);
            if (!showsWhole(grid, row, col)) return where + " runs past its column: " + shown;
            const bool figure = parseCellNumber(whole.toStdString()).has_value();
            if (shown == whole) {
                if (figure && faceOf(grid, row, col).pointSizeF() != grid.font().pointSizeF()) return where + " is drawn smaller";
                continue;
            }
            if (figure || !shown.endsWith(QChar(0x2026)) || !whole.startsWith(shown.chopped(1))) return where + " reads " + shown;
            if (grid.item(row, col)->toolTip() != whole) return where + " is cut without its tooltip";
            if (faceOf(grid, row, col).pointSizeF() != grid.font().pointSizeF()) return where + " is cut in a face other than the grid's";
            if (neededWidth(grid, whole, smallestFace(grid.font())) <= grid.columnWidth(col)) return where + " is cut, yet fits";
        }
    return {};
}

// Every label shows its text whole; one of the names, when cut because the smallest face cannot
// hold it, ends in "…" in the window's face and carries the whole name as its tooltip. Counts the
// labels showing a name.
QString labelFault(const QWidget& window, const QStringList& names, int& showingNames) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap()) continue;
        if (!showsWhole(*label)) return "a label runs past its edge: " + label->text();
        for (const QString& name : names) {
            if (label->text() == name) {
                ++showingNames;
            } else if (label->text().endsWith(QChar(0x2026)) && name.startsWith(label->text().chopped(1))) {
                if (label->toolTip() != name) return label->text() + " is cut without its tooltip";
                if (label->font().pointSizeF() != window.font().pointSizeF()) return label->text() + " is cut in a face other than the window's";
                QLabel whole(name);
                whole.setFont(smallestFace(label->font()));
                whole.setFrameStyle(label->frameStyle());
                whole.setGeometry(label->geometry());
                if (showsWhole(whole)) return label->text() + " is cut, yet fits";
                ++showingNames;
            }
        }
    }
    return {};
}

// How the summary looks: its scroll bars, its columns' widths, and each cell's text, face and tooltip.
QStringList summaryLook(const MainWindow& window) {
    const GridView& grid = *window.grid(MainGrid::DepartmentSummary);
    QStringList look;
    look << QString("scroll bars: %1 %2").arg(grid.horizontalScrollBar()->isVisible()).arg(grid.verticalScrollBar()->isVisible());
    for (int col = 0; col < grid.columnCount(); ++col) look << QString("width %1: %2").arg(col).arg(grid.columnWidth(col));
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.columnCount(); ++col)
            look << QString("(%1, %2) %3 %4pt %5")
                        .arg(row)
                        .arg(col)
                        .arg(grid.cellText(row, col))
                        .arg(faceOf(grid, row, col).pointSizeF())
                        .arg(grid.item(row, col) ? grid.item(row, col)->toolTip() : QString());
    return look;
}

// What of the window cannot be seen: a widget that reaches past its parent's edge (and so past the
// window's), or a table's row or column outside its visible area with no scroll bar to reach it.
// Empty when everything can.
QString outOfSight(const QWidget& window) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        const QWidget* parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry()))
            return QString("%1 \"%2\" at (%3, %4) %5x%6 reaches past its parent %7")
                .arg(widget->metaObject()->className(), widget->objectName())
                .arg(widget->x())
                .arg(widget->y())
                .arg(widget->width())
                .arg(widget->height())
                .arg(parent->objectName());
    }
    for (const GridView* grid : window.findChildren<GridView*>()) {
        if (!grid->isVisibleTo(&window)) continue;
        int rowsHeight = 0, columnsWidth = 0;
        for (int row = 0; row < grid->rowCount(); ++row) rowsHeight += grid->isRowHidden(row) ? 0 : grid->rowHeight(row);
        for (int col = 0; col < grid->columnCount(); ++col) columnsWidth += grid->isColumnHidden(col) ? 0 : grid->columnWidth(col);
        if (rowsHeight > grid->viewport()->height() && !grid->verticalScrollBar()->isVisibleTo(&window))
            return grid->objectName() + QString(": rows of %1 pixels in %2, with no scroll bar").arg(rowsHeight).arg(grid->viewport()->height());
        if (columnsWidth > grid->viewport()->width() && !grid->horizontalScrollBar()->isVisibleTo(&window) &&
            !grid->horizontalHeader()->stretchLastSection())
            return grid->objectName() + QString(": columns of %1 pixels in %2, with no scroll bar").arg(columnsWidth).arg(grid->viewport()->width());
    }
    return {};
}

QString layoutName(ScreenLayout layout) { return layout == ScreenLayout::Large1024x768 ? "large" : "small"; }

// A window showing its own copy of a game, answering for the player without windows.
struct ShownWindow {
    Game game;
    ScriptedTurnHost host;
    // Every file dialog picks this one file; a load that fails is a fault of the test's setting.
    QString file;
    QStringList told;
    MainWindow window;

    ShownWindow(const Game& from, ScreenLayout layout, const QString& chosen)
        : game(from), file(chosen), window(game, &host) {
        window.setFileDialogs(std::make_unique<test::ScriptedFiles>(&file, &told));
        window.setMessenger([this](const QString& message) { told << message; });
        window.setQuestioner([](const QString&) { return false; });
        window.applyLayout(layout);
        window.show();
    }
};

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useGameFont(); }

    // A name too long even for the smallest face is cut with "…" and shown whole in its tooltip, so
    // that every row, every column and every figure of the summary stays whole. The same game looks
    // the same whatever the window showed before: another game, a load, a second load, months.
    void theSummaryKeepsItsRowsAndColumnsWithTheLongestNamesWhateverCameBefore() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath("longest.ghv");
        const Game longest = gameWithTheLongestNames();
        QVERIFY(saveGame(longest, file.toStdString()).ok);
        const Game another = anotherPlayedGame();
        struct History {
            const char* what;
            const Game& start;
            std::function<void(MainWindow&)> play;
        };
        auto month = [](MainWindow& window) { window.nextMonthButton()->click(); };
        const History histories[] = {
            {"a new window", longest, [](MainWindow&) {}},
            {"a load after another game's month", another, [&](MainWindow& window) {
                 month(window);
                 window.openSavedGame();
             }},
            {"a second load", longest, [](MainWindow& window) {
                 window.openSavedGame();
                 window.openSavedGame();
             }},
            {"months after a load", another, [&](MainWindow& window) {
                 window.openSavedGame();
                 for (int i = 0; i < 3; ++i) month(window);
             }},
            {"the other layout and back", longest, [](MainWindow& window) {
                 const ScreenLayout shown = window.layout();
                 window.applyLayout(shown == ScreenLayout::Large1024x768 ? ScreenLayout::Small800x600 : ScreenLayout::Large1024x768);
                 QApplication::processEvents();
                 window.applyLayout(shown);
             }},
        };
        const QStringList names = longestNames();
        for (ScreenLayout layout : {ScreenLayout::Large1024x768, ScreenLayout::Small800x600})
            for (const History& history : histories) {
                const QString where = QString("%1 layout, %2: ").arg(layoutName(layout), history.what);
                ShownWindow shown(history.start, layout, file);
                QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
                shown.window.pressToolbarButton(1);
                history.play(shown.window);
                QApplication::processEvents();
                QVERIFY2(shown.told.isEmpty(), qPrintable(where + shown.told.join(" ")));
                for (int i = 0; i < 6; ++i)
                    QVERIFY2(QString::fromStdString(managerName(shown.game, SummaryPosts[i])) == names.at(i), qPrintable(where));
                const QString fault = summaryFault(shown.game, shown.window);
                QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
                int showingNames = 0;
                const QString labels = labelFault(shown.window, names, showingNames);
                QVERIFY2(labels.isEmpty(), qPrintable(where + labels));
                QVERIFY2(showingNames == 6, qPrintable(where + QString::number(showingNames)));

                // The same game in a window that shows it for the first time.
                ShownWindow fresh(shown.game, layout, file);
                QVERIFY(QTest::qWaitForWindowExposed(&fresh.window));
                fresh.window.pressToolbarButton(1);
                QApplication::processEvents();
                const QStringList seen = summaryLook(shown.window), first = summaryLook(fresh.window);
                for (qsizetype i = 0; i < seen.size(); ++i) QVERIFY2(seen.at(i) == first.at(i), qPrintable(where + seen.at(i) + " / " + first.at(i)));
            }
    }

    // Every view of both layouts, the league's from its fourth year on, with the small layout's
    // frames shown and hidden: each row and column of a table can be seen, and every control lies
    // inside the window.
    void everyViewKeepsWhatItShowsInsideTheWindow() {
        Game game = test::newGame(5, "ギア自動車工業所");
        game.autoSwitch.fill(true);
        ScriptedTurnHost host;
        while (captionNumber(game.panel.yearNumber) < 4) playTurn(game, host);
        for (ScreenLayout layout : {ScreenLayout::Large1024x768, ScreenLayout::Small800x600}) {
            ShownWindow shown(game, layout, QString());
            QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
            QPushButton* toggles[] = {nullptr, shown.window.findChild<QPushButton*>("secretaryButton"),
                                      shown.window.findChild<QPushButton*>("carInfoButton"),
                                      shown.window.findChild<QPushButton*>("fileButton")};
            for (int view = 1; view <= 15; ++view)
                for (QPushButton* toggle : toggles) {
                    if (toggle && layout == ScreenLayout::Large1024x768) continue;
                    shown.window.pressToolbarButton(view);
                    if (toggle) toggle->click();
                    QApplication::processEvents();
                    const QString fault = outOfSight(shown.window);
                    QVERIFY2(fault.isEmpty(), qPrintable(QString("%1 layout, view %2%3: ")
                                                             .arg(layoutName(layout))
                                                             .arg(view)
                                                             .arg(toggle ? ", " + toggle->text() : QString()) +
                                                         fault));
                    if (toggle) toggle->click();
                }
            QVERIFY(shown.told.isEmpty());
        }
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
