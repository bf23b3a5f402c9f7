// Rivals keep their factory and sales network in proportion to what they sell; a rival whose staff
// list is empty has failed. The player's company is never visited.
#include "core/game.h"
#include "market/world_phases.h"
#include "talent/person.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr double CapacityKeep = 21;         // units of 10,000 cars a year kept beyond the sales
constexpr double CapacityUnit = 10000;
constexpr double CapacityCut = 10;
constexpr double NetworkLimit = 1.7;        // stores and salespeople per car above which both shrink
constexpr double StoreCut = 100, SalespersonCut = 1000;
constexpr double MinimumStores = 100, MinimumSalespeople = 1000;

}  // namespace

bool isFailed(const Game& game, int company) {
    return game.sheet.text(sheet::CompanyName, valueColumn(company)) == FailureMark;
}

// At most one cut a turn, and only a capacity above 21 can be cut.
void trimCapacities(Game& game) {
    Grid& s = game.sheet;
    for (int company = 2; company <= CompanyCount; ++company) {
        const int c = valueColumn(company);
        const double capacity = s.number(sheet::ProductionCapacity, c);
        if (s.number(sheet::AnnualUnitsSold, c) < (capacity - CapacityKeep) * CapacityUnit)
            s.setNumber(sheet::ProductionCapacity, c, capacity - CapacityCut);
    }
}

// The same ratio as the market's network reach, without its cap. The floor holds every rival's
// network, whatever cut it, at 100 stores and 1000 salespeople.
void trimNetworks(Game& game) {
    Grid& s = game.sheet;
    for (int company = 2; company <= CompanyCount; ++company) {
        const int c = valueColumn(company);
        double stores = s.number(sheet::StoreCount, c);
        double salespeople = s.number(sheet::SalespersonCount, c);
        const double divisor = s.number(sheet::AnnualUnitsSold, c) + 1;
        const double network = stores * 300 + salespeople * 30;
        // A divisor of nothing (a damaged -1 cars sold) counts a network as too large unless it is empty.
        const bool tooLarge = divisor == 0 ? network > 0 : network / divisor > NetworkLimit;
        if (tooLarge) {
            s.setNumber(sheet::StoreCount, c, stores - StoreCut);
            s.setNumber(sheet::SalespersonCount, c, salespeople - SalespersonCut);
        }
        if (s.number(sheet::StoreCount, c) < MinimumStores) s.setNumber(sheet::StoreCount, c, MinimumStores);
        if (s.number(sheet::SalespersonCount, c) < MinimumSalespeople)
            s.setNumber(sheet::SalespersonCount, c, MinimumSalespeople);
    }
}

// The mark is written again every turn while the list stays empty.
void markFailures(Game& game) {
    for (int company = 2; company <= CompanyCount; ++company)
        if (game.staffList(company).rows() <= 1) game.sheet.setText(sheet::CompanyName, valueColumn(company), FailureMark);
}

}  // namespace gh
