#pragma once
// The name the report shows for a company: the sheet's name cell as it stands ("破綻" for a failed
// rival, the player's chosen name for company 1).
#include <string>

#include "core/game.h"
#include "world/sheet.h"

namespace gh {
inline const std::string& reportCompanyName(const Game& game, int company) {
    return game.sheet.text(sheet::CompanyName, valueColumn(company));
}
}  // namespace gh
