#pragma once
#include "core/game.h"
#include "world/world.h"

namespace gh::test {

// A company sheet straight from its builder; the draw-less stream throws if the builder draws.
inline Game freshSheet() {
    Game game{Random::scripted({})};
    buildCompanySheet(game);
    return game;
}

}  // namespace gh::test
