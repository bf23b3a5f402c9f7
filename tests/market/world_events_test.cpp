// The filtered model list in the month, emergency loans, the rate floor and the league's brand award.
#include <gtest/gtest.h>

#include "core/numtext.h"
#include "market/world_step.h"
#include "market/world_phases.h"
#include "market_fixture.h"
#include "turn/scripted_host.h"

using namespace gh;
using namespace gh::test;

namespace {

// Three companies' models in all-models order: name, category, company.
void fillAllModels(Game& game) {
    // Six rows in all-models order, spread over three live companies and one failed company.
    struct Row { const char* name; const char* category; const char* company; };
    for (Row r : {Row{"a1", "普通車", "社1"}, {"c1", "高級車", "社3"}, {"a2", "高級車", "社1"}, {"b1", "普通車", "社2"},
                  {"x1", "普通車", "破綻"}, {"c2", "普通車", "社3"}}) {
        std::vector<std::string> cells(listing::Cols, "0");
        cells[listing::ModelName] = r.name;
        cells[listing::Category] = r.category;
        cells[listing::CompanyName] = r.company;
        game.allModels.addRow(cells);
    }
    // Items 4 and 5 of the company filter are both 破綻, the case where one name appears twice. The
    // category filter's item 0 stands for every category.
    game.companyFilter = {{"すべての会社", "社1", "社2", "社3", "破綻", "破綻"}, {}};
    game.categoryFilter = {{"すべて", "普通車", "高級車", "軽自動車"}, {}};
}

// Clears every item before setting the given indices, so only those are selected. Each index must
// lie within items.
void select(FilterList& list, std::vector<int> items) {
    list.selected.assign(list.items.size(), false);
    for (int item : items) list.selected[item] = true;
}

}  // namespace

// The month shows the list through the filters as the all-models list stood at the end of the
// previous turn; two items of one name (two failed rivals) list their models once for each.
TEST(WorldMonthStep, FiltersTheModelListAsItStoodBeforeTheTurn) {
    Game game = marketWorld({});
    fillAllModels(game);
    // A leftover row shows that the filtered list is rebuilt rather than appended to.
    game.filteredModels.addRow({"stale"});
    // Selection is kept as flags, so the order given here does not matter. The result follows the
    // filter's item order: 社3's models first, then x1 once for each 破綻 item.
    select(game.companyFilter, {4, 5, 3});
    select(game.categoryFilter, {0});
    ScriptedTurnHost host;
    worldMonthStep(game, host);
    EXPECT_EQ(namesOf(game.filteredModels), (std::vector<std::string>{"c1", "c2", "x1", "x1"}));
}

// The player's column is a working copy: his own shortfall is met at the end of the turn.
TEST(CrisisLoan, OnceATurnForARivalsCashAtOrBelowMinusFiveThousand) {
    struct Case { int company; const char* cash; const char* after; const char* debtAfter; };
    // The player's -5000 is untouched, and -4999 is above the line. -5000 gets 5000, and -12000
    // gets only one loan of 5000, reaching -7000. Each loan adds 5000 to both debt rows.
    const Case cases[] = {{1, "-5000", "-5000", "100"}, {2, "-4999", "-4999", "100"}, {3, "-5000", "0", "5100"},
                          {7, "-12000", "-7000", "5100"}, {12, "300", "300", "100"}};
    Game game = marketWorld({});
    for (const Case& c : cases) {
        game.sheet.setText(sheet::Cash, valueColumn(c.company), c.cash);
        game.sheet.setText(sheet::TotalDebt, valueColumn(c.company), "100");
        game.sheet.setText(sheet::Liabilities, valueColumn(c.company), "100");
    }
    crisisLoans(game);
    for (const Case& c : cases) {
        EXPECT_EQ(cell(game, sheet::Cash, c.company), c.after) << c.company;
        EXPECT_EQ(cell(game, sheet::TotalDebt, c.company), c.debtAfter) << c.company;
        EXPECT_EQ(cell(game, sheet::Liabilities, c.company), c.debtAfter) << c.company;
    }
}

TEST(InterestRateFloor, ANegativeRateBecomesTenAndZeroStays) {
    Game game = marketWorld({});
    // The player's column is floored as well, unlike the crisis loan.
    game.sheet.setText(sheet::InterestRate, valueColumn(1), "-0.25");
    game.sheet.setText(sheet::InterestRate, valueColumn(5), "0");
    game.sheet.setText(sheet::InterestRate, valueColumn(12), "-3");
    floorInterestRates(game);
    EXPECT_EQ(cell(game, sheet::InterestRate, 1), "10");
    EXPECT_EQ(cell(game, sheet::InterestRate, 5), "0");
    EXPECT_EQ(cell(game, sheet::InterestRate, 12), "10");
}

TEST(LeagueBrandAward, OnePointForEachEightyAfterTheSeason) {
    // The cases put the steps at 79 and 239 rather than 80 and 240: 79 gives 1 point, 239 gives 3,
    // and 78 gives none.
    struct Case { const char* why; const char* total; int year, month; const char* panelAfter; std::vector<std::string> log; };
    const Case cases[] = {
        {"78 points give nothing", "78", 4, 11, "40", {}},
        {"79 points give one", "79", 4, 11, "41", {"Ｆ１での活躍により1ポイント、ブランド力が上がりました。"}},
        {"239 points give three", "239", 5, 11, "43", {"Ｆ１での活躍により3ポイント、ブランド力が上がりました。"}},
        {"an empty total counts as one", "", 4, 11, "40", {}},
        {"not before the fourth year", "500", 3, 11, "40", {}},
        {"not before the season is over", "500", 4, 10, "40", {}},
        {"not after November's turn", "500", 4, 12, "40", {}},
    };
    for (const Case& c : cases) {
        Game game = marketWorld({});
        game.panel.brandPower = "40";
        game.f1Season.setText(season::SeasonTotal, 1, c.total);
        awardLeagueBrand(game, c.year, c.month);
        EXPECT_EQ(game.panel.brandPower, c.panelAfter) << c.why;
        EXPECT_EQ(logTexts(game), c.log) << c.why;
        // Mirrors the table: an award only when the year is past 3 and the month is 11.
        const bool awarded = c.year > 3 && c.month == 11;
        if (awarded && std::string(c.total).empty()) {
            EXPECT_EQ(game.f1Season.text(season::SeasonTotal, 1), "1") << c.why;
        }
        // The sheet cell gets the same award; the next turn's copy from the panel makes it count once.
        EXPECT_EQ(game.sheet.number(sheet::BrandPower, valueColumn(1)),
                  captionNumber(game.panel.brandPower) - 40) << c.why;
    }
}

TEST(LeagueBrandAward, RivalsGainInSilence) {
    Game game = marketWorld({});
    game.panel.brandPower = "40";
    // The player's 50 earns nothing, so the empty log below concerns the rivals alone.
    game.f1Season.setText(season::SeasonTotal, 1, "50");
    game.f1Season.setText(season::SeasonTotal, 6, "200");
    game.sheet.setText(sheet::BrandPower, valueColumn(6), "30");
    game.f1Season.setText(season::SeasonTotal, 9, "");
    awardLeagueBrand(game, 4, 11);
    // Rival 6's 200 points earn 2, raising 30 to 32. Rival 9's empty total becomes "1", which
    // earns nothing.
    EXPECT_EQ(cell(game, sheet::BrandPower, 6), "32");
    EXPECT_EQ(game.f1Season.text(season::SeasonTotal, 9), "1");
    EXPECT_EQ(cell(game, sheet::BrandPower, 9), "0");
    EXPECT_EQ(game.panel.brandPower, "40");
    EXPECT_TRUE(game.messageLog.empty());
}
