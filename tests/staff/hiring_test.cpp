#include <gtest/gtest.h>

#include "core/mathutil.h"
#include "staff/staff_blocks.h"
#include "staff_fixture.h"

using namespace gh;
using gh::test::addPerson;
using gh::test::fillPool;
using gh::test::staffWorld;

namespace {
// Gives each rival 2..12 one person, so every rival can hire.
void staffRivals(Game& game, int persons) {
    for (int company = 2; company <= CompanyCount; ++company)
        for (int i = 0; i < persons; ++i)
            addPerson(game.staffList(company), "c" + std::to_string(company) + "-" + std::to_string(i),
                      std::to_string(50 + i));
}
}  // namespace

TEST(RivalHiring, ASmallPoolIsLeftAloneAndDrawsNothing) {
    Game game = staffWorld({});
    staffRivals(game, 1);
    fillPool(game, 15);
    hireFromPool(game);  // a draw would exhaust the empty script
    EXPECT_EQ(game.talentPool.rows(), 15);
}

TEST(RivalHiring, OneDrawPerRivalAndASecondForEachHire) {
    // Rival 2 hires pool row Floor(0.5 x 16) = 8; rival 3 misses at exactly 0.3; rival 4 has no staff
    // but spends its draw; rival 5 hires row Floor(0.99 x 15) = 14, the last row of the shrunk pool.
    std::vector<float> draws{0.1f, 0.5f, 0.3f, 0.0f, 0.29f, 0.99f};
    for (int company = 6; company <= CompanyCount; ++company) draws.push_back(0.9f);
    Game game = staffWorld(draws);
    staffRivals(game, 1);
    game.staffList(4) = Grid(1, person::Cols);
    fillPool(game, 16);

    hireFromPool(game);
    EXPECT_EQ(game.random.drawCount(), draws.size());
    EXPECT_EQ(game.talentPool.rows(), 14);
    const Grid& second = game.staffList(2);
    ASSERT_EQ(second.rows(), 3);
    EXPECT_EQ(second.text(2, person::PersonName), "pool8");  // ability 18, below the 50 of the list
    EXPECT_EQ(second.text(2, person::Ability), "18");
    EXPECT_EQ(second.text(2, person::Salary), "3");
    EXPECT_EQ(second.text(2, person::Age), "");  // the next turn's fill gives him an age
    EXPECT_EQ(game.staffList(3).rows(), 2);
    EXPECT_EQ(game.staffList(4).rows(), 1);
    EXPECT_EQ(game.staffList(5).text(2, person::PersonName), "pool15");
}

TEST(RivalHiring, TheListIsSortedAndTheWeakestGoesOverTheCap) {
    struct Case { int persons; int poolRow; int rowsAfter; const char* last; };
    // Year 1 allows 13 rows: 12 persons.
    for (auto [persons, poolRow, rowsAfter, last] : {Case{12, 0, 13, "c2-0"}, {11, 0, 13, "pool0"},
                                                     {12, 60, 13, "c2-1"}}) {
        std::vector<float> draws{0.0f, (poolRow + 0.5f) / 80.0f};
        for (int company = 3; company <= CompanyCount; ++company) draws.push_back(0.9f);
        Game game = staffWorld(draws, "5", "1");
        for (int i = 0; i < persons; ++i) addPerson(game.staffList(2), "c2-" + std::to_string(i), std::to_string(30 + i));
        fillPool(game, 80);  // pool person i has ability 10 + i
        hireFromPool(game);
        const Grid& staff = game.staffList(2);
        EXPECT_EQ(staff.rows(), rowsAfter) << persons << " " << poolRow;
        EXPECT_EQ(staff.text(staff.rows() - 1, person::PersonName), last) << persons << " " << poolRow;
        for (int row = 2; row < staff.rows(); ++row)
            EXPECT_GE(staff.number(row - 1, person::Ability), staff.number(row, person::Ability));
        EXPECT_EQ(game.talentPool.rows(), 79);  // the pool loses him even when the cap does too
    }
    Game star = staffWorld({0.0f, 0.999f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f});
    staffRivals(star, 3);
    fillPool(star, 100);  // the last pool person has ability 109
    hireFromPool(star);
    EXPECT_EQ(star.staffList(2).text(1, person::PersonName), "pool99");
}

TEST(RivalHiring, EveryListStaysWithinItsCapAsTheYearsGrow) {
    Game game = staffWorld({});
    game.random = Random(2024);
    staffRivals(game, 10);
    fillPool(game, 1000);
    for (int year = 1; year <= 8; ++year) {
        game.panel.yearNumber = std::to_string(year);
        for (int month = 0; month < 12; ++month) {
            hireFromPool(game);
            for (int company = 2; company <= CompanyCount; ++company)
                ASSERT_LE(game.staffList(company).rows(), 3 * year + 10) << year << " " << company;
        }
    }
    // Eight years of about one hire in three months per rival leave the lists full.
    for (int company = 2; company <= CompanyCount; ++company) EXPECT_GE(game.staffList(company).rows(), 25);
}
