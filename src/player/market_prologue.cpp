// Rules of the player's month that act on every company and on the share market.
#include "core/mathutil.h"
#include "player/player_month.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {
constexpr double LargeDebtRepayment = 5000;
constexpr double OtherCostPerModel = 20;  // 億円 a year
}  // namespace

// A company rich in cash and in debt repays a fixed slice each month. For the player this touches
// only the sheet's copy: the panel's cash and debt stay, and the next turn's copy restores the debt.
void repayLargeDebts(Game& game) {
    Grid& s = game.sheet;
    for (int company = 1; company <= CompanyCount; ++company) {
        int c = valueColumn(company);
        if (s.number(sheet::Cash, c) > LargeDebtRepayment && s.number(sheet::Liabilities, c) > LargeDebtRepayment) {
            s.setNumber(sheet::Cash, c, s.number(sheet::Cash, c) - LargeDebtRepayment);
            s.setNumber(sheet::Liabilities, c, s.number(sheet::Liabilities, c) - LargeDebtRepayment);
            s.setNumber(sheet::TotalDebt, c, s.number(sheet::TotalDebt, c) - LargeDebtRepayment);
        }
    }
}

int monthBefore(int month) { return month - 1 == 0 ? 12 : month - 1; }

// The non-material cost of a car: the company's fixed costs and interest spread over all its cars of
// the month before, plus the model's own advertising and other cost spread over its own cars. A
// company or a model without cars that month keeps its figures ("" until first costed).
void costUnitOverheads(Game& game, int previousMonth) {
    const Grid& s = game.sheet;
    const int unitsCol = model::monthUnits(previousMonth);
    for (int company = 1; company <= CompanyCount; ++company) {
        int c = valueColumn(company);
        double fixedCosts = s.number(sheet::AnnualPersonnelCost, c) + s.number(sheet::AnnualStoreCost, c) +
                            s.number(sheet::AnnualBrandCost, c) + s.number(sheet::AnnualProductionCost, c) +
                            s.number(sheet::AnnualTechCost, c) + s.number(sheet::AnnualF1Cost, c);
        double monthlyFixed =
            Floor((s.number(sheet::Liabilities, c) * s.number(sheet::InterestRate, c) / 100 + fixedCosts) / 12 * 100) / 100;

        Grid& models = game.modelTable(company);
        double units = 0;
        for (int row = 1; row < models.rows(); ++row) units += models.number(row, unitsCol);
        if (units == 0) continue;

        double fixedPerCar = Floor(monthlyFixed / units * 10000 * 10) / 10;  // 万円
        for (int row = 1; row < models.rows(); ++row) {
            double modelUnits = models.number(row, unitsCol);
            if (modelUnits == 0) continue;
            double ownCost = (models.number(row, model::AdBudget) + OtherCostPerModel) * 10000 / 12 / modelUnits;
            models.setNumber(row, model::UnitOverhead, Floor((fixedPerCar + ownCost) * 100) / 100);
        }
    }
}

// Each listed share moves up to 10 % either way (plus one yen, so no price sticks at 0), gains 2 % at
// the turn of the year, and is quoted in tens from 1000 on. The walk waits until the market has been
// seeded; an empty price cell still takes its draw, so the later draws stay in step.
void walkSharePrices(Game& game, const Calendar& calendar) {
    Grid& s = game.sheet;
    if (s.isEmpty(sheet::SharePrice, 2)) return;
    for (int stock = 1; stock <= sheet::ListedStocks; ++stock) {
        float r = game.random.next();
        if (s.isEmpty(sheet::SharePrice, stock)) continue;
        double price = Floor(s.number(sheet::SharePrice, stock) * (1.1 - r * 0.2)) + 1;
        s.setNumber(sheet::SharePrice, stock, price);
        if (calendar.currentMonth == 1) {
            price = Floor(s.number(sheet::SharePrice, stock) * 1.02);
            s.setNumber(sheet::SharePrice, stock, price);
        }
        if (s.number(sheet::SharePrice, stock) >= 1000) {
            price = Floor(s.number(sheet::SharePrice, stock) / 10) * 10;
            s.setNumber(sheet::SharePrice, stock, price);
        }
    }
}

}  // namespace gh
