/*
 * Builds a fresh Game for each test with a SilentHost. It fills the sheet for every company, gives
 * each company except the player one model, and seeds ten staff, five pool candidates and the
 * share prices. It then writes the player's dashboard into column P. Tests change panel or sheet
 * figures afterwards and call the step functions themselves; helpers add model rows, set the
 * calendar and last year's statement units, and read sheet, model, statement and log values.
 */
#pragma once
// A small, hand-made game for the player's month: every company with one model, the player's panel
// copied into the sheet, and figures chosen so that the sales formula gives round numbers.
#include <string>
#include <vector>

#include "core/game.h"
#include "player/player_step.h"
#include "player/statement.h"
#include "support/model_row.h"
#include "talent/person.h"
#include "turn/turn_host.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// Answers every question with no and records nothing; the player's month asks nothing while the
// automatic departments are off.
class SilentHost : public TurnHost {
public:
    // Each method gives a fixed answer and does nothing else, so the end of a period always
    // continues.
    bool askYesNo(const std::string&) override { return false; }
    void notify(const std::string&) override {}
    void showReport(Game&) override {}
    EndOfPeriodChoice showEndOfPeriod(Game&) override { return EndOfPeriodChoice::Continue; }
    void showBankruptcy(Game&) override {}
};

// The player's value column in the sheet, used by the tests for sheet writes.
inline constexpr int P = valueColumn(PlayerCompany);

class PlayerFixture {
public:
    Game game;
    SilentHost host;

    // The Random is moved into the Game, and tests often replace game.random with a scripted
    // stream afterwards.
    explicit PlayerFixture(Random random = Random(7)) : game(std::move(random)) {
        Grid& s = game.sheet = Grid(sheet::Rows, sheet::Cols);
        for (int company = 1; company <= CompanyCount; ++company) {
            int c = valueColumn(company);
            // Rows from 1 onward get "0" so every figure reads as a number; row 0 is not written.
            for (int row = 1; row < sheet::Rows; ++row) s.setText(row, c, "0");
            s.setText(sheet::Assets, c, "3000");
            s.setText(sheet::Capital, c, "3000");
            s.setText(sheet::ModelCount, c, "1");
            s.setText(sheet::StaffCount, c, "10");
            s.setText(sheet::Cash, c, "2000");
            // Technology averages to 24 over thirteen, the player's own is 24.
            s.setText(sheet::TechLevel, c, company == 12 ? "28" : "26");
            // Each model table starts with one row, so the first added model lands at row 1. The
            // player has no model until a test adds one.
            game.modelTable(company) = Grid(1, model::Cols);
            if (company != PlayerCompany) addModel(company, {});
        }
        s.setText(sheet::TechLevel, P, "24");
        for (int stock = 1; stock <= sheet::ListedStocks; ++stock) s.setText(sheet::SharePrice, stock, "100");
        // The queue starts with two rows, so queued projects begin at row 2.
        game.developmentQueue = Grid(2, project::Cols);

        Grid& staff = game.staffList(PlayerCompany) = Grid(1, person::Cols);
        for (int i = 1; i <= 10; ++i) staff.addRow({"社員" + std::to_string(i), "50", "1", "", "30"});
        game.talentPool = Grid(0, person::Cols, 0, 0);
        // The candidates 候補0 to 候補4 get abilities 60 to 64, salary 2 and ages 40 to 44.
        for (int i = 0; i < 5; ++i) game.talentPool.addRow({"候補" + std::to_string(i), "6" + std::to_string(i), "2", "", "4" + std::to_string(i)});
        layOutPlayerStatement(game);

        Dashboard& p = game.panel;
        p.storeCount = "100", p.salespersonCount = "1000", p.storeExpense = "60", p.salespersonAbility = "40";
        p.brandExpense = "100", p.brandPower = "30", p.productionCapacity = "100", p.productionCost = "1000";
        p.productionQuality = "30", p.workerAbility = "50", p.researchExpense = "100", p.engineerAbility = "50";
        p.engineerCount = "100", p.techLevel = "24", p.officialDiscountRate = "3", p.interestRate = "7";
        p.cash = "2000", p.borrowingLimit = "0";
        // Year 1, current month 5, played month 4, so a sale in the default calendar is written to
        // month column 4.
        setCalendar(1, 5, 4);
        game.materialPriceIndexCopy = 1;
        // The panel must be filled first, because the copy reads every field at this moment. Later
        // panel changes reach the sheet only if copyPanelToSheet is called again.
        copyPanelToSheet();
        // Last year's units make the network ratio exactly 1 (60000 / 60000).
        setStatementUnits(59999);
    }

    // Returns the row index that appendModel gives the new model.
    int addModel(int company, const ModelSpec& m) { return appendModel(game.modelTable(company), m); }
    int addPlayerModel(const ModelSpec& m = {}) { return addModel(PlayerCompany, m); }

    // Writes the three fields as plain decimal texts, with no leading zero.
    void setCalendar(int year, int currentMonth, int playedMonth) {
        game.panel.yearNumber = std::to_string(year);
        game.panel.currentMonth = std::to_string(currentMonth);
        game.panel.playedMonth = std::to_string(playedMonth);
    }
    void setStatementUnits(double units) {
        game.playerStatement.setNumber(statement::UnitsSold.row, statement::UnitsSold.col, units);
    }

    // What the turn's prologue does with the panel before any step: company 1's department rows
    // become the panel's texts (the borrowing limit excepted).
    void copyPanelToSheet() {
        Grid& s = game.sheet;
        const Dashboard& p = game.panel;
        const std::pair<int, const std::string*> values[] = {
            {sheet::StoreCount, &p.storeCount}, {sheet::SalespersonCount, &p.salespersonCount},
            {sheet::StoreExpense, &p.storeExpense}, {sheet::SalespersonAbility, &p.salespersonAbility},
            {sheet::SalesManagerAbility, &p.salesManagerAbility}, {sheet::BrandExpense, &p.brandExpense},
            {sheet::BrandPower, &p.brandPower}, {sheet::BrandManagerAbility, &p.brandManagerAbility},
            {sheet::NewCarManager, &p.newCarManagerAbility}, {sheet::ModelChangeManager, &p.modelChangeManagerAbility},
            {sheet::ProductionCapacity, &p.productionCapacity}, {sheet::ProductionCost, &p.productionCost},
            {sheet::ProductionQuality, &p.productionQuality}, {sheet::WorkerAbility, &p.workerAbility},
            {sheet::ProductionManagerAbility, &p.productionManagerAbility}, {sheet::ResearchExpense, &p.researchExpense},
            {sheet::EngineerCount, &p.engineerCount}, {sheet::TechLevel, &p.techLevel},
            {sheet::TechManagerAbility, &p.techManagerAbility}, {sheet::TotalDebt, &p.totalDebt},
            {sheet::InterestRate, &p.interestRate}, {sheet::OfficialDiscountRate, &p.officialDiscountRate},
            {sheet::FinanceManagerAbility, &p.financeManagerAbility}, {sheet::F1Funds, &p.f1Funds},
            {sheet::F1EngineerCount, &p.f1EngineerCount}, {sheet::F1Strength, &p.f1Strength},
            {sheet::F1ManagerAbility, &p.f1ManagerAbility}};
        // Each pointer is read here, so the sheet gets the panel's texts as they stand at the time
        // of the call.
        for (auto [row, text] : values) s.setText(row, P, *text);
        // Engineer ability alone goes to the player's text column, not the value column.
        s.setText(sheet::EngineerAbility, textColumn(PlayerCompany), p.engineerAbility);
    }

    // Reads the player's value column unless another company is given.
    double sheetValue(int row, int company = PlayerCompany) const { return game.sheet.number(row, valueColumn(company)); }
    double modelValue(int row, int col, int company = PlayerCompany) const { return game.modelTable(company).number(row, col); }
    double statementValue(statement::Cell cell) const { return game.playerStatement.number(cell.row, cell.col); }
    // Collects the message texts in log order.
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        for (const auto& line : game.messageLog) lines.push_back(line.text);
        return lines;
    }
    bool logged(const std::string& text) const {
        for (const auto& line : game.messageLog)
            if (line.text == text) return true;
        return false;
    }
};

}  // namespace gh::test
