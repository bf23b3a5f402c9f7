// The yearly awards: the department awards and the best person after November, the car of the
// year after January. Each takes one draw per candidate, in candidate order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_fill.h"
#include "report_fixture.h"
#include "turn/display_tables.h"

using namespace gh;

namespace {

constexpr int DepartmentDraws = 6 * CompanyCount;

void setManager(Game& game, int company, int nameRow, int abilityRow, const std::string& name, double ability) {
    game.sheet.setText(nameRow, textColumn(company), name);
    game.sheet.setNumber(abilityRow, valueColumn(company), ability);
}

// Every post vacant, so a test names only the managers it needs.
void vacateAllPosts(Game& game) {
    const int rows[][2] = {{5, 6}, {9, 10}, {17, 18}, {22, 23}, {28, 29}, {33, 34}};
    for (int company = 1; company <= CompanyCount; ++company)
        for (auto [nameRow, abilityRow] : rows) setManager(game, company, nameRow, abilityRow, "", 0);
}

std::vector<float> draws(int count, float value) { return std::vector<float>(count, value); }

}  // namespace

TEST(DepartmentAwards, ScoreIsTheAbilityWeightedByTheDrawAndNeverReachesIt) {
    struct Case { double ability; float draw; const char* score; };
    const Case cases[] = {{80, 0.5f, "40"}, {80, 0.09f, "7"}, {80, 0.99999f, "79"}, {1, 0.99999f, "0"},
                          {0, 0.99999f, "0"}, {98, 0.99999f, "97"}};
    for (const Case& c : cases) {
        std::vector<float> script = draws(DepartmentDraws, 0);
        script[5 * CompanyCount] = c.draw;  // the league manager of company 1: the last department's first draw
        Game game = test::reportGame(script, "12", "11");
        vacateAllPosts(game);
        setManager(game, 1, sheet::F1ManagerName, sheet::F1ManagerAbility, "田中", c.ability);
        departmentAwards(game);
        // The work table keeps the last department's candidates, best first.
        EXPECT_EQ(game.report.awardScratch.text(1, awardscratch::Score), c.score) << c.ability << " " << c.draw;
        EXPECT_EQ(game.report.departmentWinners[5], "田中(社1)");
        EXPECT_EQ(game.random.drawCount(), static_cast<std::uint64_t>(DepartmentDraws));
    }
}

TEST(DepartmentAwards, DrawDepartmentByDepartmentAndCompanyByCompany) {
    // Draw k goes to department k / 12, company k % 12 + 1; company d + 1 wins department d.
    std::vector<float> script = draws(DepartmentDraws, 0.1f);
    for (int d = 0; d < 6; ++d) script[d * CompanyCount + d] = 0.9f;
    Game game = test::reportGame(script, "12", "11");
    const int rows[][2] = {{5, 6}, {9, 10}, {17, 18}, {22, 23}, {28, 29}, {33, 34}};
    for (int company = 1; company <= CompanyCount; ++company)
        for (int d = 0; d < 6; ++d)
            setManager(game, company, rows[d][0], rows[d][1], (company == 3 ? "*" : "") + std::string("部長") +
                                                                  std::to_string(company), 50);
    game.sheet.setText(sheet::CompanyName, valueColumn(3), "破綻");
    departmentAwards(game);
    const ReportTables& report = game.report;
    EXPECT_EQ(report.departmentWinners[0], "部長1(社1)");
    EXPECT_EQ(report.departmentWinners[1], "部長2(社2)");
    EXPECT_EQ(report.departmentWinners[2], "*部長3(破綻)");  // a notable's mark and a failed company stay
    EXPECT_EQ(report.departmentWinners[5], "部長6(社6)");
    EXPECT_EQ(report.awardScratch.rows(), 1 + CompanyCount);
}

TEST(DepartmentAwards, AllPostsVacantGiveTheFirstCompanyInBrackets) {
    Game game = test::reportGame(draws(DepartmentDraws, 0.7f), "12", "11");
    vacateAllPosts(game);
    departmentAwards(game);
    for (const std::string& winner : game.report.departmentWinners) EXPECT_EQ(winner, "(社1)");
}

TEST(BestPerson, TakesTheFirstFivePersonsOfEachCompanyOneDrawEach) {
    // Company 1 has seven persons (two never take part), company 4 three, company 9 one; the rest none.
    std::vector<float> script = draws(9, 0.25f);  // the ablest, 98, score 24
    script[7] = 0.99999f;  // company 4's third person, ability 30: scores 29 and beats them
    Game game = test::reportGame(script, "12", "11");
    for (int i = 0; i < 7; ++i) test::addPerson(game, 1, "社員" + std::to_string(i), i < 5 ? 98 : 99);
    for (int i = 0; i < 3; ++i) test::addPerson(game, 4, "四" + std::to_string(i), 30);
    test::addPerson(game, 9, "@作られた人", 1);
    bestPersonAward(game);
    EXPECT_EQ(game.report.bestPerson, "四2");
    EXPECT_EQ(game.report.bestPersonCompany, "社4");
    EXPECT_EQ(game.random.drawCount(), 9u);
    EXPECT_EQ(game.report.awardScratch.rows(), 61);
}

TEST(BestPerson, LeftoversOfTheDepartmentAwardsNeverWin) {
    // After the department awards the work table holds the league managers with their scores; a
    // lone candidate scoring 0 must still win over them.
    std::vector<float> script = draws(DepartmentDraws, 0.9f);
    script.push_back(0.0f);
    Game game = test::reportGame(script, "12", "11");
    test::addPerson(game, 6, "*名人", 90);
    departmentAwards(game);
    bestPersonAward(game);
    EXPECT_EQ(game.report.bestPerson, "*名人");
    EXPECT_EQ(game.report.bestPersonCompany, "社6");
}

TEST(CarOfTheYear, OutsideTheReportAfterJanuaryNothingChangesAndNothingIsDrawn) {
    Game game = test::reportGame({}, "3", "2");
    test::addModel(game, 1, "新車", 40, 1.0);
    game.report.carOfTheYear[0] = "去年の車";
    carOfTheYearAward(game);
    EXPECT_EQ(game.report.carOfTheYear[0], "去年の車");
    EXPECT_EQ(game.random.drawCount(), 0u);
}

TEST(CarOfTheYear, OnlyModelsFresherThanSevenTenthsTakePart) {
    struct Case { double freshness; bool candidate; };
    const Case cases[] = {{0.7, false}, {0.7153014, true}, {0.6938424, false}, {1, true}};
    for (const Case& c : cases) {
        Game game = test::reportGame(c.candidate ? std::vector<float>{0.5f} : std::vector<float>{}, "2", "1");
        test::addModel(game, 5, "候補", 40, c.freshness);
        carOfTheYearAward(game);
        EXPECT_EQ(game.report.carOfTheYear[0], c.candidate ? "候補" : "受賞車なし") << c.freshness;
        EXPECT_EQ(game.report.carOfTheYearCompany[0], c.candidate ? "社5" : "");
        for (int place = 1; place < 4; ++place) {
            EXPECT_EQ(game.report.carOfTheYear[place], "受賞車なし");
            EXPECT_EQ(game.report.carOfTheYearCompany[place], "");
        }
    }
}

TEST(CarOfTheYear, ScoresByPopularityToOneDecimalAndRanksNumerically) {
    struct Case { float draw; const char* score; };
    for (const Case& c : {Case{0.5f, "20"}, Case{0.123456f, "4.9"}, Case{0.99999f, "39.9"}}) {
        Game game = test::reportGame({c.draw}, "2", "1");
        test::addModel(game, 2, "人気車", 40, 1);
        carOfTheYearAward(game);
        EXPECT_EQ(game.report.awardScratch.text(1, awardscratch::Score), c.score) << c.draw;
    }
    // Six candidates in company and row order; two share a name; one has no popularity at all.
    Game game = test::reportGame({0.95f, 0.5f, 0.6f, 0.99f, 0.5f, 0.9f}, "2", "1");
    test::addModel(game, 1, "自社車", 10, 1);     // 9.5
    test::addModel(game, 1, "古い車", 90, 0.5);    // no candidate, no draw
    test::addModel(game, 3, "同名", 24, 0.9);      // 12
    test::addModel(game, 3, "ゼロ", 0, 0.9);       // 0
    test::addModel(game, 7, "同名", 100, 0.8);     // 99
    test::addModel(game, 8, "中位", 20, 0.8);      // 10
    test::addModel(game, 12, "小型", 5, 0.75);     // 4.5
    game.sheet.setText(sheet::CompanyName, valueColumn(7), "破綻");
    carOfTheYearAward(game);
    const ReportTables& report = game.report;
    EXPECT_EQ(report.carOfTheYear[0], "同名");
    EXPECT_EQ(report.carOfTheYearCompany[0], "破綻");
    EXPECT_EQ(report.carOfTheYear[1], "同名");
    EXPECT_EQ(report.carOfTheYearCompany[1], "社3");
    EXPECT_EQ(report.carOfTheYear[2], "中位");
    EXPECT_EQ(report.carOfTheYear[3], "自社車");
    EXPECT_EQ(report.carOfTheYearCompany[3], "社1");
    EXPECT_EQ(report.awardScratch.rows(), 7);
}
