/*
 * Validates the new-game choices and writes them into the game that start-up built. newGameStart
 * checks the name first, then the market size and the difficulty, and writes nothing until all
 * three pass. It then stores the name in its stored form in the market figures, the league
 * standings, the first model and the company sheet, refreshes the model list and the company
 * filter, and records the market size, the years and the difficulty code.
 */
#include "lifecycle/new_game.h"

#include <array>

#include "actions/model_filter.h"
#include "core/cp932.h"
#include "core/game.h"
#include "core/market_figures.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "player/projects.h"
#include "talent/person.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

struct Difficulty {
    std::string_view code;
    std::string_view name;
    std::string_view description;
};

constexpr std::array<Difficulty, 5> Difficulties = {{
    {"1", "易しい", "通常より販売台数３倍、材料費５０％引き。"},
    {"2", "やや易しい", "通常より販売台数２倍、材料費３３％引き。"},
    {"3", "普通", "通常より販売台数１．５倍、材料費２０％引き。"},
    {"", "やや難しい", "通常。販売台数１倍、材料費値引きなし。通常でも難しいです。"},
    {"5", "難しい", "通常より販売台数０．８倍、材料費２０％アップ"},
}};

const Difficulty& difficulty(int level) {
    // A level outside 1 to 5 reads as DefaultDifficulty, so 0 and 7 both give the fourth entry and
    // the index stays in range.
    if (level < 1 || level > static_cast<int>(Difficulties.size())) level = DefaultDifficulty;
    return Difficulties[level - 1];
}

// The characters of a UTF-8 text, as the name box counts them.
std::size_t characterCount(std::string_view utf8) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-character kanji
    // name of six bytes counts 2.
    std::size_t count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

bool hasControlCharacter(std::string_view text) {
    // Refuses bytes below 0x20 and DEL; bytes of multi-byte characters are all 0x80 or above and
    // pass.
    for (unsigned char byte : text)
        if (byte < 0x20 || byte == 0x7F) return true;
    return false;
}

}  // namespace

// Worked example: 2000 / 120 = 16.67, which floors to 16, and 16 + 4 gives 20 years.
int gameYears(int marketSize) { return static_cast<int>(Floor(marketSize / 120.0)) + 4; }

std::string difficultyCode(int level) { return std::string(difficulty(level).code); }

int difficultyLevel(std::string_view code) {
    // The first code that matches gives its level; any code that matches none reads as the
    // default.
    for (std::size_t i = 0; i < Difficulties.size(); ++i)
        if (Difficulties[i].code == code) return static_cast<int>(i) + 1;
    return DefaultDifficulty;
}

std::string_view difficultyName(int level) { return difficulty(level).name; }
std::string_view difficultyDescription(int level) { return difficulty(level).description; }

std::optional<std::string> companyNameRefusal(std::string_view name) {
    if (name.empty()) return std::string(NoCompanyNameMessage);
    if (name == FailureMark) return "「破綻」は倒産した会社の印なので、会社名には使えません。";
    if (hasControlCharacter(name) || !cp932::encode(name))
        return "会社名に使えない文字が含まれています。別の会社名を決めてください。";
    // Both bounds must hold: the character count as the name box counts it, and the encoded length
    // within one record.
    if (characterCount(name) > static_cast<std::size_t>(MaxCompanyNameChars) ||
        !cp932::canStore(name, MaxRecordTextBytes))
        return "会社名は８文字以内で決めてください。";
    return std::nullopt;
}

std::optional<std::string> newGameStart(Game& game, const NewGameChoices& choices) {
    // The checks run in this order, so a bad name is reported even when the other choices are also
    // bad.
    if (auto refusal = companyNameRefusal(choices.companyName)) return refusal;
    if (choices.marketSize < MinMarketSize || choices.marketSize > MaxMarketSize)
        return "市場規模は500から3000の間で選んでください。";
    if (choices.difficulty < 1 || choices.difficulty > static_cast<int>(Difficulties.size()))
        return "難易度を選んでください。";

    // The name as every file will keep it, so the game never shows a name its first save changes.
    const std::string name = cp932::storedForm(choices.companyName).value();
    game.marketFigures.setText(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol, name);
    // The league standings' column title of the player's team.
    if (game.f1Standings.rows() > 0 && game.f1Standings.cols() > PlayerCompany)
        game.f1Standings.setText(0, PlayerCompany, name);
    game.marketFigures.setNumber(figures::MarketSizeRow, figures::MarketSizeCol, choices.marketSize);
    game.marketFigures.setNumber(figures::GameYearsRow, figures::GameYearsCol, gameYears(choices.marketSize));
    // The player's first car bears the company's name.
    game.modelTable(PlayerCompany).setText(1, model::ModelName, name);
    game.sheet.setText(sheet::CompanyName, valueColumn(PlayerCompany), name);
    refillOwnModelList(game);
    showPlayerInCompanyFilter(game);
    // The level is stored as its code; difficultyLevel maps the code back to the level.
    game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, difficultyCode(choices.difficulty));
    return std::nullopt;
}

}  // namespace gh
