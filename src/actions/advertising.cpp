#include "actions/advertising.h"

#include <algorithm>

#include "actions/own_models.h"
#include "actions/prompt.h"
#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr int InfoValue = 1;
constexpr int InfoColumns[] = {model::AnnualUnits, model::AnnualRevenue, model::AnnualProfit,
                               model::Popularity,  model::Category,      model::Price};

// One bar's change: the label, the twin bar (whose own change finds this bar at the value already),
// then the picked car's budget.
void barChanged(Game& game, int selected, std::int32_t value, void (*setTwin)(Game&, int, std::int64_t)) {
    game.panel.selectedModelAdSpend = cellText(value);
    setTwin(game, selected, value);
    const int row = listedModelRow(game, game.adModelList, selected);
    if (row >= 0) game.modelTable(PlayerCompany).setNumber(row, model::AdBudget, value);
}

void showFigures(Game& game, int row) {
    const Grid& own = game.modelTable(PlayerCompany);
    if (game.adInfo.rows() >= static_cast<int>(std::size(InfoColumns)))
        for (int infoRow = 0; infoRow < static_cast<int>(std::size(InfoColumns)); ++infoRow)
            game.adInfo.setText(infoRow, InfoValue, own.text(row, InfoColumns[infoRow]));
    game.panel.selectedModelAdSpend = own.text(row, model::AdBudget);
}

}  // namespace

std::string showAdModel(Game& game, int selected) {
    const int row = listedModelRow(game, game.adModelList, selected);
    if (row < 0) return selected < 0 ? std::string() : std::string(gone::Model);
    const Grid& own = game.modelTable(PlayerCompany);
    showFigures(game, row);
    const double budget = RoundHalfEven(own.number(row, model::AdBudget));
    if (budget > ScrollBarValue::Maximum) {
        // A budget beyond the bars' reach (the car frame's spinner allows more within a month):
        // the bars stand at their end and the car keeps its budget.
        game.panelControls.adFine.set(ScrollBarValue::Maximum);
        game.panelControls.adCoarse.set(ScrollBarValue::Maximum);
        return {};
    }
    setAdFineBar(game, selected, static_cast<std::int64_t>(budget));
    return {};
}

void followPickedAdModel(Game& game, int selected) {
    const int row = listedModelRow(game, game.adModelList, selected);
    if (row < 0) {
        if (game.adInfo.cols() > InfoValue)
            for (int infoRow = 0; infoRow < game.adInfo.rows(); ++infoRow) game.adInfo.setText(infoRow, InfoValue, "");
        game.panel.selectedModelAdSpend.clear();
        return;
    }
    showFigures(game, row);
    // The bars only show the budget here; the next move steps from it.
    const double budget = RoundHalfEven(game.modelTable(PlayerCompany).number(row, model::AdBudget));
    const auto shown = static_cast<std::int64_t>(std::clamp<double>(budget, ScrollBarValue::Minimum, ScrollBarValue::Maximum));
    game.panelControls.adFine.set(shown);
    game.panelControls.adCoarse.set(shown);
}

void setAdFineBar(Game& game, int selected, std::int64_t value) {
    ScrollBarValue& fine = game.panelControls.adFine;
    if (fine.set(value)) barChanged(game, selected, fine.value(), setAdCoarseBar);
}

void setAdCoarseBar(Game& game, int selected, std::int64_t value) {
    ScrollBarValue& coarse = game.panelControls.adCoarse;
    if (coarse.set(value)) barChanged(game, selected, coarse.value(), setAdFineBar);
}

}  // namespace gh
