// Placeholder builders: right shapes, no content yet.
#include "talent/talent.h"

#include "core/game.h"
#include "talent/person.h"

namespace gh {
void buildTalentTables(Game& game) {
    for (auto& list : game.staffLists) list = Grid(11, person::Cols);
    game.talentPool = Grid(10001, person::Cols, 0, 0);
    game.talentBuilt = true;
}
void ensureNameTables(Game& game) { game.nameTablesBuilt = true; }
void dealStaff(Game&) {}
}  // namespace gh
