/*
 * Builds the lists the toolbar shows: the player's cars for advertising, and the model change
 * candidates ordered by freshness band. It also refreshes the company filter's names from the
 * sheet and seeds share prices on first use. Each list reads the player's model table, and nothing
 * is listed before those tables are built.
 */
#include "actions/toolbar.h"

#include <algorithm>

#include "core/game.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {

namespace {

// The freshness bands of the candidate list, least fresh first. The first band leaves out 0, a car
// not on sale yet; the first four leave out a car whose project is running.
struct FreshnessBand {
    double from;
    double below;
    bool skipsRunningProjects;
};
// The bands are half-open [from, below) and adjoin without overlap, so a car falls in at most one
// of them.
constexpr FreshnessBand Bands[] = {
    {0.0, 0.1, true}, {0.1, 0.2, true}, {0.2, 0.3, true}, {0.3, 0.35, true},
    {0.35, 0.5, false}, {0.5, 0.75, false},
};
// The last band includes a car as fresh as a new one.
constexpr double FreshestFrom = 0.75, Freshest = 1.0;

// Any queue row naming the car counts.
bool hasRunningProject(const Game& game, const std::string& name) {
    const Grid& queue = game.developmentQueue;
    for (int row = project::FirstRow; row < queue.rows(); ++row)
        if (queue.text(row, project::ModelName) == name) return true;
    return false;
}

bool inBand(const FreshnessBand& band, double freshness) {
    if (freshness < band.from || freshness >= band.below) return false;
    // Only the first band starts at 0, so only there is freshness 0 excluded. For example,
    // freshness 0 fails this test, 0.05 passes the first band, and 0.1 falls to the second band.
    return band.from > 0 || freshness != 0;
}

}  // namespace

void rebuildAdModelList(Game& game) {
    game.adModelList.clear();
    if (!game.modelTablesBuilt) return;
    const Grid& own = game.modelTable(PlayerCompany);
    for (int row = model::FirstRow; row < own.rows(); ++row) game.adModelList.push_back(own.text(row, model::ModelName));
}

std::vector<std::string> modelChangeCandidates(const Game& game) {
    std::vector<std::string> candidates;
    if (!game.modelTablesBuilt) return candidates;
    const Grid& own = game.modelTable(PlayerCompany);
    for (const FreshnessBand& band : Bands) {
        for (int row = model::FirstRow; row < own.rows(); ++row) {
            const std::string& name = own.text(row, model::ModelName);
            if (!inBand(band, own.number(row, model::Freshness))) continue;
            if (band.skipsRunningProjects && hasRunningProject(game, name)) continue;
            candidates.push_back(name);
        }
    }
    // Freshness from 0.75 to 1.0 inclusive comes last, without the running-project check. Since
    // the bands stop below 0.75, no car is listed twice. Freshness of 0, below 0 or above 1 is
    // never offered.
    for (int row = model::FirstRow; row < own.rows(); ++row) {
        double freshness = own.number(row, model::Freshness);
        if (freshness >= FreshestFrom && freshness <= Freshest) candidates.push_back(own.text(row, model::ModelName));
    }
    return candidates;
}

void refreshCompanyFilterNames(Game& game) {
    std::vector<std::string>& items = game.companyFilter.items;
    // The items must reach index CompanyCount. Item 0 is never rewritten, and item k takes company
    // k's name.
    if (!game.sheetBuilt || items.size() <= static_cast<std::size_t>(CompanyCount)) return;
    for (int company = 1; company <= CompanyCount; ++company)
        items[static_cast<std::size_t>(company)] = game.sheet.text(sheet::CompanyName, valueColumn(company));
}

bool seedSharesIfMissing(Game& game) {
    constexpr int FirstRivalStock = 2;
    // An empty price cell for the second company is taken to mean the market has not been seeded
    // yet.
    if (!game.sheet.isEmpty(sheet::SharePrice, FirstRivalStock)) return false;
    stockSeed(game);
    return true;
}

}  // namespace gh
