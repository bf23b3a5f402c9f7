#pragma once
// The talent creation window: for 100 億円 the player makes a staff member whose ability is 50 plus
// five reel values from -10 to 10, each stopped by the player. The reels spin on a timer; every
// tick takes five draws from the game's one random stream, so spinning advances the game's draws.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace gh {
struct Game;

constexpr int ReelCount = 5;
constexpr double TalentCreationCost = 100;

// The window's whole state, kept between showings.
struct TalentReels {
    std::array<std::string, ReelCount> spinning{"0", "0", "0", "0", "0"};  // the value each reel shows while it runs
    std::array<std::string, ReelCount> frozen{"0", "0", "0", "0", "0"};    // the value it stopped on
    std::array<bool, ReelCount> frozenShown{};  // which of the two a reel shows
    std::array<bool, ReelCount> stopEnabled{};  // a reel still to be stopped
    std::string ability = "50";                  // 50 plus the frozen values so far
    bool timerRunning = false;
    bool closeEnabled = true;
    std::string name;  // the name box

    bool idle() const { return !timerRunning; }
};

// What the window says to the player, in order: messages with OK.
struct TalentOutcome {
    std::vector<std::string> messages;
    bool created = false;
};

// "人材作成": asks the cost question, checks the name and sets the reels spinning.
TalentOutcome startTalentCreation(Game& game, TalentReels& reels,
                                  const std::function<bool(const std::string& question)>& confirm);
// One timer tick: a new spinning value for every reel, five draws.
void spinReels(Game& game, TalentReels& reels);
// "Stop" of one reel; the stop that completes the set creates the person. The reels, the ability
// and the name then still show the person made, for the message that names him.
TalentOutcome stopReel(Game& game, TalentReels& reels, int reel);
// After that message: the reels back to 0, the ability to 50 and the name box emptied.
void clearTalentReels(TalentReels& reels);
// "閉じる": the reels stand still and show their spinning values.
void closeTalentCreation(TalentReels& reels);

}  // namespace gh
