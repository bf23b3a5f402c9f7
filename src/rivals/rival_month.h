#pragma once
// The phases of one rival's month, in the order rivalMonthStep runs them, and the values one phase
// hands to a later one. Nothing lasts between months except what the tables hold.
#include <string>

#include "core/game.h"
#include "rivals/profiles.h"

namespace gh {

// The company-wide update of every company's departments; runs before company 2's own month.
void attributeEvolution(Game& game);

// One run of a rival's month: the company, its profile, the calendar and what earlier phases found.
struct RivalMonth {
    int company;
    int col;  // the company's value column
    const RivalProfile& profile;
    int playedMonth;
    int currentMonth;
    int year;
    double scaleMerit = 1;        // material discount of a large maker
    double techAverage = 0;       // the market's technology level
    double networkRatio = 0;      // how well stores and salespeople cover last year's cars, at most 1.5
    double monthDemandUnits = 0;  // the month's first-pass units of every model
    double lastCategoryFactor = 0;  // the category factor the first pass ended with
};

RivalMonth beginRivalMonth(const Game& game, int company);

// Sales: units of every model, the capacity limit, and the models' ageing.
void sellRivalModels(Game& game, RivalMonth& month);
void limitToCapacity(Game& game, RivalMonth& month);
void ageRivalModels(Game& game, const RivalMonth& month);

// Growth, the month's accounts and the year's closing.
void growRival(Game& game, const RivalMonth& month);
void keepRivalAccounts(Game& game, const RivalMonth& month);
void closeRivalYear(Game& game, const RivalMonth& month);

// Managers, budgets and loans.
void assignRivalPosts(Game& game, const RivalMonth& month);
void setRivalBudgets(Game& game, const RivalMonth& month);

// Old models renewed, and perhaps one new model.
void changeOldModels(Game& game, const RivalMonth& month);
void launchNewModel(Game& game, const RivalMonth& month);

}  // namespace gh
