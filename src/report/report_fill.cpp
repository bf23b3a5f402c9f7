/*
 * Builds the monthly report's own tables for one showing. Each fill writes its table from the
 * sheet, the model tables and the race standings, and most of them sort so that the first rows
 * become the ranking. `fillReport` runs the fills in a fixed order, and that order also fixes the
 * sequence of random draws: awards first, company values last.
 */
#include "report/report_fill.h"

#include <string>

#include "core/game.h"
#include "core/numtext.h"
#include "report/company_name.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

// Model rows only; the rows above `model::FirstRow` are not models.
int modelCount(const Grid& models) { return models.rows() - model::FirstRow; }

}  // namespace

void seasonStandingsFill(Game& game) {
    ReportTables& report = game.report;
    Grid& grid = report.seasonStandings;
    for (int company = 1; company <= CompanyCount; ++company) {
        grid.setText(company, seasonstandings::CompanyName, reportCompanyName(game, company));
        // The points come from the standings' total row, in the column numbered by the company.
        grid.setText(company, seasonstandings::Points, game.f1Standings.text(f1standings::TotalRow, company));
    }
    grid.sortByColumn(seasonstandings::Points, SortOrder::NumericDescending);
    // Cleared at every showing, so the champion appears only in the report after September.
    report.championShown = false;
    // The report after September, the month of the season's last races.
    if (captionNumber(game.panel.currentMonth) == 10) {
        report.championShown = true;
        report.champion = grid.text(1, seasonstandings::CompanyName);
    }
}

void topModelsFill(Game& game) {
    Grid& grid = game.report.topModels;
    grid.setText(0, topmodels::MonthUnits, game.panel.playedMonth + "月の販売台数");
    // The column of units for the month number just played.
    const int unitsColumn = model::monthUnits(static_cast<int>(captionNumber(game.panel.playedMonth)));
    int models = 0;
    for (const Grid& table : game.modelTables) models += modelCount(table);
    // First sized for every model of every company, then truncated after sorting to the top rows
    // that are shown.
    grid.setRows(1 + models);
    int row = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& table = game.modelTable(company);
        for (int r = model::FirstRow; r < table.rows(); ++r) {
            ++row;
            grid.setText(row, topmodels::ModelName, table.text(r, model::ModelName));
            grid.setText(row, topmodels::MonthUnits, table.text(r, unitsColumn));
            grid.setText(row, topmodels::CompanyName, reportCompanyName(game, company));
        }
    }
    grid.sortByColumn(topmodels::MonthUnits, SortOrder::NumericDescending);
    grid.setRows(1 + topmodels::Shown);
    for (int rank = 1; rank <= topmodels::Shown; ++rank) grid.setText(rank, topmodels::Rank, "No." + std::to_string(rank));
}

void companyUnitsHeader(Game& game) {
    Grid& grid = game.report.companyUnits;
    grid.setText(0, units::CompanyName, "社名");
    grid.setText(0, units::MonthUnits, "月間販売台数");
    grid.setText(0, units::VersusPreviousMonth, "前月比");
    grid.setText(0, units::VersusYearBefore, "前年同月比");
    for (int company = 1; company <= CompanyCount; ++company)
        grid.setText(company, units::CompanyName, reportCompanyName(game, company));
}

void fillReport(Game& game) {
    ensureReportTables(game);
    seasonStandingsFill(game);
    topModelsFill(game);
    companyUnitsHeader(game);
    // Month 12 to play means the report after November.
    if (captionNumber(game.panel.currentMonth) == 12) {
        departmentAwards(game);
        bestPersonAward(game);
    }
    // Runs every showing but checks its own month and does nothing outside the report after
    // January.
    carOfTheYearAward(game);
    // Last, so its one draw per company follows all of the awards' draws.
    companyDataFill(game);
}

}  // namespace gh
