#include <string>

#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "report/company_name.h"
#include "report/report_fill.h"
#include "turn/display_tables.h"
#include "world/sheet.h"

namespace gh {
namespace {

// Truncated (downward) to one decimal, the way the table shows costs and ratios.
std::string oneDecimal(double value, const char* unit) { return cellText(Floor(value * 10) / 10) + unit; }

void writeHeaders(Grid& grid) {
    const char* headers[] = {"社名",     "企業価値", "一台当り生産コスト", "一台当り販売コスト",
                             "経費比率", "材料費比率", "技術力",             "ブランド力"};
    for (int col = 0; col < companydata::Cols; ++col) grid.setText(0, col, headers[col]);
}

}  // namespace

void companyDataFill(Game& game) {
    Grid& grid = game.report.companyData;
    writeHeaders(grid);
    const Grid& sheet = game.sheet;
    for (int company = 1; company <= CompanyCount; ++company) {
        const int col = valueColumn(company);
        auto v = [&](int row) { return sheet.number(row, col); };
        grid.setText(company, companydata::CompanyName, reportCompanyName(game, company));
        // The tax of the year stands for its profit; the factor (0.7, 1.2] makes it an estimate
        // that moves from one showing to the next.
        const float draw = game.random.next();
        const double value = Floor((v(sheet::TaxYtd) * 5 + v(sheet::Capital)) * (1.2 - 0.5 * static_cast<double>(draw)));
        grid.setNumber(company, companydata::CompanyValue, value);
        // One more than the cars sold, so a company that sold nothing carries its whole cost. Only
        // a damaged figure of -1 car leaves no divisor; the cells then keep their text.
        const double cars = v(sheet::AnnualUnitsSold) + 1;
        if (cars != 0) {
            grid.setText(company, companydata::ProductionCostPerCar,
                         oneDecimal(v(sheet::AnnualProductionCost) * 10000 / cars, "万円"));
            grid.setText(company, companydata::SalesCostPerCar,
                         oneDecimal((v(sheet::AnnualAdCost) + v(sheet::AnnualStoreCost)) * 10000 / cars, "万円"));
        }
        // Without income this year the ratios have no base and keep the text they had.
        const double income = v(sheet::TotalIncomeYtd);
        if (income != 0) {
            grid.setText(company, companydata::ExpenseRatio, oneDecimal(v(sheet::ExpensesYtd) * 100 / income, "％"));
            grid.setText(company, companydata::MaterialRatio, oneDecimal(v(sheet::MaterialCostYtd) * 100 / income, "％"));
        }
        grid.setText(company, companydata::TechLevel, sheet.text(sheet::TechLevel, col));
        grid.setText(company, companydata::BrandPower, sheet.text(sheet::BrandPower, col));
    }
}

}  // namespace gh
