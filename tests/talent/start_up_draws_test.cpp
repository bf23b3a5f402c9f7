#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "talent/talent.h"
#include "world/world.h"

using namespace gh;

namespace {

constexpr std::uint64_t ShareDraws = 80;
constexpr std::uint64_t PoolDraws = 50506;
constexpr std::uint64_t DealDraws = 120;

// The builders in start-up's order, with the stream's count after each: the share prices come
// first, then the pool, then the deal; the sheet, the model tables and the league draw nothing.
std::vector<std::uint64_t> countsAfterEachStage(Game& game) {
    std::vector<std::uint64_t> counts;
    buildCompanySheet(game);
    counts.push_back(game.random.drawCount());
    stockSeed(game);
    counts.push_back(game.random.drawCount());
    buildTalentTables(game);
    counts.push_back(game.random.drawCount());
    dealStaff(game);
    counts.push_back(game.random.drawCount());
    buildModelTables(game);
    counts.push_back(game.random.drawCount());
    ensureLeagueTables(game);
    counts.push_back(game.random.drawCount());
    return counts;
}

const std::vector<std::uint64_t> ExpectedCounts = {
    0, ShareDraws, ShareDraws + PoolDraws, ShareDraws + PoolDraws + DealDraws,
    ShareDraws + PoolDraws + DealDraws, ShareDraws + PoolDraws + DealDraws};

}  // namespace

TEST(StartingWorld, EachStageTakesItsDrawsOnASeededStream) {
    Game game{Random(20240611)};
    EXPECT_EQ(countsAfterEachStage(game), ExpectedCounts);
}

TEST(StartingWorld, EachStageTakesItsDrawsOnAScriptedStream) {
    // Exactly the draws of the three drawing stages: the model tables and the league come after the
    // script has run out, so a single draw of theirs would throw.
    Game game{Random::scripted(std::vector<float>(ShareDraws + PoolDraws + DealDraws, 0.5f))};
    EXPECT_EQ(countsAfterEachStage(game), ExpectedCounts);
    EXPECT_THROW(game.random.next(), ScriptExhausted);
}
