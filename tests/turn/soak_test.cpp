// Whole games, every automatic department on: every figure stays a finite number every month, and
// the display lists agree with the tables they show.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/numtext.h"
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
// other value cell of rows 1 to 66.
void expectSheetNumeric(const Game& game, const std::string& when) {
    for (int company = 1; company <= CompanyCount; ++company)
        for (int row = 1; row <= sheet::CumulativeRoa; ++row) {
            const std::string& text = game.sheet.text(row, valueColumn(company));
            ASSERT_TRUE(isNumber(text)) << when << ": sheet (" << row << ", " << valueColumn(company) << ") \"" << text << "\"";
        }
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
    double index = game.sheet.number(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol);
    ASSERT_TRUE(index >= 0.8 && index <= 1.2) << when;
}

}  // namespace

TEST(Soak, WholeGamesKeepEveryFigureNumericAndTheListsConsistent) {
    for (std::uint64_t seed : {101u, 202u, 303u}) {
        Game game = test::turnGame(seed);
        game.autoSwitch.fill(true);
        ScriptedTurnHost host;
        int months = 1 + 12 * 12 + 6;  // past the end of the period
        for (int month = 1; month <= months; ++month) {
            TurnOutcome outcome = playTurn(game, host);
            std::string when = "seed " + std::to_string(seed) + " month " + std::to_string(month);
            expectSheetNumeric(game, when);
            expectModelsNumeric(game, when);
            expectDisplaysConsistent(game, when);
            if (HasFatalFailure()) return;
            if (outcome == TurnOutcome::Bankrupt) break;
        }
        EXPECT_LE(host.endsOfPeriod.size(), 1u);
    }
}

namespace {

struct SimRun {
    int status;
    std::string output;
};

SimRun runSim(const std::string& arguments) {
    const char* sim = std::getenv("GEARHAVEN_SIM");
    std::filesystem::path data = std::filesystem::temp_directory_path() / "gearhaven-sim-test";
    std::string command = "XDG_DATA_HOME='" + data.string() + "' '" + std::string(sim) + "' " + arguments + " 2>&1";
    SimRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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

TEST(HeadlessDriver, PlaysWholeGamesPastTheEndOfThePeriod) {
    if (!std::getenv("GEARHAVEN_SIM")) GTEST_SKIP() << "GEARHAVEN_SIM is not set";
    for (const char* seed : {"1", "2", "3"}) {
        SimRun run = runSim(std::string("--seed ") + seed + " --auto --market-size 500 --months 100");
        ASSERT_EQ(run.status, 0) << run.output;
        int lines = 0, ends = 0;
        for (std::size_t at = 0; (at = run.output.find("\nyear ", at)) != std::string::npos; ++at) ++lines;
        for (std::size_t at = 0; (at = run.output.find("end of period", at)) != std::string::npos; ++at) ++ends;
        bool bankrupt = run.output.find("bankrupt") != std::string::npos;
        EXPECT_TRUE(bankrupt || (lines + 1 == 100 && ends == 1)) << run.output;
    }
}
