/*
 * Tests the talent-creation reels. startTalentCreation checks the typed name and asks through a
 * callback before setting the reels spinning; each spinReels tick takes five draws from
 * game.random, one per reel, and stopReel freezes a reel at its current value. When the fifth reel
 * stops, the ability is 50 plus the sum of the five values, a staff row is added under the name
 * with an "@" in front, the same name is appended to both unassigned lists, and 100 is taken from
 * cash. ReelFixture scripts the draws so that every reel shows a value the test picks.
 */
#include <gtest/gtest.h>

#include "actions/talent_creation.h"
#include "core/game.h"
#include "support/cp932_names.h"
#include "support/new_game.h"
#include "talent/person.h"
#include "world/sheet.h"

using namespace gh;

namespace {

// A confirmation callback that answers yes to every question.
auto yes = [](const std::string&) { return true; };

// Draws that make every reel show this value: value = Floor(r * 21) - 10.
float drawFor(int value) { return (static_cast<float>(value) + 10.5f) / 21.0f; }

struct ReelFixture {
    Game game = test::newGame(21);
    TalentReels reels;
    // Cash of 30 is less than the charge of 100, so a creation that goes through shows that the
    // cash is not checked first.
    ReelFixture() { game.panel.cash = "30"; }
    // Each call scripts exactly five draws, one tick; for example drawFor(3) = 13.5 / 21, and 13.5
    // floored is 13, minus 10 gives 3.
    void spinTo(std::array<int, ReelCount> values) {
        std::vector<float> draws;
        for (int v : values) draws.push_back(drawFor(v));
        // Replacing the stream each time means any draw beyond the five throws ScriptExhausted.
        game.random = Random::scripted(draws);
        spinReels(game, reels);
    }
    const Grid& staff() const { return game.staffList(PlayerCompany); }
};

}  // namespace

TEST(TalentCreation, FiveStoppedReelsMakeAPersonForAHundred) {
    struct Case { int value; const char* ability; };
    // Five reels at -10 give 50 - 50 = 0, at 10 give 50 + 50 = 100, and at 3 give 50 + 15 = 65.
    for (Case c : {Case{-10, "0"}, {10, "100"}, {3, "65"}}) {
        ReelFixture f;
        f.reels.name = "新人";
        ASSERT_TRUE(startTalentCreation(f.game, f.reels, yes).messages.empty());
        EXPECT_FALSE(f.reels.closeEnabled);
        const int rows = f.staff().rows();
        TalentOutcome outcome;
        // The reels are stopped out of order: creation follows the fifth stop whichever reel it
        // is.
        for (int reel : {4, 0, 3, 1, 2}) {
            f.spinTo({c.value, c.value, c.value, c.value, c.value});
            outcome = stopReel(f.game, f.reels, reel);
        }
        ASSERT_TRUE(outcome.created) << c.value;
        EXPECT_EQ(outcome.messages, std::vector<std::string>{std::string("人材が作成されました。\n名前:新人\n能力:") + c.ability});
        ASSERT_EQ(f.staff().rows(), rows + 1);
        // The staff row gets the name with the "@" mark, a salary of 0 and an empty age.
        EXPECT_EQ(f.staff().text(rows, person::PersonName), "@新人");
        EXPECT_EQ(f.staff().text(rows, person::Ability), c.ability);
        EXPECT_EQ(f.staff().text(rows, person::Salary), "0");
        EXPECT_EQ(f.staff().text(rows, person::Age), "");
        EXPECT_EQ(f.game.unassignedStaff.back(), "@新人");
        EXPECT_EQ(f.game.unassignedStaffCopy.back(), "@新人");
        EXPECT_EQ(f.game.panel.cash, "-70") << "the cash is not tested first";
        EXPECT_TRUE(f.reels.idle());
        EXPECT_TRUE(f.reels.closeEnabled);
        // The message is read over the person made: the stopped reels, his ability and his name.
        EXPECT_EQ(f.reels.ability, c.ability);
        EXPECT_EQ(f.reels.name, "新人");
        for (int i = 0; i < ReelCount; ++i) {
            EXPECT_FALSE(f.reels.stopEnabled[static_cast<std::size_t>(i)]);
            EXPECT_TRUE(f.reels.frozenShown[static_cast<std::size_t>(i)]);
            EXPECT_EQ(f.reels.frozen[static_cast<std::size_t>(i)], std::to_string(c.value));
        }
        // Clearing resets the ability to 50, empties the name, hides the frozen values and shows 0
        // on every spinning reel.
        clearTalentReels(f.reels);
        EXPECT_EQ(f.reels.ability, "50");
        EXPECT_EQ(f.reels.name, "");
        EXPECT_TRUE(f.reels.idle());
        EXPECT_TRUE(f.reels.closeEnabled);
        for (int i = 0; i < ReelCount; ++i) {
            EXPECT_FALSE(f.reels.stopEnabled[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(f.reels.frozenShown[static_cast<std::size_t>(i)]);
            EXPECT_EQ(f.reels.spinning[static_cast<std::size_t>(i)], "0");
        }
    }
}

TEST(TalentCreation, EveryTickTakesFiveDrawsInReelOrder) {
    ReelFixture f;
    // 0.0 * 21 floors to 0, giving -10; 0.999 * 21 = 20.979 floors to 20, giving 10; 0.5 * 21 =
    // 10.5 floors to 10, giving 0.
    f.game.random = Random::scripted({0.0f, 0.999f, drawFor(3), drawFor(-4), 0.5f});
    spinReels(f.game, f.reels);
    EXPECT_EQ(f.reels.spinning, (std::array<std::string, ReelCount>{"-10", "10", "3", "-4", "0"}));
    // The script held only one tick's five draws, so the second tick runs out.
    EXPECT_THROW(spinReels(f.game, f.reels), ScriptExhausted);
}

TEST(TalentCreation, StartRefusesWithoutSpinning) {
    struct Case {
        const char* why;
        std::string name;
        bool answer;
        std::vector<std::string> messages;
        // One unassigned entry leaves room, unless a case raises the count to the limit.
        std::size_t unassigned = 1;
    };
    const Case cases[] = {
        {"answered No", "新人", false, {}},
        {"no name", "", true, {"名前を決めてください"}},
        {"twice on the staff already", "双子", true, {"同じ名前がすでに存在します。", "同じ名前がすでに存在します。"}},
        {"too long for the game file", std::string(23, 'x'), true, {}},
        {"no room on the unassigned list", "新人", true, {"未配属の社員がいっぱいのため、これ以上人材を作成できません。"},
         UnassignedStaffLimit},
    };
    for (const Case& c : cases) {
        ReelFixture f;
        f.game.unassignedStaff.assign(c.unassigned, "社員");
        f.game.staffList(PlayerCompany).addRow({"@双子", "50", "0", "", ""});
        f.game.staffList(PlayerCompany).addRow({"@双子", "60", "0", "", ""});
        f.reels.name = c.name;
        // Start resets the ability to 50 once the answer is yes, even when it then refuses; after
        // No it stays 47.
        f.reels.ability = "47";
        TalentOutcome outcome = startTalentCreation(f.game, f.reels, [&](const std::string&) { return c.answer; });
        if (c.messages.empty() && c.answer)
            EXPECT_EQ(outcome.messages.size(), 1u) << c.why;
        else
            EXPECT_EQ(outcome.messages, c.messages) << c.why;
        EXPECT_TRUE(f.reels.idle()) << c.why;
        EXPECT_EQ(f.reels.ability, c.answer ? "50" : "47") << c.why;
    }
}

// The created person's name is kept as the file gives it back, whether it was typed before the reels
// started or edited while they spun: the box, the message, the staff lists and a loaded save show
// the same name, and typing either form again meets the person that exists.
TEST(TalentCreation, TheNameIsKeptAsTheFileGivesItBack) {
    for (bool editedWhileSpinning : {false, true}) {
        // Each pair holds a typed form and the form the game file gives back for it.
        for (auto [typed, kept] : test::ChangedCharacters) {
            const std::string name = "新人" + std::string(typed);
            const std::string shown = "新人" + std::string(kept);
            const std::string why = std::string(typed) + (editedWhileSpinning ? ", edited while spinning" : "");
            ReelFixture f;
            // In the edited case a placeholder starts the reels and the real name is typed just
            // before the last stop, where the name is read.
            f.reels.name = editedWhileSpinning ? "仮" : name;
            ASSERT_TRUE(startTalentCreation(f.game, f.reels, yes).messages.empty()) << why;
            EXPECT_EQ(f.reels.name, editedWhileSpinning ? "仮" : shown) << why;
            TalentOutcome outcome;
            for (int reel = 0; reel < ReelCount; ++reel) {
                if (editedWhileSpinning && reel == ReelCount - 1) f.reels.name = name;
                f.spinTo({0, 0, 0, 0, 0});
                outcome = stopReel(f.game, f.reels, reel);
            }
            ASSERT_TRUE(outcome.created) << why;
            ASSERT_FALSE(outcome.messages.empty()) << why;
            EXPECT_NE(outcome.messages.front().find("名前:" + shown + "\n"), std::string::npos) << why;
            EXPECT_EQ(f.staff().text(f.staff().rows() - 1, person::PersonName), "@" + shown) << why;
            EXPECT_EQ(f.game.unassignedStaff.back(), "@" + shown) << why;
            EXPECT_EQ(f.game.unassignedStaffCopy.back(), "@" + shown) << why;
            // Both the typed and the stored form count as the existing person, so each gives the
            // duplicate message once.
            for (const std::string& again : {name, shown}) {
                f.reels.name = again;
                EXPECT_EQ(startTalentCreation(f.game, f.reels, yes).messages,
                          std::vector<std::string>{"同じ名前がすでに存在します。"}) << why;
            }
            // Saving and loading the game keeps the stored form in the staff row.
            const Game loaded = test::savedAndLoaded(f.game);
            EXPECT_EQ(loaded.staffList(PlayerCompany).text(f.staff().rows() - 1, person::PersonName), "@" + shown) << why;
        }
    }
}

TEST(TalentCreation, OnlyACreatedPersonOfTheNameBlocksIt) {
    ReelFixture f;
    // A staff row without the "@" mark is not a created person, so its name does not block
    // creation.
    f.game.staffList(PlayerCompany).addRow({"双子", "50", "0", "", ""});
    f.reels.name = "双子";
    EXPECT_TRUE(startTalentCreation(f.game, f.reels, yes).messages.empty());
    EXPECT_FALSE(f.reels.idle());
}

TEST(TalentCreation, RestartingWhileSpinningCountsOnlyLaterStops) {
    ReelFixture f;
    // A name that already starts with "@" still gets the mark, becoming "@@二重".
    f.reels.name = "@二重";
    startTalentCreation(f.game, f.reels, yes);
    f.spinTo({5, 5, 5, 5, 5});
    stopReel(f.game, f.reels, 0);
    EXPECT_EQ(f.reels.ability, "55");
    // A restart resets the ability to 50, so the earlier stop of reel 0 at 5 no longer counts, and
    // five stops at -2 give 50 - 10 = 40.
    startTalentCreation(f.game, f.reels, yes);
    EXPECT_EQ(f.reels.ability, "50");
    EXPECT_TRUE(f.reels.frozenShown[0]) << "a stopped reel shows its frozen 0 until stopped again";
    EXPECT_EQ(f.reels.frozen[0], "0");
    TalentOutcome outcome;
    for (int reel = 0; reel < ReelCount; ++reel) {
        f.spinTo({-2, -2, -2, -2, -2});
        outcome = stopReel(f.game, f.reels, reel);
    }
    ASSERT_TRUE(outcome.created);
    EXPECT_EQ(f.staff().text(f.staff().rows() - 1, person::PersonName), "@@二重");
    EXPECT_EQ(f.staff().text(f.staff().rows() - 1, person::Ability), "40");
}

TEST(TalentCreation, TheNameIsReadAtTheLastStopAndMustBeStorable) {
    ReelFixture f;
    f.reels.name = "最初";
    startTalentCreation(f.game, f.reels, yes);
    for (int reel = 0; reel < 4; ++reel) {
        f.spinTo({1, 1, 1, 1, 1});
        stopReel(f.game, f.reels, reel);
    }
    // A 30-byte name read at the last stop cannot be stored: nothing is created, no cash is taken
    // and reel 4 keeps spinning.
    f.reels.name = std::string(30, 'z');
    const int rows = f.staff().rows();
    TalentOutcome outcome = stopReel(f.game, f.reels, 4);
    EXPECT_FALSE(outcome.created);
    EXPECT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(f.staff().rows(), rows);
    EXPECT_EQ(f.game.panel.cash, "30");
    EXPECT_TRUE(f.reels.stopEnabled[4]) << "the last reel spins on until the name is mended";
    // An empty name is accepted at the last stop, and five stops at 1 give 55, because the refused
    // stop added nothing.
    f.reels.name = "";
    f.spinTo({1, 1, 1, 1, 1});
    outcome = stopReel(f.game, f.reels, 4);
    ASSERT_TRUE(outcome.created);
    EXPECT_EQ(f.staff().text(rows, person::PersonName), "@") << "an emptied box gives the bare mark";
    EXPECT_EQ(f.staff().text(rows, person::Ability), "55");
}

TEST(TalentCreation, CloseStopsTheReelsAndAStoppedReelIgnoresItsButton) {
    ReelFixture f;
    f.reels.name = "新人";
    startTalentCreation(f.game, f.reels, yes);
    f.spinTo({2, 2, 2, 2, 2});
    stopReel(f.game, f.reels, 1);
    // Reel 1 is already stopped, so a second press returns no messages and the ability stays at 50
    // + 2 = 52.
    EXPECT_TRUE(stopReel(f.game, f.reels, 1).messages.empty());
    EXPECT_EQ(f.reels.ability, "52") << "a second press of a disabled Stop does nothing";
    // Closing stops all reels and hides their frozen values but keeps the ability and the name.
    closeTalentCreation(f.reels);
    EXPECT_TRUE(f.reels.idle());
    EXPECT_FALSE(f.reels.frozenShown[1]);
    EXPECT_EQ(f.reels.ability, "52");
    EXPECT_EQ(f.reels.name, "新人");
}
