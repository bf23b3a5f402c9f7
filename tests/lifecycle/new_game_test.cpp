/*
 * Checks the start of a new game: how the market size sets the number of years, how difficulty
 * levels map to their stored codes and names, which company names can be stored, and how
 * newGameStart writes accepted choices into every table that shows the name. Every game comes from
 * startedGame, which seeds Random with 7 and runs startUp, so two calls give equal games. A
 * refusal is an optional message, where no value means the choices were accepted. The last test
 * compares a game after a refused start with an untouched twin, table by table, to show a refused
 * start changes nothing.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/market_figures.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "support/cp932_names.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;

namespace {
// Seeding with the same value makes every call build the same world, which lets
// ARefusedChoiceChangesNothing compare a game against a fresh twin.
Game startedGame() {
    Game game{Random(7)};
    startUp(game);
    return game;
}
}  // namespace

TEST(NewGame, MarketSizeSetsTheYears) {
    struct Case { int size, years; };
    // The cases bracket the step at 1080, where the year count moves from 12 to 13. 500 and 3000
    // are the ends of the accepted market range.
    for (auto [size, years] : {Case{500, 8}, {1000, 12}, {1079, 12}, {1080, 13}, {3000, 29}})
        EXPECT_EQ(gameYears(size), years) << size;
}

TEST(NewGame, EachDifficultyHasItsCodeAndTheEmptyCodeIsLevelFour) {
    struct Case { int level; std::string code; std::string_view name; };
    for (const auto& [level, code, name] : {Case{1, "1", "易しい"}, {2, "2", "やや易しい"}, {3, "3", "普通"},
                                            {4, "", "やや難しい"}, {5, "5", "難しい"}}) {
        EXPECT_EQ(difficultyCode(level), code) << level;
        EXPECT_EQ(difficultyLevel(code), level) << level;
        EXPECT_EQ(difficultyName(level), name) << level;
    }
    // Level four is stored as the empty code, yet "4" and an unknown code such as "x" also read
    // back as level four.
    EXPECT_EQ(difficultyLevel("4"), 4);
    EXPECT_EQ(difficultyLevel("x"), 4);
    EXPECT_EQ(difficultyDescription(4), "通常。販売台数１倍、材料費値引きなし。通常でも難しいです。");
}

TEST(NewGame, ACompanyNameMustBeStorable) {
    struct Case { std::string name; bool accepted; };
    // Eight full-width characters take 16 bytes and pass, while nine take 18 and fail. Half-width
    // katakana count one byte each, so the limit is counted in code page 932 bytes, not
    // characters.
    const Case cases[] = {
        {"テスト自動車", true},
        {"あいうえおかきく", true},      // eight full-width characters, 16 bytes
        {"ｱｲｳｴｵｶｷｸ", true},              // half-width katakana, one byte each
        {"Motors12", true},
        {"破綻自動車", true},            // only the mark itself is refused
        {"あいうえおかきくけ", false},   // nine characters
        {"破綻", false},                 // the failure mark
        {"車😀", false},                 // no code page 932 form
        {"A\tB", false},
        {"A\nB", false},
    };
    // An accepted name yields no refusal, so negating the result gives true exactly when the name
    // may be stored.
    for (const auto& [name, accepted] : cases) EXPECT_EQ(!companyNameRefusal(name), accepted) << name;
    EXPECT_EQ(companyNameRefusal(""), std::string(NoCompanyNameMessage));
}

TEST(NewGame, RecordsTheChoicesInTheWorld) {
    Game game = startedGame();
    // The choices are name, market size and difficulty level. A result with no value means nothing
    // was refused.
    ASSERT_FALSE(newGameStart(game, {"ギア自動車", 3000, 2}));

    EXPECT_EQ(game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)), "ギア自動車");
    EXPECT_EQ(game.modelTable(PlayerCompany).text(1, model::ModelName), "ギア自動車");
    EXPECT_EQ(game.ownModelList, std::vector<std::string>{"ギア自動車"});
    EXPECT_EQ(game.companyFilter.items.at(PlayerCompany), "ギア自動車");
    EXPECT_EQ(game.f1Standings.text(0, PlayerCompany), "ギア自動車");
    // Only the player's column of the first standings row takes the name; column 2, another
    // company, keeps its own.
    EXPECT_NE(game.f1Standings.text(0, 2), "ギア自動車");
    EXPECT_EQ(game.marketFigures.text(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol), "ギア自動車");
    EXPECT_EQ(game.marketFigures.text(figures::MarketSizeRow, figures::MarketSizeCol), "3000");
    EXPECT_EQ(game.marketFigures.text(figures::GameYearsRow, figures::GameYearsCol), "29");
    // Difficulty 2 is stored as its own code, and market size 3000 gives the 29 years that
    // gameYears gives.
    EXPECT_EQ(game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol), "2");
}

// A character that the file gives back as another is kept in that form from the start, everywhere the
// name is shown, so the first save changes nothing the player sees.
TEST(NewGame, TheCompanyNameIsKeptAsTheFileGivesItBack) {
    // Each pair holds a character as typed and the form the save file returns. The name must
    // already be in the returned form before the save and still in it after savedAndLoaded.
    for (auto [typed, kept] : test::ChangedCharacters) {
        const std::string name = "ギア" + std::string(typed) + "車";
        const std::string shown = "ギア" + std::string(kept) + "車";
        Game game = startedGame();
        ASSERT_FALSE(newGameStart(game, {name})) << typed;
        EXPECT_EQ(game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)), shown) << typed;
        EXPECT_EQ(game.modelTable(PlayerCompany).text(1, model::ModelName), shown) << typed;
        EXPECT_EQ(game.ownModelList, std::vector<std::string>{shown}) << typed;
        EXPECT_EQ(game.companyFilter.items.at(PlayerCompany), shown) << typed;
        EXPECT_EQ(game.f1Standings.text(0, PlayerCompany), shown) << typed;
        EXPECT_EQ(game.marketFigures.text(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol), shown) << typed;
        const Game loaded = test::savedAndLoaded(game);
        EXPECT_EQ(loaded.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)), shown) << typed;
        EXPECT_EQ(loaded.modelTable(PlayerCompany).text(1, model::ModelName), shown) << typed;
    }
}

TEST(NewGame, UntouchedChoicesGiveTheDefaultGame) {
    Game game = startedGame();
    // Only the name is set. The default market size 1000 gives 12 years, and the default
    // difficulty is level four, stored as the empty code.
    ASSERT_FALSE(newGameStart(game, {.companyName = "自社"}));
    EXPECT_EQ(game.marketFigures.text(figures::MarketSizeRow, figures::MarketSizeCol), "1000");
    EXPECT_EQ(game.marketFigures.text(figures::GameYearsRow, figures::GameYearsCol), "12");
    EXPECT_EQ(game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol), "");
}

TEST(NewGame, ARefusedChoiceChangesNothing) {
    struct Case { NewGameChoices choices; std::string why; };
    // 499 and 3001 fall one step outside the market range, and level 6 is past the last
    // difficulty, so each case trips a single check.
    const Case cases[] = {{{"", 1000, 4}, "empty name"},       {{"破綻", 1000, 4}, "failure mark"},
                          {{"車😀", 1000, 4}, "not storable"}, {{"自社", 499, 4}, "market too small"},
                          {{"自社", 3001, 4}, "market too large"}, {{"自社", 1000, 6}, "no such difficulty"}};
    for (const auto& c : cases) {
        Game game = startedGame();
        // A second game from the same seed is the reference that every table is compared against.
        const Game before = startedGame();
        auto refusal = newGameStart(game, c.choices);
        ASSERT_TRUE(refusal) << c.why;
        EXPECT_FALSE(refusal->empty()) << c.why;
        EXPECT_EQ(game.sheet, before.sheet) << c.why;
        EXPECT_EQ(game.modelTables, before.modelTables) << c.why;
        EXPECT_EQ(game.marketFigures, before.marketFigures) << c.why;
        EXPECT_EQ(game.ownModelList, before.ownModelList) << c.why;
        EXPECT_EQ(game.companyFilter.items, before.companyFilter.items) << c.why;
        EXPECT_EQ(game.f1Standings, before.f1Standings) << c.why;
    }
}
