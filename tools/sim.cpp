// Headless driver: plays a game without a window, for soak tests and benchmarks. It starts a new
// game (or loads one), plays the months, answers every question the same way, continues past the
// end of the period and prints one line a month.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/market_figures.h"
#include "core/numtext.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "savefile/layout.h"
#include "savefile/savefile.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace {

using namespace gh;

// Printed after every refusal, on the error stream.
constexpr std::string_view Usage =
    "usage: gearhaven-sim [--seed N] [--name TEXT] [--market-size N] [--difficulty 1..5] [--load FILE]\n"
    "                     [--months N] [--auto] [--answer yes|no] [--save FILE] [--stats] [--range]\n"
    "                     [--play-on]\n";

// The defaults are seed 1, a new game under the default company name, and a yes to every question.
struct Options {
    std::uint64_t seed = 1;
    NewGameChoices choices{"シム自動車"};
    std::optional<std::string> load, save;
    std::optional<long> months;  // default: to the end of the period
    bool automatic = false;
    bool answer = true;
    bool stats = false;
    bool range = false;  // report the smallest and largest nonzero figure the game file would hold
    bool playOn = false;  // a bankruptcy does not end the run, so a company nobody runs lasts the months asked
};

// Prints the message and the usage text, then exits with status 2, which sets a bad command line
// apart from the status 1 of a failed load, save or turn.
[[noreturn]] void refuse(const std::string& message) {
    std::cerr << "gearhaven-sim: " << message << "\n" << Usage;
    std::exit(2);
}

// Parses base 10 with strtol. Empty text, any trailing character (as in "12x") or a value outside
// low to high is refused, and the message names the option and its bounds.
long wholeNumber(std::string_view option, const std::string& text, long low, long high) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high)
        refuse(std::string(option) + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
               ", not \"" + text + "\"");
    return value;
}

// Options are read left to right. A repeated option overwrites the earlier value, and an unknown
// one stops the program.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        // value() refuses when the option is the last argument; otherwise it advances i past the
        // consumed argument, so a value is never read as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) refuse(std::string(option) + " needs a value");
            return argv[++i];
        };
        // The seed is bounded to 0 to 2147483647 before it is widened to 64 bits.
        if (option == "--seed") options.seed = static_cast<std::uint64_t>(wholeNumber(option, value(), 0, 2147483647));
        else if (option == "--name") options.choices.companyName = value();
        else if (option == "--market-size")
            options.choices.marketSize = static_cast<int>(wholeNumber(option, value(), MinMarketSize, MaxMarketSize));
        else if (option == "--difficulty") options.choices.difficulty = static_cast<int>(wholeNumber(option, value(), 1, 5));
        else if (option == "--load") options.load = value();
        else if (option == "--months") options.months = wholeNumber(option, value(), 0, 100000);
        else if (option == "--auto") options.automatic = true;
        else if (option == "--answer") {
            std::string answer = value();
            if (answer != "yes" && answer != "no") refuse("--answer takes yes or no, not \"" + answer + "\"");
            options.answer = answer == "yes";
        } else if (option == "--save") options.save = value();
        else if (option == "--stats") options.stats = true;
        else if (option == "--range") options.range = true;
        else if (option == "--play-on") options.playOn = true;
        else refuse("unknown option \"" + std::string(option) + "\"");
    }
    return options;
}

// Where the game keeps "ranking.dat": the per-user data folder, as the application finds it.
std::filesystem::path rankingFolder() {
    // XDG_DATA_HOME wins when it is set and non-empty, then HOME with .local/share, and last the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "Gearhaven";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Gearhaven";
    return std::filesystem::current_path();
}

// The months from the calendar to the end of the period, that turn included: a new game plays its
// first turn and then every month of its years; a game past its period plays none.
long monthsToPeriodEnd(const Game& game) {
    // Example: year 1, month 1 and 3 game years give 12 x 2 + 11 + 1 = 36 months. A calendar past
    // the last year gives a negative count, which is clamped to 0, and any unparsable cell gives
    // 0.
    auto year = parseCellNumber(game.panel.yearNumber), month = parseCellNumber(game.panel.currentMonth);
    auto years = parseCellNumber(game.marketFigures.text(figures::GameYearsRow, figures::GameYearsCol));
    if (!year || !month || !years) return 0;
    return std::max(0L, static_cast<long>(12 * (*years - *year) + (12 - *month) + 1));
}

double playerUnitsOfMonth(const Game& game) {
    // Returns 0 when the played month is missing or outside 1 to 12, since there is then no month
    // column to read.
    std::optional<double> month = parseCellNumber(game.panel.playedMonth);
    if (!month || *month < 1 || *month > 12) return 0;
    const Grid& models = game.modelTable(PlayerCompany);
    double units = 0;
    // Row 0 is the header, so the sum starts at row 1 and covers every model row.
    for (int row = 1; row < models.rows(); ++row) units += models.number(row, model::monthUnits(static_cast<int>(*month)));
    return units;
}

void printMonth(const Game& game) {
    const Dashboard& panel = game.panel;
    // A turn that plays December has already raised the year.
    long year = std::strtol(panel.yearNumber.c_str(), nullptr, 10) - (panel.playedMonth == "12" ? 1 : 0);
    std::cout << "year " << year << " month " << panel.playedMonth << " cash " << panel.cash << " capital "
              << game.sheet.text(sheet::Capital, valueColumn(PlayerCompany)) << " units "
              << cellText(playerUnitsOfMonth(game)) << "\n";
}

// The smallest and the largest nonzero magnitude among the figures of the tables the game file
// holds, with the cell that holds each, over every month played.
class FigureRange {
public:
    // Reads the sheet, each company's staff and model tables, and the shared tables. The season
    // table is read only once the league is built. Of the dashboard's fields, only those whose
    // save record is marked as a number are read.
    void scan(const Game& game) {
        scanGrid(game.sheet, "sheet");
        for (int company = 1; company <= CompanyCount; ++company) {
            scanGrid(game.staffList(company), "staff " + std::to_string(company));
            scanGrid(game.modelTable(company), "models " + std::to_string(company));
        }
        scanGrid(game.talentPool, "pool");
        scanGrid(game.developmentQueue, "queue");
        scanGrid(game.playerStatement, "statement");
        scanGrid(game.marketFigures, "settings");
        if (game.leagueBuilt) scanGrid(game.f1Season, "season");
        for (std::size_t i = 0; i < savefile::PanelRecords.size(); ++i)
            if (savefile::PanelRecords[i].isNumber)
                consider(game.panel.*savefile::PanelRecords[i].caption, [&] { return "panel " + std::to_string(i); });
    }
    void print(const Game& game) const {
        std::cout << "smallest " << cellText(smallest_) << " at " << smallestAt_ << ", largest " << cellText(largest_)
                  << " at " << largestAt_ << " (" << game.panel.yearNumber << "/" << game.panel.currentMonth << ")\n";
    }

private:
    // Where builds the location label lazily, so a string is made only when a new extreme turns
    // up. Unparsable text and zero are skipped, and negatives count by their magnitude.
    template <typename Where>
    void consider(const std::string& text, Where where) {
        std::optional<double> value = parseCellNumber(text);
        if (!value || *value == 0) return;
        const double magnitude = std::fabs(*value);
        // The comparisons are strict, so in a tie the first cell found keeps its place.
        if (magnitude < smallest_) smallest_ = magnitude, smallestAt_ = where();
        if (magnitude > largest_) largest_ = magnitude, largestAt_ = where();
    }
    void scanGrid(const Grid& grid, const std::string& name) {
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col)
                consider(grid.text(row, col), [&] { return name + " (" + std::to_string(row) + ", " + std::to_string(col) + ")"; });
    }
    // Starting at HUGE_VAL makes the first nonzero value the smallest. If none is ever seen, print
    // shows these starting values with empty locations.
    double smallest_ = HUGE_VAL, largest_ = 0;
    std::string smallestAt_, largestAt_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    Game game{Random(options.seed)};
    // startUp runs first; then the saved game is loaded or a new game is started from the parsed
    // choices. A failed load exits with 1, and a refused new game exits with 2 through refuse.
    startUp(game);
    if (options.load) {
        if (FileOutcome loaded = loadGame(game, *options.load); !loaded) {
            std::cerr << "gearhaven-sim: cannot load " << *options.load << ": " << loaded.message << "\n";
            return 1;
        }
    } else if (auto refusal = newGameStart(game, options.choices)) {
        refuse(*refusal);
    }
    // --auto turns on every automatic switch before the first turn.
    if (options.automatic) game.autoSwitch.fill(true);

    ScriptedTurnHost host;
    // The scripted host gives the same answer to every question and is told where rankings are
    // kept.
    host.answer = options.answer;
    host.rankingFolder = rankingFolder();
    // The default month count is taken after loading, so a loaded game plays to the end of its own
    // period. value_or evaluates that default even when --months is given.
    long months = options.months.value_or(monthsToPeriodEnd(game));

    using Clock = std::chrono::steady_clock;
    Clock::duration total{}, longest{};
    long played = 0;
    std::size_t periodsEnded = 0;
    FigureRange range;
    // Scanning before the first turn brings the starting figures into the range.
    if (options.range) range.scan(game);
    for (; played < months; ++played) {
        auto start = Clock::now();
        TurnOutcome outcome;
        try {
            // Each turn is timed on its own. A TurnError ends the run with status 1, before any
            // save.
            outcome = playTurn(game, host);
        } catch (const TurnError& error) {
            std::cerr << "gearhaven-sim: " << error.what() << "\n";
            return 1;
        }
        auto spent = Clock::now() - start;
        total += spent;
        if (spent > longest) longest = spent;
        // The host adds one result for each end of period, and periodsEnded counts those already
        // printed, so each one is reported once, after the turn that added it.
        if (periodsEnded < host.periodResults.size()) {
            const EndOfPeriodResult& result = host.periodResults[periodsEnded++];
            const PeriodStandings& period = result.period;
            if (!result.rankingNotice.empty()) std::cerr << "gearhaven-sim: " << result.rankingNotice << "\n";
            std::cout << "end of period: score " << period.playerScore << ", place " << period.playerPlace << "\n";
        }
        printMonth(game);
        if (options.range) range.scan(game);
        // Without --play-on a bankruptcy stops the loop. played is raised by hand because break
        // skips the loop's increment, so the bankrupt month still counts in the stats.
        if (outcome == TurnOutcome::Bankrupt && !options.playOn) {
            std::cout << "bankrupt: the company's capital fell below 0\n";
            ++played;
            break;
        }
    }
    // Saving follows the loop, so a bankrupt run is saved too. A failed save exits with 1 before
    // any range or statistics are printed.
    if (options.save) {
        if (FileOutcome saved = saveGame(game, *options.save); !saved) {
            std::cerr << "gearhaven-sim: cannot save " << *options.save << ": " << saved.message << "\n";
            return 1;
        }
    }
    if (options.range) range.print(game);
    if (options.stats) {
        using Ms = std::chrono::duration<double, std::milli>;
        // The mean is 0 when no month was played, which avoids a division by zero.
        std::cout << "months " << played << ", total " << Ms(total).count() << " ms, mean "
                  << (played ? Ms(total).count() / played : 0) << " ms, longest " << Ms(longest).count() << " ms\n";
    }
    return 0;
}
