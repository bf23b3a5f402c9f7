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
    // The monthly report, shown modally after every turn but the first of a game; the turn has
    // filled its tables and chosen its page (game.report) before it calls this. The report's own
    // fills run once per call, and the turn goes on when the player closes the window.
    virtual void showReport(Game& game) = 0;
    // The end-of-period standings, once per game: the host stops the main window's music, scores
    // the companies, writes the ranking entry and lets the player continue or end the program.
    virtual EndOfPeriodChoice showEndOfPeriod(Game& game) = 0;
    // The bankruptcy notice; after it the program ends (playTurn returns TurnOutcome::Bankrupt).
    virtual void showBankruptcy(Game& game) = 0;
};

}  // namespace gh
