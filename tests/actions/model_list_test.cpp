/*
 * Checks the model list's filter, row selection and sorting, and the staff and company-comparison
 * sorts. ListFixture replaces the full model list with a header and seven models of four companies
 * and テスト自動車. It names companies 2 to 5 in the company filter and clears both filters.
 * applyModelFilter and the two toggles then rebuild filteredModels from allModels. sortModelList
 * keeps one direction flag in the Game, shared by both model lists, while the staff and comparison
 * sorts take only a grid and a column.
 */
#include <gtest/gtest.h>

#include "actions/grid_sort.h"
#include "actions/model_filter.h"
#include "core/game.h"
#include "support/new_game.h"
#include "turn/display_tables.h"
#include "world/sheet.h"

using namespace gh;

namespace {

struct ListFixture {
    Game game = test::newGame(9);
    ListFixture() {
        // Only the header row is kept, so the rows below are exactly the seven listed models.
        game.allModels.setRows(1);
        // name, units, category, company
        const std::vector<std::array<const char*, 4>> models = {
            {"A1", "300", "普通車", "会社2"}, {"B1", "100", "軽自動車", "会社5"}, {"A2", "200", "軽自動車", "会社2"},
            {"C1", "900", "普通車", "会社3"}, {"B2", "50", "普通車", "会社5"},   {"P1", "70", "普通車", "テスト自動車"},
            {"a3", "10", "普通車", "会社2"},
        };
        for (const auto& m : models) {
            // Cells not set here hold 0, so only name, units, category and company matter to these
            // tests.
            std::vector<std::string> cells(listing::Cols, "0");
            cells[listing::ModelName] = m[0];
            cells[listing::AnnualUnits] = m[1];
            cells[listing::Category] = m[2];
            cells[listing::CompanyName] = m[3];
            game.allModels.addRow(cells);
        }
        for (int company = 2; company <= 5; ++company)
            game.companyFilter.items[static_cast<std::size_t>(company)] = "会社" + std::to_string(company);
        select(game.companyFilter, {});
        select(game.categoryFilter, {});
    }
    static void select(FilterList& list, std::initializer_list<int> items) {
        // Every item is cleared first, so the passed items are the whole selection.
        list.selected.assign(list.items.size(), false);
        for (int item : items) list.selected[static_cast<std::size_t>(item)] = true;
    }
    // Row 0 is the header and is skipped.
    std::vector<std::string> column(const Grid& grid, int col = listing::ModelName) const {
        std::vector<std::string> texts;
        for (int row = 1; row < grid.rows(); ++row) texts.push_back(grid.text(row, col));
        return texts;
    }
    std::vector<std::string> filtered() const { return column(game.filteredModels); }
};

}  // namespace

TEST(ModelFilter, TakesRowsByTheSelectedItemsInListOrder) {
    struct Case { const char* why; std::initializer_list<int> companies, categories; std::vector<std::string> rows; };
    // Item 0 of either list takes everything, and from the second case, category 1 is 普通車 and 3 is
    // 軽自動車. Rows come out grouped by company in list order, then by category in list order, then
    // in table order. Companies 2 and 5 with categories 1 and 3 give A1 and a3, then A2, then B2,
    // then B1. With item 0 selected, the other items add no duplicates and table order holds.
    const Case cases[] = {
        {"everything", {0}, {0}, {"A1", "B1", "A2", "C1", "B2", "P1", "a3"}},
        {"companies 2 and 5, 普通車 and 軽自動車, grouped company by category",
         {2, 5}, {1, 3}, {"A1", "a3", "A2", "B2", "B1"}},
        {"every company, one category", {0, 3}, {3}, {"B1", "A2"}},
        {"every category, two companies", {5, 3}, {0, 2}, {"C1", "B1", "B2"}},
        {"every company and no category", {0, 3}, {}, {}},
        {"no company selected", {}, {1}, {}},
    };
    for (const Case& c : cases) {
        ListFixture f;
        ListFixture::select(f.game.companyFilter, c.companies);
        ListFixture::select(f.game.categoryFilter, c.categories);
        applyModelFilter(f.game);
        EXPECT_EQ(f.filtered(), c.rows) << c.why;
        // The header row is written even when no row passes, with 企業名 in the company column.
        EXPECT_EQ(f.game.filteredModels.text(0, listing::CompanyName), "企業名") << c.why;
    }
}

TEST(ModelFilter, ClicksToggleItemsAndTwoCompaniesOfOneNameAreOne) {
    ListFixture f;
    // Item 4 now also reads 会社5. Filtering goes by that name, so selecting item 4 alone takes
    // company 5's rows B1 and B2.
    f.game.companyFilter.items[4] = "会社5";  // two companies bear one name
    toggleCategoryFilter(f.game, 0);
    toggleCompanyFilter(f.game, 4);
    EXPECT_EQ(f.filtered(), (std::vector<std::string>{"B1", "B2"}));
    // A second click on the same item clears it, leaving no company selected and so no rows.
    toggleCompanyFilter(f.game, 4);
    EXPECT_EQ(f.filtered(), std::vector<std::string>{});
    // Without company items a category click leaves the grid as it is.
    f.game.companyFilter.items.clear();
    // This marker row shows whether the next toggle rebuilt the grid; it survives because the
    // toggle does nothing.
    f.game.filteredModels.addRow(std::vector<std::string>(listing::Cols, "x"));
    toggleCategoryFilter(f.game, 1);
    EXPECT_EQ(f.filtered().size(), 1u);
}

TEST(ModelFilter, OnlyThePlayersRowsSelectACar) {
    ListFixture f;
    ListFixture::select(f.game.companyFilter, {0});
    ListFixture::select(f.game.categoryFilter, {0});
    applyModelFilter(f.game);
    // Row 6 of the unfiltered result is P1, the only row of テスト自動車. A1 on row 1 belongs to another
    // company and selects nothing.
    EXPECT_EQ(ownModelOnFilteredRow(f.game, 6), "P1");
    EXPECT_EQ(ownModelOnFilteredRow(f.game, 1), std::nullopt);
    EXPECT_EQ(ownModelOnFilteredRow(f.game, 0), std::nullopt) << "the header";
    EXPECT_EQ(ownModelOnFilteredRow(f.game, 99), std::nullopt);
}

TEST(GridSort, ModelListsShareOneDirectionFlag) {
    ListFixture f;
    Grid& all = f.game.allModels;
    // Units sort largest first on this press and set the flag to 1.
    sortModelList(f.game, all, listing::AnnualUnits);
    EXPECT_EQ(f.column(all), (std::vector<std::string>{"C1", "A1", "A2", "B1", "P1", "B2", "a3"}));
    EXPECT_EQ(f.game.modelSortToggle, 1);
    // The flag set by the full list turns the filtered list's next numeric sort around.
    f.game.filteredModels = all;
    sortModelList(f.game, f.game.filteredModels, listing::AnnualUnits);
    EXPECT_EQ(f.column(f.game.filteredModels).front(), "a3");
    EXPECT_EQ(f.game.modelSortToggle, 0);

    // Text columns take the flag's direction and leave it: descending ignores letter case.
    sortModelList(f.game, all, listing::ModelName);
    // With the flag at 0, names fall in descending order regardless of case, so a3 sits between B1
    // and A2. The flag is still 0 after two such sorts.
    EXPECT_EQ(f.column(all), (std::vector<std::string>{"P1", "C1", "B2", "B1", "a3", "A2", "A1"}));
    sortModelList(f.game, all, listing::ModelName);
    EXPECT_EQ(f.column(all).front(), "P1") << "again descending";
    EXPECT_EQ(f.game.modelSortToggle, 0);
    // With the flag forced to 1 the order is ascending by character code, putting lowercase a3
    // after every uppercase name.
    f.game.modelSortToggle = 1;
    sortModelList(f.game, all, listing::ModelName);
    EXPECT_EQ(f.column(all), (std::vector<std::string>{"A1", "A2", "B1", "B2", "C1", "P1", "a3"}));
    EXPECT_EQ(f.game.modelSortToggle, 1);
}

TEST(GridSort, StaffTablesSortByNameAbilityAndSalaryOnly) {
    // Rows start as b, a, c. Name sorts ascending, while ability and the third column sort largest
    // first: abilities 30, 20 and 10 give a, c, b.
    Grid staff(1, 4, 1, 1);
    staff.addRow({"b", "10", "3", "40"});
    staff.addRow({"a", "30", "1", "20"});
    staff.addRow({"c", "20", "2", "30"});
    auto names = [&] {
        std::string s;
        for (int row = 1; row < staff.rows(); ++row) s += staff.text(row, 0);
        return s;
    };
    struct Case { int col; const char* order; };
    // Column 3 and the out-of-range column 7 change nothing, so those cases expect the order left
    // by the case before.
    for (Case c : {Case{3, "bac"}, {0, "abc"}, {1, "acb"}, {2, "bca"}, {3, "bca"}, {7, "bca"}}) {
        sortStaffTable(staff, c.col);
        EXPECT_EQ(names(), c.order) << c.col;
    }
}

TEST(GridSort, CompanyComparisonSortsCompanyRowsLargestFirst) {
    Game game = test::newGame(3);
    Grid& comparison = game.companyComparison;
    for (int company = 1; company <= CompanyCount; ++company)
        comparison.setNumber(comparison::companyRow(company), sheet::Cash, company * 7 % 12);
    const std::string header = comparison.text(comparison::RowNameRow, sheet::Cash);
    sortCompanyComparison(comparison, sheet::Cash);
    // Only rows from the first company row on are compared; the row-name header must stay as it
    // was.
    for (int row = comparison::companyRow(1); row + 1 < comparison.rows(); ++row)
        EXPECT_GE(comparison.number(row, sheet::Cash), comparison.number(row + 1, sheet::Cash));
    EXPECT_EQ(comparison.text(comparison::RowNameRow, sheet::Cash), header);
}
