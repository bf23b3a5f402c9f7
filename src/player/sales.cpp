// How many cars of each of the player's models sell in the played month, and the factory's limit.
#include <array>
#include <string_view>

#include "core/mathutil.h"
#include "player/player_month.h"
#include "player/statement.h"
#include "world/category_shares.h"
#include "world/model_table.h"
#include "world/sales_formula.h"
#include "world/difficulty.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr int P = valueColumn(PlayerCompany);

struct ScaleStep {
    double annualUnits;
    double merit;
};
constexpr std::array<ScaleStep, 10> ScaleSteps{{{300000, 0.99},
                                                {500000, 0.98},
                                                {750000, 0.97},
                                                {1000000, 0.96},
                                                {2000000, 0.95},
                                                {3000000, 0.94},
                                                {5000000, 0.93},
                                                {10000000, 0.92},
                                                {15000000, 0.91},
                                                {20000000, 0.90}}};

constexpr double NetworkWarning = 0.8;
constexpr double NetworkCap = 1.5;

}  // namespace

// The month's units of one model. The product is formed left to right as the game always has, since
// the truncation of the result depends on it. A model without a price (or a market without
// technology) sells nothing instead of dividing by zero.
double modelUnits(const Grid& models, int row, double categoryFactor, double chance, const SalesInputs& in) {
    double price = models.number(row, model::Price);
    if (price <= 0 || in.techAverage == 0) return 0;
    double x = SafeSqrt(in.priceReference / price);
    x *= categoryFactor;
    x *= in.salesMultiplier;
    x *= in.demand;
    x *= chance;
    return Floor(salesFormulaTail(x, models, row, price, {in.networkRatio, in.techLevel, in.techAverage, in.staffQuality}));
}

namespace {

void updateCategoryFactor(const Grid& models, int row, double& factor) {
    carryCategoryFactor(models.text(row, model::Category), factor);
}

}  // namespace

// The played month's units are in; the yearly figures cover the last twelve played months.
void bookModelYear(Grid& models, int row, const SalesInputs& in) {
    double annual = 0;
    for (int month = 1; month <= 12; ++month) annual += models.number(row, model::monthUnits(month));
    models.setNumber(row, model::AnnualUnits, annual);
    double price = models.number(row, model::Price);
    models.setNumber(row, model::AnnualRevenue, Floor(price * annual / 10000));
    double materialCost = models.number(row, model::UnitCost) * in.materialIndex * in.scaleMerit;
    models.setNumber(row, model::AnnualProfit, Floor(annual * (price - materialCost) / 10000));
}

double scaleMeritFor(double annualUnitsSold) {
    double merit = 1;
    for (const auto& step : ScaleSteps)
        if (annualUnitsSold >= step.annualUnits) merit = step.merit;
    return merit;
}

void showScaleMerit(Game& game, PlayerMonth& month) {
    month.scaleMerit = scaleMeritFor(game.sheet.number(sheet::AnnualUnitsSold, P));
    game.panel.materialPriceDisplay = cellText(game.materialPriceIndexCopy * 100) + "％";
    game.panel.scaleMeritDisplay = cellText(month.scaleMerit * 100) + "％";
}

// "" is the default level; a code outside the known ones plays like it.
void setDifficultyMultipliers(const Game& game, PlayerMonth& month) {
    const DifficultyFactors factors = difficultyFactors(game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol));
    month.difficultySalesMultiplier = factors.sales;
    month.difficultyMaterialMultiplier = factors.material;
}

// The market's technology average (over thirteen, as the game has always divided) and how well the
// player's stores and salespeople cover last year's cars. A new game's first month sells nothing.
void measureMarketReach(Game& game, const Calendar& calendar, PlayerMonth& month) {
    const Grid& s = game.sheet;
    double techSum = 0;
    for (int company = 1; company <= CompanyCount; ++company) techSum += s.number(sheet::TechLevel, valueColumn(company));
    month.techAverage = techSum / 13;

    double unitsSold = game.playerStatement.number(statement::UnitsSold.row, statement::UnitsSold.col);
    double ratio = (s.number(sheet::StoreCount, P) * 300 + s.number(sheet::SalespersonCount, P) * 30) / (unitsSold + 1);
    if (ratio <= NetworkWarning) game.log("店舗数・販売員数が足りません。");
    if (ratio >= NetworkCap) ratio = NetworkCap;
    if (calendar.year == 1 && calendar.currentMonth == 1) ratio = 0;
    month.networkRatio = ratio;
}

// One draw per model row, on sale or not, in row order. When the month's cars reach the factory's
// monthly capacity, every model is computed again with the chance replaced by the share of the
// capacity, without drawing; the capped total may still exceed the capacity a little.
void sellModels(Game& game, const Calendar& calendar, const PlayerMonth& month) {
    const Grid& s = game.sheet;
    Grid& models = game.modelTable(PlayerCompany);
    const int playedCol = model::monthUnits(calendar.playedMonth);
    const SalesInputs in{game.priceReference,
                         month.difficultySalesMultiplier,
                         game.demandFactor,
                         month.networkRatio,
                         s.number(sheet::TechLevel, P),
                         month.techAverage,
                         s.number(sheet::SalespersonAbility, P) +
                             (s.number(sheet::ProductionQuality, P) + s.number(sheet::BrandPower, P)),
                         game.materialPriceIndexCopy,
                         month.scaleMerit};

    double categoryFactor = 0;
    for (int row = 1; row < models.rows(); ++row) {
        updateCategoryFactor(models, row, categoryFactor);
        float r = game.random.next();
        models.setNumber(row, playedCol, modelUnits(models, row, categoryFactor, 1 - r * 0.2, in));
        bookModelYear(models, row, in);
    }

    double total = 0;
    for (int row = 1; row < models.rows(); ++row) total += models.number(row, playedCol);
    double capacity = s.number(sheet::ProductionCapacity, P);
    if (total >= capacity * 10000 / 12) {
        game.log("工場の生産能力が限界です。生産能力を増強しましょう。");
        // A factory without capacity builds nothing (the share has no value there).
        double share = capacity > 0 && total > 0 ? (capacity / 12 * 10000) / total : 0;
        for (int row = 1; row < models.rows(); ++row) {
            updateCategoryFactor(models, row, categoryFactor);
            models.setNumber(row, playedCol, modelUnits(models, row, categoryFactor, share, in));
            bookModelYear(models, row, in);
        }
    }

    if (calendar.currentMonth == 12) addYearToLifetimeUnits(models);
}

void addYearToLifetimeUnits(Grid& models) {
    for (int row = 1; row < models.rows(); ++row)
        models.setNumber(row, model::CumulativeUnits,
                         models.number(row, model::CumulativeUnits) + models.number(row, model::AnnualUnits));
}

}  // namespace gh
