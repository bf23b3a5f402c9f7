// A manager whose post or project ends comes back to the unassigned staff, which never grows past
// what a game file holds: one who finds the list full leaves the company.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "action_fixture.h"
#include "actions/manager_posts.h"
#include "actions/production_stop.h"
#include "player/player_month.h"
#include "savefile/game_file.h"
#include "savefile/savefile.h"
#include "talent/person.h"

using namespace gh;

namespace {

const std::string Manager = "戻る人";

int staffRowsNamed(const Game& game, const std::string& name) {
    const Grid& staff = game.staffList(PlayerCompany);
    int rows = 0;
    for (int row = 1; row < staff.rows(); ++row) rows += staff.text(row, person::PersonName) == name;
    return rows;
}

}  // namespace

TEST(ReturningManager, JoinsTheUnassignedStaffWhileThereIsRoomAndLeavesTheCompanyWhenItIsFull) {
    struct Way { const char* how; void (*start)(Game&); void (*end)(Game&); };
    const Way ways[] = {
        {"dismissed from a post", [](Game& g) { g.panel.techManagerName = Manager; },
         [](Game& g) { dismissManager(g, ManagerPost::Technology); }},
        {"his car's production stopped",
         [](Game& g) {
             test::addOwnCar(g, "Beta", "0");
             test::addProject(g, "Beta", Manager);
         },
         [](Game& g) { stopProduction(g, 1); }},
        {"his project completed",
         [](Game& g) {
             test::addOwnCar(g, "Beta", "0");
             test::addProject(g, "Beta", Manager, g.panel.yearNumber, g.panel.currentMonth);
         },
         [](Game& g) { completeDevelopments(g); }},
    };
    const std::string leaves = Manager + "は未配属の社員が多すぎるため退社しました。";
    for (const Way& way : ways) {
        for (bool full : {false, true}) {
            Game game = test::newGame(3);
            game.staffList(PlayerCompany).addRow({Manager, "80", "5", "", "40"});
            way.start(game);
            game.unassignedStaff.resize(UnassignedStaffLimit - (full ? 0 : 1), "待機");
            game.messageLog.clear();
            way.end(game);

            const auto said = std::count_if(game.messageLog.begin(), game.messageLog.end(),
                                            [&](const LogLine& line) { return line.text == leaves; });
            EXPECT_EQ(game.unassignedStaff.size(), UnassignedStaffLimit) << way.how << ", full " << full;
            EXPECT_EQ(std::count(game.unassignedStaff.begin(), game.unassignedStaff.end(), Manager), full ? 0 : 1)
                << way.how << ", full " << full;
            EXPECT_EQ(staffRowsNamed(game, Manager), full ? 0 : 1) << way.how << ", full " << full;
            EXPECT_EQ(said, full ? 1 : 0) << way.how << ", full " << full;
            EXPECT_NO_THROW(encodeGame(game)) << way.how << ", full " << full;
        }
    }
}
