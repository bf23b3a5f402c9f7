// The month's hints to the player, and the cap on the player's advertising budgets.
#include <array>
#include <string>

#include "core/game.h"
#include "core/mathutil.h"
#include "market/world_phases.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr int LeagueOpensAfterYear = 3;
constexpr double BrandAddend = 10;  // the rivals' brand budget rule with this addend
constexpr double AdBudgetCap = 30000;  // 億円 a year

struct PostHint {
    std::string Dashboard::*managerName;
    const char* line;
};
constexpr std::array<PostHint, 5> PostHints{{{&Dashboard::salesManagerName, "店舗責任者を任命しましょう"},
                                             {&Dashboard::brandManagerName, "ブランド責任者を任命しましょう"},
                                             {&Dashboard::productionManagerName, "生産責任者を任命しましょう"},
                                             {&Dashboard::techManagerName, "技術責任者を任命しましょう"},
                                             {&Dashboard::financeManagerName, "金融責任者を任命しましょう"}}};

}  // namespace

// The same hints come back every month until the player acts; the log is cleared each turn.
void advisePlayer(Game& game, int year) {
    const Grid& s = game.sheet;
    const int p = valueColumn(PlayerCompany);
    const double brandPower = s.number(sheet::BrandPower, p);
    if (Floor(brandPower * brandPower / 10 + BrandAddend) > s.number(sheet::BrandExpense, p))
        game.log("ブランド経費を上げましょう");

    for (const PostHint& hint : PostHints)
        if ((game.panel.*hint.managerName).empty()) game.log(hint.line);
    if (year > LeagueOpensAfterYear && game.panel.f1ManagerName.empty()) game.log("裏F1責任者を任命しましょう");

    Grid& models = game.modelTable(PlayerCompany);
    for (int row = 1; row < models.rows(); ++row)
        if (models.number(row, model::AdBudget) == 0 && models.number(row, model::Freshness) != 0)
            game.log(models.text(row, model::ModelName) + "の広告費が０です。変更したほうがいいかもしれません。");
    for (int row = 1; row < models.rows(); ++row)
        if (models.number(row, model::AdBudget) > AdBudgetCap) models.setNumber(row, model::AdBudget, AdBudgetCap);
}

}  // namespace gh
