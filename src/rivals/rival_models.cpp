// A rival renews a model the month its freshness falls below a third, and from the fourth year on
// may launch one new model a month. Both take effect at once and are paid whatever the cash.
#include "actions/model_names.h"
#include "core/mathutil.h"
#include "rivals/rival_month.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr double StaleFreshness = 0.33;
constexpr double ModelChangeCost = 200, NewModelCost = 200;
constexpr double NewModelAdBudget = 5;
constexpr int FirstLaunchYear = 4;
constexpr int LuxuryRow = 1, HeavyTruckRow = 4, LightTruckRow = 5;
constexpr int DrawnRows = 23;  // rows 0 to 22; the table's last row never comes up

// A staff member drawn at random: the first and last rows come up half as often as the others.
double drawnStaffAbility(Game& game, const RivalMonth& month) {
    const Grid& staff = game.staffList(month.company);
    const double r = game.random.next();
    const int row = static_cast<int>(RoundHalfEven(r * (staff.rows() - 2) + 1));
    return staff.number(row, person::Ability);
}

int newModelCategoryRow(Game& game, NewModelCategoryRule rule) {
    switch (rule) {
        case NewModelCategoryRule::Draw: return static_cast<int>(Floor(double{game.random.next()} * DrawnRows));
        case NewModelCategoryRule::TruckChoice: return game.random.next() > 0.75f ? HeavyTruckRow : LightTruckRow;
        case NewModelCategoryRule::FixedLuxury: return LuxuryRow;
    }
    return LuxuryRow;
}

void pay(Game& game, const RivalMonth& month, double amount) {
    game.sheet.setNumber(sheet::Cash, month.col, game.sheet.number(sheet::Cash, month.col) - amount);
}

}  // namespace

// The base cost comes back for this turn only: next month's cost decay starts again from the exact cost.
void changeOldModels(Game& game, const RivalMonth& month) {
    Grid& models = game.modelTable(month.company);
    const std::string launchDate = game.panel.yearNumber + "年" + game.panel.currentMonth + "月";
    for (int row = 1, rows = models.rows(); row < rows; ++row) {
        if (!(models.number(row, model::Freshness) < StaleFreshness)) continue;
        pay(game, month, ModelChangeCost);
        models.setNumber(row, model::Freshness, 1);
        models.setNumber(row, model::Generation, models.number(row, model::Generation) + 1);
        if (!models.isEmpty(row, model::BaseUnitCost)) models.setText(row, model::UnitCost, models.text(row, model::BaseUnitCost));
        const double ability = drawnStaffAbility(game, month);
        models.setNumber(row, model::Popularity, Floor(models.number(row, model::Popularity) / 2) + Floor(ability / 2 + 10));
        models.setText(row, model::LaunchDate, launchDate);
    }
}

// Staff enough for one more model, the fourth year reached, and then the company's chance. The new
// row's cost columns stay empty until the staff step and the player's step first see the model.
void launchNewModel(Game& game, const RivalMonth& month) {
    const Grid& s = game.sheet;
    if (!(s.number(sheet::StaffCount, month.col) * 1.2 >= s.number(sheet::ModelCount, month.col))) return;
    if (!(month.year >= FirstLaunchYear)) return;
    if (!(game.random.next() < month.profile.newModelChance)) return;

    Grid& models = game.modelTable(month.company);
    models.addRow();
    const int row = models.rows() - 1;
    models.setText(row, model::ModelName, generateModelName(game.random, month.profile.newModelNameFirstStage));
    for (int col : {model::AnnualUnits, model::AnnualRevenue, model::AnnualProfit}) models.setNumber(row, col, 0);
    const int drawRow = newModelCategoryRow(game, month.profile.newModelCategoryRule);
    models.setText(row, model::Category, game.categoryDraw.text(drawRow, categoryDraw::Category));
    const double basePrice = game.categoryDraw.number(drawRow, categoryDraw::BasePrice);
    const double price = Floor(basePrice * (1 - game.random.next() * 0.66) / 10) * 10;
    models.setNumber(row, model::Price, price);
    models.setNumber(row, model::UnitCost, Floor(price * (0.8 - game.random.next() * 0.3) / 10) * 10);
    models.setNumber(row, model::Popularity, Floor(drawnStaffAbility(game, month) + 10));
    models.setNumber(row, model::AdBudget, NewModelAdBudget);
    models.setNumber(row, model::Generation, 1);
    models.setNumber(row, model::CumulativeUnits, 0);
    models.setNumber(row, model::Freshness, 1);
    for (int m = 1; m <= 12; ++m) models.setNumber(row, model::monthUnits(m), 0);
    pay(game, month, NewModelCost);
}

}  // namespace gh
