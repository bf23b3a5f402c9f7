/*
 * Checks the manager-post actions against a Game whose staff list holds four people, all of them
 * candidates for a post. sortCandidates orders the candidate list by the ability found in the
 * staff list. appointManager takes a candidate by index into that list and returns a refusal
 * message or nothing. dismissManager puts a post's holder back among the candidates and sorts
 * again. Each post keeps a name and an ability caption on the Dashboard, also read through
 * managerName and managerAbility.
 */
#include <gtest/gtest.h>

#include "actions/manager_posts.h"
#include "core/game.h"
#include "player/projects.h"
#include "talent/person.h"

using namespace gh;

namespace {

// A player with four staff and every one of them a candidate, in hiring order.
struct AppointmentFixture {
    Game game;
    // Each staff row gives the ability that sorting and appointment look up. Each name is also
    // pushed as a candidate, so list positions follow hiring order until a sort.
    AppointmentFixture() {
        game.staffLists[0] = Grid(1, person::Cols, 1, 0);
        for (auto [name, ability] : {std::pair{"佐藤", "40"}, {"鈴木", "75"}, {"高橋", "60"}, {"田中", "75"}}) {
            game.staffList(1).addRow({name, ability, "1", "", "40"});
            game.unassignedStaff.push_back(name);
        }
    }
    std::vector<std::string> candidates() const { return game.unassignedStaff; }
};

// Returns the candidate's position, or -1 when absent, which appointManager takes as no selection.
int indexOf(const Game& game, const std::string& name) {
    for (std::size_t i = 0; i < game.unassignedStaff.size(); ++i)
        if (game.unassignedStaff[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(ManagerAppointment, SortPutsTheAbleFirstKeepingTiesAndDroppingEmptyNames) {
    AppointmentFixture f;
    // The empty name at position 1 must be dropped. 鈴木 and 田中 share 75 and keep their hiring
    // order.
    f.game.unassignedStaff.insert(f.game.unassignedStaff.begin() + 1, "");
    sortCandidates(f.game);
    EXPECT_EQ(f.candidates(), (std::vector<std::string>{"鈴木", "田中", "高橋", "佐藤"}));
}

TEST(ManagerAppointment, AppointingFillsThePostAndSendsThePreviousManagerToTheEnd) {
    AppointmentFixture f;
    sortCandidates(f.game);
    // A false result means no refusal, so the appointment went through.
    EXPECT_FALSE(appointManager(f.game, ManagerPost::Finance, indexOf(f.game, "佐藤")));
    EXPECT_EQ(f.game.panel.financeManagerName, "佐藤");
    EXPECT_EQ(f.game.panel.financeManagerAbility, "40");
    EXPECT_EQ(f.candidates(), (std::vector<std::string>{"鈴木", "田中", "高橋"}));

    // The previous manager goes below everyone, whatever his ability; the next sort places him.
    EXPECT_FALSE(appointManager(f.game, ManagerPost::Finance, indexOf(f.game, "高橋")));
    EXPECT_EQ(f.game.panel.financeManagerName, "高橋");
    EXPECT_EQ(f.game.panel.financeManagerAbility, "60");
    EXPECT_EQ(f.candidates(), (std::vector<std::string>{"鈴木", "田中", "佐藤"}));
    EXPECT_EQ(f.game.panel.salesManagerName, "") << "only the caller's post changes";
}

TEST(ManagerAppointment, NoSelectionOrAnEmptyListChangesNothing) {
    AppointmentFixture f;
    const Game before = f.game;
    // 4 equals the list's size, so it is the first index past the end.
    for (int index : {-1, 4, 99}) {
        EXPECT_FALSE(appointManager(f.game, ManagerPost::Sales, index)) << index;
        EXPECT_EQ(f.game.panel.salesManagerName, "") << index;
        EXPECT_EQ(f.candidates(), before.unassignedStaff) << index;
    }
    f.game.unassignedStaff.clear();
    EXPECT_FALSE(appointManager(f.game, ManagerPost::Sales, 0));
    // The empty post keeps its ability caption at 0.
    EXPECT_EQ(f.game.panel.salesManagerAbility, "0");
}

TEST(ManagerAppointment, ACandidateWhoHasLeftTheStaffIsRefusedAndNothingChanges) {
    AppointmentFixture f;
    f.game.panel.brandManagerName = "佐藤";
    f.game.panel.brandManagerAbility = "40";
    // The appended name has no staff row, so the appointment is refused with a message naming him.
    // He keeps his place at the end.
    f.game.unassignedStaff.push_back("退職者");
    auto refusal = appointManager(f.game, ManagerPost::Brand, indexOf(f.game, "退職者"));
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("退職者"), std::string::npos);
    EXPECT_EQ(f.game.panel.brandManagerName, "佐藤");
    EXPECT_EQ(f.game.panel.brandManagerAbility, "40");
    EXPECT_EQ(f.game.unassignedStaff.back(), "退職者");
}

TEST(ManagerAppointment, TheLaterOfTwoEqualStaffRowsGivesTheAbility) {
    AppointmentFixture f;
    // A second 佐藤 row with 90 follows the first. The lookup takes the later row, which lifts him
    // to the front in a sort.
    f.game.staffList(1).addRow({"佐藤", "90", "1", "", "30"});
    EXPECT_EQ(staffAbility(f.game, "佐藤"), "90");
    EXPECT_EQ(staffAbility(f.game, "誰か"), std::nullopt);
    sortCandidates(f.game);
    EXPECT_EQ(f.candidates().front(), "佐藤");
}

TEST(ManagerAppointment, DismissalReturnsTheManagerOnceAndSortsEveryTime) {
    AppointmentFixture f;
    f.game.panel.techManagerName = "高橋";
    f.game.panel.techManagerAbility = "60";
    // 高橋 is taken off the list as if appointed, so the dismissal must bring him back. The sort
    // then places his 60 after the two 75s and before 佐藤's 40.
    f.game.unassignedStaff.erase(f.game.unassignedStaff.begin() + indexOf(f.game, "高橋"));
    dismissManager(f.game, ManagerPost::Technology);
    EXPECT_EQ(f.game.panel.techManagerName, "");
    EXPECT_EQ(f.game.panel.techManagerAbility, "0");
    EXPECT_EQ(f.candidates(), (std::vector<std::string>{"鈴木", "田中", "高橋", "佐藤"}));
    // With the post now empty, a second dismissal returns nobody.
    dismissManager(f.game, ManagerPost::Technology);
    EXPECT_EQ(f.candidates().size(), 4u) << "a second dismissal changes nothing more";
}

TEST(ManagerAppointment, EachPostHasItsOwnLabels) {
    // The array follows the ManagerPost order, so names[post] is the caption that post's
    // appointment must fill.
    const std::string Dashboard::*names[] = {&Dashboard::salesManagerName,       &Dashboard::brandManagerName,
                                             &Dashboard::newCarManagerName,      &Dashboard::modelChangeManagerName,
                                             &Dashboard::productionManagerName,  &Dashboard::techManagerName,
                                             &Dashboard::financeManagerName,     &Dashboard::f1ManagerName};
    for (int post = 0; post < ManagerPostCount; ++post) {
        AppointmentFixture f;
        // Index 0 is 佐藤, the first hired, since no sort runs here.
        ASSERT_FALSE(appointManager(f.game, static_cast<ManagerPost>(post), 0));
        EXPECT_EQ(f.game.panel.*names[post], "佐藤") << post;
        EXPECT_EQ(managerName(f.game, static_cast<ManagerPost>(post)), "佐藤") << post;
        EXPECT_EQ(managerAbility(f.game, static_cast<ManagerPost>(post)), "40") << post;
    }
}

// With no candidate left (every one dismissed or appointed) the dialog's sort, a dismissal and an
// appointment still work on the empty list.
TEST(ManagerAppointment, AnEmptyCandidateListSortsAndTakesADismissal) {
    AppointmentFixture f;
    f.game.unassignedStaff.clear();
    sortCandidates(f.game);
    EXPECT_TRUE(f.candidates().empty());
    dismissManager(f.game, ManagerPost::Brand);
    EXPECT_TRUE(f.candidates().empty()) << "an empty post gives nobody back";
    EXPECT_FALSE(appointManager(f.game, ManagerPost::Brand, 0));
    EXPECT_EQ(f.game.panel.brandManagerName, "");
    // Filling the post by hand lets the dismissal return one name to the empty list, with the
    // ability caption reset to 0.
    f.game.panel.brandManagerName = "鈴木";
    f.game.panel.brandManagerAbility = "75";
    dismissManager(f.game, ManagerPost::Brand);
    EXPECT_EQ(f.candidates(), std::vector<std::string>{"鈴木"});
    EXPECT_EQ(f.game.panel.brandManagerAbility, "0");
}
