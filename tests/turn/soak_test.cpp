// Whole games, every automatic department on: every figure stays a finite number every month, and
// the display lists agree with the tables they show.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "core/numtext.h"
#include "lifecycle/ranking.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn_fixture.h"

using namespace gh;

namespace {

bool isNumber(const std::string& text) {
    auto value = parseCellNumber(text);
    return value && std::isfinite(*value);
}

// The manager-name rows hold their names in the text column; their value cells hold "0" like every
// other value cell below the names. The panel's money is the master copy of the player's.
void expectSheetNumeric(const Game& game, const std::string& when) {
    for (int company = 1; company <= CompanyCount; ++company)
        for (int row = 1; row < game.sheet.rows(); ++row) {
            const std::string& text = game.sheet.text(row, valueColumn(company));
            ASSERT_TRUE(isNumber(text)) << when << ": sheet (" << row << ", " << valueColumn(company) << ") \"" << text << "\"";
        }
    for (const std::string* caption : {&game.panel.cash, &game.panel.totalDebt, &game.panel.borrowingLimit})
        ASSERT_TRUE(isNumber(*caption)) << when << ": panel \"" << *caption << "\"";
}

void expectModelsNumeric(const Game& game, const std::string& when) {
    for (int company = 1; company <= CompanyCount; ++company) {
        const Grid& models = game.modelTable(company);
        for (int row = 1; row < models.rows(); ++row) {
            for (int col = model::AnnualUnits; col <= model::monthUnits(12); ++col) {
                if (col == model::Category) continue;
                ASSERT_TRUE(isNumber(models.text(row, col))) << when << ": model " << company << " (" << row << ", " << col
                                                             << ") \"" << models.text(row, col) << "\"";
            }
            const std::string& overhead = models.text(row, model::UnitOverhead);
            ASSERT_TRUE(overhead.empty() || isNumber(overhead)) << when << ": overhead \"" << overhead << "\"";
        }
    }
}

void expectDisplaysConsistent(const Game& game, const std::string& when) {
    int models = 0, staff = 0;
    for (int company = 1; company <= CompanyCount; ++company) {
        models += game.modelTable(company).rows() - 1;
        staff += game.staffList(company).rows() - 1;
    }
    ASSERT_EQ(game.allModels.rows(), 1 + models) << when;
    ASSERT_EQ(game.allStaff.rows(), 1 + staff) << when;
    ASSERT_EQ(game.ownStaff.rows(), game.staffList(PlayerCompany).rows()) << when;
    for (int row = 1; row < game.allModels.rows(); ++row)
        for (int col : {listing::AnnualUnits, listing::Price, listing::UnitCost, listing::Popularity})
            ASSERT_TRUE(isNumber(game.allModels.text(row, col))) << when << ": all models (" << row << ", " << col << ")";
    for (int company = 1; company <= CompanyCount; ++company)
        ASSERT_TRUE(isNumber(game.report.companyUnits.text(company, units::MonthUnits))) << when;
    ASSERT_TRUE(isNumber(game.marketFigures.text(figures::MarketTotalRow, figures::MarketTotalCol))) << when;
    // The world's month records its market figures every turn; the demand factor is a fraction.
    for (auto [row, col] : {std::pair{figures::SaturationFactorRow, figures::SaturationFactorCol},
                            {figures::MonthUnitsTotalRow, figures::MonthUnitsTotalCol},
                            {figures::DemandFactorRow, figures::DemandFactorCol},
                            {figures::AggregateDemandRow, figures::AggregateDemandCol}})
        ASSERT_TRUE(isNumber(game.marketFigures.text(row, col))) << when << ": market figure (" << row << ", " << col << ")";
    ASSERT_TRUE(game.demandFactor >= 0 && game.demandFactor <= 1) << when;
    // The report's fills of the showing: every company value and every listed month's units a number.
    if (game.report.topModels.rows() == 1 + topmodels::Shown) {
        for (int company = 1; company <= CompanyCount; ++company)
            ASSERT_TRUE(isNumber(game.report.companyData.text(company, companydata::CompanyValue))) << when;
        for (int rank = 1; rank <= topmodels::Shown; ++rank) {
            const std::string& units = game.report.topModels.text(rank, topmodels::MonthUnits);
            ASSERT_TRUE(units.empty() || isNumber(units)) << when << ": top model " << rank << " \"" << units << "\"";
        }
    }
    double index = game.sheet.number(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol);
    ASSERT_TRUE(index >= 0.8 && index <= 1.2) << when;
}

}  // namespace

// A bankrupt game ends the program, but the engine can play on: the soak does, so that every year of
// the period and the months after it are checked even when the unattended company fails early.
TEST(Soak, WholeGamesKeepEveryFigureNumericAndTheListsConsistent) {
    for (std::uint64_t seed : {101u, 202u, 303u}) {
        Game game = test::turnGame(seed);
        game.autoSwitch.fill(true);
        ScriptedTurnHost host;
        int months = 1 + 12 * 12 + 6;  // past the end of the period
        for (int month = 1; month <= months; ++month) {
            TurnOutcome outcome = playTurn(game, host);
            std::string when = "seed " + std::to_string(seed) + " month " + std::to_string(month);
            ASSERT_NE(outcome, TurnOutcome::ProgramEnds) << when;
            expectSheetNumeric(game, when);
            expectModelsNumeric(game, when);
            expectDisplaysConsistent(game, when);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(host.endsOfPeriod.size(), 1u) << "seed " << seed;
    }
}

namespace {

struct SimRun {
    int status;
    std::string output;
    int monthLines = 0;
    int periodEnds = 0;
    bool bankrupt = false;
};

int occurrences(const std::string& text, std::string_view what) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++count;
    return count;
}

// Test runs of several checkouts can share one machine: each process keeps to folders of its own.
std::filesystem::path uniqueTempFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// Runs the driver with its own data folder, so the ranking it writes is the run's alone.
SimRun runSim(const std::string& arguments, const std::filesystem::path& data = {}) {
    const char* sim = std::getenv("GEARHAVEN_SIM");
    std::filesystem::path folder = data.empty() ? uniqueTempFolder("gearhaven-sim-test") : data;
    std::string command = "XDG_DATA_HOME='" + folder.string() + "' '" + std::string(sim) + "' " + arguments + " 2>&1";
    SimRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.monthLines = occurrences("\n" + run.output, "\nyear ");
    run.periodEnds = occurrences(run.output, "end of period");
    run.bankrupt = run.output.find("bankrupt") != std::string::npos;
    return run;
}

// A data folder of the test's own, removed before and after.
struct DataFolder {
    std::filesystem::path path;
    explicit DataFolder(const std::string& name) : path(uniqueTempFolder(name)) {
        std::filesystem::remove_all(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    int rankingEntries() const {
        std::ifstream in(path / "Gearhaven" / ranking::FileName, std::ios::binary);
        return in ? readRanking(in).rows() - 1 : 0;
    }
};

}  // namespace

TEST(HeadlessDriver, RefusesBadOptionsAndUnreadableFilesWithAMessage) {
    if (!std::getenv("GEARHAVEN_SIM")) GTEST_SKIP() << "GEARHAVEN_SIM is not set";
    struct Case { const char* arguments; int status; const char* message; };
    const Case cases[] = {
        {"--bogus", 2, "unknown option"},
        {"--seed", 2, "needs a value"},
        {"--difficulty 6", 2, "--difficulty"},
        {"--market-size 499", 2, "--market-size"},
        {"--months x", 2, "--months"},
        {"--answer maybe", 2, "--answer"},
        {"--load /nonexistent/game.ghv --months 1", 1, "cannot load"},
    };
    for (const Case& c : cases) {
        SimRun run = runSim(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(HeadlessDriver, PlaysWholeGamesPastTheEndOfThePeriodWithOneRankingEntry) {
    if (!std::getenv("GEARHAVEN_SIM")) GTEST_SKIP() << "GEARHAVEN_SIM is not set";
    for (const char* seed : {"1", "2", "3"}) {
        DataFolder data(std::string("gearhaven-sim-whole-") + seed);
        SimRun run = runSim(std::string("--seed ") + seed + " --auto --market-size 500 --months 100", data.path);
        ASSERT_EQ(run.status, 0) << run.output;
        if (run.bankrupt && run.monthLines < 1 + 12 * 8) continue;
        EXPECT_EQ(run.periodEnds, 1) << run.output;
        EXPECT_EQ(data.rankingEntries(), 1) << run.output;
        if (!run.bankrupt) {
            EXPECT_EQ(run.monthLines, 100) << run.output;
        }
    }
}

TEST(HeadlessDriver, ALoadedGamePlaysToTheEndOfItsPeriodByDefault) {
    if (!std::getenv("GEARHAVEN_SIM")) GTEST_SKIP() << "GEARHAVEN_SIM is not set";
    DataFolder data("gearhaven-sim-load");
    std::filesystem::create_directories(data.path);
    std::string file = (data.path / "game.ghv").string();
    SimRun first = runSim("--seed 4 --auto --market-size 500 --months 30 --save '" + file + "'", data.path);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_FALSE(first.bankrupt) << first.output;
    SimRun rest = runSim("--seed 5 --auto --load '" + file + "'", data.path);
    ASSERT_EQ(rest.status, 0) << rest.output;
    // A bankruptcy on the way ends the run early.
    EXPECT_LE(rest.monthLines, 1 + 12 * 8 - 30) << rest.output;
    if (!rest.bankrupt) {
        EXPECT_EQ(rest.monthLines, 1 + 12 * 8 - 30) << rest.output;
        EXPECT_EQ(rest.periodEnds, 1) << rest.output;
        EXPECT_EQ(data.rankingEntries(), 1);
    }
}
