#include "player/player_step.h"

#include "player/player_month.h"
#include "turn/turn_host.h"

namespace gh {

Calendar readCalendar(const Game& game) {
    return {static_cast<int>(captionNumber(game.panel.yearNumber)),
            static_cast<int>(captionNumber(game.panel.currentMonth)),
            static_cast<int>(captionNumber(game.panel.playedMonth))};
}

// The player's month runs last, so it sees the rivals' month and the market's demand of the same
// turn. Every phase runs every month; the calendar cases live inside the phases.
void playerMonthStep(Game& game, TurnHost& host) {
    const Calendar calendar = readCalendar(game);
    PlayerMonth month;

    repayLargeDebts(game);
    month.previousMonth = monthBefore(calendar.playedMonth);
    costUnitOverheads(game, month.previousMonth);
    walkSharePrices(game, calendar);

    showScaleMerit(game, month);
    setDifficultyMultipliers(game, month);
    measureMarketReach(game, calendar, month);
    sellModels(game, calendar, month);

    contactTalent(game);
    moveDepartments(game, calendar);
    updateShownInterestRate(game);
    walkOfficialDiscountRate(game);
    completeDevelopments(game);

    ageModels(game);
    adviseModelChanges(game);
    updatePlayerStatement(game, calendar, month);
    keepAccounts(game, calendar, month);

    runAutomaticManagement(game, host, month);
}

}  // namespace gh
