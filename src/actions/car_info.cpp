/*
 * Fills the car-information grid from the player's model table and keeps its price and
 * advertising-budget spinners tied to the picked car. showCarInfo and followPickedCar both read
 * the project queue for the status row, copy or derive each figure row, and then reset the price
 * spinner. The first writes a changed price back into the car; the second only shows it. The
 * setters write into the grid and the model row only when the spinner's set reports a change. Both
 * entry points do nothing while the grid has no launch-date row.
 */
#include "actions/car_info.h"

#include <string_view>

#include "actions/own_models.h"
#include "actions/prompt.h"
#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "world/model_table.h"
#include "world/difficulty.h"
#include "world/sheet.h"

namespace gh {

namespace {

namespace info {
// Row and column indices into the car-information grid: row 0 holds the project status in both
// columns, figures go in column 1, the twelve month rows run from 15 to 26, and the launch date is
// at 27.
constexpr int StatusRow = 0;
constexpr int Caption = 0, Value = 1;
constexpr int AnnualUnits = 1, AnnualRevenue = 2, Price = 3, MaterialCost = 4, Overhead = 5, TotalCost = 6,
              UnitProfit = 7, ProfitForecast = 8, Popularity = 9, AdBudget = 10, Category = 11, Generation = 12,
              CumulativeUnits = 13, MonthHeading = 14, FirstMonth = 15, LaunchDate = 27;
}  // namespace info

// A category's allowed price span for the price spinner, matched against the category text shown
// in the grid.
struct PriceRange {
    std::string_view category;
    std::int32_t maximum, minimum;
};
constexpr PriceRange CategoryPrices[] = {
    {"普通車", 300, 100},       {"スポーツカー", 1000, 100}, {"高級車", 1000, 300},
    {"軽自動車", 200, 60},      {"大型トラック", 2000, 500}, {"小型トラック", 500, 200},
};
// Used when the category text matches no entry, and also as the widest range, opened before the
// car's price is set.
constexpr PriceRange AnyPrice{"", 3000, 10};

// Returns the first entry whose category equals the text exactly, or AnyPrice when there is none,
// including for empty text.
const PriceRange& priceRangeOf(std::string_view category) {
    for (const PriceRange& range : CategoryPrices)
        if (range.category == category) return range;
    return AnyPrice;
}

void showProjectStatus(Game& game, const std::string& picked) {
    Grid& grid = game.carInfo;
    // The row is blanked before the scan, so a car with no project shows an empty status in the
    // idle colour.
    grid.setText(info::StatusRow, info::Caption, "");
    grid.setText(info::StatusRow, info::Value, "");
    game.carInfoStatusColor = IdleStatusColor;
    const Grid& queue = game.developmentQueue;
    // Every project of the name is read; the last one's date stands.
    for (int row = project::FirstRow; row < queue.rows(); ++row) {
        if (queue.text(row, project::ModelName) != picked) continue;
        game.carInfoStatusColor = ProjectStatusColor;
        grid.setText(info::StatusRow, info::Caption, "ﾓﾃﾞﾙﾁｪﾝｼﾞ中");
        // For example, a due year of 5 and a due month of 3 show 5年3月完成.
        grid.setText(info::StatusRow, info::Value,
                     queue.text(row, project::DueYear) + "年" + queue.text(row, project::DueMonth) + "月完成");
    }
}

// Copies the raw cell text, so the grid shows each figure exactly as the model table stores it,
// empty cells included.
void copyCell(Game& game, int infoRow, int row, int column) {
    game.carInfo.setText(infoRow, info::Value, game.modelTable(PlayerCompany).text(row, column));
}

// m is the difficulty's material factor. It scales the unit cost only; the overhead enters
// unscaled.
void showFigures(Game& game, int row, double m) {
    const Grid& car = game.modelTable(PlayerCompany);
    Grid& grid = game.carInfo;
    copyCell(game, info::AnnualUnits, row, model::AnnualUnits);
    copyCell(game, info::AnnualRevenue, row, model::AnnualRevenue);
    copyCell(game, info::Price, row, model::Price);
    const double unitCost = car.number(row, model::UnitCost);
    // For example, m 1.2 and unit cost 150 show 180(150): the scaled cost floored, then the stored
    // cost in brackets.
    grid.setText(info::MaterialCost, info::Value,
                 cellText(Floor(m * unitCost)) + "(" + car.text(row, model::UnitCost) + ")");
    // A car has no overhead until a month has costed its sales: a new car shows no costs, never
    // those of the car shown before it.
    if (car.isEmpty(row, model::UnitOverhead)) {
        for (int costRow : {info::Overhead, info::TotalCost, info::UnitProfit, info::ProfitForecast})
            grid.setText(costRow, info::Value, "");
    } else {
        const double overhead = car.number(row, model::UnitOverhead);
        grid.setNumber(info::Overhead, info::Value, Floor(overhead));
        // The total is floored after the sum, so overhead 20.7 and a scaled cost of 180.5 give
        // 201, not 200.
        grid.setNumber(info::TotalCost, info::Value, Floor(overhead + m * unitCost));
        // The unit profit reads the total back from the grid, so it subtracts the floored figure.
        grid.setNumber(info::UnitProfit, info::Value,
                       car.number(row, model::Price) - grid.number(info::TotalCost, info::Value));
        const int playedMonth = static_cast<int>(captionNumber(game.panel.playedMonth));
        // The played-month caption picks the month column. For example, a unit profit of 30 and
        // 500 cars that month give 30*500/10000*12 = 18.
        const double lastMonthUnits = car.number(row, model::monthUnits(playedMonth));
        // The last month's profit per car, in 億円, taken for a whole year.
        grid.setNumber(info::ProfitForecast, info::Value,
                       Floor(grid.number(info::UnitProfit, info::Value) * lastMonthUnits / 10000 * 12));
    }
    copyCell(game, info::Popularity, row, model::Popularity);
    copyCell(game, info::AdBudget, row, model::AdBudget);
    copyCell(game, info::Category, row, model::Category);
    copyCell(game, info::Generation, row, model::Generation);
    copyCell(game, info::CumulativeUnits, row, model::CumulativeUnits);
    grid.setText(info::MonthHeading, info::Value, "----------");
    // Months 1 to 12 fill grid rows 15 to 26 in calendar order.
    for (int month = 1; month <= 12; ++month) copyCell(game, info::FirstMonth + month - 1, row, model::monthUnits(month));
    copyCell(game, info::LaunchDate, row, model::LaunchDate);
}

// Read from the sheet's difficulty code cell on every call.
double materialFactor(const Game& game) {
    return difficultyFactors(game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol)).material;
}

// The price spinner is set to the car's price first and only then narrowed to its category's range.
// A pick writes a changed value back into the car, as the spinner's change does; following the car
// after a month only shows its price.
enum class PriceChange { WrittenBack, ShownOnly };
// Opening to AnyPrice first lets any stored price up to 3000 reach the spinner before the category
// range narrows it. A price cell that reads as no number skips the set and only narrows the range.
void resetPriceControl(Game& game, int selected, PriceChange change) {
    UpDownValue& price = game.panelControls.price;
    price.setRange(AnyPrice.minimum, AnyPrice.maximum);
    if (auto shown = game.carInfo.tryNumber(info::Price, info::Value)) {
        // Rounded half to even, so 150.5 becomes 150 and 151.5 becomes 152.
        const auto value = static_cast<std::int64_t>(RoundHalfEven(*shown));
        if (change == PriceChange::WrittenBack)
            setPriceControl(game, selected, value);
        else
            price.set(value);
    }
    const PriceRange& range = priceRangeOf(game.carInfo.text(info::Category, info::Value));
    price.setRange(range.minimum, range.maximum);
}

// Used when the pick names no listed car: every value and the status caption go blank, and the
// colour becomes -1 rather than the idle colour.
void clearCarInfo(Game& game) {
    Grid& grid = game.carInfo;
    for (int row = 0; row < grid.rows(); ++row) grid.setText(row, info::Value, "");
    grid.setText(info::StatusRow, info::Caption, "");
    game.carInfoStatusColor = -1;
}

// Writes a spinner's value into the grid row and the picked car's cell.
void writeBack(Game& game, int selected, int infoRow, int column, std::int32_t value) {
    // With no listed car at the position, neither the grid nor the table changes, though the
    // spinner keeps its new value.
    const int row = listedModelRow(game, game.ownModelList, selected);
    if (row < 0) return;
    game.carInfo.setNumber(infoRow, info::Value, value);
    game.modelTable(PlayerCompany).setNumber(row, column, value);
}

}  // namespace

// The grid must reach the launch-date row, or nothing changes. A position inside the list whose
// car has no table row returns the gone-model message and leaves the figures as they were. A
// position outside the list shows no figures. Past the size check, the price spinner is reset in
// every case.
std::string showCarInfo(Game& game, int selected) {
    if (game.carInfo.rows() <= info::LaunchDate) return {};
    const bool picked = selected >= 0 && static_cast<std::size_t>(selected) < game.ownModelList.size();
    showProjectStatus(game, picked ? game.ownModelList[static_cast<std::size_t>(selected)] : std::string());
    const double m = materialFactor(game);
    std::string answer;
    if (picked) {
        const int row = listedModelRow(game, game.ownModelList, selected);
        if (row >= 0)
            showFigures(game, row, m);
        else
            answer = gone::Model;
    }
    resetPriceControl(game, selected, PriceChange::WrittenBack);
    return answer;
}

// Unlike showCarInfo, a position with no table row clears the whole grid and leaves the price
// spinner untouched.
void followPickedCar(Game& game, int selected) {
    if (game.carInfo.rows() <= info::LaunchDate) return;
    const int row = listedModelRow(game, game.ownModelList, selected);
    if (row < 0) {
        clearCarInfo(game);
        return;
    }
    showProjectStatus(game, game.ownModelList[static_cast<std::size_t>(selected)]);
    showFigures(game, row, materialFactor(game));
    resetPriceControl(game, selected, PriceChange::ShownOnly);
}

void setPriceControl(Game& game, int selected, std::int64_t value) {
    UpDownValue& price = game.panelControls.price;
    // writeBack receives the spinner's value after the set, not the requested one.
    if (price.set(value)) writeBack(game, selected, info::Price, model::Price, price.value());
}

void pressPriceArrow(Game& game, int selected, Arrow arrow) {
    const UpDownValue& price = game.panelControls.price;
    // Widened to 64 bits before stepping, so the sum cannot overflow a 32-bit value.
    setPriceControl(game, selected, std::int64_t{price.value()} + (arrow == Arrow::Up ? price.step() : -price.step()));
}

void setAdBudgetControl(Game& game, int selected, std::int64_t value) {
    UpDownValue& budget = game.panelControls.adBudget;
    if (budget.set(value)) writeBack(game, selected, info::AdBudget, model::AdBudget, budget.value());
}

void pressAdBudgetArrow(Game& game, int selected, Arrow arrow) {
    // Syncing first makes a budget changed elsewhere, such as through the advertising bars, the
    // base of the step. With no pick or no readable budget, the step starts from the spinner's own
    // value.
    if (selected >= 0 && game.carInfo.rows() > info::AdBudget)
        if (auto shown = game.carInfo.tryNumber(info::AdBudget, info::Value))
            setAdBudgetControl(game, selected, static_cast<std::int64_t>(RoundHalfEven(*shown)));
    const UpDownValue& budget = game.panelControls.adBudget;
    setAdBudgetControl(game, selected, std::int64_t{budget.value()} + (arrow == Arrow::Up ? budget.step() : -budget.step()));
}

}  // namespace gh
