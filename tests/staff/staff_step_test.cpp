/*
 * Tests staffMonthStep by the order and number of its scripted random draws. The new-year turn
 * (calendar month "1") retires first, then ages staff, then fills empty ages, then grows
 * abilities. It also carries season points, copies a model table's unit cost into its base unit
 * cost, and adds the month's tip. Other months skip the yearly rules, and every turn ends with
 * eleven draws for the rivals.
 */
#include <gtest/gtest.h>

#include "staff/staff_step.h"
#include "staff_fixture.h"
#include "world/league.h"

using namespace gh;
using gh::test::addPerson;
using gh::test::fillPool;
using gh::test::logTexts;
using gh::test::staffWorld;

namespace {
// Eleven draws of 0.9, the whole draw count of a turn that neither fills ages nor grows anyone.
std::vector<float> rivalsPass() { return std::vector<float>(11, 0.9f); }

// Joins the parts in order, so draws are consumed as listed.
std::vector<float> concat(std::vector<std::vector<float>> parts) {
    std::vector<float> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
}  // namespace

// 山田 (70) retires before the ageing. 高橋 (65) stays and turns 66, and 0.4 raises his ability from
// 40 to 41. 鈴木's empty age is filled with 64 after the ageing. Rival 田中 goes from 30 to 31 in age
// and from 30 to 32 in ability.
TEST(StaffMonthStep, TheNewYearTurnRetiresBeforeAgeingFillsThenGrowsThenTipsThenHires) {
    Game game = staffWorld(concat({{0.0f, 0.5f},                      // ages: 鈴木, then pool row 0
                                   {0.4f, 0.0f, 0.0f, 0.0f, 0.7f, 0.7f},  // growth: 高橋, 鈴木, rival's 田中
                                   rivalsPass()}),
                           "1", "1");
    Grid& player = game.staffList(1);
    addPerson(player, "山田", "50", "8", "70");
    addPerson(player, "高橋", "40", "6", "65");
    addPerson(player, "鈴木", "20", "2", "");
    addPerson(game.staffList(2), "田中", "30", "4", "30");
    addPerson(game.talentPool, "新人", "10", "1", "");
    fillPool(game, 16);
    game.modelTable(3).addRow();
    game.modelTable(3).setText(1, model::UnitCost, "200");

    staffMonthStep(game);
    // 2 age-fill draws + 6 growth draws + 11 rival draws = 19.
    EXPECT_EQ(game.random.drawCount(), 19u);
    ASSERT_EQ(player.rows(), 3);
    EXPECT_EQ(player.text(1, person::PersonName), "高橋");
    EXPECT_EQ(player.text(1, person::Age), "66");  // 65 at the retirement check, so he stays this year
    EXPECT_EQ(player.text(1, person::Ability), "41");
    EXPECT_EQ(player.text(2, person::Age), "64");  // filled after the ageing, so not aged
    EXPECT_EQ(game.staffList(2).text(1, person::Age), "31");
    EXPECT_EQ(game.staffList(2).text(1, person::Ability), "32");
    // Row 0 is 新人, because the pool has no header row; fillPool's rows already have ages and take
    // no draw.
    EXPECT_EQ(game.talentPool.text(0, person::Age), "40");
    EXPECT_EQ(game.modelTable(3).text(1, model::BaseUnitCost), "200");
    EXPECT_TRUE(game.leagueBuilt);
    EXPECT_EQ(game.sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol), "");
    EXPECT_EQ(logTexts(game), (std::vector<std::string>{
                                  "山田が定年で退職します。", "高橋の能力が1上がりました。",
                                  "新車開発・モデルチェンジの期間は１年半～３年半（人材の能力によって変わる）かかるので、",
                                  "計画的に行いましょう。"}));
    EXPECT_FALSE(game.messageLog[1].colored);
    EXPECT_TRUE(game.messageLog[2].colored);

    // The next turn: the man who turned 66 leaves; nothing grows and no age is empty.
    game.messageLog.clear();
    // Only eleven draws in month "2": no ages are filled and nothing grows.
    game.random = Random::scripted(rivalsPass());
    game.panel.currentMonth = "2";
    staffMonthStep(game);
    EXPECT_EQ(game.random.drawCount(), 11u);
    EXPECT_EQ(player.rows(), 2);
    EXPECT_EQ(player.text(1, person::Ability), "20");
    EXPECT_EQ(logTexts(game), (std::vector<std::string>{"高橋が定年で退職します。", "ブランド力は年に少ししか上がりません。",
                                                        "しかし、すごく優秀な人材を責任者にすると上昇度が高くなります。"}));
    // The unit cost that equalled its base value of 200 falls to 199 in this turn.
    EXPECT_EQ(game.modelTable(3).text(1, model::UnitCost), "199");
}

// Month "7" of year 3: ages, abilities and the F1 total stay, the league is not built, and only
// the month's tip is logged.
TEST(StaffMonthStep, OtherMonthsLeaveTheYearlyRulesAlone) {
    Game game = staffWorld(rivalsPass(), "7", "3");
    addPerson(game.staffList(1), "高橋", "40", "6", "40");
    fillPool(game, 16);
    game.sheet.setText(sheet::F1PointTotalRow, sheet::F1PointTotalCol, "12");
    staffMonthStep(game);
    EXPECT_EQ(game.staffList(1).text(1, person::Age), "40");
    EXPECT_EQ(game.staffList(1).text(1, person::Ability), "40");
    EXPECT_EQ(game.sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol), "12");
    EXPECT_FALSE(game.leagueBuilt);
    EXPECT_EQ(logTexts(game), std::vector<std::string>{"店舗数・販売員数やブランド経費は他社の数字を参考にすると良いでしょう。"});
}

// No draws are scripted. With the flag cleared and the tables empty, the step builds the model
// tables, each with at least one row.
TEST(StaffMonthStep, BuildsTheModelTablesAtTheirFirstUse) {
    Game game = staffWorld({}, "5");
    game.modelTablesBuilt = false;
    for (Grid& models : game.modelTables) models = Grid();
    staffMonthStep(game);
    EXPECT_TRUE(game.modelTablesBuilt);
    EXPECT_GE(game.modelTable(1).rows(), 1);
}
