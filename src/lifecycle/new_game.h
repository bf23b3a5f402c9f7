#pragma once
// The new game's choices: the company's name, the market size (which sets the length of the game)
// and the difficulty.
#include <optional>
#include <string>
#include <string_view>

namespace gh {

struct Game;

constexpr int MinMarketSize = 500;
constexpr int MaxMarketSize = 3000;
constexpr int DefaultMarketSize = 1000;
constexpr int DefaultDifficulty = 4;
// The company name box takes at most this many characters.
constexpr int MaxCompanyNameChars = 8;
// A text record of the game and ranking files holds at most this many code page 932 bytes.
constexpr std::size_t MaxRecordTextBytes = 21;

inline constexpr std::string_view NoCompanyNameMessage = "会社名を決めてください";
inline constexpr std::string_view GameStartsMessage = "それでは始めます。";

struct NewGameChoices {
    std::string companyName;
    int marketSize = DefaultMarketSize;
    int difficulty = DefaultDifficulty;  // 1 (易しい) to 5 (難しい)
};

// The number of years a market of this size is played: 8 for 500, 12 for 1000, 29 for 3000.
int gameYears(int marketSize);

// The stored code of a difficulty level: "1", "2", "3", "" (level 4) or "5".
std::string difficultyCode(int level);
// The level a stored code stands for; "" and any code that is not a level read as 4.
int difficultyLevel(std::string_view code);
// The caption and the description of a difficulty level, as the new-game dialog shows them.
std::string_view difficultyName(int level);
std::string_view difficultyDescription(int level);

// Why a company name cannot be stored, or nothing when it can: it must not be empty, must have at
// most eight characters, must be writable in code page 932 within a record, must not contain
// control characters, and must not be the failure mark that marks a failed company.
std::optional<std::string> companyNameRefusal(std::string_view name);

// Records the choices in the world that start-up built: the player's company name (company sheet,
// the first model, the car list, the company filter, the market figures), the market size, the
// number of years and the difficulty code. A refused choice changes nothing and returns the reason.
[[nodiscard]] std::optional<std::string> newGameStart(Game& game, const NewGameChoices& choices);

}  // namespace gh
