// Companies 4 to 12 each run the common rival month with settings of their own. These tests show
// every company's own settings through what its month does, one table row per company.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "rivals/rival_step.h"
#include "profile_world.h"
#include "support/new_game.h"

namespace gh {
namespace {

using test::addModel;
using test::cell;
using test::profileWorld;
using test::setCell;

constexpr int Companies[] = {4, 5, 6, 7, 8, 9, 10, 11, 12};

// Each letter names the person (A most able .. F) who holds a post, in the order of the rival posts:
// sales, brand, production, technology, finance, league team.
TEST(CompanyProfiles, FillThePostsByAbilityRank) {
    struct Case { int company; std::string holders; };
    for (auto [company, holders] : {Case{4, "ACBDEF"}, {5, "ACBDEF"}, {6, "BDACFE"}, {7, "BCADEF"}, {8, "BCADEF"},
                                    {9, "BACDEF"}, {10, "BCADEF"}, {11, "ABCDEF"}, {12, "ABCDEF"}}) {
        Game game = profileWorld(company, {});
        rivalMonthStep(game, company);
        for (int post = 0; post < 6; ++post) {
            const auto [nameRow, abilityRow] = sheet::RivalPosts[post];
            std::string holder(1, holders[post]);
            std::string ability = test::SixStaff[holder[0] - 'A'].second;
            EXPECT_EQ(game.sheet.text(nameRow, textColumn(company)), holder) << company << " post " << post;
            EXPECT_EQ(game.sheet.text(abilityRow, valueColumn(company)), ability) << company << " post " << post;
        }
    }
}

// A fiscal year of four months with an income of 12000 and a brand power of 40: the budgets show
// the brand addend, the research factor and the league factor of each company.
TEST(CompanyProfiles, SetTheirBudgetsFromIncome) {
    struct Case { int company; double brand, research, engineers, f1Funds, f1Engineers; };
    for (auto c : {Case{4, 210, 650, 3250, 150, 200}, {5, 180, 650, 3250, 150, 200}, {6, 200, 650, 3250, 300, 400},
                   {7, 220, 950, 4750, 300, 400}, {8, 170, 490, 2450, 70, 100}, {9, 230, 650, 3250, 150, 200},
                   {10, 210, 650, 3250, 150, 200}, {11, 170, 650, 3250, 150, 200}, {12, 220, 650, 3250, 150, 200}}) {
        Game game = profileWorld(c.company, {});
        setCell(game, c.company, sheet::BrandPower, 40);
        setCell(game, c.company, sheet::RevenueYtd, 12000);
        rivalMonthStep(game, c.company);
        ASSERT_EQ(cell(game, c.company, sheet::TotalIncomeYtd), 12000) << c.company;
        EXPECT_EQ(cell(game, c.company, sheet::BrandExpense), c.brand) << c.company;
        EXPECT_EQ(cell(game, c.company, sheet::ResearchExpense), c.research) << c.company;
        EXPECT_EQ(cell(game, c.company, sheet::EngineerCount), c.engineers) << c.company;
        EXPECT_EQ(cell(game, c.company, sheet::F1Funds), c.f1Funds) << c.company;
        EXPECT_EQ(cell(game, c.company, sheet::F1EngineerCount), c.f1Engineers) << c.company;
    }
}

// Every one of these companies counts its operating profit five times and its capital four times
// when it sets its borrowing limit on the turn that plays October.
TEST(CompanyProfiles, CountOperatingProfitFiveTimesInTheBorrowingLimit) {
    for (int company : Companies) {
        Game game = profileWorld(company, {}, 11);
        setCell(game, company, sheet::RevenueYtd, 12000);
        rivalMonthStep(game, company);
        ASSERT_EQ(cell(game, company, sheet::OperatingProfitYtd), 11996) << company;
        EXPECT_EQ(cell(game, company, sheet::BorrowingLimit), 11996 * 5 + 3000 * 4) << company;
    }
}

// Stores and salespeople chosen so that the network ratio is exactly the company's threshold, or
// one salesperson short of it: (50 x 300 + salespeople x 30) / 30000.
TEST(CompanyProfiles, GrowTheirNetworkBelowTheirOwnThreshold) {
    struct Case { int company; double salespeopleAtThreshold; };
    for (auto [company, atThreshold] : {Case{4, 500}, {5, 900}, {6, 500}, {7, 800}, {8, 350}, {9, 500}, {10, 500},
                                        {11, 500}, {12, 500}}) {
        for (double salespeople : {atThreshold, atThreshold - 1}) {
            Game game = profileWorld(company, {});
            setCell(game, company, sheet::StoreCount, 50);
            setCell(game, company, sheet::SalespersonCount, salespeople);
            setCell(game, company, sheet::AnnualUnitsSold, 29999);
            rivalMonthStep(game, company);
            bool grew = salespeople < atThreshold;
            EXPECT_EQ(cell(game, company, sheet::StoreCount), grew ? 250 : 50) << company << " " << salespeople;
            EXPECT_EQ(cell(game, company, sheet::SalespersonCount), grew ? salespeople + 2000 : salespeople)
                << company << " " << salespeople;
        }
    }
}

// The category factors of a company, as units of a model that would sell 15055.5 cars with a
// factor of 1: price 400 against the reference 400, no random cut, network ratio 1.5, technology
// at the average, popularity 100, no advertising, cost equal to price, strength 100.37.
double unitsAtFactor(double factor) { return std::floor(15055.5 * factor); }

const char* const EveryCategory[] = {"普通車", "高級車", "軽自動車", "スポーツカー", "大型トラック", "小型トラック"};

std::map<std::string, double> categoryFactors(int company) {
    std::map<std::string, double> factors = {{"普通車", 1},        {"高級車", 0.35},      {"軽自動車", 1},
                                             {"スポーツカー", 0.25}, {"大型トラック", 0.1}, {"小型トラック", 0.4}};
    if (company == 11) factors["大型トラック"] = 0.15, factors["小型トラック"] = 0.6;
    if (company == 12) factors["高級車"] = 0.5;
    return factors;
}

// The month's units of one model of each category, sold by the company in the played April.
struct CategorySales {
    Game game;
    std::map<std::string, double> units;
};

CategorySales sellOneOfEachCategory(int company, int capacity) {
    CategorySales sales{profileWorld(company, {0, 0, 0, 0, 0, 0}), {}};
    Game& game = sales.game;
    for (int c = 1; c <= CompanyCount; ++c) setCell(game, c, sheet::TechLevel, 13);
    setCell(game, 1, sheet::TechLevel, 26);  // the twelve sum to 169: the average is 13, the company's own
    setCell(game, company, sheet::SalespersonAbility, 100);
    setCell(game, company, sheet::ProductionQuality, 0.37);
    setCell(game, company, sheet::ProductionCapacity, capacity);
    for (const char* category : EveryCategory) addModel(game, company, category);
    rivalMonthStep(game, company);
    const Grid& models = game.modelTable(company);
    for (int row = 1; row < models.rows(); ++row)
        sales.units[models.text(row, model::Category)] = models.number(row, model::monthUnits(4));
    return sales;
}

TEST(CompanyProfiles, WeighTheCategoriesInTheFirstSalesPass) {
    for (int company : Companies) {
        auto units = sellOneOfEachCategory(company, 100000).units;
        for (auto [category, factor] : categoryFactors(company))
            EXPECT_EQ(units[category], unitsAtFactor(factor)) << company << " " << category;
    }
}

// In a month that reaches the capacity every model is sold again with a common share in place of
// its random cut; the categories keep their company's weights against the 普通車, to within the
// car that each truncation may lose.
TEST(CompanyProfiles, WeighTheCategoriesAlikeWhenCapacityLimitsTheMonth) {
    for (int company : Companies) {
        auto [game, units] = sellOneOfEachCategory(company, 12);
        double ordinary = units["普通車"];
        ASSERT_LT(ordinary, unitsAtFactor(1)) << company << ": the month should have been recomputed";
        for (auto [category, factor] : categoryFactors(company))
            EXPECT_NEAR(units[category], ordinary * factor, 1.0) << company << " " << category;
        // Only company 2 books a charge for a month at capacity.
        EXPECT_EQ(cell(game, company, sheet::InterestPaidYtd), 0) << company;
        EXPECT_EQ(cell(game, company, sheet::ProductionCapacity), 15) << company;
    }
}

// The draws of the name "MM": two letters of the first stage and none of the later ones. Companies 2
// to 6 draw a test for the first stage too, which always passes; companies 7 to 12 do not.
void appendNameDraws(std::vector<float>& draws, int company) {
    if (company <= 6) draws.push_back(0);
    draws.insert(draws.end(), {0, 0.5f, 0.5f, 0.9f, 0.9f, 0.9f});
}

// A new model's expected category and its price and cost for price and cost draws of 0.1.
struct NewModelCase {
    int company;
    std::vector<float> categoryDraw;  // empty where the company draws no category
    std::string category;
    double price, unitCost;
};

// The draws of a launch after the month's earlier draws: the chance, the name "MM", the category
// where the company draws one, the price, the cost and staff row 1.
std::vector<float> launchDraws(const NewModelCase& c, std::vector<float> draws, float chanceDraw = 0.1f) {
    draws.push_back(chanceDraw);
    appendNameDraws(draws, c.company);
    draws.insert(draws.end(), c.categoryDraw.begin(), c.categoryDraw.end());
    draws.insert(draws.end(), {0.1f, 0.1f, 0});
    return draws;
}

void expectNewModel(const Game& game, int row, const NewModelCase& c) {
    const Grid& models = game.modelTable(c.company);
    ASSERT_EQ(models.rows(), row + 1) << c.company;
    EXPECT_EQ(models.text(row, model::ModelName), "MM") << c.company;
    EXPECT_EQ(models.text(row, model::Category), c.category) << c.company;
    EXPECT_EQ(models.number(row, model::Price), c.price) << c.company;
    EXPECT_EQ(models.number(row, model::UnitCost), c.unitCost) << c.company;
    EXPECT_EQ(models.text(row, model::Popularity), "100") << c.company;
    EXPECT_EQ(models.text(row, model::AdBudget), "5") << c.company;
}

// From the fourth year on, a company launches a model when the draw falls below its own chance.
TEST(CompanyProfiles, LaunchAModelBelowTheirOwnChance) {
    struct Case { int company; float chance; };
    for (auto [company, chance] : {Case{4, 0.3f}, {5, 0.2f}, {6, 0.2f}, {7, 0.28f}, {8, 0.15f}, {9, 0.2f},
                                   {10, 0.2f}, {11, 0.2f}, {12, 0.2f}}) {
        Game atChance = profileWorld(company, {chance}, 5, 4);
        rivalMonthStep(atChance, company);
        EXPECT_EQ(atChance.modelTable(company).rows(), 1) << company;
        EXPECT_EQ(atChance.random.drawCount(), 1u) << company;

        NewModelCase launch = company == 11   ? NewModelCase{11, {0.99f}, "大型トラック", 1860, 1430}
                              : company == 12 ? NewModelCase{12, {}, "高級車", 930, 710}
                                              : NewModelCase{company, {0.99f}, "普通車", 280, 210};
        std::vector<float> draws = launchDraws(launch, {}, std::nextafter(chance, 0.0f));
        auto size = draws.size();
        Game below = profileWorld(company, std::move(draws), 5, 4);
        rivalMonthStep(below, company);
        EXPECT_EQ(below.random.drawCount(), size) << company;
        expectNewModel(below, 1, launch);
        EXPECT_EQ(cell(below, company, sheet::Cash), cell(atChance, company, sheet::Cash) - 200) << company;
    }
}

// The category of a new model: a row of the draw table, one of the two trucks for company 11, and
// always the 高級車 row for company 12, which takes no draw for it.
TEST(CompanyProfiles, ChooseTheCategoryOfANewModelByTheirOwnRule) {
    for (const auto& c : {NewModelCase{4, {0.99f}, "普通車", 280, 210}, NewModelCase{8, {0.2f}, "大型トラック", 1860, 1430},
                          NewModelCase{10, {0.07f}, "高級車", 930, 710}, NewModelCase{11, {0.99f}, "大型トラック", 1860, 1430},
                          NewModelCase{11, {0.76f}, "大型トラック", 1860, 1430}, NewModelCase{11, {0.75f}, "小型トラック", 460, 350},
                          NewModelCase{11, {0.0f}, "小型トラック", 460, 350}, NewModelCase{12, {}, "高級車", 930, 710}}) {
        std::vector<float> draws = launchDraws(c, {});
        auto size = draws.size();
        Game game = profileWorld(c.company, std::move(draws), 5, 4);
        rivalMonthStep(game, c.company);
        EXPECT_EQ(game.random.drawCount(), size) << c.company;
        expectNewModel(game, 1, c);
    }
}

// One month in which a model is renewed and a new one launched: the sales take one draw a model,
// the renewal its staff draw, then come the draws of the launch. Nobody sells anything (the sales
// strength is 0).
TEST(CompanyProfiles, TakeTheirDrawsInTheOrderOfTheMonth) {
    for (const auto& c : {NewModelCase{4, {0.76f}, "軽自動車", 180, 130}, NewModelCase{11, {0.76f}, "大型トラック", 1860, 1430},
                          NewModelCase{12, {}, "高級車", 930, 710}}) {
        std::vector<float> draws = launchDraws(c, {0.5f, 0.5f, 0.99f});
        auto size = draws.size();
        Game game = profileWorld(c.company, std::move(draws), 5, 4);
        addModel(game, c.company, "普通車");
        addModel(game, c.company, "普通車");
        Grid& models = game.modelTable(c.company);
        models.setText(1, model::Freshness, "0.34");
        models.setText(1, model::BaseUnitCost, "350");
        rivalMonthStep(game, c.company);
        EXPECT_EQ(game.random.drawCount(), size) << c.company;
        // The renewal drew staff row 6 (ability 40): 40 / 2 + 10 plus half the old popularity.
        EXPECT_EQ(models.text(1, model::Popularity), "80") << c.company;
        EXPECT_EQ(models.text(1, model::Generation), "2") << c.company;
        EXPECT_EQ(models.text(1, model::Freshness), "1") << c.company;
        EXPECT_EQ(models.text(1, model::UnitCost), "350") << c.company;
        EXPECT_EQ(models.text(1, model::LaunchDate), "4年5月") << c.company;
        EXPECT_EQ(models.text(2, model::Freshness), "0.97") << c.company;
        expectNewModel(game, 3, c);
        // Salaries 30 and 20 a model row with the header: a charge of 7, then two payments of 200.
        EXPECT_EQ(cell(game, c.company, sheet::Cash), 2000 - 7 - 200 - 200) << c.company;
    }
}

TEST(CompanyProfiles, SitOutAMonthWithoutStaff) {
    for (int company : Companies) {
        Game game = profileWorld(company, {}, 5, 4);
        addModel(game, company, "普通車");
        game.staffList(company) = Grid(1, person::Cols);
        Grid sheetBefore = game.sheet;
        Grid modelsBefore = game.modelTable(company);
        rivalMonthStep(game, company);
        EXPECT_EQ(game.sheet, sheetBefore) << company;
        EXPECT_EQ(game.modelTable(company), modelsBefore) << company;
    }
}

// Three years of rival months from the fourth year of a new game, the rivals alone: every company
// launches models, and each new model is of a kind its company makes.
TEST(CompanyProfiles, LaunchOnlyTheirOwnKindsOfModelOverTheYears) {
    Game game = test::newGame(11);
    std::array<int, CompanyCount + 1> firstNewRow{};
    for (int company : Companies) firstNewRow[company] = game.modelTable(company).rows();
    for (int turn = 0; turn < 36; ++turn) {
        int played = turn % 12 + 1;
        game.panel.playedMonth = std::to_string(played);
        game.panel.currentMonth = std::to_string(played % 12 + 1);
        game.panel.yearNumber = std::to_string(4 + turn / 12 + (played == 12 ? 1 : 0));
        for (int company = 2; company <= CompanyCount; ++company) rivalMonthStep(game, company);
    }
    const std::set<std::string> anyKind(std::begin(EveryCategory), std::end(EveryCategory));
    for (int company : Companies) {
        std::set<std::string> kinds = company == 11 ? std::set<std::string>{"大型トラック", "小型トラック"}
                                      : company == 12 ? std::set<std::string>{"高級車"}
                                                      : anyKind;
        const Grid& models = game.modelTable(company);
        EXPECT_GT(models.rows(), firstNewRow[company]) << company << " launched nothing";
        for (int row = firstNewRow[company]; row < models.rows(); ++row) {
            std::string category = models.text(row, model::Category);
            EXPECT_TRUE(kinds.count(category)) << company << " launched a " << category;
            double price = models.number(row, model::Price);
            double base = category == "大型トラック" ? 2000 : category == "小型トラック" ? 500
                        : category == "高級車" || category == "スポーツカー" ? 1000
                        : category == "普通車" ? 300 : 200;
            EXPECT_LE(price, base) << company << " " << category;
            EXPECT_GT(price, base * 0.33) << company << " " << category;
        }
    }
}

}  // namespace
}  // namespace gh
