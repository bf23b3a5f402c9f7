/*
 * Fills the main window's and the monthly report's display grids from the company sheet, the
 * league tables, the staff lists and the model tables. Every function copies cell texts or
 * computed figures into a Grid and keeps no state of its own. Only companyUnitsUpdate reads its
 * own grid's previous contents: last call's month units become this call's previous-month basis,
 * so it should run once per turn. companyUnitsUpdate and yearEndResultsFill call
 * ensureReportTables before they write.
 */
#include <string>
#include <utility>

#include "core/game.h"
#include "core/market_figures.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "turn/blocks.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "player/statement.h"
#include "talent/person.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

// The department summary: six blocks of a label column and the value column to its right, the
// values copied from company 1's sheet cells (the text column for names and the engineers' ability).
struct SummaryCell {
    // Where the label goes; the value goes one column to the right, at col + 1.
    int col, row;
    const char* label;
    // The company sheet row the value is read from. textColumn picks the company's text column
    // instead of its value column.
    int sheetRow;
    bool textColumn;
};
constexpr SummaryCell summaryCells[] = {
    {0, 1, "店舗数", sheet::StoreCount, false},
    {0, 2, "販売員数", sheet::SalespersonCount, false},
    {0, 3, "経費", sheet::StoreExpense, false},
    {0, 4, "販売員能力", sheet::SalespersonAbility, false},
    {0, 5, "責任者", sheet::SalesManagerName, true},
    {0, 6, "責任者能力", sheet::SalesManagerAbility, false},
    {2, 1, "ブランド経費", sheet::BrandExpense, false},
    {2, 2, "ブランド力", sheet::BrandPower, false},
    {2, 3, "責任者", sheet::BrandManagerName, true},
    {2, 4, "責任者能力", sheet::BrandManagerAbility, false},
    {4, 1, "生産能力", sheet::ProductionCapacity, false},
    {4, 2, "生産コスト", sheet::ProductionCost, false},
    {4, 3, "品質", sheet::ProductionQuality, false},
    {4, 4, "労働者能力", sheet::WorkerAbility, false},
    {4, 5, "責任者", sheet::ProductionManagerName, true},
    {4, 6, "責任者能力", sheet::ProductionManagerAbility, false},
    {6, 1, "研究開発費", sheet::ResearchExpense, false},
    {6, 2, "技術者数", sheet::EngineerCount, false},
    {6, 3, "技術力", sheet::TechLevel, false},
    {6, 4, "技術者能力", sheet::EngineerAbility, true},
    {6, 5, "責任者", sheet::TechManagerName, true},
    {6, 6, "責任者能力", sheet::TechManagerAbility, false},
    {8, 1, "負債総額", sheet::TotalDebt, false},
    {8, 2, "借入限度", sheet::BorrowingLimit, false},
    {8, 3, "利子率", sheet::InterestRate, false},
    {8, 4, "公定歩合", sheet::OfficialDiscountRate, false},
    {8, 5, "責任者", sheet::FinanceManagerName, true},
    {8, 6, "責任者能力", sheet::FinanceManagerAbility, false},
    {10, 1, "投入資金", sheet::F1Funds, false},
    {10, 2, "技術者数", sheet::F1EngineerCount, false},
    {10, 3, "強さ", sheet::F1Strength, false},
    {10, 4, "責任者", sheet::F1ManagerName, true},
    {10, 5, "責任者能力", sheet::F1ManagerAbility, false},
};
// Column 0 has no entry here, so departmentSummaryLabels writes neither a title nor labels for the
// first block.
constexpr std::pair<int, const char*> summaryTitles[] = {
    {2, "ブランド"}, {4, "生産"}, {6, "技術"}, {8, "金融"}, {10, "裏F1"}};

// The change against a basis as the report shows it: truncated to a tenth before the 100 is taken
// off, then the full-width percent sign. The 100 comes off in tenths, while the figure is still whole,
// so a change of 0.6 reads "0.6％" and not the binary remainder of 100.6 - 100.
std::string percentText(double units, double basis) {
    // Example: 1500 units against a basis of 1000 gives 1.5 * 100 * 10 = 1500, less 1000 is 500,
    // and a tenth of that is 50, so the text is 50 followed by the sign. A fall to 800 gives -20.
    return cellText((Floor(units / basis * 100 * 10) - 100 * 10) / 10) + "％";
}
// Shown in place of a percentage when no comparison basis exists yet.
const std::string dashText(22, '-');

}  // namespace

// The first block's texts are written once, at start-up; the other five every turn.
void departmentSummaryLabels(Game& game) {
    Grid& grid = game.departmentSummary;
    // Each title's loop writes only the labels whose col equals that title's column.
    for (auto [col, title] : summaryTitles) {
        grid.setText(0, col, title);
        for (const SummaryCell& cell : summaryCells)
            if (cell.col == col) grid.setText(cell.row, cell.col, cell.label);
    }
    // Column 2 has labels in rows 1 to 4 only, so the value cell beside row 5 is blanked.
    grid.setText(5, 3, "");
    // Row 0 of the value columns to the right of titles 4 to 10 is blanked; row 0 of column 3 is
    // not touched here.
    for (int col : {5, 7, 9, 11}) grid.setText(0, col, "");
}

void departmentSummaryValues(Game& game) {
    // Values are copied as sheet text, so the summary shows them exactly as the sheet formats
    // them.
    for (const SummaryCell& cell : summaryCells)
        game.departmentSummary.setText(
            cell.row, cell.col + 1,
            game.sheet.text(cell.sheetRow, cell.textColumn ? textColumn(PlayerCompany) : valueColumn(PlayerCompany)));
}

void leagueAndStaffDisplay(Game& game) {
    Grid& standings = game.f1Standings;
    for (int t = 1; t <= CompanyCount; ++t) {
        // Column t of the standings is team t; rows come from team strengths and from season rows
        // 1 to SeasonTotal.
        standings.setText(f1standings::StrengthRow, t, game.f1Teams.text(t, team::F1Strength));
        for (int k = 1; k <= season::SeasonTotal; ++k) standings.setText(f1standings::raceRow(k), t, game.f1Season.text(k, t));
    }
    const Grid& staff = game.staffList(PlayerCompany);
    Grid& own = game.ownStaff;
    // The own-staff table takes the staff list's row count; row 0 is not written.
    own.setRows(staff.rows());
    for (int r = 1; r < staff.rows(); ++r) {
        // The display's column order differs from the staff list's: Age sits in column 3 here and
        // in column 4 there.
        own.setText(r, ownstaff::Age, staff.text(r, person::Age));
        own.setText(r, ownstaff::PersonName, staff.text(r, person::PersonName));
        own.setText(r, ownstaff::Ability, staff.text(r, person::Ability));
        own.setText(r, ownstaff::Salary, staff.text(r, person::Salary));
    }
}

void marketShareUpdate(Game& game) {
    Grid& sheet = game.sheet;
    double total = 0;
    for (int company = 1; company <= CompanyCount; ++company) total += sheet.number(sheet::AnnualUnitsSold, valueColumn(company));
    game.marketFigures.setNumber(figures::MarketTotalRow, figures::MarketTotalCol, total);
    // A market without sales keeps the shares the companies' own steps wrote.
    if (total == 0) return;
    // Shares are truncated to hundredths of a percent. Example: 1 car of a total of 8 gives 0.125
    // * 10000 = 1250, which becomes 12.5.
    auto share = [&](int company) { return Floor(sheet.number(sheet::AnnualUnitsSold, valueColumn(company)) / total * 100 * 100) / 100; };
    for (int company = 1; company <= CompanyCount; ++company) sheet.setNumber(sheet::MarketShare, valueColumn(company), share(company));
    // The player's statement gets the same share that is written into the sheet.
    game.playerStatement.setNumber(statement::MarketShare.row, statement::MarketShare.col, share(PlayerCompany));
}

// The year-earlier basis is the column of the month after the played one, which still holds what
// was recorded eleven turns ago.
void companyUnitsUpdate(Game& game) {
    ensureReportTables(game);
    Grid& grid = game.report.companyUnits;
    const Dashboard& panel = game.panel;
    int played = static_cast<int>(captionNumber(panel.playedMonth));
    int current = static_cast<int>(captionNumber(panel.currentMonth));
    double year = captionNumber(panel.yearNumber);

    // This must run before MonthUnits is overwritten: last turn's units become the previous-month
    // basis.
    for (int i = 1; i <= CompanyCount; ++i) grid.setText(i, units::VersusPreviousMonth, grid.text(i, units::MonthUnits));
    for (int i = 1; i <= CompanyCount; ++i) {
        const Grid& models = game.modelTable(i);
        double month = 0, yearBefore = 0;
        for (int row = 1; row < models.rows(); ++row) {
            month += models.number(row, model::monthUnits(played));
            yearBefore += models.number(row, model::monthUnits(current));
        }
        // A month without sales counts as one car, so the next month has a basis to compare with.
        grid.setNumber(i, units::MonthUnits, month == 0 ? 1 : month);
        grid.setNumber(i, units::VersusYearBefore, yearBefore);
    }
    for (int i = 1; i <= CompanyCount; ++i) {
        double month = grid.number(i, units::MonthUnits);
        // In year 1 the year-before column always shows dashes. Later, a zero basis leaves the raw
        // 0 from the earlier write.
        if (year > 1) {
            double basis = grid.number(i, units::VersusYearBefore);
            if (basis != 0) grid.setText(i, units::VersusYearBefore, percentText(month, basis));
        } else {
            grid.setText(i, units::VersusYearBefore, dashText);
        }
        double previous = grid.number(i, units::VersusPreviousMonth);
        // A zero basis leaves the copied number in place instead of a percentage.
        if (previous != 0) grid.setText(i, units::VersusPreviousMonth, percentText(month, previous));
        // The first played month of the game has no previous month, so dashes replace whatever was
        // computed.
        if (year == 1 && current == 2) grid.setText(i, units::VersusPreviousMonth, dashText);
    }
}

void yearEndResultsFill(Game& game) {
    // Runs only in the turn whose current-month caption is 1, that is, the turn that played
    // December.
    if (captionNumber(game.panel.currentMonth) != 1) return;
    ensureReportTables(game);
    Grid& grid = game.report.yearEndResults;
    // The order of these rows gives columns 1 to 9 of the year-end grid.
    static constexpr int rows[] = {sheet::TotalIncomeYtd, sheet::OperatingProfitYtd, sheet::OrdinaryProfitYtd,
                                   sheet::NetProfitYtd,   sheet::AnnualUnitsSold,    sheet::MarketShare,
                                   sheet::ReturnOnEquity, sheet::ReturnOnAssets,     sheet::ProfitMargin};
    for (int i = 1; i <= CompanyCount; ++i) grid.setText(i, yearend::CompanyName, game.sheet.text(sheet::CompanyName, valueColumn(i)));
    for (int i = 1; i <= CompanyCount; ++i)
        for (int k = 0; k < static_cast<int>(std::size(rows)); ++k) grid.setText(i, k + 1, game.sheet.text(rows[k], valueColumn(i)));
}

void companyComparisonRefresh(Game& game) {
    Grid& grid = game.companyComparison;
    const Grid& sheet = game.sheet;
    // Manager names live in the text column; every other sheet row is read from the value column.
    auto isManagerName = [](int row) {
        return row == sheet::SalesManagerName || row == sheet::BrandManagerName || row == sheet::ProductionManagerName ||
               row == sheet::TechManagerName || row == sheet::FinanceManagerName || row == sheet::F1ManagerName;
    };
    for (int i = 1; i <= CompanyCount; ++i)
        for (int j = 1; j <= comparison::LastSheetRow; ++j)
            grid.setText(comparison::companyRow(i), j, sheet.text(j, isManagerName(j) ? textColumn(i) : valueColumn(i)));
    // Row 1 carries each sheet row's name from column 0, and column 0 carries the company names.
    for (int j = 1; j <= comparison::LastSheetRow; ++j) grid.setText(comparison::RowNameRow, j, sheet.text(j, 0));
    for (int i = 1; i <= CompanyCount; ++i) grid.setText(comparison::companyRow(i), 0, sheet.text(sheet::CompanyName, valueColumn(i)));
}

}  // namespace gh
