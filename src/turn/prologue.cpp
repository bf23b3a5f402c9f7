/*
 * Opens each month. It resets per-turn state, copies two market figures onto the dashboard, moves
 * the material price index by a random step and writes the player's dashboard values onto the
 * company sheet. turnPrologue sets the panel captions first and then calls the index walk and the
 * sheet copy, in that order.
 */
#include <utility>

#include "core/game.h"
#include "core/market_figures.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "turn/blocks.h"
#include "turn/display_tables.h"
#include "turn/turn.h"
#include "world/sheet.h"

namespace gh {

void turnPrologue(Game& game) {
    // The price reference and the message log are reset at the start of every turn.
    game.priceReference = 400;
    game.messageLog.clear();

    Dashboard& panel = game.panel;
    const Grid& marketFigures = game.marketFigures;
    // Both captions are copied as text. The years left are the game-years figure minus the year
    // caption: 10 game years at year 3 shows 7.
    panel.marketSizeDisplay = marketFigures.text(figures::MarketSizeRow, figures::MarketSizeCol);
    panel.gameYearsDisplay = marketFigures.text(figures::GameYearsRow, figures::GameYearsCol);
    // The years left as they stand before this turn's calendar moves.
    panel.yearsLeftDisplay = cellText(marketFigures.number(figures::GameYearsRow, figures::GameYearsCol) -
                                      captionNumber(panel.yearNumber));

    // The sheet copy does not include the index cell, so the walk's result survives it.
    materialPriceWalk(game);
    playerSheetCopy(game);
}

// A new game has no index yet and starts at 1 without a draw; afterwards the index walks by at most
// two hundredths a month and stays on the hundredths within 0.8 to 1.2.
void materialPriceWalk(Game& game) {
    Grid& sheet = game.sheet;
    constexpr int row = sheet::MaterialPriceIndexRow, col = sheet::MaterialPriceIndexCol;
    // An empty cell marks a game that has no index yet. It is set to 1, and no random number is
    // drawn this turn.
    if (sheet.isEmpty(row, col)) {
        sheet.setText(row, col, "1");
    } else {
        float r = game.random.next();
        // A draw of 0.1 gives k = 0 and a step of +0.02; a draw of 0.45 gives k = 2 and a step of
        // 0.
        double k = Floor(5 * r);
        // The step is cut to thousandths before it is added to the index.
        double step = Floor((0.02 - k / 100) * 1000) / 1000;
        sheet.setNumber(row, col, step + sheet.number(row, col));
        // A clamp writes the bound as text, so an index that drifted to 1.21 reads back as exactly
        // 1.2.
        if (sheet.number(row, col) > 1.2) sheet.setText(row, col, "1.2");
        if (sheet.number(row, col) < 0.8) sheet.setText(row, col, "0.8");
    }
    // The game keeps its own copy of the final index, beside the sheet cell.
    game.materialPriceIndexCopy = sheet.number(row, col);
}

// Company 1's department cells are this turn's copy of the panel, taken as text. The borrowing
// limit is the sheet's own and is never copied back from its display.
void playerSheetCopy(Game& game) {
    const Dashboard& p = game.panel;
    Grid& sheet = game.sheet;
    constexpr int value = valueColumn(PlayerCompany), text = textColumn(PlayerCompany);
    // cells[i] names the sheet row and the player's value or text column that receives the panel
    // string labels[i]. The two arrays must stay in the same order.
    const std::pair<int, int> cells[] = {
        {sheet::StoreCount, value},          {sheet::SalespersonCount, value},
        {sheet::StoreExpense, value},        {sheet::SalespersonAbility, value},
        {sheet::SalesManagerName, text},     {sheet::SalesManagerAbility, value},
        {sheet::BrandExpense, value},        {sheet::BrandPower, value},
        {sheet::BrandManagerName, text},     {sheet::BrandManagerAbility, value},
        {sheet::NewCarManager, text},        {sheet::NewCarManager, value},
        {sheet::ModelChangeManager, text},   {sheet::ModelChangeManager, value},
        {sheet::ProductionCapacity, value},  {sheet::ProductionCost, value},
        {sheet::ProductionQuality, value},   {sheet::WorkerAbility, value},
        {sheet::ProductionManagerName, text}, {sheet::ProductionManagerAbility, value},
        {sheet::ResearchExpense, value},     {sheet::EngineerAbility, text},
        {sheet::EngineerCount, value},       {sheet::TechLevel, value},
        {sheet::TechManagerName, text},      {sheet::TechManagerAbility, value},
        {sheet::TotalDebt, value},           {sheet::InterestRate, value},
        {sheet::OfficialDiscountRate, value}, {sheet::FinanceManagerName, text},
        {sheet::FinanceManagerAbility, value}, {sheet::F1Funds, value},
        {sheet::F1EngineerCount, value},     {sheet::F1Strength, value},
        {sheet::F1ManagerName, text},        {sheet::F1ManagerAbility, value},
    };
    const std::string* labels[] = {
        &p.storeCount,         &p.salespersonCount,         &p.storeExpense,           &p.salespersonAbility,
        &p.salesManagerName,   &p.salesManagerAbility,      &p.brandExpense,           &p.brandPower,
        &p.brandManagerName,   &p.brandManagerAbility,      &p.newCarManagerName,      &p.newCarManagerAbility,
        &p.modelChangeManagerName, &p.modelChangeManagerAbility, &p.productionCapacity, &p.productionCost,
        &p.productionQuality,  &p.workerAbility,            &p.productionManagerName,  &p.productionManagerAbility,
        &p.researchExpense,    &p.engineerAbility,          &p.engineerCount,          &p.techLevel,
        &p.techManagerName,    &p.techManagerAbility,       &p.totalDebt,              &p.interestRate,
        &p.officialDiscountRate, &p.financeManagerName,     &p.financeManagerAbility,  &p.f1Funds,
        &p.f1EngineerCount,    &p.f1Strength,               &p.f1ManagerName,          &p.f1ManagerAbility,
    };
    // The assert catches a difference in length at compile time, but not a difference in order.
    static_assert(std::size(cells) == std::size(labels));
    // Each panel string is written as text exactly as the panel holds it; nothing is parsed as a
    // number here.
    for (std::size_t i = 0; i < std::size(cells); ++i) sheet.setText(cells[i].first, cells[i].second, *labels[i]);
}

}  // namespace gh
