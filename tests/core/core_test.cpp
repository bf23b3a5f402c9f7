#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/grid.h"
#include "core/mathutil.h"
#include "core/random.h"
#include "support/cp932_names.h"

using namespace gh;

TEST(Rounding, FloorGoesDownAndHalfEvenTiesToEven) {
    EXPECT_EQ(Floor(-25.3), -26);
    EXPECT_EQ(Floor(25.9), 25);
    struct Case { double x, rounded; };
    for (auto [x, rounded] : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                              {2.4999, 2}, {2.5001, 3}, {7, 7}})
        EXPECT_EQ(RoundHalfEven(x), rounded) << x;
    EXPECT_EQ(SafeSqrt(-4), 0);
    EXPECT_EQ(SafeSqrt(16), 4);
}

TEST(RandomStream, SeededDrawsAreReproducibleAndBelowOne) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        float x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.drawCount(), 10000u);
}

TEST(RandomStream, ScriptedDrawsComeInOrderThenRunOut) {
    Random r = Random::scripted({0.25f, 0.5f});
    EXPECT_EQ(r.next(), 0.25f);
    EXPECT_EQ(r.next(), 0.5f);
    EXPECT_EQ(r.drawCount(), 2u);
    EXPECT_THROW(r.next(), ScriptExhausted);
}

TEST(Cp932, CountsBytesAndRefusesWhatItCannotStore) {
    struct Case { std::string_view text; std::size_t bytes; };
    for (auto [text, bytes] : {Case{"abc", 3}, {"ｶﾀｶﾅ", 4}, {"漢字", 4}, {"①", 2}, {"～", 2}, {"", 0}})
        EXPECT_EQ(cp932::byteLength(text), bytes) << text;
    EXPECT_FALSE(cp932::byteLength("😀"));
    EXPECT_FALSE(cp932::canStore("한국어", 23));
    EXPECT_TRUE(cp932::canStore("１２３４５６７８９０１", 22));
    EXPECT_FALSE(cp932::canStore("１２３４５６７８９０１２", 23));
    auto bytes = cp932::encode("ﾌﾞﾗﾝﾄﾞ力");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(cp932::decode(*bytes), "ﾌﾞﾗﾝﾄﾞ力");
    EXPECT_FALSE(cp932::decode("\x81"));  // a lead byte without its trail byte
}

// What a file gives back is what the game keeps, and keeping it again changes nothing more.
TEST(Cp932, StoredFormIsWhatTheFileGivesBack) {
    for (auto [typed, kept] : test::ChangedCharacters) {
        const std::string name = "ギア" + std::string(typed) + "号";
        const std::string expected = "ギア" + std::string(kept) + "号";
        EXPECT_EQ(cp932::storedForm(name), expected) << typed;
        EXPECT_EQ(cp932::decode(cp932::encode(name).value()), expected) << typed;
        EXPECT_EQ(cp932::storedForm(expected), expected) << typed;
    }
    for (std::string_view same : {"ABC", "ﾌﾞﾗﾝﾄﾞ力", "～", "①", ""}) EXPECT_EQ(cp932::storedForm(same), same) << same;
    EXPECT_FALSE(cp932::storedForm("한국어"));
}

TEST(GridTable, StrictNumbersAndRowsBelowTheFixedRow) {
    Grid g(4, 2);
    g.setText(1, 0, "b"); g.setNumber(1, 1, 10);
    g.setText(2, 0, "a"); g.setNumber(2, 1, 2);
    g.setText(3, 0, "c"); g.setNumber(3, 1, 10);
    g.setText(0, 1, "header");
    EXPECT_THROW(g.number(0, 0), CellError);
    EXPECT_THROW(g.number(1, 0), CellError);
    EXPECT_EQ(g.number(2, 1), 2);

    g.sortByColumn(1, SortOrder::NumericDescending);
    EXPECT_EQ(g.text(0, 1), "header");  // the fixed row stays
    EXPECT_EQ(g.text(1, 0), "b");       // equal keys keep their order
    EXPECT_EQ(g.text(2, 0), "c");
    EXPECT_EQ(g.text(3, 0), "a");
    g.sortByColumn(0, SortOrder::TextAscending);
    EXPECT_EQ(g.text(1, 0), "a");

    g.addRow({"d", "7"});
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.text(4, 0), "d");
    g.removeRow(1);
    EXPECT_EQ(g.text(1, 0), "b");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_THROW(g.text(4, 0), std::out_of_range);

    Grid pool(3, 1, 0, 0);  // no fixed row: every row sorts
    pool.setNumber(0, 0, 3); pool.setNumber(1, 0, 1); pool.setNumber(2, 0, 2);
    pool.sortByColumn(0, SortOrder::NumericAscending);
    EXPECT_EQ(pool.text(0, 0), "1");
}

// A table without rows (a scratch table filled from an empty list) sorts to itself in every order,
// with or without a fixed row; only a column the table does not have is an error.
TEST(GridTable, ATableWithoutRowsSortsToItself) {
    struct Case { int rows, fixedRows; };
    for (auto [rows, fixedRows] : {Case{0, 0}, Case{0, 1}, Case{1, 1}}) {
        for (SortOrder order : {SortOrder::NumericAscending, SortOrder::NumericDescending, SortOrder::TextAscending,
                                SortOrder::TextDescending}) {
            Grid g(rows, 2, fixedRows, 0);
            const Grid before = g;
            EXPECT_NO_THROW(g.sortByColumn(1, order)) << rows << " " << fixedRows;
            EXPECT_TRUE(g == before) << rows << " " << fixedRows;
            EXPECT_THROW(g.sortByColumn(2, order), std::out_of_range) << rows << " " << fixedRows;
        }
    }
}

// After a change of a copy, the rows it has written or added are the ones visited; rows that are
// only moved up by a removal are not, and a row written back with its own text is.
TEST(GridTable, RowsNotInAnEarlierCopyAreTheWrittenAndTheNewOnes) {
    struct Case { const char* what; void (*change)(Grid&); std::vector<int> visited; };
    const Case cases[] = {
        {"nothing", [](Grid&) {}, {}},
        {"a write", [](Grid& g) { g.setText(3, 1, "x"); }, {3}},
        {"the same text written again", [](Grid& g) { g.setText(2, 0, g.text(2, 0)); }, {2}},
        {"a removal", [](Grid& g) { g.removeRow(2); }, {}},
        {"a removal and a write below it", [](Grid& g) { g.removeRow(1); g.setText(4, 1, "x"); }, {4}},
        {"an added row", [](Grid& g) { g.addRow({"new", "1"}); }, {6}},
        {"two removals", [](Grid& g) { g.removeRow(4); g.removeRow(1); }, {}},
    };
    Grid earlier(6, 2);
    for (int row = 1; row < 6; ++row) earlier.setText(row, 0, std::string(1, static_cast<char>('a' + row)));
    for (int row = 1; row < 6; ++row) earlier.setNumber(row, 1, row);
    for (const Case& c : cases) {
        Grid later = earlier;
        c.change(later);
        std::vector<int> visited;
        later.forEachRowNotIn(earlier, 1, [&](int row) { visited.push_back(row); });
        EXPECT_EQ(visited, c.visited) << c.what;
    }
}

// A header row and three rows of a letter and a number, in no order of the numbers.
Grid threeLettersAndNumbers() {
    Grid table(4, 2);
    for (int row = 1; row < 4; ++row) table.setText(row, 0, std::string(1, static_cast<char>('a' + row)));
    table.setNumber(1, 1, 3); table.setNumber(2, 1, 1); table.setNumber(3, 1, 2);
    return table;
}

// A copy is a second table: whatever either side writes, sorts, adds or removes, the other keeps what
// it held, and two tables are equal when their cells are.
TEST(GridTable, ACopyIsIndependentOfItsOriginal) {
    struct Case { const char* what; void (*change)(Grid&); };
    const Case cases[] = {
        {"write", [](Grid& g) { g.setText(2, 1, "x"); }},
        {"number", [](Grid& g) { g.setNumber(1, 1, 99); }},
        {"sort", [](Grid& g) { g.sortByColumn(1, SortOrder::NumericAscending); }},
        {"add", [](Grid& g) { g.addRow({"d", "4"}); }},
        {"remove", [](Grid& g) { g.removeRow(1); }},
        {"rows", [](Grid& g) { g.setRows(2); g.setRows(4); }},
    };
    const Grid original = threeLettersAndNumbers();
    for (const Case& c : cases) {
        for (bool changeTheCopy : {true, false}) {
            Grid kept = original;
            Grid copy = kept;
            Grid& changed = changeTheCopy ? copy : kept;
            const Grid& other = changeTheCopy ? kept : copy;
            c.change(changed);
            EXPECT_NE(changed, original) << c.what;
            EXPECT_EQ(other, original) << c.what;
            // After the change the two go on apart.
            changed.setText(1, 0, "changed");
            EXPECT_EQ(other.text(1, 0), "b") << c.what;
        }
    }
    Grid same(4, 2);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) same.setText(row, col, original.text(row, col));
    EXPECT_EQ(same, original);
}

// The rule where Grid::text is declared: a reference taken while a copy shares the row is the
// copy's cell after a write to that row, so it reads the old text, not the new one. Call sites that
// write a row must copy a text they read from it first.
TEST(GridTable, AReferenceKeptAcrossAWriteToASharedRowReadsTheOldText) {
    Grid game(2, 2);
    game.setText(1, 0, "old");
    game.setText(1, 1, "beside");
    Grid before = game;  // as a turn keeps the game before the press
    const std::string& kept = game.text(1, 0);
    game.setText(1, 1, "changed");  // any write to the row gives `game` a row of its own
    game.setText(1, 0, "new");
    EXPECT_EQ(game.text(1, 0), "new");
    EXPECT_EQ(kept, "old");
    EXPECT_EQ(&kept, &before.text(1, 0));
}

// A copy shares every row with its original until one side writes, moves or drops it; a window
// skips the rows that are shared, so a row reported shared must hold the same cells.
TEST(GridTable, ACopySharesOnlyTheRowsNeitherSideChanged) {
    struct Case { const char* what; void (*change)(Grid&); std::vector<bool> shared; };
    const Case cases[] = {
        {"nothing", [](Grid&) {}, {true, true, true, true}},
        {"write", [](Grid& g) { g.setText(2, 1, "x"); }, {true, true, false, true}},
        {"same text written", [](Grid& g) { g.setText(2, 1, g.text(2, 1)); }, {true, true, false, true}},
        {"sort", [](Grid& g) { g.sortByColumn(1, SortOrder::NumericAscending); }, {true, false, false, false}},
        {"remove", [](Grid& g) { g.removeRow(1); }, {true, false, false, false}},
        {"add", [](Grid& g) { g.addRow({"d", "4"}); }, {true, true, true, true, false}},
    };
    const Grid original = threeLettersAndNumbers();
    for (const Case& c : cases) {
        for (bool changeTheCopy : {true, false}) {
            Grid kept = original;
            Grid copy = kept;
            c.change(changeTheCopy ? copy : kept);
            for (int row = 0; row < static_cast<int>(c.shared.size()); ++row) {
                EXPECT_EQ(copy.sharesRow(kept, row), c.shared[static_cast<std::size_t>(row)]) << c.what << " row " << row;
                EXPECT_EQ(kept.sharesRow(copy, row), c.shared[static_cast<std::size_t>(row)]) << c.what << " row " << row;
            }
        }
    }
    EXPECT_FALSE(Grid(4, 2).sharesRow(Grid(4, 2), 0)) << "equal tables made apart";
}
