/*
 * Checks the company sheet as buildCompanySheet leaves it, reached through freshSheet. It covers
 * the sheet's size, the row headers in column 0 and the company names in row 0. It also covers the
 * rivals' identical starting figures, the player's zeroed department rows and the game-wide cells
 * that start empty. Each test builds its own sheet, so no state passes between tests, and the
 * builder must finish without a single random draw.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "world/sheet.h"
#include "world/world.h"
#include "world/fresh_sheet.h"

using namespace gh;
using gh::test::freshSheet;

namespace {

// Text columns are the even columns 2 to 24; every other column from 1 to 25, the odd ones and 25,
// is treated as a value column in the tests below.
bool isTextColumn(int col) { return col >= 2 && col <= 24 && col % 2 == 0; }

}  // namespace

TEST(CompanySheet, HasItsShapeAndDrawsNothing) {
    Game game = freshSheet();
    EXPECT_TRUE(game.sheetBuilt);
    EXPECT_EQ(game.sheet.rows(), 100);
    EXPECT_EQ(game.sheet.cols(), 26);
    EXPECT_EQ(game.sheet.fixedRows(), 1);
    EXPECT_EQ(game.sheet.fixedCols(), 1);
    // A draw count of 0 shows the builder used no randomness; freshSheet's draw-less stream would
    // also throw on any draw.
    EXPECT_EQ(game.random.drawCount(), 0u);
}

// Row 0 and column 0 are skipped, since they hold names and headers. Each failure message quotes
// the cell, so an empty cell shows as two quotes.
TEST(CompanySheet, EveryValueCellIsANumberAndTextCellsAreEmptyButTwoRows) {
    Game game = freshSheet();
    for (int row = 1; row < sheet::Rows; ++row)
        for (int col = 1; col < sheet::Cols; ++col) {
            const std::string& text = game.sheet.text(row, col);
            // Across all twelve text columns, EngineerAbility is the one row set to 30 and
            // SpareRow the one set to 0; every other text cell must be empty.
            if (!isTextColumn(col))
                EXPECT_TRUE(game.sheet.tryNumber(row, col).has_value()) << row << ", " << col << ": \"" << text << '"';
            else if (row == sheet::EngineerAbility)
                EXPECT_EQ(text, "30") << col;
            else if (row == sheet::SpareRow)
                EXPECT_EQ(text, "0") << col;
            else
                EXPECT_EQ(text, "") << row << ", " << col;
        }
}

// The expected blanks pin the edges of the header column: row 0 is the corner, row 35 is SpareRow
// and rows 66 onward carry no header.
TEST(CompanySheet, HeaderColumnNamesRowsOneToSixtyFive) {
    Game game = freshSheet();
    struct Case { int row; std::string_view header; };
    for (auto [row, header] : {Case{0, ""}, {1, "店舗数"}, {3, "経費"}, {7, "ブランド力アップ費"},
                               {11, "新車責任者"}, {12, "モデル責任者"}, {19, "研究開発費"}, {20, "投入技術者数"},
                               {31, "投入技術者数"}, {32, "強さ"}, {35, ""}, {36, "売上高"}, {40, "経費"},
                               {51, "生産コスト"}, {53, "裏F1費用"}, {62, "ROE"}, {63, "ROA"},
                               {64, "利益/売上"}, {65, "キャッシュ"}, {66, ""}, {67, ""}, {99, ""}})
        EXPECT_EQ(game.sheet.text(row, 0), header) << row;
    // Six different rows share each of these headers, so rules address rows by number.
    for (int row : {5, 9, 17, 22, 28, 33}) EXPECT_EQ(game.sheet.text(row, 0), "責任者") << row;
    for (int row : {6, 10, 18, 23, 29, 34}) EXPECT_EQ(game.sheet.text(row, 0), "能力") << row;
    // Apart from SpareRow, every row from 1 to 65 needs a header, so a row added with a blank
    // header fails here.
    for (int row = 1; row <= 65; ++row) {
        if (row != sheet::SpareRow) {
            EXPECT_NE(game.sheet.text(row, 0), "") << row;
        }
    }
}

TEST(CompanySheet, CompanyNamesLiveInTheValueColumnsOfRowZero) {
    Game game = freshSheet();
    const char* names[] = {"Campany", "ＡＭ", "テクノ研", "たくさん", "ショップー", "フォーミュ",
                           "ポジット", "ネガチブ", "ブランド―", "アドオート", "トラックス", "高級社"};
    for (int company = 1; company <= CompanyCount; ++company) {
        // Each company's name sits in its value column; the paired text column and SpareColumn
        // stay blank.
        EXPECT_EQ(game.sheet.text(0, valueColumn(company)), names[company - 1]) << company;
        EXPECT_EQ(game.sheet.text(0, textColumn(company)), "") << company;
    }
    EXPECT_EQ(game.sheet.text(0, sheet::SpareColumn), "");
    // Company 9's long mark is a horizontal bar; the others use the prolonged sound mark.
    EXPECT_EQ(game.sheet.text(0, 17), "ブランド\u2015");
    EXPECT_NE(game.sheet.text(0, 17), "ブランド\u30FC");
    EXPECT_EQ(game.sheet.text(0, 9), "ショップ\u30FC");
    // Company 2's name is written in full-width letters, so an ASCII pair would fail.
    EXPECT_EQ(game.sheet.text(0, 3), "\uFF21\uFF2D");
}

TEST(CompanySheet, RivalsStartWithTheSameDepartmentsAndAccounts) {
    Game game = freshSheet();
    struct Case { int row; std::string_view figure; };
    // Fixes the starting figure of each listed row for companies 2 to 12; rows left out of the
    // list are still covered by the cell-for-cell comparison below.
    const Case rivalFigures[] = {
        {1, "100"}, {2, "1000"}, {3, "200"}, {4, "30"}, {5, "0"}, {6, "0"}, {7, "30"}, {8, "40"}, {9, "0"},
        {10, "0"}, {11, "0"}, {12, "0"}, {14, "100"}, {15, "20"}, {16, "20"}, {17, "0"}, {18, "0"},
        {19, "50"}, {20, "100"}, {21, "10"}, {22, "0"}, {23, "0"}, {24, "0"}, {25, "2000"}, {26, "4"},
        {27, "3"}, {28, "0"}, {29, "0"}, {30, "10"}, {31, "50"}, {32, "20"}, {33, "0"}, {34, "0"},
        {35, "0"}, {36, "0"}, {46, "0"}, {47, "0"}, {54, "0"}, {55, "3000"}, {56, "3000"}, {57, "0"},
        {58, "1"}, {59, "10"}, {60, "0"}, {64, "0"}, {65, "2000"}, {66, "0"}, {67, "0"}, {99, "0"}};
    for (int company = 2; company <= CompanyCount; ++company)
        for (auto [row, figure] : rivalFigures)
            EXPECT_EQ(game.sheet.text(row, valueColumn(company)), figure) << "company " << company << " row " << row;
    // Half a factory for the truck maker and the luxury maker, a whole one for the others.
    for (int company = 2; company <= CompanyCount; ++company)
        EXPECT_EQ(game.sheet.text(sheet::ProductionCapacity, valueColumn(company)), company >= 11 ? "5" : "10")
            << company;
    // Apart from names and capacity, the eleven rivals are identical, cell for cell.
    for (int row = 1; row < sheet::Rows; ++row) {
        // Production capacity is the one figure that differs between rivals, so it is the only row
        // left out of the comparison.
        if (row == sheet::ProductionCapacity) continue;
        // Company 2 is the reference. Starting at row 1 skips row 0, where the names differ.
        for (int company = 3; company <= CompanyCount; ++company) {
            EXPECT_EQ(game.sheet.text(row, valueColumn(company)), game.sheet.text(row, valueColumn(2))) << row;
            EXPECT_EQ(game.sheet.text(row, textColumn(company)), game.sheet.text(row, textColumn(2))) << row;
        }
    }
}

TEST(CompanySheet, PlayerWaitsForTheDashboardButHasTheRivalsAccounts) {
    Game game = freshSheet();
    // Rows 1 to SpareRow read 0 in the player's column until the dashboard fills them, while the
    // account rows from RevenueYtd to Cash already match company 2's.
    for (int row = 1; row <= sheet::SpareRow; ++row) EXPECT_EQ(game.sheet.text(row, 1), "0") << row;
    for (int row = sheet::RevenueYtd; row <= sheet::Cash; ++row)
        EXPECT_EQ(game.sheet.text(row, 1), game.sheet.text(row, valueColumn(2))) << row;
    EXPECT_EQ(game.sheet.text(sheet::Cash, 1), "2000");
    EXPECT_EQ(game.sheet.text(sheet::Capital, 1), "3000");
    EXPECT_EQ(game.sheet.text(sheet::BorrowingLimit, 1), "0");
}

TEST(CompanySheet, GameWideCellsStartEmptyAndTheMarketUnseeded) {
    Game game = freshSheet();
    // (1, 6) and (30, 4) are text cells; they are checked along with the four game-wide cells,
    // which all start empty.
    for (auto [row, col] : {std::pair{sheet::DifficultyCodeRow, sheet::DifficultyCodeCol},
                            {sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol},
                            {sheet::F1WinCountRow, sheet::F1WinCountCol},
                            {sheet::F1PointTotalRow, sheet::F1PointTotalCol}, {1, 6}, {30, 4}})
        EXPECT_EQ(game.sheet.text(row, col), "") << row << ", " << col;
    // An empty (67, 2) is how the share button knows the market still needs its prices.
    EXPECT_EQ(game.sheet.text(sheet::SharePrice, 1), "0");
    EXPECT_EQ(game.sheet.text(sheet::SharePrice, 2), "");
    // SpareRow reads 0 in both value and text columns, which matches the earlier rule for its text
    // cells.
    for (int col : {1, 2, 23, 24, 25}) EXPECT_EQ(game.sheet.text(sheet::SpareRow, col), "0") << col;
    // In row 99 the value columns 23 and 25 read 0, while text column 24 stays empty.
    EXPECT_EQ(game.sheet.text(99, 23), "0");
    EXPECT_EQ(game.sheet.text(99, 25), "0");
    EXPECT_EQ(game.sheet.text(99, 24), "");
    EXPECT_EQ(game.sheet.text(sheet::CumulativeRoa, 2), "");
}
