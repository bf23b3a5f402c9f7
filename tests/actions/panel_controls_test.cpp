/*
 * Checks how the panel's spinner and bar setters treat their controls and captions. The two brand
 * bars follow each other, and setting a control to the value it already holds writes no caption.
 * Values outside a control's range are clamped, and UpDownValue arrows refuse to step past either
 * end.
 */
#include <gtest/gtest.h>

#include "actions/panel_controls.h"
#include "core/game.h"

using namespace gh;

TEST(PanelControls, BrandBarsMirrorEachOtherThroughOneNestedChange) {
    Game game;
    game.panel.brandExpense = "200";
    // Setting the coarse bar moves the fine bar to the same 210 and writes the caption; the fine
    // bar works the same way in reverse.
    setBrandCoarseBar(game, 210);
    EXPECT_EQ(game.panel.brandExpense, "210");
    EXPECT_EQ(game.panelControls.brandCoarse.value(), 210);
    EXPECT_EQ(game.panelControls.brandFine.value(), 210);
    setBrandFineBar(game, 209);
    EXPECT_EQ(game.panel.brandExpense, "209");
    EXPECT_EQ(game.panelControls.brandCoarse.value(), 209);
}

TEST(PanelControls, SettingTheValueAControlHoldsRunsNothing) {
    Game game;
    game.panel.brandExpense = "250";  // written by the automation; the bars still hold 200
    // The bar already holds 200, so no change is seen and the automation's 250 stays. The store
    // control likewise already holds 100.
    setBrandFineBar(game, 200);
    EXPECT_EQ(game.panel.brandExpense, "250");
    game.panel.storeCount = "100.4";
    setStoreControl(game, 100);
    EXPECT_EQ(game.panel.storeCount, "100.4");
}

TEST(PanelControls, ValuesAreBroughtIntoTheControlsRange) {
    struct Case { const char* why; void (*set)(Game&, std::int64_t); std::int64_t value; std::string Dashboard::*caption; const char* shown; };
    const Case cases[] = {
        {"stores below the minimum", setStoreControl, 50, &Dashboard::storeCount, "untouched"},  // 100 already
        {"stores above the maximum", setStoreControl, 2000000, &Dashboard::storeCount, "1000000"},
        {"salespeople", setSalespersonControl, 3000, &Dashboard::salespersonCount, "3000"},
        {"capacity below 1", setCapacityControl, -5, &Dashboard::productionCapacity, "1"},
        {"research above 16 bits", setResearchBar, 40000, &Dashboard::researchExpense, "32767"},
        {"engineers below 0", setEngineerBar, -3, &Dashboard::engineerCount, "0"},
        {"league funds", setF1FundsBar, 120, &Dashboard::f1Funds, "120"},
        {"league engineers", setF1EngineerBar, 30, &Dashboard::f1EngineerCount, "30"},
    };
    for (const auto& c : cases) {
        Game game;
        // The marker shows whether the setter wrote the caption at all.
        game.panel.*c.caption = "untouched";
        c.set(game, c.value);
        EXPECT_EQ(game.panel.*c.caption, c.shown) << c.why;
    }
}

TEST(PanelControls, ArrowsStepWithinTheRange) {
    // The fourth argument is the starting value, as the capacity case at its maximum shows. An
    // arrow returns false when it cannot step.
    UpDownValue stores{100, 1000000, 100, 100};
    EXPECT_FALSE(stores.arrowDown());
    EXPECT_TRUE(stores.arrowUp());
    EXPECT_EQ(stores.value(), 200);
    UpDownValue capacity{1, 9999999, 1, 9999999};
    EXPECT_FALSE(capacity.arrowUp());
}
