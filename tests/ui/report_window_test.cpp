/*
 * Qt Test cases for ReportWindow. Each case builds a Game, fills its report tables with
 * ensureReportTables or test::reportGame, and hands the game to a window through showTables,
 * attach or present. It then reads grid cells, label texts, geometry and page visibility back from
 * the window. The sorting case checks that a sort reorders the game's own Grid as well as the
 * view. The reactivation case counts the game's random draws around each showing.
 */
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "core/game.h"
#include "../report/report_fixture.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "ui/grid_view.h"
#include "ui/report_window.h"
#include "ui/twips.h"

using namespace gh;
using namespace gh::ui;

class ReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheTurnsTablesAndOnlyTheChosenPage() {
        Game game;
        ensureReportTables(game);
        game.report.companyUnits.setText(3, units::VersusPreviousMonth, "50％");
        game.report.raceResults[1].setText(0, 0, "第6戦");
        // Five page flags with only index 2 set, so the loop at the end expects exactly that page
        // to be visible.
        game.report.pageVisible = {false, false, true, false, false};
        ReportWindow window;
        window.showTables(game);
        // The test never writes MonthUnits in row 3, so "5000" must come from the tables
        // ensureReportTables built.
        QCOMPARE(window.companyUnits()->cellText(3, units::MonthUnits), QString("5000"));
        QCOMPARE(window.companyUnits()->cellText(3, units::VersusPreviousMonth), QString("50％"));
        QCOMPARE(window.raceResult(1)->cellText(0, 0), QString("第6戦"));
        QCOMPARE(window.raceResult(0)->cellText(8, 0), QString("8位"));
        QCOMPARE(window.yearEndResults()->cellText(0, 9), QString("経常利益/収入"));
        for (int frame = 0; frame < 5; ++frame) QCOMPARE(window.page(frame)->isVisibleTo(&window), frame == 2);
    }

    void headersColumnsAndAwardLabelsAsDesigned() {
        Game game;
        ensureReportTables(game);
        ReportWindow window;
        window.showTables(game);
        for (GridView* grid : {window.topModels(), window.companyUnits(), window.raceResult(0), window.yearEndResults()}) {
            // Row 0 of each grid carries the header colour and row 1 has no brush, so only header
            // rows are painted.
            QCOMPARE(grid->item(0, 1)->background().color(), QColor(255, 224, 192));
            QVERIFY(grid->item(1, 1)->background().style() == Qt::NoBrush);
        }
        QCOMPARE(window.topModels()->item(3, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(window.topModels()->item(3, 2)->textAlignment(), 0);  // the default
        // The department names of the award frame keep their own widths.
        struct Case { const char* name; int left, top, width; };
        // Positions and widths are in twips and go through twipsRect with a fixed height of 375.
        const Case cases[] = {{"店舗", 240, 240, 735}, {"ブランド", 120, 720, 1095}, {"Ｆ１", 4920, 1200, 615}};
        QWidget* awards = window.page(static_cast<int>(ReportPage::BestPerson))->findChild<QGroupBox*>();
        QVERIFY(awards);
        for (const Case& c : cases) {
            QLabel* found = nullptr;
            for (QLabel* shown : awards->findChildren<QLabel*>())
                if (shown->text() == QString::fromUtf8(c.name)) found = shown;
            QVERIFY2(found, c.name);
            QCOMPARE(found->geometry(), twipsRect(c.left, c.top, c.width, 375));
        }
    }

    void fillsOncePerShowingNeverOnReactivation();
    void showsTheFillsCaptions();

    void sortClicksReorderTheEngineRows() {
        Game game;
        ensureReportTables(game);
        Grid& results = game.report.yearEndResults;
        for (int company = 1; company <= 12; ++company) {
            results.setText(company, 0, "社" + std::to_string(company));
            results.setText(company, 4, std::to_string(company * 10));
        }
        // Thirteen rows: row 0 plus one row for each of the twelve companies that are sorted.
        game.report.companyData = Grid(13, 8);
        // row % 5 gives values 0 to 4 with repeats, so an ascending sort must put a "0" in row 1
        // and a "4" in row 12.
        for (int row = 1; row <= 12; ++row) game.report.companyData.setText(row, 2, std::to_string(row % 5));
        ReportWindow window;
        window.attach(&game);
        window.showTables(game);
        // Column 4 holds company × 10, so the largest value, 120 for 社12, ends up in row 1 of both
        // the Grid and the view.
        window.sortYearEndResults(4);
        QCOMPARE(results.text(1, 0), std::string("社12"));
        QCOMPARE(window.yearEndResults()->cellText(1, 0), QString("社12"));
        window.sortCompanyData(2);  // a cost per car: lowest first
        QCOMPARE(game.report.companyData.text(1, 2), std::string("0"));
        QCOMPARE(game.report.companyData.text(12, 2), std::string("4"));
    }
};

// Each showing runs the report's fills once; the window becoming active again (the player switching
// back to it, another window closing over it) runs nothing.
void ReportWindowTest::fillsOncePerShowingNeverOnReactivation() {
    Game game = test::reportGame(std::vector<float>(3 * CompanyCount, 0.0f));
    test::addModel(game, 4, "売れ筋", 10, 0.5, 4, "321");
    ReportWindow window;
    std::vector<std::uint64_t> seen;
    auto closeAfterReactivating = [&] {
        QTimer::singleShot(0, &window, [&] {
            // The draw count is taken before and after the reactivation, and equal values show
            // that reactivating drew nothing.
            seen.push_back(game.random.drawCount());
            // Both a sent WindowActivate event and a real activateWindow are tried, and
            // processEvents delivers whatever they queue.
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&window, &activate);
            window.activateWindow();
            QCoreApplication::processEvents();
            seen.push_back(game.random.drawCount());
            window.accept();
        });
    };
    // The timer is queued before present because it has to fire while present is processing
    // events, and its accept ends that showing.
    closeAfterReactivating();
    window.present(game);
    QCOMPARE(window.topModels()->cellText(1, 1), QString("売れ筋"));
    QCOMPARE(window.companyData()->cellText(4, 0), QString("社4"));
    closeAfterReactivating();
    window.present(game);
    // Each showing adds 12 draws: 12 after the first, 24 after the second, with no change across
    // either reactivation.
    const std::vector<std::uint64_t> expected{12, 12, 24, 24};
    QCOMPARE(seen, expected);
}

void ReportWindowTest::showsTheFillsCaptions() {
    Game game;
    ensureReportTables(game);
    ReportTables& report = game.report;
    report.champion = "ギア自動車";
    report.departmentWinners = {"店長(社1)", "", "", "", "", "*技師(破綻)"};
    report.bestPerson = "@新人";
    report.bestPersonCompany = "社7";
    report.carOfTheYear = {"一位", "二位", "受賞車なし", "受賞車なし"};
    report.carOfTheYearCompany = {"社2", "社3", "", ""};
    ReportWindow window;
    // Showing true and then false on the same window checks that both the champion and its title
    // hide again after having been shown.
    for (bool shown : {true, false}) {
        report.championShown = shown;
        window.showTables(game);
        QCOMPARE(window.champion()->isHidden(), !shown);
        QCOMPARE(window.championTitle()->isHidden(), !shown);
    }
    QCOMPARE(window.champion()->text(), QString("ギア自動車"));
    QCOMPARE(window.departmentWinner(0)->text(), QString("店長(社1)"));
    QCOMPARE(window.departmentWinner(5)->text(), QString("*技師(破綻)"));
    QCOMPARE(window.bestPerson()->text(), QString("@新人"));
    QCOMPARE(window.bestPersonCompany()->text(), QString("社7"));
    QCOMPARE(window.carOfTheYear(1)->text(), QString("二位"));
    QCOMPARE(window.carOfTheYearCompany(1)->text(), QString("社3"));
    QCOMPARE(window.carOfTheYear(3)->text(), QString("受賞車なし"));
    // An empty company string shows as an empty label.
    QCOMPARE(window.carOfTheYearCompany(3)->text(), QString());
}

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
