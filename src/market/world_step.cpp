#include "market/world_step.h"

#include "actions/model_filter.h"
#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "market/world_phases.h"
#include "turn/turn_host.h"
#include "world/league.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

constexpr double CrisisCashLevel = -5000;  // 億円: cash at or below this gets a loan
constexpr double CrisisLoanAmount = 5000;
constexpr double NegativeRateReplacement = 10;  // percent
constexpr int LeagueAwardFromYear = 4;
constexpr int LeagueAwardMonth = 11;  // the season's races are over
constexpr double PointsPerBrandPoint = 80;

double leagueAward(Grid& season, int team) {
    if (season.isEmpty(season::SeasonTotal, team)) season.setText(season::SeasonTotal, team, "1");
    return Floor((season.number(season::SeasonTotal, team) + 1) / PointsPerBrandPoint);
}

}  // namespace

// A rival deep in the red borrows once a turn, whatever its borrowing limit. The player is left
// out: his sheet column is a working copy whose debt his accounts read, so a loan booked there would
// charge him interest on money he never got. His own shortfall is met at the end of the turn.
void crisisLoans(Game& game) {
    Grid& s = game.sheet;
    for (int company = PlayerCompany + 1; company <= CompanyCount; ++company) {
        const int c = valueColumn(company);
        if (s.number(sheet::Cash, c) > CrisisCashLevel) continue;
        for (int row : {sheet::Cash, sheet::Liabilities, sheet::TotalDebt})
            s.setNumber(row, c, s.number(row, c) + CrisisLoanAmount);
    }
}

// A rate of exactly 0 is a rate; only a negative one is replaced.
void floorInterestRates(Game& game) {
    Grid& s = game.sheet;
    for (int company = 1; company <= CompanyCount; ++company)
        if (s.number(sheet::InterestRate, valueColumn(company)) < 0)
            s.setNumber(sheet::InterestRate, valueColumn(company), NegativeRateReplacement);
}

// After the season every team's points become brand power, one point for each full 80 (counting
// one more). The player's award goes to the panel, which the sheet copies next turn, and is told;
// the sheet cell gets it too, so it counts once either way.
void awardLeagueBrand(Game& game, int year, int currentMonth) {
    if (year < LeagueAwardFromYear || currentMonth != LeagueAwardMonth) return;
    ensureLeagueTables(game);
    Grid& season = game.f1Season;
    const double playerAward = leagueAward(season, PlayerCompany);
    game.panel.brandPower = cellText(captionNumber(game.panel.brandPower) + playerAward);
    if (playerAward != 0)
        game.logColored("Ｆ１での活躍により" + cellText(playerAward) + "ポイント、ブランド力が上がりました。");
    for (int team = 1; team <= CompanyCount; ++team) {
        const double award = leagueAward(season, team);
        game.sheet.setNumber(sheet::BrandPower, valueColumn(team), game.sheet.number(sheet::BrandPower, valueColumn(team)) + award);
    }
}

// Runs after every rival's month and before the player's, so it sees the rivals' month just played
// and the player's as the previous turn left it.
void worldMonthStep(Game& game, TurnHost& host) {
    const int year = static_cast<int>(captionNumber(game.panel.yearNumber));
    const int currentMonth = static_cast<int>(captionNumber(game.panel.currentMonth));
    const int playedMonth = static_cast<int>(captionNumber(game.panel.playedMonth));

    applyModelFilter(game);
    crisisLoans(game);
    floorInterestRates(game);
    awardLeagueBrand(game, year, currentMonth);
    sortStaffByAbility(game);
    setRivalAdBudgets(game);
    updateMarketDemand(game, playedMonth);
    trimCapacities(game);
    trimNetworks(game);
    markFailures(game);
    handleWeakRivals(game, host, currentMonth);
    advisePlayer(game, year);
}

}  // namespace gh
