// The eleven rivals differ only by their profiles; these are the values that make each one itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "rivals/profiles.h"

using namespace gh;

namespace {
constexpr CategoryFactors Base{1, 0.35, 1, 0.25, 0.1, 0.4};
}

// Every company from 2 to 12 must return its own record with exactly these values; EXPECT_EQ
// compares doubles and floats exactly, so a profile value such as 0.85 or 0.28f must equal that
// literal, not just come near it.
TEST(RivalProfiles, EveryRivalHasItsOwnRecord) {
    struct Case {
        int company;
        std::array<int, 6> postMap;
        double brandAddend, researchFactor, f1BudgetFactor, networkThreshold, borrowingProfitFactor;
        float newModelChance;
    };
    const Case cases[] = {
        {2, {1, 3, 2, 4, 5, 6}, 10, 1, 1, 1.0, 4, 0.2f},  {3, {2, 4, 3, 1, 5, 6}, 30, 1.5, 1, 1.0, 5, 0.2f},
        {4, {1, 3, 2, 4, 5, 6}, 50, 1, 1, 1.0, 5, 0.3f},  {5, {1, 3, 2, 4, 5, 6}, 20, 1, 1, 1.4, 5, 0.2f},
        {6, {2, 4, 1, 3, 6, 5}, 40, 1, 2, 1.0, 5, 0.2f},  {7, {2, 3, 1, 4, 5, 6}, 60, 1.5, 2, 1.3, 5, 0.28f},
        {8, {2, 3, 1, 4, 5, 6}, 10, 0.75, 0.5, 0.85, 5, 0.15f}, {9, {2, 1, 3, 4, 5, 6}, 70, 1, 1, 1.0, 5, 0.2f},
        {10, {2, 3, 1, 4, 5, 6}, 50, 1, 1, 1.0, 5, 0.2f}, {11, {1, 2, 3, 4, 5, 6}, 10, 1, 1, 1.0, 5, 0.2f},
        {12, {1, 2, 3, 4, 5, 6}, 60, 1, 1, 1.0, 5, 0.2f},
    };
    for (const Case& c : cases) {
        const RivalProfile& p = rivalProfile(c.company);
        EXPECT_EQ(p.company, c.company);
        EXPECT_EQ(p.postMap, c.postMap) << c.company;
        // Sorting a copy must give 1 to 6, so the map is a permutation: no two posts share a staff
        // row and no row from 1 to 6 goes unused.
        std::array<int, 6> sorted = p.postMap;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 6>{1, 2, 3, 4, 5, 6})) << c.company << ": one person, one post";
        EXPECT_EQ(p.brandAddend, c.brandAddend) << c.company;
        EXPECT_EQ(p.researchFactor, c.researchFactor) << c.company;
        EXPECT_EQ(p.f1BudgetFactor, c.f1BudgetFactor) << c.company;
        EXPECT_EQ(p.networkThreshold, c.networkThreshold) << c.company;
        EXPECT_EQ(p.borrowingProfitFactor, c.borrowingProfitFactor) << c.company;
        EXPECT_EQ(p.newModelChance, c.newModelChance) << c.company;
    }
}

// Only companies 11 and 12 start from other factors (trucks change entries 4 and 5, luxury entry
// 1). Only company 2 recomputes capacity with a lower entry 4 and pays a capacity interest charge
// of 2. Only 11 and 12 leave the drawn category rule.
TEST(RivalProfiles, CategoryFactorsChargesAndCategoryRules) {
    CategoryFactors heavyRationed = Base, trucks = Base, luxury = Base;
    heavyRationed[4] = 0.15;
    trucks[4] = 0.15, trucks[5] = 0.6;
    luxury[1] = 0.5;
    for (int company = 2; company <= 12; ++company) {
        const RivalProfile& p = rivalProfile(company);
        const CategoryFactors& first = company == 11 ? trucks : company == 12 ? luxury : Base;
        const CategoryFactors& recompute = company == 2 ? heavyRationed : first;
        EXPECT_EQ(p.categoryFactors, first) << company;
        EXPECT_EQ(p.capacityCategoryFactors, recompute) << company;
        EXPECT_EQ(p.capacityInterestCharge, company == 2 ? std::optional<double>(2) : std::nullopt) << company;
        const NewModelCategoryRule rule = company == 11   ? NewModelCategoryRule::TruckChoice
                                          : company == 12 ? NewModelCategoryRule::FixedLuxury
                                                          : NewModelCategoryRule::Draw;
        EXPECT_EQ(p.newModelCategoryRule, rule) << company;
    }
    // Company 1 and anything past 12 have no profile, and the lookup throws for them.
    EXPECT_THROW(rivalProfile(1), std::out_of_range);
    EXPECT_THROW(rivalProfile(13), std::out_of_range);
}
