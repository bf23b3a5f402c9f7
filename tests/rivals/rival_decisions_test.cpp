// A rival's managers, budgets and loans, its model changes and its new models.
#include <gtest/gtest.h>

#include <cmath>

#include "rival_fixture.h"

using namespace gh;
using test::RivalFixture;

namespace {

// Staff row i of company c is "社員c-i" with ability 100 - 10 i.
std::string staffName(int company, int row) { return "社員" + std::to_string(company) + "-" + std::to_string(row); }

}  // namespace

// For each rival, post p gets staff row postMap[p], whose fixture name is 社員c-row and ability 100
// - 10 x row; company 3 maps its technology post to row 1, so that post holds 社員3-1 at 90.
TEST(RivalPosts, FollowTheProfilesRanksAndAShortListLeavesTheRestEmpty) {
    for (int company = 2; company <= CompanyCount; ++company) {
        RivalFixture f;
        assignRivalPosts(f.game, beginRivalMonth(f.game, company));
        for (int post = 0; post < 6; ++post) {
            const int row = rivalProfile(company).postMap[post];
            EXPECT_EQ(f.game.sheet.text(sheet::RivalPosts[post].nameRow, textColumn(company)), staffName(company, row));
            EXPECT_EQ(f.value(sheet::RivalPosts[post].abilityRow, company), 100 - 10 * row) << company << " post " << post;
        }
    }
    RivalFixture f;
    // setRows(4) keeps the header plus persons 1 to 3, so posts mapped to rows 4 to 6 find nobody.
    // Their names become empty, the earlier brand manager's included, and their ability text
    // becomes exactly "0".
    f.game.staffList(3).setRows(4);  // three persons
    f.game.sheet.setText(sheet::BrandManagerName, textColumn(3), "前任者");
    assignRivalPosts(f.game, beginRivalMonth(f.game, 3));
    // Company 3's map: sales 2, brand 4, production 3, technology 1, finance 5, racing 6.
    const char* names[] = {"社員3-2", "", "社員3-3", "社員3-1", "", ""};
    const char* abilities[] = {"80", "0", "70", "90", "0", "0"};
    for (int post = 0; post < 6; ++post) {
        EXPECT_EQ(f.game.sheet.text(sheet::RivalPosts[post].nameRow, textColumn(3)), names[post]) << post;
        EXPECT_EQ(f.game.sheet.text(sheet::RivalPosts[post].abilityRow, valueColumn(3)), abilities[post]) << post;
    }
}

// Brand power 40, income 36000 over six months.
TEST(RivalBudgets, FollowTheYearsAverageMonthByTheProfile) {
    // With 36000 over six played months the monthly income is 6000. Research is 50 + 20 x floor(60
    // x researchFactor), 1850 at 1.5 and 950 at 0.75, and engineers are five times research.
    // League funds are 300 x f1BudgetFactor with four engineers per three units of funds, and
    // brand is 160 plus brandAddend.
    struct Case { int company; double brand, research, engineers, f1Funds, f1Engineers; };
    for (Case c : {Case{3, 190, 1850, 9250, 300, 400}, {2, 170, 1250, 6250, 300, 400}, {6, 200, 1250, 6250, 600, 800},
                   {8, 170, 950, 4750, 150, 200}}) {
        RivalFixture f;
        f.setCalendar(2, 7, 6);
        f.set(sheet::BrandPower, c.company, 40);
        f.set(sheet::TotalIncomeYtd, c.company, 36000);
        setRivalBudgets(f.game, beginRivalMonth(f.game, c.company));
        EXPECT_EQ(f.value(sheet::BrandExpense, c.company), c.brand) << c.company;
        EXPECT_EQ(f.value(sheet::ResearchExpense, c.company), c.research) << c.company;
        EXPECT_EQ(f.value(sheet::EngineerCount, c.company), c.engineers) << c.company;
        EXPECT_EQ(f.value(sheet::F1Funds, c.company), c.f1Funds) << c.company;
        EXPECT_EQ(f.value(sheet::F1EngineerCount, c.company), c.f1Engineers) << c.company;
    }
}

TEST(RivalBudgets, ALeagueBudgetOf33Point4TakesEachCompanysFactor) {
    struct Case { int company; double funds; };
    // In the first month all 3340 is the month's income. Research takes floor(33.4 x factor), 25
    // for company 8's 0.75. The funds are 33.4 x 5 x f1BudgetFactor cut to tens: 334 to 330, 167
    // to 160 and 83.5 to 80.
    for (Case c : {Case{6, 330}, {2, 160}, {8, 80}}) {
        RivalFixture f;
        f.setCalendar(2, 2, 1);
        f.set(sheet::TotalIncomeYtd, c.company, 3340);
        setRivalBudgets(f.game, beginRivalMonth(f.game, c.company));
        EXPECT_EQ(f.value(sheet::F1Funds, c.company), c.funds) << c.company;
        EXPECT_EQ(f.value(sheet::ResearchExpense, c.company), c.company == 8 ? 50 + 25 * 20 : 50 + 33 * 20) << c.company;
    }
}

TEST(RivalLoans, OneLoanOf1000AMonthBelow1000OfCash) {
    struct Case { double cash, cashAfter, debtAfter; };
    // The loan fires only strictly below 1000, so 1000 keeps its cash. 999 becomes 1999, and even
    // -3000 gets just one 1000, with debt and liabilities both going from 500 to 1500.
    for (Case c : {Case{1000, 1000, 500}, {999, 1999, 1500}, {-3000, -2000, 1500}}) {
        RivalFixture f;
        f.set(sheet::Cash, 3, c.cash);
        f.set(sheet::TotalDebt, 3, 500);
        f.set(sheet::Liabilities, 3, 500);
        f.set(sheet::TotalIncomeYtd, 3, 100);
        setRivalBudgets(f.game, beginRivalMonth(f.game, 3));
        EXPECT_EQ(f.value(sheet::Cash, 3), c.cashAfter) << c.cash;
        EXPECT_EQ(f.value(sheet::TotalDebt, 3), c.debtAfter) << c.cash;
        EXPECT_EQ(f.value(sheet::Liabilities, 3), c.debtAfter) << c.cash;
    }
}

TEST(RivalBudgets, TheOctoberTurnSetsTheBorrowingLimitAndNoIncomeChangesNothing) {
    for (int company : {2, 3}) {
        RivalFixture f;
        f.setCalendar(2, 11, 10);
        f.set(sheet::TotalIncomeYtd, company, 100);
        f.set(sheet::OperatingProfitYtd, company, -500);
        setRivalBudgets(f.game, beginRivalMonth(f.game, company));
        EXPECT_EQ(f.value(sheet::BorrowingLimit, company), company == 2 ? 10000 : 9500);
    }
    // The fixture's income is 0, and the whole sheet must come back unchanged: without income no
    // budget is set and no loan is taken, even with cash at 0.
    RivalFixture f;
    f.setCalendar(2, 11, 10);
    f.set(sheet::Cash, 3, 0);
    const Grid before = f.game.sheet;
    setRivalBudgets(f.game, beginRivalMonth(f.game, 3));
    EXPECT_EQ(f.game.sheet, before);
}

// Models 1 (0.3299) and 3 (0.1) are renewed and model 2 at 0.33 is not, so the cut lies between
// those two. A renewal resets freshness to 1, raises the generation and restores the base cost;
// the two renewals take 400 of cash. Popularity becomes floor(old / 2) + floor(ability / 2 + 10),
// which is 30 + 32 for model 1 with row 4's ability 45.
TEST(RivalModelChange, RenewsEveryModelBelowAThirdWithItsOwnStaffDraw) {
    RivalFixture f;
    Grid& models = f.game.modelTable(3);
    models.setText(1, model::Freshness, "0.3299");
    models.setNumber(1, model::Popularity, 61);
    models.setNumber(1, model::UnitCost, 150);  // decayed; the base cost is 200
    f.addModel(3, {.freshness = 0.33});
    f.addModel(3, {.popularity = 40, .freshness = 0.1});
    f.game.staffList(3).setNumber(4, person::Ability, 45);
    f.script({0.5f, 0});  // rows 4 (3.5 rounds to even) and 1
    changeOldModels(f.game, beginRivalMonth(f.game, 3));
    EXPECT_EQ(f.value(sheet::Cash, 3), 2392 - 400);
    EXPECT_EQ(models.text(1, model::Freshness), "1");
    EXPECT_EQ(f.modelValue(3, 1, model::Generation), 2);
    EXPECT_EQ(f.modelValue(3, 1, model::UnitCost), 200);
    EXPECT_EQ(f.modelValue(3, 1, model::Popularity), 62);  // 30 + Floor(22.5 + 10)
    EXPECT_EQ(models.text(1, model::LaunchDate), "2年5月");
    EXPECT_EQ(models.text(2, model::Freshness), "0.33");
    EXPECT_EQ(models.text(2, model::LaunchDate), "");
    EXPECT_EQ(f.modelValue(3, 3, model::Popularity), 20 + 55);  // ability 90
}

// The row is r x (persons - 1) + 1 rounded half to even, so one person always gives row 1.
// Freshness 0 forces the renewal, and popularity 0 halves to 0, so only the staff term
// floor(ability / 2 + 10) remains.
TEST(RivalModelChange, StaffRowsComeFromRoundingHalfToEven) {
    struct Case { int persons; float r; int row; };
    // n - 2 = persons - 1: r x 5 + 1 with six persons.
    for (Case c : {Case{1, 0.9f, 1}, {6, 0.3f, 3}, {6, 0.5f, 4}, {6, 0.1f, 2}, {6, 0.99f, 6}, {4, 0.25f, 2}}) {
        RivalFixture f;
        f.game.staffList(3).setRows(c.persons + 1);
        f.game.modelTable(3).setText(1, model::Freshness, "0");
        f.game.modelTable(3).setNumber(1, model::Popularity, 0);
        f.script({c.r});
        changeOldModels(f.game, beginRivalMonth(f.game, 3));
        EXPECT_EQ(f.modelValue(3, 1, model::Popularity), std::floor((100 - 10 * c.row) / 2.0 + 10)) << c.persons << " " << c.r;
    }
}
