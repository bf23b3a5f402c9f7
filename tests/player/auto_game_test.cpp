// Whole games with every department automatic: the company is managed (new cars, model changes) and
// outlives an unattended one, and what the departments keep in step stays in step every month.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../turn/turn_fixture.h"
#include "core/numtext.h"
#include "talent/person.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"

namespace gh::test {
namespace {

// Tallies one twelve-year run so that a managed game can be compared with an unattended one played
// on the same seed.
struct PlayedGame {
    // The last month whose turn did not end in bankruptcy; stays 0 if the very first turn goes
    // bankrupt.
    int monthsSurvived = 0;
    int modelsMade = 0;
    // Sums only the growth of the development queue in each month, so a month where one project
    // finishes and another starts adds nothing.
    int projectsStarted = 0;
};

// A fatal assertion here returns from this helper only, so the caller has to check
// HasFatalFailure; when labels every failure with its seed and month.
void expectDepartmentsInStep(const Game& game, const std::string& when) {
    const Grid& models = game.modelTable(PlayerCompany);
    std::vector<std::string> names;
    for (int row = model::FirstRow; row < models.rows(); ++row) names.push_back(models.text(row, model::ModelName));
    // The list must match the table row for row, order included.
    ASSERT_EQ(game.ownModelList, names) << when;

    // Every project develops one of the player's models.
    const Grid& queue = game.developmentQueue;
    for (int row = project::FirstRow; row < queue.rows(); ++row)
        ASSERT_NE(std::find(names.begin(), names.end(), queue.text(row, project::ModelName)), names.end()) << when;

    // The panel controls show what the departments wrote into their captions.
    const Dashboard& panel = game.panel;
    ASSERT_EQ(panel.storeCount, cellText(game.panelControls.stores.value())) << when;
    ASSERT_EQ(panel.salespersonCount, cellText(game.panelControls.salespeople.value())) << when;
    ASSERT_EQ(panel.productionCapacity, cellText(game.panelControls.capacity.value())) << when;
    // The capacity caption must read as a number of at least 1.
    ASSERT_GE(captionNumber(panel.productionCapacity), 1) << when;

    // The grid's first row is fixed, so three rows mean two persons.
    ASSERT_GE(game.staffList(PlayerCompany).rows(), 3) << when << ": dismissal keeps two persons";
}

PlayedGame play(std::uint64_t seed, bool automatic) {
    Game game = turnGame(seed);
    game.autoSwitch.fill(automatic);
    ScriptedTurnHost host;
    host.answer = false;  // nobody is hired by hand
    PlayedGame result;
    // 145 turns: one opening month, then twelve years of twelve months.
    const int months = 1 + 12 * 12;
    const int modelsAtStart = game.modelTable(PlayerCompany).rows();
    for (int month = 1; month <= months; ++month) {
        const int queueBefore = game.developmentQueue.rows();
        TurnOutcome outcome = playTurn(game, host);
        std::string when = "seed " + std::to_string(seed) + " month " + std::to_string(month);
        expectDepartmentsInStep(game, when);
        // Stops at the first broken invariant instead of piling up one failure per remaining
        // month.
        if (::testing::Test::HasFatalFailure()) return result;
        result.projectsStarted += std::max(0, game.developmentQueue.rows() - queueBefore);
        // Breaking before the update leaves the bankrupt month out of monthsSurvived.
        if (outcome == TurnOutcome::Bankrupt) break;
        result.monthsSurvived = month;
    }
    // Counts the rows added over the game, so the fixed rows and the starting models cancel out.
    result.modelsMade = game.modelTable(PlayerCompany).rows() - modelsAtStart;
    return result;
}

TEST(AutomaticGame, ManagesTheCompanyAndOutlivesAnUnattendedOne) {
    for (std::uint64_t seed : {11u, 13u}) {
        PlayedGame managed = play(seed, true);
        if (HasFatalFailure()) return;
        PlayedGame unattended = play(seed, false);
        if (HasFatalFailure()) return;
        EXPECT_GT(managed.monthsSurvived, unattended.monthsSurvived) << "seed " << seed;
        // At least 120 of the 145 months.
        EXPECT_GE(managed.monthsSurvived, 12 * 10) << "seed " << seed;
        EXPECT_GT(managed.modelsMade, 0) << "seed " << seed;
        EXPECT_GT(managed.projectsStarted, managed.modelsMade) << "seed " << seed << ": model changes as well";
        // With every switch off, no model is ever added.
        EXPECT_EQ(unattended.modelsMade, 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace gh::test
