#include "rivals/profiles.h"

#include <stdexcept>
#include <string>

namespace gh {

namespace {

constexpr CategoryFactors with(CategoryFactors factors, int category, double factor) {
    factors[category] = factor;
    return factors;
}

constexpr int Luxury = 1, HeavyTruck = 4, LightTruck = 5;
// Most rivals weigh the categories as the market does.
constexpr CategoryFactors marketFactors() {
    CategoryFactors factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) factors[i] = MarketCategoryShares[i].factor;
    return factors;
}

constexpr CategoryFactors Base = marketFactors();
constexpr CategoryFactors TruckMaker = with(with(Base, HeavyTruck, 0.15), LightTruck, 0.6);
constexpr CategoryFactors LuxuryMaker = with(Base, Luxury, 0.5);
constexpr auto Draw = NewModelCategoryRule::Draw;

// clang-format off
const std::array<RivalProfile, 11> Profiles{{
    // ＡＭ: pays interest on its strained factory, and its heavy trucks sell a little better when rationed.
    {.company = 2, .postMap = {1, 3, 2, 4, 5, 6}, .categoryFactors = Base,
     .capacityCategoryFactors = with(Base, HeavyTruck, 0.15), .capacityInterestCharge = 2,
     .networkThreshold = 1.0, .brandAddend = 10, .researchFactor = 1, .f1BudgetFactor = 1,
     .borrowingProfitFactor = 4, .newModelChance = 0.2f, .newModelCategoryRule = Draw,
     .newModelNameFirstStage = FirstNameStage::Tested},
    // テクノ研: the ablest person leads technology; research is weighted up.
    {.company = 3, .postMap = {2, 4, 3, 1, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0, .brandAddend = 30, .researchFactor = 1.5,
     .f1BudgetFactor = 1, .borrowingProfitFactor = 5, .newModelChance = 0.2f, .newModelCategoryRule = Draw,
     .newModelNameFirstStage = FirstNameStage::Tested},
    // たくさん: launches more models than anyone.
    {.company = 4, .postMap = {1, 3, 2, 4, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0, .brandAddend = 50, .researchFactor = 1,
     .f1BudgetFactor = 1, .borrowingProfitFactor = 5, .newModelChance = 0.3f, .newModelCategoryRule = Draw,
     .newModelNameFirstStage = FirstNameStage::Tested},
    // ショップー: expands its sales network early.
    {.company = 5, .postMap = {1, 3, 2, 4, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.4, .brandAddend = 20, .researchFactor = 1,
     .f1BudgetFactor = 1, .borrowingProfitFactor = 5, .newModelChance = 0.2f, .newModelCategoryRule = Draw,
     .newModelNameFirstStage = FirstNameStage::Tested},
    // フォーミュ: a racing company; its racing team gets double funds and the fifth-ranked manager.
    {.company = 6, .postMap = {2, 4, 1, 3, 6, 5}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0, .brandAddend = 40, .researchFactor = 1,
     .f1BudgetFactor = 2, .borrowingProfitFactor = 5, .newModelChance = 0.2f, .newModelCategoryRule = Draw,
     .newModelNameFirstStage = FirstNameStage::Tested},
    // ポジット: spends on everything and expands.
    {.company = 7, .postMap = {2, 3, 1, 4, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.3, .brandAddend = 60, .researchFactor = 1.5,
     .f1BudgetFactor = 2, .borrowingProfitFactor = 5, .newModelChance = 0.28f, .newModelCategoryRule = Draw},
    // ネガチブ: spends little and expands late.
    {.company = 8, .postMap = {2, 3, 1, 4, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 0.85, .brandAddend = 10, .researchFactor = 0.75,
     .f1BudgetFactor = 0.5, .borrowingProfitFactor = 5, .newModelChance = 0.15f, .newModelCategoryRule = Draw},
    // ブランド―: the brand budget above all.
    {.company = 9, .postMap = {2, 1, 3, 4, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0, .brandAddend = 70, .researchFactor = 1,
     .f1BudgetFactor = 1, .borrowingProfitFactor = 5, .newModelChance = 0.2f, .newModelCategoryRule = Draw},
    // アドオート
    {.company = 10, .postMap = {2, 3, 1, 4, 5, 6}, .categoryFactors = Base, .capacityCategoryFactors = Base,
     .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0, .brandAddend = 50, .researchFactor = 1,
     .f1BudgetFactor = 1, .borrowingProfitFactor = 5, .newModelChance = 0.2f, .newModelCategoryRule = Draw},
    // トラックス: builds only trucks, and its trucks sell better than others'.
    {.company = 11, .postMap = {1, 2, 3, 4, 5, 6}, .categoryFactors = TruckMaker,
     .capacityCategoryFactors = TruckMaker, .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0,
     .brandAddend = 10, .researchFactor = 1, .f1BudgetFactor = 1, .borrowingProfitFactor = 5,
     .newModelChance = 0.2f, .newModelCategoryRule = NewModelCategoryRule::TruckChoice},
    // 高級社: builds only luxury cars, and they sell better than others'.
    {.company = 12, .postMap = {1, 2, 3, 4, 5, 6}, .categoryFactors = LuxuryMaker,
     .capacityCategoryFactors = LuxuryMaker, .capacityInterestCharge = std::nullopt, .networkThreshold = 1.0,
     .brandAddend = 60, .researchFactor = 1, .f1BudgetFactor = 1, .borrowingProfitFactor = 5,
     .newModelChance = 0.2f, .newModelCategoryRule = NewModelCategoryRule::FixedLuxury},
}};
// clang-format on

}  // namespace

const RivalProfile& rivalProfile(int company) {
    if (company < 2 || company > 12) throw std::out_of_range("no rival profile for company " + std::to_string(company));
    return Profiles[company - 2];
}

}  // namespace gh
