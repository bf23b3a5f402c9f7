/*
 * Checks growStaff, which spends two scripted draws per staff person, in company order 1 to 12 and
 * then in row order. The first draw raises ability and the second raises salary, each by 0, 1 or
 * 2. In company 1's list, each ability rise adds a log line and updates the panel's manager
 * abilities by name. For a rival, the sheet's manager ability cells are refreshed from the named
 * person even without a rise.
 */
#include <gtest/gtest.h>

#include "staff/staff_blocks.h"
#include "staff_fixture.h"

using namespace gh;
using gh::test::addPerson;
using gh::test::logTexts;
using gh::test::staffWorld;

// Draws of 0.0, 0.4 and 0.7 give rises of 0, 1 and 2.
TEST(YearlyGrowth, ThePlayerHearsOfEachRiseAndThePanelShowsHisManagers) {
    Game game = staffWorld({0.7f, 0.0f,    // sales manager: +2 ability, +0 salary
                            0.0f, 0.7f,    // unposted: +0 ability, +2 salary: no line
                            0.4f, 0.4f,    // unposted: +1, +1
                            0.4f, 0.0f,    // new-car manager
                            0.7f, 0.7f},   // model-change manager
                           "1");
    Grid& staff = game.staffList(1);
    addPerson(staff, "営業", "40", "5");
    // 平 gets +0 ability and +2 salary, going from 7.5 to 9.5, and no log line, since only ability
    // rises are reported.
    addPerson(staff, "平", "25", "7.5");
    addPerson(staff, "*名人", "80", "10");
    addPerson(staff, "開発", "50", "6");
    addPerson(staff, "改良", "45", "6");
    game.panel.salesManagerName = "営業";
    game.panel.salesManagerAbility = "40";
    // Company 1's sheet cell is set to 40 to show that growStaff leaves it alone while the panel
    // moves to 42.
    game.sheet.setText(sheet::SalesManagerAbility, valueColumn(1), "40");
    game.panel.newCarManagerName = "開発";
    game.panel.newCarManagerAbility = "50";
    game.panel.modelChangeManagerName = "改良";
    game.panel.modelChangeManagerAbility = "45";

    growStaff(game);
    struct Row { std::string ability, salary; };
    std::vector<Row> expected{{"42", "5"}, {"25", "9.5"}, {"81", "11"}, {"51", "6"}, {"47", "8"}};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(staff.text(row, person::Ability), expected[row - 1].ability) << row;
        EXPECT_EQ(staff.text(row, person::Salary), expected[row - 1].salary) << row;
    }
    // Lines follow row order and report ability rises only; *名人's salary rise from 10 to 11 is not
    // told.
    EXPECT_EQ(logTexts(game), (std::vector<std::string>{"営業の能力が2上がりました。", "*名人の能力が1上がりました。",
                                                        "開発の能力が1上がりました。", "改良の能力が2上がりました。"}));
    EXPECT_EQ(game.panel.salesManagerAbility, "42");
    EXPECT_EQ(game.sheet.text(sheet::SalesManagerAbility, valueColumn(1)), "40");  // until the next copy
    EXPECT_EQ(game.panel.newCarManagerAbility, "51");
    EXPECT_EQ(game.panel.modelChangeManagerAbility, "47");
    EXPECT_EQ(game.random.drawCount(), 10u);
}

TEST(YearlyGrowth, ARivalsFirstPostTakesTheNewAbilityRisenOrNot) {
    Game game = staffWorld({0.7f, 0.4f, 0.0f, 0.0f, 0.4f, 0.7f, 0.0f, 0.0f}, "1");
    Grid& staff = game.staffList(8);
    addPerson(staff, "技術", "50", "5");
    addPerson(staff, "兼任", "33", "5");
    addPerson(staff, "同名", "20", "5");
    addPerson(staff, "同名", "60", "5");
    // Writes a post's name in company 8's text column and its ability one row below in the value
    // column, the layout the assertions read back.
    auto appoint = [&](int nameRow, const std::string& name, const std::string& ability) {
        game.sheet.setText(nameRow, textColumn(8), name);
        game.sheet.setText(nameRow + 1, valueColumn(8), ability);
    };
    // 技術 draws 0.7 and 0.4, so ability rises from 50 to 52 and salary from 5 to 6.
    appoint(sheet::TechManagerName, "技術", "50");
    appoint(sheet::SalesManagerName, "兼任", "30");  // a stale copy is refreshed even without a rise
    appoint(sheet::FinanceManagerName, "兼任", "30");
    // Both 同名 rows match the brand post; the first rises from 20 to 21 with draw 0.4, but the
    // second, at 60, is written last.
    appoint(sheet::BrandManagerName, "同名", "20");

    growStaff(game);
    EXPECT_EQ(staff.text(1, person::Ability), "52");
    EXPECT_EQ(game.sheet.text(sheet::TechManagerAbility, valueColumn(8)), "52");
    EXPECT_EQ(game.sheet.text(sheet::SalesManagerAbility, valueColumn(8)), "33");
    EXPECT_EQ(game.sheet.text(sheet::FinanceManagerAbility, valueColumn(8)), "30");  // only the first post
    EXPECT_EQ(game.sheet.text(sheet::BrandManagerAbility, valueColumn(8)), "60");    // the last namesake wins
    EXPECT_TRUE(game.messageLog.empty());
}

TEST(YearlyGrowth, TwoDrawsPerPersonInCompanyAndRowOrder) {
    std::vector<float> draws;
    for (int i = 0; i < 12; ++i) draws.push_back(0.7f);
    Game game = staffWorld(draws, "1");
    // Lists are filled out of company order to show that the draw order does not follow insertion;
    // twelve draws of 0.7 give each of the six people +2.
    addPerson(game.staffList(12), "last", "10", "1");
    addPerson(game.staffList(2), "second-a", "10", "1");
    addPerson(game.staffList(2), "second-b", "10", "1");
    addPerson(game.staffList(5), "fifth", "10", "1");
    addPerson(game.staffList(1), "first", "10", "1");
    addPerson(game.staffList(1), "first-b", "10", "1");
    growStaff(game);
    EXPECT_EQ(game.random.drawCount(), 12u);
    for (int company : {1, 2, 5, 12}) EXPECT_EQ(game.staffList(company).text(1, person::Ability), "12");

    // The pairs follow companies 1 to 12, then rows top down: ability draw, salary draw.
    Game ordered = staffWorld({0.0f, 0.4f, 0.7f, 0.0f, 0.4f, 0.7f}, "1");
    addPerson(ordered.staffList(3), "c3", "10", "1");
    addPerson(ordered.staffList(1), "c1", "10", "1");
    addPerson(ordered.staffList(2), "c2", "10", "1");
    growStaff(ordered);
    struct Expect { int company; const char* ability; const char* salary; };
    // Pairs by company: 1 takes 0.0 and 0.4, 2 takes 0.7 and 0.0, and 3 takes 0.4 and 0.7.
    for (auto [company, ability, salary] : {Expect{1, "10", "2"}, {2, "12", "1"}, {3, "11", "3"}}) {
        EXPECT_EQ(ordered.staffList(company).text(1, person::Ability), ability) << company;
        EXPECT_EQ(ordered.staffList(company).text(1, person::Salary), salary) << company;
    }
}
