// The automatic new car.
#include <gtest/gtest.h>

#include "player/automation.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

using Names = std::vector<std::string>;

class NewCarFixture : public PlayerFixture {
public:
    explicit NewCarFixture(std::vector<float> draws, int level = 5) : PlayerFixture(Random::scripted(std::move(draws))) {
        Grid& staff = game.staffList(PlayerCompany) = Grid(1, person::Cols);
        for (auto [name, ability] : {std::pair{"A", "60"}, {"B", "100"}, {"C", "20"}}) {
            staff.addRow({name, ability, "1", "", "30"});
            game.unassignedStaff.push_back(name);
        }
        game.unassignedStaffCopy = game.unassignedStaff;
        game.autoLevel[static_cast<int>(Department::NewCar)] = level;
        setCalendar(2, 4, 3);
        addPlayerModel({.name = "既存"});
        game.ownModelList = {"既存"};
    }
    const Grid& models() const { return game.modelTable(PlayerCompany); }
};

// r0; the name (the first stage's test, which always passes, its length and two letters, three stage
// tests, then a letter and two digits); price, cost and category; the manager's draw.
const std::vector<float> OneCar = {0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.9f, 0.9f, 0.1f, 0.5f, 0.5f, 0.0f,
                                   0.5f, 0.5f, 0.1f, 0.5f};

TEST(AutoNewCar, MakesANamedCarAndStartsItsProjectUnderTheMostAblePerson) {
    NewCarFixture f(OneCar);
    autoNewCar(f.game);
    EXPECT_EQ(f.game.random.drawCount(), OneCar.size());

    ASSERT_EQ(f.models().rows(), 3);
    const std::vector<std::pair<int, const char*>> cells = {
        {model::ModelName, "M49"}, {model::AnnualUnits, "0"}, {model::AnnualRevenue, "0"}, {model::AnnualProfit, "0"},
        {model::Price, "130"},     // Floor(200 x (1 - 0.5 x 0.66) / 10) x 10
        {model::UnitCost, "80"},   // Floor(130 x (0.8 - 0.5 x 0.3) / 10) x 10
        {model::Popularity, "0"}, {model::AdBudget, "0"}, {model::Category, "軽自動車"}, {model::Generation, "0"},
        {model::CumulativeUnits, "0"}, {model::Freshness, "0"}, {model::monthUnits(1), "0"}, {model::monthUnits(12), "0"},
        {model::LaunchDate, ""}, {model::UnitOverhead, ""}, {model::BaseUnitCost, ""}};
    for (auto [col, text] : cells) EXPECT_EQ(f.models().text(2, col), text) << col;

    const Grid& queue = f.game.developmentQueue;
    ASSERT_EQ(queue.rows(), 3);
    EXPECT_EQ(queue.text(2, project::ModelName), "M49");
    EXPECT_EQ(queue.text(2, project::TargetPopularity), "60");  // Floor(100 x 0.5 + 10)
    EXPECT_EQ(queue.text(2, project::DevelopmentMonths), "20");
    EXPECT_EQ(queue.text(2, project::DueYear), "4");
    EXPECT_EQ(queue.text(2, project::DueMonth), "1");
    EXPECT_EQ(queue.text(2, project::ProjectManager), "B");

    EXPECT_EQ(f.game.unassignedStaff, (Names{"A", "C"}));
    EXPECT_EQ(f.game.unassignedStaffCopy, (Names{"A", "C"}));
    EXPECT_EQ(f.sheetValue(sheet::Cash), 1800);
    EXPECT_EQ(f.game.panel.cash, "1800");
    EXPECT_EQ(f.game.ownModelList, (Names{"既存", "M49"}));
    EXPECT_EQ(f.game.panel.newCarManagerName, "") << "the new-car post is not used";
}

// A name the player's table already holds is drawn again, whole, until it is new: the completion
// launches the first row of a name, so a second row of it would never go on sale. The redrawn names'
// draws come straight after the first name's; the other draws keep their places.
TEST(AutoNewCar, DrawsTheNameAgainUntilThePlayerHasNoCarOfIt) {
    // The name's draws as in OneCar, with the last digit drawn as 9, 8 or 7.
    auto nameDraws = [](float lastDigit) {
        return std::vector<float>{0.0f, 0.0f, 0.5f, 0.5f, 0.9f, 0.9f, 0.1f, 0.5f, 0.5f, lastDigit};
    };
    const std::vector<float> m49 = nameDraws(0.0f), m48 = nameDraws(0.1f), m47 = nameDraws(0.2f);
    struct Case { const char* why; Names held; std::vector<std::vector<float>> names; const char* made; };
    const Case cases[] = {
        {"a new name is kept", {"M48"}, {m49}, "M49"},
        {"a held name is drawn again", {"M49"}, {m49, m48}, "M48"},
        {"and again while it is held", {"M48", "M49"}, {m49, m48, m47}, "M47"},
    };
    for (const Case& c : cases) {
        std::vector<float> draws = {0.0f};  // r0
        for (const auto& name : c.names) draws.insert(draws.end(), name.begin(), name.end());
        for (float r : {0.5f, 0.5f, 0.1f, 0.5f}) draws.push_back(r);  // price, cost, category; the manager
        NewCarFixture f(draws);
        for (const std::string& name : c.held) f.addPlayerModel({.name = name});
        const int rows = f.models().rows();

        autoNewCar(f.game);

        EXPECT_EQ(f.game.random.drawCount(), draws.size()) << c.why;
        ASSERT_EQ(f.models().rows(), rows + 1) << c.why;
        const int row = rows;
        EXPECT_EQ(f.models().text(row, model::ModelName), c.made) << c.why;
        EXPECT_EQ(f.models().text(row, model::Price), "130") << c.why;
        EXPECT_EQ(f.models().text(row, model::UnitCost), "80") << c.why;
        EXPECT_EQ(f.models().text(row, model::Category), "軽自動車") << c.why;
        const Grid& queue = f.game.developmentQueue;
        ASSERT_EQ(queue.rows(), 3) << c.why;
        EXPECT_EQ(queue.text(2, project::ModelName), c.made) << c.why;
        EXPECT_EQ(queue.text(2, project::TargetPopularity), "60") << c.why;
        for (int other = model::FirstRow; other < row; ++other)
            EXPECT_NE(f.models().text(other, model::ModelName), c.made) << c.why;
    }
}

TEST(AutoNewCar, TheLevelSetsTheMonthlyChance) {
    struct Case { int level; float r0; bool made; };
    for (auto [level, r0, made] : {Case{0, 0.0f, false}, {10, 0.99999994f, true}, {5, 0.2499f, true},
                                   {5, 0.25f, false}, {1, 0.0099f, true}, {1, 0.01f, false}}) {
        std::vector<float> draws = OneCar;
        draws[0] = r0;
        NewCarFixture f(made ? draws : std::vector<float>{r0}, level);
        autoNewCar(f.game);
        EXPECT_EQ(f.models().rows(), made ? 3 : 2) << level << " " << r0;
        EXPECT_EQ(f.game.ownModelList.size(), made ? 2u : 1u);
    }
}

TEST(AutoNewCar, OneUnassignedPersonMakesNoCar) {
    NewCarFixture f({0.0f});
    f.game.unassignedStaff = {"A"};
    f.game.ownModelList = {"marker"};
    autoNewCar(f.game);
    EXPECT_EQ(f.models().rows(), 2);
    EXPECT_EQ(f.game.panel.cash, "2000");
    EXPECT_EQ(f.game.ownModelList, Names{"marker"}) << "the car list is rebuilt only with a new car";
}

// Two empty items pass the count, and the sort leaves no candidate at all: the car is still made
// and paid for, and waits off sale without a project.
TEST(AutoNewCar, EmptyItemsAloneLeaveTheCarWithoutAProject) {
    std::vector<float> draws(OneCar.begin(), OneCar.end() - 1);
    NewCarFixture f(draws);
    f.game.unassignedStaff = {"", ""};
    autoNewCar(f.game);
    EXPECT_EQ(f.models().rows(), 3);
    EXPECT_EQ(f.game.developmentQueue.rows(), 2);
    EXPECT_EQ(f.game.panel.cash, "1800");
    EXPECT_TRUE(f.game.unassignedStaff.empty());
    EXPECT_EQ(f.game.ownModelList, (Names{"既存", "M49"}));
}

// The empty item leaves the list in the sort, so one candidate is left and no project starts; the
// car is made and paid for and waits off sale.
TEST(AutoNewCar, AnEmptyItemLeavesTheCarWithoutAProject) {
    std::vector<float> draws(OneCar.begin(), OneCar.end() - 1);
    NewCarFixture f(draws);
    f.game.unassignedStaff = {"A", ""};
    autoNewCar(f.game);
    EXPECT_EQ(f.models().rows(), 3);
    EXPECT_EQ(f.models().text(2, model::Freshness), "0");
    EXPECT_EQ(f.game.developmentQueue.rows(), 2);
    EXPECT_EQ(f.game.panel.cash, "1800");
    EXPECT_EQ(f.game.unassignedStaff, Names{"A"});
    EXPECT_EQ(f.game.ownModelList, (Names{"既存", "M49"}));
}

TEST(AutoNewCar, SwitchedOffItDrawsNothing) {
    NewCarFixture f({}, 10);
    runAutomaticManagement(f.game, f.host, {});
    EXPECT_EQ(f.models().rows(), 2);
    f.game.autoSwitch[static_cast<int>(Department::NewCar)] = true;
    f.game.random = Random::scripted(OneCar);
    runAutomaticManagement(f.game, f.host, {});
    EXPECT_EQ(f.models().rows(), 3);
}

// The departments run in their own order, not their switches': the sales post takes the most able
// person before the model change looks for a manager, advertising draws before the model change, and
// the new car comes last, when one candidate is all that is left.
TEST(AutomaticManagement, TheDepartmentsTakeTheirTurnsInTheirOwnOrder) {
    PlayerFixture f(Random::scripted({0.5f, 0.0f, 0.0f}));
    Grid& staff = f.game.staffList(PlayerCompany) = Grid(1, person::Cols);
    for (auto [name, ability] : {std::pair{"A", "30"}, {"B", "50"}, {"C", "10"}}) {
        staff.addRow({name, ability, "1", "", "30"});
        f.game.unassignedStaff.push_back(name);
    }
    const int row = f.addPlayerModel({.name = "古い", .price = 100, .unitCost = 200, .popularity = 40, .freshness = 0.3});
    Grid& models = f.game.modelTable(PlayerCompany);
    models.setNumber(row, model::AnnualUnits, 1000);
    models.setText(row, model::UnitOverhead, "10");
    for (Department d : {Department::Stores, Department::Advertising, Department::ModelChange, Department::NewCar})
        f.game.autoSwitch[static_cast<int>(d)] = true;
    f.game.autoLevel[static_cast<int>(Department::ModelChange)] = 10;
    f.game.autoLevel[static_cast<int>(Department::NewCar)] = 10;

    runAutomaticManagement(f.game, f.host, {});

    EXPECT_EQ(f.game.random.drawCount(), 3u);
    EXPECT_EQ(f.game.panel.salesManagerName, "B");
    EXPECT_EQ(models.text(row, model::AdBudget), "11") << "the loss-maker's budget takes the first draw";
    const Grid& queue = f.game.developmentQueue;
    ASSERT_EQ(queue.rows(), 3);
    EXPECT_EQ(queue.text(2, project::ProjectManager), "A");
    EXPECT_EQ(queue.text(2, project::TargetPopularity), "30");  // Floor(30 x 0 / 2 + 10) + Floor(40 / 2)
    EXPECT_EQ(models.rows(), 2) << "one candidate left: no new car";
    EXPECT_EQ(f.game.unassignedStaff, Names{"C"});
    EXPECT_EQ(f.game.unassignedStaffCopy, Names{"C"});
    EXPECT_EQ(f.game.panel.cash, "1800");
}

TEST(CategoryDraw, TakesRowFloorOf23TimesTheDraw) {
    PlayerFixture f;
    struct Case { float r; const char* category; double basePrice; };
    for (auto [r, category, basePrice] : {Case{0.0f, "普通車", 300}, {4.0f / 23, "大型トラック", 2000},
                                          {0.99999994f, "普通車", 300}, {1.0f / 23, "高級車", 1000}}) {
        CategoryChoice choice = categoryFor(f.game, r);
        EXPECT_EQ(choice.category, category) << r;
        EXPECT_EQ(choice.basePrice, basePrice) << r;
    }
}

}  // namespace
}  // namespace gh::test
