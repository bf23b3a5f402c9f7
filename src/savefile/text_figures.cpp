/*
 * Checks that every text cell the game reads as a figure holds a number the file can store,
 * calling the given refusal with the section and a message at each cell that fails. Checker wraps
 * the refusal: numberOrEmpty lets an empty cell pass, while number demands a figure.
 * checkTextFigures walks the sheet, the model tables, the ages, the season points, the statement
 * and the settings in that order. The save passes a refusal that throws, so there the first bad
 * cell ends the walk.
 */
#include "savefile/text_figures.h"

#include <cmath>

#include "core/market_figures.h"
#include "core/numtext.h"
#include "savefile/game_file.h"
#include "savefile/layout.h"
#include "talent/person.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::savefile {
namespace {

// A text that does not parse fails, and so does a parsed value that isStorableFigure rejects.
bool isFigure(const std::string& text) {
    auto value = parseCellNumber(text);
    return value && isStorableFigure(*value);
}

class Checker {
public:
    explicit Checker(Refusal refuse) : refuse_(refuse) {}

    // Figures that the game keeps in text cells may be empty, but never other text.
    void numberOrEmpty(const Grid& grid, int row, int col, std::string_view section) const {
        // Through cellOrEmpty, a cell beyond a table not yet laid out reads as empty text, so it
        // passes this check.
        const std::string& text = cellOrEmpty(grid, row, col);
        if (!text.empty() && !isFigure(text)) refuse_(section, "数値の欄に「" + text + "」があります。");
    }
    // Figures that the monthly steps read as numbers every month.
    void number(const Grid& grid, int row, int col, std::string_view section) const {
        const std::string& text = cellOrEmpty(grid, row, col);
        if (!isFigure(text)) refuse_(section, "数値の欄に「" + text + "」があります。");
    }
    void refuse(std::string_view section, const std::string& problem) const { refuse_(section, problem); }

private:
    Refusal refuse_;
};

}  // namespace

void checkTextFigures(const FileTables& t, Refusal refuse) {
    const Checker check(refuse);
    const std::string& difficulty = t.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol);
    if (difficulty != "1" && difficulty != "2" && difficulty != "3" && difficulty != "" && difficulty != "5")
        check.refuse(section::SheetTexts, "難易度「" + difficulty + "」はありません。");
    check.numberOrEmpty(t.sheet, sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol, section::SheetTexts);
    check.numberOrEmpty(t.sheet, sheet::F1WinCountRow, sheet::F1WinCountCol, section::SheetTexts);
    check.numberOrEmpty(t.sheet, sheet::F1PointTotalRow, sheet::F1PointTotalCol, section::SheetTexts);
    // Each company's engineer ability must always be a figure, in that company's text column.
    for (int company = 1; company <= CompanyCount; ++company)
        check.number(t.sheet, sheet::EngineerAbility, textColumn(company), section::SheetTexts);
    // Only the even columns are checked in these rows, from the share price row to the average
    // purchase price row.
    for (int row = sheet::SharePrice; row <= sheet::AveragePurchasePrice; ++row)
        for (int col = 2; col <= sheet::ListedStocks; col += 2) check.numberOrEmpty(t.sheet, row, col, section::SheetTexts);
    for (const auto& table : t.modelTables)
        for (int row = 1; row < table.rows(); ++row)
            for (int col : {model::UnitOverhead, model::UnitCostExact, model::BaseUnitCost})
                check.numberOrEmpty(table, row, col, section::ModelTexts);
    // Staff lists start at row 1, past their fixed row, and the pool starts at row 0, as the save
    // writes them.
    auto checkAges = [&](const Grid& list, int first) {
        for (int row = first; row < list.rows(); ++row) check.numberOrEmpty(list, row, person::Age, section::PersonTexts);
    };
    for (const auto& list : t.staffLists) checkAges(list, 1);
    checkAges(t.talentPool, 0);
    // Row 0 and the columns past the companies are not checked.
    for (int row = 1; row < season::Rows; ++row)
        for (int col = 1; col <= CompanyCount; ++col) check.numberOrEmpty(t.season, row, col, section::Season);
    // Once the player's league points are carried over, every new year adds the season's total to
    // them: it is a number from then on.
    if (!t.sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol).empty())
        check.number(t.season, season::SeasonTotal, PlayerCompany, section::Season);
    // The statement's figures stand in its odd columns, beside their captions.
    for (int row = 1; row <= StatementRows; ++row)
        for (int col = 1; col <= StatementColumns; col += 2) check.numberOrEmpty(t.statement, row, col, section::Statement);
    // Every settings cell but the player's company name may only be a figure or empty; the game
    // years and the market size must be figures.
    for (int row = 0; row < SettingsRows; ++row)
        for (int col = 0; col < SettingsColumns; ++col)
            if (row != figures::PlayerCompanyNameRow || col != figures::PlayerCompanyNameCol)
                check.numberOrEmpty(t.settings, row, col, section::Settings);
    check.number(t.settings, figures::GameYearsRow, figures::GameYearsCol, section::Settings);
    check.number(t.settings, figures::MarketSizeRow, figures::MarketSizeCol, section::Settings);
}

}  // namespace gh::savefile
