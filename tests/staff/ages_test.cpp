/*
 * Checks the two age steps on the staff lists and the talent pool. fillMissingAges gives each
 * empty age one scripted draw, turned into 64 minus 47 times the draw with the fraction dropped.
 * ageStaff adds a year to each known age on the company staff lists.
 */
#include <gtest/gtest.h>

#include "staff/staff_blocks.h"
#include "staff_fixture.h"

using namespace gh;
using gh::test::addPerson;
using gh::test::staffWorld;

TEST(MissingAges, OneDrawPerEmptyAgeStaffListsFirstThenThePoolFromRowZero) {
    // Just below 1 is the largest draw: 64 - 47 x 0.99999994 is a hair above 17.
    Game game = staffWorld({0.0f, 0.5f, 0.99999994f, 0.25f, 0.75f});
    addPerson(game.talentPool, "pool0", "10", "1", "");
    addPerson(game.talentPool, "pool1", "10", "1", "33");
    addPerson(game.talentPool, "pool2", "10", "1", "");
    addPerson(game.staffList(12), "twelve", "10", "1", "");
    addPerson(game.staffList(1), "one-a", "10", "1", "50");
    addPerson(game.staffList(1), "one-b", "10", "1", "");
    addPerson(game.staffList(3), "three", "10", "1", "");

    // Draws go by company 1 to 12, then by row from 1, skipping ages already set, and then to the
    // pool from row 0. So 0.0, 0.5 and just under 1 go to one-b, three and twelve, then 0.25 and
    // 0.75 go to pool0 and pool2.
    fillMissingAges(game);
    EXPECT_EQ(game.staffList(1).text(1, person::Age), "50");
    EXPECT_EQ(game.staffList(1).text(2, person::Age), "64");
    EXPECT_EQ(game.staffList(3).text(1, person::Age), "40");  // 64 - 23.5
    EXPECT_EQ(game.staffList(12).text(1, person::Age), "17");
    EXPECT_EQ(game.talentPool.text(0, person::Age), "52");  // 64 - 11.75
    EXPECT_EQ(game.talentPool.text(1, person::Age), "33");
    EXPECT_EQ(game.talentPool.text(2, person::Age), "28");  // 64 - 35.25
    EXPECT_EQ(game.random.drawCount(), 5u);

    fillMissingAges(game);  // nothing left to fill, nothing drawn (the script would run out)
    EXPECT_EQ(game.random.drawCount(), 5u);
}

// No draws are scripted, so ageStaff must draw nothing; an empty age stays empty and the pool
// keeps its 30.
TEST(Ageing, OnlyTheStaffAgeAndOnlyKnownAges) {
    Game game = staffWorld({});
    addPerson(game.staffList(2), "thirty", "10", "1", "30");
    addPerson(game.staffList(2), "none", "10", "1", "");
    addPerson(game.staffList(11), "sixty-five", "10", "1", "65");
    addPerson(game.talentPool, "pool", "10", "1", "30");
    ageStaff(game);
    EXPECT_EQ(game.staffList(2).text(1, person::Age), "31");
    EXPECT_EQ(game.staffList(2).text(2, person::Age), "");
    EXPECT_EQ(game.staffList(11).text(1, person::Age), "66");
    EXPECT_EQ(game.talentPool.text(0, person::Age), "30");
}
