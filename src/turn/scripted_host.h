#pragma once
// A turn host without windows, for the headless driver and the tests: it answers every question
// the same way, continues at the end of the period unless told otherwise, and records what the
// turn asked of it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lifecycle/period_end.h"
#include "turn/turn_host.h"

namespace gh {

class ScriptedTurnHost : public TurnHost {
public:
    bool answer = true;  // the answer to every yes/no question
    EndOfPeriodChoice endOfPeriodChoice = EndOfPeriodChoice::Continue;
    // Where the end of the period adds the player's entry to "ranking.dat", as the game's window
    // does; without a folder the standings are not computed and no entry is written.
    std::optional<std::filesystem::path> rankingFolder;

    // What the turns asked, in order.
    std::vector<std::string> questions;
    std::vector<std::string> notices;
    struct Showing {
        std::string year, month;  // the calendar when the window was shown
    };
    std::vector<Showing> reports;
    std::vector<Showing> endsOfPeriod;
    std::vector<EndOfPeriodResult> periodResults;  // one per end of the period with a ranking folder
    std::vector<Showing> bankruptcies;

    bool askYesNo(const std::string& message) override;
    void notify(const std::string& message) override;
    void showReport(Game& game) override;
    EndOfPeriodChoice showEndOfPeriod(Game& game) override;
    void showBankruptcy(Game& game) override;
};

}  // namespace gh
