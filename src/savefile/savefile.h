#pragma once
// Saving a game to a file and loading it back. A save encodes the whole game in memory first and
// replaces the target only once the new file is complete; a load reads and checks the whole file
// into a fresh state, and only a complete, sound file replaces the running game.
#include <optional>
#include <string>
#include <string_view>

namespace gh {
struct Game;

struct FileOutcome {
    bool ok = true;
    std::string message;  // for the player, when not ok
    explicit operator bool() const { return ok; }
};

// The bytes of the game file; throws savefile::GameFileError when a value cannot be stored (a
// number cell that holds no number, a text that code page 932 cannot hold in 23 bytes).
std::string encodeGame(const Game& game);

// Reads a whole game file and, when every record is there and sound, puts it in place of the
// running game; otherwise throws savefile::GameFileError and leaves the game untouched.
void decodeGameInto(Game& game, std::string_view bytes);

// The first figure of the game that the save would refuse as beyond the file's bounds, named for
// the player; nothing when every figure can be stored. After a month, `pressed` is the game as it
// stood at the press: a row of a staff list, the pool or a model table that the month has not
// written is passed over, since the load, every month before and the commands' ranges kept it
// storable, and the month need not read the pool's ten thousand rows again.
std::optional<std::string> unstorableFigure(const Game& game, const Game* pressed = nullptr);

FileOutcome saveGame(const Game& game, const std::string& path);
FileOutcome loadGame(Game& game, const std::string& path);

}  // namespace gh
