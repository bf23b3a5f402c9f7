#pragma once
// A small hand-made world for the rivals' month: every company with one plain car and six staff,
// figures chosen so that the sales formula gives round numbers (a draw of 0.5 sells 4500 cars) and
// that the monthly department update leaves them as they are (managers at the staff's abilities, no
// research), outside the December turn's brand rule.
#include <string>
#include <vector>

#include "core/game.h"
#include "core/numtext.h"
#include "rivals/rival_month.h"
#include "rivals/rival_step.h"
#include "support/model_row.h"
#include "talent/person.h"
#include "talent/talent.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

class RivalFixture {
public:
    Game game;

    explicit RivalFixture(Random random = Random(7)) : game(std::move(random)) {
        ensureNameTables(game);
        Grid& s = game.sheet = Grid(sheet::Rows, sheet::Cols);
        for (int company = 1; company <= CompanyCount; ++company) {
            const int c = valueColumn(company);
            for (int row = 1; row < sheet::Rows; ++row) s.setText(row, c, "0");
            s.setText(sheet::EngineerAbility, c + 1, "30");
            for (auto [row, value] : {std::pair{sheet::StoreCount, "100"}, {sheet::SalespersonCount, "1000"},
                                      {sheet::StoreExpense, "93"}, {sheet::SalespersonAbility, "40"},
                                      {sheet::SalesManagerAbility, "40"}, {sheet::BrandExpense, "100"},
                                      {sheet::BrandPower, "22"}, {sheet::ProductionCapacity, "100"},
                                      {sheet::ProductionCost, "1000"}, {sheet::ProductionQuality, "38"},
                                      {sheet::WorkerAbility, "60"}, {sheet::ProductionManagerAbility, "60"},
                                      {sheet::TechLevel, "1"}, {sheet::TechManagerAbility, "30"},
                                      {sheet::InterestRate, "7"}, {sheet::OfficialDiscountRate, "3"},
                                      {sheet::Assets, "3000"}, {sheet::Capital, "3000"}, {sheet::ModelCount, "1"},
                                      {sheet::StaffCount, "6"}, {sheet::Cash, "2392"}})
                s.setText(row, c, value);
            // Last year's cars make the network ratio exactly 1 (60000 / 60000).
            s.setText(sheet::AnnualUnitsSold, c, "59999");

            Grid& staff = game.staffList(company) = Grid(1, person::Cols);
            for (int i = 1; i <= 6; ++i)
                staff.addRow({"社員" + std::to_string(company) + "-" + std::to_string(i), cellText(100 - 10 * i), "2", "", "40"});
            game.modelTable(company) = Grid(1, model::Cols);
            addModel(company, {});
        }
        // The market's technology averages to 1 over thirteen: the rivals sell at a factor of 1.
        s.setText(sheet::TechLevel, valueColumn(PlayerCompany), "2");
        setCalendar(2, 5, 4);
        game.materialPriceIndexCopy = 1;
    }

    // The staff step has seen the model: its exact and base costs are its cost.
    int addModel(int company, const ModelSpec& m) {
        Grid& models = game.modelTable(company);
        const int row = appendModel(models, m);
        models.setText(row, model::UnitCostExact, models.text(row, model::UnitCost));
        models.setText(row, model::BaseUnitCost, models.text(row, model::UnitCost));
        return row;
    }

    void setCalendar(int year, int currentMonth, int playedMonth) {
        game.panel.yearNumber = std::to_string(year);
        game.panel.currentMonth = std::to_string(currentMonth);
        game.panel.playedMonth = std::to_string(playedMonth);
    }

    void script(std::vector<float> draws) { game.random = Random::scripted(std::move(draws)); }

    double value(int row, int company) const { return game.sheet.number(row, valueColumn(company)); }
    void set(int row, int company, double v) { game.sheet.setNumber(row, valueColumn(company), v); }
    double modelValue(int company, int row, int col) const { return game.modelTable(company).number(row, col); }
};

}  // namespace gh::test
