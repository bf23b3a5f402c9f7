/*
 * Checks buildTalentTables, which fills every staff list's ages and the whole talent pool in 50506
 * draws and builds the name tables along the way. The draws come in a fixed order: staff ages,
 * then pool ages, then four draws for each row from row 10 on, then one salary draw for each
 * roster row and for row NotableCount. The first NotableCount rows hold the roster's names and
 * abilities, and later rows pair a surname with a given name. A second build draws nothing.
 * fillEmptyAges draws only for age cells that are empty.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "talent/person.h"
#include "talent/roster.h"
#include "talent/talent.h"

using namespace gh;

namespace {

// One age draw per staff row, over twelve companies.
constexpr int StaffAgeDraws = 12 * talent::StaffPerCompany;
constexpr int PoolAgeDraws = talent::PoolRows;
// Rows 0 to 9 get no name, ability or salary draws; every row from 10 on gets four: surname, given
// name, ability and salary.
constexpr int GeneratedRows = talent::PoolRows - 10;
// The last pass redraws the salary of each roster row and of row NotableCount.
constexpr int SalaryDraws = NotableCount + 1;
// 120 + 10001 + 4 x 9991 + 421 = 50506.
constexpr int PoolDraws = StaffAgeDraws + PoolAgeDraws + 4 * GeneratedRows + SalaryDraws;
constexpr float LastDraw = 1.0f - 1.0f / 16777216;  // the largest draw below 1

// Built once, on first use, as a function-local static that several tests read; a test that must
// change it works on a copy.
const Game& seededPool() {
    static const Game game = [] {
        Game g{Random(20240611)};
        buildTalentTables(g);
        return g;
    }();
    return game;
}

// Every one of the 10000 surname and given-name pairs that a generated row may carry.
std::set<std::string> everyGeneratedName(const Game& game) {
    std::set<std::string> names;
    for (int s = 0; s < nameTable::Rows; ++s)
        for (int g = 0; g < nameTable::Rows; ++g)
            names.insert(game.surnames.text(s, nameTable::Surname) + game.givenNames.text(g, nameTable::GivenName));
    return names;
}

}  // namespace

TEST(TalentPool, TakesItsDrawsOnceAndBuildsTheNameTables) {
    const Game& game = seededPool();
    // The stage counts must add up to the fixed figure that the seeded build is checked against.
    EXPECT_EQ(PoolDraws, 50506);
    EXPECT_EQ(game.random.drawCount(), 50506u);
    EXPECT_TRUE(game.talentBuilt);
    EXPECT_TRUE(game.nameTablesBuilt);

    // talentBuilt guards the build, so a copy built again takes no draw and keeps the same pool.
    Game again = game;
    buildTalentTables(again);
    EXPECT_EQ(again.random.drawCount(), 50506u);
    EXPECT_EQ(again.talentPool, game.talentPool);
}

TEST(TalentPool, RosterRowsHoldTheNotablePersons) {
    const Grid& pool = seededPool().talentPool;
    ASSERT_EQ(pool.rows(), talent::PoolRows);
    for (int row = 0; row < NotableCount; ++row) {
        const NotableEntry& entry = notableRoster()[row];
        ASSERT_EQ(pool.text(row, person::PersonName), entry.name) << row;
        ASSERT_EQ(pool.number(row, person::Ability), entry.ability) << row;
        double salary = pool.number(row, person::Salary);
        ASSERT_GE(salary, 0) << row;
        // A salary stays below ability x ability / 100, for example below 49 for an ability of 70.
        ASSERT_LT(salary, entry.ability * entry.ability / 100.0) << row;
    }
    // Abilities are stored as whole-number text.
    EXPECT_EQ(pool.text(397, person::Ability), "200");
    EXPECT_EQ(pool.text(31, person::Ability), "53");
    EXPECT_EQ(pool.text(282, person::Ability), "98");
    // Row 62 carries row 10's name with a different ability, as the roster does.
    EXPECT_EQ(pool.text(62, person::PersonName), pool.text(10, person::PersonName));
    EXPECT_NE(pool.text(62, person::Ability), pool.text(10, person::Ability));
}

TEST(TalentPool, GeneratedRowsAreTablePairsWithSmallAbilityAndSalary) {
    const Game& game = seededPool();
    const Grid& pool = game.talentPool;
    std::set<std::string> names = everyGeneratedName(game);
    std::set<std::string> seen;
    for (int row = NotableCount; row < pool.rows(); ++row) {
        const std::string& name = pool.text(row, person::PersonName);
        ASSERT_TRUE(names.count(name)) << row << " " << name;
        seen.insert(name);
        double ability = pool.number(row, person::Ability);
        double salary = pool.number(row, person::Salary);
        // Ability tops out at 49 here, and 49 x 49 / 100 = 24.01, so salaries stay at 24 or less.
        ASSERT_TRUE(ability >= 0 && ability <= 49) << row;
        ASSERT_TRUE(salary >= 0 && salary <= 24) << row;
        // Below A x A / 100, so an ability of 0 earns nothing.
        ASSERT_TRUE(salary == 0 || salary < ability * ability / 100) << row;
    }
    EXPECT_LT(seen.size(), std::size_t(talent::PoolRows - NotableCount));  // names repeat
}

TEST(TalentPool, EveryPersonHasAnAgeAndNothingElseIsWritten) {
    const Game& game = seededPool();
    // Ages fall within 17 to 64, and the spare column stays empty in every row.
    auto checkAge = [](const Grid& table, int row) {
        double age = table.number(row, person::Age);
        EXPECT_TRUE(age >= 17 && age <= 64) << row;
        EXPECT_TRUE(table.isEmpty(row, person::PersonSpare)) << row;
    };
    for (int row = 0; row < game.talentPool.rows(); ++row) checkAge(game.talentPool, row);
    // Before the deal, staff rows below the header hold only an age.
    for (const Grid& staff : game.staffLists) {
        ASSERT_EQ(staff.rows(), talent::StaffRows);
        ASSERT_EQ(staff.fixedRows(), 1);
        for (int col = 0; col < person::Cols; ++col) EXPECT_TRUE(staff.isEmpty(0, col));
        for (int row = 1; row < staff.rows(); ++row) {
            checkAge(staff, row);
            for (int col : {person::PersonName, person::Ability, person::Salary}) EXPECT_TRUE(staff.isEmpty(row, col));
        }
    }
    // The pool has no header row, unlike the staff lists.
    EXPECT_EQ(game.talentPool.fixedRows(), 0);
}

TEST(TalentPool, ScriptedDrawsLandWhereTheStepsTakeThem) {
    // The script follows the draw order: staff ages, then pool ages, then four draws per row from
    // row 10, then the salary pass.
    std::vector<float> script;
    script.insert(script.end(), StaffAgeDraws, 0.0f);   // staff ages: 64
    script.insert(script.end(), PoolAgeDraws, 0.5f);    // pool ages: 40
    script.back() = LastDraw;                           // the last pool row: 17
    // Row 10: surname 0, given name 99, ability 49, salary Floor(2401 x 0.5 / 100) = 12.
    script.insert(script.end(), {0.0f, 0.995f, LastDraw, 0.5f});
    // Quarter draws give an ability of 12, as row NotableCount + 1 shows.
    for (int row = 11; row < talent::PoolRows; ++row) {
        if (row == NotableCount)  // surname 55, given name 45, ability 35, salary 12 (redrawn below)
            script.insert(script.end(), {0.55f, 0.455f, 0.71f, 0.99f});
        else
            script.insert(script.end(), {0.25f, 0.25f, 0.25f, 0.25f});
    }
    // In the salary pass, row 397 (ability 200) gets the last draw, row NotableCount gets a
    // quarter, and every other roster row gets a half.
    for (int row = 0; row <= NotableCount; ++row)
        script.push_back(row == 397 ? LastDraw : row == NotableCount ? 0.25f : 0.5f);
    // Exactly PoolDraws draws are scripted, so one more would find the script exhausted.
    ASSERT_EQ(script.size(), std::size_t(PoolDraws));

    Game game{Random::scripted(script)};
    buildTalentTables(game);
    EXPECT_EQ(game.random.drawCount(), std::size_t(PoolDraws));
    const Grid& pool = game.talentPool;

    EXPECT_EQ(game.staffList(1).text(1, person::Age), "64");
    EXPECT_EQ(game.staffList(12).text(10, person::Age), "64");
    EXPECT_EQ(pool.text(0, person::Age), "40");
    EXPECT_EQ(pool.text(talent::PoolRows - 1, person::Age), "17");

    // Surname 55 and given name 45 come from the draws 0.55 and 0.455.
    EXPECT_EQ(pool.text(NotableCount, person::PersonName), "江崎健");
    EXPECT_EQ(pool.text(NotableCount, person::Ability), "35");
    EXPECT_EQ(pool.text(NotableCount, person::Salary), "3");  // Floor(1225 x 0.25 / 100)
    EXPECT_EQ(pool.text(NotableCount + 1, person::PersonName), "佐々木沙理奈");
    EXPECT_EQ(pool.text(NotableCount + 1, person::Ability), "12");
    EXPECT_EQ(pool.text(NotableCount + 1, person::Salary), "0");  // Floor(144 x 0.25 / 100)

    // Roster rows keep their generated age, take their ability, and the salary of the last step.
    EXPECT_EQ(pool.text(10, person::PersonName), notableRoster()[10].name);
    EXPECT_EQ(pool.text(10, person::Salary), "24");  // Floor(70 x 70 x 0.5 / 100)
    EXPECT_EQ(pool.text(0, person::Salary), "45");   // Floor(95 x 95 x 0.5 / 100)
    // Floor(200 x 200 x 0.99999994 / 100) = 399.
    EXPECT_EQ(pool.text(397, person::Salary), "399");
}

// ageFromDraw maps 0 to 64, 0.5 to 40 and the largest draw to 17. fillEmptyAges draws once for
// each empty age cell in the staff lists and the pool, and leaves any cell holding text as it is,
// even one outside 17 to 64.
TEST(TalentPool, AgeFillPassesOverCellsThatHoldText) {
    EXPECT_EQ(ageFromDraw(0.0f), 64);
    EXPECT_EQ(ageFromDraw(0.5f), 40);
    EXPECT_EQ(ageFromDraw(LastDraw), 17);

    Game game{Random::scripted({0.0f, 0.0f, 0.0f})};
    // Each staff list shrinks to a header row and one row, whose age is "x" except for company
    // 3's, which is emptied below.
    for (Grid& staff : game.staffLists) staff = Grid(2, person::Cols);
    for (Grid& staff : game.staffLists) staff.setText(1, person::Age, "x");
    // An empty text counts as an empty cell.
    game.staffList(3).setText(1, person::Age, "");
    // A three-row pool in which rows 0 and 2 are empty.
    game.talentPool = Grid(3, person::Cols, 0, 0);
    game.talentPool.setText(1, person::Age, "70");
    fillEmptyAges(game);
    // Company 3's row and pool rows 0 and 2 are the three empty cells, and each took a zero draw,
    // hence 64.
    EXPECT_EQ(game.random.drawCount(), 3u);
    EXPECT_EQ(game.staffList(1).text(1, person::Age), "x");
    EXPECT_EQ(game.staffList(3).text(1, person::Age), "64");
    EXPECT_EQ(game.talentPool.text(1, person::Age), "70");
    EXPECT_EQ(game.talentPool.text(2, person::Age), "64");
    // The header row of a staff list is passed over.
    EXPECT_TRUE(game.staffList(1).isEmpty(0, person::Age));
}
