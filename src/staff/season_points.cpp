#include "core/game.h"
#include "staff/staff_blocks.h"
#include "world/league.h"
#include "world/world.h"

namespace gh {

// An empty total means no season has been carried yet; the first carry copies the season's
// total as it stands, even when that is empty too (the first turn, before any league step).
void carrySeasonPoints(Game& game) {
    ensureLeagueTables(game);
    const std::string& season = game.f1Season.text(season::SeasonTotal, PlayerCompany);
    if (game.sheet.isEmpty(sheet::F1PointTotalRow, sheet::F1PointTotalCol)) {
        game.sheet.setText(sheet::F1PointTotalRow, sheet::F1PointTotalCol, season);
        return;
    }
    const double carried = game.sheet.number(sheet::F1PointTotalRow, sheet::F1PointTotalCol);
    game.sheet.setNumber(sheet::F1PointTotalRow, sheet::F1PointTotalCol,
                         carried + game.f1Season.number(season::SeasonTotal, PlayerCompany));
}

}  // namespace gh
