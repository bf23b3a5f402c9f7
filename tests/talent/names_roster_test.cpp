/*
 * Checks the fixed name tables that ensureNameTables builds and the notable roster that
 * notableRoster returns. The surname, given-name and category tables are built without a draw and
 * only on the first call, and every surname joined with every given name gives a distinct name.
 * The category table repeats each category a set number of times, with one base price per
 * category. Roster names carry NotableMark, fit the cp932 byte limit and mix half- and full-width
 * characters. Three names recur with other abilities, and the abilities follow a fixed spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/game.h"
#include "talent/person.h"
#include "talent/roster.h"
#include "talent/talent.h"

using namespace gh;

namespace {

// Splits UTF-8 text into characters by letting each slice run over the continuation bytes (top two
// bits 10) after its lead byte; it does not check that the text is valid UTF-8.
std::vector<std::string_view> utf8Characters(std::string_view utf8) {
    std::vector<std::string_view> result;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t next = i + 1;
        while (next < utf8.size() && (utf8[next] & 0xC0) == 0x80) ++next;
        result.push_back(utf8.substr(i, next - i));
        i = next;
    }
    return result;
}

std::size_t characters(std::string_view utf8) { return utf8Characters(utf8).size(); }

}  // namespace

TEST(NameTables, HoldTheirFixedTextsAndDrawNothing) {
    // An empty script makes any draw throw, so building the tables must take none.
    Game game{Random::scripted({})};
    ensureNameTables(game);
    EXPECT_EQ(game.random.drawCount(), 0u);
    ASSERT_EQ(game.surnames.rows(), nameTable::Rows);
    ASSERT_EQ(game.givenNames.rows(), nameTable::Rows);
    ASSERT_EQ(game.categoryDraw.rows(), categoryDraw::Rows);
    EXPECT_EQ(game.surnames.text(0, nameTable::Surname), "田代");
    EXPECT_EQ(game.surnames.text(99, nameTable::Surname), "武田");
    EXPECT_EQ(game.givenNames.text(0, nameTable::GivenName), "あやか");
    EXPECT_EQ(game.givenNames.text(nameTable::FirstMansName, nameTable::GivenName), "誠");
    EXPECT_EQ(game.givenNames.text(99, nameTable::GivenName), "正");
    EXPECT_EQ(game.categoryDraw.text(23, categoryDraw::Category), "軽自動車");
    EXPECT_EQ(game.categoryDraw.text(23, categoryDraw::BasePrice), "200");

    // A second call keeps what the first built.
    game.surnames.setText(0, 0, "changed");
    ensureNameTables(game);
    EXPECT_EQ(game.surnames.text(0, 0), "changed");
}

TEST(NameTables, EveryPairOfRowsGivesItsOwnName) {
    Game game;
    ensureNameTables(game);
    for (const Grid* table : {&game.surnames, &game.givenNames})
        for (int row = 0; row < nameTable::Rows; ++row) {
            const std::string& name = table->text(row, 0);
            // Each name is one to three characters long and holds neither an ASCII space nor an
            // ideographic space.
            EXPECT_TRUE(characters(name) >= 1 && characters(name) <= 3) << name;
            EXPECT_EQ(name.find(' '), std::string::npos) << name;
            EXPECT_EQ(name.find("\u3000"), std::string::npos) << name;
        }
    std::set<std::string> names;
    for (int s = 0; s < nameTable::Rows; ++s)
        for (int g = 0; g < nameTable::Rows; ++g)
            names.insert(game.surnames.text(s, nameTable::Surname) + game.givenNames.text(g, nameTable::GivenName));
    // 100 x 100 pairs giving 10000 distinct texts means that no two pairs concatenate to the same
    // name.
    EXPECT_EQ(names.size(), 10000u);
}

TEST(NameTables, CategoryRowsAreWeightedAndOnePricePerCategory) {
    Game game;
    ensureNameTables(game);
    // Row count and base price per category; the counts sum to 24, the table's rows, since every
    // row must fall in one of these categories.
    const std::map<std::string, std::pair<int, double>> expected = {
        {"普通車", {10, 300}}, {"軽自動車", {6, 200}}, {"高級車", {3, 1000}},
        {"スポーツカー", {2, 1000}}, {"小型トラック", {2, 500}}, {"大型トラック", {1, 2000}}};
    // The first six rows hold each category once in this order; the remaining eighteen repeat
    // them.
    const char* firstSix[] = {"普通車", "高級車", "軽自動車", "スポーツカー", "大型トラック", "小型トラック"};
    std::map<std::string, int> rows;
    for (int row = 0; row < categoryDraw::Rows; ++row) {
        const std::string& category = game.categoryDraw.text(row, categoryDraw::Category);
        if (row < 6) {
            EXPECT_EQ(category, firstSix[row]);
        }
        ASSERT_TRUE(expected.count(category)) << category;
        EXPECT_EQ(game.categoryDraw.number(row, categoryDraw::BasePrice), expected.at(category).second) << row;
        ++rows[category];
    }
    // A category with no rows would read 0 here from the map's default and fail.
    for (const auto& [category, countAndPrice] : expected) EXPECT_EQ(rows[category], countAndPrice.first) << category;
}

TEST(NotableRoster, NamesAreMarkedStorableAndRepeatThreeTimes) {
    const auto& roster = notableRoster();
    std::map<std::string_view, int> firstEntry;
    bool halfWidth = false, fullWidth = false;
    for (int k = 0; k < NotableCount; ++k) {
        std::string_view name = roster[k].name;
        ASSERT_TRUE(name.starts_with(NotableMark)) << k;
        // An empty optional means the name can't be written in cp932, and the test stops there.
        auto bytes = cp932::byteLength(name);
        ASSERT_TRUE(bytes) << k << " " << name;
        // The byte length must fit talent::NameBytes as well as the fixed range of 5 to 19 checked
        // below.
        EXPECT_LE(*bytes, std::size_t(talent::NameBytes)) << name;
        EXPECT_GE(*bytes, 5u) << name;
        EXPECT_LE(*bytes, 19u) << name;
        EXPECT_GE(characters(name), 3u) << name;
        EXPECT_LE(characters(name), 18u) << name;
        // substr(1) drops the name's first byte, and each remaining character is sorted by its
        // cp932 width of one or two bytes.
        for (std::string_view c : utf8Characters(name.substr(1))) {
            halfWidth |= cp932::byteLength(c) == 1u;
            fullWidth |= cp932::byteLength(c) == 2u;
        }
        // try_emplace keeps a name's first index, so a later repeat does not replace it.
        firstEntry.try_emplace(name, k);
    }
    EXPECT_TRUE(halfWidth);
    EXPECT_TRUE(fullWidth);
    // 417 distinct names over the 420 entries; the three repeats are listed below.
    EXPECT_EQ(firstEntry.size(), 417u);

    // Each repeat holds the later entry, the earlier entry with the same name, and their two
    // abilities, which differ.
    struct Repeat { int entry, earlier, ability, earlierAbility; };
    for (auto [entry, earlier, ability, earlierAbility] :
         {Repeat{62, 10, 86, 70}, {116, 22, 76, 62}, {322, 309, 85, 83}}) {
        EXPECT_EQ(roster[entry].name, roster[earlier].name) << entry;
        EXPECT_EQ(firstEntry.at(roster[entry].name), earlier) << entry;
        EXPECT_EQ(roster[entry].ability, ability) << entry;
        EXPECT_EQ(roster[earlier].ability, earlierAbility) << entry;
    }
}

TEST(NotableRoster, AbilitiesSpreadAsTheRosterStates) {
    const auto& roster = notableRoster();
    std::map<int, int> byTens;
    std::vector<int> abilities;
    for (const auto& entry : roster) {
        ++byTens[entry.ability / 10];
        abilities.push_back(entry.ability);
    }
    // Keys are ability / 10: 14 entries fall in the fifties, 57 in the nineties, and one at 200
    // (key 20). The counts sum to 420, the roster's size.
    EXPECT_EQ(byTens, (std::map<int, int>{{5, 14}, {6, 56}, {7, 107}, {8, 185}, {9, 57}, {20, 1}}));
    EXPECT_EQ(roster[397].ability, 200);
    EXPECT_EQ(roster[31].ability, 53);
    EXPECT_EQ(roster[282].ability, 98);
    // 53 and 98 each occur once, and 53 is the lowest ability.
    EXPECT_EQ(std::count(abilities.begin(), abilities.end(), 53), 1);
    EXPECT_EQ(std::count(abilities.begin(), abilities.end(), 98), 1);
    EXPECT_EQ(*std::min_element(abilities.begin(), abilities.end()), 53);
    std::sort(abilities.begin(), abilities.end());
    // Once sorted, indices 209 and 210 are the middle pair of 420 values, so the median is 81.
    EXPECT_EQ(abilities[209], 81);
    EXPECT_EQ(abilities[210], 81);
    // A few spot checks of the order, one per stretch of the roster.
    EXPECT_EQ(roster[0].ability, 95);
    EXPECT_EQ(roster[19].ability, 57);
    EXPECT_EQ(roster[200].ability, 83);
    EXPECT_EQ(roster[419].ability, 65);
}
