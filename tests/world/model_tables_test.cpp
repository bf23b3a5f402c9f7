/*
 * Checks the model tables and development queue as buildModelTables leaves them, without building
 * the company sheet first. Each company gets one starting model, only company 1's table has a
 * header row, and the queue holds two blank rows. The scripted stream has no draws, so any draw by
 * the builder throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

using namespace gh;

namespace {

Game freshModels() {
    Game game{Random::scripted({})};
    buildModelTables(game);
    return game;
}

// Collects the whole row, blanks included, so a comparison also catches stray text past the last
// expected column.
std::vector<std::string> rowOf(const Grid& table, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < table.cols(); ++col) cells.push_back(table.text(row, col));
    return cells;
}

// The expected first-model row is the name, three zero figures, price, cost, then 40, 5, the
// category, 1, 0 and 1. The month columns up to monthUnits(12) are padded with 0, and the rest up
// to model::Cols with blanks.
std::vector<std::string> firstModel(std::string name, std::string price, std::string cost, std::string category) {
    std::vector<std::string> row = {name, "0", "0", "0", price, cost, "40", "5", category, "1", "0", "1"};
    row.resize(model::monthUnits(12) + 1, "0");
    row.resize(model::Cols, "");
    return row;
}

}  // namespace

TEST(ModelTables, EachCompanyStartsWithOneModelOnSale) {
    Game game = freshModels();
    EXPECT_TRUE(game.modelTablesBuilt);
    EXPECT_EQ(game.random.drawCount(), 0u);
    struct Case { int company; std::string name, price, cost, category; };
    // Company 11 differs from the others only in category; company 12 also differs in price and
    // cost.
    for (const Case& c : {Case{1, "car", "200", "130", "普通車"}, {2, "AM100", "200", "130", "普通車"},
                          {3, "T001", "200", "130", "普通車"}, {4, "D999", "200", "130", "普通車"},
                          {5, "S000", "200", "130", "普通車"}, {6, "F20", "200", "130", "普通車"},
                          {7, "P777", "200", "130", "普通車"}, {8, "N600", "200", "130", "普通車"},
                          {9, "Bbb", "200", "130", "普通車"}, {10, "PPA", "200", "130", "普通車"},
                          {11, "TT200", "200", "130", "小型トラック"}, {12, "L91", "300", "200", "高級車"}}) {
        const Grid& table = game.modelTable(c.company);
        ASSERT_EQ(table.rows(), 2) << c.company;
        ASSERT_EQ(table.cols(), 30) << c.company;
        EXPECT_EQ(table.fixedRows(), 1);
        EXPECT_EQ(rowOf(table, model::FirstRow), firstModel(c.name, c.price, c.cost, c.category)) << c.company;
    }
}

TEST(ModelTables, OnlyTheFirstTableHasHeaders) {
    Game game = freshModels();
    std::vector<std::string> headers = {"",      "年間販売台数", "売上高", "利益",  "販売価格",     "製造原価",
                                        "人気度", "広告費",       "カテゴリー", "代目", "累計販売台数", "新鮮度",
                                        "１",    "２",           "３",     "４",    "５",           "６",
                                        "７",    "８",           "９",     "１０",  "１１",         "１２"};
    headers.resize(model::Cols, "");
    // Company 1's header row carries the captions, including the twelve month columns; the header
    // rows of the other eleven tables are entirely blank.
    EXPECT_EQ(rowOf(game.modelTable(1), model::HeaderRow), headers);
    for (int company = 2; company <= CompanyCount; ++company)
        EXPECT_EQ(rowOf(game.modelTable(company), model::HeaderRow), std::vector<std::string>(model::Cols))
            << company;
}

TEST(ModelTables, QueueStartsWithItsHeaderAndPermanentBlankRow) {
    Game game = freshModels();
    const Grid& queue = game.developmentQueue;
    ASSERT_EQ(queue.rows(), 2);
    ASSERT_EQ(queue.cols(), 30);
    for (int row = 0; row < 2; ++row) EXPECT_EQ(rowOf(queue, row), std::vector<std::string>(30)) << row;
    // The first project added lands in row 2, past the blank row.
    Grid grown = queue;
    grown.addRow({"car", "50", "12", "1", "3", "山田"});
    EXPECT_EQ(grown.text(project::FirstRow, project::ModelName), "car");
}
