/*
 * Scores each company at the end of the period, ranks all of them, and adds the player's result to
 * the all-time ranking. companyScore reads the company's sheet column and the panel's year number.
 * periodStandings fills one grid row per company, sorts the rows by score and then numbers the
 * places. endOfPeriod builds the standings first, because the player's score text becomes the
 * ranking entry.
 */
#include "lifecycle/period_end.h"

#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "lifecycle/new_game.h"
#include "lifecycle/ranking.h"
#include "world/sheet.h"

namespace gh {
namespace {

// The years played. The period ends in year GameYears + 1, so it is at least 1 there; a game
// scored before its first turn counts one year rather than dividing by zero.
double yearsPlayed(const Game& game) {
    double years = parseCellNumber(game.panel.yearNumber).value_or(1.0);
    return years < 1 ? 1.0 : years;
}

}  // namespace

int difficultyLevel(const Game& game) {
    return difficultyLevel(game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol));
}

double companyScore(const Game& game, int company) {
    const int column = valueColumn(company);
    const double netProfit = game.sheet.number(sheet::NetProfitYtd, column);
    const double capital = game.sheet.number(sheet::Capital, column);
    const double cumulativeRoa = game.sheet.number(sheet::CumulativeRoa, column);
    const double years = yearsPlayed(game);
    // For example, with D 3, net profit 100, capital 3000, cumulative ROA 25 and 2 years: 3 × (500
    // + 3000) / 10 / 2 = 525, plus 25 / 2 × 10 = 125, gives 650.
    return difficultyLevel(game) * Floor((netProfit * 5 + capital) / 10 / years) + Floor(cumulativeRoa / years * 10);
}

std::string placeText(int place) { return std::to_string(place) + "位"; }

PeriodStandings periodStandings(const Game& game) {
    PeriodStandings result{Grid(standings::Rows, standings::Cols), {}, {}};
    Grid& grid = result.standings;
    grid.setText(0, standings::Place, "順位");
    grid.setText(0, standings::CompanyName, "会社名");
    grid.setText(0, standings::Score, "得点");
    for (int company = 1; company <= CompanyCount; ++company) {
        grid.setText(company, standings::CompanyName, game.sheet.text(sheet::CompanyName, valueColumn(company)));
        grid.setNumber(company, standings::Score, companyScore(game, company));
    }
    result.playerScore = grid.text(PlayerCompany, standings::Score);
    grid.sortByColumn(standings::Score, SortOrder::NumericDescending);

    const std::string& playerName = game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany));
    for (int place = 1; place <= CompanyCount; ++place) {
        grid.setText(place, standings::Place, placeText(place));
        // After the sort the player's row is found by name. If another company has the same name,
        // a later place overwrites an earlier one.
        if (grid.text(place, standings::CompanyName) == playerName) result.playerPlace = placeText(place);
    }
    return result;
}

EndOfPeriodResult endOfPeriod(const Game& game, const std::filesystem::path& rankingFolder,
                              const std::string& playedAt) {
    EndOfPeriodResult result{periodStandings(game), {}, {}};
    RankingUpdate update = appendRankingEntry(rankingFolder, rankingEntry(game, result.period.playerScore, playedAt));
    result.ranking = std::move(update.ranking);
    result.rankingNotice = std::move(update.notice);
    return result;
}

}  // namespace gh
