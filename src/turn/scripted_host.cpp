#include "turn/scripted_host.h"

#include "core/game.h"
#include "lifecycle/ranking.h"
#include "report/report_fill.h"

namespace gh {
namespace {
ScriptedTurnHost::Showing calendarOf(const Game& game) { return {game.panel.yearNumber, game.panel.currentMonth}; }
}  // namespace

bool ScriptedTurnHost::askYesNo(const std::string& message) {
    questions.push_back(message);
    return answer;
}
void ScriptedTurnHost::notify(const std::string& message) { notices.push_back(message); }
// The showing's fills run here as in the window, so a headless game takes the same draws.
void ScriptedTurnHost::showReport(Game& game) {
    reports.push_back(calendarOf(game));
    fillReport(game);
}
EndOfPeriodChoice ScriptedTurnHost::showEndOfPeriod(Game& game) {
    endsOfPeriod.push_back(calendarOf(game));
    if (rankingFolder) periodResults.push_back(endOfPeriod(game, *rankingFolder, playedAtNow()));
    return endOfPeriodChoice;
}
void ScriptedTurnHost::showBankruptcy(Game& game) { bankruptcies.push_back(calendarOf(game)); }

}  // namespace gh
