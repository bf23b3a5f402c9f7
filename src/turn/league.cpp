#include <array>
#include <string>

#include "core/game.h"
#include "core/numtext.h"
#include "core/mathutil.h"
#include "turn/blocks.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "world/league.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

constexpr std::array<int, raceresult::Places> pointsByPlace = {10, 8, 6, 5, 4, 3, 2, 1};
constexpr int CarsPerRace = 2 * CompanyCount;

// Each team's power grows by the fourth root of what its company puts in; once a year, in the turn
// that plays November, the powers are compressed first so the league does not run away.
void growPowers(Game& game, double currentMonth) {
    Grid& teams = game.f1Teams;
    for (int t = 1; t <= CompanyCount; ++t) {
        double power = teams.number(t, team::F1Power);
        if (currentMonth == 12) power = Floor(SafeSqrt(power) * 10);
        float r = game.random.next();
        int col = valueColumn(t);
        double x = (game.sheet.number(sheet::F1ManagerAbility, col) + 10) *
                   (leagueEngineers(game.sheet, t) *
                    (game.sheet.number(sheet::F1Funds, col) * (1 - r * 0.3)) * 1000000);
        power = Floor(SafeSqrt(SafeSqrt(x))) + power;
        teams.setNumber(t, team::F1Power, power);
    }
}

void countPlayerWin(Game& game, const Grid& race, double currentMonth) {
    if (currentMonth < 3 || currentMonth > 10 || race.number(1, race::TeamNumber) != PlayerCompany) return;
    Grid& sheet = game.sheet;
    constexpr int row = sheet::F1WinCountRow, col = sheet::F1WinCountCol;
    if (sheet.isEmpty(row, col)) sheet.setText(row, col, "1");
    else sheet.setNumber(row, col, sheet.number(row, col) + 1);
}

// One race of 24 cars. The first race of a month scores on a fine scale, the second on squares of
// whole numbers, where ties are common. Places 1 to 8 score; seasonRow is the race's row in the
// season table, which counts only in the turns that play February to September.
void runRace(Game& game, int index, double currentMonth, double playedMonth) {
    Grid& race = game.f1Races[index];
    const Grid& teams = game.f1Teams;
    bool second = index == 1;
    race.sortByColumn(race::TeamNumber, SortOrder::NumericAscending);
    for (int t = 1; t <= CompanyCount; ++t) {
        double strength = teams.number(t, team::F1Strength);
        for (int row : {2 * t - 1, 2 * t}) {
            float r = game.random.next();
            double score = second ? Floor(strength * r) * Floor(strength * r) : Floor(strength * r * 10000);
            race.setNumber(row, race::RaceScore, score);
        }
    }
    race.sortByColumn(race::RaceScore, SortOrder::NumericDescending);
    for (int row = 1; row <= CarsPerRace; ++row)
        race.setNumber(row, race::RacePoints, row <= raceresult::Places ? pointsByPlace[row - 1] : 0);
    countPlayerWin(game, race, currentMonth);

    Grid& result = game.report.raceResults[index];
    int number = static_cast<int>(2 * (playedMonth - 2) + 1 + index);
    result.setText(0, 0, "第" + std::to_string(number) + "戦");
    for (int place = 1; place <= raceresult::Places; ++place) {
        result.setText(place, raceresult::TeamName, race.text(place, race::TeamName));
        result.setText(place, raceresult::Points, race.text(place, race::RacePoints));
    }
    race.sortByColumn(race::TeamNumber, SortOrder::NumericAscending);

    if (currentMonth > 2 && currentMonth < 11) {
        int seasonRow = static_cast<int>(2 * (currentMonth - 2) - 1 + index);
        for (int t = 1; t <= CompanyCount; ++t)
            game.f1Season.setNumber(seasonRow, t,
                                    race.number(2 * t - 1, race::RacePoints) + race.number(2 * t, race::RacePoints));
    }
}

void seasonTotals(Grid& season) {
    for (int t = 1; t <= CompanyCount; ++t) {
        double total = 0;
        for (int race = 1; race <= season::Races; ++race) {
            if (season.isEmpty(race, t)) season.setText(race, t, "0");
            total += season.number(race, t);
        }
        season.setNumber(season::SeasonTotal, t, total);
    }
}

}  // namespace

void leagueMonth(Game& game) {
    ensureLeagueTables(game);
    ensureReportTables(game);
    double currentMonth = captionNumber(game.panel.currentMonth);
    double playedMonth = captionNumber(game.panel.playedMonth);

    growPowers(game, currentMonth);
    writeTeamStrengths(game.f1Teams);
    runRace(game, 0, currentMonth, playedMonth);
    runRace(game, 1, currentMonth, playedMonth);
    seasonTotals(game.f1Season);

    game.panel.f1Strength = game.f1Teams.text(PlayerCompany, team::F1Strength);
    for (int company = 1; company <= CompanyCount; ++company)
        game.sheet.setText(sheet::F1Strength, valueColumn(company), game.f1Teams.text(company, team::F1Strength));

    // The turn that plays January starts a new season, after its totals were taken.
    if (currentMonth == 2)
        for (int race = 1; race <= season::Races; ++race)
            for (int t = 1; t <= CompanyCount; ++t) game.f1Season.setText(race, t, "0");
}

}  // namespace gh
