#pragma once
// Every limit of the game file in one place. The save refuses a game beyond them, so it never writes
// a file that the load refuses, and the load refuses a file beyond them before any table is sized;
// the months keep within them, so every game the player holds can be saved. The headers that use
// them (core/game.h, savefile/game_file.h, savefile/layout.h) make them known under the same names.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gh {

// The list box that shows the player's unassigned staff counts its items in 16 bits, and a game
// file holds no more: the list takes nobody beyond this.
constexpr std::size_t UnassignedStaffLimit = 32767;

}  // namespace gh

namespace gh::savefile {

// The bytes a text record holds after its 16-bit byte count.
constexpr std::size_t MaxTextBytes = 23;

// No figure of a played game comes anywhere near this: money is counted in 億円 and cars one by
// one, and a hundred years of every market size and difficulty, automatic or not, keep every figure
// below 1E+10. Yet it is far enough below the largest double that products of three such figures
// stay finite, so a game whose figures keep within it can play its months, and every figure within
// it has a number text that reads back. The save refuses a figure beyond it, and so does the load.
constexpr double FigureLimit = 1e100;
// The smallest magnitude a nonzero figure may have. A hundred years of every market size and
// difficulty, automatic or not, reach nothing below 1.3E-16: the freshness of a car that is never
// changed, which loses 3 % a month and would need some 250 years to come down to this bound. The
// months divide by figures, though, so a figure near the bound comes back far larger: the dearest
// found (each figure of a played game set to the bound in turn, a year of months after it) is a
// car's price, whose reciprocal's square root goes into the market's figures and makes some 1E+68
// of them, and a model's units of the month before make some 1E+46. So a game that holds a figure
// at this bound plays on within FigureLimit, where one at 1E-100 left no month playable.
constexpr double SmallestFigure = 1e-40;

// A whole number the file holds (a row count, a month, a switch, ...), with the range that both
// the save and the load allow it; `what` names it for the player.
struct CountLimit {
    std::string_view what;
    std::int64_t minimum, maximum;
};

constexpr int UnassignedMaximum = static_cast<int>(UnassignedStaffLimit);
constexpr int LevelMaximum = 10;  // an automatic department's slider runs from 0 to 10

namespace limit {
constexpr CountLimit StaffRows{"社員名簿の行数", 1, INT_MAX};
constexpr CountLimit PoolRows{"人材の人数", 0, INT_MAX};
constexpr CountLimit ModelRows{"車種表の行数", 1, INT_MAX};
// The header row and the permanent blank row come before the first project.
constexpr CountLimit QueueRows{"開発中の車の行数", 2, INT_MAX};
constexpr CountLimit Unassigned{"未配属の社員の人数", 0, UnassignedMaximum};
constexpr CountLimit Month{"月", 1, 12};
// The last year the calendar reaches. No game comes near it (a period lasts at most 29 years, and
// a century of play on is far), yet the months read the year as an int: nine digits leave room
// below the largest one. The month that would go past it is not played.
constexpr CountLimit Year{"年", 0, 999999999};
constexpr CountLimit Switch{"自動の設定", 0, 1};
constexpr CountLimit Level{"自動のレベル", 0, LevelMaximum};
// A game file is some 1.5 MB; anything far beyond is not one, and is not read into memory.
constexpr std::uint64_t FileBytes = 64 << 20;
}  // namespace limit

}  // namespace gh::savefile
