#pragma once
// The one way a turn reaches the player. The Qt UI answers with modal windows; tests and the
// headless driver script the answers and record what was asked.
#include <string>

namespace gh {

struct Game;

enum class EndOfPeriodChoice { Continue, End };

class TurnHost {
public:
    virtual ~TurnHost() = default;
    // A yes/no question in the middle of a turn (a job applicant, ...). True means yes.
    virtual bool askYesNo(const std::string& message) = 0;
    // A notice the player acknowledges (a merger, ...).
    virtual void notify(const std::string& message) = 0;
    // The monthly report, shown after every turn but the first of a game.
    virtual void showReport(Game& game) = 0;
    // The end-of-period standings; the player continues or ends the program.
    virtual EndOfPeriodChoice showEndOfPeriod(Game& game) = 0;
    // The bankruptcy notice.
    virtual void showBankruptcy(Game& game) = 0;
};

}  // namespace gh
