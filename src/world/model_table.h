#pragma once
// Columns of the car-model tables (one per company, one model a row from row 1) and of the
// player's development queue (projects from row 2; row 1 is a permanent blank row).
namespace gh {

namespace model {
constexpr int Cols = 30;
constexpr int ModelName = 0;
constexpr int AnnualUnits = 1;
constexpr int AnnualRevenue = 2;
constexpr int AnnualProfit = 3;
constexpr int Price = 4;
constexpr int UnitCost = 5;
constexpr int Popularity = 6;
constexpr int AdBudget = 7;
constexpr int Category = 8;
constexpr int Generation = 9;
constexpr int CumulativeUnits = 10;
constexpr int Freshness = 11;
constexpr int FirstMonthUnits = 12;  // MonthUnits of calendar month m is column 11 + m
inline constexpr int monthUnits(int month) { return 11 + month; }
constexpr int LaunchDate = 24;
constexpr int UnitOverhead = 25;
constexpr int UnitCostExact = 26;
constexpr int BaseUnitCost = 27;
constexpr int ModelSpare1 = 28;
constexpr int ModelSpare2 = 29;
constexpr int HeaderRow = 0;  // header texts in table 1 only
constexpr int FirstRow = 1;
}  // namespace model

// The player's first model until the new-game dialog names it after the company.
constexpr char PlaceholderModelName[] = "car";

namespace project {
constexpr int Cols = 6;         // the columns a project uses
constexpr int TableCols = 30;   // the queue's width; columns past ProjectManager stay empty
constexpr int BlankRow = 1;     // stays in the queue all game, matching no model and no date
constexpr int FirstRow = 2;
constexpr int ModelName = 0;
constexpr int TargetPopularity = 1;
constexpr int DevelopmentMonths = 2;
constexpr int DueYear = 3;
constexpr int DueMonth = 4;
constexpr int ProjectManager = 5;
}  // namespace project

}  // namespace gh
