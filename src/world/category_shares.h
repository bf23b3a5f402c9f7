#pragma once
// The share of the market each car category reaches, as the player's sales and the market's demand
// estimate count it (the rivals' own formulas have factors of their own).
#include <array>
#include <string_view>

namespace gh {

struct CategoryShare {
    std::string_view category;
    double factor;
};
inline constexpr std::array<CategoryShare, 6> MarketCategoryShares{{{"普通車", 1},
                                                                    {"高級車", 0.35},
                                                                    {"軽自動車", 1},
                                                                    {"スポーツカー", 0.25},
                                                                    {"大型トラック", 0.1},
                                                                    {"小型トラック", 0.4}}};

// A category outside the six keeps the factor of the model examined before it (nothing for the
// first), so the factor is carried, not reset, from one model to the next.
inline void carryCategoryFactor(std::string_view category, double& factor) {
    for (const CategoryShare& share : MarketCategoryShares)
        if (category == share.category) factor = share.factor;
}

}  // namespace gh
