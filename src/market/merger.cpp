// A weak rival absorbed by another live company, the player's included: its staff, its models and
// seven of its figures go to the acquirer, and it becomes a failed company.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actions/model_names.h"
#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "market/world_phases.h"
#include "player/projects.h"
#include "talent/person.h"
#include "turn/turn_host.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

// The figures the acquirer adds to its own; cash, year-to-date figures and the rest are lost.
constexpr std::array<int, 7> MergedFigures{sheet::StoreCount, sheet::SalespersonCount, sheet::ProductionCapacity,
                                           sheet::TotalDebt,  sheet::Assets,           sheet::Capital,
                                           sheet::Liabilities};
constexpr int LastResetRow = sheet::Cash;  // rows 0 to 65 of the absorbed columns are overwritten
constexpr int FirstClearedTextRow = 4;     // the text column above it holds game-wide values

bool canAcquire(const Game& game, int acquirer, int absorbed) {
    return acquirer != absorbed && !isFailed(game, acquirer);
}

// Every company other than the absorbed one has an equal chance; a draw that hits it or a failed
// company is drawn again.
int drawAcquirer(Game& game, int absorbed) {
    for (;;) {
        const int acquirer = static_cast<int>(Floor(static_cast<double>(game.random.next()) * CompanyCount)) + 1;
        if (canAcquire(game, acquirer, absorbed)) return acquirer;
    }
}

void appendRows(const Grid& from, Grid& to) {
    for (int row = 1; row < from.rows(); ++row) {
        std::vector<std::string> cells;
        cells.reserve(from.cols());
        for (int col = 0; col < from.cols(); ++col) cells.push_back(from.text(row, col));
        to.addRow(std::move(cells));
    }
}

// The player finds a car by its name (a development, a model change, the completion that launches
// the first row of a name), so no two of his cars may share one: an incoming car whose name his
// table already holds gets a new name, drawn as his automatic new car draws one.
void renameClashingCars(Game& game, int firstIncoming) {
    Grid& models = game.modelTable(PlayerCompany);
    for (int row = firstIncoming; row < models.rows(); ++row) {
        bool clash = false;
        for (int other = model::FirstRow; other < row && !clash; ++other)
            clash = models.text(other, model::ModelName) == models.text(row, model::ModelName);
        if (!clash) continue;
        std::string name = generateModelName(game.random, FirstNameStage::Tested);
        while (hasModelNamed(game, name)) name = generateModelName(game.random, FirstNameStage::Tested);
        models.setText(row, model::ModelName, name);
    }
}

}  // namespace

// Persons and models keep every value they had and follow the acquirer's own rows in their old
// order. When the player acquires, the persons join his unassigned staff and the figures go to the
// sheet only (the panel's copies follow their own rules).
bool merge(Game& game, TurnHost& host, int company) {
    // Only a player who has named his company "破綻" among failed rivals leaves nobody to draw; the
    // rival then stays as it is rather than drawing for ever.
    bool anyAcquirer = false;
    for (int k = 1; k <= CompanyCount; ++k) anyAcquirer = anyAcquirer || canAcquire(game, k, company);
    if (!anyAcquirer) return false;

    const int acquirer = drawAcquirer(game, company);
    Grid& s = game.sheet;
    const int c = valueColumn(company);
    const int k = valueColumn(acquirer);

    Grid& staff = game.staffList(company);
    // The player's list of unassigned staff takes nobody beyond its limit; those it has no room
    // for leave the game.
    if (acquirer == PlayerCompany) {
        const std::size_t room = UnassignedStaffLimit - std::min(game.unassignedStaff.size(), UnassignedStaffLimit);
        if (static_cast<std::size_t>(staff.rows() - 1) > room) staff.setRows(static_cast<int>(room) + 1);
    }
    appendRows(staff, game.staffList(acquirer));
    if (acquirer == PlayerCompany)
        for (int row = 1; row < staff.rows(); ++row) game.unassignedStaff.push_back(staff.text(row, person::PersonName));
    staff.setRows(1);
    Grid& models = game.modelTable(company);
    const int firstIncoming = game.modelTable(acquirer).rows();
    appendRows(models, game.modelTable(acquirer));
    models.setRows(1);
    if (acquirer == PlayerCompany) renameClashingCars(game, firstIncoming);
    // The player's car list names his table's models; without them the absorbed cars could not be
    // chosen for a price, an advertising budget or a production stop.
    if (acquirer == PlayerCompany) refillOwnModelList(game);

    for (int row : MergedFigures) s.setNumber(row, k, s.number(row, k) + s.number(row, c));

    const std::string& absorbedName = s.text(sheet::CompanyName, c);
    host.notify((acquirer == PlayerCompany ? std::string("我が社が") : s.text(sheet::CompanyName, k) + "が") +
                absorbedName + "を吸収合併しました。");

    for (int row = 0; row <= LastResetRow; ++row) {
        s.setText(row, c, "1");
        if (row >= FirstClearedTextRow) s.setText(row, textColumn(company), "");
    }
    s.setText(sheet::CompanyName, c, FailureMark);
    s.setText(sheet::EngineerAbility, textColumn(company), "1");
    return true;
}

}  // namespace gh
