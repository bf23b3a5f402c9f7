/*
 * Rebuilds the two listings that span every company: all car models and all staff. Each rebuild
 * sizes its grid to one header row plus the data rows of every per-company table. It then walks
 * companies 1 to CompanyCount, copies each row in turn and adds the company's name from the sheet.
 * The models listing also derives its cost and profit columns, and only the player's unit cost is
 * scaled by the difficulty's material factor.
 */
#include "core/game.h"
#include "core/numtext.h"
#include "core/mathutil.h"
#include "talent/person.h"
#include "turn/blocks.h"
#include "turn/display_tables.h"
#include "world/model_table.h"
#include "world/difficulty.h"
#include "world/sheet.h"

namespace gh {

// Rows come in company order and, within a company, in model-table order, whatever order the
// player's last sort left. A model not yet costed has no overhead, so its cost and margin columns
// are left empty rather than showing what the row held before.
void allModelsRebuild(Game& game) {
    // The difficulty code on the sheet selects a set of factors. Only the material factor is used
    // here, and only for the player's rows; rivals use a factor of 1.
    double playerFactor = difficultyFactors(game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol)).material;
    int playedMonth = static_cast<int>(captionNumber(game.panel.playedMonth));
    Grid& list = game.allModels;
    int count = 0;
    // Row 0 of each per-company table is its header, so each table adds rows() - 1 rows. The
    // listing keeps its own single header row above them.
    for (const Grid& models : game.modelTables) count += models.rows() - 1;
    list.setRows(1 + count);

    int r = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& models = game.modelTable(company);
        const std::string& companyName = game.sheet.text(sheet::CompanyName, valueColumn(company));
        double factor = company == PlayerCompany ? playerFactor : 1;
        for (int i = 1; i < models.rows(); ++i) {
            ++r;
            list.setText(r, listing::ModelName, models.text(i, model::ModelName));
            list.setText(r, listing::AnnualUnits, models.text(i, model::AnnualUnits));
            list.setText(r, listing::AnnualRevenue, models.text(i, model::AnnualRevenue));
            list.setText(r, listing::Price, models.text(i, model::Price));
            // The cost is floored after scaling: a unit cost of 101 with a factor of 1.1 lists as
            // 111.
            double cost = Floor(models.number(i, model::UnitCost) * factor);
            list.setNumber(r, listing::UnitCost, cost);
            if (models.isEmpty(i, model::UnitOverhead)) {
                for (int col : {listing::UnitOverhead, listing::UnitTotalCost, listing::UnitMargin, listing::AnnualProfitForecast})
                    list.setText(r, col, "");
            } else {
                double overhead = models.number(i, model::UnitOverhead);
                list.setNumber(r, listing::UnitOverhead, Floor(overhead));
                // The cost is already whole, so the total is the overhead plus the cost, floored
                // once.
                double total = Floor(overhead + cost);
                list.setNumber(r, listing::UnitTotalCost, total);
                // The margin uses the model's stored price, which is not floored.
                list.setNumber(r, listing::UnitMargin, models.number(i, model::Price) - total);
                // Units come from the model's column for the month just played, not the month
                // about to start.
                double units = models.number(i, model::monthUnits(playedMonth));
                // Units are monthly, so the forecast scales them by 12, and dividing by 10000
                // turns 万 per car into 億. For example, a margin of 50 with 2000 units gives 50 ×
                // 2000 / 10000 × 12 = 120.
                list.setNumber(r, listing::AnnualProfitForecast,
                               Floor(list.number(r, listing::UnitMargin) * units / 10000 * 12));
            }
            list.setText(r, listing::Popularity, models.text(i, model::Popularity));
            list.setText(r, listing::AdBudget, models.text(i, model::AdBudget));
            list.setText(r, listing::Category, models.text(i, model::Category));
            list.setText(r, listing::Generation, models.text(i, model::Generation));
            list.setText(r, listing::CumulativeUnits, models.text(i, model::CumulativeUnits));
            list.setText(r, listing::CompanyName, companyName);
        }
    }
}

// Works like allModelsRebuild: one header row, then every company's staff rows in company order,
// copied as text with the company's name from the sheet.
void allStaffRebuild(Game& game) {
    Grid& list = game.allStaff;
    int count = 0;
    for (const Grid& staff : game.staffLists) count += staff.rows() - 1;
    list.setRows(1 + count);
    int r = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& staff = game.staffList(company);
        for (int i = 1; i < staff.rows(); ++i) {
            ++r;
            list.setText(r, allstaff::PersonName, staff.text(i, person::PersonName));
            list.setText(r, allstaff::Ability, staff.text(i, person::Ability));
            list.setText(r, allstaff::Salary, staff.text(i, person::Salary));
            list.setText(r, allstaff::CompanyName, game.sheet.text(sheet::CompanyName, valueColumn(company)));
        }
    }
}

}  // namespace gh
