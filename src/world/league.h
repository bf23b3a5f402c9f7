#pragma once
// Columns of the racing league's tables. Team t is company t; row t of the team table holds team t
// whenever no sort is in progress; team t owns cars 2t-1 and 2t of each race table.
namespace gh {

namespace team {
constexpr int Rows = 13;
constexpr int Cols = 5;
constexpr int TeamName = 0;
constexpr int F1Power = 1;
constexpr int F1Strength = 2;
constexpr int TeamSpare = 3;
constexpr int TeamNumber = 4;
}  // namespace team

namespace race {
constexpr int Rows = 25;
constexpr int Cols = 4;
constexpr int TeamName = 0;
constexpr int RaceScore = 1;
constexpr int TeamNumber = 2;
constexpr int RacePoints = 3;
}  // namespace race

namespace season {
constexpr int Rows = 18;
constexpr int Cols = 13;
constexpr int Races = 16;
constexpr int SeasonTotal = 17;  // row
}  // namespace season

}  // namespace gh
