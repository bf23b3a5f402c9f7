#pragma once
// The blocks of the staff month step, in the order the step runs them, and the posts they share.
#include <array>
#include <string>

#include "core/dashboard.h"
#include "core/numtext.h"
#include "world/sheet.h"

namespace gh {
struct Game;

// A company's post in the sheet: the holder's name in the text column, his ability in the value
// column one row lower.
struct SheetPost {
    int nameRow;
    std::string Dashboard::*nameLabel;     // the player's master copy of the name
    std::string Dashboard::*abilityLabel;  // ... and of the ability
    int abilityRow() const { return nameRow + 1; }
};

// The six posts every company has, in the order retirement and growth examine them.
inline constexpr std::array<SheetPost, 6> CompanyPosts{{
    {sheet::SalesManagerName, &Dashboard::salesManagerName, &Dashboard::salesManagerAbility},
    {sheet::BrandManagerName, &Dashboard::brandManagerName, &Dashboard::brandManagerAbility},
    {sheet::ProductionManagerName, &Dashboard::productionManagerName, &Dashboard::productionManagerAbility},
    {sheet::TechManagerName, &Dashboard::techManagerName, &Dashboard::techManagerAbility},
    {sheet::FinanceManagerName, &Dashboard::financeManagerName, &Dashboard::financeManagerAbility},
    {sheet::F1ManagerName, &Dashboard::f1ManagerName, &Dashboard::f1ManagerAbility},
}};

// A post that only the player has, held on the panel alone.
struct PanelPost {
    std::string Dashboard::*nameLabel;
    std::string Dashboard::*abilityLabel;
};

inline constexpr PanelPost NewCarPost{&Dashboard::newCarManagerName, &Dashboard::newCarManagerAbility};
inline constexpr PanelPost ModelChangePost{&Dashboard::modelChangeManagerName,
                                           &Dashboard::modelChangeManagerAbility};

// The player's eight posts in the panel's order, the one the yearly growth looks a holder up in.
inline constexpr std::array<PanelPost, 8> PanelPosts{{
    {&Dashboard::salesManagerName, &Dashboard::salesManagerAbility},
    {&Dashboard::brandManagerName, &Dashboard::brandManagerAbility},
    NewCarPost,
    ModelChangePost,
    {&Dashboard::productionManagerName, &Dashboard::productionManagerAbility},
    {&Dashboard::techManagerName, &Dashboard::techManagerAbility},
    {&Dashboard::financeManagerName, &Dashboard::financeManagerAbility},
    {&Dashboard::f1ManagerName, &Dashboard::f1ManagerAbility},
}};

constexpr double RetirementAge = 65;     // a person older than this leaves
constexpr double CostDecayFactor = 0.995;  // a model's unit cost, month by month
constexpr int HiringPoolMinimum = 15;      // rivals hire only from a pool larger than this
constexpr float HiringChance = 0.3f;       // a rival's monthly chance to hire

// The yearly rules run on the turn that plays December: the calendar already shows month 1.
bool isNewYearTurn(const Game& game);

void decayProductionCosts(Game& game);
void retireStaff(Game& game);
void ageStaff(Game& game);
void fillMissingAges(Game& game);
void carrySeasonPoints(Game& game);
void growStaff(Game& game);
void appendMonthlyTip(Game& game);
void hireFromPool(Game& game);

}  // namespace gh
