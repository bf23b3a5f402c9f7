/*
 * Tests the player's development queue and model ageing. Projects due on the current date launch
 * their model, hand the named manager back to the unassigned staff and leave the queue, while
 * undue or unmatched projects stay. Freshness then decays each turn, and stale models with no
 * queued project draw advice. DevelopmentFixture sets year 2, month 6, so projects dated 2 and 6
 * are due.
 */
#include <gtest/gtest.h>

#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

// A project row holds name, popularity (70 by default), a fixed "6", due year, due month and
// manager.
struct DevelopmentFixture : PlayerFixture {
    DevelopmentFixture() { setCalendar(2, 6, 5); }
    void addProject(const std::string& name, const std::string& year, const std::string& month,
                    const std::string& manager, const std::string& popularity = "70") {
        game.developmentQueue.addRow({name, popularity, "6", year, month, manager});
    }
};

TEST(DevelopmentCompletion, DueProjectsLaunchInQueueOrder) {
    DevelopmentFixture f;
    int newCar = f.addPlayerModel({.name = "新型", .freshness = 0});
    int changed = f.addPlayerModel({.name = "旧型", .freshness = 0.2});
    f.game.modelTable(PlayerCompany).setText(changed, model::BaseUnitCost, "150");
    // The queue holds the fixture's two rows plus three projects. The two due on 2/6 finish in
    // queue order, and 先の車, due 2/7, is left alone at row 2.
    f.addProject("先の車", "2", "7", "待つ人");
    f.addProject("新型", "2", "6", "開発者A");
    f.addProject("旧型", "2", "6", "");
    completeDevelopments(f.game);

    const Grid& models = f.game.modelTable(PlayerCompany);
    EXPECT_EQ(models.text(newCar, model::Popularity), "70");
    EXPECT_EQ(models.text(newCar, model::Freshness), "1");
    EXPECT_EQ(models.text(newCar, model::Generation), "2");
    EXPECT_EQ(models.text(newCar, model::UnitCost), "200") << "no base cost yet: the cost stays";
    EXPECT_EQ(models.text(newCar, model::LaunchDate), "2年6月");
    // The changed model's base cost of 150 becomes its unit cost, while the new car, which has no
    // base cost, keeps 200.
    EXPECT_EQ(models.text(changed, model::UnitCost), "150");
    EXPECT_EQ(f.log(), (std::vector<std::string>{"新型の開発が終わりました。", "旧型の開発が終わりました。"}));
    EXPECT_EQ(f.game.unassignedStaff, std::vector<std::string>{"開発者A"}) << "a project without manager returns nobody";
    ASSERT_EQ(f.game.developmentQueue.rows(), 3);
    EXPECT_EQ(f.game.developmentQueue.text(2, project::ModelName), "先の車");
}

TEST(DevelopmentCompletion, NeedsTheExactDateAsTextAndAModelRow) {
    DevelopmentFixture f;
    int row = f.addPlayerModel({.name = "新型", .freshness = 0});
    f.addProject("新型", "2", "06", "A");  // the same month, written otherwise
    f.addProject("新型", "1", "6", "B");   // in the past
    f.addProject("消えた車", "2", "6", "C");  // its model was stopped
    completeDevelopments(f.game);
    EXPECT_EQ(f.game.modelTable(PlayerCompany).text(row, model::Freshness), "0");
    // None of the three projects matches, so the queue keeps 2 + 3 = 5 rows and no manager is
    // handed back.
    EXPECT_EQ(f.game.developmentQueue.rows(), 5);
    EXPECT_TRUE(f.game.unassignedStaff.empty());
}

TEST(DevelopmentCompletion, OnlyTheFirstModelRowOfTheNameIsLaunched) {
    DevelopmentFixture f;
    int first = f.addPlayerModel({.name = "双子", .freshness = 0});
    // Both rows share one name; only the first gets freshness 1.
    int second = f.addPlayerModel({.name = "双子", .freshness = 0});
    f.addProject("双子", "2", "6", "");
    completeDevelopments(f.game);
    EXPECT_EQ(f.game.modelTable(PlayerCompany).text(first, model::Freshness), "1");
    EXPECT_EQ(f.game.modelTable(PlayerCompany).text(second, model::Freshness), "0");
}

TEST(FreshnessAndAdvice, ModelsAgeAndStaleOnesWithoutProjectAreAdvised) {
    PlayerFixture f;
    int fresh = f.addPlayerModel({.name = "新車", .freshness = 1});
    f.addPlayerModel({.name = "開発中", .freshness = 0});
    f.addPlayerModel({.name = "古い", .freshness = 0.3});
    f.addPlayerModel({.name = "変更中", .freshness = 0.2});
    // 変更中 has a queued project, so it draws no advice, and 古い is the only model named.
    f.game.developmentQueue.addRow({"変更中", "50", "6", "3", "1", ""});
    ageModels(f.game);
    adviseModelChanges(f.game);
    EXPECT_EQ(f.game.modelTable(PlayerCompany).text(fresh, model::Freshness), "0.97");
    EXPECT_EQ(f.game.modelTable(PlayerCompany).text(fresh + 1, model::Freshness), "0");
    EXPECT_EQ(f.log(), std::vector<std::string>{"古いをモデルチェンジさせたほうがいいでしょう。"});
}

TEST(FreshnessAndAdvice, ALaunchedModelIsFirstAdvised39TurnsLater) {
    PlayerFixture f;
    int row = f.addPlayerModel({.freshness = 1});
    int firstAdvised = 0;
    // The loop stops at the first turn that logs advice, or after 60 turns. Advice first comes on
    // turn 39, the fortieth ageing.
    for (int turn = 0; turn < 60 && !firstAdvised; ++turn) {
        ageModels(f.game);
        adviseModelChanges(f.game);
        if (!f.log().empty()) firstAdvised = turn;
    }
    EXPECT_EQ(firstAdvised, 39);
    EXPECT_LT(f.modelValue(row, model::Freshness), 0.3);
}

}  // namespace
}  // namespace gh::test
