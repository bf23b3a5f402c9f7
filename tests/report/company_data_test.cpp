// The company data page and the order of a showing's draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_fill.h"
#include "report_fixture.h"
#include "turn/display_tables.h"

using namespace gh;

namespace {

// Per-company sheet figures the company data page reads; all default to 0, so a case spells out
// only the figures it needs, in the order tax, capital, income, material, expenses, store, ad,
// production, units.
struct Figures {
    double tax = 0, capital = 0, income = 0, material = 0, expenses = 0;
    double storeCost = 0, adCost = 0, productionCost = 0, unitsSold = 0;
};

void setFigures(Game& game, int company, const Figures& f) {
    // Every figure goes into the company's value column of the shared sheet; names and text cells
    // such as the tech level are set separately by each test.
    const int col = valueColumn(company);
    Grid& sheet = game.sheet;
    sheet.setNumber(sheet::TaxYtd, col, f.tax);
    sheet.setNumber(sheet::Capital, col, f.capital);
    sheet.setNumber(sheet::TotalIncomeYtd, col, f.income);
    sheet.setNumber(sheet::MaterialCostYtd, col, f.material);
    sheet.setNumber(sheet::ExpensesYtd, col, f.expenses);
    sheet.setNumber(sheet::AnnualStoreCost, col, f.storeCost);
    sheet.setNumber(sheet::AnnualAdCost, col, f.adCost);
    sheet.setNumber(sheet::AnnualProductionCost, col, f.productionCost);
    sheet.setNumber(sheet::AnnualUnitsSold, col, f.unitsSold);
}

// One scripted draw per value; a fill takes one draw per company, so a single fill needs
// CompanyCount of them.
std::vector<float> zeros(int count) { return std::vector<float>(count, 0.0f); }

}  // namespace

// Worked numbers from the first case: expenses 30 over income 200 give 15％, material 50 over 200
// gives 25％, and store 20 plus ad 10 give the 30万円 sales cost per car.
TEST(CompanyData, EstimatesValueCostsPerCarAndRatios) {
    struct Case {
        const char* why;
        Figures figures;
        float draw;
        const char *value, *production, *sales, *expenseRatio, *materialRatio;
    };
    // The second case shows the rounding to one decimal: 37.0237 / 300 is 12.34％, shown as 12.3％.
    // The third shows that with no cars sold the whole production 100 becomes 1000000万円 per car.
    // The fourth shows that -12.34％ is shown as -12.4％, rounded down rather than toward zero.
    const Case cases[] = {
        {"profit and sales", {10, 1000, 200, 50, 30, 20, 10, 30, 9999}, 0.0f, "1260", "30万円", "30万円", "15％", "25％"},
        {"a loss: no tax, the capital alone", {0, 1000, 300, 100, 37.0237, 0, 0, 0, 0}, 0.99999f, "700", "0万円", "0万円",
         "12.3％", "33.3％"},
        {"nothing sold carries the whole overhead", {0, 100, 1, 0, 0, 5, 0, 100, 0}, 0.0f, "120", "1000000万円",
         "50000万円", "0％", "0％"},
        {"negative figures go down", {0, -100, -100, 12.34, 0, 0, 0, 0, 0}, 0.0f, "-120", "0万円", "0万円", "0％",
         "-12.4％"},
    };
    for (const Case& c : cases) {
        std::vector<float> script = zeros(CompanyCount);
        // The draws are taken in company order, so index 2 is company 3's draw. With draw 0 a
        // capital of 100 is shown as 120. With a draw near 1 a capital of 1000 is shown as 700.
        script[2] = c.draw;
        Game game = test::reportGame(script);
        setFigures(game, 3, c.figures);
        game.sheet.setText(sheet::TechLevel, valueColumn(3), "55.5");
        game.sheet.setText(sheet::BrandPower, valueColumn(3), "61");
        companyDataFill(game);
        const Grid& grid = game.report.companyData;
        EXPECT_EQ(grid.text(3, companydata::CompanyName), "社3") << c.why;
        EXPECT_EQ(grid.text(3, companydata::CompanyValue), c.value) << c.why;
        EXPECT_EQ(grid.text(3, companydata::ProductionCostPerCar), c.production) << c.why;
        EXPECT_EQ(grid.text(3, companydata::SalesCostPerCar), c.sales) << c.why;
        EXPECT_EQ(grid.text(3, companydata::ExpenseRatio), c.expenseRatio) << c.why;
        EXPECT_EQ(grid.text(3, companydata::MaterialRatio), c.materialRatio) << c.why;
        EXPECT_EQ(grid.text(3, companydata::TechLevel), "55.5");
        EXPECT_EQ(grid.text(3, companydata::BrandPower), "61");
        // Row 0 holds the header text, and the fill leaves it alone.
        EXPECT_EQ(grid.text(0, companydata::ProductionCostPerCar), "一台当り生産コスト");
        EXPECT_EQ(grid.text(0, companydata::BrandPower), "ブランド力");
    }
}

TEST(CompanyData, CellsWithoutADivisorKeepTheirText) {
    // There are two fills below, so two rounds of company draws are scripted.
    Game game = test::reportGame(zeros(2 * CompanyCount));
    setFigures(game, 2, {0, 100, 200, 20, 40, 0, 0, 10, 99});
    companyDataFill(game);
    // Income gone (a new fiscal year), and a damaged figure of -1 car sold.
    setFigures(game, 2, {0, 100, 0, 20, 40, 0, 0, 10, -1});
    game.sheet.setText(sheet::CompanyName, valueColumn(2), "破綻");
    companyDataFill(game);
    const Grid& grid = game.report.companyData;
    EXPECT_EQ(grid.text(2, companydata::CompanyName), "破綻");
    EXPECT_EQ(grid.text(2, companydata::ProductionCostPerCar), "1000万円");
    EXPECT_EQ(grid.text(2, companydata::ExpenseRatio), "20％");
    EXPECT_EQ(grid.text(2, companydata::MaterialRatio), "10％");
    // Never filled: empty.
    Game fresh = test::reportGame(zeros(CompanyCount));
    setFigures(fresh, 4, {0, 100, 0, 20, 40, 0, 0, 10, 5});
    companyDataFill(fresh);
    EXPECT_EQ(fresh.report.companyData.text(4, companydata::ExpenseRatio), "");
}

TEST(CompanyData, RowsReturnToCompanyOrderAndValuesMoveWithEachShowing) {
    Game game = test::reportGame(std::vector<float>(CompanyCount, 0.0f));
    for (int company = 1; company <= CompanyCount; ++company) setFigures(game, company, {0, 1000.0 * company, 1, 0, 0, 0, 0, 0, 0});
    companyDataFill(game);
    // Sorting by value as the window does puts 社12 (capital 12000) first. The next fill must write
    // the rows back in company order.
    game.report.companyData.sortByColumn(companydata::CompanyValue, SortOrder::NumericDescending);
    ASSERT_EQ(game.report.companyData.text(1, companydata::CompanyName), "社12");
    // The draws are replaced for the second showing. At 0.99999, company 1's capital of 1000 comes
    // out as 700.
    game.random = Random::scripted(std::vector<float>(CompanyCount, 0.99999f));
    companyDataFill(game);
    EXPECT_EQ(game.report.companyData.text(1, companydata::CompanyName), "社1");
    EXPECT_EQ(game.report.companyData.text(1, companydata::CompanyValue), "700");
}

// A showing's draws: the awards of its month, then one per company for the company values.
TEST(ReportFill, TakesTheAwardsDrawsBeforeTheCompanyValues) {
    // The number of award draws a month takes before the per-company value draws.
    struct Case { std::string currentMonth, playedMonth; int awardDraws; };
    // After November: 72 department draws and two persons; after January: one fresh model.
    const Case cases[] = {{"12", "11", 6 * CompanyCount + 2}, {"2", "1", 1}, {"5", "4", 0}, {"10", "9", 0}};
    for (const Case& c : cases) {
        std::vector<float> script = zeros(c.awardDraws);
        // Only company 1's value draw is near 1, so the value 700 proves that the award draws took
        // exactly awardDraws.
        for (int company = 1; company <= CompanyCount; ++company) script.push_back(company == 1 ? 0.99999f : 0.0f);
        Game game = test::reportGame(script, c.currentMonth, c.playedMonth);
        test::addPerson(game, 1, "一郎", 50);
        test::addPerson(game, 2, "二郎", 50);
        test::addModel(game, 1, "新車", 40, 1);
        setFigures(game, 1, {0, 1000, 1, 0, 0, 0, 0, 0, 0});
        fillReport(game);  // a draw too many or too few would throw or leave company 1's value wrong
        EXPECT_EQ(game.random.drawCount(), script.size()) << c.currentMonth;
        EXPECT_EQ(game.report.companyData.text(1, companydata::CompanyValue), "700") << c.currentMonth;
        EXPECT_EQ(game.report.topModels.text(1, topmodels::ModelName), "新車");
        EXPECT_EQ(game.report.companyUnits.text(1, units::CompanyName), "社1");
        EXPECT_EQ(game.report.bestPerson.empty(), c.currentMonth != "12");
        EXPECT_EQ(game.report.carOfTheYear[0].empty(), c.currentMonth != "2");
        // Only the showing that plays into month 10 sets championShown.
        EXPECT_EQ(game.report.championShown, c.currentMonth == "10");
    }
}
