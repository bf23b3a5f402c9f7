#pragma once
// The all-time ranking: one entry per finished period, best score first, across every game played
// on the machine. It is kept in "ranking.dat", a file of 25-byte records: record 1 holds the row
// count (entries + 1) as a tagged 32-bit integer, then ten tagged code page 932 texts per entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/grid.h"

namespace gh {

struct Game;

namespace ranking {
constexpr int Cols = 10;
constexpr int CompanyName = 0, Score = 1, Units = 2, Share = 3, Capital = 4, F1Points = 5, F1Wins = 6,
              Difficulty = 7, Years = 8, PlayedAt = 9;
constexpr std::size_t RecordBytes = 25;
constexpr std::uint16_t IntegerTag = 3;
constexpr std::uint16_t TextTag = 8;
// 25 bytes less the tag and the length.
constexpr std::size_t MaxTextBytes = 21;
inline constexpr std::string_view FileName = "ranking.dat";
// Beside it: the lock that games ending together take turns on, and the damaged file as it was
// before the rewrite that left out what could not be read (a later one as "ranking.dat.bak.2",
// "ranking.dat.bak.3", ...).
inline constexpr std::string_view LockFileName = "ranking.dat.lock";
inline constexpr std::string_view SpareFileName = "ranking.dat.bak";
}  // namespace ranking

// The ten fields of one entry, as the cells and labels they come from hold them.
using RankingEntry = std::array<std::string, ranking::Cols>;

// The ranking grid with its header row alone: "社名", "得点", ... "日時".
Grid emptyRanking();

struct RankingRead {
    Grid ranking;
    // False when writing the ranking back would lose something the file holds.
    bool whole = true;
};

// Reads a ranking: the header row, then the entries the count in record 1 announces, as far as the
// data goes (a count that is not one: as many as the data has room for), then those the data holds
// past a count that is too small. A record that cannot be read (a wrong tag, a text too long or not
// code page 932, the end of the data) leaves its field empty; an entry none of whose fields can be
// read is left out. Nothing is allocated for entries that are not there.
RankingRead readRankingFile(std::istream& in);
// The ranking of readRankingFile alone.
Grid readRanking(std::istream& in);
// Writes every row below the header: record 1 the row count, then ten text records per row. A text
// that does not fit its record is cut at a character boundary, so the file always reads back.
void writeRanking(std::ostream& out, const Grid& ranking);

// The player's entry for the period just ended.
RankingEntry rankingEntry(const Game& game, const std::string& playerScore, const std::string& playedAt);

struct RankingUpdate {
    Grid ranking;        // as the window shows it, whether or not the file could be read or written
    std::string notice;  // what the player should know about the file; empty when there is nothing
};

// The ranking step of the end of the period: reads "ranking.dat" of the folder, adds the entry,
// sorts by score (highest first) and writes the file back through a temporary file of its own and
// a rename, so a failed write leaves the earlier file whole. Games ending together take turns on
// a lock ("ranking.dat.lock": a regular file under that very name, never a link, which needs only
// to be readable). A file that is not read whole is kept as "ranking.dat.bak", or under the next
// free "ranking.dat.bak.N", once its rewrite is written and before it takes the file's place (if
// the copy cannot be made, the file is not rewritten); a link is followed to the file it names;
// anything but a regular file is neither read nor replaced. The notice tells, after the fact,
// every time the entry is not kept and every copy that is made.
RankingUpdate appendRankingEntry(const std::filesystem::path& folder, const RankingEntry& entry);

// The local date and time as a ranking entry stores it: "2024/05/01 21:07:45".
std::string playedAtNow();

}  // namespace gh
