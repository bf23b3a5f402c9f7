#include "actions/own_models.h"

#include "core/game.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

int listedModelRow(const Game& game, const std::vector<std::string>& list, int selected) {
    if (selected < 0 || static_cast<std::size_t>(selected) >= list.size()) return -1;
    const Grid& own = game.modelTable(PlayerCompany);
    const int row = selected + model::FirstRow;
    if (row >= own.rows() || own.text(row, model::ModelName) != list[static_cast<std::size_t>(selected)]) return -1;
    return row;
}

}  // namespace gh
