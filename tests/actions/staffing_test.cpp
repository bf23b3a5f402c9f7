/*
 * Tests hiring the month's applicant and dismissing unassigned staff. A hire reads the applicant
 * from panel fields that the local contact helper copies from a talent-pool row, looks that name
 * up in the pool, and moves the person into the player's staff table and onto the end of the
 * unassigned list. The hire then clears the applicant name, so neither the prompt nor a second
 * hire acts again. Dismissal takes an index into unassignedStaffCopy, the list as shown, checks it
 * against the live unassignedStaff, and removes the staff row and the entry from both lists;
 * showStaffMember and followPickedStaff fill the selected-staff labels.
 */
#include <gtest/gtest.h>

#include "actions/staffing.h"
#include "support/new_game.h"
#include "talent/person.h"
#include "world/sheet.h"

using namespace gh;

namespace {

// The contact of the month, as the player's month writes it from a pool row.
void contact(Game& game, int poolRow) {
    // The name is the key the hire looks up in the pool; the other fields are what the new staff
    // row receives.
    game.panel.applicantName = game.talentPool.text(poolRow, person::PersonName);
    game.panel.applicantAbility = game.talentPool.text(poolRow, person::Ability);
    game.panel.applicantSalary = game.talentPool.text(poolRow, person::Salary);
    game.panel.applicantAge = game.talentPool.text(poolRow, person::Age);
}

}  // namespace

TEST(Hiring, TakesTheContactFromThePoolIntoTheStaffAndTheUnassignedList) {
    Game game = test::newGame(7);
    contact(game, 500);
    const std::string name = game.panel.applicantName;
    const std::string age = game.panel.applicantAge;
    const int staff = game.staffList(PlayerCompany).rows();
    const int pool = game.talentPool.rows();
    // The prompt names the applicant, and an empty result from hireApplicant means the hire went
    // through.
    EXPECT_EQ(hirePrompt(game).text, name + "を登用しますか？");
    EXPECT_EQ(hireApplicant(game), "");

    const Grid& list = game.staffList(PlayerCompany);
    ASSERT_EQ(list.rows(), staff + 1);
    // The new person takes the row index equal to the old row count, the last row.
    EXPECT_EQ(list.text(staff, person::PersonName), name);
    EXPECT_EQ(list.text(staff, person::Age), age);
    EXPECT_EQ(list.text(staff, person::PersonSpare), "");
    EXPECT_EQ(game.talentPool.rows(), pool - 1);
    EXPECT_EQ(game.unassignedStaff.back(), name);
    EXPECT_EQ(game.panel.applicantName, "");
    EXPECT_EQ(game.panel.applicantAbility, "");
    // The hire clears the name and ability but leaves the age label as it was.
    EXPECT_EQ(game.panel.applicantAge, age);
    // With the name cleared there is nothing to ask, and a second hire returns empty without
    // adding a row.
    EXPECT_EQ(hirePrompt(game).kind, Prompt::Kind::Nothing);
    EXPECT_EQ(hireApplicant(game), "");
    EXPECT_EQ(game.staffList(PlayerCompany).rows(), staff + 1);
}

// The refusal clears the contact as a hire does, so the panel offers him no more.
TEST(Hiring, AContactWhoLeftThePoolIsNotHiredNorOfferedAgain) {
    Game game = test::newGame(7);
    // A unique name ensures that no other pool row still matches once row 500 is removed.
    game.talentPool.setText(500, person::PersonName, "唯一の人");
    contact(game, 500);
    game.talentPool.removeRow(500);  // a rival took him
    const Game before = game;
    // With no pool row of that name the hire returns gone::Applicant and changes no list, yet
    // still clears the name, ability and salary.
    EXPECT_EQ(hireApplicant(game), gone::Applicant);
    EXPECT_EQ(game.staffList(PlayerCompany), before.staffList(PlayerCompany));
    EXPECT_EQ(game.unassignedStaff, before.unassignedStaff);
    EXPECT_EQ(game.talentPool, before.talentPool);
    EXPECT_EQ(game.panel.applicantName, "");
    EXPECT_EQ(game.panel.applicantAbility, "");
    EXPECT_EQ(game.panel.applicantSalary, "");
    EXPECT_EQ(game.panel.applicantAge, before.panel.applicantAge);
    EXPECT_EQ(hirePrompt(game).kind, Prompt::Kind::Nothing);
    EXPECT_EQ(hireApplicant(game), "");
}

TEST(Hiring, OfTwoPoolNamesakesTheFirstLeavesWithTheContactsFigures) {
    Game game = test::newGame(7);
    contact(game, 900);
    // Row 300 now shares the contact's name ahead of row 900; the hire removes row 300, so row
    // 301's name moves up into it, while the staff row takes the ability from the panel.
    game.talentPool.setText(300, person::PersonName, game.panel.applicantName);
    const std::string row301 = game.talentPool.text(301, person::PersonName);
    const std::string ability = game.panel.applicantAbility;
    hireApplicant(game);
    EXPECT_EQ(game.talentPool.text(300, person::PersonName), row301);
    const Grid& staff = game.staffList(PlayerCompany);
    EXPECT_EQ(staff.text(staff.rows() - 1, person::Ability), ability);
}

TEST(Dismissal, GuardsAskAndRemoveTheStaffRowAndBothListEntries) {
    Game game = test::newGame(7);
    // At least two entries are needed so that pick 1 exists and one person is left after the
    // dismissal.
    ASSERT_GE(game.unassignedStaffCopy.size(), 2u);
    // A pick of -1 means nothing is selected, so no prompt is made.
    EXPECT_EQ(dismissalPrompt(game, -1).kind, Prompt::Kind::Nothing);
    const std::string name = game.unassignedStaffCopy[1];
    EXPECT_EQ(dismissalPrompt(game, 1).text, name + "を解雇しますか？");
    showStaffMember(game, 1);
    const std::string ability = game.panel.selectedStaffAbility;
    const int staff = game.staffList(PlayerCompany).rows();
    EXPECT_EQ(dismissStaff(game, 1), "");
    EXPECT_EQ(game.staffList(PlayerCompany).rows(), staff - 1);
    EXPECT_EQ(std::count(game.unassignedStaff.begin(), game.unassignedStaff.end(), name), 0);
    // The shown copy is refreshed to match the live list after a dismissal.
    EXPECT_EQ(game.unassignedStaffCopy, game.unassignedStaff);
    EXPECT_EQ(game.panel.selectedStaffAbility, ability);  // the labels keep the dismissed person

    // With a single unassigned person left, pick 0 gets no prompt and dismissal returns empty
    // without removing anyone.
    game.unassignedStaff.resize(1);
    game.unassignedStaffCopy = game.unassignedStaff;
    EXPECT_EQ(dismissalPrompt(game, 0).kind, Prompt::Kind::Nothing);
    EXPECT_EQ(dismissStaff(game, 0), "");
    EXPECT_EQ(game.unassignedStaff.size(), 1u);
}

TEST(Dismissal, APersonAppointedSinceTheListWasShownStays) {
    Game game = test::newGame(7);
    const std::string name = game.unassignedStaffCopy[0];
    game.unassignedStaff.erase(game.unassignedStaff.begin());  // the appointment dialog gave him a post
    const int staff = game.staffList(PlayerCompany).rows();
    // The shown copy still names him at 0 while the live list no longer holds him, so dismissal
    // returns gone::Staff and removes no staff row.
    EXPECT_EQ(dismissStaff(game, 0), gone::Staff);
    EXPECT_EQ(game.staffList(PlayerCompany).rows(), staff);
    EXPECT_EQ(game.unassignedStaffCopy[0], name);
}

TEST(Dismissal, APickWithoutAStaffRowLeavesTheFiguresShown) {
    Game game = test::newGame(7);
    game.unassignedStaffCopy.push_back("誰でもない");
    showStaffMember(game, static_cast<int>(game.unassignedStaffCopy.size()) - 1);
    // These are the figures the labels already held in this new game; a pick without a staff row
    // leaves them in place.
    EXPECT_EQ(game.panel.selectedStaffAbility, "68");
    EXPECT_EQ(game.panel.selectedStaffSalary, "12");
}

// The labels follow the picked person as he is now, and are empty without a pick or a staff row.
TEST(Dismissal, TheLabelsFollowThePickedPersonAsHeIsNow) {
    struct Case { const char* what; int selected; bool shown; };
    for (const Case& c : {Case{"picked", 1, true}, Case{"nobody picked", -1, false}, Case{"a name without a staff row", 2, false}}) {
        Game game = test::newGame(7);
        ASSERT_GE(game.unassignedStaffCopy.size(), 3u);
        // Entry 2 is renamed so that it has no staff row, which is the third case.
        game.unassignedStaffCopy[2] = "誰でもない";
        showStaffMember(game, 1);
        Grid& staff = game.staffList(PlayerCompany);
        // The picked person's staff row is raised to 99 after showStaffMember, so a label of 99
        // proves followPickedStaff reads the row as it is now.
        for (int row = 1; row < staff.rows(); ++row)
            if (staff.text(row, person::PersonName) == game.unassignedStaffCopy[1]) staff.setText(row, person::Ability, "99");
        followPickedStaff(game, c.selected);
        EXPECT_EQ(game.panel.selectedStaffAbility, c.shown ? "99" : "") << c.what;
        EXPECT_EQ(game.panel.selectedStaffSalary.empty(), !c.shown) << c.what;
    }
}

TEST(Hiring, AFullUnassignedListTakesNobodyMore) {
    Game game = test::newGame(7);
    // Filling the live list to UnassignedStaffLimit leaves no room for the applicant.
    game.unassignedStaff.assign(UnassignedStaffLimit, "社員");
    contact(game, 500);
    const Game before = game;
    // A full list makes the hire return a message and change nothing, and the applicant's name
    // stays on the panel.
    EXPECT_NE(hireApplicant(game), "");
    EXPECT_EQ(game.staffList(PlayerCompany), before.staffList(PlayerCompany));
    EXPECT_EQ(game.talentPool, before.talentPool);
    EXPECT_EQ(game.unassignedStaff.size(), UnassignedStaffLimit);
    EXPECT_EQ(game.panel.applicantName, before.panel.applicantName);
}
