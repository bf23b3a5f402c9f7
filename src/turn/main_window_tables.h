#pragma once
// The main window's display tables as start-up lays them out, and the monthly report's tables as
// the report window's creation leaves them.
namespace gh {
struct Game;
// Sizes and header texts of the main window's grids (the market figures and the message log
// included). The comparison grid and the league standings take their company and row names from
// the company sheet as it stands, so the sheet must be built first.
void initMainWindowTables(Game& game);
// The monthly report's tables, made at the first turn played in a run; later calls do nothing.
void ensureReportTables(Game& game);
}  // namespace gh
