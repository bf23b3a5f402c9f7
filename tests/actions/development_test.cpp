/*
 * Tests the player's car development through its public calls: how long a project takes from the
 * manager's ability and the calendar, the new-car panel's category presets, starting a new car or
 * a model change, the refusals that leave every table as it was, the model-change info grid, and
 * one car followed turn by turn until it goes on sale. Each test builds its own game. The fixture
 * fixes the calendar at year 2, month 1 with 150 in cash. Confirmations come from a scripted yes
 * or no, and the random draws are scripted so that each target popularity is fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actions/development.h"
#include "actions/manager_posts.h"
#include "actions/prompt.h"
#include "core/game.h"
#include "core/numtext.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "support/cp932_names.h"
#include "support/new_game.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;

namespace {

// Answers every question with the same yes or no. When asked is given, it also records each
// question in order, so a test can check the exact wording shown.
Confirm answer(bool yes, std::vector<std::string>* asked = nullptr) {
    return [yes, asked](const std::string& question) {
        if (asked) asked->push_back(question);
        return yes;
    };
}

// The year 2, month 1 and 150 cash set here are the figures the due dates and the cash of -50
// below are worked from.
struct DevelopmentFixture {
    Game game = test::newGame(5);
    NewCarPanel panel;
    DevelopmentFixture() {
        game.panel.yearNumber = "2";
        game.panel.currentMonth = "1";
        game.panel.cash = "150";
    }
    Grid& models() { return game.modelTable(PlayerCompany); }
    Grid& queue() { return game.developmentQueue; }
    // Reads the queue's last row, where a started project is expected to land, across all
    // project::Cols columns.
    std::vector<std::string> lastProject() {
        std::vector<std::string> cells;
        for (int col = 0; col < project::Cols; ++col) cells.push_back(queue().text(queue().rows() - 1, col));
        return cells;
    }
};

}  // namespace

TEST(DevelopmentTiming, DurationShrinksWithAbilityAndTheDueMonthWraps) {
    // The due date falls months + 1 after the start. Year 1, month 3 with 20 months: 3 + 20 + 1 =
    // 24, which is year 2, month 12. Year 1, month 4 instead reaches 25, which rolls over to year
    // 3, month 1.
    struct Case { double ability; int year, month; DevelopmentTiming expected; };
    const Case cases[] = {
        {0, 2, 1, {40, 5, 6}},   {10, 0, 12, {36, 4, 1}}, {30, 0, 1, {30, 2, 8}}, {50, 0, 1, {26, 2, 4}},
        {80, 0, 1, {22, 1, 12}}, {100, 2, 1, {20, 3, 10}}, {100, 1, 4, {20, 3, 1}}, {100, 1, 3, {20, 2, 12}},
        {150, 0, 1, {16, 1, 6}}, {200, 0, 1, {13, 1, 3}},
    };
    for (const Case& c : cases) {
        const DevelopmentTiming t = developmentTiming(c.ability, Calendar{c.year, c.month, c.month});
        EXPECT_EQ(t.months, c.expected.months) << c.ability;
        EXPECT_EQ(t.dueYear, c.expected.dueYear) << c.ability << " " << c.month;
        EXPECT_EQ(t.dueMonth, c.expected.dueMonth) << c.ability << " " << c.month;
    }
}

// Choosing category 3 and then category 4 must leave only category 4's defaults. A bar move past
// the category's top stops at that top.
TEST(NewCarPanel, PresetsEndOnTheirDefaultsWhateverCameBefore) {
    NewCarPanel panel;
    chooseCategory(panel, 3);  // 軽自動車
    chooseCategory(panel, 4);  // 大型トラック
    EXPECT_EQ(panel.priceCaption, "1000");
    EXPECT_EQ(panel.priceBar.value(), 1000);
    EXPECT_EQ(panel.costCaption, "600");
    EXPECT_EQ(panel.costBar.value(), 600);
    movePriceBar(panel, 1750);
    EXPECT_EQ(panel.priceCaption, "1750");
    movePriceBar(panel, 5000);
    EXPECT_EQ(panel.priceCaption, "2000") << "the bar stays within the category's range";
    chooseCategory(panel, 3);
    EXPECT_EQ(panel.priceCaption, "100");
    EXPECT_EQ(panel.priceBar.minimum(), 60);
    EXPECT_EQ(panel.priceBar.maximum(), 200);
    EXPECT_EQ(panel.costCaption, "60");
}

TEST(NewCar, AddsAModelNotOnSaleAndAProjectUnderTheManager) {
    DevelopmentFixture f;
    chooseCategory(f.panel, 2);  // 高級車 400 / 280
    f.game.panel.newCarManagerName = "開発太郎";
    f.game.panel.newCarManagerAbility = "100";
    // The one draw 0.5 with ability 100 gives target popularity 60 and 20 months. From year 2,
    // month 1 that is 1 + 20 + 1 = 22, so the car is due in year 3, month 10.
    f.game.random = Random::scripted({0.5f});
    const int rowsBefore = f.models().rows();
    std::vector<std::string> asked;
    NewCarOutcome outcome = startNewCar(f.game, f.panel, "ミライ", answer(true, &asked));

    EXPECT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.clearName);
    EXPECT_EQ(asked, std::vector<std::string>{"ミライを開発します。"});
    ASSERT_EQ(f.models().rows(), rowsBefore + 1);
    // The new row's index is the old row count.
    const int row = rowsBefore;
    EXPECT_EQ(f.models().text(row, model::ModelName), "ミライ");
    EXPECT_EQ(f.models().text(row, model::Price), "400");
    EXPECT_EQ(f.models().text(row, model::UnitCost), "280");
    EXPECT_EQ(f.models().text(row, model::Category), "高級車");
    for (int col : {model::AnnualUnits, model::Popularity, model::Generation, model::Freshness, model::monthUnits(12)})
        EXPECT_EQ(f.models().text(row, col), "0") << col;
    for (int col = model::LaunchDate; col < model::Cols; ++col) EXPECT_EQ(f.models().text(row, col), "") << col;
    EXPECT_EQ(f.lastProject(), (std::vector<std::string>{"ミライ", "60", "20", "3", "10", "開発太郎"}));
    EXPECT_EQ(f.game.panel.newCarManagerName, "");
    EXPECT_EQ(f.game.panel.newCarManagerAbility, "0");
    // A start costs 200 here: the cash of 150 falls to -50, a balance below zero.
    EXPECT_EQ(f.game.panel.cash, "-50");
    EXPECT_EQ(f.game.ownModelList.back(), "ミライ");
    // The car list holds one entry for each table row after the first.
    EXPECT_EQ(f.game.ownModelList.size(), static_cast<std::size_t>(f.models().rows() - 1));

    // The second car of the month has nobody to lead it.
    f.game.random = Random::scripted({0.9f});
    ASSERT_TRUE(startNewCar(f.game, f.panel, "ミライ2", answer(true)).done);
    EXPECT_EQ(f.lastProject(), (std::vector<std::string>{"ミライ2", "10", "40", "5", "6", ""}));
}

TEST(NewCar, RefusalsChangeNoTable) {
    struct Case { const char* why; std::string name; bool yes; const char* message; bool clearName; };
    const Case cases[] = {
        {"empty name", "", true, "車名を決めてください", false},
        {"the player's own model", "テスト自動車", true, "同じ名前の車種があります。", true},
        {"answered No", "ミライ", false, "", false},
        {"longer than a record", std::string(24, 'A'), true, nullptr, false},
        {"no code page 932 form", "車\xF0\x9F\x9A\x97", true, nullptr, false},
    };
    for (const Case& c : cases) {
        DevelopmentFixture f;
        // No draws are scripted. Every refusal must leave the model table, the queue and the 150
        // in cash as they were.
        f.game.random = Random::scripted({});
        const Game before = f.game;
        NewCarOutcome outcome = startNewCar(f.game, f.panel, c.name, answer(c.yes));
        EXPECT_FALSE(outcome.done) << c.why;
        if (c.message) EXPECT_EQ(outcome.message, c.message) << c.why;
        else EXPECT_FALSE(outcome.message.empty()) << c.why;
        EXPECT_EQ(outcome.clearName, c.clearName) << c.why;
        EXPECT_EQ(f.models(), before.modelTable(PlayerCompany)) << c.why;
        EXPECT_EQ(f.queue(), before.developmentQueue) << c.why;
        EXPECT_EQ(f.game.panel.cash, "150") << c.why;
    }
}

TEST(NewCar, ANameInDevelopmentIsTakenButARivalsIsFree) {
    DevelopmentFixture f;
    f.game.random = Random::scripted({0.1f, 0.2f});
    ASSERT_TRUE(startNewCar(f.game, f.panel, "ミライ", answer(true)).done);
    EXPECT_EQ(startNewCar(f.game, f.panel, "ミライ", answer(true)).message, "同じ名前の車種があります。");
    // A name taken from company 2's table: a rival's names do not block the player's.
    const std::string rivals = f.game.modelTable(2).text(1, model::ModelName);
    EXPECT_TRUE(startNewCar(f.game, f.panel, rivals, answer(true)).done);
    // A name of 23 bytes fits the record exactly.
    f.game.random = Random::scripted({0.3f});
    EXPECT_TRUE(startNewCar(f.game, f.panel, "ｱ" + std::string(22, 'B'), answer(true)).done);
}

// The car's name is kept as the file gives it back from the moment it is accepted: the question, the
// model table, the project, the car list and a loaded save all show the same name, and typing either
// form again names the car that exists.
TEST(NewCar, TheNameIsKeptAsTheFileGivesItBack) {
    // Each pair holds a form as typed and the form it has after a round trip through the file. The
    // kept form is expected everywhere, from the question onward.
    for (auto [typed, kept] : test::ChangedCharacters) {
        const std::string name = "ミライ" + std::string(typed);
        const std::string shown = "ミライ" + std::string(kept);
        DevelopmentFixture f;
        f.game.random = Random::scripted({0.5f});
        std::vector<std::string> asked;
        ASSERT_TRUE(startNewCar(f.game, f.panel, name, answer(true, &asked)).done) << typed;
        EXPECT_EQ(asked, std::vector<std::string>{shown + "を開発します。"}) << typed;
        const int row = f.models().rows() - 1;
        EXPECT_EQ(f.models().text(row, model::ModelName), shown) << typed;
        EXPECT_EQ(f.lastProject().at(project::ModelName), shown) << typed;
        EXPECT_EQ(f.game.ownModelList.back(), shown) << typed;
        // Both forms must count as the name of the car that now exists.
        for (const std::string& again : {name, shown})
            EXPECT_EQ(startNewCar(f.game, f.panel, again, answer(true)).message, "同じ名前の車種があります。") << typed;
        // Saving and loading must keep the kept form in both the model table and the queue.
        const Game loaded = test::savedAndLoaded(f.game);
        EXPECT_EQ(loaded.modelTable(PlayerCompany).text(row, model::ModelName), shown) << typed;
        EXPECT_EQ(loaded.developmentQueue.text(loaded.developmentQueue.rows() - 1, project::ModelName), shown) << typed;
    }
}

TEST(ModelChange, QueuesAProjectFromThePopularityAndTheManager) {
    DevelopmentFixture f;
    const std::string name = f.models().text(1, model::ModelName);
    f.models().setText(1, model::Popularity, "41");
    f.game.panel.modelChangeManagerName = "変更花子";
    f.game.panel.modelChangeManagerAbility = "60";
    f.game.random = Random::scripted({0.5f});
    const Grid modelsBefore = f.models();
    ModelChangeOutcome outcome = startModelChange(f.game, name, answer(true));
    EXPECT_TRUE(outcome.done);
    // Popularity 41, ability 60 and the draw 0.5 give target 45 and 25 months. Then 1 + 25 + 1 =
    // 27 puts the due date at year 4, month 3.
    EXPECT_EQ(f.lastProject(), (std::vector<std::string>{name, "45", "25", "4", "3", "変更花子"}));
    EXPECT_EQ(f.game.panel.modelChangeManagerName, "");
    EXPECT_EQ(f.game.panel.modelChangeManagerAbility, "0");
    EXPECT_EQ(f.game.panel.cash, "-50");
    EXPECT_EQ(f.models(), modelsBefore) << "the model sells on untouched";

    // Pressing again for the same model.
    outcome = startModelChange(f.game, name, answer(true));
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, "その車種は現在、モデルチェンジを行っています。");
    EXPECT_TRUE(outcome.clearSelection);
}

TEST(ModelChange, WithoutAManagerAPopularModelCanLosePopularity) {
    DevelopmentFixture f;
    f.models().setText(1, model::Popularity, "100");
    // With no manager, the draw 0.99 on a model at popularity 100 gives target 60, below where the
    // model stands, and the 40 months of ability 0.
    f.game.random = Random::scripted({0.99f});
    ASSERT_TRUE(startModelChange(f.game, f.models().text(1, model::ModelName), answer(true)).done);
    EXPECT_EQ(f.lastProject()[project::TargetPopularity], "60");
    EXPECT_EQ(f.lastProject()[project::DevelopmentMonths], "40");
}

TEST(ModelChange, RefusalsChangeNothing) {
    struct Case { const char* why; std::string name; bool yes; const char* message; bool clearSelection; };
    const Case cases[] = {
        {"nothing chosen", "", true, "モデルチェンジをする車種を選んでください", false},
        {"answered No", "テスト自動車", false, "", false},
        {"the model was stopped since the list was filled", "幻の車", true, gone::Model, true},
    };
    for (const Case& c : cases) {
        DevelopmentFixture f;
        f.game.random = Random::scripted({});
        const Game before = f.game;
        ModelChangeOutcome outcome = startModelChange(f.game, c.name, answer(c.yes));
        EXPECT_FALSE(outcome.done) << c.why;
        EXPECT_EQ(outcome.message, c.message) << c.why;
        // Only the model that left the table asks for the selection to be cleared.
        EXPECT_EQ(outcome.clearSelection, c.clearSelection) << c.why;
        EXPECT_EQ(f.queue(), before.developmentQueue) << c.why;
        EXPECT_EQ(f.game.panel.cash, "150") << c.why;
    }
}

TEST(ModelChange, InfoGridShowsTheChosenModelsFigures) {
    DevelopmentFixture f;
    Grid& models = f.models();
    models.setText(1, model::AnnualUnits, "1200");
    models.setText(1, model::CumulativeUnits, "5000");
    showModelChangeInfo(f.game, models.text(1, model::ModelName));
    const std::vector<std::string> expected = {"1200", "5000", models.text(1, model::Price), models.text(1, model::UnitCost),
                                               models.text(1, model::Category), models.text(1, model::Generation)};
    for (int line = 0; line < 6; ++line) EXPECT_EQ(f.game.modelChangeInfo.text(line, 1), expected[static_cast<std::size_t>(line)]);
    // A name that matches no model leaves the figures of the last shown model in place.
    showModelChangeInfo(f.game, "幻の車");
    EXPECT_EQ(f.game.modelChangeInfo.text(0, 1), "1200") << "an unknown name leaves the grid";
}

// The grid follows the picked model as it is now, and is empty without a pick or once no model
// bears the name.
TEST(ModelChange, InfoGridFollowsThePickedModelAsItIsNow) {
    struct Case { const char* what; bool picked; std::string name; };
    DevelopmentFixture start;
    const std::string name = start.models().text(1, model::ModelName);
    for (const Case& c : {Case{"picked", true, name}, Case{"nothing picked", false, ""}, Case{"no model of the name", false, "幻の車"}}) {
        DevelopmentFixture f;
        showModelChangeInfo(f.game, name);
        f.models().setText(1, model::AnnualUnits, "1234");  // a month sold cars
        const Grid before = f.models();
        followModelChangePick(f.game, c.name);
        EXPECT_EQ(f.models(), before) << c.what;
        EXPECT_EQ(f.game.modelChangeInfo.text(0, 1), c.picked ? "1234" : "") << c.what;
        for (int line = 1; line < 6; ++line)
            EXPECT_EQ(f.game.modelChangeInfo.text(line, 1).empty(), !c.picked) << c.what << " " << line;
    }
}

// The whole way of a new car: started between two months, on sale in the (M + 1)-th month after,
// its manager back among the candidates and the post left as the player filled it meanwhile.
TEST(NewCar, GoesOnSaleInTheMonthItsProjectIsDue) {
    Game game = test::newGame(8);
    const std::string manager = game.unassignedStaff.front();
    // Appoints staff member 0 to the new-car post. The test later expects that manager, taken from
    // the front of the unassigned list, to be among the candidates again.
    ASSERT_FALSE(appointManager(game, ManagerPost::NewCar, 0));
    // The ability is read here because startNewCar resets the ability caption to 0.
    const double ability = captionNumber(game.panel.newCarManagerAbility);
    NewCarPanel panel;
    ASSERT_TRUE(startNewCar(game, panel, "ミライ", answer(true)).done);
    const int months = developmentTiming(ability, readCalendar(game)).months;
    EXPECT_EQ(game.panel.newCarManagerName, "");
    // A successor is appointed at once, to check that the car's going on sale leaves the post
    // alone.
    ASSERT_FALSE(appointManager(game, ManagerPost::NewCar, 0));
    const std::string successor = game.panel.newCarManagerName;

    ScriptedTurnHost host;
    const Grid& models = game.modelTable(PlayerCompany);
    const int row = models.rows() - 1;
    // For each of the project's months, the car stays in the table at freshness 0, not on sale.
    for (int month = 1; month <= months; ++month) {
        ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
        ASSERT_EQ(models.text(row, model::ModelName), "ミライ") << month;
        EXPECT_EQ(models.text(row, model::Freshness), "0") << "not on sale in month " << month;
    }
    // The next turn, the (months + 1)-th, launches the car as generation 1, dated with the panel's
    // current year and month.
    ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
    EXPECT_EQ(models.text(row, model::Generation), "1");
    EXPECT_NE(models.text(row, model::Freshness), "0");
    EXPECT_EQ(models.text(row, model::LaunchDate), game.panel.yearNumber + "年" + game.panel.currentMonth + "月");
    const auto& candidates = game.unassignedStaff;
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), manager), candidates.end());
    EXPECT_EQ(game.panel.newCarManagerName, successor);
}
