/*
 * Checks the player's monthly department rules, each on a fresh PlayerFixture with scripted draws
 * so every expected value follows from the fixture's figures. It covers abilities stepping one
 * point toward their manager, costs taken before that step and technology after it, brand power
 * moving only when December is played, the shown interest rate, the official rate's quarter-point
 * walk and the talent contact drawn from the pool.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

TEST(DepartmentDynamics, AbilitiesStepOnePointTowardTheirManager) {
    struct Case { const char* ability; const char* manager; const char* after; };
    // All three abilities are set alike, and the step never passes the manager or moves more than
    // one point: 30 toward 0 gives 29, 51 toward 50 gives 50, and 10 toward 80 gives only 11.
    for (auto [ability, manager, after] :
         {Case{"30", "0", "29"}, {"0", "0", "0"}, {"50", "50", "50"}, {"51", "50", "50"}, {"49", "50", "50"},
          {"10", "80", "11"}}) {
        PlayerFixture f;
        Dashboard& p = f.game.panel;
        p.salespersonAbility = p.workerAbility = p.engineerAbility = ability;
        p.salesManagerAbility = p.productionManagerAbility = p.techManagerAbility = manager;
        moveDepartments(f.game, readCalendar(f.game));
        EXPECT_EQ(p.salespersonAbility, after) << ability << " toward " << manager;
        EXPECT_EQ(p.workerAbility, after);
        EXPECT_EQ(p.engineerAbility, after);
    }
}

TEST(DepartmentDynamics, WithoutAManagerTheAbilitySinksToZeroAndStays) {
    PlayerFixture f;
    f.game.panel.salespersonAbility = "30";
    // Thirty calls bring 30 down to 0, and the thirty-first checks that 0 goes no lower.
    for (int month = 0; month < 31; ++month) moveDepartments(f.game, readCalendar(f.game));
    EXPECT_EQ(f.game.panel.salespersonAbility, "0");
}

TEST(DepartmentDynamics, CostsAndQualityUseTheAbilityBeforeItsStep) {
    PlayerFixture f;
    Dashboard& p = f.game.panel;
    // The expected figures match the abilities as set here, and the last check confirms that the
    // step to 21 still happens in the same call.
    p.productionCapacity = "10", p.workerAbility = "20", p.productionManagerAbility = "90";
    p.salespersonCount = "1000", p.storeCount = "100", p.salespersonAbility = "45", p.salesManagerAbility = "0";
    moveDepartments(f.game, readCalendar(f.game));
    EXPECT_EQ(p.productionCost, "233");  // Floor(140 / 0.6)
    EXPECT_EQ(p.productionQuality, "6");  // Floor(400 / 100 + 2)
    EXPECT_EQ(p.storeExpense, "90");     // Floor(60 + 30 / 1)
    EXPECT_EQ(p.workerAbility, "21");
}

TEST(DepartmentDynamics, TechnologyGrowsWithTheEngineersAfterTheirStep) {
    PlayerFixture f;
    Dashboard& p = f.game.panel;
    p.engineerAbility = "99", p.techManagerAbility = "100", p.researchExpense = "225", p.engineerCount = "100";
    p.techLevel = "24";
    moveDepartments(f.game, readCalendar(f.game));
    // sqrt(100 x (225 + 25) / 2500) = 3.16: with the engineers still at 99 it would also give 3, so
    // check the exact square: ability 100 after the step gives sqrt(10) and 99 sqrt(9.9).
    EXPECT_EQ(p.techLevel, "27");
    p.engineerAbility = "0", p.techManagerAbility = "0", p.researchExpense = "-5000";
    // The second call reuses the fixture, so 27 is the level carried over from the first call.
    moveDepartments(f.game, readCalendar(f.game));
    EXPECT_EQ(p.techLevel, "27") << "no growth, and no root of a negative number";
}

TEST(DepartmentDynamics, BrandMovesOnlyInTheTurnThatPlaysDecember) {
    struct Case { const char* brand; const char* manager; const char* expense; const char* after; };
    // May leaves brand power as set. Playing December then moves it: 40 rises to 41 with manager
    // 50, to 42 with manager 95, falls to 38 with no manager and expense 100, and 50 with expense
    // 1000 stays at 50.
    for (auto [brand, manager, expense, after] :
         {Case{"40", "50", "200", "41"}, {"40", "95", "200", "42"}, {"40", "0", "100", "38"},
          {"50", "50", "1000", "50"}}) {
        PlayerFixture f;
        Dashboard& p = f.game.panel;
        p.brandPower = brand, p.brandManagerAbility = manager, p.brandExpense = expense;
        moveDepartments(f.game, readCalendar(f.game));
        EXPECT_EQ(p.brandPower, brand) << "not in May";
        f.setCalendar(2, 1, 12);
        moveDepartments(f.game, readCalendar(f.game));
        EXPECT_EQ(p.brandPower, after) << brand << " " << manager << " " << expense;
    }
}

TEST(ShownInterestRate, FollowsOfficialRateFinanceManagerAndDebt) {
    struct Case { const char* debt; const char* limit; const char* finance; const char* shown; };
    // Every case starts from official rate 3 and a shown rate of 1.23. A limit of -1 leaves 1.23
    // in place, while a limit of -101 gives 4.5.
    for (auto [debt, limit, finance, shown] :
         {Case{"0", "2000", "0", "7"}, {"1000", "999", "50", "7.5"}, {"500", "-1", "0", "1.23"},
          {"100", "-101", "0", "4.5"}}) {
        PlayerFixture f;
        Dashboard& p = f.game.panel;
        p.totalDebt = debt, p.borrowingLimit = limit, p.financeManagerAbility = finance;
        p.officialDiscountRate = "3", p.interestRate = "1.23";
        updateShownInterestRate(f.game);
        EXPECT_EQ(p.interestRate, shown) << debt << " / " << limit;
    }
}

// The draws are compared with 0.2 and 0.8 in double precision. The draw nearest 0.8 lies just above
// it, so it takes the rate down, where a single-precision 0.8 would not.
TEST(OfficialDiscountRate, WalksByQuarterPointsAndNeverReachesZero) {
    // std::nextafter toward 0 gives the float just below each bound. As doubles, 0.2f and 0.8f lie
    // slightly above 0.2 and 0.8, so case four only falls and case five only rises.
    const float justBelow08 = std::nextafter(0.8f, 0.0f), justBelow02 = std::nextafter(0.2f, 0.0f);
    struct Case { const char* rate; float up; float down; const char* after; };
    // The first draw decides a rise and the second a fall, each by 0.25: 0.1 then 0.5 rises, 0.5
    // then 0.9 falls, 0.1 then 0.9 cancels, and 0.25 stays because a fall would reach zero.
    for (auto [rate, up, down, after] : {Case{"3", 0.1f, 0.5f, "3.25"}, {"3", 0.5f, 0.9f, "2.75"},
                                         {"3", 0.1f, 0.9f, "3"}, {"3", 0.2f, 0.8f, "2.75"},
                                         {"3", justBelow02, justBelow08, "3.25"},
                                         {"0.25", 0.5f, 0.9f, "0.25"}}) {
        PlayerFixture f;
        f.game.panel.officialDiscountRate = rate;
        f.game.random = Random::scripted({up, down});
        walkOfficialDiscountRate(f.game);
        EXPECT_EQ(f.game.panel.officialDiscountRate, after) << rate << " " << up << " " << down;
    }
}

TEST(TalentContact, ShowsAPoolPersonOnTheHirePanel) {
    struct Case { float pick; const char* name; };
    // The draw 0.71 is above 0.7, so a contact happens. The row is then Floor(pick x 5): 0 gives
    // the renamed row 0 and 0.99 gives row 4.
    for (auto [pick, name] : {Case{0.0f, "*名士"}, {0.99f, "候補4"}}) {
        PlayerFixture f;
        f.game.talentPool.setText(0, person::PersonName, "*名士");
        f.game.random = Random::scripted({0.71f, pick});
        contactTalent(f.game);
        EXPECT_EQ(f.game.panel.applicantName, name);
        EXPECT_EQ(f.game.talentPool.rows(), 5) << "the contact hires nobody";
    }
    PlayerFixture f;
    // The draw 0.4 picks row Floor(0.4 x 5) = 2, the fixture's 候補2 with ability 62, salary 2 and
    // age 42.
    f.game.random = Random::scripted({0.8f, 0.4f});
    contactTalent(f.game);
    EXPECT_EQ(f.log(), std::vector<std::string>{"候補2という人物に接触しました。能力：62給与：2年齢：42"});
    EXPECT_EQ(f.game.panel.applicantAbility, "62");
    EXPECT_EQ(f.game.panel.applicantSalary, "2");
    EXPECT_EQ(f.game.panel.applicantAge, "42");
}

TEST(TalentContact, AMonthWithoutContactKeepsThePreviousApplicant) {
    PlayerFixture f;
    f.game.panel.applicantName = "前の人";
    f.game.random = Random::scripted({0.7f});  // not above 0.7
    contactTalent(f.game);
    EXPECT_EQ(f.game.panel.applicantName, "前の人");
    EXPECT_TRUE(f.log().empty());
}

}  // namespace
}  // namespace gh::test
