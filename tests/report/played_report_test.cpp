// The report's fills in a seeded game played for more than a year through the scripted host, which
// runs them once per showing as the window does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/numtext.h"
#include "report/report_fill.h"
#include "support/new_game.h"
#include "turn/display_tables.h"
#include "turn/report_sorts.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;

namespace {

// The size check comes first, so the subtraction cannot wrap below zero when the tail is longer
// than the text.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The names are read from the sheet, so a renamed company such as 破綻 is accepted.
std::set<std::string> companyNames(const Game& game) {
    std::set<std::string> names;
    for (int company = 1; company <= CompanyCount; ++company) names.insert(game.sheet.text(sheet::CompanyName, valueColumn(company)));
    return names;
}

// The ASSERTs here leave only this helper. The caller checks HasFatalFailure to stop the whole
// test.
void expectReport(const Game& game, const std::string& when) {
    const ReportTables& report = game.report;
    const std::set<std::string> companies = companyNames(game);
    const Grid& top = report.topModels;
    ASSERT_EQ(top.rows(), 1 + topmodels::Shown) << when;
    // The header of the monthly units column names the month just played.
    EXPECT_EQ(top.text(0, topmodels::MonthUnits), game.panel.playedMonth + "月の販売台数") << when;
    for (int row = 1; row <= topmodels::Shown; ++row) {
        ASSERT_TRUE(parseCellNumber(top.text(row, topmodels::MonthUnits))) << when << " row " << row;
        if (row > 1) {
            // The top models must be ordered by monthly units, from most to least.
            EXPECT_GE(top.number(row - 1, topmodels::MonthUnits), top.number(row, topmodels::MonthUnits)) << when;
        }
        EXPECT_TRUE(companies.count(top.text(row, topmodels::CompanyName))) << when;
    }
    const Grid& data = report.companyData;
    for (int company = 1; company <= CompanyCount; ++company) {
        auto value = parseCellNumber(data.text(company, companydata::CompanyValue));
        ASSERT_TRUE(value && std::isfinite(*value)) << when;
        for (int col : {companydata::ProductionCostPerCar, companydata::SalesCostPerCar})
            EXPECT_TRUE(endsWith(data.text(company, col), "万円")) << when << " " << data.text(company, col);
        for (int col : {companydata::ExpenseRatio, companydata::MaterialRatio}) {
            const std::string& ratio = data.text(company, col);
            // A ratio may be empty when no fill has had a divisor for it yet.
            EXPECT_TRUE(ratio.empty() || endsWith(ratio, "％")) << when << " " << ratio;
            EXPECT_TRUE(std::isfinite(leadingNumber(ratio)));
        }
    }
    // The season standings must not rise in points from one row to the next.
    for (int row = 2; row <= CompanyCount; ++row) {
        EXPECT_GE(report.seasonStandings.number(row - 1, seasonstandings::Points),
                  report.seasonStandings.number(row, seasonstandings::Points)) << when;
    }
}

}  // namespace

TEST(PlayedReport, EveryShowingFillsTheReportAndTheYearsAwardsComeInTheirMonths) {
    Game game = test::newGame(4242);
    // Every automatic department is on, so every company plays by itself.
    game.autoSwitch.fill(true);
    ScriptedTurnHost host;
    bool sawAwards = false, sawCar = false;
    for (int month = 1; month <= 16; ++month) {
        ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
        // The first turn shows no report, which is why 16 turns give 15 reports.
        if (host.reports.empty()) continue;
        const std::string when = "month " + std::to_string(month) + " (to play " + game.panel.currentMonth + ")";
        expectReport(game, when);
        if (HasFatalFailure()) return;
        if (game.panel.currentMonth == "12") {
            sawAwards = true;
            for (const std::string& winner : game.report.departmentWinners) EXPECT_TRUE(endsWith(winner, ")")) << winner;
            EXPECT_FALSE(game.report.bestPerson.empty());
            EXPECT_TRUE(companyNames(game).count(game.report.bestPersonCompany));
        }
        // Checks the car of the year only after the first year's February showing.
        if (game.panel.currentMonth == "2" && game.panel.yearNumber != "1") {
            sawCar = true;
            EXPECT_NE(game.report.carOfTheYear[0], "");
        }
    }
    EXPECT_TRUE(sawAwards);
    EXPECT_TRUE(sawCar);
    EXPECT_EQ(host.reports.size(), 15u);  // every turn but the first
}

// The fill is part of the seeded game: two games of one seed show the same report, and a second
// fill of the same report draws anew.
TEST(PlayedReport, SameSeedSameReportAndEveryFillDrawsAgain) {
    auto play = [](Game& game) {
        ScriptedTurnHost host;
        for (int month = 1; month <= 12; ++month) playTurn(game, host);
    };
    Game first = test::newGame(77), second = test::newGame(77);
    play(first);
    play(second);
    // Equal tables and equal draw counts show that the fill is driven only by the seeded random
    // source.
    EXPECT_EQ(first.report.companyData, second.report.companyData);
    EXPECT_EQ(first.report.departmentWinners, second.report.departmentWinners);
    EXPECT_EQ(first.random.drawCount(), second.random.drawCount());
    // The draws of one fill: the month's awards, then one per company.
    std::uint64_t expected = CompanyCount;
    if (first.panel.currentMonth == "12") {
        expected += 6 * CompanyCount;
        for (int company = 1; company <= CompanyCount; ++company)
            expected += std::min(5, first.staffList(company).rows() - 1);
    }
    if (first.panel.currentMonth == "2")
        for (int company = 1; company <= CompanyCount; ++company)
            for (int row = model::FirstRow; row < first.modelTable(company).rows(); ++row)
                expected += first.modelTable(company).number(row, model::Freshness) > 0.7;
    const auto before = first.random.drawCount();
    // A second fill of the same showing draws again instead of reusing the earlier values.
    fillReport(first);
    EXPECT_EQ(first.random.drawCount(), before + expected) << "to play " << first.panel.currentMonth;
}
