// The company sheet as every new game finds it: eleven rivals that start alike, and the player's
// company, whose department rows stay "0" until the first turn copies the dashboard in.
#include <array>
#include <string_view>

#include "core/game.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

// The company names are stored character for character: "ＡＭ" is full-width, company 9's name ends
// in a horizontal bar (U+2015), the other long marks are the katakana prolonged sound mark (U+30FC).
constexpr std::array<std::string_view, CompanyCount> StartingNames = {
    PlaceholderCompanyName, "ＡＭ",     "テクノ研",       "たくさん",   "ショップー", "フォーミュ",
    "ポジット",             "ネガチブ", "ブランド\u2015", "アドオート", "トラックス", "高級社",
};

// One row of the sheet: its header in column 0 and the figure every rival starts with. A manager
// row has no figure: its name cell starts empty (the post is vacant) and its value cell holds "0".
struct StartingRow {
    int row;
    std::string_view header;
    std::string_view rivalFigure;
    bool managerName = false;
};

constexpr StartingRow Manager(int row, std::string_view header) { return {row, header, "", true}; }

// Rows 1 to 65 in row order. "F1", "ROE", "ROA" and the "/" of "利益/売上" are ASCII.
constexpr std::array<StartingRow, 65> StartingRows = {{
    {sheet::StoreCount, "店舗数", "100"},
    {sheet::SalespersonCount, "販売員数", "1000"},
    {sheet::StoreExpense, "経費", "200"},
    {sheet::SalespersonAbility, "販売員能力", "30"},
    Manager(sheet::SalesManagerName, "責任者"),
    {sheet::SalesManagerAbility, "能力", "0"},
    {sheet::BrandExpense, "ブランド力アップ費", "30"},
    {sheet::BrandPower, "ブランド力", "40"},
    Manager(sheet::BrandManagerName, "責任者"),
    {sheet::BrandManagerAbility, "能力", "0"},
    Manager(sheet::NewCarManager, "新車責任者"),
    Manager(sheet::ModelChangeManager, "モデル責任者"),
    {sheet::ProductionCapacity, "生産能力", "10"},
    {sheet::ProductionCost, "生産コスト", "100"},
    {sheet::ProductionQuality, "品質", "20"},
    {sheet::WorkerAbility, "労働者能力", "20"},
    Manager(sheet::ProductionManagerName, "責任者"),
    {sheet::ProductionManagerAbility, "能力", "0"},
    {sheet::ResearchExpense, "研究開発費", "50"},
    {sheet::EngineerCount, "投入技術者数", "100"},
    {sheet::TechLevel, "技術力", "10"},
    Manager(sheet::TechManagerName, "責任者"),
    {sheet::TechManagerAbility, "能力", "0"},
    {sheet::TotalDebt, "負債総額", "0"},
    {sheet::BorrowingLimit, "借入限度", "2000"},
    {sheet::InterestRate, "利率", "4"},
    {sheet::OfficialDiscountRate, "公定歩合", "3"},
    Manager(sheet::FinanceManagerName, "責任者"),
    {sheet::FinanceManagerAbility, "能力", "0"},
    {sheet::F1Funds, "投入資金", "10"},
    {sheet::F1EngineerCount, "投入技術者数", "50"},
    {sheet::F1Strength, "強さ", "20"},
    Manager(sheet::F1ManagerName, "責任者"),
    {sheet::F1ManagerAbility, "能力", "0"},
    {sheet::SpareRow, "", "0"},
    {sheet::RevenueYtd, "売上高", "0"},
    {sheet::InterestIncomeYtd, "受取利息", "0"},
    {sheet::TotalIncomeYtd, "収入合計", "0"},
    {sheet::MaterialCostYtd, "材料費", "0"},
    {sheet::ExpensesYtd, "経費", "0"},
    {sheet::InterestPaidYtd, "支払利息", "0"},
    {sheet::TotalSpendingYtd, "支出合計", "0"},
    {sheet::OperatingProfitYtd, "営業利益", "0"},
    {sheet::OrdinaryProfitYtd, "経常利益", "0"},
    {sheet::TaxYtd, "税金", "0"},
    {sheet::NetProfitYtd, "純利益", "0"},
    {sheet::AnnualPersonnelCost, "人材費", "0"},
    {sheet::AnnualStoreCost, "店舗費用", "0"},
    {sheet::AnnualBrandCost, "ブランド費", "0"},
    {sheet::AnnualAdCost, "広告費", "0"},
    {sheet::AnnualProductionCost, "生産コスト", "0"},
    {sheet::AnnualTechCost, "技術費用", "0"},
    {sheet::AnnualF1Cost, "裏F1費用", "0"},
    {sheet::AnnualOtherCost, "その他費用", "0"},
    {sheet::Assets, "資産", "3000"},
    {sheet::Capital, "資本", "3000"},
    {sheet::Liabilities, "負債", "0"},
    {sheet::ModelCount, "車種数", "1"},
    {sheet::StaffCount, "人材数", "10"},
    {sheet::AnnualUnitsSold, "販売台数", "0"},
    {sheet::MarketShare, "シェア", "0"},
    {sheet::ReturnOnEquity, "ROE", "0"},
    {sheet::ReturnOnAssets, "ROA", "0"},
    {sheet::ProfitMargin, "利益/売上", "0"},
    {sheet::Cash, "キャッシュ", "2000"},
}};

static_assert([] {
    for (int i = 0; i < static_cast<int>(StartingRows.size()); ++i)
        if (StartingRows[i].row != i + 1) return false;
    return true;
}());

// The two truck and luxury makers start with half a factory.
constexpr std::string_view SmallFactoryCapacity = "5";
bool startsWithSmallFactory(int company) { return company == 11 || company == 12; }

std::string_view rivalFigure(const StartingRow& row, int company) {
    if (row.row == sheet::ProductionCapacity && startsWithSmallFactory(company)) return SmallFactoryCapacity;
    return row.rivalFigure;
}

}  // namespace

void buildCompanySheet(Game& game) {
    Grid sheet(sheet::Rows, sheet::Cols);

    // Every value cell below row 0 holds a number from the start, so no reader ever meets an empty
    // figure; the text columns stay empty but for the engineers' ability and the spare row.
    for (int row = 1; row < sheet::Rows; ++row) {
        for (int company = 1; company <= CompanyCount; ++company) sheet.setText(row, valueColumn(company), "0");
        sheet.setText(row, sheet::SpareColumn, "0");
    }
    for (int company = 1; company <= CompanyCount; ++company) {
        sheet.setText(sheet::SpareRow, textColumn(company), "0");
        sheet.setText(sheet::EngineerAbility, textColumn(company), "30");
    }

    for (const StartingRow& row : StartingRows) sheet.setText(row.row, 0, std::string(row.header));

    for (int company = 1; company <= CompanyCount; ++company) {
        sheet.setText(sheet::CompanyName, valueColumn(company), std::string(StartingNames[company - 1]));
        for (const StartingRow& row : StartingRows) {
            // The player's department rows wait for the dashboard; only the accounts start filled.
            if (company == PlayerCompany && row.row <= sheet::SpareRow) continue;
            if (row.managerName) continue;  // vacant: "" name, "0" value, as the fill left them
            sheet.setText(row.row, valueColumn(company), std::string(rivalFigure(row, company)));
        }
    }

    game.sheet = std::move(sheet);
    game.sheetBuilt = true;
}

}  // namespace gh
