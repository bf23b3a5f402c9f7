// A rival grows where it ran into its limits, then books the month: the fiscal year to date, the
// annual cost rates and the cash; on the turn that plays December it closes the year. Rivals spend
// without looking at their cash: a negative balance is met by the loans of later phases.
#include "core/mathutil.h"
#include "player/player_month.h"
#include "rivals/rival_month.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr double CapacityStep = 3, CapacityCost = 300;
constexpr double StoreStep = 200, SalespersonStep = 2000, NetworkCost = 200;
constexpr double OtherCostPerRow = 20;  // 億円 a year per model-table row, the header row included
constexpr double TaxRate = 0.4, NetRate = 0.6;
constexpr int JanuaryTurn = 2, DecemberTurn = 1;

class Books {
public:
    Books(Game& game, const RivalMonth& month) : s_(game.sheet), col_(month.col) {}
    double operator[](int row) const { return s_.number(row, col_); }
    void set(int row, double value) { s_.setNumber(row, col_, value); }
    void add(int row, double amount) { set(row, (*this)[row] + amount); }

private:
    Grid& s_;
    int col_;
};

double monthMaterialCost(const Grid& models, int row, int playedMonth, const RivalMonth& month, double materialIndex) {
    return Floor(models.number(row, model::UnitCost) * models.number(row, model::monthUnits(playedMonth)) *
                 month.scaleMerit * materialIndex / 10000);
}

double monthlyChargeOf(const Books& books) {
    double sum = 0;
    for (int row = sheet::AnnualPersonnelCost; row <= sheet::AnnualOtherCost; ++row) sum += books[row];
    return Floor(sum / 12);
}

}  // namespace

void growRival(Game& game, const RivalMonth& month) {
    Books books(game, month);
    if (month.monthDemandUnits >= books[sheet::ProductionCapacity] * 10000 / 12) {
        books.add(sheet::ProductionCapacity, CapacityStep);
        books.add(sheet::Cash, -CapacityCost);
    }
    if (month.networkRatio < month.profile.networkThreshold) {
        books.add(sheet::StoreCount, StoreStep);
        books.add(sheet::SalespersonCount, SalespersonStep);
        books.add(sheet::Cash, -NetworkCost);
    }
}

// The year-to-date rows restart on the turn that plays January. Interest received is booked on the
// cash before the month's sales and credited on the cash after them, as the books always have.
void keepRivalAccounts(Game& game, const RivalMonth& month) {
    Books books(game, month);
    const Grid& models = game.modelTable(month.company);
    const Grid& staff = game.staffList(month.company);
    const double materialIndex = game.materialPriceIndexCopy;
    const int played = month.playedMonth;
    const int modelRows = models.rows();
    auto restart = [&](int row) {
        if (month.currentMonth == JanuaryTurn) books.set(row, 0);
    };

    restart(sheet::RevenueYtd);
    for (int row = 1; row < modelRows; ++row) books.add(sheet::RevenueYtd, monthRevenue(models, row, played));
    restart(sheet::InterestIncomeYtd);
    books.add(sheet::InterestIncomeYtd, monthlyInterest(books[sheet::Cash], books[sheet::OfficialDiscountRate]));
    books.set(sheet::TotalIncomeYtd, books[sheet::RevenueYtd] + books[sheet::InterestIncomeYtd]);
    restart(sheet::MaterialCostYtd);
    for (int row = 1; row < modelRows; ++row)
        books.add(sheet::MaterialCostYtd, monthMaterialCost(models, row, played, month, materialIndex));
    restart(sheet::InterestPaidYtd);
    books.add(sheet::InterestPaidYtd, monthlyInterest(books[sheet::TotalDebt], books[sheet::InterestRate]));

    books.set(sheet::AnnualPersonnelCost, 0);
    for (int row = 1; row < staff.rows(); ++row)
        books.add(sheet::AnnualPersonnelCost, staff.number(row, person::Salary));
    books.set(sheet::AnnualStoreCost, books[sheet::StoreExpense]);
    books.set(sheet::AnnualBrandCost, books[sheet::BrandExpense]);
    books.set(sheet::AnnualAdCost, 0);
    for (int row = 1; row < modelRows; ++row) books.add(sheet::AnnualAdCost, models.number(row, model::AdBudget));
    books.set(sheet::AnnualProductionCost, books[sheet::ProductionCost]);
    books.set(sheet::AnnualTechCost, Floor(books[sheet::EngineerCount] * 1000 / 10000) + books[sheet::ResearchExpense]);
    books.set(sheet::AnnualF1Cost, Floor(books[sheet::F1EngineerCount] * 1500 / 10000) + books[sheet::F1Funds]);
    books.set(sheet::AnnualOtherCost, modelRows * OtherCostPerRow);

    restart(sheet::ExpensesYtd);
    books.add(sheet::ExpensesYtd, monthlyChargeOf(books));
    books.set(sheet::OperatingProfitYtd,
              books[sheet::RevenueYtd] - books[sheet::MaterialCostYtd] - books[sheet::ExpensesYtd]);
    books.set(sheet::TotalSpendingYtd,
              books[sheet::MaterialCostYtd] + books[sheet::ExpensesYtd] + books[sheet::InterestPaidYtd]);
    books.set(sheet::OrdinaryProfitYtd, books[sheet::TotalIncomeYtd] - books[sheet::TotalSpendingYtd]);

    for (int row = 1; row < modelRows; ++row)
        books.set(sheet::Cash, books[sheet::Cash] + monthRevenue(models, row, played) -
                                   monthMaterialCost(models, row, played, month, materialIndex));
    const double cash = books[sheet::Cash];
    books.set(sheet::Cash, cash + monthlyInterest(cash, books[sheet::OfficialDiscountRate]) -
                               monthlyInterest(books[sheet::TotalDebt], books[sheet::InterestRate]) -
                               monthlyChargeOf(books));
    // The tax of the year closed last turn.
    if (month.currentMonth == JanuaryTurn) books.add(sheet::Cash, -books[sheet::TaxYtd]);
}

// Tax and net profit accrue monthly; the December turn adds the year's net profit to the capital
// and computes the year's ratios. A ratio over a capital or assets of zero keeps its last value.
void closeRivalYear(Game& game, const RivalMonth& month) {
    Books books(game, month);
    const double ordinary = books[sheet::OrdinaryProfitYtd];
    books.set(sheet::TaxYtd, ordinary < 0 ? 0 : Floor(ordinary * TaxRate));
    books.set(sheet::NetProfitYtd, ordinary < 0 ? ordinary : Floor(ordinary * NetRate));
    const bool closing = month.currentMonth == DecemberTurn;
    if (closing) books.add(sheet::Capital, books[sheet::NetProfitYtd]);
    books.set(sheet::Liabilities, books[sheet::TotalDebt]);
    books.set(sheet::Assets, books[sheet::Capital] + books[sheet::Liabilities]);

    const Grid& models = game.modelTable(month.company);
    books.set(sheet::ModelCount, models.rows() - 1);
    books.set(sheet::StaffCount, game.staffList(month.company).rows() - 1);
    books.set(sheet::AnnualUnitsSold, 0);
    for (int row = 1, rows = models.rows(); row < rows; ++row)
        books.add(sheet::AnnualUnitsSold, models.number(row, model::AnnualUnits));
    // A share of a notional market of ten million cars, until the turn's end replaces it.
    books.set(sheet::MarketShare, Floor(books[sheet::AnnualUnitsSold] / 10000000 * 10000) / 100);

    if (!closing) return;
    auto percent = [](double part, double whole) { return Floor(part / whole * 100 * 10) / 10; };
    if (books[sheet::Capital] != 0)
        books.set(sheet::ReturnOnEquity, percent(books[sheet::NetProfitYtd], books[sheet::Capital]));
    if (books[sheet::Assets] != 0)
        books.set(sheet::ReturnOnAssets, percent(books[sheet::NetProfitYtd], books[sheet::Assets]));
    if (books[sheet::TotalIncomeYtd] != 0)
        books.set(sheet::ProfitMargin, percent(books[sheet::OrdinaryProfitYtd], books[sheet::TotalIncomeYtd]));
}

}  // namespace gh
