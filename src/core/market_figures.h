#pragma once
// Cells of the main window's market-figure table (4 x 2). Rows 0 and 1 hold the month's market
// totals and factors, written by the monthly steps; row 2 and 3 hold the new game's choices.
namespace gh::figures {
constexpr int Rows = 4, Cols = 2;
constexpr int GameYearsRow = 2, GameYearsCol = 0;
constexpr int MarketSizeRow = 3, MarketSizeCol = 0;
constexpr int PlayerCompanyNameRow = 3, PlayerCompanyNameCol = 1;
// The cars all twelve companies sold in the last twelve months, written by the turn.
constexpr int MarketTotalRow = 2, MarketTotalCol = 1;
// The world's month: how far the month's cars exceed the saturation point, the cars of the month,
// the demand factor and the unlimited demand estimate it came from. Recorded for the player; no
// rule reads them back.
constexpr int SaturationFactorRow = 0, SaturationFactorCol = 0;
constexpr int MonthUnitsTotalRow = 0, MonthUnitsTotalCol = 1;
constexpr int DemandFactorRow = 1, DemandFactorCol = 0;
constexpr int AggregateDemandRow = 1, AggregateDemandCol = 1;
}  // namespace gh::figures
