// Every company's departments drift a little each month: staff abilities move toward their
// managers', costs follow the size of the company, technology grows from research, and the interest
// rate follows the finance manager and the debt. The player's column is updated like the others and
// lasts until the next turn copies the panel over it.
#include "core/mathutil.h"
#include "core/numtext.h"
#include "rivals/rival_month.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr double RateCap = 15;
constexpr double RateAfterNegative = 10;

// One point toward the manager. An ability equal to the manager's goes down and back up.
void abilityStep(Grid& s, int row, int col, double managerAbility) {
    if (s.number(row, col) >= managerAbility) s.setNumber(row, col, s.number(row, col) - 1);
    if (s.number(row, col) < managerAbility) s.setNumber(row, col, s.number(row, col) + 1);
}

// Run by the turn that plays December: brand power falls toward its manager, and rises toward him
// only while the brand budget covers BrandPower^2 / 10.
void brandYearRule(Grid& s, int c) {
    auto power = [&] { return s.number(sheet::BrandPower, c); };
    auto manager = [&] { return s.number(sheet::BrandManagerAbility, c); };
    auto covered = [&] { return s.number(sheet::BrandExpense, c) >= power() * power() / 10; };
    if (power() >= manager()) s.setNumber(sheet::BrandPower, c, power() - 1);
    if (!covered()) s.setNumber(sheet::BrandPower, c, power() - 1);
    if (covered() && power() < manager()) s.setNumber(sheet::BrandPower, c, power() + 1);
    if (covered() && power() < manager() && manager() > 90) s.setNumber(sheet::BrandPower, c, power() + 1);
}

void techGrowth(Grid& s, int c) {
    double research = s.number(sheet::ResearchExpense, c);
    double engineers = s.number(sheet::EngineerCount, c);
    if (research < 0 || engineers < 0) return;
    double engineerAbility = s.number(sheet::EngineerAbility, c + 1);
    double growth = Floor(SafeSqrt(engineerAbility * (engineers / 4 + research) / 2500));
    s.setNumber(sheet::TechLevel, c, growth + s.number(sheet::TechLevel, c));
}

// The rate is built on last turn's official rate, before this turn's copy replaces it. A divisor of
// zero (a limit of exactly -1000, a finance ability of -50) leaves the rate as it was.
void interestRateUpdate(Grid& s, int c) {
    double finance = s.number(sheet::FinanceManagerAbility, c) + 50;
    double limit = s.number(sheet::BorrowingLimit, c) + 1000;
    if (finance == 0 || limit == 0) return;
    double financeTerm = Floor(200 / finance * 100) / 100;
    double debtTerm = Floor(s.number(sheet::TotalDebt, c) / limit * 100 * 2.5) / 100;
    s.setNumber(sheet::InterestRate, c, (s.number(sheet::OfficialDiscountRate, c) + financeTerm) + debtTerm);
    if (s.number(sheet::InterestRate, c) > RateCap) s.setNumber(sheet::InterestRate, c, RateCap);
    if (s.number(sheet::InterestRate, c) < 0) s.setNumber(sheet::InterestRate, c, RateAfterNegative);
}

// Store expense and production cost divide by an ability; at the one ability that makes the
// divisor zero the expense keeps its value rather than becoming infinite.
void evolveCompany(Grid& s, int c, bool decemberTurn) {
    double salesDivisor = (s.number(sheet::SalespersonAbility, c) + 5) / 50;
    if (salesDivisor != 0)
        s.setNumber(sheet::StoreExpense, c,
                    Floor(s.number(sheet::SalespersonCount, c) * 0.06 + s.number(sheet::StoreCount, c) * 0.3 / salesDivisor));
    abilityStep(s, sheet::SalespersonAbility, c, s.number(sheet::SalesManagerAbility, c));
    if (decemberTurn) brandYearRule(s, c);

    double workers = s.number(sheet::WorkerAbility, c);
    double productionDivisor = (workers + 10) / 50;
    if (productionDivisor != 0)
        s.setNumber(sheet::ProductionCost, c, Floor(s.number(sheet::ProductionCapacity, c) * 14 / productionDivisor));
    s.setNumber(sheet::ProductionQuality, c, Floor(workers * workers / 100 + 2));
    abilityStep(s, sheet::WorkerAbility, c, s.number(sheet::ProductionManagerAbility, c));

    abilityStep(s, sheet::EngineerAbility, c + 1, s.number(sheet::TechManagerAbility, c));
    techGrowth(s, c);
    interestRateUpdate(s, c);
    // Every company borrows at the world's official rate, which the player's panel holds.
    s.setText(sheet::OfficialDiscountRate, c, s.text(sheet::OfficialDiscountRate, valueColumn(PlayerCompany)));
}

}  // namespace

void attributeEvolution(Game& game) {
    const bool decemberTurn = captionNumber(game.panel.currentMonth) == 1;
    for (int company = 1; company <= CompanyCount; ++company) evolveCompany(game.sheet, valueColumn(company), decemberTurn);
}

}  // namespace gh
