#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "core/game.h"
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
        game.report.pageVisible = {false, false, true, false, false};
        ReportWindow window;
        window.showTables(game);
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
            QCOMPARE(grid->item(0, 1)->background().color(), QColor(255, 224, 192));
            QVERIFY(grid->item(1, 1)->background().style() == Qt::NoBrush);
        }
        QCOMPARE(window.topModels()->item(3, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(window.topModels()->item(3, 2)->textAlignment(), 0);  // the default
        // The department names of the award frame keep their own widths.
        struct Case { const char* name; int left, top, width; };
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

    void sortClicksReorderTheEngineRows() {
        Game game;
        ensureReportTables(game);
        Grid& results = game.report.yearEndResults;
        for (int company = 1; company <= 12; ++company) {
            results.setText(company, 0, "社" + std::to_string(company));
            results.setText(company, 4, std::to_string(company * 10));
        }
        game.report.companyData = Grid(13, 8);
        for (int row = 1; row <= 12; ++row) game.report.companyData.setText(row, 2, std::to_string(row % 5));
        ReportWindow window;
        window.attach(&game);
        window.showTables(game);
        window.sortYearEndResults(4);
        QCOMPARE(results.text(1, 0), std::string("社12"));
        QCOMPARE(window.yearEndResults()->cellText(1, 0), QString("社12"));
        window.sortCompanyData(2);  // a cost per car: lowest first
        QCOMPARE(game.report.companyData.text(1, 2), std::string("0"));
        QCOMPARE(game.report.companyData.text(12, 2), std::string("4"));
    }
};

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
