#pragma once
// The end of the period: every company's score, the standings and the player's place, and the
// player's entry in the all-time ranking.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/grid.h"

namespace gh {

struct Game;

// The standings window's grid: row 0 the headers, rows 1 to 12 the companies, best score first.
namespace standings {
constexpr int Rows = 13, Cols = 3;
constexpr int Place = 0, CompanyName = 1, Score = 2;
}  // namespace standings

inline constexpr std::string_view PeriodOverMessage = "期間が過ぎました。";
inline constexpr std::string_view BankruptcyCaption = "倒産";
inline constexpr std::string_view BankruptcyMessage = "倒産しました。";

// The difficulty level the game is scored by, 1 to 5 ("" counts as 4).
int difficultyLevel(const Game& game);

// Score = D x Floor((NetProfitYtd x 5 + Capital) / 10 / Y) + Floor(CumulativeRoa / Y x 10), with D
// the difficulty level and Y the year number; a whole number, possibly negative.
double companyScore(const Game& game, int company);

// A place as the windows show it: 3 -> "3位".
std::string placeText(int place);

struct PeriodStandings {
    Grid standings;           // standings::Rows x standings::Cols
    std::string playerScore;  // the player's score as text
    std::string playerPlace;  // the player's place, e.g. "3位"
};

// The twelve companies ranked by score, highest first; companies with equal scores keep the
// company order. The player's place is the last row that carries the player's company name.
PeriodStandings periodStandings(const Game& game);

struct EndOfPeriodResult {
    PeriodStandings period;
    Grid ranking;               // the all-time ranking with the new entry (ranking.h)
    std::string rankingNotice;  // what the player should know about the ranking file, or ""
};

// Everything the end-of-period window shows, computed once per showing: the standings, and the
// all-time ranking after the player's entry (dated playedAt) was added to the ranking file kept in
// rankingFolder. A ranking file that cannot be read or written never stops the standings.
EndOfPeriodResult endOfPeriod(const Game& game, const std::filesystem::path& rankingFolder,
                              const std::string& playedAt);

}  // namespace gh
