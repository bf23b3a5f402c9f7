// The racing league's tables, built at their first use (and at every load) from the company sheet as
// it is then: the team names are copied then and not refreshed, so a company that fails later keeps
// its name in the league.
#include <algorithm>

#include "core/game.h"
#include "core/mathutil.h"
#include "world/league.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

// A team's opening power from its company's league budget and manager. A negative product (which
// only a damaged sheet could hold) gives no power rather than a NaN in the table.
double startingPower(const Grid& sheet, int company) {
    double ability = sheet.number(sheet::F1ManagerAbility, valueColumn(company));
    double engineers = leagueEngineers(sheet, company);
    double funds = sheet.number(sheet::F1Funds, valueColumn(company));
    return Floor(SafeSqrt((ability + 10) * (engineers * funds)));
}

void fillRaceTable(Grid& cars, const Grid& sheet) {
    for (int team = 1; team <= CompanyCount; ++team)
        for (int car : {2 * team - 1, 2 * team}) {
            cars.setText(car, race::TeamName, sheet.text(sheet::CompanyName, valueColumn(team)));
            cars.setNumber(car, race::TeamNumber, team);
        }
}

}  // namespace

double leagueEngineers(const Grid& sheet, int company) {
    const double engineers = sheet.number(sheet::F1EngineerCount, valueColumn(company));
    return company == PlayerCompany ? std::max(0.0, engineers) : engineers;
}

void writeTeamStrengths(Grid& teams) {
    teams.sortByColumn(team::F1Power, SortOrder::NumericDescending);
    // Against the top power plus one, so no team reaches 100 and an all-zero field divides by 1.
    double divisor = teams.number(1, team::F1Power) + 1;
    for (int row = 1; row <= CompanyCount; ++row) {
        double power = teams.number(row, team::F1Power);
        teams.setNumber(row, team::F1Strength, divisor > 0 ? Floor(power / divisor * 100) : 0);
    }
    teams.sortByColumn(team::TeamNumber, SortOrder::NumericAscending);
}

void ensureLeagueTables(Game& game) {
    if (game.leagueBuilt) return;
    if (!game.sheetBuilt) buildCompanySheet(game);
    const Grid& sheet = game.sheet;

    Grid teams(team::Rows, team::Cols);
    for (int t = 1; t <= CompanyCount; ++t) {
        teams.setText(t, team::TeamName, sheet.text(sheet::CompanyName, valueColumn(t)));
        teams.setNumber(t, team::TeamNumber, t);
        teams.setNumber(t, team::F1Power, startingPower(sheet, t));
    }
    writeTeamStrengths(teams);

    for (Grid& cars : game.f1Races) {
        cars = Grid(race::Rows, race::Cols);
        fillRaceTable(cars, sheet);
    }

    // Sixteen races of "0"; the season total stays empty until the league first adds it up.
    Grid points(season::Rows, season::Cols);
    for (int raceRow = 1; raceRow <= season::Races; ++raceRow)
        for (int t = 1; t <= CompanyCount; ++t) points.setText(raceRow, t, "0");

    game.f1Teams = std::move(teams);
    game.f1Season = std::move(points);
    game.leagueBuilt = true;
}

}  // namespace gh
