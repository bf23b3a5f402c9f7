// At the start of a year each weak rival is either restructured (four times in five) or merged into
// another company.
#include <array>

#include "core/game.h"
#include "core/mathutil.h"
#include "market/world_phases.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr int YearStartMonth = 1;          // the turn that plays December closes the year
constexpr double WeakCapital = 500;        // 億円
constexpr float RestructuringChance = 0.8f;
constexpr double NewCapital = 3000, NewDebt = 6000;
constexpr double TechnologyTransfer = 200;
constexpr double RoaPenalty = 100;
constexpr double NetworkShrink = 1.5;
constexpr double ThinMargin = 60;  // 万円 a car: models at or below it are dropped

void clearPosts(Grid& s, int company) {
    for (const sheet::ManagerPostRows& post : sheet::RivalPosts) {
        s.setText(post.nameRow, textColumn(company), "");
        s.setNumber(post.abilityRow, valueColumn(company), 0);
    }
}

void dropThinModels(Grid& models) {
    for (int row = models.rows() - 1; row >= 1; --row)
        if (models.number(row, model::Price) - models.number(row, model::UnitCost) <= ThinMargin) models.removeRow(row);
}

}  // namespace

// Each company is tested when the pass reaches it, so a merger earlier in the pass (which adds to
// its acquirer's capital) can take a later company out of the weak ones. Failed rivals draw nothing.
void handleWeakRivals(Game& game, TurnHost& host, int currentMonth) {
    if (currentMonth != YearStartMonth) return;
    for (int company = 2; company <= CompanyCount; ++company) {
        if (game.sheet.number(sheet::Capital, valueColumn(company)) >= WeakCapital) continue;
        if (isFailed(game, company)) continue;
        if (game.random.next() < RestructuringChance)
            restructure(game, host, company);
        else
            merge(game, host, company);
    }
}

// A new balance sheet, technology from outside, a smaller network and factory, empty posts, only the
// models with a margin, and half the salaries; then some of the staff leave. Cash stays as it was.
void restructure(Game& game, TurnHost& host, int company) {
    Grid& s = game.sheet;
    const int c = valueColumn(company);
    clearPosts(s, company);
    s.setNumber(sheet::StoreCount, c, Floor(s.number(sheet::StoreCount, c) / NetworkShrink / 100) * 100);
    s.setNumber(sheet::SalespersonCount, c, Floor(s.number(sheet::SalespersonCount, c) / NetworkShrink / 1000) * 1000);
    s.setNumber(sheet::ProductionCapacity, c, Floor(s.number(sheet::ProductionCapacity, c) / NetworkShrink));
    s.setNumber(sheet::Capital, c, NewCapital);
    s.setNumber(sheet::TotalDebt, c, NewDebt);
    s.setNumber(sheet::Liabilities, c, NewDebt);
    s.setNumber(sheet::TechLevel, c, s.number(sheet::TechLevel, c) + TechnologyTransfer);
    s.setNumber(sheet::CumulativeRoa, c, s.number(sheet::CumulativeRoa, c) - RoaPenalty);
    game.log(s.text(sheet::CompanyName, c) + "が破綻しました。負債減額、資本注入、技術導入、車種選別、人員整理をして再生します。");

    dropThinModels(game.modelTable(company));
    Grid& staff = game.staffList(company);
    for (int row = 1; row < staff.rows(); ++row)
        staff.setNumber(row, person::Salary, Floor(staff.number(row, person::Salary) / 2));
    staffDepartures(game, host, company);
}

}  // namespace gh
