// The monthly drift of every company's departments, run at the start of company 2's month.
#include <gtest/gtest.h>

#include "rival_fixture.h"

using namespace gh;
using test::RivalFixture;

namespace {

// A rival company checked beside the player, so that the drift is seen to touch both.
constexpr int Rival = 5;

// One sheet row and the value to write there for a company.
struct Cell {
    int row;
    double value;
};

// Writes each cell through the fixture's set, in list order, for a single company.
void setCells(RivalFixture& f, int company, std::initializer_list<Cell> cells) {
    for (Cell cell : cells) f.set(cell.row, company, cell.value);
}

}  // namespace

// Both companies start alike, and the test expects the same results for both. Each ability moves
// one step toward its manager's 0, so 30 becomes 29 and 20 becomes 19. Store expense, production
// cost and quality are taken from the abilities before that step.
TEST(AttributeEvolution, MovesAbilitiesOnePointTowardTheManagerAndCostsFollowTheOldAbilities) {
    RivalFixture f;
    for (int company : {PlayerCompany, Rival}) {
        setCells(f, company, {{sheet::StoreCount, 100}, {sheet::SalespersonCount, 1000}, {sheet::SalespersonAbility, 30},
                              {sheet::ProductionCapacity, 10}, {sheet::WorkerAbility, 20},
                              {sheet::SalesManagerAbility, 0}, {sheet::ProductionManagerAbility, 0}});
    }
    attributeEvolution(f.game);
    for (int company : {PlayerCompany, Rival}) {
        EXPECT_EQ(f.value(sheet::StoreExpense, company), 102) << company;
        EXPECT_EQ(f.value(sheet::ProductionCost, company), 233) << company;
        EXPECT_EQ(f.value(sheet::ProductionQuality, company), 6) << company;
        EXPECT_EQ(f.value(sheet::SalespersonAbility, company), 29) << company;
        EXPECT_EQ(f.value(sheet::WorkerAbility, company), 19) << company;
    }
}

TEST(AttributeEvolution, AbilityStepGoesDownAboveUpBelowAndStaysAtTheManager) {
    struct Case { double ability, manager, after; };
    // An ability above its manager falls by 1, and one below rises by 1. One equal to its manager
    // stays put, and that includes 0 at 0.
    for (Case c : {Case{30, 0, 29}, {30, 50, 31}, {50, 50, 50}, {0, 0, 0}}) {
        RivalFixture f;
        setCells(f, Rival, {{sheet::SalespersonAbility, c.ability}, {sheet::SalesManagerAbility, c.manager},
                            {sheet::WorkerAbility, c.ability}, {sheet::ProductionManagerAbility, c.manager},
                            {sheet::TechManagerAbility, c.manager}});
        // Engineer ability is kept in the company's text column, not its value column, so it is
        // set and read there.
        f.game.sheet.setNumber(sheet::EngineerAbility, textColumn(Rival), c.ability);
        attributeEvolution(f.game);
        EXPECT_EQ(f.value(sheet::SalespersonAbility, Rival), c.after) << c.ability << " toward " << c.manager;
        EXPECT_EQ(f.value(sheet::WorkerAbility, Rival), c.after) << c.ability << " toward " << c.manager;
        EXPECT_EQ(f.game.sheet.number(sheet::EngineerAbility, textColumn(Rival)), c.after);
    }
}

TEST(AttributeEvolution, BrandPowerMovesOnlyOnTheDecemberTurn) {
    struct Case { double manager, expense; int currentMonth; double power; };
    const Case cases[] = {
        {0, 200, 1, 39},   // at or above the manager: falls
        {95, 200, 1, 42},  // covered, below a manager above 90: two points
        {95, 165, 1, 41},  // the second point needs 165 >= 41^2 / 10
        {60, 100, 1, 39},  // not covered: falls, and cannot rise
        {95, 200, 5, 40},  // any other month: untouched
    };
    for (const Case& c : cases) {
        RivalFixture f;
        // The current month is 1 for a played December. The played month is the one before the
        // current month, wrapping 1 back to 12.
        f.setCalendar(2, c.currentMonth, c.currentMonth == 1 ? 12 : c.currentMonth - 1);
        setCells(f, Rival, {{sheet::BrandPower, 40}, {sheet::BrandExpense, c.expense}, {sheet::BrandManagerAbility, c.manager}});
        attributeEvolution(f.game);
        EXPECT_EQ(f.value(sheet::BrandPower, Rival), c.power) << c.manager << " " << c.expense << " month " << c.currentMonth;
    }
}

TEST(AttributeEvolution, TechnologyGrowsFromTheEngineersAfterTheirStep) {
    struct Case { double engineerAbility, manager, engineers, research, growth; };
    const Case cases[] = {
        {30, 0, 100, 50, 0},     // sqrt(29 * 75 / 2500) truncates to 0
        {60, 60, 350, 120, 2},   // sqrt(4.98)
        {60, 60, -1, 120, 0},    // a negative input stops the growth
        {60, 60, 350, -1, 0},
    };
    // Tech level starts at 12, so each case expects 12 plus the case's growth. The growth uses the
    // engineer ability after this month's step.
    for (const Case& c : cases) {
        RivalFixture f;
        setCells(f, Rival, {{sheet::TechLevel, 12}, {sheet::EngineerCount, c.engineers}, {sheet::ResearchExpense, c.research},
                            {sheet::TechManagerAbility, c.manager}});
        // Engineer ability goes into the text column, matching how the sheet stores it.
        f.game.sheet.setNumber(sheet::EngineerAbility, textColumn(Rival), c.engineerAbility);
        attributeEvolution(f.game);
        EXPECT_EQ(f.value(sheet::TechLevel, Rival), 12 + c.growth) << c.engineers << " " << c.research;
    }
}

// The rate is built on the company's own previous official rate; the world's rate (the player's
// cell) is copied in afterwards, as text.
TEST(AttributeEvolution, InterestRateFollowsFinanceAndDebtWithinItsBounds) {
    struct Case { double finance, debt, limit; const char* rate; };
    const Case cases[] = {
        {0, 0, 0, "7"},
        {50, 2000, 2000, "6.66"},
        {0, 10000, 0, "15"},       // 32 before the cap
        {0, 20000, -3000, "10"},   // -18 is negative
        {0, 20000, -1000, "4"},    // no divisor: the rate stays
        {-50, 0, 0, "4"},
    };
    // Each case starts from an interest rate of 4 and the company's own official rate of 3. The
    // "4" results are the cases where that starting rate is kept.
    for (const Case& c : cases) {
        RivalFixture f;
        setCells(f, Rival, {{sheet::FinanceManagerAbility, c.finance}, {sheet::TotalDebt, c.debt}, {sheet::BorrowingLimit, c.limit},
                            {sheet::OfficialDiscountRate, 3}, {sheet::InterestRate, 4}});
        f.game.sheet.setText(sheet::OfficialDiscountRate, valueColumn(PlayerCompany), "2.5");
        attributeEvolution(f.game);
        // The rate is compared as text, so the expected values also show the stored form, such as
        // "6.66" and "15".
        EXPECT_EQ(f.game.sheet.text(sheet::InterestRate, valueColumn(Rival)), c.rate) << c.finance << " " << c.debt << " " << c.limit;
        EXPECT_EQ(f.game.sheet.text(sheet::OfficialDiscountRate, valueColumn(Rival)), "2.5");
    }
}

// Negative abilities make the cost divisor zero. The test expects the earlier 77 and 88 to stay
// instead of becoming infinite values.
TEST(AttributeEvolution, ADivisorOfZeroKeepsTheExpenseInsteadOfAnInfiniteOne) {
    RivalFixture f;
    setCells(f, Rival, {{sheet::SalespersonAbility, -5}, {sheet::WorkerAbility, -10}, {sheet::StoreExpense, 77},
                        {sheet::ProductionCost, 88}});
    attributeEvolution(f.game);
    EXPECT_EQ(f.value(sheet::StoreExpense, Rival), 77);
    EXPECT_EQ(f.value(sheet::ProductionCost, Rival), 88);
}

TEST(AttributeEvolution, RunsWithCompany2sMonthAndNotAtAllWhileCompany2EmploysNobody) {
    RivalFixture f;
    f.set(sheet::SalespersonAbility, Rival, 30);
    f.set(sheet::SalesManagerAbility, Rival, 0);
    // Supplies eight scripted draws of 0.9 for the draws that the two month steps below may take.
    f.script(std::vector<float>(8, 0.9f));
    rivalMonthStep(f.game, 3);
    EXPECT_EQ(f.value(sheet::SalespersonAbility, Rival), 30) << "only company 2's month moves the departments";
    rivalMonthStep(f.game, 2);
    EXPECT_EQ(f.value(sheet::SalespersonAbility, Rival), 29);

    RivalFixture idle;
    // Company 2's staff list is cut to a single row.
    idle.game.staffList(2).setRows(1);
    const Grid before = idle.game.sheet;
    const Grid models = idle.game.modelTable(2);
    idle.script({});
    // After the step, the whole sheet and company 2's model table must match their copies exactly.
    // This shows the month changed nothing while company 2 had no staff.
    rivalMonthStep(idle.game, 2);
    EXPECT_EQ(idle.game.sheet, before);
    EXPECT_EQ(idle.game.modelTable(2), models);
}
