// The main window shows the engine's state after a new game, and its views switch as the toolbar
// and the small layout's buttons say.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/scripted_files.h"
#include "core/game.h"
#include "core/market_figures.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "turn/scripted_host.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/twips.h"
#include "world/sheet.h"

using namespace gh;
using namespace gh::ui;
using test::ScriptedFiles;

namespace {

// Builds the game every slot starts from: a Random seeded with 77, startUp, then newGameStart with
// default choices except the company name. newGameStart hands back a refusal text when it
// declines. No slot means anything without a game, so a refusal stops the whole run with qFatal
// instead of failing one check. The default name is the one later checks expect in the own-model
// list and the market figures.
Game newGame(const std::string& name = "テスト自動車") {
    Game game{Random(77)};
    startUp(game);
    NewGameChoices choices;
    choices.companyName = name;
    if (auto refusal = newGameStart(game, choices)) qFatal("new game refused: %s", refusal->c_str());
    return game;
}

// Finds a label by its object name. A missing one is fatal, so a renamed label is reported by the
// name looked for instead of crashing on a null pointer.
QString labelText(const QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    if (!label) qFatal("no label %s", name);
    return label->text();
}

// Collects each row's text in list order, so comparing against a QStringList checks both the
// entries and their order.
QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace

// Each slot builds its own Game and MainWindow, so no state passes from one slot to the next. The
// window reads the Game the slot holds: values a slot writes into game.panel after construction
// reach the labels at refresh.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Widths grow where a text outgrows them, so the window is measured in the game's own face.
    void initTestCase() { useGameFont(); }

    // The panel fields are strings and are set before the window exists, so these checks cover
    // what the constructor shows.
    void showsThePlayersPanelAndCalendar() {
        Game game = newGame();
        game.panel.cash = "2000";
        game.panel.yearNumber = "0";
        game.panel.currentMonth = "1";
        game.panel.applicantName = "山田太郎";
        MainWindow window(game);
        QCOMPARE(labelText(window, "cash"), QString("2000"));
        QCOMPARE(labelText(window, "yearNumber"), QString("0"));
        QCOMPARE(labelText(window, "currentMonth"), QString("1"));
        QCOMPARE(labelText(window, "applicantName"), QString("山田太郎"));

        // A value the engine changes reaches the label at the next refresh.
        game.panel.cash = "1900";
        // refresh is where the window rereads game.panel; the cash label goes from 2000 to 1900
        // here.
        window.refresh();
        QCOMPARE(labelText(window, "cash"), QString("1900"));
    }

    void showsTheListsAndTheWelcomeLinesOfANewGame() {
        Game game = newGame();
        MainWindow window(game);
        const DepartmentPanels& panels = window.panels();

        QStringList staff;
        // The unassigned staff list must show game.unassignedStaff name for name and in the same
        // order.
        for (const std::string& name : game.unassignedStaff) staff << QString::fromStdString(name);
        QCOMPARE(items(panels.unassignedStaffList()), staff);

        QCOMPARE(items(window.findChild<QListWidget*>("ownModelList")), QStringList{"テスト自動車"});
        const QStringList companies = items(panels.companyFilterList());
        // 13 entries: the all-companies entry at index 0, then the companies, where entry 1 must
        // equal game.companyFilter.items at 1.
        QCOMPARE(companies.size(), 13);
        QCOMPARE(companies.at(0), QString("すべての会社"));
        QCOMPARE(companies.at(1), QString::fromStdString(game.companyFilter.items.at(1)));
        QCOMPARE(items(panels.categoryFilterList()),
                 (QStringList{"すべて", "普通車", "高級車", "軽自動車", "スポーツカー", "大型トラック", "小型トラック"}));
        // Only the first category, the entry for all of them, starts selected.
        QVERIFY(panels.categoryFilterList()->item(0)->isSelected());
        QVERIFY(!panels.categoryFilterList()->item(1)->isSelected());

        GridView* log = window.grid(MainGrid::MessageLog);
        // Seven rows: an empty row 0 and six welcome lines in rows 1 to 6; the single column is
        // 10000 twips wide once converted by px.
        QCOMPARE(log->rowCount(), 7);
        QCOMPARE(log->cellText(0, 0), QString());
        QCOMPARE(log->cellText(1, 0), QString("３０００億円の資本金、２０００億円のキャッシュが与えられています。"));
        QCOMPARE(log->cellText(6, 0), QString("より高度で複雑なソフトがありますのでそちらもよろしくお願いします。"));
        QCOMPARE(log->columnWidth(0), px(10000));

        GridView* figures = window.grid(MainGrid::MarketFigures);
        // The figures constants name the cell of each value; 1000 and 12 are the default market
        // size and the years it gives.
        QCOMPARE(figures->cellText(figures::MarketSizeRow, figures::MarketSizeCol), QString("1000"));
        QCOMPARE(figures->cellText(figures::GameYearsRow, figures::GameYearsCol), QString("12"));
        QCOMPARE(figures->cellText(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol), QString("テスト自動車"));
    }

    // Each engine table is checked at fixed (row, column) cells, so a shifted header or column
    // shows up as a mismatch.
    void showsTheEngineTables() {
        Game game = newGame();
        MainWindow window(game);
        GridView* summary = window.grid(MainGrid::DepartmentSummary);
        QCOMPARE(summary->cellText(0, 0), QString("店舗"));
        QCOMPARE(summary->cellText(1, 0), QString("店舗数"));
        QCOMPARE(summary->cellText(0, 10), QString("裏F1"));
        GridView* statement = window.grid(MainGrid::PlayerStatement);
        QCOMPARE(statement->cellText(0, 8), QString("企業データ"));
        QCOMPARE(statement->cellText(1, 9), QString("3000"));
        QCOMPARE(statement->cellText(2, 9), QString("3000"));
        QCOMPARE(statement->cellText(1, 1), QString("0"));
        GridView* models = window.grid(MainGrid::AllModels);
        QCOMPARE(models->cellText(0, 1), QString("年間販売台数\n　(台)"));
        QCOMPARE(models->cellText(0, 14), QString("企業名"));
        GridView* comparison = window.grid(MainGrid::CompanyComparison);
        QCOMPARE(comparison->cellText(0, 1), QString("店舗"));
        // Row 1 of the comparison shows the sheet's store count for company column 0 as it stands
        // in the sheet.
        QCOMPARE(comparison->cellText(1, 1), QString::fromStdString(game.sheet.text(sheet::StoreCount, 0)));
        QCOMPARE(window.grid(MainGrid::F1Standings)->cellText(0, 1), QString("テスト自動車"));
        QCOMPARE(window.grid(MainGrid::F1Standings)->cellText(2, 0), QString("第1戦"));
        QCOMPARE(window.grid(MainGrid::OwnStaff)->cellText(0, 1), QString("能力"));
        QCOMPARE(window.grid(MainGrid::CarInfo)->cellText(27, 0), QString("販売開始年月"));
        QCOMPARE(window.grid(MainGrid::AdInfo)->cellText(2, 0), QString("利益"));
    }

    void nextMonthPlaysATurnAndShowsItsResult() {
        Game game = newGame();
        ScriptedTurnHost host;
        // Passing a ScriptedTurnHost lets the next-month press play a whole turn within the test.
        MainWindow window(game, &host);
        QStringList told;
        window.setMessenger([&told](const QString& message) { told << message; });
        window.nextMonthButton()->click();
        // A month that meets a damaged table says why and leaves the window usable.
        QVERIFY(told.size() <= 1);
        // The labels are compared with whatever the turn left in game.panel, read after the press,
        // not with fixed numbers.
        QCOMPARE(labelText(window, "currentMonth"), QString::fromStdString(game.panel.currentMonth));
        QCOMPARE(labelText(window, "cash"), QString::fromStdString(game.panel.cash));
        QVERIFY(window.nextMonthButton()->isEnabled());
        // The welcome lines are gone; the log shows the month's lines below its header row.
        GridView* log = window.grid(MainGrid::MessageLog);
        // One header row plus one row per entry of game.messageLog; the first entry, if there is
        // one, lands in row 1.
        QCOMPARE(log->rowCount(), 1 + static_cast<int>(game.messageLog.size()));
        if (!game.messageLog.empty()) QCOMPARE(log->cellText(1, 0), QString::fromStdString(game.messageLog[0].text));
        // After a month the filtered model list is shown in place of the list of every model.
        QVERIFY(!window.grid(MainGrid::FilteredModels)->isHidden());
        QVERIFY(window.grid(MainGrid::AllModels)->isHidden());
        QCOMPARE(window.grid(MainGrid::OwnStaff)->rowCount(), game.ownStaff.rows());
    }

    // A month that cannot finish is not played: the window says so and keeps showing the game as it
    // was before the press, the view the player had chosen included, and the next press meets the
    // same damage instead of skipping a month.
    void aMonthThatCannotFinishLeavesTheWindowOnTheGameAsItWas() {
        Game game = newGame();
        ScriptedTurnHost host;
        MainWindow window(game, &host);
        QStringList told;
        window.setMessenger([&told](const QString& message) { told << message; });
        window.nextMonthButton()->click();
        // Drops the first month's messages so that press n in the loop below expects exactly n
        // messages.
        told.clear();
        window.pressToolbarButton(15);  // the automation view shows the list of every model
        // Writes a non-number into one annual units cell of company column 3; the next month runs
        // into it.
        game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(3), "abc");
        // A full copy taken after the damage. Comparing with == after each press checks that the
        // failed month left no part of its work in the game.
        const Game before = game;
        const QString month = labelText(window, "currentMonth");
        const int logRows = window.grid(MainGrid::MessageLog)->rowCount();
        // Two presses: the second proves the first left nothing behind that would let the month
        // slip through or be counted twice.
        for (int press = 1; press <= 2; ++press) {
            window.nextMonthButton()->click();
            QCOMPARE(told.size(), press);
            QVERIFY2(told.last().contains("この月は進めませんでした"), qPrintable(told.last()));
            QVERIFY(game == before);
            QCOMPARE(labelText(window, "currentMonth"), month);
            QCOMPARE(window.grid(MainGrid::MessageLog)->rowCount(), logRows);
            QVERIFY(!window.grid(MainGrid::AllModels)->isHidden());
            QVERIFY(window.grid(MainGrid::FilteredModels)->isHidden());
            QVERIFY(window.nextMonthButton()->isEnabled());
        }
    }

    void leagueViewWaitsForTheFourthYear() {
        Game game = newGame();
        MainWindow window(game);
        QStringList told;
        window.setMessenger([&told](const QString& message) { told << message; });
        // Button 3 opens the store view, whose panel and summary grid must be gone after the
        // refused press below.
        window.pressToolbarButton(3);
        // Year "3" is one short: with "4" the same button opens the league view in
        // toolbarShowsOnePanelAndItsGrids.
        game.panel.yearNumber = "3";
        window.pressToolbarButton(11);
        QCOMPARE(told, QStringList{"裏F1は４年目から開幕します。"});
        QVERIFY(window.panels().panel(Panel::F1)->isHidden());
        QVERIFY(window.panels().panel(Panel::Store)->isHidden());
        QVERIFY(window.grid(MainGrid::F1Standings)->isHidden());
        QVERIFY(window.grid(MainGrid::DepartmentSummary)->isHidden());
        QVERIFY(!window.grid(MainGrid::OwnStaff)->isHidden());

        // The help button only sends the F1 hint through the messenger.
        window.findChild<QPushButton*>("helpButton")->click();
        QCOMPARE(told.last(), QString("F1キーを押すとHELPが表示されます。"));
    }

    void openAtStartWaitsForALoadedGame() {
        Game game = newGame();
        // ScriptedFiles keeps a pointer to this string, so each file dialog answers with whatever
        // it holds at that moment; empty stands for a cancel.
        QString file;  // the player cancels
        QStringList told;
        MainWindow window(game);
        window.setFileDialogs(std::make_unique<ScriptedFiles>(&file, &told));
        window.applyLayout(ScreenLayout::Small800x600);
        // After the cancel no game is loaded: playing and saving stay off, and the cancel itself
        // says nothing.
        window.openSavedGameInstead();
        QVERIFY(!window.nextMonthButton()->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>("saveButton")->isEnabled());
        QVERIFY(window.findChild<QGroupBox*>("fileFrame")->isHidden());
        QVERIFY(told.isEmpty());

        // A game saved by another window loads into this one and the month can be played again.
        QTemporaryDir folder;
        // The folder and the saved file go when folder is destroyed at the end of the slot.
        // Setting file here makes the saver's save dialog and this window's open dialog both
        // answer with this one path.
        file = folder.filePath("saved.ghv");
        Game saved = newGame("セーブ自動車");
        MainWindow saver(saved);
        saver.setFileDialogs(std::make_unique<ScriptedFiles>(&file, &told));
        saver.findChild<QPushButton*>("saveButton")->click();
        window.findChild<QPushButton*>("openButton")->click();
        QVERIFY2(told.isEmpty(), qPrintable(told.join("/")));
        // The load writes into the Game this window was built on, so the company name is read back
        // from game itself.
        QCOMPARE(game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)), std::string("セーブ自動車"));
        QCOMPARE(items(window.findChild<QListWidget*>("ownModelList")), QStringList{"セーブ自動車"});
        QVERIFY(window.nextMonthButton()->isEnabled());
        QVERIFY(window.findChild<QPushButton*>("saveButton")->isEnabled());
    }

    void laysOutTheTablesInTwips() {
        Game game = newGame();
        MainWindow window(game);
        struct Case { MainGrid grid; int col; int twips; };
        // Each case pairs a column with its designed width in twips; column 11 of the comparison
        // is designed at width 0.
        for (auto [grid, col, twips] : {Case{MainGrid::AllModels, 12, 300}, {MainGrid::FilteredModels, 13, 900},
                                        {MainGrid::CompanyComparison, 11, 0},
                                        {MainGrid::F1Standings, 12, 800}, {MainGrid::DepartmentSummary, 2, 1100},
                                        {MainGrid::AllStaff, 3, 1600}, {MainGrid::CarInfo, 0, 1200}})
            QCOMPARE(window.grid(grid)->columnWidth(col), px(twips));
        // The designed width of the brand column was drawn for a narrower face: the column grows to
        // hold its title.
        GridView* comparison = window.grid(MainGrid::CompanyComparison);
        // The brand column must reach at least its 1500 twips and exceed the pixel advance of its
        // row-1 text in the grid's own font, the face initTestCase set.
        QVERIFY(comparison->columnWidth(7) >= px(1500));
        QVERIFY(comparison->columnWidth(7) > QFontMetrics(comparison->font()).horizontalAdvance(comparison->cellText(1, 7)));
        QCOMPARE(window.grid(MainGrid::AllModels)->rowHeight(0), px(600));
        QCOMPARE(window.grid(MainGrid::F1Standings)->rowHeight(0), px(400));
        // Each section of the comparison carries its colour down to the last company.
        QCOMPARE(window.grid(MainGrid::CompanyComparison)->item(13, 30)->background().color(), paletteColor(14));
        QCOMPARE(window.grid(MainGrid::CompanyComparison)->item(0, 47)->background().color(), paletteColor(6));
        // twipsRect takes x, y, width and height in twips, so the summary grid's whole placement
        // is checked at once.
        QCOMPARE(window.grid(MainGrid::DepartmentSummary)->geometry(), twipsRect(120, 4080, 11655, 1695));
    }

    void toolbarShowsOnePanelAndItsGrids() {
        Game game = newGame();
        MainWindow window(game);
        const DepartmentPanels& panels = window.panels();
        // A new game opens on the hire panel; the model list panel waits for its button.
        QVERIFY(panels.panel(Panel::ModelList)->isHidden());
        QVERIFY(!panels.panel(Panel::Hire)->isHidden());

        // Renames company 5 in the sheet after the window exists. Pressing 13 must rebuild the
        // filter list from the sheet, so entry 5 follows value column 5 and the pick returns to
        // entry 0.
        game.sheet.setText(sheet::CompanyName, valueColumn(5), "破綻");
        window.pressToolbarButton(13);
        QCOMPARE(panels.companyFilterList()->item(5)->text(), QString("破綻"));
        QVERIFY(panels.companyFilterList()->item(0)->isSelected());
        // Exactly one panel, the model list, is shown; every other panel index below PanelCount is
        // hidden.
        for (int i = 0; i < PanelCount; ++i)
            QCOMPARE(panels.panel(static_cast<Panel>(i))->isHidden(), static_cast<Panel>(i) != Panel::ModelList);
        QVERIFY(!window.grid(MainGrid::FilteredModels)->isHidden());
        QVERIFY(!window.grid(MainGrid::OwnStaff)->isHidden());
        QVERIFY(window.grid(MainGrid::DepartmentSummary)->isHidden());
        QVERIFY(window.grid(MainGrid::PlayerStatement)->isHidden());

        // Button 6 shows the new car panel with its category group and swaps the filtered models
        // for the department summary.
        window.pressToolbarButton(6);
        QVERIFY(!panels.panel(Panel::NewCar)->isHidden());
        QVERIFY(!panels.categoryGroup()->isHidden());
        QVERIFY(!window.grid(MainGrid::DepartmentSummary)->isHidden());
        QVERIFY(window.grid(MainGrid::FilteredModels)->isHidden());

        // From the fourth year the league view shows its panel and standings.
        game.panel.yearNumber = "4";
        window.pressToolbarButton(11);
        QVERIFY(!panels.panel(Panel::F1)->isHidden());
        QVERIFY(panels.panel(Panel::NewCar)->isHidden());
        QVERIFY(!window.grid(MainGrid::F1Standings)->isHidden());
        QVERIFY(window.grid(MainGrid::DepartmentSummary)->isHidden());

        window.pressToolbarButton(5);
        // The advertising list holds the player's only car, which is named after the company.
        QCOMPARE(items(panels.adModelList()), QStringList{"テスト自動車"});
    }

    void smallLayoutHidesTheFramesBehindItsButtons() {
        Game game = newGame();
        MainWindow window(game);
        auto* carInfo = window.findChild<QGroupBox*>("carInfoFrame");
        auto* file = window.findChild<QGroupBox*>("fileFrame");
        auto* secretary = window.findChild<QPushButton*>("secretaryButton");
        QVERIFY(!carInfo->isHidden() && !file->isHidden() && secretary->isHidden());
        // The default layout is 1020 by 728 pixels, with both frames shown and the secretary
        // button hidden.
        QCOMPARE(window.size(), QSize(1020, 728));

        window.applyLayout(ScreenLayout::Small800x600);
        QVERIFY(carInfo->isHidden() && file->isHidden() && !secretary->isHidden());
        QVERIFY(window.grid(MainGrid::MessageLog)->isHidden());
        // The hidden log already sits at its small-layout place, 6080 twips down, so showing it
        // later needs no move.
        QCOMPARE(window.grid(MainGrid::MessageLog)->y(), px(6080));
        QVERIFY(!window.grid(MainGrid::PlayerStatement)->isHidden());

        // The secretary button swaps the log and the player statement on each press, and its
        // caption stays the same.
        secretary->click();
        QVERIFY(!window.grid(MainGrid::MessageLog)->isHidden());
        QVERIFY(window.grid(MainGrid::PlayerStatement)->isHidden());
        secretary->click();
        QVERIFY(window.grid(MainGrid::MessageLog)->isHidden());
        QVERIFY(!window.grid(MainGrid::PlayerStatement)->isHidden());
        QCOMPARE(secretary->text(), QString("秘書"));

        // The car info and file buttons each toggle only their own frame; the other frame keeps
        // its state.
        window.findChild<QPushButton*>("carInfoButton")->click();
        QVERIFY(!carInfo->isHidden() && file->isHidden());
        window.findChild<QPushButton*>("fileButton")->click();
        QVERIFY(!carInfo->isHidden() && !file->isHidden());
        window.findChild<QPushButton*>("carInfoButton")->click();
        QVERIFY(carInfo->isHidden() && !file->isHidden());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
