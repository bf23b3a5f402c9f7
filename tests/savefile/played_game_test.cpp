// Save and load in the middle of a played game: nothing the later months depend on may be missing
// from the file.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "core/numtext.h"
#include "savefile/layout.h"
#include "savefile/save_fixture.h"
#include "savefile/savefile.h"
#include "turn/display_tables.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "core/market_figures.h"
#include "world/league.h"
#include "world/sheet.h"

using namespace gh;

namespace {

void playMonths(Game& game, int months) {
    ScriptedTurnHost host;
    for (int i = 0; i < months; ++i) ASSERT_EQ(playTurn(game, host), TurnOutcome::Played) << "month " << i;
}

Game automaticGame(std::uint64_t seed) {
    Game game = test::savableNewGame(seed);
    game.autoSwitch.fill(true);
    return game;
}

// What the file does not hold, by design, carried over from the game that was saved: the random
// stream, the main window's numbers kept between the steps, the league's teams and race tables
// and the month last played. The demand factor is not among them: the load takes it from the
// market figures.
void carryOverWhatTheFileLeavesOut(Game& to, const Game& from) {
    to.random = from.random;
    to.priceReference = from.priceReference;
    to.materialPriceIndexCopy = from.materialPriceIndexCopy;
    to.f1Teams = from.f1Teams;
    to.f1Races = from.f1Races;
    to.leagueBuilt = from.leagueBuilt;
    to.panel.playedMonth = from.panel.playedMonth;
}

::testing::AssertionResult sameFile(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size()
                                         << ", first difference in record " << at / 25 + 1;
}

// Every table the file holds, compared as the game holds it rather than through the file: a value
// that both the save and the load left out would pass a comparison of the files.
void expectSameGameState(const Game& loaded, const Game& straight, const std::string& when) {
    EXPECT_EQ(loaded.sheet, straight.sheet) << when;
    for (int company = 1; company <= CompanyCount; ++company) {
        EXPECT_EQ(loaded.staffList(company), straight.staffList(company)) << when << ", staff of " << company;
        EXPECT_EQ(loaded.modelTable(company), straight.modelTable(company)) << when << ", models of " << company;
    }
    EXPECT_EQ(loaded.talentPool, straight.talentPool) << when;
    EXPECT_EQ(loaded.developmentQueue, straight.developmentQueue) << when;
    EXPECT_EQ(loaded.unassignedStaff, straight.unassignedStaff) << when;
    for (const auto& record : savefile::PanelRecords)
        EXPECT_EQ(loaded.panel.*record.caption, straight.panel.*record.caption) << when;
    EXPECT_EQ(loaded.playerStatement, straight.playerStatement) << when;
    EXPECT_EQ(loaded.marketFigures, straight.marketFigures) << when;
    EXPECT_EQ(loaded.autoSwitch, straight.autoSwitch) << when;
    EXPECT_EQ(loaded.autoLevel, straight.autoLevel) << when;
    // Before its first use the league has no tables; the file then holds the points they start with.
    if (straight.leagueBuilt) {
        EXPECT_EQ(loaded.f1Season, straight.f1Season) << when;
    }
}

}  // namespace

TEST(PlayedGameSave, SaveLoadSaveGivesTheSameBytesAfterManyMonths) {
    Game game = automaticGame(21);
    playMonths(game, 40);
    std::string file = encodeGame(game);
    Game other = automaticGame(22);
    decodeGameInto(other, file);
    EXPECT_TRUE(sameFile(encodeGame(other), file));
}

TEST(PlayedGameSave, MonthsAfterALoadAreTheMonthsThatFollowTheSave) {
    struct Case { int before, after; };
    for (auto [before, after] : {Case{0, 13}, {1, 14}, {17, 12}}) {
        const std::string when = std::to_string(before) + " + " + std::to_string(after);
        Game straight = automaticGame(31);
        playMonths(straight, before);
        std::string file = encodeGame(straight);

        // A game of another seed and another length takes the saved one's place.
        Game loaded = automaticGame(32);
        playMonths(loaded, before + 5);
        loaded.autoSwitch.fill(false);
        loaded.autoLevel.fill(0);
        decodeGameInto(loaded, file);
        expectSameGameState(loaded, straight, "right after the load of " + when);
        carryOverWhatTheFileLeavesOut(loaded, straight);

        playMonths(straight, after);
        playMonths(loaded, after);
        EXPECT_TRUE(sameFile(encodeGame(loaded), encodeGame(straight))) << when;
        expectSameGameState(loaded, straight, when);
    }
}

// The main window's displays that a turn fills show the loaded game at once, the same whatever game
// ran before the load: nothing of the replaced game stays on screen until the next turn, and a pick
// in the list of every model never names one of its cars.
TEST(PlayedGameLoad, TheDisplaysShowTheLoadedGameWhateverRanBefore) {
    Game saved = automaticGame(41);
    playMonths(saved, 14);
    const std::string file = encodeGame(saved);

    Game running = automaticGame(42);
    playMonths(running, 7);
    decodeGameInto(running, file);
    Game fresh = automaticGame(43);
    decodeGameInto(fresh, file);

    EXPECT_TRUE(running.messageLog.empty());
    for (const Game* game : {&running, &fresh}) {
        EXPECT_EQ(game->allModels, saved.allModels);
        EXPECT_EQ(game->allStaff, saved.allStaff);
        EXPECT_EQ(game->ownStaff, saved.ownStaff);
        EXPECT_EQ(game->filteredModels, game->allModels) << "every company and category is chosen";
        EXPECT_EQ(game->panel.marketSizeDisplay, saved.panel.marketSizeDisplay);
        EXPECT_EQ(game->panel.gameYearsDisplay, saved.panel.gameYearsDisplay);
    }
    EXPECT_EQ(running.companyComparison, fresh.companyComparison);
    EXPECT_EQ(running.panel.yearsLeftDisplay, fresh.panel.yearsLeftDisplay);
    // The teams' strengths are not in the file; the season's points are.
    for (int race = 1; race <= 16; ++race)
        for (int company = 0; company < running.f1Standings.cols(); ++company)
            EXPECT_EQ(running.f1Standings.text(f1standings::raceRow(race), company),
                      fresh.f1Standings.text(f1standings::raceRow(race), company))
                << "race " << race << ", column " << company;
}

// The league's teams and races are not in the file: every load builds them from the loaded game, so
// a file opened after another game in the same running program gives the game, and the months, it
// gives opened in a game that never played, and the player's team bears the loaded company's name.
TEST(PlayedGameLoad, AFileGivesTheSameGameAndMonthsWhateverRanBefore) {
    Game saved = automaticGame(51);
    playMonths(saved, 14);
    const std::string file = encodeGame(saved);

    Game afterAnother = automaticGame(52);
    afterAnother.sheet.setText(sheet::CompanyName, valueColumn(PlayerCompany), "前の会社");
    playMonths(afterAnother, 30);
    ASSERT_TRUE(afterAnother.leagueBuilt);
    decodeGameInto(afterAnother, file);
    Game fresh = automaticGame(53);
    decodeGameInto(fresh, file);

    const std::string playerName = saved.marketFigures.text(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol);
    for (const Game* game : {&afterAnother, &fresh}) {
        EXPECT_EQ(game->f1Teams.text(PlayerCompany, team::TeamName), playerName);
        for (int car : {1, 2}) EXPECT_EQ(game->f1Races[0].text(car, race::TeamName), playerName);
    }
    EXPECT_EQ(afterAnother.f1Teams, fresh.f1Teams);
    EXPECT_EQ(afterAnother.f1Races, fresh.f1Races);
    EXPECT_EQ(afterAnother.f1Season, fresh.f1Season);
    EXPECT_TRUE(sameFile(encodeGame(afterAnother), encodeGame(fresh)));

    afterAnother.random = fresh.random = saved.random;
    for (int month = 1; month <= 13; ++month) {
        playMonths(afterAnother, 1);
        playMonths(fresh, 1);
        ASSERT_TRUE(sameFile(encodeGame(afterAnother), encodeGame(fresh))) << "month " << month;
        ASSERT_EQ(afterAnother.f1Teams, fresh.f1Teams) << "month " << month;
    }
}

// The report window's tables are not in the file either. The first report after a load compares each
// company's units with the 5000 a new window starts from, as a program that has played nothing
// before the load does, not with the last month of the game played before it in the same run.
TEST(PlayedGameLoad, TheFirstReportAfterALoadIsTheOneAFreshProgramShows) {
    Game saved = automaticGame(61);
    playMonths(saved, 14);
    const std::string file = encodeGame(saved);

    Game afterAnother = automaticGame(62);
    playMonths(afterAnother, 30);
    ASSERT_TRUE(afterAnother.report.created);
    decodeGameInto(afterAnother, file);
    Game fresh = automaticGame(63);
    ASSERT_FALSE(fresh.report.created);
    decodeGameInto(fresh, file);

    afterAnother.random = fresh.random = saved.random;
    ScriptedTurnHost afterAnotherHost, freshHost;
    ASSERT_EQ(playTurn(afterAnother, afterAnotherHost), TurnOutcome::Played);
    ASSERT_EQ(playTurn(fresh, freshHost), TurnOutcome::Played);
    ASSERT_EQ(afterAnotherHost.reports.size(), 1u);
    ASSERT_EQ(freshHost.reports.size(), 1u);

    const Grid& units = afterAnother.report.companyUnits;
    for (int company = 1; company <= CompanyCount; ++company) {
        const double month = units.number(company, units::MonthUnits);
        const std::string versus5000 = cellText((std::floor(month / 5000 * 1000) - 1000) / 10) + "％";
        EXPECT_EQ(units.text(company, units::VersusPreviousMonth), versus5000) << "company " << company;
    }
    EXPECT_EQ(afterAnother.report, fresh.report);
    EXPECT_TRUE(sameFile(encodeGame(afterAnother), encodeGame(fresh)));
}
