#include "lifecycle/start_up.h"

#include <array>

#include "core/game.h"
#include "player/projects.h"
#include "talent/talent.h"
#include "turn/main_window_tables.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

constexpr std::array<std::string_view, 6> Categories = {"普通車", "高級車", "軽自動車", "スポーツカー",
                                                        "大型トラック", "小型トラック"};

// The message log's lines until the first turn clears it.
constexpr std::array<std::string_view, 6> WelcomeLines = {
    "３０００億円の資本金、２０００億円のキャッシュが与えられています。",
    "この資金を使って、会社を大きくしていってください。",
    "利益の出る車を多く造り、優秀な人材を多く集めましょう。",
    "そうすれば、おのずと会社は成長します。では、がんばってください。",
    "なお、Skyforge というGearhaven よりも",
    "より高度で複雑なソフトがありますのでそちらもよろしくお願いします。",
};

FilterList filterOf(std::vector<std::string> items) {
    FilterList list{std::move(items), {}};
    list.selected.assign(list.items.size(), false);
    list.selected.at(0) = true;
    return list;
}

void fillFilterLists(Game& game) {
    std::vector<std::string> categories{std::string(AllCategories)};
    for (auto category : Categories) categories.emplace_back(category);
    game.categoryFilter = filterOf(std::move(categories));

    // The names as the sheet holds them now: the player's placeholder until the new game names it.
    std::vector<std::string> companies{std::string(AllCompanies)};
    for (int company = 1; company <= CompanyCount; ++company)
        companies.push_back(game.sheet.text(sheet::CompanyName, valueColumn(company)));
    game.companyFilter = filterOf(std::move(companies));
}

void writeWelcomeLines(Game& game) {
    game.messageLog.clear();
    for (auto line : WelcomeLines) game.log(std::string(line));
}

}  // namespace

void startUp(Game& game) {
    game.demandFactor = StartingDemandFactor;
    buildCompanySheet(game);
    stockSeed(game);
    fillFilterLists(game);
    writeWelcomeLines(game);
    // The main window's tables, the market size "1000" among them; the comparison and the league
    // standings take the company names as the sheet holds them now.
    initMainWindowTables(game);
    buildTalentTables(game);
    dealStaff(game);
    buildModelTables(game);
    refillOwnModelList(game);
    rebuildUnassignedCopy(game);
}

}  // namespace gh
