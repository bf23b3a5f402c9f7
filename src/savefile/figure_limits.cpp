// The figure bounds of the game file, applied to a running game: a month whose result the save
// would refuse is not played, so every game the player holds can be saved.
#include <cstddef>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/market_figures.h"
#include "core/numtext.h"
#include "savefile/game_file.h"
#include "savefile/layout.h"
#include "savefile/savefile.h"
#include "talent/person.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

using namespace savefile;

// Every figure the game writes is a cellText, which spells a magnitude beyond either bound only in
// its exponent form; a text of a hundred digits would be needed otherwise. So a text without an
// exponent letter and shorter than that needs no conversion, and a month checks its tens of
// thousands of cells at the cost of a glance at each.
bool mayBeBeyondBounds(const std::string& text) {
    if (text.size() < 5) return false;
    if (text.size() > 100) return true;
    for (char c : text)
        if (c == 'E' || c == 'e') return true;
    return false;
}

// The problem with a figure's text, or nothing; a text that is no number at all is left to the
// rules that read it.
std::optional<double> beyondBounds(const std::string& text) {
    if (!mayBeBeyondBounds(text)) return std::nullopt;
    const std::optional<double> value = parseCellNumber(text);
    if (!value || isStorableFigure(*value)) return std::nullopt;
    return value;
}

class FigureScan {
public:
    // The first figure beyond the bounds wins; later ones are not looked at. `where` names the
    // cell, and is asked only for that one.
    template <typename Where>
    void cell(const std::string& text, const char* what, Where where) {
        if (problem_) return;
        if (auto value = beyondBounds(text)) problem_ = figureProblem(*value, std::string(what) + "（" + where() + "）");
    }
    std::optional<std::string> take() { return std::move(problem_); }

private:
    std::optional<std::string> problem_;
};

auto companyRow(int company, int row) {
    return [=] { return "会社" + std::to_string(company) + "、" + std::to_string(row) + "行"; };
}
auto named(const char* name) {
    return [=] { return std::string(name); };
}

void scanSheet(FigureScan& scan, const Grid& sheet) {
    for (int row = SheetFirstRow; row <= SheetLastRow; ++row)
        for (int col = 1; col <= SheetLastColumn; col += 2)
            scan.cell(cellOrEmpty(sheet, row, col), "会社データの数値", companyRow((col + 1) / 2, row));
    scan.cell(cellOrEmpty(sheet, sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol), "会社データの文字", named("原材料価格"));
    scan.cell(cellOrEmpty(sheet, sheet::F1WinCountRow, sheet::F1WinCountCol), "会社データの文字", named("裏F1の優勝回数"));
    scan.cell(cellOrEmpty(sheet, sheet::F1PointTotalRow, sheet::F1PointTotalCol), "会社データの文字", named("裏F1のポイント"));
    for (int company = 1; company <= CompanyCount; ++company) {
        scan.cell(cellOrEmpty(sheet, sheet::EngineerAbility, textColumn(company)), "会社データの文字",
                  companyRow(company, sheet::EngineerAbility));
        for (int row = sheet::SharePrice; row <= sheet::AveragePurchasePrice; ++row)
            if (textColumn(company) <= sheet::ListedStocks)
                scan.cell(cellOrEmpty(sheet, row, textColumn(company)), "会社データの文字", companyRow(company, row));
    }
}

// `pressed`: the same table at the press, whose rows the month has not written need no look.
template <typename Visit>
void forEachRow(const Grid& table, const Grid* pressed, int first, Visit visit) {
    if (pressed)
        table.forEachRowNotIn(*pressed, first, visit);
    else
        for (int row = first; row < table.rows(); ++row) visit(row);
}

void scanPersons(FigureScan& scan, const Grid& list, const Grid* pressed, int first, const std::string& owner) {
    forEachRow(list, pressed, first, [&](int row) {
        auto where = [&] { return owner + "、" + list.text(row, person::PersonName); };
        scan.cell(list.text(row, person::Ability), "能力", where);
        scan.cell(list.text(row, person::Salary), "給料", where);
        scan.cell(list.text(row, person::Age), "年齢", where);
    });
}

void scanModels(FigureScan& scan, const Grid& table, const Grid* pressed, int company) {
    forEachRow(table, pressed, 1, [&](int row) {
        auto where = [&] { return "会社" + std::to_string(company) + "、" + table.text(row, model::ModelName); };
        for (int col = model::AnnualUnits; col < model::LaunchDate; ++col)
            if (col != model::Category) scan.cell(table.text(row, col), "車種の数値", where);
        for (int col : {model::UnitOverhead, model::UnitCostExact, model::BaseUnitCost})
            scan.cell(table.text(row, col), "車種の文字", where);
    });
}

}  // namespace

std::optional<std::string> unstorableFigure(const Game& game, const Game* pressed) {
    FigureScan scan;
    scanSheet(scan, game.sheet);
    for (int company = 1; company <= CompanyCount; ++company) {
        const int i = company - 1;
        scanPersons(scan, game.staffLists[i], pressed ? &pressed->staffLists[i] : nullptr, 1, "会社" + std::to_string(company));
        scanModels(scan, game.modelTables[i], pressed ? &pressed->modelTables[i] : nullptr, company);
    }
    scanPersons(scan, game.talentPool, pressed ? &pressed->talentPool : nullptr, 0, "人材");
    const Grid& queue = game.developmentQueue;
    for (int row = project::FirstRow; row < queue.rows(); ++row)
        for (int col = project::TargetPopularity; col <= project::DueMonth; ++col)
            scan.cell(queue.text(row, col), "開発中の車の数値", [&] { return queue.text(row, project::ModelName); });
    for (std::size_t i = 0; i < PanelRecords.size(); ++i)
        if (PanelRecords[i].isNumber)
            scan.cell(game.panel.*PanelRecords[i].caption, "会社の状況", [&] { return std::to_string(i + 1) + "番目"; });
    for (int row = 1; row <= StatementRows; ++row)
        for (int col = 1; col <= StatementColumns; col += 2)
            scan.cell(cellOrEmpty(game.playerStatement, row, col), "決算", [&] { return std::to_string(row) + "行"; });
    for (int row = 0; row < SettingsRows; ++row)
        for (int col = 0; col < SettingsColumns; ++col)
            if (row != figures::PlayerCompanyNameRow || col != figures::PlayerCompanyNameCol)
                scan.cell(cellOrEmpty(game.marketFigures, row, col), "市場", [&] { return std::to_string(row) + "行"; });
    // Before the league's first use the file holds its starting points.
    if (game.leagueBuilt)
        for (int row = 1; row < season::Rows; ++row)
            for (int col = 1; col <= CompanyCount; ++col)
                scan.cell(cellOrEmpty(game.f1Season, row, col), "裏F1のポイント", [&] { return "会社" + std::to_string(col); });
    return scan.take();
}

}  // namespace gh
