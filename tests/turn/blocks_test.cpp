// The turn's blocks one at a time on a seeded game: the material price walk, the league, the
// shares, the units by company and the all-models list.
#include <gtest/gtest.h>

#include "core/numtext.h"
#include "player/statement.h"
#include "talent/person.h"
#include "turn/blocks.h"
#include "turn/main_window_tables.h"
#include "turn/report_sorts.h"
#include "turn/scripted_host.h"
#include "turn_fixture.h"
#include "world/league.h"
#include "world/world.h"

using namespace gh;

namespace {

// A seeded game after its first turn, with the calendar of a turn that played `played`.
Game gameAfterFirstTurn(std::uint64_t seed = 5) {
    // A fixture game played through one full turn by the scripted host, so the tables the blocks
    // read are filled.
    Game game = test::turnGame(seed);
    ScriptedTurnHost host;
    playTurn(game, host);
    return game;
}

// The blocks read the calendar from these three panel texts.
void setCalendar(Game& game, int year, int currentMonth, int playedMonth) {
    game.panel.yearNumber = std::to_string(year);
    game.panel.currentMonth = std::to_string(currentMonth);
    game.panel.playedMonth = std::to_string(playedMonth);
}

const std::string& indexText(const Game& game) {
    return game.sheet.text(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol);
}

}  // namespace

TEST(MaterialPriceWalk, StepsByTheDrawAndStaysWithinItsBand) {
    struct Case { const char* before; float draw; const char* after; };
    // k = Floor(5 r): 0 -> +0.02, 1 -> +0.01, 2 -> 0, 3 -> -0.01, 4 -> -0.02
    const Case cases[] = {{"1", 0.0f, "1.02"},   {"1", 0.3f, "1.01"},  {"1", 0.5f, "1"},      {"1", 0.7f, "0.99"},
                          {"1", 0.99f, "0.98"},  {"1.2", 0.0f, "1.2"}, {"1.2", 0.3f, "1.2"},  {"1.19", 0.0f, "1.2"},
                          {"0.8", 0.7f, "0.8"},  {"0.8", 0.99f, "0.8"}, {"1.5", 0.5f, "1.2"}, {"0.81", 0.99f, "0.8"}};
    // Each case starts from a fresh sheet with a one-draw script. The step is added and the index
    // is then held within 0.8 to 1.2, so 1.19 + 0.02 shows 1.2, and 1.5 falls to 1.2 even on a
    // zero step.
    for (const Case& c : cases) {
        Game game(Random::scripted({c.draw}));
        game.sheet = Grid(sheet::Rows, sheet::Cols);
        game.sheet.setText(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol, c.before);
        materialPriceWalk(game);
        EXPECT_EQ(indexText(game), c.after) << c.before << " with " << c.draw;
        // The game keeps a numeric copy of the index equal to the sheet cell.
        EXPECT_EQ(game.materialPriceIndexCopy, game.sheet.number(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol));
        EXPECT_EQ(game.random.drawCount(), 1u);
    }
    // With an empty script any draw would throw, so an empty index must start without one.
    Game fresh(Random::scripted({}));
    fresh.sheet = Grid(sheet::Rows, sheet::Cols);
    materialPriceWalk(fresh);  // an empty index starts at 1 without a draw
    EXPECT_EQ(indexText(fresh), "1");
    EXPECT_EQ(fresh.materialPriceIndexCopy, 1);
}

// Panel values reach the player's sheet columns as the same text, so "1.50" stays unchanged; the
// sheet's borrowing limit of 77 stays even though the panel holds 5000.
TEST(PlayerSheetCopy, CopiesThePanelAsTextButNeverTheBorrowingLimit) {
    Game game = test::turnGame(3);
    game.sheet.setText(sheet::BorrowingLimit, valueColumn(PlayerCompany), "77");
    game.panel.borrowingLimit = "5000";
    game.panel.brandManagerName = "";
    game.panel.storeCount = "1.50";
    game.panel.engineerAbility = "41";
    playerSheetCopy(game);
    EXPECT_EQ(game.sheet.text(sheet::BorrowingLimit, valueColumn(PlayerCompany)), "77");
    EXPECT_EQ(game.sheet.text(sheet::BrandManagerName, textColumn(PlayerCompany)), "");
    EXPECT_EQ(game.sheet.text(sheet::StoreCount, valueColumn(PlayerCompany)), "1.50");
    EXPECT_EQ(game.sheet.text(sheet::EngineerAbility, textColumn(PlayerCompany)), "41");
    // The empty manager name stays empty in the text column, while the value column reads 0.
    EXPECT_EQ(game.sheet.text(sheet::BrandManagerName, valueColumn(PlayerCompany)), "0");
}

// One month of the league takes 60 draws, lists each race's 24 cars back in team order with two
// cars to a team, and gives out 39 points per race.
TEST(League, TakesSixtyDrawsAndScoresTwoRacesOfTwentyFourCars) {
    Game game = gameAfterFirstTurn();
    setCalendar(game, 4, 5, 4);
    std::uint64_t before = game.random.drawCount();
    leagueMonth(game);
    // 12 power draws, one per team, and 48 car draws, 24 for each of the two races, as the
    // scripted test below spells out.
    EXPECT_EQ(game.random.drawCount() - before, 60u);
    for (int index = 0; index < 2; ++index) {
        const Grid& race = game.f1Races[index];
        double points = 0;
        for (int car = 1; car <= 24; ++car) {
            // Cars 1 and 2 are team 1, cars 3 and 4 are team 2, and so on up to team 12.
            EXPECT_EQ(race.number(car, race::TeamNumber), (car + 1) / 2);  // back in team order
            points += race.number(car, race::RacePoints);
        }
        EXPECT_EQ(points, 39);
        // Played month 4 holds races 5 and 6.
        EXPECT_EQ(game.report.raceResults[index].text(0, 0), index == 0 ? "第5戦" : "第6戦");
    }
    // Played month 4 scores into the season rows 5 and 6.
    double season = 0;
    for (int t = 1; t <= CompanyCount; ++t) season += game.f1Season.number(5, t) + game.f1Season.number(6, t);
    // Two races of 39 points each add up to 78 over the teams.
    EXPECT_EQ(season, 78);
    for (int t = 1; t <= CompanyCount; ++t) {
        // Strength stays under 100 and is copied to each company's sheet column and, for the
        // player, to the panel.
        EXPECT_LT(game.f1Teams.number(t, team::F1Strength), 100);
        EXPECT_EQ(game.sheet.text(sheet::F1Strength, valueColumn(t)), game.f1Teams.text(t, team::F1Strength));
    }
    EXPECT_EQ(game.panel.f1Strength, game.f1Teams.text(PlayerCompany, team::F1Strength));
}

TEST(League, DrawsComeInTheirOrderAndAWinnerIsCounted) {
    Game game = gameAfterFirstTurn();
    setCalendar(game, 4, 5, 4);
    // Only the player funds a team: it alone gains power, so it has strength 99 or near and wins.
    for (int company = 1; company <= CompanyCount; ++company)
        for (int row : {sheet::F1Funds, sheet::F1EngineerCount})
            game.sheet.setText(row, valueColumn(company), company == PlayerCompany ? "100" : "0");
    for (int t = 1; t <= CompanyCount; ++t) game.f1Teams.setText(t, team::F1Power, "0");
    // The script holds just the month's 60 draws, and the throw after the month shows that none is
    // left over.
    std::vector<float> draws(12, 0.0f);                  // power growth, full funds
    for (int car = 0; car < 48; ++car) draws.push_back(0.5f);  // every car the same draw
    game.random = Random::scripted(draws);
    // An empty win count starts from zero, and two wins make it 2.
    game.sheet.setText(sheet::F1WinCountRow, sheet::F1WinCountCol, "");
    leagueMonth(game);
    EXPECT_THROW(game.random.next(), ScriptExhausted);
    // Power = Floor(fourth root of (0 + 10) x 100 x 100 x 1000000) = 562
    EXPECT_EQ(game.f1Teams.text(PlayerCompany, team::F1Power), "562");
    EXPECT_EQ(game.f1Teams.text(PlayerCompany, team::F1Strength), "99");
    EXPECT_EQ(game.f1Teams.text(2, team::F1Strength), "0");
    EXPECT_EQ(game.sheet.text(sheet::F1WinCountRow, sheet::F1WinCountCol), "2");
    // The winner's row in the first race result scores 10.
    EXPECT_EQ(game.report.raceResults[0].text(1, raceresult::Points), "10");

    // Outside March to October (new month) a win does not count.
    setCalendar(game, 4, 12, 11);
    // The same 60 draws are used again; the month plays out, but the count stays at 2.
    game.random = Random::scripted(draws);
    leagueMonth(game);
    EXPECT_EQ(game.sheet.text(sheet::F1WinCountRow, sheet::F1WinCountCol), "2");
}

TEST(League, NovemberCompressesThePowerAndJanuaryClosesTheSeason) {
    Game game = gameAfterFirstTurn();
    // With no funds or engineers there is no growth, so the November step alone moves team 3 from
    // 10000 to 1000.
    for (int company = 1; company <= CompanyCount; ++company)
        for (int row : {sheet::F1Funds, sheet::F1EngineerCount}) game.sheet.setText(row, valueColumn(company), "0");
    game.f1Teams.setText(3, team::F1Power, "10000");
    setCalendar(game, 4, 12, 11);
    leagueMonth(game);
    EXPECT_EQ(game.f1Teams.text(3, team::F1Power), "1000");

    // Season row 4 gets each team's number, and cell (7, 2) is emptied to show that the close
    // writes 0 even there.
    for (int t = 1; t <= CompanyCount; ++t) game.f1Season.setText(4, t, std::to_string(t));
    game.f1Season.setText(7, 2, "");
    setCalendar(game, 5, 2, 1);
    leagueMonth(game);
    EXPECT_EQ(game.f1Season.text(season::SeasonTotal, 5), "5");  // totals first
    EXPECT_EQ(game.f1Season.text(4, 5), "0");                     // then the season is cleared
    EXPECT_EQ(game.f1Season.text(7, 2), "0");
    // Played month 1 numbers the first race -1, where month 4 numbered it 5.
    EXPECT_EQ(game.report.raceResults[0].text(0, 0), "第-1戦");
}

// With no units sold, the total is 0 and every share keeps its old value.
TEST(MarketShare, SharesOfTheTotalTruncatedOrKeptWhenNothingSold) {
    Game game = gameAfterFirstTurn();
    for (int company = 1; company <= CompanyCount; ++company) {
        game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(company), "0");
        game.sheet.setText(sheet::MarketShare, valueColumn(company), "7.5");
    }
    marketShareUpdate(game);
    EXPECT_EQ(game.marketFigures.text(figures::MarketTotalRow, figures::MarketTotalCol), "0");
    EXPECT_EQ(game.sheet.text(sheet::MarketShare, valueColumn(4)), "7.5");

    game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(1), "1");
    game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(2), "199999");
    game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(3), "100000");
    marketShareUpdate(game);
    EXPECT_EQ(game.marketFigures.text(figures::MarketTotalRow, figures::MarketTotalCol), "300000");
    // Shares are truncated to two decimals: 199999 / 300000 is 66.666 %, shown as 66.66, and 1 /
    // 300000 shows as 0.
    EXPECT_EQ(game.sheet.text(sheet::MarketShare, valueColumn(1)), "0");
    EXPECT_EQ(game.sheet.text(sheet::MarketShare, valueColumn(2)), "66.66");
    EXPECT_EQ(game.sheet.text(sheet::MarketShare, valueColumn(3)), "33.33");
    // The player's statement shows company 1's share.
    EXPECT_EQ(game.playerStatement.text(statement::MarketShare.row, statement::MarketShare.col), "0");
}

TEST(CompanyUnits, ComparesWithThePreviousMonthAndTheYearBefore) {
    struct Case { double units, previous; const char* shown; };
    // The change is floored to a tenth of a per cent: 2000 / 3000 is -33.33 % and shows -33.4,
    // 3535 / 3310 is +6.798 % and shows 6.7, and 1001 / 3000 shows -66.7.
    const Case cases[] = {{1000, 1000, "0％"},     {1500, 1000, "50％"},   {800, 1000, "-20％"},
                          {1001, 3000, "-66.7％"}, {2000, 3000, "-33.4％"}, {0, 1, "0％"},
                          // a tenth that 100.6 - 100 or 94.6 - 100 would carry as a binary remainder
                          {1006, 1000, "0.6％"},   {946, 1000, "-5.4％"},  {3535, 3310, "6.7％"}};
    Game game = gameAfterFirstTurn();
    setCalendar(game, 3, 6, 5);
    // Each case puts its units in model month 5 and its earlier figure in model month 6 and in the
    // report cell, so both comparisons read the same text.
    for (const Case& c : cases) {
        for (int company = 1; company <= CompanyCount; ++company) {
            Grid& models = game.modelTable(company);
            for (int row = 1; row < models.rows(); ++row) {
                models.setNumber(row, model::monthUnits(5), row == 1 ? c.units : 0);
                models.setNumber(row, model::monthUnits(6), row == 1 ? c.previous : 0);
            }
            game.report.companyUnits.setNumber(company, units::MonthUnits, c.previous);
        }
        companyUnitsUpdate(game);
        // Zero units are shown as 1, which against an earlier 1 gives 0％.
        EXPECT_EQ(game.report.companyUnits.text(4, units::MonthUnits), cellText(c.units == 0 ? 1 : c.units));
        EXPECT_EQ(game.report.companyUnits.text(4, units::VersusPreviousMonth), c.shown) << c.units << "/" << c.previous;
        EXPECT_EQ(game.report.companyUnits.text(4, units::VersusYearBefore), c.shown) << c.units << "/" << c.previous;
    }
    const std::string dashes(22, '-');
    // Year 1 with played month 1 has no earlier figures, so both columns show 22 dashes.
    setCalendar(game, 1, 2, 1);  // the first report of a game
    companyUnitsUpdate(game);
    EXPECT_EQ(game.report.companyUnits.text(2, units::VersusPreviousMonth), dashes);
    EXPECT_EQ(game.report.companyUnits.text(2, units::VersusYearBefore), dashes);
}

TEST(AllModels, CostsMarginsAndTheYearsForecastOfEveryModel) {
    Game game = gameAfterFirstTurn();
    setCalendar(game, 2, 4, 3);
    // Fills a company's first model row: price, cost, overhead, and units in month 3, the played
    // month.
    auto setModel = [&](int company, const char* price, const char* cost, const char* overhead, const char* units) {
        Grid& models = game.modelTable(company);
        models.setText(1, model::Price, price);
        models.setText(1, model::UnitCost, cost);
        models.setText(1, model::UnitOverhead, overhead);
        models.setText(1, model::monthUnits(3), units);
    };
    // Listing rows run company by company after one header row, each company adding its model rows
    // less its own header row.
    auto rowOf = [&](int company) {
        int row = 1;
        for (int c = 1; c < company; ++c) row += game.modelTable(c).rows() - 1;
        return row;
    };
    setModel(2, "200", "130", "12.5", "1000");
    setModel(3, "150", "130", "20", "4000");
    setModel(4, "200", "130", "", "1000");
    // Company 1 is the one whose cost follows the difficulty code in the checks below.
    setModel(1, "200", "130", "12.5", "0");
    // A row that held another model's figures before this rebuild.
    game.allModels.setRows(1 + rowOf(4));
    game.allModels.setText(rowOf(4), listing::UnitOverhead, "99");
    struct Case { const char* code; const char* playerCost; };
    // The player's unit cost of 130 shows as 65 with code 1, 87 with code 2, 130 with no code and
    // 156 with code 5, while company 2's stays at 130.
    for (auto [code, playerCost] : {Case{"1", "65"}, {"2", "87"}, {"", "130"}, {"5", "156"}}) {
        game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, code);
        allModelsRebuild(game);
        EXPECT_EQ(game.allModels.text(rowOf(1), listing::UnitCost), playerCost) << "code " << code;
        EXPECT_EQ(game.allModels.text(rowOf(2), listing::UnitCost), "130");
    }
    auto cells = [&](int company) {
        std::vector<std::string> shown;
        for (int col = listing::UnitCost; col <= listing::AnnualProfitForecast; ++col)
            shown.push_back(game.allModels.text(rowOf(company), col));
        return shown;
    };
    // The columns are unit cost, overhead, total, margin and the year's profit forecast. 12.5
    // shows as 12 and 142.5 as 142, and the margin of 58 is the price less the shown total.
    EXPECT_EQ(cells(2), (std::vector<std::string>{"130", "12", "142", "58", "69"}));
    EXPECT_EQ(cells(3), (std::vector<std::string>{"130", "20", "150", "0", "0"}));
    setModel(3, "147", "130", "20", "4000");
    allModelsRebuild(game);
    // At a price of 147 the margin is 147 - 150 = -3, and the forecast turns negative.
    EXPECT_EQ(cells(3), (std::vector<std::string>{"130", "20", "150", "-3", "-15"}));
    // Not yet costed: the overhead columns are empty, not another model's figures.
    EXPECT_EQ(cells(4), (std::vector<std::string>{"130", "", "", "", ""}));
    // Company names in the listing come from the sheet.
    EXPECT_EQ(game.allModels.text(rowOf(4), listing::CompanyName), game.sheet.text(sheet::CompanyName, valueColumn(4)));
}

TEST(Displays, ListsFollowTheirTablesWhateverTheSortLeft) {
    Game game = gameAfterFirstTurn();
    // These sorts leave the displays out of order before the rebuild.
    game.allStaff.sortByColumn(allstaff::Ability, SortOrder::NumericAscending);
    game.companyComparison.sortByColumn(sheet::Cash, SortOrder::NumericAscending);
    // Company 5 loses a person and the player gains one, so the lists must follow the current
    // staff tables.
    game.staffList(5).removeRow(1);
    game.staffList(PlayerCompany).addRow({"@新人", "77", "3", "", "25"});
    allStaffRebuild(game);
    companyComparisonRefresh(game);
    leagueAndStaffDisplay(game);
    int row = 0;
    for (int company = 1; company <= CompanyCount; ++company)
        for (int i = 1; i < game.staffList(company).rows(); ++i) {
            ++row;
            EXPECT_EQ(game.allStaff.text(row, allstaff::PersonName), game.staffList(company).text(i, person::PersonName));
            EXPECT_EQ(game.allStaff.text(row, allstaff::CompanyName), game.sheet.text(sheet::CompanyName, valueColumn(company)));
        }
    // One header row plus one row per staff person across all companies.
    EXPECT_EQ(game.allStaff.rows(), row + 1);
    const Grid& own = game.ownStaff;
    EXPECT_EQ(own.rows(), game.staffList(PlayerCompany).rows());
    EXPECT_EQ(own.text(own.rows() - 1, ownstaff::PersonName), "@新人");
    EXPECT_EQ(own.text(own.rows() - 1, ownstaff::Age), "25");
    for (int company = 1; company <= CompanyCount; ++company) {
        // companyRow gives each company's row, and the columns are sheet row numbers, read from
        // the value or text column as each sheet row needs.
        int r = comparison::companyRow(company);
        EXPECT_EQ(game.companyComparison.text(r, 0), game.sheet.text(sheet::CompanyName, valueColumn(company)));
        EXPECT_EQ(game.companyComparison.text(r, sheet::Cash), game.sheet.text(sheet::Cash, valueColumn(company)));
        EXPECT_EQ(game.companyComparison.text(r, sheet::F1ManagerName), game.sheet.text(sheet::F1ManagerName, textColumn(company)));
        EXPECT_EQ(game.companyComparison.text(r, sheet::ResearchExpense), game.sheet.text(sheet::ResearchExpense, valueColumn(company)));
    }
    // The section row's Cash cell holds the fixed label.
    EXPECT_EQ(game.companyComparison.text(comparison::SectionRow, sheet::Cash), "データ");
}

TEST(DepartmentSummary, ShowsCompanyOnesCellsAsTheLeagueLeftThem) {
    Game game = test::turnGame(6);
    ScriptedTurnHost host;
    game.panel.f1Strength = "55";  // copied into the sheet, then replaced by the league's strength
    game.panel.brandManagerName = "";
    game.panel.engineerAbility = "41.5";
    // After a full turn, the department summary shows the player's sheet cells as the league and
    // the department update left them.
    playTurn(game, host);
    const Grid& summary = game.departmentSummary;
    // Each case gives a summary cell, the sheet row it copies, and whether that row is read from
    // the text or the value column.
    struct Case { int row, col; int sheetRow; bool text; };
    const Case cases[] = {{1, 1, sheet::StoreCount, false},        {5, 1, sheet::SalesManagerName, true},
                          {3, 3, sheet::BrandManagerName, true},   {2, 5, sheet::ProductionCost, false},
                          {4, 7, sheet::EngineerAbility, true},    {2, 9, sheet::BorrowingLimit, false},
                          {3, 11, sheet::F1Strength, false},       {5, 11, sheet::F1ManagerAbility, false}};
    for (const Case& c : cases) {
        int col = c.text ? textColumn(PlayerCompany) : valueColumn(PlayerCompany);
        EXPECT_EQ(summary.text(c.row, c.col), game.sheet.text(c.sheetRow, col)) << c.row << "," << c.col;
    }
    // The strength cell shows the league's strength, not the panel's 55.
    EXPECT_EQ(summary.text(3, 11), game.f1Teams.text(PlayerCompany, team::F1Strength));
    EXPECT_EQ(summary.text(3, 3), "");
    EXPECT_EQ(summary.text(4, 7), "40.5");  // the month's department update moved it a point toward no manager
    EXPECT_EQ(summary.text(0, 10), "裏F1");
    EXPECT_EQ(summary.text(3, 10), "強さ");
    // Cells no block writes stay empty.
    for (auto [row, col] : {std::pair{0, 3}, {5, 2}, {6, 2}, {6, 3}, {6, 10}, {6, 11}, {5, 3}, {0, 11}})
        EXPECT_EQ(summary.text(row, col), "") << row << "," << col;
}

TEST(ReportSorts, RowsSortByTheFigureTheirCellStartsWith) {
    struct Case { const char* text; double key; };
    // leadingNumber reads the number a cell starts with, decimals and exponents included, and
    // gives 0 for text with no number, for empty text, for a lone minus sign, and for inf and nan.
    for (auto [text, key] : {Case{"12.3万円", 12.3}, {"45.6％", 45.6}, {"-20％", -20}, {"7", 7}, {".5", 0.5},
                             {"1.5E+15", 1.5e15}, {"社名", 0}, {"", 0}, {"inf", 0}, {"-nan", 0}, {"-", 0}})
        EXPECT_EQ(leadingNumber(text), key) << text;

    Game game;
    ensureReportTables(game);
    Grid& data = game.report.companyData;
    // Five rows with one header row; each data row holds a company name, a value and a cost per
    // car.
    data = Grid(5, 8, 1, 0);
    const char* costs[] = {"12.3万円", "9万円", "100万円", "abc"};
    for (int row = 1; row <= 4; ++row) {
        data.setText(row, 0, "社" + std::to_string(row));
        data.setText(row, 1, std::to_string(row * 100));
        data.setText(row, 2, costs[row - 1]);
    }
    sortCompanyData(game, 2);  // a cost per car: lowest first, the cell without a figure as 0
    std::vector<std::string> order;
    for (int row = 1; row <= 4; ++row) order.push_back(data.text(row, 0));
    // "abc" counts as 0 and comes first, followed by 9, 12.3 and 100.
    EXPECT_EQ(order, (std::vector<std::string>{"社4", "社2", "社1", "社3"}));
    sortCompanyData(game, 1);  // the company value: highest first
    EXPECT_EQ(data.text(1, 0), "社4");
    // The whole row moves, so company 4's cost cell follows it to the top.
    EXPECT_EQ(data.text(1, 2), "abc");
    EXPECT_EQ(data.text(0, 0), "");  // the header row stays
}
