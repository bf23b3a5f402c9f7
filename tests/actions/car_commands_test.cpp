#include <gtest/gtest.h>

#include <algorithm>

#include "actions/action_fixture.h"
#include "actions/advertising.h"
#include "actions/car_info.h"
#include "actions/development.h"
#include "actions/production_stop.h"
#include "actions/panel_controls.h"
#include "actions/toolbar.h"
#include "player/projects.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "world/model_table.h"

using namespace gh;
using test::addOwnCar;
using test::addProject;

TEST(ProductionStop, PromptsByGestureAndSelection) {
    Game game = test::newGame(3);
    const std::string only = game.ownModelList.at(0);
    EXPECT_EQ(productionStopPrompt(game, 0, StopGesture::Button).kind, Prompt::Kind::Nothing);
    EXPECT_EQ(stopProduction(game, 0), "");
    EXPECT_EQ(game.modelTable(PlayerCompany).rows(), 2);
    addOwnCar(game, "Beta", "0.5");
    struct Case { int selected; StopGesture gesture; Prompt::Kind kind; std::string text; };
    const Case cases[] = {
        {-1, StopGesture::Button, Prompt::Kind::Tell, "生産を中止したい車種を選んでください。"},
        {-1, StopGesture::EnterKey, Prompt::Kind::Tell, "生産を中止したい車種を選んでください。"},
        {1, StopGesture::Button, Prompt::Kind::Ask, "Betaを生産中止にします。"},
        {1, StopGesture::EnterKey, Prompt::Kind::Act, ""},
    };
    for (const auto& c : cases) {
        Prompt prompt = productionStopPrompt(game, c.selected, c.gesture);
        EXPECT_EQ(prompt.kind, c.kind) << c.selected;
        EXPECT_EQ(prompt.text, c.text) << c.selected;
    }
}

TEST(ProductionStop, CancelsTheFirstProjectAndReturnsItsManager) {
    Game game = test::newGame(3);
    addOwnCar(game, "Beta", "0");
    addProject(game, "Beta", "山田太郎");
    addProject(game, "Beta", "");
    const std::size_t unassigned = game.unassignedStaff.size();
    const int queue = game.developmentQueue.rows();
    EXPECT_EQ(stopProduction(game, 1), "");
    EXPECT_EQ(game.modelTable(PlayerCompany).rows(), 2);
    EXPECT_EQ(game.ownModelList.size(), 1u);
    EXPECT_EQ(game.developmentQueue.rows(), queue - 1);
    EXPECT_EQ(game.developmentQueue.text(project::FirstRow, project::ProjectManager), "");  // the second stays
    ASSERT_EQ(game.unassignedStaff.size(), unassigned + 1);
    EXPECT_EQ(game.unassignedStaff.back(), "山田太郎");
    EXPECT_EQ(productionStopPrompt(game, 0, StopGesture::EnterKey).kind, Prompt::Kind::Nothing);
}

TEST(ProductionStop, ACarThatLeftTheTableIsNotThereToStop) {
    Game game = test::newGame(3);
    addOwnCar(game, "Beta", "0.5");
    addOwnCar(game, "Gamma", "0.5");
    game.modelTable(PlayerCompany).removeRow(2);  // the list still names Beta at entry 1
    const Grid before = game.modelTable(PlayerCompany);
    EXPECT_EQ(stopProduction(game, 1), gone::Model);
    EXPECT_EQ(game.modelTable(PlayerCompany), before);
}

// The advertising list names the cars by place: after a stop it must name the later cars at their
// new places, or a car that still exists would be answered as gone.
TEST(ProductionStop, TheAdvertisingListFollowsTheCarTable) {
    Game game = test::newGame(3);
    addOwnCar(game, "Beta", "0.5", "210", "25");
    addOwnCar(game, "Gamma", "0.5", "220", "35");
    rebuildAdModelList(game);
    EXPECT_EQ(stopProduction(game, 1), "");
    const std::vector<std::string> cars{game.modelTable(PlayerCompany).text(1, model::ModelName), "Gamma"};
    EXPECT_EQ(game.ownModelList, cars);
    EXPECT_EQ(game.adModelList, cars);
    EXPECT_EQ(showAdModel(game, 1), "");
    EXPECT_EQ(game.adInfo.text(5, 1), "220");
    EXPECT_EQ(game.panel.selectedModelAdSpend, "35");
    // The month's own refill (an automatic new car) takes the advertising list along by the same rule.
    addOwnCar(game, "Delta", "0");
    refillOwnModelList(game);
    EXPECT_EQ(game.adModelList, game.ownModelList);
}

TEST(CarInfo, ShowsTheFiguresAndTheProjectStatus) {
    Game game = test::newGame(3);
    game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, "1");
    addOwnCar(game, "Beta", "0.5", "250", "40", "軽自動車");
    Grid& own = game.modelTable(PlayerCompany);
    own.setText(2, model::UnitOverhead, "20.5");
    game.panel.playedMonth = "4";
    own.setText(2, model::monthUnits(4), "1000");
    addProject(game, "Beta", "", "3", "5");

    EXPECT_EQ(showCarInfo(game, 1), "");
    const Grid& info = game.carInfo;
    EXPECT_EQ(info.text(4, 1), "65(130)");
    EXPECT_EQ(info.text(5, 1), "20");
    EXPECT_EQ(info.text(6, 1), "85");
    EXPECT_EQ(info.text(7, 1), "165");
    EXPECT_EQ(info.text(8, 1), "198");  // 165 x 1000 / 10000 x 12
    EXPECT_EQ(info.text(0, 0), "ﾓﾃﾞﾙﾁｪﾝｼﾞ中");
    EXPECT_EQ(info.text(0, 1), "3年5月完成");
    EXPECT_EQ(game.carInfoStatusColor, ProjectStatusColor);
    // The price spinner stands at the price, narrowed to the light car's range.
    // The price spinner takes the price first and only then the light car's range.
    EXPECT_EQ(game.panelControls.price.value(), 250);
    EXPECT_EQ(game.panelControls.price.maximum(), 200);
    EXPECT_EQ(game.panelControls.price.minimum(), 60);

    // Another car without a project and without overhead: the status row clears, and the cost rows
    // show no figures rather than the other car's.
    addOwnCar(game, "Gamma", "0.5");
    EXPECT_EQ(showCarInfo(game, 2), "");
    EXPECT_EQ(info.text(0, 0), "");
    EXPECT_EQ(game.carInfoStatusColor, IdleStatusColor);
    for (int row = 5; row <= 8; ++row) EXPECT_EQ(info.text(row, 1), "") << row;
    EXPECT_EQ(info.text(3, 1), "200");
}

// A new car has no costs until it has sold a month: picked right after its start, and followed
// through every month of its development, its cost rows are empty, never the figures of the car
// picked before it; they fill in once the month has costed it.
TEST(CarInfo, ANewCarShowsNoCostsUntilItHasSold) {
    Game game = test::newGame(1, "ギア自動車", 1000, 1);
    ScriptedTurnHost host;
    for (int month = 0; month < 4; ++month) ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
    ASSERT_EQ(game.ownModelList.front(), "ギア自動車");
    // The rows 一台当り経費, 一台当り総原価, 一台当り利益 and 年間利益(予想).
    auto costRows = [&game] {
        std::vector<std::string> rows;
        for (int row = 5; row <= 8; ++row) rows.push_back(game.carInfo.text(row, 1));
        return rows;
    };
    const std::vector<std::string> noCosts(4);
    showCarInfo(game, 0);
    ASSERT_EQ(std::ranges::count(costRows(), std::string()), 0) << "the first car is costed";

    NewCarPanel panel;
    ASSERT_TRUE(startNewCar(game, panel, "Zeta", [](const std::string&) { return true; }).done);
    ASSERT_EQ(game.ownModelList.back(), "Zeta");
    const int zeta = static_cast<int>(game.ownModelList.size()) - 1;
    EXPECT_EQ(showCarInfo(game, zeta), "");
    EXPECT_EQ(game.carInfo.text(3, 1), "200");
    EXPECT_EQ(costRows(), noCosts) << "right after the start";

    const Grid& own = game.modelTable(PlayerCompany);
    int month = 1;
    for (;; ++month) {
        ASSERT_LT(month, 60) << "Zeta never sold";
        ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
        ASSERT_EQ(game.ownModelList.at(static_cast<std::size_t>(zeta)), "Zeta");
        followPickedCar(game, zeta);
        if (!own.isEmpty(zeta + 1, model::UnitOverhead)) break;
        ASSERT_EQ(costRows(), noCosts) << "month " << month << " of the development";
    }
    EXPECT_GT(month, 40) << "the whole development was followed";
    EXPECT_EQ(std::ranges::count(costRows(), std::string()), 0) << "once sold";
}

TEST(CarInfo, PriceArrowsWriteTheGridAndTheTableWithinTheCategory) {
    Game game = test::newGame(3);
    addOwnCar(game, "Kei", "0.5", "180", "25", "軽自動車");
    showCarInfo(game, 1);
    const Grid& own = game.modelTable(PlayerCompany);
    pressPriceArrow(game, 1, Arrow::Up);
    EXPECT_EQ(own.text(2, model::Price), "190");
    EXPECT_EQ(game.carInfo.text(3, 1), "190");
    for (int i = 0; i < 5; ++i) pressPriceArrow(game, 1, Arrow::Up);
    EXPECT_EQ(own.text(2, model::Price), "200");
    pressPriceArrow(game, -1, Arrow::Down);  // nothing picked: only the spinner moves
    EXPECT_EQ(own.text(2, model::Price), "200");
    EXPECT_EQ(game.panelControls.price.value(), 190);
}

TEST(CarInfo, ABudgetPressStartsFromTheBudgetTheGridShows) {
    Game game = test::newGame(3);
    addOwnCar(game, "Beta", "0.5", "200", "25");
    showCarInfo(game, 1);
    Grid& own = game.modelTable(PlayerCompany);
    own.setText(2, model::AdBudget, "60");  // the advertising panel changed it since
    pressAdBudgetArrow(game, 1, Arrow::Up);
    EXPECT_EQ(own.text(2, model::AdBudget), "30");
    EXPECT_EQ(game.carInfo.text(10, 1), "30");
    const Grid before = own;
    pressAdBudgetArrow(game, -1, Arrow::Up);
    EXPECT_EQ(own, before);
    EXPECT_EQ(game.panelControls.adBudget.value(), 35);
}

// The panel follows the picked car as it stands now: what a fresh pick would show, without the
// pick's write-back of the price; with no pick, or a pick that no longer names its row, it is empty.
TEST(CarInfo, ThePanelFollowsThePickedCarAsItIsNow) {
    struct Case { const char* what; int selected; bool shown; };
    for (const Case& c : {Case{"picked", 1, true}, Case{"nothing picked", -1, false}, Case{"beyond the list", 5, false}}) {
        Game game = test::newGame(3);
        addOwnCar(game, "Beta", "0.5", "200", "25");
        addProject(game, "Beta", "山田太郎", "4", "2");
        showCarInfo(game, 1);
        Grid& own = game.modelTable(PlayerCompany);
        own.setText(2, model::AdBudget, "3");       // an automatic department changed it since
        own.setText(2, model::Price, "255.5");      // a price no spinner step reaches
        own.setText(2, model::AnnualUnits, "1234");  // and a month sold cars
        followPickedCar(game, c.selected);
        EXPECT_EQ(own.text(2, model::Price), "255.5") << c.what << ": the price is not written back";
        if (!c.shown) {
            for (int row = 0; row < game.carInfo.rows(); ++row) EXPECT_EQ(game.carInfo.text(row, 1), "") << c.what << " " << row;
            EXPECT_EQ(game.carInfo.text(0, 0), "") << c.what;
            continue;
        }
        EXPECT_EQ(game.carInfo.text(0, 1), "4年2月完成") << c.what;
        EXPECT_EQ(game.carInfo.text(1, 1), "1234") << c.what;
        EXPECT_EQ(game.carInfo.text(10, 1), "3") << c.what;
        EXPECT_EQ(game.panelControls.price.value(), 256) << c.what;
        pressAdBudgetArrow(game, 1, Arrow::Up);
        EXPECT_EQ(own.text(2, model::AdBudget), "8") << c.what;
        pressPriceArrow(game, 1, Arrow::Down);
        EXPECT_EQ(own.text(2, model::Price), "246") << c.what;
    }
}

TEST(Advertising, APickBringsBothBarsAndTheLabelToTheBudget) {
    Game game = test::newGame(3);
    addOwnCar(game, "Beta", "0", "200", "25");
    rebuildAdModelList(game);
    ASSERT_EQ(game.adModelList.size(), 2u);  // a car in development is listed
    EXPECT_EQ(showAdModel(game, 1), "");
    EXPECT_EQ(game.panel.selectedModelAdSpend, "25");
    EXPECT_EQ(game.panelControls.adFine.value(), 25);
    EXPECT_EQ(game.panelControls.adCoarse.value(), 25);
    EXPECT_EQ(game.adInfo.text(5, 1), "200");

    setAdCoarseBar(game, 1, movedBarValue(game.panelControls.adCoarse, BarMove::ArrowMore));
    EXPECT_EQ(game.panel.selectedModelAdSpend, "35");
    EXPECT_EQ(game.panelControls.adFine.value(), 35);
    EXPECT_EQ(game.modelTable(PlayerCompany).text(2, model::AdBudget), "35");
    setAdFineBar(game, 1, movedBarValue(game.panelControls.adFine, BarMove::ArrowLess));
    EXPECT_EQ(game.modelTable(PlayerCompany).text(2, model::AdBudget), "34");
}

// After a month or the car frame changed the picked car, the panel and the bars show it as it is
// now and write nothing back; without a pick the figures and the label are empty.
TEST(Advertising, ThePanelFollowsThePickedCarAsItIsNow) {
    struct Case { const char* what; int selected; std::string budget; int bars; };
    for (const Case& c : {Case{"picked", 1, "3", 3}, Case{"picked beyond the bars' reach", 1, "40000", 32767},
                          Case{"nothing picked", -1, "3", 25}, Case{"beyond the list", 5, "3", 25}}) {
        Game game = test::newGame(3);
        addOwnCar(game, "Beta", "0.5", "200", "25");
        rebuildAdModelList(game);
        showAdModel(game, 1);
        Grid& own = game.modelTable(PlayerCompany);
        own.setText(2, model::AdBudget, c.budget);  // an automatic department changed it since
        own.setText(2, model::AnnualUnits, "1234");  // and a month sold cars
        const Grid before = own;
        followPickedAdModel(game, c.selected);
        EXPECT_EQ(own, before) << c.what << ": nothing is written back";
        EXPECT_EQ(game.panelControls.adFine.value(), c.bars) << c.what;
        EXPECT_EQ(game.panelControls.adCoarse.value(), c.bars) << c.what;
        if (c.selected != 1) {
            EXPECT_EQ(game.panel.selectedModelAdSpend, "") << c.what;
            for (int row = 0; row < game.adInfo.rows(); ++row) EXPECT_EQ(game.adInfo.text(row, 1), "") << c.what << " " << row;
            continue;
        }
        EXPECT_EQ(game.panel.selectedModelAdSpend, c.budget) << c.what;
        EXPECT_EQ(game.adInfo.text(0, 1), "1234") << c.what;
        setAdFineBar(game, 1, movedBarValue(game.panelControls.adFine, BarMove::ArrowLess));
        EXPECT_EQ(own.text(2, model::AdBudget), std::to_string(c.bars - 1)) << c.what << ": a move steps from the budget shown";
    }
}

TEST(Advertising, BarsMovedWithoutAPickOrBeyondTheirReachLeaveTheBudgets) {
    Game game = test::newGame(3);
    addOwnCar(game, "Beta", "0.5", "200", "40000");
    rebuildAdModelList(game);
    const Grid before = game.modelTable(PlayerCompany);
    setAdCoarseBar(game, -1, 70);
    EXPECT_EQ(game.panel.selectedModelAdSpend, "70");
    EXPECT_EQ(game.panelControls.adFine.value(), 70);
    showAdModel(game, 1);
    EXPECT_EQ(game.panel.selectedModelAdSpend, "40000");
    EXPECT_EQ(game.panelControls.adFine.value(), 32767);
    EXPECT_EQ(game.modelTable(PlayerCompany), before);
    game.modelTable(PlayerCompany).removeRow(2);
    EXPECT_EQ(showAdModel(game, 1), gone::Model);
}

TEST(Toolbar, ChangeCandidatesRunFromTheLeastFreshAndSkipRunningProjects) {
    Game game = test::newGame(3);
    Grid& own = game.modelTable(PlayerCompany);
    own.setText(1, model::Freshness, "1");
    const std::string first = own.text(1, model::ModelName);
    addOwnCar(game, "Half", "0.5");
    addOwnCar(game, "New", "0");
    addOwnCar(game, "Old", "0.05");
    addOwnCar(game, "Tenth", "0.1");
    addOwnCar(game, "Busy", "0.3");
    addOwnCar(game, "BusyFresh", "0.4");
    addOwnCar(game, "Edge", "0.35");
    addProject(game, "Busy", "");
    addProject(game, "BusyFresh", "");
    addProject(game, "New", "");
    EXPECT_EQ(modelChangeCandidates(game),
              (std::vector<std::string>{"Old", "Tenth", "BusyFresh", "Edge", "Half", first}));
}

TEST(Toolbar, SharesAreSeededOnlyWhenTheMarketHasNoPrices) {
    Game game = test::newGame(3);
    const std::size_t draws = game.random.drawCount();
    EXPECT_FALSE(seedSharesIfMissing(game));
    EXPECT_EQ(game.random.drawCount(), draws);
    game.sheet.setText(sheet::SharePrice, 2, "");
    EXPECT_TRUE(seedSharesIfMissing(game));
    EXPECT_EQ(game.random.drawCount(), draws + 80);
    EXPECT_EQ(game.sheet.text(sheet::SharesHeld, 20), "0");
}
