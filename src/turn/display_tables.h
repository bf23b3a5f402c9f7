#pragma once
// Rows and columns of the display tables that the turn fills: the main window's grids and the
// monthly report's grids. Readers (the main window, the filters, the report) address them by these
// names.
namespace gh {

// The all-models list and its filtered twin: one model a row from row 1.
namespace listing {
constexpr int Rows = 13;
constexpr int Cols = 15;
constexpr int ModelName = 0;
constexpr int AnnualUnits = 1;
constexpr int AnnualRevenue = 2;
constexpr int Price = 3;
constexpr int UnitCost = 4;
constexpr int UnitOverhead = 5;
constexpr int UnitTotalCost = 6;
constexpr int UnitMargin = 7;
constexpr int AnnualProfitForecast = 8;
constexpr int Popularity = 9;
constexpr int AdBudget = 10;
constexpr int Category = 11;
constexpr int Generation = 12;
constexpr int CumulativeUnits = 13;
constexpr int CompanyName = 14;
}  // namespace listing

// The company comparison: company i in row i + 1, company-sheet row j in column j.
namespace comparison {
constexpr int Rows = 14;
constexpr int Cols = 66;
constexpr int SectionRow = 0;
constexpr int RowNameRow = 1;
constexpr int LastSheetRow = 65;
inline constexpr int companyRow(int company) { return company + 1; }
}  // namespace comparison

// The league standings of the main window: column t is team t.
namespace f1standings {
constexpr int Rows = 19;
constexpr int Cols = 13;
constexpr int StrengthRow = 1;
inline constexpr int raceRow(int race) { return race + 1; }  // races 1 to 16
constexpr int TotalRow = 18;
}  // namespace f1standings

// The player's department summary: six blocks, titles in the even column, values to its right.
namespace summary {
constexpr int Rows = 7;
constexpr int Cols = 12;
}  // namespace summary

// The player's staff table (a row per staff-list row) and the all-staff list.
namespace ownstaff {
constexpr int PersonName = 0, Ability = 1, Salary = 2, Age = 3;
}
namespace allstaff {
constexpr int PersonName = 0, Ability = 1, Salary = 2, CompanyName = 3;
}

// The monthly report.
namespace units {  // units by company: company i in row i
constexpr int Rows = 13;
constexpr int Cols = 4;
constexpr int CompanyName = 0;
constexpr int MonthUnits = 1;
constexpr int VersusPreviousMonth = 2;
constexpr int VersusYearBefore = 3;
}  // namespace units

namespace raceresult {  // places 1 to 8 in rows 1 to 8; the race title in (0, 0)
constexpr int Rows = 9;
constexpr int Cols = 3;
constexpr int Place = 0;
constexpr int TeamName = 1;
constexpr int Points = 2;
constexpr int Places = 8;
}  // namespace raceresult

namespace yearend {  // company i in row i
constexpr int Rows = 13;
constexpr int Cols = 10;
constexpr int CompanyName = 0;
}  // namespace yearend

namespace topmodels {  // the month's best sellers: rank n in row n
constexpr int Rank = 0;
constexpr int ModelName = 1;
constexpr int MonthUnits = 2;
constexpr int CompanyName = 3;
constexpr int Shown = 10;
}  // namespace topmodels

namespace seasonstandings {  // the season's points, best first
constexpr int CompanyName = 0;
constexpr int Points = 1;
}  // namespace seasonstandings

namespace companydata {  // company i in row i until the player sorts
constexpr int Rows = 13;
constexpr int Cols = 8;
constexpr int CompanyName = 0;
constexpr int CompanyValue = 1;
constexpr int ProductionCostPerCar = 2;
constexpr int SalesCostPerCar = 3;
constexpr int ExpenseRatio = 4;
constexpr int MaterialRatio = 5;
constexpr int TechLevel = 6;
constexpr int BrandPower = 7;
}  // namespace companydata

namespace awardscratch {  // the awards' work table: a candidate a row from row 1
constexpr int Name = 0;
constexpr int Score = 1;
constexpr int CompanyName = 2;
}  // namespace awardscratch

// The report's five pages, in frame order.
enum class ReportPage { League = 0, BestPerson = 1, YearEnd = 2, CarOfTheYear = 3, CompanyData = 4 };

}  // namespace gh
