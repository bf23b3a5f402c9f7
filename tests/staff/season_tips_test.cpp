/*
 * Tests carrySeasonPoints and appendMonthlyTip. carrySeasonPoints adds the player's season total
 * from the F1 season table into the sheet's F1 point total cell, and builds the league tables when
 * they are not yet built. appendMonthlyTip adds coloured tip lines chosen by the calendar month's
 * exact text.
 */
#include <gtest/gtest.h>

#include "staff/staff_blocks.h"
#include "staff_fixture.h"
#include "world/league.h"
#include "world/world.h"

using namespace gh;
using gh::test::logTexts;
using gh::test::staffWorld;

// An empty total takes the season's text as it stands: "" + "37" gives "37", and "" + "" stays "".
// Later carries add: "37" + "12" gives "49". Company 2's 99 is never counted.
TEST(SeasonPoints, TheFirstCarryCopiesTheSeasonAsItStandsLaterOnesAdd) {
    struct Case { const char* carried; const char* season; const char* after; };
    for (auto [carried, season, after] : {Case{"", "", ""}, {"", "37", "37"}, {"", "0", "0"}, {"37", "12", "49"},
                                          {"0", "0", "0"}}) {
        Game game = staffWorld({});
        ensureLeagueTables(game);
        game.sheet.setText(sheet::F1PointTotalRow, sheet::F1PointTotalCol, carried);
        game.f1Season.setText(season::SeasonTotal, PlayerCompany, season);
        game.f1Season.setText(season::SeasonTotal, 2, "99");  // a rival's season is nobody's total
        carrySeasonPoints(game);
        EXPECT_EQ(game.sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol), after) << carried << "+" << season;
    }
}

// No ensureLeagueTables call here, so the step builds the tables itself; with empty totals the
// cell stays "".
TEST(SeasonPoints, TheFirstReadBuildsTheLeagueTables) {
    Game game = staffWorld({});
    carrySeasonPoints(game);
    EXPECT_TRUE(game.leagueBuilt);
    EXPECT_EQ(game.sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol), "");
}

// Three lines come in months "3" and "12", one in months "7" to "9", and two otherwise. "01", "13"
// and "" add nothing, so the month must match its text exactly.
TEST(MonthlyTips, OneToThreeColouredLinesForTheComingMonth) {
    struct Case { const char* month; std::size_t lines; };
    for (auto [month, lines] : {Case{"1", 2}, {"2", 2}, {"3", 3}, {"4", 2}, {"5", 2}, {"6", 2}, {"7", 1}, {"8", 1},
                                {"9", 1}, {"10", 2}, {"11", 2}, {"12", 3}, {"01", 0}, {"13", 0}, {"", 0}}) {
        Game game = staffWorld({}, month);
        appendMonthlyTip(game);
        EXPECT_EQ(game.messageLog.size(), lines) << month;
        for (const LogLine& line : game.messageLog) EXPECT_TRUE(line.colored) << month;
    }
}

// The texts are compared byte for byte, full-width and half-width forms included.
TEST(MonthlyTips, TextsStandAsWritten) {
    Game game = staffWorld({}, "1");
    appendMonthlyTip(game);
    EXPECT_EQ(logTexts(game),
              (std::vector<std::string>{"新車開発・モデルチェンジの期間は１年半～３年半（人材の能力によって変わる）かかるので、",
                                        "計画的に行いましょう。"}));
    Game march = staffWorld({}, "3");
    appendMonthlyTip(march);
    EXPECT_EQ(march.messageLog[0].text,
              "車の販売台数は、①店舗数・販売数員②販売員能力③ブランド力④車の人気度⑤生産品質⑥技術力");
    Game december = staffWorld({}, "12");
    appendMonthlyTip(december);
    EXPECT_EQ(december.messageLog[0].text,
              "自動機能でﾓﾃﾞﾙﾁｪﾝｼﾞ・広告費などをコンピュータに行わせることができるようになりました。");
}
