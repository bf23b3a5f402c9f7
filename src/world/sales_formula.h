#pragma once
// The part of the monthly sales formula that every company's sales and the market's demand
// estimate share: from the network's reach to the staff's quality. Each caller forms its own head
// (price, category, its chance and factors) and hands it on; the product continues left to right
// in this order, since the truncation of the result depends on it.
#include "core/grid.h"
#include "core/mathutil.h"
#include "world/model_table.h"

namespace gh {

struct SalesReach {
    double networkRatio, techLevel, techAverage;
    double staffQuality;  // salesperson ability + (production quality + brand power)
};

// `head` already holds Sqr(price reference / price) times the caller's factors; `price` is above 0
// and the reach's techAverage is not 0.
inline double salesFormulaTail(double head, const Grid& models, int row, double price, const SalesReach& reach) {
    double x = head;
    x *= reach.networkRatio;
    x *= reach.techLevel;
    x /= reach.techAverage;
    x *= models.number(row, model::Popularity);
    x *= SafeSqrt(SafeSqrt(models.number(row, model::AdBudget) + 1));
    x *= models.number(row, model::Freshness);
    x *= models.number(row, model::UnitCost);
    x /= price;
    x *= reach.staffQuality;
    return x;
}

}  // namespace gh
