#include "actions/development.h"

#include <algorithm>
#include <array>

#include "core/cp932.h"
#include "core/game.h"
#include "core/mathutil.h"
#include "actions/prompt.h"
#include "core/numtext.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr double DevelopmentCharge = 200;

constexpr std::array<CategoryPreset, CategoryPresetCount> Presets{{
    {"普通車", 100, 300, 200, 60, 300, 130},
    {"スポーツカー", 100, 1000, 400, 70, 1000, 280},
    {"高級車", 300, 1000, 400, 200, 1000, 280},
    {"軽自動車", 60, 200, 100, 30, 200, 60},
    {"大型トラック", 500, 2000, 1000, 300, 2000, 600},
    {"小型トラック", 200, 500, 300, 100, 500, 200},
}};

void chargeDevelopment(Game& game) { game.panel.cash = cellText(captionNumber(game.panel.cash) - DevelopmentCharge); }

// Appends a project under the post's manager and takes him off the post: he returns to the
// candidates when the project completes or is cancelled, not to the post.
void queueProject(Game& game, const std::string& name, double targetPopularity, double ability,
                  std::string& managerName, std::string& managerAbility) {
    startProject(game, name, targetPopularity, developmentTiming(ability, readCalendar(game)), managerName);
    managerName.clear();
    managerAbility = "0";
}

}  // namespace

bool isStorableName(std::string_view name) { return cp932::canStore(name, talent::NameBytes); }

const CategoryPreset& categoryPreset(int option) { return Presets.at(static_cast<std::size_t>(option)); }

int RangedBar::clamp(int value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

bool RangedBar::setMaximum(int maximum) {
    max_ = maximum;
    return setValue(value_);
}

bool RangedBar::setMinimum(int minimum) {
    min_ = minimum;
    return setValue(value_);
}

bool RangedBar::setValue(int value) {
    const int next = clamp(value);
    if (next == value_) return false;
    value_ = next;
    return true;
}

void movePriceBar(NewCarPanel& panel, int value) {
    if (panel.priceBar.setValue(value)) panel.priceCaption = cellText(panel.priceBar.value());
}

void moveCostBar(NewCarPanel& panel, int value) {
    if (panel.costBar.setValue(value)) panel.costCaption = cellText(panel.costBar.value());
}

void chooseCategory(NewCarPanel& panel, int option) {
    const CategoryPreset& preset = categoryPreset(option);
    panel.category = option;
    // A range that moves the value runs the bar's handler, so the label follows on the way; the
    // defaults written last are what both labels and bars end on.
    if (panel.priceBar.setMaximum(preset.maxPrice)) panel.priceCaption = cellText(panel.priceBar.value());
    if (panel.priceBar.setMinimum(preset.minPrice)) panel.priceCaption = cellText(panel.priceBar.value());
    panel.priceCaption = cellText(preset.defaultPrice);
    movePriceBar(panel, preset.defaultPrice);
    if (panel.costBar.setMaximum(preset.maxCost)) panel.costCaption = cellText(panel.costBar.value());
    if (panel.costBar.setMinimum(preset.minCost)) panel.costCaption = cellText(panel.costBar.value());
    panel.costCaption = cellText(preset.defaultCost);
    moveCostBar(panel, preset.defaultCost);
}

NewCarOutcome startNewCar(Game& game, const NewCarPanel& panel, const std::string& typedName, const Confirm& confirm) {
    // The car bears the name as every file will keep it: the question, the tables and the test for a
    // car of the same name all see what a save holds. A name with no such form is refused below.
    const std::string name = cp932::storedForm(typedName).value_or(typedName);
    NewCarOutcome outcome;
    if (name.empty()) {
        outcome.message = "車名を決めてください";
        return outcome;
    }
    if (!isStorableName(name)) {
        outcome.message = "車名が長すぎるか、使えない文字が含まれています。全角１１文字（半角２３文字）以内で決めてください。";
        return outcome;
    }
    if (hasModelNamed(game, name)) {
        outcome.message = "同じ名前の車種があります。";
        outcome.clearName = true;
        return outcome;
    }
    if (!confirm(name + "を開発します。")) return outcome;

    // The car is listed at once but not on sale: freshness 0 until its project completes.
    Grid& models = game.modelTable(PlayerCompany);
    std::vector<std::string> cells(static_cast<std::size_t>(models.cols()));
    for (int col = model::AnnualUnits; col <= model::monthUnits(12); ++col) cells[static_cast<std::size_t>(col)] = "0";
    cells[model::ModelName] = name;
    cells[model::Price] = panel.priceCaption;
    cells[model::UnitCost] = panel.costCaption;
    cells[model::Category] = std::string(categoryPreset(panel.category).category);
    models.addRow(std::move(cells));

    const double ability = captionNumber(game.panel.newCarManagerAbility);
    const float draw = game.random.next();
    queueProject(game, name, Floor(ability * draw + 10), ability, game.panel.newCarManagerName,
                 game.panel.newCarManagerAbility);
    chargeDevelopment(game);
    refillOwnModelList(game);
    outcome.done = true;
    outcome.clearName = true;
    return outcome;
}

void showModelChangeInfo(Game& game, std::string_view name) {
    const Grid& models = game.modelTable(PlayerCompany);
    constexpr int Shown[] = {model::AnnualUnits, model::CumulativeUnits, model::Price,
                             model::UnitCost,    model::Category,        model::Generation};
    for (int row = model::FirstRow; row < models.rows(); ++row) {
        if (models.text(row, model::ModelName) != name) continue;
        for (int line = 0; line < 6; ++line) game.modelChangeInfo.setText(line, 1, models.text(row, Shown[line]));
    }
}

void followModelChangePick(Game& game, std::string_view name) {
    Grid& shown = game.modelChangeInfo;
    if (shown.cols() > 1)
        for (int line = 0; line < shown.rows(); ++line) shown.setText(line, 1, "");
    if (!name.empty()) showModelChangeInfo(game, name);
}

ModelChangeOutcome startModelChange(Game& game, const std::string& name, const Confirm& confirm) {
    ModelChangeOutcome outcome;
    if (name.empty()) {
        outcome.message = "モデルチェンジをする車種を選んでください";
        return outcome;
    }
    if (inDevelopment(game, name)) {
        outcome.message = "その車種は現在、モデルチェンジを行っています。";
        outcome.clearSelection = true;
        return outcome;
    }
    // The list is filled when the panel opens; a model stopped since then has nothing to renew, and
    // a project for it would never complete nor give its manager back.
    const Grid& models = game.modelTable(PlayerCompany);
    int modelRow = 0;
    for (int row = model::FirstRow; row < models.rows(); ++row)
        if (models.text(row, model::ModelName) == name) modelRow = row;
    if (modelRow == 0) {
        outcome.message = gone::Model;
        outcome.clearSelection = true;
        return outcome;
    }
    if (!confirm(name + "をモデルチェンジします。")) return outcome;

    const double ability = captionNumber(game.panel.modelChangeManagerAbility);
    const float draw = game.random.next();
    const double popularity = models.number(modelRow, model::Popularity);
    queueProject(game, name, Floor(ability * draw / 2 + 10) + Floor(popularity / 2), ability,
                 game.panel.modelChangeManagerName, game.panel.modelChangeManagerAbility);
    chargeDevelopment(game);
    outcome.done = true;
    return outcome;
}

}  // namespace gh
