#pragma once
// Characters that code page 932 can encode but decodes as other characters: a name that holds one
// is kept in its decoded form from the moment it is accepted. The table serves every path by which
// the player names something.
#include <string_view>

#include "core/game.h"
#include "savefile/savefile.h"
#include "support/new_game.h"

namespace gh::test {

struct ChangedCharacter {
    std::string_view typed;  // as an input method gives it
    std::string_view kept;   // as every file keeps it
};

inline constexpr ChangedCharacter ChangedCharacters[] = {
    {"〜", "～"},  // U+301C, the wave dash most input methods type, comes back as U+FF5E
    {"−", "－"},   // U+2212 minus sign
    {"‖", "∥"},   // U+2016 double vertical line
    {"¢", "￠"}, {"£", "￡"}, {"¬", "￢"},
    {"¥", "\\"},   // the yen sign is the backslash's code
};

// The game as the player finds it after saving it and loading it back into another game.
inline Game savedAndLoaded(const Game& game) {
    static const Game other = newGame(99, "別の会社");
    Game loaded = other;
    decodeGameInto(loaded, encodeGame(game));
    return loaded;
}

}  // namespace gh::test
