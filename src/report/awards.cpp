/*
 * Draws the report's yearly awards. Each award fills the shared work table `awardScratch` with
 * candidates from row 1 on: a name, a score and a company name. The score is a random draw scaled
 * by the candidate's ability, or by the model's popularity for cars. The table is then sorted by
 * score, highest first, and row 1 or the first rows are read. The work table is reused by all
 * three awards, so each one resizes or resets it before writing. Every candidate takes exactly one
 * draw, in the order the candidates are written.
 */
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "report/company_name.h"
#include "report/report_fill.h"
#include "talent/person.h"
#include "turn/display_tables.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

// The sheet rows of one department's manager name and ability; the name is read from a company's
// text column and the ability from its value column.
struct AwardDepartment {
    int managerNameRow;
    int managerAbilityRow;
};
// In the order their awards are drawn and shown: 店舗, ブランド, 生産, 技術, 金融, Ｆ１.
constexpr AwardDepartment awardDepartments[] = {
    {sheet::SalesManagerName, sheet::SalesManagerAbility},
    {sheet::BrandManagerName, sheet::BrandManagerAbility},
    {sheet::ProductionManagerName, sheet::ProductionManagerAbility},
    {sheet::TechManagerName, sheet::TechManagerAbility},
    {sheet::FinanceManagerName, sheet::FinanceManagerAbility},
    {sheet::F1ManagerName, sheet::F1ManagerAbility},
};

constexpr int CandidatesPerCompany = 5;
// Row 0, then room for up to five candidates from every company.
constexpr int BestPersonRows = 1 + CandidatesPerCompany * CompanyCount;
constexpr int CarAwardPlaces = 4;
// Left in every car place that no candidate reaches.
constexpr char NoWinningCar[] = "受賞車なし";
// Only a model launched or changed within about the last year is still this fresh.
constexpr double CarAwardFreshness = 0.7;

// A score weighted by ability: from 0 up to, never reaching, the ability.
double awardScore(double ability, float draw) { return Floor(ability * static_cast<double>(draw)); }

// Writes one candidate into a row of the work table; the draw comes between the name and the
// ability, as the awards take them.
void writeCandidate(Game& game, int row, const std::string& name, const Grid& source, int abilityRow,
                    int abilityCol, int company) {
    Grid& scratch = game.report.awardScratch;
    scratch.setText(row, awardscratch::Name, name);
    // Drawn after the name is written and before the company name, so each candidate consumes one
    // draw in company order.
    const float draw = game.random.next();
    scratch.setNumber(row, awardscratch::Score, awardScore(source.number(abilityRow, abilityCol), draw));
    scratch.setText(row, awardscratch::CompanyName, reportCompanyName(game, company));
}

}  // namespace

void departmentAwards(Game& game) {
    Grid& scratch = game.report.awardScratch;
    for (std::size_t d = 0; d < std::size(awardDepartments); ++d) {
        const AwardDepartment& department = awardDepartments[d];
        // One row per company, all rewritten for every department, so the previous department's
        // rows never survive.
        scratch.setRows(1 + CompanyCount);
        for (int company = 1; company <= CompanyCount; ++company)
            writeCandidate(game, company, game.sheet.text(department.managerNameRow, textColumn(company)), game.sheet,
                           department.managerAbilityRow, valueColumn(company), company);
        scratch.sortByColumn(awardscratch::Score, SortOrder::NumericDescending);
        // Row 1 is the highest score after the descending sort.
        game.report.departmentWinners[d] =
            scratch.text(1, awardscratch::Name) + "(" + scratch.text(1, awardscratch::CompanyName) + ")";
    }
}

void bestPersonAward(Game& game) {
    Grid& scratch = game.report.awardScratch;
    // The rows past the last candidate start empty, so a department award's leftovers never win.
    scratch.setRows(1);
    scratch.setRows(BestPersonRows);
    int candidate = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& staff = game.staffList(company);
        // Rows minus the header row; a list with at most five persons puts all of them forward,
        // one with only its header puts none.
        const int shown = std::min(CandidatesPerCompany, staff.rows() - 1);
        for (int row = 1; row <= shown; ++row)
            writeCandidate(game, ++candidate, staff.text(row, person::PersonName), staff, row, person::Ability, company);
    }
    scratch.sortByColumn(awardscratch::Score, SortOrder::NumericDescending);
    game.report.bestPerson = scratch.text(1, awardscratch::Name);
    game.report.bestPersonCompany = scratch.text(1, awardscratch::CompanyName);
}

void carOfTheYearAward(Game& game) {
    if (captionNumber(game.panel.currentMonth) != 2) return;
    ReportTables& report = game.report;
    // Reset first, so places beyond the number of fresh models show no winner and no company.
    report.carOfTheYear.fill(NoWinningCar);
    report.carOfTheYearCompany.fill("");
    Grid& scratch = report.awardScratch;
    // Only row 0 is kept; each fresh model is then appended as a new row.
    scratch.setRows(1);
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& models = game.modelTable(company);
        for (int row = model::FirstRow; row < models.rows(); ++row) {
            // The negated test also skips a freshness that fails to compare, not only one at or
            // below the limit.
            if (!(models.number(row, model::Freshness) > CarAwardFreshness)) continue;
            scratch.addRow();
            const int last = scratch.rows() - 1;
            scratch.setText(last, awardscratch::Name, models.text(row, model::ModelName));
            const float draw = game.random.next();
            scratch.setNumber(last, awardscratch::Score,
                              Floor(models.number(row, model::Popularity) * static_cast<double>(draw) * 10) / 10);
            scratch.setText(last, awardscratch::CompanyName, reportCompanyName(game, company));
        }
    }
    scratch.sortByColumn(awardscratch::Score, SortOrder::NumericDescending);
    // Stops early when there are fewer than four candidates, as rows minus one counts them.
    for (int place = 1; place <= CarAwardPlaces && place < scratch.rows(); ++place) {
        report.carOfTheYear[place - 1] = scratch.text(place, awardscratch::Name);
        report.carOfTheYearCompany[place - 1] = scratch.text(place, awardscratch::CompanyName);
    }
}

}  // namespace gh
