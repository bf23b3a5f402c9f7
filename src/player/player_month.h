#pragma once
// The phases of the player's month, in the order playerMonthStep runs them. Each takes the game and
// the values that earlier phases of the same month handed on; nothing lasts from one month to the
// next except what the tables and the panel hold.
#include <array>
#include <string>

#include "core/game.h"
#include "core/numtext.h"

namespace gh {

class TurnHost;

// Values computed once in a month and read by later phases of the same month.
struct PlayerMonth {
    int previousMonth = 0;                      // the month before the played one
    double scaleMerit = 0;                      // the player's volume discount on material
    double difficultySalesMultiplier = 0;
    double difficultyMaterialMultiplier = 0;
    double techAverage = 0;                     // the market's technology level
    double networkRatio = 0;                    // the player's stores and salespeople per car sold
};

// The calendar as the panel shows it after this turn's advance.
struct Calendar {
    int year;
    int currentMonth;  // the month to be played next
    int playedMonth;   // the month this turn plays
};
Calendar readCalendar(const Game& game);

// Market-wide rules that run for every company before the player's own month.
void repayLargeDebts(Game& game);
int monthBefore(int month);
void costUnitOverheads(Game& game, int previousMonth);
void walkSharePrices(Game& game, const Calendar& calendar);

// Sales and production.
// What one pass of the sales formula needs besides the model row itself; the rivals' months sell
// by the same formula.
struct SalesInputs {
    double priceReference, salesMultiplier, demand, networkRatio, techLevel, techAverage, staffQuality;
    double materialIndex, scaleMerit;
};
// The month's units of one model with the given category factor and chance (or capacity share).
double modelUnits(const Grid& models, int row, double categoryFactor, double chance, const SalesInputs& in);
// The model's annual units, revenue and profit from its twelve months.
void bookModelYear(Grid& models, int row, const SalesInputs& in);
// The November turn adds each model's last twelve months to its lifetime units.
void addYearToLifetimeUnits(Grid& models);
double scaleMeritFor(double annualUnitsSold);
void showScaleMerit(Game& game, PlayerMonth& month);
void setDifficultyMultipliers(const Game& game, PlayerMonth& month);
void measureMarketReach(Game& game, const Calendar& calendar, PlayerMonth& month);
void sellModels(Game& game, const Calendar& calendar, const PlayerMonth& month);

// Talent, departments, developments.
void contactTalent(Game& game);
void moveDepartments(Game& game, const Calendar& calendar);
void updateShownInterestRate(Game& game);
void walkOfficialDiscountRate(Game& game);
void completeDevelopments(Game& game);

// Models age, the statement and the accounts.
void ageModels(Game& game);
void adviseModelChanges(Game& game);
void updatePlayerStatement(Game& game, const Calendar& calendar, const PlayerMonth& month);
void keepAccounts(Game& game, const Calendar& calendar, const PlayerMonth& month);

// Automatic management: each department acts only when its switch is on.
void runAutomaticManagement(Game& game, TurnHost& host, const PlayerMonth& month);

// Shared by the statement and the accounts, which book the same month in two places.
int modelsOnSale(const Game& game);
double monthRevenue(const Grid& models, int row, int playedMonth);  // 億円, truncated
double monthlyInterest(double amount, double ratePercent);          // 億円, truncated
// The player's eight annual cost rates (personnel, stores, brand, advertising, production,
// technology, league, other) as the texts both places write.
std::array<std::string, 8> annualCostRates(const Game& game);
// The month's charge of those rates, Floor(sum / 12).
double monthlyCharge(const std::array<std::string, 8>& rates);

}  // namespace gh
