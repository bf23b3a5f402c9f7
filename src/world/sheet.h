#pragma once
#include <array>

// Rows and columns of the company sheet. Company i (1 = the player) owns value column 2i - 1 and
// text column 2i; rows are addressed by number because several header texts repeat.
namespace gh {

constexpr int CompanyCount = 12;
constexpr int PlayerCompany = 1;
// Company 1's name until the new-game dialog writes the player's choice (the misspelling is the game's).
constexpr char PlaceholderCompanyName[] = "Campany";

inline constexpr int valueColumn(int company) { return 2 * company - 1; }
inline constexpr int textColumn(int company) { return 2 * company; }

namespace sheet {
constexpr int Rows = 100;
constexpr int Cols = 26;
constexpr int SpareColumn = 25;

constexpr int CompanyName = 0;  // value column
// Departments (rows 1 to 34)
constexpr int StoreCount = 1;
constexpr int SalespersonCount = 2;
constexpr int StoreExpense = 3;
constexpr int SalespersonAbility = 4;
constexpr int SalesManagerName = 5;  // text column
constexpr int SalesManagerAbility = 6;
constexpr int BrandExpense = 7;
constexpr int BrandPower = 8;
constexpr int BrandManagerName = 9;  // text column
constexpr int BrandManagerAbility = 10;
constexpr int NewCarManager = 11;       // name in the text column, ability in the value column
constexpr int ModelChangeManager = 12;  // name in the text column, ability in the value column
constexpr int ProductionCapacity = 13;
constexpr int ProductionCost = 14;
constexpr int ProductionQuality = 15;
constexpr int WorkerAbility = 16;
constexpr int ProductionManagerName = 17;  // text column
constexpr int ProductionManagerAbility = 18;
constexpr int ResearchExpense = 19;  // value column; the text column holds EngineerAbility
constexpr int EngineerAbility = 19;  // text column
constexpr int EngineerCount = 20;
constexpr int TechLevel = 21;
constexpr int TechManagerName = 22;  // text column
constexpr int TechManagerAbility = 23;
constexpr int TotalDebt = 24;
constexpr int BorrowingLimit = 25;
constexpr int InterestRate = 26;
constexpr int OfficialDiscountRate = 27;
constexpr int FinanceManagerName = 28;  // text column
constexpr int FinanceManagerAbility = 29;
constexpr int F1Funds = 30;
constexpr int F1EngineerCount = 31;
constexpr int F1Strength = 32;
constexpr int F1ManagerName = 33;  // text column
constexpr int F1ManagerAbility = 34;
constexpr int SpareRow = 35;
// Fiscal year to date (rows 36 to 46)
constexpr int RevenueYtd = 36;
constexpr int InterestIncomeYtd = 37;
constexpr int TotalIncomeYtd = 38;
constexpr int MaterialCostYtd = 39;
constexpr int ExpensesYtd = 40;
constexpr int InterestPaidYtd = 41;
constexpr int TotalSpendingYtd = 42;
constexpr int OperatingProfitYtd = 43;
constexpr int OrdinaryProfitYtd = 44;
constexpr int TaxYtd = 45;
constexpr int NetProfitYtd = 46;
// Annual cost rates (rows 47 to 54)
constexpr int AnnualPersonnelCost = 47;
constexpr int AnnualStoreCost = 48;
constexpr int AnnualBrandCost = 49;
constexpr int AnnualAdCost = 50;
constexpr int AnnualProductionCost = 51;
constexpr int AnnualTechCost = 52;
constexpr int AnnualF1Cost = 53;
constexpr int AnnualOtherCost = 54;
// Balance and key figures (rows 55 to 66)
constexpr int Assets = 55;
constexpr int Capital = 56;
constexpr int Liabilities = 57;
constexpr int ModelCount = 58;
constexpr int StaffCount = 59;
constexpr int AnnualUnitsSold = 60;
constexpr int MarketShare = 61;
constexpr int ReturnOnEquity = 62;
constexpr int ReturnOnAssets = 63;
constexpr int ProfitMargin = 64;
constexpr int Cash = 65;
constexpr int CumulativeRoa = 66;
// Share market: listed stock j (1 to 20) uses column j, value and text columns alike.
constexpr int SharePrice = 67;
constexpr int SharesHeld = 68;
constexpr int AveragePurchasePrice = 69;
constexpr int ListedStocks = 20;

// The six management posts a rival fills: the manager's name in the text column, his ability in the
// value column; in the order sales, brand, production, technology, finance, racing team.
struct ManagerPostRows {
    int nameRow, abilityRow;
};
inline constexpr std::array<ManagerPostRows, 6> RivalPosts{{{SalesManagerName, SalesManagerAbility},
                                                           {BrandManagerName, BrandManagerAbility},
                                                           {ProductionManagerName, ProductionManagerAbility},
                                                           {TechManagerName, TechManagerAbility},
                                                           {FinanceManagerName, FinanceManagerAbility},
                                                           {F1ManagerName, F1ManagerAbility}}};

// Game-wide values kept in text cells; "" has a meaning of its own for each.
constexpr int DifficultyCodeRow = 1, DifficultyCodeCol = 2;
constexpr int MaterialPriceIndexRow = 1, MaterialPriceIndexCol = 4;
constexpr int F1WinCountRow = 30, F1WinCountCol = 2;
constexpr int F1PointTotalRow = 31, F1PointTotalCol = 2;
}  // namespace sheet

}  // namespace gh
