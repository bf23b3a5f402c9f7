/*
 * Builds a test Game whose company sheet carries only a name, year-to-date net profit, capital and
 * cumulative ROA per company, plus the difficulty code and the dashboard's year number. Each
 * company's value column is zeroed from row 1 down before its four figures are written, and
 * companies past the end of the given list get a numbered default name with the default figures.
 */
#pragma once
// A game at the end of its period, with just the figures that scoring and the ranking read.
#include <string>

#include "core/game.h"
#include "world/sheet.h"

namespace gh::test {

struct CompanyFigures {
    std::string name;
    double netProfit = 0;
    double capital = 3000;
    double cumulativeRoa = 0;
};

inline Game scoredGame(const std::vector<CompanyFigures>& companies, const std::string& difficultyCode,
                       int yearNumber) {
    Game game;
    game.sheet = Grid(sheet::Rows, sheet::Cols);
    for (int company = 1; company <= CompanyCount; ++company) {
        const int column = valueColumn(company);
        // Zeroing first makes rows the figures never set read as "0" rather than empty; row 0 is
        // left as the Grid built it.
        for (int row = 1; row < sheet::Rows; ++row) game.sheet.setText(row, column, "0");
        // The list is read by 1-based company number, so entry 0 is company 1; with two entries,
        // company 3 becomes "会社3" with capital 3000 and zero profit and ROA.
        CompanyFigures figures = company <= static_cast<int>(companies.size())
                                     ? companies[company - 1]
                                     : CompanyFigures{"会社" + std::to_string(company)};
        game.sheet.setText(sheet::CompanyName, column, figures.name);
        game.sheet.setNumber(sheet::NetProfitYtd, column, figures.netProfit);
        game.sheet.setNumber(sheet::Capital, column, figures.capital);
        game.sheet.setNumber(sheet::CumulativeRoa, column, figures.cumulativeRoa);
    }
    game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, difficultyCode);
    game.panel.yearNumber = std::to_string(yearNumber);
    return game;
}

}  // namespace gh::test
