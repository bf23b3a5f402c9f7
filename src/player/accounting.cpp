// The player's books: the fiscal year to date and the balance in company 1's column of the sheet,
// and the cash on the panel. The cash exists twice: the panel's copy is what the player owns and
// spends; the sheet's is reset from it each month and then books the material cost with the
// difficulty alone, so the two drift apart whenever the scale merit or the material price is not 1.
#include "core/mathutil.h"
#include "player/player_month.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr int P = valueColumn(PlayerCompany);
constexpr double OtherCostPerModel = 20;  // 億円 a year, and as much again for the company itself
constexpr double TaxRate = 0.4;

}  // namespace

int modelsOnSale(const Game& game) {
    const Grid& models = game.modelTable(PlayerCompany);
    int count = 0;
    for (int row = 1; row < models.rows(); ++row)
        if (models.number(row, model::Freshness) != 0) ++count;
    return count;
}

double monthRevenue(const Grid& models, int row, int playedMonth) {
    return Floor(models.number(row, model::monthUnits(playedMonth)) * models.number(row, model::Price) / 10000);
}

double monthlyInterest(double amount, double ratePercent) { return Floor(amount * ratePercent / 100 / 12); }

std::array<std::string, 8> annualCostRates(const Game& game) {
    const Grid& s = game.sheet;
    const Grid& staff = game.staffList(PlayerCompany);
    const Grid& models = game.modelTable(PlayerCompany);
    double salaries = 0;
    for (int row = 1; row < staff.rows(); ++row) salaries += staff.number(row, person::Salary);
    double advertising = 0;
    for (int row = 1; row < models.rows(); ++row) advertising += models.number(row, model::AdBudget);
    double technology = Floor(s.number(sheet::EngineerCount, P) * 1000 / 10000) + s.number(sheet::ResearchExpense, P);
    double league = Floor(s.number(sheet::F1EngineerCount, P) * 1500 / 10000) + s.number(sheet::F1Funds, P);
    return {cellText(salaries),
            s.text(sheet::StoreExpense, P),
            s.text(sheet::BrandExpense, P),
            cellText(advertising),
            s.text(sheet::ProductionCost, P),
            cellText(technology),
            cellText(league),
            cellText((modelsOnSale(game) + 1) * OtherCostPerModel)};
}

double monthlyCharge(const std::array<std::string, 8>& rates) {
    double sum = 0;
    for (const auto& rate : rates) sum += captionNumber(rate);
    return Floor(sum / 12);
}

// The January turn restarts the year and pays the closed year's tax; the October turn sets the
// borrowing limit; the December turn closes the year (a new game's first turn is one). Each place
// books the material cost with its own factors, multiplied in its own order, because the truncation
// of each figure depends on it.
void keepAccounts(Game& game, const Calendar& calendar, const PlayerMonth& month) {
    Grid& s = game.sheet;
    Dashboard& panel = game.panel;
    const Grid& models = game.modelTable(PlayerCompany);
    const int playedCol = model::monthUnits(calendar.playedMonth);
    const bool newYear = calendar.currentMonth == 2;
    const bool closing = calendar.currentMonth == 1;
    const double dmm = month.difficultyMaterialMultiplier;
    const double merit = month.scaleMerit;
    const double materialIndex = game.materialPriceIndexCopy;
    auto v = [&](int row) { return s.number(row, P); };
    auto set = [&](int row, double x) { s.setNumber(row, P, x); };
    auto reset = [&](int row) {
        if (newYear) s.setText(row, P, "0");
    };
    auto materialCost = [&](int row) { return models.number(row, model::UnitCost) * models.number(row, playedCol); };

    reset(sheet::RevenueYtd);
    for (int row = 1; row < models.rows(); ++row)
        set(sheet::RevenueYtd, v(sheet::RevenueYtd) + monthRevenue(models, row, calendar.playedMonth));
    reset(sheet::InterestIncomeYtd);
    s.setText(sheet::Cash, P, panel.cash);
    set(sheet::InterestIncomeYtd, v(sheet::InterestIncomeYtd) + monthlyInterest(v(sheet::Cash), v(sheet::OfficialDiscountRate)));
    set(sheet::TotalIncomeYtd, v(sheet::RevenueYtd) + v(sheet::InterestIncomeYtd));
    reset(sheet::MaterialCostYtd);
    for (int row = 1; row < models.rows(); ++row)
        set(sheet::MaterialCostYtd, v(sheet::MaterialCostYtd) + Floor(materialCost(row) * dmm * merit * materialIndex / 10000));
    reset(sheet::InterestPaidYtd);
    set(sheet::InterestPaidYtd, v(sheet::InterestPaidYtd) + monthlyInterest(v(sheet::TotalDebt), v(sheet::InterestRate)));

    auto rates = annualCostRates(game);
    for (int i = 0; i < 8; ++i) s.setText(sheet::AnnualPersonnelCost + i, P, rates[i]);
    const double charge = monthlyCharge(rates);
    reset(sheet::ExpensesYtd);
    set(sheet::ExpensesYtd, v(sheet::ExpensesYtd) + charge);
    set(sheet::OperatingProfitYtd, v(sheet::RevenueYtd) - v(sheet::MaterialCostYtd) - v(sheet::ExpensesYtd));
    set(sheet::TotalSpendingYtd, v(sheet::MaterialCostYtd) + v(sheet::ExpensesYtd) + v(sheet::InterestPaidYtd));
    set(sheet::OrdinaryProfitYtd, v(sheet::TotalIncomeYtd) - v(sheet::TotalSpendingYtd));

    double monthProfit = 0;
    for (int row = 1; row < models.rows(); ++row) {
        double revenue = monthRevenue(models, row, calendar.playedMonth);
        panel.cash = cellText(captionNumber(panel.cash) + revenue -
                              Floor(materialCost(row) * merit * materialIndex * dmm / 10000));
        set(sheet::Cash, v(sheet::Cash) + revenue - Floor(dmm * materialCost(row) / 10000));
        monthProfit = monthProfit + revenue - Floor(dmm * materialCost(row) / 10000);
    }
    // The month's interest on the sheet's cash as the sales left it, less the interest on the debt and
    // the month's charge; the profit line takes it on the cash as it stands after the booking.
    auto settle = [&](double amount) {
        return amount + monthlyInterest(v(sheet::Cash), v(sheet::OfficialDiscountRate)) -
               monthlyInterest(v(sheet::TotalDebt), v(sheet::InterestRate)) - charge;
    };
    panel.cash = cellText(settle(captionNumber(panel.cash)));
    set(sheet::Cash, settle(v(sheet::Cash)));
    // The profit line is the sales margin with the sheet's interest and charge, not the cash change.
    double profit = settle(monthProfit);
    game.log("今月は" + cellText(profit) + "億円の利益がでました。");

    if (newYear) {
        set(sheet::Cash, v(sheet::Cash) - v(sheet::TaxYtd));
        panel.cash = cellText(captionNumber(panel.cash) - v(sheet::TaxYtd));
        game.log("税金" + s.text(sheet::TaxYtd, P) + "億円が支払われました。");
    }
    double ordinary = v(sheet::OrdinaryProfitYtd);
    set(sheet::TaxYtd, ordinary < 0 ? 0 : Floor(ordinary * TaxRate));
    if (calendar.currentMonth == 11) {
        set(sheet::BorrowingLimit, v(sheet::OperatingProfitYtd) * 5 + v(sheet::Capital) * 4);
        panel.borrowingLimit = s.text(sheet::BorrowingLimit, P);
    }
    set(sheet::NetProfitYtd, ordinary < 0 ? ordinary : Floor(ordinary * (1 - TaxRate)));
    if (closing) set(sheet::Capital, v(sheet::Capital) + v(sheet::NetProfitYtd));
    s.setText(sheet::Liabilities, P, s.text(sheet::TotalDebt, P));
    set(sheet::Assets, v(sheet::Capital) + v(sheet::Liabilities));
    set(sheet::ModelCount, modelsOnSale(game));
    set(sheet::StaffCount, game.staffList(PlayerCompany).rows() - 1);
    double units = 0;
    for (int row = 1; row < models.rows(); ++row) units += models.number(row, model::AnnualUnits);
    set(sheet::AnnualUnitsSold, units);
    set(sheet::MarketShare, Floor(v(sheet::AnnualUnitsSold) / 10000000 * 10000) / 100);
    if (closing) {
        // A ratio without a divisor keeps its previous value.
        if (v(sheet::Capital) != 0)
            set(sheet::ReturnOnEquity, Floor(v(sheet::NetProfitYtd) / v(sheet::Capital) * 100 * 10) / 10);
        if (v(sheet::Assets) != 0)
            set(sheet::ReturnOnAssets, Floor(v(sheet::NetProfitYtd) / v(sheet::Assets) * 100 * 10) / 10);
        if (v(sheet::TotalIncomeYtd) != 0)
            set(sheet::ProfitMargin, Floor(v(sheet::OrdinaryProfitYtd) / v(sheet::TotalIncomeYtd) * 100 * 10) / 10);
    }
}

}  // namespace gh
