/*
 * Tests of retireStaff on small worlds from staffWorld. Each company's staff list loses its first
 * person, in row order, whose age is over 65. Rows with an empty age stay, and so does the talent
 * pool. The retiree's posts are found by name and fall vacant: only the sheet's posts for a rival,
 * and for the player also the panel, the projects and the unassigned lists, with one uncoloured
 * log line. Repeated calls retire the next such person each time.
 */
#include <gtest/gtest.h>

#include "staff/staff_blocks.h"
#include "staff_fixture.h"

using namespace gh;
using gh::test::addPerson;
using gh::test::logTexts;
using gh::test::staffWorld;

namespace {
// Reads the name column from `firstRow` to the end. The default of 1 skips the header row that
// staffWorld gives every staff list.
std::vector<std::string> names(const Grid& people, int firstRow = 1) {
    std::vector<std::string> result;
    for (int row = firstRow; row < people.rows(); ++row) result.push_back(people.text(row, person::PersonName));
    return result;
}

// Writes the name in the company's text column and the ability one row lower in its value column,
// so each post's ability row must sit right below its name row.
void appoint(Game& game, int company, int nameRow, const std::string& name, const std::string& ability) {
    game.sheet.setText(nameRow, textColumn(company), name);
    game.sheet.setText(nameRow + 1, valueColumn(company), ability);
}
}  // namespace

// First call: 未定 (empty age) and 六十五 (65 is not over 65) stay, and 七十 goes. 九社 goes from company
// 9, whose list drops to its header row. The pool's 99-year-old stays. Second call: 六十六. Third
// call: no one is left over 65.
TEST(Retirement, OnlyThoseOverSixtyFiveAndOnlyTheFirstOfACompany) {
    Game game = staffWorld({});
    Grid& staff = game.staffList(4);
    addPerson(staff, "未定", "30", "5", "");
    addPerson(staff, "六十五", "30", "5", "65");
    addPerson(staff, "七十", "30", "5", "70");
    addPerson(staff, "六十六", "30", "5", "66");
    addPerson(game.staffList(9), "九社", "30", "5", "80");
    addPerson(game.talentPool, "プール", "30", "5", "99");

    retireStaff(game);
    EXPECT_EQ(names(game.staffList(4)), (std::vector<std::string>{"未定", "六十五", "六十六"}));
    EXPECT_EQ(game.staffList(9).rows(), 1);
    EXPECT_EQ(game.talentPool.rows(), 1);
    EXPECT_TRUE(game.messageLog.empty());  // a rival leaves in silence

    retireStaff(game);
    EXPECT_EQ(names(game.staffList(4)), (std::vector<std::string>{"未定", "六十五"}));
    retireStaff(game);
    EXPECT_EQ(names(game.staffList(4)), (std::vector<std::string>{"未定", "六十五"}));
}

// Company 6's sales and brand posts name the retiree, so both names are emptied and both abilities
// set to "0". The F1 post names someone else and is left as it was.
TEST(Retirement, ARivalLosesEveryPostHeHeld) {
    Game game = staffWorld({});
    addPerson(game.staffList(6), "老将", "55", "9", "67");
    appoint(game, 6, sheet::SalesManagerName, "老将", "55");
    appoint(game, 6, sheet::BrandManagerName, "老将", "55");
    appoint(game, 6, sheet::F1ManagerName, "若手", "20");
    appoint(game, 5, sheet::SalesManagerName, "老将", "55");  // another company's namesake stays

    retireStaff(game);
    EXPECT_EQ(game.sheet.text(sheet::SalesManagerName, textColumn(6)), "");
    EXPECT_EQ(game.sheet.text(sheet::SalesManagerAbility, valueColumn(6)), "0");
    EXPECT_EQ(game.sheet.text(sheet::BrandManagerName, textColumn(6)), "");
    EXPECT_EQ(game.sheet.text(sheet::BrandManagerAbility, valueColumn(6)), "0");
    EXPECT_EQ(game.sheet.text(sheet::F1ManagerName, textColumn(6)), "若手");
    EXPECT_EQ(game.sheet.text(sheet::F1ManagerAbility, valueColumn(6)), "20");
    EXPECT_EQ(game.sheet.text(sheet::SalesManagerName, textColumn(5)), "老将");
}

// 鈴木 is 68, but 本田 comes first in the list, so only 本田 leaves this turn. Every panel post naming
// him is cleared with its ability set to "0", and so is the sheet's production post, which appoint
// filled. The message is not coloured.
TEST(Retirement, ThePlayersManagerLeavesPanelPostsAndProjectsAndIsTold) {
    Game game = staffWorld({});
    addPerson(game.staffList(1), "若手", "20", "3", "30");
    addPerson(game.staffList(1), "*本田", "90", "20", "72");
    addPerson(game.staffList(1), "鈴木", "40", "5", "68");
    // The turn has copied the panel into the sheet before the step.
    appoint(game, 1, sheet::ProductionManagerName, "*本田", "90");
    game.panel.productionManagerName = "*本田";
    game.panel.productionManagerAbility = "90";
    game.panel.newCarManagerName = "*本田";
    game.panel.newCarManagerAbility = "90";
    game.panel.modelChangeManagerName = "*本田";
    game.panel.modelChangeManagerAbility = "90";
    game.panel.techManagerName = "鈴木";
    game.panel.techManagerAbility = "40";
    appoint(game, 1, sheet::TechManagerName, "鈴木", "40");
    game.sheet.setText(sheet::NewCarManager, textColumn(1), "*本田");
    game.developmentQueue.addRow({"新型A", "50", "24", "3", "6", "*本田"});
    game.developmentQueue.addRow({"新型B", "40", "30", "4", "1", "若手"});
    game.developmentQueue.addRow({"新型C", "60", "20", "3", "9", "*本田"});
    game.unassignedStaff = {"若手", "鈴木"};

    retireStaff(game);
    EXPECT_EQ(logTexts(game), std::vector<std::string>{"*本田が定年で退職します。"});
    EXPECT_FALSE(game.messageLog[0].colored);
    EXPECT_EQ(game.panel.productionManagerName, "");
    EXPECT_EQ(game.panel.productionManagerAbility, "0");
    EXPECT_EQ(game.sheet.text(sheet::ProductionManagerName, textColumn(1)), "");
    EXPECT_EQ(game.sheet.text(sheet::ProductionManagerAbility, valueColumn(1)), "0");
    EXPECT_EQ(game.panel.newCarManagerName, "");
    EXPECT_EQ(game.panel.newCarManagerAbility, "0");
    EXPECT_EQ(game.panel.modelChangeManagerName, "");
    EXPECT_EQ(game.panel.modelChangeManagerAbility, "0");
    // The development rows of the sheet catch up at the next turn's copy of the panel.
    EXPECT_EQ(game.sheet.text(sheet::NewCarManager, textColumn(1)), "*本田");
    EXPECT_EQ(game.panel.techManagerName, "鈴木");
    const Grid& queue = game.developmentQueue;
    // Two fixture rows plus the three added projects. Project rows start at row 2, so rows 2 and 4
    // are 本田's and lose only their manager.
    ASSERT_EQ(queue.rows(), 5);
    EXPECT_EQ(queue.text(2, project::ProjectManager), "");
    EXPECT_EQ(queue.text(2, project::TargetPopularity), "50");
    EXPECT_EQ(queue.text(3, project::ProjectManager), "若手");
    EXPECT_EQ(queue.text(4, project::ProjectManager), "");
    // The unassigned list already names only those who stay, so it is unchanged.
    EXPECT_EQ(names(game.staffList(1)), (std::vector<std::string>{"若手", "鈴木"}));
    EXPECT_EQ(game.unassignedStaff, (std::vector<std::string>{"若手", "鈴木"}));
}

// The retiree is removed from both the unassigned list and its copy, so the dismissal list no
// longer offers him.
TEST(Retirement, AnUnassignedPersonWhoLeavesCanNoLongerBeAppointed) {
    Game game = staffWorld({});
    addPerson(game.staffList(1), "若手", "20", "3", "30");
    addPerson(game.staffList(1), "佐藤", "40", "5", "66");
    game.unassignedStaff = {"佐藤", "若手"};
    game.unassignedStaffCopy = game.unassignedStaff;
    retireStaff(game);
    EXPECT_EQ(game.unassignedStaff, std::vector<std::string>{"若手"});
    EXPECT_EQ(game.unassignedStaffCopy, std::vector<std::string>{"若手"});
    EXPECT_EQ(logTexts(game), std::vector<std::string>{"佐藤が定年で退職します。"});
}

// The first 佐藤 is 66 and retires. The panel's sales post names 佐藤 and is cleared even though the
// second 佐藤 holds it. Two namesakes remain, so both unassigned entries stay.
TEST(Retirement, NamesakesKeepTheirPlaceInTheUnassignedListButNotTheirPosts) {
    Game game = staffWorld({});
    addPerson(game.staffList(1), "佐藤", "40", "5", "66");
    addPerson(game.staffList(1), "佐藤", "35", "5", "30");
    addPerson(game.staffList(1), "佐藤", "30", "5", "31");
    game.panel.salesManagerName = "佐藤";
    game.panel.salesManagerAbility = "35";
    appoint(game, 1, sheet::SalesManagerName, "佐藤", "35");
    game.unassignedStaff = {"佐藤", "佐藤"};  // the retiree and the third; the second holds the post

    retireStaff(game);
    // Posts are found by name, so the namesake's post falls vacant as well.
    EXPECT_EQ(game.panel.salesManagerName, "");
    EXPECT_EQ(game.unassignedStaff, (std::vector<std::string>{"佐藤", "佐藤"}));

    Game other = staffWorld({});
    addPerson(other.staffList(1), "佐藤", "40", "5", "66");
    addPerson(other.staffList(1), "佐藤", "35", "5", "30");
    other.unassignedStaff = {"佐藤", "佐藤"};
    // Here only one 佐藤 remains after the retirement, so the unassigned list keeps a single entry.
    retireStaff(other);
    EXPECT_EQ(other.unassignedStaff, std::vector<std::string>{"佐藤"});
}
