// Automatic advertising and model change.
#include <gtest/gtest.h>

#include "player/automation.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

using Names = std::vector<std::string>;

void setLevel(Game& game, Department d, int level) { game.autoLevel[static_cast<int>(d)] = level; }

// The cases fit budget = Floor(level / 10 x units x margin / 10000) + 1, where margin is price -
// unit cost - overhead; for example, level 5, 100000 units and 200 - 130 - 20 = 50 give Floor(250)
// + 1 = 251.
TEST(AutoAdBudget, AShareOfTheYearsMarginOrASmallRandomBudget) {
    struct Case { int level; double units; const char* overhead; std::vector<float> draws; const char* budget; };
    // Level 0 or zero units give Floor(0) + 1 = 1, which is positive, so no draw is taken;
    // overhead 100 makes the margin -30, the budget comes out negative, and that case takes the
    // draw.
    for (const auto& c : {Case{5, 100000, "20", {}, "251"},
                          Case{0, 100000, "20", {}, "1"},
                          Case{10, 100000, "20", {}, "501"},
                          Case{5, 0, "20", {}, "1"},
                          // A loss: the budget would be 0 or less, so a draw picks 1 to 20.
                          Case{5, 100000, "100", {0.5f}, "11"},
                          Case{5, 100000, "100", {0.0f}, "1"},
                          Case{5, 100000, "100", {0.99999994f}, "20"},
                          // Not costed yet: the budget stays.
                          Case{5, 100000, "", {}, "15"}}) {
        PlayerFixture f(Random::scripted(c.draws));
        int row = f.addPlayerModel({.price = 200, .unitCost = 130});
        Grid& models = f.game.modelTable(PlayerCompany);
        models.setNumber(row, model::AnnualUnits, c.units);
        models.setText(row, model::UnitOverhead, c.overhead);
        setLevel(f.game, Department::Advertising, c.level);
        autoAdBudget(f.game);
        EXPECT_EQ(models.text(row, model::AdBudget), c.budget) << c.level << " " << c.units << " " << c.overhead;
        // Each case must use exactly its scripted draws, no more and no fewer.
        EXPECT_EQ(f.game.random.drawCount(), c.draws.size());
    }
}

// Only rows 1 and 3 make a loss (200 - 130 - 500 < 0), so they take the two draws in row order,
// while row 2 takes none.
TEST(AutoAdBudget, DrawsOncePerModelWithoutABudgetInTableOrder) {
    PlayerFixture f(Random::scripted({0.1f, 0.6f}));
    Grid& models = f.game.modelTable(PlayerCompany);
    for (const char* overhead : {"500", "20", "500"}) {
        int row = f.addPlayerModel({.price = 200, .unitCost = 130});
        models.setNumber(row, model::AnnualUnits, 1000);
        models.setText(row, model::UnitOverhead, overhead);
    }
    autoAdBudget(f.game);
    EXPECT_EQ(models.text(1, model::AdBudget), "3");   // Floor(0.1 x 20 + 1)
    EXPECT_EQ(models.text(2, model::AdBudget), "3");   // Floor(0.5 x 1000 x 50 / 10000) + 1
    EXPECT_EQ(models.text(3, model::AdBudget), "13");  // Floor(0.6 x 20 + 1)
}

class ModelChangeFixture : public PlayerFixture {
public:
    // Three unassigned persons in the order A, B, C with abilities 60, 100 and 20, so B is the
    // most able and C the least.
    explicit ModelChangeFixture(std::vector<float> draws) : PlayerFixture(Random::scripted(std::move(draws))) {
        Grid& staff = game.staffList(PlayerCompany) = Grid(1, person::Cols);
        for (auto [name, ability] : {std::pair{"A", "60"}, {"B", "100"}, {"C", "20"}}) {
            staff.addRow({name, ability, "1", "", "30"});
            game.unassignedStaff.push_back(name);
        }
        game.unassignedStaffCopy = game.unassignedStaff;
        // At level 3 a model at freshness 0.3 is changed and one at 0.31 is not.
        setLevel(game, Department::ModelChange, 3);
        setCalendar(2, 4, 3);
    }
    const Grid& queue() const { return game.developmentQueue; }
};

TEST(AutoModelChange, ChangesAFadedModelUnderTheMostAblePerson) {
    ModelChangeFixture f({0.5f});
    f.addPlayerModel({.name = "新しい", .freshness = 0.31});
    f.addPlayerModel({.name = "古い", .popularity = 41, .freshness = 0.3});
    autoModelChange(f.game);

    ASSERT_EQ(f.queue().rows(), 3);
    EXPECT_EQ(f.queue().text(2, project::ModelName), "古い");
    EXPECT_EQ(f.queue().text(2, project::TargetPopularity), "55");  // Floor(100 x 0.5 / 2 + 10) + Floor(41 / 2)
    // Ability 100 gives 20 months, due in month 1 of year 4 from the fixture's calendar.
    EXPECT_EQ(f.queue().text(2, project::DevelopmentMonths), "20");
    EXPECT_EQ(f.queue().text(2, project::DueYear), "4");
    EXPECT_EQ(f.queue().text(2, project::DueMonth), "1");
    EXPECT_EQ(f.queue().text(2, project::ProjectManager), "B");
    EXPECT_EQ(f.game.unassignedStaff, (Names{"A", "C"}));
    EXPECT_EQ(f.game.unassignedStaffCopy, (Names{"A", "C"}));
    // Each started project costs 200 out of the fixture's 2000.
    EXPECT_EQ(f.sheetValue(sheet::Cash), 1800);
    EXPECT_EQ(f.game.panel.cash, "1800");
    EXPECT_EQ(f.game.panel.modelChangeManagerName, "") << "the model-change post is not used";
    EXPECT_EQ(f.modelValue(2, model::Popularity), 41) << "the model sells on unchanged";
}

// Three faded models and three persons: B and then A lead projects, C is left last in the list,
// and the third model waits.
TEST(AutoModelChange, TheLastCandidateIsNeverTaken) {
    ModelChangeFixture f({0.5f, 0.5f});
    for (const char* name : {"X", "Y", "Z"}) f.addPlayerModel({.name = name, .freshness = 0.1});
    autoModelChange(f.game);
    ASSERT_EQ(f.queue().rows(), 4);
    EXPECT_EQ(f.queue().text(2, project::ProjectManager), "B");
    EXPECT_EQ(f.queue().text(3, project::ProjectManager), "A");
    EXPECT_EQ(f.queue().text(3, project::DevelopmentMonths), "25");  // ability 60
    EXPECT_EQ(f.game.unassignedStaff, Names{"C"});
    EXPECT_EQ(f.game.panel.cash, "1600");
}

TEST(AutoModelChange, SkipsModelsInDevelopmentAndNeedsTwoCandidates) {
    ModelChangeFixture f({});
    f.addPlayerModel({.name = "開発中", .freshness = 0});
    // This queue row names the model, so the model counts as in development even at freshness 0.
    f.game.developmentQueue.addRow({"開発中", "10", "20", "9", "9", "Q"});
    autoModelChange(f.game);
    EXPECT_EQ(f.queue().rows(), 3);

    f.addPlayerModel({.name = "古い", .freshness = 0});
    // A lone candidate starts nothing, and the cash stays at 2000.
    f.game.unassignedStaff = {"A"};
    autoModelChange(f.game);
    EXPECT_EQ(f.queue().rows(), 3);
    EXPECT_EQ(f.game.panel.cash, "2000");
}

// Two empty items pass the count, and the sort leaves no candidate at all: nothing starts.
TEST(AutoModelChange, EmptyItemsAloneStartNothing) {
    ModelChangeFixture f({});
    f.addPlayerModel({.name = "古い", .freshness = 0});
    // The sort drops both empty items, which leaves the list empty.
    f.game.unassignedStaff = {"", ""};
    autoModelChange(f.game);
    EXPECT_EQ(f.queue().rows(), 2);
    EXPECT_EQ(f.game.panel.cash, "2000");
    EXPECT_TRUE(f.game.unassignedStaff.empty());
}

// A sold model never reaches freshness 0, so level 0 only takes a row that was never launched.
TEST(AutoModelChange, LevelZeroTakesOnlyAModelAtFreshnessZero) {
    ModelChangeFixture f({0.5f});
    setLevel(f.game, Department::ModelChange, 0);
    // Freshness 0.0001 is above level 0's limit, so only the unlaunched row qualifies.
    f.addPlayerModel({.name = "売り物", .freshness = 0.0001});
    f.addPlayerModel({.name = "未発売", .freshness = 0});
    autoModelChange(f.game);
    ASSERT_EQ(f.queue().rows(), 3);
    EXPECT_EQ(f.queue().text(2, project::ModelName), "未発売");
}

// A retired person's name left at the head of the list leads no change and costs nothing.
TEST(AutoModelChange, ACandidateWithoutAStaffRowStartsNothing) {
    ModelChangeFixture f({});
    f.game.staffList(PlayerCompany) = Grid(1, person::Cols);
    f.game.staffList(PlayerCompany).addRow({"A", "60", "1", "", "30"});
    f.game.unassignedStaff = {"幽霊", "A"};
    // Ability -1 puts A below the rowless name in the sort, so 幽霊 stays first and is the one
    // chosen.
    f.game.staffList(PlayerCompany).setText(1, person::Ability, "-1");
    f.addPlayerModel({.name = "古い", .freshness = 0.1});
    autoModelChange(f.game);
    EXPECT_EQ(f.queue().rows(), 2);
    // Nothing is taken from the list when the chosen name has no staff row.
    EXPECT_EQ(f.game.unassignedStaff, (Names{"幽霊", "A"}));
    EXPECT_EQ(f.game.panel.cash, "2000");
}

// The due date lands months + 1 after the current month: month 12 of year 3 plus 21 gives month 9
// of year 5, and month 1 of year 3 plus 41 gives month 6 of year 6.
TEST(DevelopmentTiming, AbleManagersFinishSooner) {
    struct Case { double ability; int month, year; int months, dueYear, dueMonth; };
    // The months fall as ability rises: 0 gives 40, 60 gives 25, 100 gives 20 and 200 gives 13.
    for (auto c : {Case{0, 1, 3, 40, 6, 6}, {100, 12, 3, 20, 5, 9}, {100, 4, 3, 20, 5, 1}, {200, 11, 1, 13, 3, 1},
                   {60, 1, 1, 25, 3, 3}}) {
        auto t = developmentTiming(c.ability, Calendar{c.year, c.month, c.month == 1 ? 12 : c.month - 1});
        EXPECT_EQ(t.months, c.months) << c.ability << " " << c.month;
        EXPECT_EQ(t.dueYear, c.dueYear) << c.ability << " " << c.month;
        EXPECT_EQ(t.dueMonth, c.dueMonth) << c.ability << " " << c.month;
    }
}

TEST(CandidateSort, MostAbleFirstEmptyItemsGoAndTiesKeepTheirOrder) {
    PlayerFixture f;
    Grid& staff = f.game.staffList(PlayerCompany) = Grid(1, person::Cols);
    for (auto [name, ability] : {std::pair{"A", "30"}, {"B", "50"}, {"C", "50"}, {"D", "70"}})
        staff.addRow({name, ability, "1", "", "30"});
    // Empty items are dropped, and 幽霊, who has no staff row, sorts last.
    f.game.unassignedStaff = {"A", "", "幽霊", "B", "C", "D"};
    f.game.unassignedStaffCopy = {"untouched"};
    sortCandidates(f.game);
    // B and C tie at 50 and keep their order.
    EXPECT_EQ(f.game.unassignedStaff, (Names{"D", "B", "C", "A", "幽霊"}));
    EXPECT_EQ(f.game.unassignedStaffCopy, Names{"untouched"});
}

}  // namespace
}  // namespace gh::test
