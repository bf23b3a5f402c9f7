// The automatic new car: now and then a car with a generated name, a drawn category, price and cost
// goes into development under the most able unassigned person.
#include "actions/model_names.h"
#include "core/mathutil.h"
#include "player/automation.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {
constexpr double NewCarCost = 200;
constexpr double PriceSpread = 0.66;  // a price falls up to two thirds below the category's base
}  // namespace

// Level 10 makes a car every month and level 5 one month in four, while two persons are unassigned.
// A name the player already has is drawn again, as his own new-car command refuses it: a repeated
// name would leave the new row off sale for good, since the completion launches the first row of the
// name. When no manager can be found the car stays unmade in its row, paid for, waiting for nobody.
void autoNewCar(Game& game) {
    const float chance = game.random.next();
    const int level = game.autoLevelOf(Department::NewCar);
    if (!(chance < static_cast<float>(level * level) / 100.0f)) return;
    if (game.unassignedStaff.size() < 2) return;

    std::string name = generateModelName(game.random, FirstNameStage::Tested);
    while (hasModelNamed(game, name)) name = generateModelName(game.random, FirstNameStage::Tested);
    Grid& models = game.modelTable(PlayerCompany);
    models.addRow();
    const int row = models.rows() - 1;
    models.setText(row, model::ModelName, name);
    for (int col : {model::AnnualUnits, model::AnnualRevenue, model::AnnualProfit}) models.setText(row, col, "0");
    const float rPrice = game.random.next();
    const float rCost = game.random.next();
    const CategoryChoice category = categoryFor(game, game.random.next());
    models.setNumber(row, model::Price, Floor(category.basePrice * (1 - rPrice * PriceSpread) / 10) * 10);
    models.setNumber(row, model::UnitCost, Floor(models.number(row, model::Price) * (0.8 - rCost * 0.3) / 10) * 10);
    for (int col : {model::Popularity, model::AdBudget, model::Generation, model::CumulativeUnits, model::Freshness})
        models.setText(row, col, "0");
    models.setText(row, model::Category, category.category);
    for (int month = 1; month <= 12; ++month) models.setText(row, model::monthUnits(month), "0");
    chargeCash(game, NewCarCost);

    sortCandidates(game);
    if (const std::optional<int> manager = pickProjectManager(game)) {
        const Grid& staff = game.staffList(PlayerCompany);
        const double ability = staff.number(*manager, person::Ability);
        const float r = game.random.next();
        startProject(game, models.text(row, model::ModelName), Floor(ability * r + 10),
                     developmentTiming(ability, readCalendar(game)), staff.text(*manager, person::PersonName));
    }
    refillOwnModelList(game);
}

}  // namespace gh
