#pragma once
// The order of the game file, shared by the writer and the reader so the two cannot drift apart.
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dashboard.h"
#include "core/game.h"
#include "savefile/game_file.h"
#include "world/model_table.h"

namespace gh::savefile {

constexpr int SheetFirstRow = 1;
constexpr int SheetLastRow = 99;
constexpr int SheetLastColumn = 25;
constexpr int StatementRows = 8;     // rows 1 to 8
constexpr int StatementColumns = 11; // columns 1 to 11
constexpr int SettingsRows = 4;
constexpr int SettingsColumns = 2;
constexpr int Departments = 11;
constexpr int ModelTextColumnFirst = 24;  // columns 24 to 29 come in their own section
constexpr int PersonTextColumnFirst = 3;  // columns 3 and 4 likewise

// What the file may hold, for the save and the load alike (limit::StaffRows, limit::Month, ...,
// UnassignedMaximum, LevelMaximum): core/game_file_limits.h, through game_file.h.
static_assert(limit::QueueRows.minimum == project::FirstRow, "a queue holds its header and blank rows");

// Section names, as the player reads them in a message about a damaged file.
namespace section {
constexpr std::string_view SheetValues = "会社データ（数値）";
constexpr std::string_view SheetTexts = "会社データ（文字）";
constexpr std::string_view StaffCounts = "社員数";
constexpr std::string_view StaffLists = "社員名簿";
constexpr std::string_view Pool = "人材";
constexpr std::string_view ModelCounts = "車種数";
constexpr std::string_view Models = "車種";
constexpr std::string_view Queue = "開発中の車";
constexpr std::string_view Unassigned = "未配属の社員";
constexpr std::string_view Panel = "会社の状況";
constexpr std::string_view Statement = "決算";
constexpr std::string_view Settings = "市場";
constexpr std::string_view Switches = "自動の設定";
constexpr std::string_view Levels = "自動のレベル";
constexpr std::string_view ModelTexts = "車種（文字）";
constexpr std::string_view PersonTexts = "年齢";
constexpr std::string_view Season = "裏F1のポイント";
}  // namespace section

// The control that a panel record also sets, after its caption.
enum class PanelControl { None, Stores, Salespeople, Capacity, BrandFine, Research, Engineers, F1Funds, F1Engineers };

struct PanelRecord {
    std::string Dashboard::*caption;
    bool isNumber;
    PanelControl control;
};

// The forty panel captions in file order. The new-car and model-change posts are interleaved
// (records 14 to 17), and the finance labels come as debt, limit, rate, discount rate.
inline constexpr std::array<PanelRecord, 40> PanelRecords{{
    {&Dashboard::cash, true, PanelControl::None},
    {&Dashboard::currentMonth, true, PanelControl::None},
    {&Dashboard::yearNumber, true, PanelControl::None},
    {&Dashboard::storeCount, true, PanelControl::Stores},
    {&Dashboard::salespersonCount, true, PanelControl::Salespeople},
    {&Dashboard::storeExpense, true, PanelControl::None},
    {&Dashboard::salespersonAbility, true, PanelControl::None},
    {&Dashboard::salesManagerName, false, PanelControl::None},
    {&Dashboard::salesManagerAbility, true, PanelControl::None},
    {&Dashboard::brandExpense, true, PanelControl::BrandFine},
    {&Dashboard::brandPower, true, PanelControl::None},
    {&Dashboard::brandManagerName, false, PanelControl::None},
    {&Dashboard::brandManagerAbility, true, PanelControl::None},
    {&Dashboard::modelChangeManagerName, false, PanelControl::None},
    {&Dashboard::newCarManagerAbility, true, PanelControl::None},
    {&Dashboard::newCarManagerName, false, PanelControl::None},
    {&Dashboard::modelChangeManagerAbility, true, PanelControl::None},
    {&Dashboard::productionCapacity, true, PanelControl::Capacity},
    {&Dashboard::productionCost, true, PanelControl::None},
    {&Dashboard::productionQuality, true, PanelControl::None},
    {&Dashboard::workerAbility, true, PanelControl::None},
    {&Dashboard::productionManagerName, false, PanelControl::None},
    {&Dashboard::productionManagerAbility, true, PanelControl::None},
    {&Dashboard::researchExpense, true, PanelControl::Research},
    {&Dashboard::engineerAbility, true, PanelControl::None},
    {&Dashboard::engineerCount, true, PanelControl::Engineers},
    {&Dashboard::techLevel, true, PanelControl::None},
    {&Dashboard::techManagerName, false, PanelControl::None},
    {&Dashboard::techManagerAbility, true, PanelControl::None},
    {&Dashboard::totalDebt, true, PanelControl::None},
    {&Dashboard::borrowingLimit, true, PanelControl::None},
    {&Dashboard::interestRate, true, PanelControl::None},
    {&Dashboard::officialDiscountRate, true, PanelControl::None},
    {&Dashboard::financeManagerName, false, PanelControl::None},
    {&Dashboard::financeManagerAbility, true, PanelControl::None},
    {&Dashboard::f1Funds, true, PanelControl::F1Funds},
    {&Dashboard::f1EngineerCount, true, PanelControl::F1Engineers},
    {&Dashboard::f1Strength, true, PanelControl::None},
    {&Dashboard::f1ManagerName, false, PanelControl::None},
    {&Dashboard::f1ManagerAbility, true, PanelControl::None},
}};
constexpr int CurrentMonthRecord = 1;  // index into PanelRecords
constexpr int YearNumberRecord = 2;

// A cell of a table that start-up may not have laid out yet reads as the empty text.
inline const std::string& cellOrEmpty(const Grid& grid, int row, int col) {
    static const std::string empty;
    return row < grid.rows() && col < grid.cols() ? grid.text(row, col) : empty;
}

}  // namespace gh::savefile
