#pragma once
// One press of "次の月へ": one month of the game, synchronously and to the end.
#include <stdexcept>
#include <string>

namespace gh {
struct Game;
class TurnHost;

enum class TurnOutcome {
    Played,       // the month is over; the game waits for the next command
    ProgramEnds,  // the player chose "終わる" at the end of the period
    Bankrupt,     // the player's capital fell below 0; the notice has been shown
};

// A figure the turn must read as a number is not one (a damaged table or file). The month is not
// played: the game is put back as it was before the press, and the message says so and names the
// block and the cell.
class TurnError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays one month whole, or throws and leaves the game exactly as it was (TurnError for a damaged
// figure; anything else the month throws passes through after the same restore).
TurnOutcome playTurn(Game& game, TurnHost& host);

}  // namespace gh
