// Whole turns of a seeded game with a scripted host: the calendar, the report's showings, the
// end-of-turn rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/numtext.h"
#include "lifecycle/ranking.h"
#include "world/league.h"
#include "world/world.h"

#include "turn/blocks.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn_fixture.h"

using namespace gh;

namespace {

// Plays turns until the calendar reads the given year and month to be played next. Nobody runs the
// company, so a rich bank account keeps it from going bankrupt on the way.
void playUntil(Game& game, ScriptedTurnHost& host, const std::string& year, const std::string& month) {
    for (int guard = 0; guard < 400; ++guard) {
        if (game.panel.yearNumber == year && game.panel.currentMonth == month) return;
        game.panel.cash = "1000000";
        ASSERT_EQ(playTurn(game, host), TurnOutcome::Played);
    }
    FAIL() << "calendar never reached " << year << "/" << month;
}

const std::string& materialIndex(const Game& game) {
    return game.sheet.text(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol);
}

}  // namespace

TEST(Turn, FirstTurnPlaysDecemberOfYearZeroWithoutReport) {
    Game game = test::turnGame(7);
    ScriptedTurnHost host;
    game.messageLog.push_back({"welcome", false});

    EXPECT_EQ(playTurn(game, host), TurnOutcome::Played);

    EXPECT_EQ(game.panel.yearNumber, "1");
    EXPECT_EQ(game.panel.currentMonth, "1");
    EXPECT_EQ(game.panel.playedMonth, "12");
    EXPECT_EQ(materialIndex(game), "1");
    EXPECT_EQ(game.materialPriceIndexCopy, 1);
    EXPECT_TRUE(host.reports.empty());
    EXPECT_TRUE(game.report.created);
    // The year-end page is chosen, and the year-end table holds the single month played.
    EXPECT_EQ(game.report.pageVisible, (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_EQ(game.report.yearEndResults.text(1, yearend::CompanyName),
              game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)));
    // The welcome lines are gone; the years left are shown as before the year changed.
    for (const LogLine& line : game.messageLog) EXPECT_NE(line.text, "welcome");
    EXPECT_EQ(game.panel.yearsLeftDisplay, "12");
    EXPECT_EQ(game.panel.gameYearsDisplay, "12");
    EXPECT_EQ(game.panel.marketSizeDisplay, "1000");
}

TEST(Turn, ReportFollowsEveryTurnButTheFirstWithThePageOfThePlayedMonth) {
    Game game = test::turnGame(8);
    ScriptedTurnHost host;
    playTurn(game, host);
    struct Case { const char* played; std::array<bool, 5> pages; };
    // Before the fourth year the league page stays hidden, so months 2 to 9 show no page.
    const Case cases[] = {
        {"1", {false, false, false, true, false}},  {"2", {false, false, false, false, false}},
        {"9", {false, false, false, false, false}}, {"10", {false, false, false, false, true}},
        {"11", {false, true, false, false, false}}, {"12", {false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        while (game.panel.currentMonth != c.played) playTurn(game, host);
        std::size_t before = host.reports.size();
        playTurn(game, host);
        EXPECT_EQ(game.panel.playedMonth, c.played);
        EXPECT_EQ(host.reports.size(), before + 1);
        EXPECT_EQ(game.report.pageVisible, c.pages) << "played " << c.played;
    }
    playUntil(game, host, "4", "3");
    playTurn(game, host);
    EXPECT_TRUE(game.report.pageVisible[static_cast<int>(ReportPage::League)]);
}

TEST(Turn, DecemberClosesTheYearIntoTheYearEndTableAndTheCumulativeReturn) {
    Game game = test::turnGame(9);
    ScriptedTurnHost host;
    playUntil(game, host, "1", "12");
    std::array<double, CompanyCount + 1> cumulative{};
    for (int company = 1; company <= CompanyCount; ++company)
        cumulative[company] = game.sheet.number(sheet::CumulativeRoa, valueColumn(company));
    game.report.yearEndResults.setText(1, 1, "stale");
    playTurn(game, host);
    EXPECT_EQ(game.panel.yearNumber, "2");
    const int rows[] = {sheet::CompanyName,    sheet::TotalIncomeYtd,  sheet::OperatingProfitYtd,
                        sheet::OrdinaryProfitYtd, sheet::NetProfitYtd, sheet::AnnualUnitsSold,
                        sheet::MarketShare,    sheet::ReturnOnEquity,  sheet::ReturnOnAssets, sheet::ProfitMargin};
    for (int company = 1; company <= CompanyCount; ++company) {
        int col = valueColumn(company);
        // The closed year's return, as this turn's steps left it, is added once.
        EXPECT_EQ(game.sheet.text(sheet::CumulativeRoa, col),
                  cellText(cumulative[company] + game.sheet.number(sheet::ReturnOnAssets, col)));
        for (int k = 0; k < yearend::Cols; ++k)
            EXPECT_EQ(game.report.yearEndResults.text(company, k), game.sheet.text(rows[k], col)) << company << "," << k;
        cumulative[company] = game.sheet.number(sheet::CumulativeRoa, col);
    }
    // Other months leave the cumulative return and the table alone.
    game.report.yearEndResults.setText(1, 1, "kept");
    playTurn(game, host);
    EXPECT_EQ(game.report.yearEndResults.text(1, 1), "kept");
    for (int company = 1; company <= CompanyCount; ++company)
        EXPECT_EQ(game.sheet.number(sheet::CumulativeRoa, valueColumn(company)), cumulative[company]);
}

TEST(Turn, StandingsAreClearedInTheFirstTwoTurnsOfYearFour) {
    Game game = test::turnGame(10);
    ScriptedTurnHost host;
    playUntil(game, host, "3", "12");
    for (const char* month : {"1", "2"}) {
        game.f1Standings.setText(5, 5, "77");
        playTurn(game, host);
        EXPECT_EQ(game.panel.currentMonth, month);
        for (int row = 1; row < game.f1Standings.rows(); ++row)
            for (int col = 1; col < game.f1Standings.cols(); ++col) ASSERT_EQ(game.f1Standings.text(row, col), "0");
        EXPECT_EQ(game.f1Standings.text(f1standings::TotalRow, 0), "合計");
    }
    playTurn(game, host);
    EXPECT_NE(game.f1Standings.text(f1standings::StrengthRow, 2), "0");
}

TEST(Turn, PeriodEndsOnceAfterTheLastDecemberAndPlayGoesOn) {
    Game game = test::turnGame(11, 500);  // eight years, the smallest market
    ScriptedTurnHost host;
    host.rankingFolder = std::filesystem::temp_directory_path() /
                         ("gearhaven-turn-ranking-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(*host.rankingFolder);
    auto rankingEntries = [&] {
        std::ifstream in(*host.rankingFolder / ranking::FileName, std::ios::binary);
        return in ? readRanking(in).rows() - 1 : 0;
    };
    playUntil(game, host, "8", "12");
    EXPECT_TRUE(host.endsOfPeriod.empty());
    EXPECT_EQ(rankingEntries(), 0);
    playTurn(game, host);
    ASSERT_EQ(host.endsOfPeriod.size(), 1u);
    EXPECT_EQ(host.endsOfPeriod[0].year, "9");
    EXPECT_EQ(host.endsOfPeriod[0].month, "1");
    EXPECT_EQ(rankingEntries(), 1);
    // The report of that turn came before the end window.
    EXPECT_EQ(host.reports.back().year, "9");
    // After "続ける" the calendar goes on and the period does not end again.
    playUntil(game, host, "10", "3");
    EXPECT_EQ(host.endsOfPeriod.size(), 1u);
    EXPECT_EQ(rankingEntries(), 1);
    std::filesystem::remove_all(*host.rankingFolder);
}

// The ranking file is no part of the game that a refused month puts back: the period's end writes
// the entry only in a month that is kept, so a game that ends its period once has one entry.
TEST(Turn, AMonthNotPlayedAtThePeriodEndLeavesNoRankingEntry) {
    Game game = test::turnGame(11, 500);
    ScriptedTurnHost host;
    host.rankingFolder = std::filesystem::temp_directory_path() /
                         ("gearhaven-refused-ranking-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(*host.rankingFolder);
    auto rankingEntries = [&] {
        std::ifstream in(*host.rankingFolder / ranking::FileName, std::ios::binary);
        return in ? readRanking(in).rows() - 1 : 0;
    };
    playUntil(game, host, "8", "12");
    game.panel.cash = "1000000";
    // A rival's cumulative return past the file's bound: December adds the year's return to it.
    game.sheet.setText(sheet::CumulativeRoa, valueColumn(5), "2E+100");
    for (int press = 1; press <= 2; ++press) {
        EXPECT_THROW(playTurn(game, host), TurnError) << press;
        EXPECT_EQ(rankingEntries(), 0) << press;
        EXPECT_TRUE(host.endsOfPeriod.empty()) << press;
    }
    game.sheet.setText(sheet::CumulativeRoa, valueColumn(5), "0");
    EXPECT_EQ(playTurn(game, host), TurnOutcome::Played);
    EXPECT_EQ(host.endsOfPeriod.size(), 1u);
    EXPECT_EQ(rankingEntries(), 1);
    std::filesystem::remove_all(*host.rankingFolder);
}

TEST(Turn, EndingAtThePeriodEndStopsTheTurnThere) {
    Game game = test::turnGame(12, 500);
    ScriptedTurnHost host;
    playUntil(game, host, "8", "12");
    host.endOfPeriodChoice = EndOfPeriodChoice::End;
    game.panel.cash = "1000000";
    EXPECT_EQ(playTurn(game, host), TurnOutcome::ProgramEnds);
    EXPECT_EQ(host.endsOfPeriod.size(), 1u);
}

// The end-of-turn rules on a seeded game after its first months, with the calendar of a turn that
// played April of year 2.
class EndOfTurn : public ::testing::Test {
protected:
    void SetUp() override {
        playUntil(game, host, "2", "5");
        game.messageLog.clear();
        game.panel.totalDebt = "50";
        game.sheet.setText(sheet::TotalDebt, valueColumn(PlayerCompany), "50");
    }
    int loanLines() const {
        int count = 0;
        for (const LogLine& line : game.messageLog)
            count += line.text == "現金がなくなったので１０００億円調達しました。" && !line.colored;
        return count;
    }
    Game game = test::turnGame(13);
    ScriptedTurnHost host;
};

TEST_F(EndOfTurn, NegativeCashRaisesOneThousandOnce) {
    struct Case { const char* cash; const char* after; };
    for (auto [cash, after] : {Case{"-1", "999"}, {"-2500", "-1500"}, {"0", "0"}}) {
        SetUp();
        game.panel.cash = cash;
        EXPECT_EQ(endOfTurnRules(game, host), TurnOutcome::Played);
        bool loan = std::string(cash) != "0";
        EXPECT_EQ(game.panel.cash, after);
        EXPECT_EQ(game.panel.totalDebt, loan ? "1050" : "50");
        EXPECT_EQ(game.sheet.text(sheet::TotalDebt, valueColumn(PlayerCompany)), loan ? "1050" : "50");
        EXPECT_EQ(loanLines(), loan ? 1 : 0) << cash;
    }
}

TEST_F(EndOfTurn, NegativeCapitalShowsTheBankruptcyNoticeAfterTheLoan) {
    game.sheet.setText(sheet::Capital, valueColumn(PlayerCompany), "-1");
    game.panel.cash = "-1";
    std::size_t reports = host.reports.size();
    EXPECT_EQ(endOfTurnRules(game, host), TurnOutcome::Bankrupt);
    EXPECT_EQ(host.bankruptcies.size(), 1u);
    EXPECT_EQ(host.reports.size(), reports + 1);
    EXPECT_EQ(game.panel.cash, "999");
    EXPECT_EQ(loanLines(), 1);

    game.sheet.setText(sheet::Capital, valueColumn(PlayerCompany), "0");
    EXPECT_EQ(endOfTurnRules(game, host), TurnOutcome::Played);
    EXPECT_EQ(host.bankruptcies.size(), 1u);
}

TEST_F(EndOfTurn, AWholeTurnThatEndsInDebtBorrowsAndLogsIt) {
    game.panel.cash = "-100000";
    playTurn(game, host);
    EXPECT_EQ(loanLines(), 1);
}

TEST(Turn, ADamagedCalendarRefusesTheTurnAndChangesNothing) {
    for (const char* month : {"13", "0", "", "1.0"}) {
        Game game = test::turnGame(15);
        ScriptedTurnHost host;
        playTurn(game, host);
        game.panel.currentMonth = month;
        game.log("kept");
        std::size_t lines = game.messageLog.size();
        std::uint64_t draws = game.random.drawCount();
        try {
            playTurn(game, host);
            ADD_FAILURE() << "played from the month " << month;
        } catch (const TurnError& error) {
            EXPECT_EQ(std::string(error.what()), "暦の月（「" + std::string(month) + "」）が壊れているため、次の月へ進めません。");
        }
        EXPECT_EQ(game.panel.currentMonth, month);
        EXPECT_EQ(game.messageLog.size(), lines);
        EXPECT_EQ(game.random.drawCount(), draws);
    }
}

// A month that meets a damaged figure is not played at all: the game is exactly as before the press
// (calendar, tables, log, random stream, the people a question hired), however far the month got and
// whatever windows it had shown; a second press meets the same figure and again changes nothing.
TEST(Turn, ACellThatIsNotANumberEndsTheTurnWithAClearErrorAndTheMonthUnplayed) {
    struct Case {
        const char* what;
        int turnsFirst;  // played before the damage: 12 reach the December of year 1
        void (*damage)(Game&);
        const char* block;  // the part of the month the message names
        bool hostFirst = false;  // the month asks a question before it fails
    };
    const Case cases[] = {
        // The world's month reads every company's year of sales before the market shares do.
        {"units", 0, [](Game& g) { g.sheet.setText(sheet::AnnualUnitsSold, valueColumn(3), "abc"); }, "各社の月の処理"},
        {"years", 0, [](Game& g) { g.marketFigures.setText(figures::GameYearsRow, figures::GameYearsCol, ""); }, "月の始めの処理"},
        {"power", 0, [](Game& g) { ensureLeagueTables(g); g.f1Teams.setText(3, team::F1Power, "1,000"); }, "裏F1"},
        {"cash", 0, [](Game& g) { g.panel.cash = "x"; }, "各社の月の処理"},
        // December: the cumulative return is read at the very end of the month, yet before its
        // report is shown, which a month not played never is.
        {"cumulative return", 12, [](Game& g) { g.sheet.setText(sheet::CumulativeRoa, valueColumn(5), ""); }, "月の締めくくり"},
        // December with every rival weak: restructured rivals' people ask for a job and are hired
        // before the player's month meets the damaged cash.
        {"hired, then cash", 12,
         [](Game& g) {
             for (int company = 2; company <= CompanyCount; ++company) g.sheet.setText(sheet::Capital, valueColumn(company), "100");
             g.panel.cash = "x";
         },
         "各社の月の処理", true},
    };
    for (const Case& c : cases) {
        Game game = test::turnGame(16);
        ScriptedTurnHost host;
        for (int turn = 0; turn < c.turnsFirst; ++turn) ASSERT_EQ(playTurn(game, host), TurnOutcome::Played) << c.what;
        c.damage(game);
        const Game before = game;
        const std::size_t asked = host.questions.size(), reports = host.reports.size();
        for (int press = 1; press <= 2; ++press) {
            try {
                playTurn(game, host);
                ADD_FAILURE() << c.what << ": no error";
            } catch (const TurnError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(c.block), std::string::npos) << c.what << ": " << message;
                EXPECT_NE(message.find("この月は進めませんでした"), std::string::npos) << c.what << ": " << message;
            }
            EXPECT_EQ(game.panel.yearNumber, before.panel.yearNumber) << c.what << ", press " << press;
            EXPECT_EQ(game.panel.currentMonth, before.panel.currentMonth) << c.what << ", press " << press;
            EXPECT_EQ(game.staffList(PlayerCompany), before.staffList(PlayerCompany)) << c.what << ", press " << press;
            EXPECT_TRUE(game == before) << c.what << ", press " << press;
        }
        EXPECT_EQ(host.questions.size() > asked, c.hostFirst) << c.what;
        EXPECT_EQ(host.reports.size(), reports) << c.what << ": a report of a month not played";
    }
}

TEST(Turn, MaterialIndexStaysOnTheHundredthsWithinItsBand) {
    Game game = test::turnGame(17);
    ScriptedTurnHost host;
    for (int month = 0; month < 200; ++month) {
        playTurn(game, host);
        double index = game.sheet.number(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol);
        ASSERT_GE(index, 0.8);
        ASSERT_LE(index, 1.2);
        ASSERT_EQ(cellText(std::round(index * 100) / 100), materialIndex(game));
        ASSERT_EQ(game.materialPriceIndexCopy, index);
    }
}
