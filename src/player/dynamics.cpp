// The player's departments move one month on the panel, which is the master copy; the next turn
// copies the panel into the sheet.
#include "core/mathutil.h"
#include "player/player_month.h"

namespace gh {

namespace {

double value(const std::string& caption) { return captionNumber(caption); }
void set(std::string& caption, double x) { caption = cellText(x); }

// One point a month toward the manager: down when at or above, then up when below. With no manager
// (ability 0) the staff sink to 0.
void stepToward(std::string& ability, const std::string& managerAbility) {
    double a = value(ability);
    double m = value(managerAbility);
    if (a >= m) a -= 1;
    if (a < m) a += 1;
    set(ability, a);
}

// Once a year the brand moves by at most two points: it falls once it has reached its manager or
// when the expense no longer covers it, and rises toward a better manager (twice for a top one).
void moveBrand(Dashboard& panel) {
    double brand = value(panel.brandPower);
    double manager = value(panel.brandManagerAbility);
    double expense = value(panel.brandExpense);
    if (brand >= manager) brand -= 1;
    if (expense < brand * brand / 10) brand -= 1;
    if (expense >= brand * brand / 10 && brand < manager) brand += 1;
    if (expense >= brand * brand / 10 && brand < manager && manager > 90) brand += 1;
    set(panel.brandPower, brand);
}

}  // namespace

// The store expense, production cost and quality follow the staff as they were before this month's
// step; the technology grows with the engineers as they are after it.
void moveDepartments(Game& game, const Calendar& calendar) {
    Dashboard& p = game.panel;
    set(p.storeExpense,
        Floor(value(p.salespersonCount) * 0.06 + value(p.storeCount) * 0.3 / ((value(p.salespersonAbility) + 5) / 50)));
    stepToward(p.salespersonAbility, p.salesManagerAbility);
    if (calendar.currentMonth == 1) moveBrand(p);
    double workers = value(p.workerAbility);
    set(p.productionCost, Floor(value(p.productionCapacity) * 14 / ((workers + 10) / 50)));
    set(p.productionQuality, Floor(workers * workers / 100 + 2));
    stepToward(p.workerAbility, p.productionManagerAbility);
    stepToward(p.engineerAbility, p.techManagerAbility);
    double growth =
        Floor(SafeSqrt(value(p.engineerAbility) * (value(p.researchExpense) + value(p.engineerCount) / 4) / 2500));
    set(p.techLevel, value(p.techLevel) + growth);
}

// The rate the panel shows; the rate charged is the sheet's, which the company update computes with
// its own formula. A borrowing limit of -1 leaves no divisor: the panel keeps the rate it shows.
void updateShownInterestRate(Game& game) {
    Dashboard& p = game.panel;
    double limit = value(p.borrowingLimit);
    if (limit + 1 == 0) return;
    double official = value(p.officialDiscountRate);
    double finance = value(p.financeManagerAbility);
    double debt = value(p.totalDebt);
    set(p.interestRate,
        (official + Floor(200 / (finance + 50) * 100) / 100) + Floor(debt / (limit + 1) * 100 * 2.5) / 100);
}

// The world's official rate: a quarter point up or down now and then, never down to 0. Both draws
// are taken every month and compared in double precision: the draw nearest 0.8 lies just above it
// and takes the rate down, which a single-precision 0.8 would not.
void walkOfficialDiscountRate(Game& game) {
    double rate = value(game.panel.officialDiscountRate);
    if (double{game.random.next()} < 0.2) rate += 0.25;
    if (double{game.random.next()} > 0.8) rate -= 0.25;
    if (rate == 0) rate = 0.25;
    set(game.panel.officialDiscountRate, rate);
}

}  // namespace gh
