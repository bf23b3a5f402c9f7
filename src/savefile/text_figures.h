#pragma once
// Figures that the game keeps in text cells and its months read as numbers. The file holds them as
// texts, so neither the record kinds nor the counts check them: the save and the load both run
// these checks, so the game never writes a file that its load refuses.
#include <array>
#include <string>
#include <string_view>

#include "core/game.h"
#include "world/sheet.h"

namespace gh::savefile {

// The tables of a game as the file holds them; the statement and the settings may be smaller than
// their file sections (a table not laid out yet reads as empty texts).
struct FileTables {
    const Grid& sheet;
    const std::array<Grid, CompanyCount>& staffLists;
    const Grid& talentPool;
    const std::array<Grid, CompanyCount>& modelTables;
    const Grid& season;
    const Grid& statement;
    const Grid& settings;
};

// Calls `refuse` with the section and the problem at the first figure that is not sound.
using Refusal = void (*)(std::string_view section, const std::string& problem);
void checkTextFigures(const FileTables& tables, Refusal refuse);

}  // namespace gh::savefile
