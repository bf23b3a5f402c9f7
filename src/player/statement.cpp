// Models age, stale models are pointed out, and the player's statement shows the month just played.
#include "player/statement.h"

#include <array>
#include <string_view>

#include "core/mathutil.h"
#include "player/player_month.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr int P = valueColumn(PlayerCompany);
// Freshness is multiplied by this each month; a model starting at 1 takes 40 months to fall below
// 0.3 (0.97^40 ≈ 0.296).
constexpr double MonthlyAgeing = 0.97;
constexpr double StaleFreshness = 0.3;

double get(const Grid& g, statement::Cell cell) { return g.number(cell.row, cell.col); }
void put(Grid& g, statement::Cell cell, double x) { g.setNumber(cell.row, cell.col, x); }
void clear(Grid& g, int row, int col) { g.setText(row, col, ""); }

// Matches the exact model name anywhere in the development queue from row 1 on.
bool hasProject(const Game& game, const std::string& name) {
    const Grid& queue = game.developmentQueue;
    for (int row = 1; row < queue.rows(); ++row)
        if (queue.text(row, project::ModelName) == name) return true;
    return false;
}

}  // namespace

void layOutPlayerStatement(Game& game) {
    using Titles = std::array<std::string_view, statement::Rows>;
    // Each block's titles go in column 2 × block, and its figures go in the column just to the
    // right.
    static constexpr std::array<Titles, 6> blocks{{
        {"収入", "売上高", "受取利息", "収入合計"},
        {"支出", "材料費", "経費", "支払利息", "支出合計"},
        {"利益", "営業利益", "経常利益", "税金", "純利益"},
        {"経費", "人材費", "店舗", "ブランド", "広告", "生産", "技術", "裏F1", "その他"},
        {"企業データ", "資産", "資本", "負債", "車種数", "人材数"},
        {"企業データ", "販売台数", "シェア", "ＲＯＥ", "ＲＯＡ", "利益/売上"},
    }};
    Grid g(statement::Rows, statement::Cols, 1, 0);
    for (int block = 0; block < 6; ++block)
        for (int row = 0; row < statement::Rows; ++row) g.setText(row, 2 * block, std::string(blocks[block][row]));
    // Seeds the value cells of the income, spending and profit blocks with 0. The statement starts
    // with 3000 in assets and 3000 in capital.
    for (int row = 1; row <= 3; ++row) g.setText(row, 1, "0");
    for (int row = 1; row <= 4; ++row) g.setText(row, 3, "0"), g.setText(row, 5, "0");
    g.setText(statement::Assets.row, statement::Assets.col, "3000");
    g.setText(statement::Capital.row, statement::Capital.col, "3000");
    g.setText(statement::UnitsSold.row, statement::UnitsSold.col, "0");
    game.playerStatement = std::move(g);
}

// The cell keeps 15 significant digits, so next month ages the stored text, not the exact product.
// A model not on sale stays at 0.
void ageModels(Game& game) {
    Grid& models = game.modelTable(PlayerCompany);
    for (int row = 1; row < models.rows(); ++row)
        models.setNumber(row, model::Freshness, models.number(row, model::Freshness) * MonthlyAgeing);
}

// Repeated every month until a model change for the model is under way.
void adviseModelChanges(Game& game) {
    const Grid& models = game.modelTable(PlayerCompany);
    for (int row = 1; row < models.rows(); ++row) {
        double freshness = models.number(row, model::Freshness);
        // Fresh models are skipped, and so are models at 0, which are not on sale.
        if (freshness >= StaleFreshness || freshness == 0) continue;
        const std::string& name = models.text(row, model::ModelName);
        if (!hasProject(game, name)) game.log(name + "をモデルチェンジさせたほうがいいでしょう。");
    }
}

// The same fiscal year and the same flows as the sheet's accounts, but the material cost carries the
// difficulty alone and the capital is the statement's own. The January turn restarts the
// year-to-date cells; the December turn closes the year.
void updatePlayerStatement(Game& game, const Calendar& calendar, const PlayerMonth& month) {
    using namespace statement;
    Grid& g = game.playerStatement;
    const Grid& s = game.sheet;
    const Grid& models = game.modelTable(PlayerCompany);
    const int playedCol = model::monthUnits(calendar.playedMonth);
    // The calendar has already advanced, so a current month of 2 means January was played and a
    // current month of 1 means December was.
    const bool newYear = calendar.currentMonth == 2;
    const bool closing = calendar.currentMonth == 1;
    // The listed cells are zeroed only on the January turn, so each sum below adds up the year to
    // date.
    auto reset = [&](Cell cell) {
        if (newYear) g.setText(cell.row, cell.col, "0");
    };

    reset(Sales);
    for (int row = 1; row < models.rows(); ++row) put(g, Sales, get(g, Sales) + monthRevenue(models, row, calendar.playedMonth));
    reset(InterestIncome);
    put(g, InterestIncome,
        get(g, InterestIncome) + monthlyInterest(captionNumber(game.panel.cash), s.number(sheet::OfficialDiscountRate, P)));
    // Totals and profits are recomputed from the year-to-date sums each month rather than
    // accumulated.
    put(g, TotalIncome, get(g, Sales) + get(g, InterestIncome));
    reset(MaterialCost);
    for (int row = 1; row < models.rows(); ++row) {
        double cost = models.number(row, model::UnitCost) * models.number(row, playedCol);
        // Each model's cost is truncated separately before it is added.
        put(g, MaterialCost, get(g, MaterialCost) + Floor(month.difficultyMaterialMultiplier * cost / 10000));
    }
    reset(InterestPaid);
    put(g, InterestPaid,
        get(g, InterestPaid) + monthlyInterest(s.number(sheet::TotalDebt, P), s.number(sheet::InterestRate, P)));

    // Row 0 of the cost-rate column is blanked, and the eight rates are written below it starting
    // at FirstCostRateRow.
    clear(g, 0, CostRateCol);
    auto rates = annualCostRates(game);
    for (int i = 0; i < 8; ++i) g.setText(FirstCostRateRow + i, CostRateCol, rates[i]);
    reset(Expenses);
    put(g, Expenses, get(g, Expenses) + monthlyCharge(rates));

    put(g, OperatingProfit, get(g, Sales) - get(g, MaterialCost) - get(g, Expenses));
    put(g, TotalSpending, get(g, MaterialCost) + get(g, Expenses) + get(g, InterestPaid));
    put(g, OrdinaryProfit, get(g, TotalIncome) - get(g, TotalSpending));
    double ordinary = get(g, OrdinaryProfit);
    // A loss passes through untaxed. Example: ordinary profit 105 gives tax 42 and net profit 63.
    put(g, Tax, ordinary < 0 ? 0 : Floor(ordinary * 0.4));
    put(g, NetProfit, ordinary < 0 ? ordinary : Floor(ordinary * 0.6));

    clear(g, 0, 9);
    // Capital takes the year's net profit only on the closing turn, before assets are derived from
    // it.
    if (closing) put(g, Capital, get(g, Capital) + get(g, NetProfit));
    g.setText(Liabilities.row, Liabilities.col, s.text(sheet::TotalDebt, P));
    put(g, Assets, get(g, Capital) + get(g, Liabilities));
    put(g, ModelCount, modelsOnSale(game));
    // The staff count leaves out the staff list's header row.
    put(g, StaffCount, game.staffList(PlayerCompany).rows() - 1);
    for (int row = 6; row <= 8; ++row) clear(g, row, 9);

    double units = 0;
    // AnnualUnits covers each model's last twelve played months, so this sum is a rolling year
    // rather than year to date.
    for (int row = 1; row < models.rows(); ++row) units += models.number(row, model::AnnualUnits);
    put(g, UnitsSold, units);
    g.setText(MarketShare.row, MarketShare.col, s.text(sheet::MarketShare, P));
    if (closing) {
        // A ratio without a divisor keeps the value it showed.
        if (get(g, Capital) != 0) put(g, ReturnOnEquity, Floor(get(g, NetProfit) / get(g, Capital) * 100 * 10) / 10);
        if (get(g, Assets) != 0) put(g, ReturnOnAssets, Floor(get(g, NetProfit) / get(g, Assets) * 100 * 10) / 10);
        if (get(g, TotalIncome) != 0)
            put(g, ProfitMargin, Floor(get(g, OrdinaryProfit) / get(g, TotalIncome) * 100 * 10) / 10);
    }
    for (int row = 6; row <= 8; ++row) clear(g, row, 11);
}

}  // namespace gh
