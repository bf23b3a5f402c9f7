// The automatic department budgets: the sales network, the brand, the factory, research and the racing
// team. Each writes company 1's sheet cell first (it serves the rest of this month), then the panel
// caption (which carries the value into the next month), then moves the panel control that shows it.
#include <algorithm>

#include "actions/panel_controls.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "player/automation.h"
#include "player/player_month.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr int P = valueColumn(PlayerCompany);

constexpr double StoreStep = 200, SalespersonStep = 2000, NetworkGrowthCost = 200;
constexpr double StoreCut = 100, SalespersonCut = 1000;
constexpr double FewestStores = 100, FewestSalespeople = 1000;
constexpr double CapacityStep = 3, CapacityGrowthCost = 300, CapacityCut = 9;
constexpr double SpareMonthlyCapacity = 50000;  // cars a month the factory may idle before it shrinks

double own(const Game& game, int row) { return game.sheet.number(row, P); }

// The sheet cell, then its caption, which takes the cell's text.
void setOwn(Game& game, int row, double value, std::string& caption) {
    game.sheet.setNumber(row, P, value);
    caption = game.sheet.text(row, P);
}

// Stores and salespeople per car sold this year, the network ratio without its cap.
double networkRatio(const Game& game) {
    return (own(game, sheet::StoreCount) * 300 + own(game, sheet::SalespersonCount) * 30) /
           (own(game, sheet::AnnualUnitsSold) + 1);
}

void showNetwork(Game& game, double stores, double salespeople) {
    setOwn(game, sheet::StoreCount, stores, game.panel.storeCount);
    setOwn(game, sheet::SalespersonCount, salespeople, game.panel.salespersonCount);
    setStoreControl(game, static_cast<std::int64_t>(captionNumber(game.panel.storeCount)));
    setSalespersonControl(game, static_cast<std::int64_t>(captionNumber(game.panel.salespersonCount)));
}

void showCapacity(Game& game, double capacity) {
    setOwn(game, sheet::ProductionCapacity, capacity, game.panel.productionCapacity);
    setCapacityControl(game, static_cast<std::int64_t>(captionNumber(game.panel.productionCapacity)));
}

// (L / 5)^2: nothing at level 0, the plain budget at 5, four times it at 10.
double levelFactor(int level) {
    const double f = level / 5.0;
    return f * f;
}

double incomePerMonth(const Game& game) { return own(game, sheet::TotalIncomeYtd) / readCalendar(game).playedMonth; }

}  // namespace

// The network grows while it is thin for the year's sales and shrinks while it is thick; at a
// middle ratio it can do both in one month.
void autoStoreNetwork(Game& game) {
    const int level = game.autoLevelOf(Department::Stores);
    if (level / 3.0 > networkRatio(game)) {
        showNetwork(game, own(game, sheet::StoreCount) + StoreStep, own(game, sheet::SalespersonCount) + SalespersonStep);
        chargeCash(game, NetworkGrowthCost);
    }
    if (level / 2.0 < networkRatio(game)) {
        showNetwork(game, std::max(own(game, sheet::StoreCount) - StoreCut, FewestStores),
                    std::max(own(game, sheet::SalespersonCount) - SalespersonCut, FewestSalespeople));
    }
    upgradeManager(game, {game.panel.salesManagerName, game.panel.salesManagerAbility});
}

// The brand budget follows the brand's own power; the brand bars stay where the player left them.
void autoBrandExpense(Game& game) {
    const double power = own(game, sheet::BrandPower);
    setOwn(game, sheet::BrandExpense, Floor(power * power / 10 + game.autoLevelOf(Department::Brand) * 20 + 10),
           game.panel.brandExpense);
    upgradeManager(game, {game.panel.brandManagerName, game.panel.brandManagerAbility});
}

// The factory grows when this month's cars reached its monthly capacity and shrinks when it idled by
// more than 50000 cars; the shrinking test itself keeps it at 51 or more.
void autoCapacity(Game& game) {
    const Grid& models = game.modelTable(PlayerCompany);
    const int column = model::monthUnits(readCalendar(game).playedMonth);
    double units = 0;
    for (int row = model::FirstRow; row < models.rows(); ++row) units += models.number(row, column);
    auto monthlyCapacity = [&] { return own(game, sheet::ProductionCapacity) * 10000 / 12; };
    if (units >= monthlyCapacity()) {
        showCapacity(game, own(game, sheet::ProductionCapacity) + CapacityStep);
        chargeCash(game, CapacityGrowthCost);
    }
    if (units + SpareMonthlyCapacity <= monthlyCapacity())
        showCapacity(game, own(game, sheet::ProductionCapacity) - CapacityCut);
    upgradeManager(game, {game.panel.productionManagerName, game.panel.productionManagerAbility});
}

// Research follows the year's average monthly income; the research bars stay where they were.
void autoResearch(Game& game) {
    const double steps = Floor(levelFactor(game.autoLevelOf(Department::Technology)) * (incomePerMonth(game) / 100));
    setOwn(game, sheet::ResearchExpense, steps * 20 + 50, game.panel.researchExpense);
    setOwn(game, sheet::EngineerCount, steps * 100 + 250, game.panel.engineerCount);
    upgradeManager(game, {game.panel.techManagerName, game.panel.techManagerAbility});
}

// The racing budget is the rivals' rule with the level in place of the company's factor. It runs in
// every year, also before the league is shown to the player. A year at a loss hires no engineers
// rather than a negative number of them: the panel's bar holds none below 0, and a negative count
// times negative funds would grow the team's power out of the loss.
void autoLeague(Game& game) {
    const double factor = levelFactor(game.autoLevelOf(Department::League));
    const double income = incomePerMonth(game);
    setOwn(game, sheet::F1Funds, Floor(income / 100 / 2 * factor) * 10, game.panel.f1Funds);
    setOwn(game, sheet::F1EngineerCount, std::max(0.0, Floor(income / 150 / 2 * factor) * 20), game.panel.f1EngineerCount);
    upgradeManager(game, {game.panel.f1ManagerName, game.panel.f1ManagerAbility});
}

}  // namespace gh
