/*
 * Checks the finance and network actions on a fresh Game. The loan and repayment spinners are
 * clamped to the room under the debt limit or to the debt, and borrowing and repaying move the
 * caption's figure between cash and debt. Network arrows charge for growth but not for cuts.
 * Budget bars step from their own values, and automation switches are held per department.
 */
#include <gtest/gtest.h>

#include "actions/loans.h"
#include "actions/network_controls.h"
#include "actions/panel_controls.h"
#include "core/game.h"

using namespace gh;

namespace {
// Each press reads the spinner's current value and asks for 100 more. The setter clamps the
// request, so pressing past the cap settles back at the cap instead of growing.
void pressLoanUp(Game& game, int times) {
    for (int i = 0; i < times; ++i)
        setLoanAmountControl(game, std::int64_t{game.panelControls.loanAmount.value()} + 100);
}
void pressRepaymentUp(Game& game, int times) {
    for (int i = 0; i < times; ++i)
        setRepaymentControl(game, std::int64_t{game.panelControls.repaymentAmount.value()} + 100);
}
}  // namespace

// Room is the limit less the debt. With debt 1500 and limit 2000, a sixth press asks for 600 and
// is cut to 500. With debt 2500 the room would be negative, so it is held at 0.
TEST(Loans, TheLoanAmountIsCappedAtTheRoomUnderTheLimit) {
    struct Case { const char* why; const char* debt; int presses; const char* shown; };
    const Case cases[] = {
        {"limit 2000, no debt: twenty presses reach the limit", "0", 20, "2000"},
        {"a twenty-first press settles back at the limit", "0", 21, "2000"},
        {"debt 1500: five presses reach the room", "1500", 5, "500"},
        {"debt 1500: a sixth press gives the room again", "1500", 6, "500"},
        {"debt beyond the limit after emergency financing: no room", "2500", 3, "0"},
    };
    for (const auto& c : cases) {
        Game game;
        game.panel.totalDebt = c.debt;
        pressLoanUp(game, c.presses);
        EXPECT_EQ(game.panel.loanAmount, c.shown) << c.why;
        // Both the caption and the spinner are checked, since they are held apart and differ after
        // a borrow.
        EXPECT_EQ(std::to_string(game.panelControls.loanAmount.value()), c.shown) << c.why;
    }
}

TEST(Loans, BorrowingMovesTheAmountIntoCashAndDebtOnce) {
    Game game;
    game.panel.totalDebt = "1500";
    pressLoanUp(game, 5);
    // Cash starts at 2000, so borrowing the 500 on the caption gives 2500 cash and 2000 debt, and
    // the caption goes back to 0.
    borrow(game);
    EXPECT_EQ(game.panel.cash, "2500");
    EXPECT_EQ(game.panel.totalDebt, "2000");
    EXPECT_EQ(game.panel.loanAmount, "0");
    EXPECT_EQ(game.panelControls.loanAmount.value(), 500);  // the spinner keeps its value
    // The second borrow goes by the caption, now 0, and not by the spinner's 500, so cash does not
    // move.
    borrow(game);
    EXPECT_EQ(game.panel.cash, "2500");
    pressLoanUp(game, 1);  // 600, capped at once: no room left
    EXPECT_EQ(game.panel.loanAmount, "0");
}

TEST(Loans, RepaymentIsCappedAtTheDebtAndMayLeaveCashNegative) {
    Game game;
    game.panel.totalDebt = "1000";
    game.panel.cash = "300";
    // Eleven presses ask for 1100 and are capped at the 1000 of debt. The 300 of cash puts no
    // limit on the amount, so repaying drives cash below zero.
    pressRepaymentUp(game, 11);
    EXPECT_EQ(game.panel.repaymentAmount, "1000");
    repay(game);
    EXPECT_EQ(game.panel.cash, "-700");
    EXPECT_EQ(game.panel.totalDebt, "0");
    EXPECT_EQ(game.panel.repaymentAmount, "0");
}

TEST(NetworkControls, UpPressesOfStoresAndCapacityArePaidDownPressesAreNot) {
    // shown points to the Dashboard caption each case checks, so one loop covers every control.
    struct Case { const char* why; void (*press)(Game&, Arrow); Arrow arrow; int presses; std::string Dashboard::*shown;
                  const char* value; const char* cash; };
    // The expected values give each control's rules. Stores step by 100 from 100 and cost 100
    // each. Salespeople step by 200 from 1000 for free. Capacity steps by 1 from 10 and costs 100
    // per rise. Down presses cost nothing and stop at the minimum.
    const Case cases[] = {
        {"stores up", pressStoreArrow, Arrow::Up, 1, &Dashboard::storeCount, "200", "1900"},
        {"stores down at the minimum", pressStoreArrow, Arrow::Down, 1, &Dashboard::storeCount, "100", "2000"},
        {"salespeople up is free", pressSalespersonArrow, Arrow::Up, 1, &Dashboard::salespersonCount, "1200", "2000"},
        {"salespeople down at the minimum", pressSalespersonArrow, Arrow::Down, 1, &Dashboard::salespersonCount, "1000", "2000"},
        {"capacity up", pressCapacityArrow, Arrow::Up, 1, &Dashboard::productionCapacity, "11", "1900"},
        {"capacity down", pressCapacityArrow, Arrow::Down, 9, &Dashboard::productionCapacity, "1", "2000"},
        {"capacity 1 cannot be lowered", pressCapacityArrow, Arrow::Down, 10, &Dashboard::productionCapacity, "1", "2000"},
    };
    for (const auto& c : cases) {
        Game game;
        for (int i = 0; i < c.presses; ++i) c.press(game, c.arrow);
        EXPECT_EQ(game.panel.*c.shown, c.value) << c.why;
        EXPECT_EQ(game.panel.cash, c.cash) << c.why;
    }
}

TEST(NetworkControls, StoresAreBoughtOnCreditAndLoweringRefundsNothing) {
    Game game;
    // With 50 cash, two store purchases of 100 each leave -150; the purchase is not refused for
    // lack of cash.
    game.panel.cash = "50";
    pressStoreArrow(game, Arrow::Up);
    pressStoreArrow(game, Arrow::Up);
    EXPECT_EQ(game.panel.storeCount, "300");
    EXPECT_EQ(game.panel.cash, "-150");
    pressStoreArrow(game, Arrow::Down);
    EXPECT_EQ(game.panel.storeCount, "200");
    EXPECT_EQ(game.panel.cash, "-150");
}

TEST(NetworkControls, APressAtTheMaximumNeitherStepsNorCharges) {
    Game game;
    // Setting the control straight to its maximum charges nothing. The up press after it neither
    // moves nor charges, so cash stays at the starting 2000.
    setCapacityControl(game, 9999999);
    pressCapacityArrow(game, Arrow::Up);
    EXPECT_EQ(game.panel.productionCapacity, "9999999");
    EXPECT_EQ(game.panel.cash, "2000");
}

TEST(BudgetBars, ArrowsAndPagesStepFromTheBarsOwnValue) {
    Game game;
    game.panel.brandExpense = "250";  // the automation's figure; the bars still hold 200
    // movedBarValue steps from the control's held 200 and not from the caption's 250, so one arrow
    // gives 201.
    setBrandFineBar(game, movedBarValue(game.panelControls.brandFine, BarMove::ArrowMore));
    EXPECT_EQ(game.panel.brandExpense, "201");
    setF1EngineerBar(game, movedBarValue(game.panelControls.f1Engineers, BarMove::ArrowMore));
    EXPECT_EQ(game.panel.f1EngineerCount, "30");
    // A second fresh Game gives the bars their starting values again, so the moves below step from
    // those.
    Game other;
    setF1EngineerBar(other, movedBarValue(other.panelControls.f1Engineers, BarMove::ArrowLess));
    EXPECT_EQ(other.panel.f1EngineerCount, "0");
    setResearchBar(other, movedBarValue(other.panelControls.research, BarMove::PageMore));
    EXPECT_EQ(other.panel.researchExpense, "51");
}

TEST(AutomationSwitches, SwitchAndLevelAreHeldPerDepartment) {
    Game game;
    setAutoSwitch(game, Department::Stores, true);
    // The requested level of 12 comes back as 10 from autoLevelOf, and Brand's switch stays off.
    setAutoLevel(game, Department::Stores, 12);
    EXPECT_TRUE(game.isAutomatic(Department::Stores));
    EXPECT_FALSE(game.isAutomatic(Department::Brand));
    EXPECT_EQ(game.autoLevelOf(Department::Stores), 10);
    setAutoSwitch(game, Department::Stores, false);
    EXPECT_FALSE(game.isAutomatic(Department::Stores));
}
