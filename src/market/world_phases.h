#pragma once
// The phases of the world's month, in the order worldMonthStep runs them. Each reads and writes the
// shared tables only; nothing lasts from one month to the next except what the tables hold and the
// demand factor.
#include <string>

namespace gh {

struct Game;
class TurnHost;

// Rescue and rewards.
void crisisLoans(Game& game);
void floorInterestRates(Game& game);
void awardLeagueBrand(Game& game, int year, int currentMonth);

// Staff order and the rivals' advertising.
void sortStaffByAbility(Game& game);
void setRivalAdBudgets(Game& game);
// The share of a model's yearly margin that rival `company` (2 to 12) spends on its advertising.
double adMarginShare(int company);

// The market: what the month sold, what it would sell unlimited, and the demand factor.
struct MarketDemand {
    double monthUnitsTotal = 0;  // a whole number within 32 bits
    double saturationFactor = 1;
    double aggregateDemand = 0;
    double demandFactor = 1;
};
double monthUnitsTotal(const Game& game, int playedMonth);
double saturationFactorFor(double monthUnitsTotal);
double aggregateDemand(const Game& game, int playedMonth);
double demandFactorFor(double aggregateDemand, double marketSize);
// Computes the four figures, records them in the market figures and sets game.demandFactor.
MarketDemand updateMarketDemand(Game& game, int playedMonth);

// Rivals shed what they do not use; a rival without staff fails.
void trimCapacities(Game& game);
void trimNetworks(Game& game);
void markFailures(Game& game);

// The start of a year: each weak rival is restructured or merged.
bool isFailed(const Game& game, int company);
void handleWeakRivals(Game& game, TurnHost& host, int currentMonth);
void restructure(Game& game, TurnHost& host, int company);
void staffDepartures(Game& game, TurnHost& host, int company);
// False when no company can take the rival over; the rival is then left as it was.
bool merge(Game& game, TurnHost& host, int company);

// The player's advice lines and the cap on the player's advertising.
void advisePlayer(Game& game, int year);

}  // namespace gh
