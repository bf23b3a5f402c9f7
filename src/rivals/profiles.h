#pragma once
// What makes one computer company play differently from another. Every rival runs the same monthly
// step; the numbers below are the only things that differ between them, one record per company.
#include <array>
#include <optional>

#include "actions/model_names.h"
#include "world/category_shares.h"

namespace gh {

// A factor for each car category, in the order of the market's category shares.
using CategoryFactors = std::array<double, MarketCategoryShares.size()>;

// How the row of the category draw table (category and base price) of a new model is chosen.
enum class NewModelCategoryRule {
    Draw,         // one draw over rows 0 to 22
    TruckChoice,  // one draw: the heavy-truck row above 0.75, else the light-truck row
    FixedLuxury,  // the luxury row, without a draw
};

struct RivalProfile {
    int company;
    // Staff-list rows (1 to 6) whose persons hold the posts sales, brand, production, technology,
    // finance and racing team. The lists are kept sorted by ability, so a row is a rank.
    std::array<int, 6> postMap;
    CategoryFactors categoryFactors;          // the month's first sales pass
    CategoryFactors capacityCategoryFactors;  // the recompute of a capacity-limited month
    std::optional<double> capacityInterestCharge;  // 億円 booked as interest in a capacity-limited month
    double networkThreshold;       // below this network ratio, stores and salespeople are added
    double brandAddend;            // BrandExpense = Floor(BrandPower^2 / 10 + addend)
    double researchFactor;         // scales the research budget and the engineers
    double f1BudgetFactor;         // scales the racing team's funds and engineers
    double borrowingProfitFactor;  // weight of the operating profit in the yearly borrowing limit
    float newModelChance;          // a month's chance of a new model once staff and year allow it
    NewModelCategoryRule newModelCategoryRule;
    // Whether a new model's name draws the test of its first stage; companies 2 to 6 draw it.
    FirstNameStage newModelNameFirstStage = FirstNameStage::Untested;
};

// The profile of company 2 to 12; throws std::out_of_range for any other company.
const RivalProfile& rivalProfile(int company);

}  // namespace gh
