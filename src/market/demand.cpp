// The market's demand: the month's cars against a saturation point, an unlimited estimate of every
// model's sales against the market's size, and the demand factor every company's sales use.
#include <cstdint>
#include <limits>

#include "core/game.h"
#include "core/market_figures.h"
#include "core/mathutil.h"
#include "market/world_phases.h"
#include "world/category_shares.h"
#include "world/model_table.h"
#include "world/sales_formula.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr double SaturationUnits = 800000;  // cars a month, whatever the market's size
constexpr double DemandPerMarketSize = 800000;  // cars a month for each 1000 of market size
constexpr double MarketSizeScale = 1000;
constexpr double DemandDamping = 0.954;     // on top of the ratio, so the first excess already bites
constexpr double FactorScale = 10000;       // both factors keep four decimals
constexpr double EstimateChance = 0.9;      // the middle of the sales formula's chance
constexpr double NetworkCap = 1.5;
constexpr double MonthsPerYear = 12;
constexpr double CapacityUnit = 10000;      // capacity is counted in 10,000 cars a year

double monthUnitsOf(const Grid& models, int playedMonth) {
    double units = 0;
    for (int row = 1; row < models.rows(); ++row) units += models.number(row, model::monthUnits(playedMonth));
    return units;
}

// Stores and salespeople per car of the last year, capped. A company that has sold -1 cars is not a
// state the game reaches; its network counts as the cap rather than a division by nothing.
double networkRatio(const Grid& s, int c) {
    double divisor = s.number(sheet::AnnualUnitsSold, c) + 1;
    double ratio = divisor == 0 ? NetworkCap
                                : (s.number(sheet::SalespersonCount, c) * 30 + s.number(sheet::StoreCount, c) * 300) / divisor;
    return ratio >= NetworkCap ? NetworkCap : ratio;
}

// A company that sold up to its factory's limit is estimated at the limit's share. A factory without
// capacity builds nothing (the share of nothing is 0, never 0 / 0).
double capacityShare(double capacity, double monthUnits) {
    if (monthUnits < capacity * CapacityUnit / MonthsPerYear) return 1;
    if (capacity <= 0 || monthUnits <= 0) return 0;
    return capacity / MonthsPerYear * CapacityUnit / monthUnits;
}

// The sales formula with its chance at 0.9, without the demand factor or difficulty. A model
// without a price (or a market without technology) adds nothing.
double estimatedUnits(const Grid& models, int row, double categoryFactor, double priceReference, double capacityShare,
                      const SalesReach& reach) {
    double price = models.number(row, model::Price);
    if (price <= 0 || reach.techAverage == 0) return 0;
    double x = SafeSqrt(priceReference / price);
    x *= categoryFactor;
    x *= EstimateChance;
    x *= capacityShare;
    return Floor(salesFormulaTail(x, models, row, price, reach));
}

}  // namespace

// Every company counts, the player (a year behind, since his month comes later) and failed rivals
// included. The total is kept within 32 bits, as the figure it is.
double monthUnitsTotal(const Game& game, int playedMonth) {
    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    double total = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& models = game.modelTable(company);
        for (int row = 1; row < models.rows(); ++row)
            total = RoundHalfEven(total + models.number(row, model::monthUnits(playedMonth)));
    }
    return total > Largest ? Largest : total;
}

double saturationFactorFor(double monthUnitsTotal) {
    if (monthUnitsTotal <= SaturationUnits) return 1;
    return Floor(SaturationUnits / monthUnitsTotal * FactorScale) / FactorScale;
}

// The category factor carries on from model to model and from company to company: a category the
// six names do not know takes the factor of the model examined before it (nothing for the first).
double aggregateDemand(const Game& game, int playedMonth) {
    const Grid& s = game.sheet;
    double techSum = 0;
    for (int company = 1; company <= CompanyCount; ++company) techSum += s.number(sheet::TechLevel, valueColumn(company));
    const double techAverage = techSum / 13;

    double demand = 0;
    double categoryFactor = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        const int c = valueColumn(company);
        const Grid& models = game.modelTable(company);
        const double share = capacityShare(s.number(sheet::ProductionCapacity, c), monthUnitsOf(models, playedMonth));
        const SalesReach reach{networkRatio(s, c), s.number(sheet::TechLevel, c), techAverage,
                               s.number(sheet::SalespersonAbility, c) +
                                   (s.number(sheet::ProductionQuality, c) + s.number(sheet::BrandPower, c))};
        for (int row = 1; row < models.rows(); ++row) {
            carryCategoryFactor(models.text(row, model::Category), categoryFactor);
            demand += estimatedUnits(models, row, categoryFactor, game.priceReference, share, reach);
        }
    }
    return demand;
}

// The limit is multiplied out before it is scaled down: a market size with decimals can otherwise
// move the factor's last digit. A market of no size (only a damaged table holds one) sells nothing
// rather than a negative or infinite share.
double demandFactorFor(double aggregateDemand, double marketSize) {
    const double limit = marketSize * DemandPerMarketSize / MarketSizeScale;
    if (!(aggregateDemand > limit)) return 1;
    if (limit <= 0) return 0;
    return Floor(limit / aggregateDemand * FactorScale * DemandDamping) / FactorScale;
}

MarketDemand updateMarketDemand(Game& game, int playedMonth) {
    MarketDemand demand;
    Grid& figures = game.marketFigures;
    demand.monthUnitsTotal = monthUnitsTotal(game, playedMonth);
    demand.saturationFactor = saturationFactorFor(demand.monthUnitsTotal);
    figures.setNumber(figures::SaturationFactorRow, figures::SaturationFactorCol, demand.saturationFactor);
    figures.setNumber(figures::MonthUnitsTotalRow, figures::MonthUnitsTotalCol, demand.monthUnitsTotal);

    demand.aggregateDemand = aggregateDemand(game, playedMonth);
    demand.demandFactor =
        demandFactorFor(demand.aggregateDemand, figures.number(figures::MarketSizeRow, figures::MarketSizeCol));
    figures.setNumber(figures::AggregateDemandRow, figures::AggregateDemandCol, demand.aggregateDemand);
    figures.setNumber(figures::DemandFactorRow, figures::DemandFactorCol, demand.demandFactor);
    game.demandFactor = demand.demandFactor;
    return demand;
}

}  // namespace gh
