// Automatic stores, brand, production, research, finance and league.
#include <gtest/gtest.h>

#include "player/automation.h"
#include "player/player_month.h"
#include "player_fixture.h"

namespace gh::test {
namespace {

// Each department's automatic level is kept in autoLevel, indexed by the department's enum value.
void setLevel(Game& game, Department d, int level) { game.autoLevel[static_cast<int>(d)] = level; }

// One network case holds the starting stores, salespeople and year's units sold, and the counts
// and cash expected afterwards.
struct NetworkCase {
    int level;
    double stores, salespeople, unitsSold;
    const char* storesAfter;
    const char* salespeopleAfter;
    double cashAfter;
};

TEST(AutoStoreNetwork, GrowsWhileThinAndShrinksWhileThick) {
    for (const auto& c : {
             // R = 2 grows to 300 / 3000, then R = 6 > 5 shrinks it back in the same month.
             NetworkCase{10, 100, 1000, 29999, "200", "2000", 1800},
             // No car sold: R is huge, the network shrinks to its floor whatever the level.
             NetworkCase{10, 150, 1500, 0, "100", "1000", 2000},
             NetworkCase{0, 100, 1000, 0, "100", "1000", 2000},
             // R = 4 at level 10: neither grows (3.33) nor shrinks (5).
             NetworkCase{10, 200, 2000, 29999, "200", "2000", 2000},
             // Level 0 shrinks whenever R > 0.
             NetworkCase{0, 900, 9000, 1000000, "800", "8000", 2000},
         }) {
        PlayerFixture f;
        setLevel(f.game, Department::Stores, c.level);
        f.game.panel.storeCount = cellText(c.stores);
        f.game.panel.salespersonCount = cellText(c.salespeople);
        // The bars are set to the same counts so the test can check that the sheet, the panel text
        // and the bars all move together.
        f.game.panelControls.stores.set(static_cast<std::int64_t>(c.stores));
        f.game.panelControls.salespeople.set(static_cast<std::int64_t>(c.salespeople));
        // Copies the panel's figures into the sheet, which autoStoreNetwork starts from.
        f.copyPanelToSheet();
        f.game.sheet.setNumber(sheet::AnnualUnitsSold, P, c.unitsSold);
        autoStoreNetwork(f.game);
        const std::string when = std::to_string(c.level) + " " + cellText(c.stores);
        EXPECT_EQ(f.game.sheet.text(sheet::StoreCount, P), c.storesAfter) << when;
        EXPECT_EQ(f.game.sheet.text(sheet::SalespersonCount, P), c.salespeopleAfter) << when;
        EXPECT_EQ(f.game.panel.storeCount, c.storesAfter) << when;
        EXPECT_EQ(f.game.panel.salespersonCount, c.salespeopleAfter) << when;
        EXPECT_EQ(cellText(f.game.panelControls.stores.value()), c.storesAfter) << when;
        EXPECT_EQ(cellText(f.game.panelControls.salespeople.value()), c.salespeopleAfter) << when;
        // Only growth costs cash and shrinking refunds nothing: the first case pays 200 for
        // growing even though it shrinks again in the same month and ends at 200 / 2000.
        EXPECT_EQ(f.sheetValue(sheet::Cash), c.cashAfter) << when;
        EXPECT_EQ(f.game.panel.cash, cellText(c.cashAfter)) << when;
    }
}

// At a brand power of 40 the cases fit 170 plus 20 per level.
TEST(AutoBrandExpense, FollowsTheBrandsPowerAndTheLevel) {
    struct Case { int level; const char* expense; };
    for (auto [level, expense] : {Case{0, "170"}, {5, "270"}, {10, "370"}}) {
        PlayerFixture f;
        f.game.sheet.setText(sheet::BrandPower, P, "40");
        setLevel(f.game, Department::Brand, level);
        // A copy of every bar, kept to show that the brand step leaves them untouched.
        const auto bars = f.game.panelControls;
        autoBrandExpense(f.game);
        EXPECT_EQ(f.game.sheet.text(sheet::BrandExpense, P), expense);
        EXPECT_EQ(f.game.panel.brandExpense, expense);
        EXPECT_EQ(f.game.panelControls, bars) << "the brand bars stay where the player left them";
    }
}

TEST(AutoCapacity, GrowsAtTheLimitAndShrinksWhenIdle) {
    struct Case { double capacity, units; const char* after; double cashAfter; };
    // Growing from 12 to 15 at 10000 units costs 300, while 9999 units leaves 12. Idle capacity
    // shrinks by 9, so 60 gives 51 and 61 gives 52, and 51 stays. A capacity of 72 also shrinks by
    // 9 at 10000 units.
    for (auto [capacity, units, after, cashAfter] :
         {Case{12, 10000, "15", 1700}, {12, 9999, "12", 2000}, {60, 0, "51", 2000}, {61, 0, "52", 2000},
          {51, 0, "51", 2000}, {72, 10000, "63", 2000}}) {
        PlayerFixture f;
        int row = f.addPlayerModel();
        // Adds a model with no units in the played month, so only the first model's figure counts.
        f.addPlayerModel({.name = "二台目"});
        // The played month (4) holds the month's units; the other months must not count.
        f.game.modelTable(PlayerCompany).setNumber(row, model::monthUnits(4), units);
        f.game.modelTable(PlayerCompany).setNumber(row, model::monthUnits(3), 99999);
        f.game.panel.productionCapacity = cellText(capacity);
        f.game.panelControls.capacity.set(static_cast<std::int64_t>(capacity));
        f.copyPanelToSheet();
        autoCapacity(f.game);
        EXPECT_EQ(f.game.sheet.text(sheet::ProductionCapacity, P), after) << capacity << " " << units;
        EXPECT_EQ(f.game.panel.productionCapacity, after);
        EXPECT_EQ(cellText(f.game.panelControls.capacity.value()), after);
        EXPECT_EQ(f.sheetValue(sheet::Cash), cashAfter);
        EXPECT_EQ(f.game.panel.cash, cellText(cashAfter));
    }
}

TEST(AutoResearch, FollowsTheYearsAverageIncomeAndTheLevel) {
    struct Case { int level; double income; int playedMonth; const char* expense; const char* engineers; };
    // Level 0 gives 50 whatever the income. At an income of 12000 over 12 months, level 5 gives
    // 250 and level 10 gives 850. An income of 1199 falls back to 50, as does January's 0.
    // Engineers are five times the expense in every case.
    for (auto [level, income, playedMonth, expense, engineers] :
         {Case{0, 99999, 12, "50", "250"}, {5, 12000, 12, "250", "1250"}, {10, 12000, 12, "850", "4250"},
          {5, 1199, 12, "50", "250"}, {5, 0, 1, "50", "250"}}) {
        PlayerFixture f;
        // The new month follows the played month, wrapping from December to January.
        f.setCalendar(2, playedMonth % 12 + 1, playedMonth);
        f.game.sheet.setNumber(sheet::TotalIncomeYtd, P, income);
        setLevel(f.game, Department::Technology, level);
        const auto bars = f.game.panelControls;
        autoResearch(f.game);
        EXPECT_EQ(f.game.sheet.text(sheet::ResearchExpense, P), expense) << level << " " << income;
        EXPECT_EQ(f.game.sheet.text(sheet::EngineerCount, P), engineers);
        EXPECT_EQ(f.game.panel.researchExpense, expense);
        EXPECT_EQ(f.game.panel.engineerCount, engineers);
        EXPECT_EQ(f.game.panelControls, bars);
    }
}

// A year at a loss takes the funds below 0 as the formula gives them, but a team never has fewer than
// no engineers: the bar that shows them cannot, and a load would show another count than the sheet.
TEST(AutoLeague, FundsTheTeamFromTheYearsAverageIncome) {
    struct Case { int level; double income; const char* funds; const char* engineers; };
    for (auto [level, income, funds, engineers] :
         {Case{5, 12000, "100", "120"}, {10, 12000, "400", "520"}, {0, 12000, "0", "0"},
          {5, -600, "-10", "0"}, {10, -60000, "-2000", "0"}, {0, -600, "0", "0"}}) {
        PlayerFixture f;
        f.setCalendar(2, 7, 6);
        f.game.sheet.setNumber(sheet::TotalIncomeYtd, P, income);
        setLevel(f.game, Department::League, level);
        autoLeague(f.game);
        EXPECT_EQ(f.game.sheet.text(sheet::F1Funds, P), funds) << level << " " << income;
        // Engineers never go below 0 even when the funds do, as the -10 and -2000 cases show.
        EXPECT_EQ(f.game.sheet.text(sheet::F1EngineerCount, P), engineers) << level << " " << income;
        EXPECT_EQ(f.game.panel.f1Funds, funds);
        EXPECT_EQ(f.game.panel.f1EngineerCount, engineers);
    }
}

// Each department fills its own post after its figures, and only while its switch is on; finance does
// nothing else, whatever its level.
TEST(AutomaticManagement, EachDepartmentServesItsOwnPost) {
    // Each case pairs a department with the dashboard members its post fills, read through member
    // pointers.
    struct Case { Department department; std::string Dashboard::*name; std::string Dashboard::*ability; };
    for (auto [department, name, ability] :
         {Case{Department::Stores, &Dashboard::salesManagerName, &Dashboard::salesManagerAbility},
          {Department::Brand, &Dashboard::brandManagerName, &Dashboard::brandManagerAbility},
          {Department::Production, &Dashboard::productionManagerName, &Dashboard::productionManagerAbility},
          {Department::Technology, &Dashboard::techManagerName, &Dashboard::techManagerAbility},
          {Department::Finance, &Dashboard::financeManagerName, &Dashboard::financeManagerAbility},
          {Department::League, &Dashboard::f1ManagerName, &Dashboard::f1ManagerAbility}}) {
        for (bool on : {false, true}) {
            PlayerFixture f;
            f.addPlayerModel();
            // Two unassigned staff; the ability of 70 for 社員4 is set in row 4 of the player's
            // staff list.
            f.game.unassignedStaff = {"社員3", "社員4"};
            f.game.staffList(PlayerCompany).setText(4, person::Ability, "70");
            // Only the department under test is switched on. Finance's level is 10, so the case
            // shows that even a high finance level changes nothing beyond the post.
            f.game.autoSwitch[static_cast<int>(department)] = on;
            setLevel(f.game, Department::Finance, 10);
            const Grid sheetBefore = f.game.sheet;
            runAutomaticManagement(f.game, f.host, {});
            // When the switch is on, the post gets 社員4 with ability 70 and he leaves both
            // unassigned lists. When it is off, the post stays empty with ability "0".
            EXPECT_EQ(f.game.panel.*name, on ? "社員4" : "") << static_cast<int>(department);
            EXPECT_EQ(f.game.panel.*ability, on ? "70" : "0");
            using Names = std::vector<std::string>;
            const Names left = on ? Names{"社員3"} : Names{"社員3", "社員4"};
            EXPECT_EQ(f.game.unassignedStaff, left);
            EXPECT_EQ(f.game.unassignedStaffCopy, f.game.unassignedStaff);
            // The sheet is compared only where no figure should change: for finance, and for any
            // department that is switched off.
            if (department == Department::Finance || !on) {
                EXPECT_EQ(f.game.sheet, sheetBefore);
            }
        }
    }
}

}  // namespace
}  // namespace gh::test
