/*
 * Runs staffMonthStep on games built by the fixture's newGame, first for one January turn with its
 * draws counted exactly, then for twelve years of turns with bounds checked each month. The
 * helpers count empty ages and count staff below each list's header row. A third helper advances
 * the calendar the way a turn does before the step.
 */
#include <gtest/gtest.h>

#include "staff/staff_step.h"
#include "support/new_game.h"
#include "talent/person.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;

namespace {
int emptyAges(const Grid& people, int firstRow) {
    int count = 0;
    for (int row = firstRow; row < people.rows(); ++row) count += people.isEmpty(row, person::Age);
    return count;
}

int staffCount(const Game& game) {
    int count = 0;
    for (const Grid& list : game.staffLists) count += list.rows() - 1;
    return count;
}

// The turn's calendar advance before the step: the month shown is the one to be played.
void advanceCalendar(Game& game) {
    const int played = std::stoi(game.panel.currentMonth);
    if (played == 12) game.panel.yearNumber = std::to_string(std::stoi(game.panel.yearNumber) + 1);
    // Month 12 rolls over to 1 and raises the year; any other month adds one, so 5 becomes 6.
    game.panel.currentMonth = std::to_string(played % 12 + 1);
}
}  // namespace

TEST(StaffStepOnANewGame, TheFirstTurnAgesGrowsTipsAndHiresWithEveryDrawAccountedFor) {
    Game game = gh::test::newGame(5);
    // What the turn does before the step: the welcome lines go, the calendar shows January of year 1.
    game.messageLog.clear();
    game.panel.currentMonth = "1";
    game.panel.yearNumber = "1";
    int emptyBefore = emptyAges(game.talentPool, 0);
    for (const Grid& list : game.staffLists) emptyBefore += emptyAges(list, 1);
    const int poolBefore = game.talentPool.rows();
    const auto drawsBefore = game.random.drawCount();

    staffMonthStep(game);
    const int hires = poolBefore - game.talentPool.rows();
    // The draws are one per empty age, two per person already on staff when growth ran (hires are
    // not grown), one per rival 2 to 12, and a second one per hire.
    EXPECT_EQ(game.random.drawCount() - drawsBefore,
              static_cast<std::uint64_t>(emptyBefore + 2 * (staffCount(game) - hires) + 11 + hires));
    EXPECT_EQ(emptyAges(game.staffList(PlayerCompany), 1), 0);
    EXPECT_EQ(emptyAges(game.talentPool, 0), 0);
    EXPECT_TRUE(game.leagueBuilt);
    EXPECT_EQ(game.sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol), "");
    ASSERT_GE(game.messageLog.size(), 2u);
    EXPECT_EQ(game.messageLog.back().text, "計画的に行いましょう。");
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& models = game.modelTable(company);
        // A cost seen for the first time keeps its base equal to the unit cost, with no decay yet.
        for (int row = 1; row < models.rows(); ++row)
            EXPECT_EQ(models.text(row, model::BaseUnitCost), models.text(row, model::UnitCost)) << company;
    }
}

TEST(StaffStepOnANewGame, TwelveYearsKeepAgesCostsAndListsInBounds) {
    Game game = gh::test::newGame(9);
    game.panel.currentMonth = "12";
    // Starting at year 0, month 12 makes the first advance show January of year 1.
    game.panel.yearNumber = "0";
    for (int month = 0; month < 12 * 12; ++month) {
        advanceCalendar(game);
        game.messageLog.clear();
        staffMonthStep(game);
        const double year = std::stod(game.panel.yearNumber);
        for (int company = 1; company <= CompanyCount; ++company) {
            const Grid& staff = game.staffList(company);
            if (company != PlayerCompany) {
                ASSERT_LE(staff.rows(), 3 * year + 10) << month;
            }
            // Only a person hired this turn is still without an age.
            ASSERT_LE(emptyAges(staff, 1), company == PlayerCompany ? 0 : 1) << month << " " << company;
            for (int row = 1; row < staff.rows(); ++row) {
                if (staff.isEmpty(row, person::Age)) continue;
                // An age filled from a draw is at least 17 and ageing only adds, so no known age
                // is below 17.
                ASSERT_GE(staff.number(row, person::Age), 17) << month;
                staff.number(row, person::Ability);
                staff.number(row, person::Salary);
            }
            const Grid& models = game.modelTable(company);
            for (int row = 1; row < models.rows(); ++row)
                ASSERT_LE(models.number(row, model::UnitCost), models.number(row, model::BaseUnitCost)) << month;
        }
        ASSERT_FALSE(game.messageLog.empty());
        ASSERT_TRUE(game.messageLog.back().colored);
    }
    EXPECT_LT(game.talentPool.rows(), 10001);
}
