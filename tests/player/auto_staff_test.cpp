// Automatic hiring, dismissal and manager posts.
#include <gtest/gtest.h>

#include "player/automation.h"
#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

using Names = std::vector<std::string>;

// Person names from staff row 1 on; row 0 is the fixed row.
Names staffNames(const Game& game) {
    Names names;
    const Grid& staff = game.staffList(PlayerCompany);
    for (int row = 1; row < staff.rows(); ++row) names.push_back(staff.text(row, person::PersonName));
    return names;
}

// A staff list of exactly these persons (name, ability), all of them unassigned in this order.
void setStaff(Game& game, const std::vector<std::pair<std::string, std::string>>& persons) {
    // Replaces the fixture's staff with a fresh grid holding only the fixed row, then adds the
    // persons.
    Grid& staff = game.staffList(PlayerCompany) = Grid(1, person::Cols);
    game.unassignedStaff.clear();
    for (const auto& [name, ability] : persons) {
        staff.addRow({name, ability, "1", "", "30"});
        game.unassignedStaff.push_back(name);
    }
    // The copy starts equal to the list, and automation is expected to keep it that way.
    game.unassignedStaffCopy = game.unassignedStaff;
}

// Puts an applicant on the panel with salary 7 and age 33, the texts that a hire copies.
void showApplicant(Game& game, const std::string& name, const std::string& ability) {
    game.panel.applicantName = name;
    game.panel.applicantAbility = ability;
    game.panel.applicantSalary = "7";
    game.panel.applicantAge = "33";
}

// The ability must exceed a threshold that falls by 5 per level: 50 at level 0, 25 at level 5 and
// 0 at level 10.
TEST(AutoHire, HiresAnApplicantStrictlyAboveTheLevelsThreshold) {
    struct Case { int level; const char* ability; bool hired; };
    for (auto [level, ability, hired] : {Case{10, "1", true}, {10, "0", false}, {0, "51", true}, {0, "50", false},
                                         {5, "26", true}, {5, "25", false}}) {
        PlayerFixture f;
        f.game.autoLevel[static_cast<int>(Department::Hire)] = level;
        showApplicant(f.game, "候補2", ability);
        autoHire(f.game);
        // back() of the staff names shows whether the applicant was appended.
        EXPECT_EQ(staffNames(f.game).back() == "候補2", hired) << level << " " << ability;
        EXPECT_EQ(f.game.panel.applicantName.empty(), hired) << "a refused applicant stays shown";
    }
}

// The staff row takes the panel's texts, not the pool row's, and the pool loses only its first row
// of that name.
TEST(AutoHire, TakesTheShownTextsAndTheFirstPoolRowOfTheName) {
    PlayerFixture f;
    // Ability 1 and age 70 differ from the panel's 88 and 33, so copying this pool row would fail
    // the checks below.
    f.game.talentPool.addRow({"候補2", "1", "1", "", "70"});  // a namesake further down the pool
    showApplicant(f.game, "候補2", "88");
    const int poolRows = f.game.talentPool.rows();
    autoHire(f.game);

    const Grid& staff = f.game.staffList(PlayerCompany);
    const int row = staff.rows() - 1;
    EXPECT_EQ(staff.text(row, person::PersonName), "候補2");
    EXPECT_EQ(staff.text(row, person::Ability), "88");
    EXPECT_EQ(staff.text(row, person::Salary), "7");
    EXPECT_EQ(staff.text(row, person::PersonSpare), "");
    EXPECT_EQ(staff.text(row, person::Age), "33");
    // The first 候補2 row goes, so 候補3 moves up to row 2, while the namesake, now second to last,
    // stays.
    ASSERT_EQ(f.game.talentPool.rows(), poolRows - 1);
    EXPECT_EQ(f.game.talentPool.text(2, person::PersonName), "候補3");
    EXPECT_EQ(f.game.talentPool.text(poolRows - 2, person::PersonName), "候補2") << "the namesake stays";
    EXPECT_EQ(f.game.unassignedStaff, Names{"候補2"});
    EXPECT_EQ(f.game.unassignedStaffCopy, Names{"候補2"});
    EXPECT_EQ(f.game.panel.applicantName, "");
    EXPECT_EQ(f.game.panel.applicantAbility, "");
    EXPECT_EQ(f.game.panel.applicantSalary, "");
    // The age caption is left as it was, while name, ability and salary are cleared.
    EXPECT_EQ(f.game.panel.applicantAge, "33");
}

// A rival may have hired the shown person from the pool since: he is not hired twice, and the
// refusal clears him from the panel as a hire would.
TEST(AutoHire, AnApplicantGoneFromThePoolIsNotHired) {
    // 誰か is in no pool row.
    PlayerFixture f;
    showApplicant(f.game, "誰か", "90");
    autoHire(f.game);
    // Neither list changes, and the panel is cleared just as after a hire.
    EXPECT_EQ(f.game.staffList(PlayerCompany).rows(), 11);
    EXPECT_TRUE(f.game.unassignedStaff.empty());
    EXPECT_TRUE(f.game.unassignedStaffCopy.empty());
    EXPECT_EQ(f.game.talentPool.rows(), 5);
    EXPECT_EQ(f.game.panel.applicantName, "");
    EXPECT_EQ(f.game.panel.applicantAbility, "");
}

TEST(AutoHire, NoApplicantNoHire) {
    PlayerFixture f;
    f.game.panel.applicantName = "";
    f.game.panel.applicantAbility = "";  // never read without a name
    autoHire(f.game);
    EXPECT_EQ(f.game.staffList(PlayerCompany).rows(), 11);
}

// Level 10 would let all five ability-10 persons go, yet P4 and P5 stay: they fill the last two
// rows and the last two places of the list.
TEST(AutoDismiss, NeverExaminesTheLastTwoRowsOrTheLastTwoNames) {
    PlayerFixture f;
    setStaff(f.game, {{"P1", "10"}, {"P2", "10"}, {"P3", "10"}, {"P4", "10"}, {"P5", "10"}});
    f.game.autoLevel[static_cast<int>(Department::Dismiss)] = 10;
    autoDismiss(f.game);
    EXPECT_EQ(staffNames(f.game), (Names{"P4", "P5"}));
    EXPECT_EQ(f.game.unassignedStaff, (Names{"P4", "P5"}));
    EXPECT_EQ(f.game.unassignedStaffCopy, (Names{"P4", "P5"}));
}

TEST(AutoDismiss, LetsGoOnlyUnassignedStaffBelowTheLevel) {
    struct Case { int level; Names kept; };
    for (const auto& [level, kept] : {Case{0, {"A", "B", "C", "D", "E", "F", "G"}}, Case{10, {"B", "D", "F", "G"}},
                                       Case{5, {"A", "B", "D", "F", "G"}}}) {
        PlayerFixture f;
        // F and G, both at ability 1, are last in the list and in the staff list, so no level
        // dismisses them.
        setStaff(f.game, {{"A", "30"}, {"B", "50"}, {"C", "0"}, {"D", "10"}, {"E", "10"}, {"F", "1"}, {"G", "1"}});
        f.game.unassignedStaff = {"A", "B", "C", "E", "F", "G"};  // D holds a post
        f.game.unassignedStaffCopy = f.game.unassignedStaff;
        f.game.autoLevel[static_cast<int>(Department::Dismiss)] = level;
        autoDismiss(f.game);
        // Level 10 dismisses A (30), C (0) and E (10) but keeps B (50); level 5 also keeps A;
        // level 0 keeps everyone, even C at ability 0.
        EXPECT_EQ(staffNames(f.game), kept) << level;
        EXPECT_EQ(f.game.unassignedStaffCopy, f.game.unassignedStaff);
    }
}

// All four persons are at ability 1 under level 10, but a single unassigned name stops every
// dismissal.
TEST(AutoDismiss, OneUnassignedPersonStopsIt) {
    PlayerFixture f;
    setStaff(f.game, {{"A", "1"}, {"B", "1"}, {"C", "1"}, {"D", "1"}});
    f.game.unassignedStaff = {"A"};
    f.game.autoLevel[static_cast<int>(Department::Dismiss)] = 10;
    autoDismiss(f.game);
    EXPECT_EQ(staffNames(f.game).size(), 4u);
}

// An empty name in the list never meets the staff list's fixed row, even right after row 1 went.
TEST(AutoDismiss, AnEmptyNameNeverRemovesTheFixedRow) {
    PlayerFixture f;
    setStaff(f.game, {{"A", "1"}, {"B", "60"}, {"C", "60"}, {"D", "60"}, {"E", "60"}});
    // Dismissing A removes staff row 1; the empty item after it must not then match row 0, whose
    // name is empty.
    f.game.unassignedStaff = {"A", "", "B", "C", "D"};
    f.game.unassignedStaffCopy = f.game.unassignedStaff;
    f.game.autoLevel[static_cast<int>(Department::Dismiss)] = 10;
    autoDismiss(f.game);
    EXPECT_EQ(staffNames(f.game), (Names{"B", "C", "D", "E"}));
    EXPECT_EQ(f.game.staffList(PlayerCompany).text(0, person::PersonName), "");
    // B, C and D at 60 stay on, and the empty item stays in the list.
    EXPECT_EQ(f.game.unassignedStaff, (Names{"", "B", "C", "D"}));
}

// Names the panel fields of the sales post; the tests read the outcome back from those fields.
PostLabels salesPost(Game& game) { return {game.panel.salesManagerName, game.panel.salesManagerAbility}; }

TEST(ManagerUpgrade, GivesThePostOnlyToAStrictlyMoreAblePerson) {
    PlayerFixture f;
    setStaff(f.game, {{"A", "30"}, {"B", "50"}, {"C", "50"}, {"D", "40"}});
    // The post starts empty here, so the most able candidate takes it.
    upgradeManager(f.game, salesPost(f.game));
    EXPECT_EQ(f.game.panel.salesManagerName, "B");
    EXPECT_EQ(f.game.panel.salesManagerAbility, "50");
    // B takes the post over C, who ties at 50, and the rest are left most able first: C, D, A.
    EXPECT_EQ(f.game.unassignedStaff, (Names{"C", "D", "A"}));
    EXPECT_EQ(f.game.unassignedStaffCopy, f.game.unassignedStaff);
}

TEST(ManagerUpgrade, KeepsAnAbleHolderAndNeedsTwoCandidates) {
    PlayerFixture f;
    setStaff(f.game, {{"A", "30"}, {"B", "50"}, {"H", "60"}});
    f.game.unassignedStaff = {"A", "B"};
    f.game.panel.salesManagerName = "H", f.game.panel.salesManagerAbility = "60";
    // No candidate exceeds the holder's 60, so nothing changes.
    upgradeManager(f.game, salesPost(f.game));
    EXPECT_EQ(f.game.panel.salesManagerName, "H");
    EXPECT_EQ(f.game.unassignedStaff, (Names{"A", "B"}));

    // With the post emptied, a lone candidate is still refused.
    f.game.panel.salesManagerName = "", f.game.panel.salesManagerAbility = "0";
    f.game.unassignedStaff = {"B"};
    upgradeManager(f.game, salesPost(f.game));
    EXPECT_EQ(f.game.panel.salesManagerName, "") << "one candidate is never taken";
}

// B is appointed at place 1; A moves into that place after B's row was passed, so A waits a month.
TEST(ManagerUpgrade, ANameWithoutAStaffRowStaysAndAMovedCandidateWaits) {
    PlayerFixture f;
    setStaff(f.game, {{"A", "30"}, {"B", "20"}});
    f.game.unassignedStaff = {"幽霊", "B", "A"};
    upgradeManager(f.game, salesPost(f.game));
    EXPECT_EQ(f.game.panel.salesManagerName, "B");
    // 幽霊 has no staff row and is left in place; the list is not sorted here.
    EXPECT_EQ(f.game.unassignedStaff, (Names{"幽霊", "A"}));
    upgradeManager(f.game, salesPost(f.game));
    EXPECT_EQ(f.game.panel.salesManagerName, "A");
    // The second call gives the post to A (30 beats 20), and B goes back into A's place.
    EXPECT_EQ(f.game.unassignedStaff, (Names{"幽霊", "B"}));
}

// With every switch off, the only write is the rebuilt copy, and nothing is drawn.
TEST(AutomaticManagement, WithEverySwitchOffOnlyTheCopyIsRebuilt) {
    PlayerFixture f;
    f.addPlayerModel();
    setStaff(f.game, {{"A", "30"}, {"B", "20"}, {"C", "10"}});
    f.game.unassignedStaffCopy = {"old"};
    showApplicant(f.game, "候補1", "90");
    // A whole copy of the game, kept to compare the tables against afterwards.
    const Game before = f.game;
    runAutomaticManagement(f.game, f.host, {});
    EXPECT_EQ(f.game.unassignedStaffCopy, (Names{"A", "B", "C"}));
    f.game.unassignedStaffCopy = before.unassignedStaffCopy;
    EXPECT_EQ(f.game.sheet, before.sheet);
    EXPECT_EQ(f.game.staffList(PlayerCompany), before.staffList(PlayerCompany));
    EXPECT_EQ(f.game.modelTable(PlayerCompany), before.modelTable(PlayerCompany));
    EXPECT_EQ(f.game.developmentQueue, before.developmentQueue);
    EXPECT_EQ(f.game.panel.applicantName, "候補1");
    EXPECT_EQ(f.game.random.drawCount(), before.random.drawCount());
}

// The hired person sits in the last staff row and the last place of the list, which dismissal never
// examines in the same month.
TEST(AutomaticManagement, APersonHiredThisMonthIsNotDismissedInIt) {
    PlayerFixture f;
    setStaff(f.game, {{"A", "60"}, {"B", "60"}, {"C", "60"}, {"D", "60"}});
    f.game.autoSwitch[static_cast<int>(Department::Hire)] = true;
    f.game.autoSwitch[static_cast<int>(Department::Dismiss)] = true;
    f.game.autoLevel[static_cast<int>(Department::Dismiss)] = 10;
    // Ability 5 would be low enough to dismiss at level 10, but the hire lands in the last row and
    // the last place, which dismissal skips; A to D at 60 stay as well.
    showApplicant(f.game, "候補0", "5");
    runAutomaticManagement(f.game, f.host, {});
    EXPECT_EQ(staffNames(f.game), (Names{"A", "B", "C", "D", "候補0"}));
    EXPECT_EQ(f.game.unassignedStaffCopy, f.game.unassignedStaff);
}

}  // namespace
}  // namespace gh::test
