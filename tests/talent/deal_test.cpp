/*
 * Checks how dealStaff moves persons from the talent pool into the companies' staff lists. A fresh
 * game has its pool built by the first deal, and each person dealt costs one draw on the game's
 * stream. Each pick indexes the pool as it stands after the earlier removals, and the picked row
 * leaves the pool. The player's dealt names are kept in unassignedStaff in staff-row order.
 * Scripted draws pin each pick to a pool row so that the removals can be traced.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "talent/person.h"
#include "talent/talent.h"
#include "world/sheet.h"

using namespace gh;

namespace {

// One person per staff row of every company; the deal's 120 draws in the first test equal this
// count.
constexpr int Dealt = CompanyCount * talent::StaffPerCompany;

// Seed 7 with the pool already built, so a later deal makes only its pick draws.
Game builtPool() {
    Game game{Random(7)};
    buildTalentTables(game);
    return game;
}

// Whole rows as text, to compare the shrunk pool with the pool it came from.
std::vector<std::string> row(const Grid& table, int r) {
    std::vector<std::string> cells;
    for (int col = 0; col < table.cols(); ++col) cells.push_back(table.text(r, col));
    return cells;
}

}  // namespace

TEST(StaffDeal, BuildsThePoolAtItsFirstUseAndTakesOneDrawAPerson) {
    Game game{Random(99)};
    dealStaff(game);
    EXPECT_TRUE(game.talentBuilt);
    // 50506 draws build the pool, since talentBuilt was still false, then one draw is taken per
    // dealt person.
    EXPECT_EQ(game.random.drawCount(), 50506u + 120u);
    EXPECT_EQ(game.talentPool.rows(), talent::PoolRows - Dealt);

    std::set<std::string> dealtRows;
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& staff = game.staffList(company);
        ASSERT_EQ(staff.rows(), talent::StaffRows);
        // Row 0 of each staff list is a header row that dealing leaves empty in every column.
        for (int col = 0; col < person::Cols; ++col) EXPECT_TRUE(staff.isEmpty(0, col)) << company;
        for (int r = 1; r < staff.rows(); ++r) {
            EXPECT_FALSE(staff.isEmpty(r, person::PersonName));
            EXPECT_NO_THROW(staff.number(r, person::Ability));
            EXPECT_NO_THROW(staff.number(r, person::Salary));
            EXPECT_TRUE(staff.isEmpty(r, person::PersonSpare));
            double age = staff.number(r, person::Age);
            EXPECT_TRUE(age >= 17 && age <= 64);
            // Name and ability together form the key, since a name alone can occur in more than
            // one pool row.
            dealtRows.insert(staff.text(r, person::PersonName) + "|" + staff.text(r, person::Ability));
        }
    }
    // Each pick is made on the pool the previous removal left, so nobody is dealt twice.
    EXPECT_EQ(dealtRows.size(), std::size_t(Dealt));
    // Row 0 is the header, so name k comes from staff row k + 1.
    ASSERT_EQ(game.unassignedStaff.size(), std::size_t(talent::StaffPerCompany));
    for (int k = 0; k < talent::StaffPerCompany; ++k)
        EXPECT_EQ(game.unassignedStaff[k], game.staffList(PlayerCompany).text(k + 1, person::PersonName));
}

TEST(StaffDeal, PicksFromThePoolAsItStandsAtEachDraw) {
    Game game = builtPool();
    // The copy keeps the untouched pool and staff ages to compare against after the deal.
    const Game before = game;
    // First person: 0.5 x 10001 -> row 5000. Second: 0.5 x 10000 -> row 5000, which was 5001.
    // Third: the last row. The rest: row 0, which walks down the pool.
    std::vector<float> script = {0.5f, 0.5f, 1.0f - 1.0f / 16777216};
    script.resize(Dealt, 0.0f);
    // The scripted stream replaces the seeded one, so its count starts at zero for the deal.
    game.random = Random::scripted(script);
    dealStaff(game);
    EXPECT_EQ(game.random.drawCount(), std::size_t(Dealt));

    const Grid& pool = before.talentPool;
    auto expectDealt = [&](int company, int staffRow, int poolRow) {
        const Grid& staff = game.staffList(company);
        for (int col : {person::PersonName, person::Ability, person::Salary})
            EXPECT_EQ(staff.text(staffRow, col), pool.text(poolRow, col)) << company << "/" << staffRow;
        // The staff row keeps the age it was built with, not the pool person's.
        EXPECT_EQ(staff.text(staffRow, person::Age), before.staffList(company).text(staffRow, person::Age));
    };
    expectDealt(1, 1, 5000);
    expectDealt(1, 2, 5001);
    // Two rows below the last have gone, so 0.99999994 x 9999 floors to 9998, which is now the
    // last row and was PoolRows - 1.
    expectDealt(1, 3, talent::PoolRows - 1);
    // Each zero draw takes row 0, and draws 4 to k - 1 removed original rows 0 to k - 5, so row 0
    // is then the original k - 4: staff row 4 takes original row 0, and staff row 5 takes original
    // row 1.
    for (int k = 4; k <= talent::StaffPerCompany; ++k) expectDealt(1, k, k - 4);
    // Company 12's staff row k is draw 110 + k, and every draw d from the fourth on takes original
    // row d - 4.
    for (int k = 1; k <= talent::StaffPerCompany; ++k) expectDealt(12, k, 110 + k - 4);  // draw 110 + k

    ASSERT_EQ(game.unassignedStaff.size(), std::size_t(talent::StaffPerCompany));
    // These are company 1's first and last dealt rows (pool rows 5000 and 6), so the player's list
    // here is company 1's.
    EXPECT_EQ(game.unassignedStaff[0], pool.text(5000, person::PersonName));
    EXPECT_EQ(game.unassignedStaff[9], pool.text(6, person::PersonName));

    // The pool lost exactly those rows and kept the others in order.
    EXPECT_EQ(game.talentPool.rows(), talent::PoolRows - Dealt);
    // Draws 4 to 120 removed original rows 0 to 116, so the first row left is 117, which is Dealt
    // - 3.
    EXPECT_EQ(row(game.talentPool, 0), row(pool, Dealt - 3));
    // Below row 5002, the 117 low rows plus rows 5000 and 5001 have gone: 5002 - 119 = 4883.
    EXPECT_EQ(row(game.talentPool, 5000 - (Dealt - 3)), row(pool, 5002));
    // The original last row was dealt, so the row before it now ends the pool.
    EXPECT_EQ(row(game.talentPool, game.talentPool.rows() - 1), row(pool, talent::PoolRows - 2));
}
