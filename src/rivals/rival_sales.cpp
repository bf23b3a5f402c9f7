// A rival's cars for the month: one draw per model, then, when the month's demand reaches the
// factory, every model again with the factory's share in place of the chance. Models age after.
#include "core/mathutil.h"
#include "player/player_month.h"
#include "rivals/rival_month.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr double NetworkCap = 1.5;
constexpr double FreshnessKept = 0.97;  // a model keeps this much of its freshness each month

SalesInputs salesInputs(const Game& game, const RivalMonth& month) {
    const Grid& s = game.sheet;
    const int c = month.col;
    return {game.priceReference,
            1,
            game.demandFactor,
            month.networkRatio,
            s.number(sheet::TechLevel, c),
            month.techAverage,
            s.number(sheet::SalespersonAbility, c) + (s.number(sheet::ProductionQuality, c) + s.number(sheet::BrandPower, c)),
            game.materialPriceIndexCopy,
            month.scaleMerit};
}

// A category outside the six keeps the factor already in hand: the previous row's, or the last
// row's of the first pass when the recompute starts.
void updateCategoryFactor(const Grid& models, int row, const CategoryFactors& factors, double& factor) {
    const std::string& category = models.text(row, model::Category);
    for (std::size_t i = 0; i < factors.size(); ++i)
        if (category == MarketCategoryShares[i].category) factor = factors[i];
}

double monthCapacity(const Game& game, const RivalMonth& month) {
    return game.sheet.number(sheet::ProductionCapacity, month.col) * 10000 / 12;
}

}  // namespace

RivalMonth beginRivalMonth(const Game& game, int company) {
    const Calendar calendar = readCalendar(game);
    RivalMonth month{company, valueColumn(company), rivalProfile(company), calendar.playedMonth, calendar.currentMonth,
                     calendar.year};
    const Grid& s = game.sheet;
    const double unitsSold = s.number(sheet::AnnualUnitsSold, month.col);
    month.scaleMerit = scaleMeritFor(unitsSold);
    // Over thirteen, as the market has always been measured.
    double techSum = 0;
    for (int other = 1; other <= CompanyCount; ++other) techSum += s.number(sheet::TechLevel, valueColumn(other));
    month.techAverage = techSum / 13;
    double ratio = (s.number(sheet::SalespersonCount, month.col) * 30 + s.number(sheet::StoreCount, month.col) * 300) /
                   (unitsSold + 1);
    month.networkRatio = ratio >= NetworkCap ? NetworkCap : ratio;
    return month;
}

// The recompute decides the cars of a capacity-limited month, so the first pass's categories carry
// over into it; the November turn adds the year's final units to each model's lifetime total.
void sellRivalModels(Game& game, RivalMonth& month) {
    Grid& models = game.modelTable(month.company);
    const SalesInputs in = salesInputs(game, month);
    const int playedCol = model::monthUnits(month.playedMonth);
    double categoryFactor = 0;
    for (int row = 1, rows = models.rows(); row < rows; ++row) {
        updateCategoryFactor(models, row, month.profile.categoryFactors, categoryFactor);
        float r = game.random.next();
        models.setNumber(row, playedCol, modelUnits(models, row, categoryFactor, 1 - 0.2 * r, in));
        bookModelYear(models, row, in);
    }
    month.lastCategoryFactor = categoryFactor;
}

void limitToCapacity(Game& game, RivalMonth& month) {
    Grid& models = game.modelTable(month.company);
    const int playedCol = model::monthUnits(month.playedMonth);
    month.monthDemandUnits = 0;
    for (int row = 1; row < models.rows(); ++row) month.monthDemandUnits += models.number(row, playedCol);
    if (month.monthDemandUnits >= monthCapacity(game, month)) {
        if (month.profile.capacityInterestCharge) {
            Grid& s = game.sheet;
            s.setNumber(sheet::InterestPaidYtd, month.col,
                        s.number(sheet::InterestPaidYtd, month.col) + *month.profile.capacityInterestCharge);
        }
        // A factory without capacity, or a month without demand, has no share to give: it builds nothing.
        double capacity = game.sheet.number(sheet::ProductionCapacity, month.col);
        double share = capacity > 0 && month.monthDemandUnits > 0 ? (capacity / 12 * 10000) / month.monthDemandUnits : 0;
        const SalesInputs in = salesInputs(game, month);
        double categoryFactor = month.lastCategoryFactor;
        for (int row = 1, rows = models.rows(); row < rows; ++row) {
            updateCategoryFactor(models, row, month.profile.capacityCategoryFactors, categoryFactor);
            models.setNumber(row, playedCol, modelUnits(models, row, categoryFactor, share, in));
            bookModelYear(models, row, in);
        }
    }
    if (month.currentMonth == 12) addYearToLifetimeUnits(models);
}

void ageRivalModels(Game& game, const RivalMonth& month) {
    Grid& models = game.modelTable(month.company);
    for (int row = 1; row < models.rows(); ++row)
        models.setNumber(row, model::Freshness, models.number(row, model::Freshness) * FreshnessKept);
}

}  // namespace gh
