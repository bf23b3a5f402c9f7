// The report's upper half and its league page: best sellers of the month, units table headers, the
// season standings and the champion.
#include <gtest/gtest.h>

#include <string>

#include "report/report_fill.h"
#include "report_fixture.h"
#include "turn/display_tables.h"

using namespace gh;

namespace {
// Writes one season total for each company into the league table's total row. The vector is read
// at company - 1, so it must hold CompanyCount entries, one for each company from 1 upward.
void setSeasonTotals(Game& game, const std::vector<std::string>& totals) {
    for (int company = 1; company <= CompanyCount; ++company)
        game.f1Standings.setText(f1standings::TotalRow, company, totals[company - 1]);
}
}  // namespace

// Each case keeps the same totals and changes only the current month. Only the "10" case sets
// championShown and replaces the stored "前の優勝" with the leader. For "9" and "11", the earlier
// champion stays.
TEST(SeasonStandings, RanksCompaniesByPointsAndNamesTheChampionOnlyAfterSeptember) {
    struct Case { std::string currentMonth; bool champion; };
    for (const Case& c : {Case{"10", true}, Case{"9", false}, Case{"11", false}}) {
        Game game = test::reportGame({}, c.currentMonth);
        game.report.champion = "前の優勝";
        // In this order, company 5 has 40, company 2 has 12, company 3 has 9.5 and company 1 has
        // 3. The other companies have 0 or 1, so rows 1 to 4 should read 社5, 社2, 社3 and 社1.
        setSeasonTotals(game, {"3", "12", "9.5", "0", "40", "0", "0", "0", "0", "0", "0", "1"});
        seasonStandingsFill(game);
        const Grid& grid = game.report.seasonStandings;
        EXPECT_EQ(grid.text(1, seasonstandings::CompanyName), "社5") << c.currentMonth;
        EXPECT_EQ(grid.text(2, seasonstandings::CompanyName), "社2");  // 12 above 9.5: numbers, not texts
        // The points column shows the total exactly as it was written, "9.5", with no
        // reformatting.
        EXPECT_EQ(grid.text(3, seasonstandings::Points), "9.5");
        EXPECT_EQ(grid.text(4, seasonstandings::CompanyName), "社1");
        EXPECT_EQ(game.report.championShown, c.champion);
        EXPECT_EQ(game.report.champion, c.champion ? "社5" : "前の優勝");
    }
}

// The models go to companies 1 to 3 as (i % 3) + 1, and each sells i * 100 units. Sorted, 車12
// (1200, company 1), 車11 and 車10 come first, then 新型 at 950.5, then 車9 down to 車4 in row 10. 車3,
// 車2 and 車1 fall below the top ten.
TEST(TopModels, ListsTheMonthsTenBestSellersOfAllCompanies) {
    Game game = test::reportGame({}, "4", "3");
    for (int i = 1; i <= 12; ++i)
        test::addModel(game, (i % 3) + 1, "車" + std::to_string(i), 10, 0.5, 3, std::to_string(i * 100));
    test::addModel(game, 7, "新型", 10, 0.5, 3, "950.5");
    // The company name in the table comes from the sheet's name cell. Renaming company 7 here
    // shows up in row 4.
    game.sheet.setText(sheet::CompanyName, valueColumn(7), "破綻");
    topModelsFill(game);
    const Grid& grid = game.report.topModels;
    ASSERT_EQ(grid.rows(), 11);
    EXPECT_EQ(grid.text(0, topmodels::MonthUnits), "3月の販売台数");
    EXPECT_EQ(grid.text(1, topmodels::ModelName), "車12");
    EXPECT_EQ(grid.text(1, topmodels::MonthUnits), "1200");
    EXPECT_EQ(grid.text(1, topmodels::CompanyName), "社1");
    EXPECT_EQ(grid.text(4, topmodels::ModelName), "新型");  // a failed company's model is listed
    EXPECT_EQ(grid.text(4, topmodels::CompanyName), "破綻");
    EXPECT_EQ(grid.text(10, topmodels::ModelName), "車4");
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(grid.text(rank, topmodels::Rank), "No." + std::to_string(rank));
}

// The top two rows are 甲 of company 9 (30) and 甲 of company 2 (7). A shared name does not merge
// the two models. 乙 sold only in another month, so it ranks third with "0". Rows 4 to 10 keep only
// their "No.n" labels.
TEST(TopModels, TakesThePlayedMonthsColumnAndLeavesOnlyRanksWhereModelsAreMissing) {
    struct Case { std::string played; int month; };
    for (const Case& c : {Case{"12", 12}, Case{"1", 1}}) {
        Game game = test::reportGame({}, "2", c.played);
        test::addModel(game, 2, "甲", 10, 0.5, c.month, "7");
        // The other month is 1 when the played month is 12, and 12 when it is 1. Either way, its
        // 900 units never count.
        test::addModel(game, 2, "乙", 10, 0.5, c.month == 12 ? 1 : 12, "900");  // another month's sales
        test::addModel(game, 9, "甲", 10, 0.5, c.month, "30");  // the same name in another company
        topModelsFill(game);
        const Grid& grid = game.report.topModels;
        EXPECT_EQ(grid.text(0, topmodels::MonthUnits), c.played + "月の販売台数");
        EXPECT_EQ(grid.text(1, topmodels::CompanyName), "社9") << c.played;
        EXPECT_EQ(grid.text(2, topmodels::CompanyName), "社2");
        EXPECT_EQ(grid.text(3, topmodels::ModelName), "乙");
        EXPECT_EQ(grid.text(3, topmodels::MonthUnits), "0");
        ASSERT_EQ(grid.rows(), 11);
        for (int row = 4; row <= 10; ++row) {
            EXPECT_EQ(grid.text(row, topmodels::Rank), "No." + std::to_string(row));
            EXPECT_EQ(grid.text(row, topmodels::ModelName), "");
        }
    }
}

// Before the header is written, the test puts a figure in row 4 and a name on company 1. After the
// call, the header row and company names must be filled, while figures outside them stay as they
// were. Company 12 has no sheet name and shows 社12.
TEST(CompanyUnitsHeader, WritesHeadersAndNamesAndLeavesTheTurnsFigures) {
    Game game = test::reportGame({});
    game.report.companyUnits.setText(4, units::VersusPreviousMonth, "12.5％");
    game.sheet.setText(sheet::CompanyName, valueColumn(1), "ギア自動車");
    companyUnitsHeader(game);
    const Grid& grid = game.report.companyUnits;
    EXPECT_EQ(grid.text(0, units::CompanyName), "社名");
    EXPECT_EQ(grid.text(0, units::MonthUnits), "月間販売台数");
    EXPECT_EQ(grid.text(0, units::VersusPreviousMonth), "前月比");
    EXPECT_EQ(grid.text(0, units::VersusYearBefore), "前年同月比");
    EXPECT_EQ(grid.text(1, units::CompanyName), "ギア自動車");
    EXPECT_EQ(grid.text(12, units::CompanyName), "社12");
    EXPECT_EQ(grid.text(4, units::VersusPreviousMonth), "12.5％");
    EXPECT_EQ(grid.text(4, units::MonthUnits), "5000");
}
