// A rival's new model: the gate, the draws in their order, and each profile's category rule.
#include <gtest/gtest.h>

#include "rival_fixture.h"

using namespace gh;
using test::RivalFixture;

namespace {

// The chance, then the name "M44" (its stages' tests and characters), then the category rule's own
// draws. Companies 2 to 6 draw a test for the name's first stage, which always passes; 7 to 12 do not.
std::vector<float> launchDraws(int company, std::vector<float> categoryDraws) {
    std::vector<float> draws{0.1f};
    if (company <= 6) draws.push_back(0);
    draws.insert(draws.end(), {0, 0.5f, 0.5f, 0.9f, 0.9f, 0.1f, 0.5f, 0.5f, 0.5f});
    draws.insert(draws.end(), categoryDraws.begin(), categoryDraws.end());
    for (float r : {0.5f, 0.5f, 0.5f}) draws.push_back(r);  // price, cost, staff row 4
    return draws;
}

}  // namespace

TEST(RivalNewModels, TakeTheirDrawsInOrderAndStartFresh) {
    struct Case { int company; std::vector<float> categoryDraws; const char* category; double price, unitCost; };
    const Case cases[] = {
        {3, {0.5f}, "小型トラック", 330, 210},   // row 11 of the draw table, base 500
        {3, {0.99999994f}, "普通車", 200, 130},  // row 22: the last row is never drawn
        {11, {0.8f}, "大型トラック", 1330, 860},  // 1 - 0.5 x 0.66 is a hair below 0.67 in binary
        {11, {0.75f}, "小型トラック", 330, 210},
        {12, {}, "高級車", 660, 420},
    };
    for (const Case& c : cases) {
        RivalFixture f;
        f.setCalendar(4, 5, 4);
        const std::vector<float> draws = launchDraws(c.company, c.categoryDraws);
        f.script(draws);
        launchNewModel(f.game, beginRivalMonth(f.game, c.company));
        EXPECT_EQ(f.game.random.drawCount(), draws.size()) << c.company;
        const Grid& models = f.game.modelTable(c.company);
        ASSERT_EQ(models.rows(), 3) << c.company;
        EXPECT_EQ(models.text(2, model::ModelName), "M44");
        EXPECT_EQ(models.text(2, model::Category), c.category) << c.company;
        EXPECT_EQ(f.modelValue(c.company, 2, model::Price), c.price) << c.company;
        EXPECT_EQ(f.modelValue(c.company, 2, model::UnitCost), c.unitCost) << c.company;
        EXPECT_EQ(f.modelValue(c.company, 2, model::Popularity), 70);
        for (auto [col, value] : {std::pair{model::AnnualUnits, 0.0}, {model::AnnualRevenue, 0.0}, {model::AnnualProfit, 0.0},
                                  {model::AdBudget, 5.0}, {model::Generation, 1.0}, {model::CumulativeUnits, 0.0},
                                  {model::Freshness, 1.0}})
            EXPECT_EQ(f.modelValue(c.company, 2, col), value) << col;
        for (int month = 1; month <= 12; ++month) EXPECT_EQ(f.modelValue(c.company, 2, model::monthUnits(month)), 0);
        for (int col = model::LaunchDate; col < model::Cols; ++col) EXPECT_EQ(models.text(2, col), "") << col;
        EXPECT_EQ(f.value(sheet::Cash, c.company), 2392 - 200);
    }
}

// Staff x 1.2 must cover the models, the year must be past the third, and then the company's chance.
TEST(RivalNewModels, NeedStaffTheFourthYearAndTheChance) {
    struct Case { double staff, models; int year; std::vector<float> draws; bool launched; };
    const Case cases[] = {
        {5, 6, 4, {0.1f}, true},    // 6 >= 6
        {5, 7, 4, {}, false},       // no draw when the staff are too few
        {6, 1, 3, {}, false},       // nor before the fourth year
        {6, 1, 4, {0.2f}, false},   // the chance is strictly below 0.2
        {6, 0, 4, {0.19999999f}, true},
    };
    for (const Case& c : cases) {
        RivalFixture f;
        f.setCalendar(c.year, 5, 4);
        f.set(sheet::StaffCount, 3, c.staff);
        f.set(sheet::ModelCount, 3, c.models);
        std::vector<float> draws = c.draws;
        if (c.launched) {
            std::vector<float> rest = launchDraws(3, {0.5f});
            draws.insert(draws.end(), rest.begin() + 1, rest.end());
        }
        f.script(draws);
        launchNewModel(f.game, beginRivalMonth(f.game, 3));
        EXPECT_EQ(f.game.modelTable(3).rows(), c.launched ? 3 : 2) << c.staff << " " << c.models << " " << c.year;
        EXPECT_EQ(f.game.random.drawCount(), draws.size());
    }
}

// A whole month at the launch: the new model is not renewed in the month it is made, and its
// figures are sold only from the next month on.
TEST(RivalNewModels, AreSoldFromTheNextMonth) {
    RivalFixture f;
    f.setCalendar(4, 5, 4);
    std::vector<float> draws{0.5f};  // the one model's sales draw
    for (float r : launchDraws(3, {0.5f})) draws.push_back(r);
    f.script(draws);
    rivalMonthStep(f.game, 3);
    ASSERT_EQ(f.game.modelTable(3).rows(), 3);
    EXPECT_EQ(f.value(sheet::ModelCount, 3), 1) << "counted by next month's books";
    f.setCalendar(4, 6, 5);
    f.script({0.5f, 0.5f, 0.9f});
    rivalMonthStep(f.game, 3);
    EXPECT_GT(f.modelValue(3, 2, model::monthUnits(5)), 0);
    EXPECT_EQ(f.value(sheet::ModelCount, 3), 2);
}
