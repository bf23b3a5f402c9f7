// A rival never chooses its managers: its posts go to fixed ranks of its staff list every month.
// Its budgets follow its income of the year so far, and a low cash balance gets an automatic loan.
#include "core/mathutil.h"
#include "rivals/rival_month.h"
#include "talent/person.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr double LoanThreshold = 1000, LoanAmount = 1000;
constexpr int OctoberTurn = 11;

}  // namespace

// A post whose rank the staff list does not reach stays empty, as a retirement leaves it.
void assignRivalPosts(Game& game, const RivalMonth& month) {
    Grid& s = game.sheet;
    const Grid& staff = game.staffList(month.company);
    for (std::size_t post = 0; post < sheet::RivalPosts.size(); ++post) {
        const int row = month.profile.postMap[post];
        const bool filled = row < staff.rows();
        s.setText(sheet::RivalPosts[post].nameRow, month.col + 1, filled ? staff.text(row, person::PersonName) : "");
        s.setText(sheet::RivalPosts[post].abilityRow, month.col, filled ? staff.text(row, person::Ability) : "0");
    }
}

// Income of exactly nothing leaves budgets, loan and limit alone; any other income, even a loss,
// sets them from the year's average month.
void setRivalBudgets(Game& game, const RivalMonth& month) {
    Grid& s = game.sheet;
    const int c = month.col;
    const RivalProfile& p = month.profile;
    const double income = s.number(sheet::TotalIncomeYtd, c);
    if (income == 0) return;
    const double m = month.playedMonth;
    const double power = s.number(sheet::BrandPower, c);
    s.setNumber(sheet::BrandExpense, c, Floor(power * power / 10 + p.brandAddend));
    s.setNumber(sheet::ResearchExpense, c, Floor(income / m / 100 * p.researchFactor) * 20 + 50);
    s.setNumber(sheet::EngineerCount, c, Floor(income / m / 100 * p.researchFactor) * 100 + 250);
    if (s.number(sheet::Cash, c) < LoanThreshold) {
        s.setNumber(sheet::Cash, c, s.number(sheet::Cash, c) + LoanAmount);
        s.setNumber(sheet::Liabilities, c, s.number(sheet::Liabilities, c) + LoanAmount);
        s.setNumber(sheet::TotalDebt, c, s.number(sheet::TotalDebt, c) + LoanAmount);
    }
    if (month.currentMonth == OctoberTurn)
        s.setNumber(sheet::BorrowingLimit, c,
                    s.number(sheet::OperatingProfitYtd, c) * p.borrowingProfitFactor + s.number(sheet::Capital, c) * 4);
    s.setNumber(sheet::F1Funds, c, Floor(income / m / 100 / 2 * p.f1BudgetFactor) * 10);
    s.setNumber(sheet::F1EngineerCount, c, Floor(income / m / 150 / 2 * p.f1BudgetFactor) * 20);
}

}  // namespace gh
