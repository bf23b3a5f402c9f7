// The twelve car-model tables, each company with its one first model on sale, and the player's
// empty development queue.
#include <array>
#include <string_view>

#include "core/game.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

// Row 0 of table 1, columns 1 to 23; the month columns carry full-width digits.
constexpr std::array<std::string_view, model::monthUnits(12)> ModelHeaders = {
    "年間販売台数", "売上高", "利益", "販売価格", "製造原価", "人気度", "広告費", "カテゴリー",
    "代目", "累計販売台数", "新鮮度", "１", "２", "３", "４", "５", "６", "７", "８", "９", "１０", "１１", "１２",
};

struct FirstModel {
    std::string_view name;
    std::string_view price;
    std::string_view unitCost;
    std::string_view category;
};

// Company i's first model is entry i - 1. The truck maker and the luxury maker start in their
// own categories.
constexpr std::array<FirstModel, CompanyCount> FirstModels = {{
    {PlaceholderModelName, "200", "130", "普通車"},
    {"AM100", "200", "130", "普通車"},
    {"T001", "200", "130", "普通車"},
    {"D999", "200", "130", "普通車"},
    {"S000", "200", "130", "普通車"},
    {"F20", "200", "130", "普通車"},
    {"P777", "200", "130", "普通車"},
    {"N600", "200", "130", "普通車"},
    {"Bbb", "200", "130", "普通車"},
    {"PPA", "200", "130", "普通車"},
    {"TT200", "200", "130", "小型トラック"},
    {"L91", "300", "200", "高級車"},
}};

// Every first model is on sale from the first turn (freshness 1), first generation, unsold.
void writeFirstModel(Grid& table, const FirstModel& first) {
    constexpr int row = model::FirstRow;
    table.setText(row, model::ModelName, std::string(first.name));
    table.setText(row, model::AnnualUnits, "0");
    table.setText(row, model::AnnualRevenue, "0");
    table.setText(row, model::AnnualProfit, "0");
    table.setText(row, model::Price, std::string(first.price));
    table.setText(row, model::UnitCost, std::string(first.unitCost));
    table.setText(row, model::Popularity, "40");
    table.setText(row, model::AdBudget, "5");
    table.setText(row, model::Category, std::string(first.category));
    table.setText(row, model::Generation, "1");
    table.setText(row, model::CumulativeUnits, "0");
    table.setText(row, model::Freshness, "1");
    for (int month = 1; month <= 12; ++month) table.setText(row, model::monthUnits(month), "0");
}

}  // namespace

void buildModelTables(Game& game) {
    for (int company = 1; company <= CompanyCount; ++company) {
        Grid table(2, model::Cols);
        if (company == PlayerCompany)
            for (int col = model::AnnualUnits; col <= model::monthUnits(12); ++col)
                table.setText(model::HeaderRow, col, std::string(ModelHeaders[col - model::AnnualUnits]));
        writeFirstModel(table, FirstModels[company - 1]);
        game.modelTable(company) = std::move(table);
    }
    // Header row and the blank row 1 that stays for the whole game; projects start at row 2.
    game.developmentQueue = Grid(project::FirstRow, project::TableCols);
    game.modelTablesBuilt = true;
}

}  // namespace gh
