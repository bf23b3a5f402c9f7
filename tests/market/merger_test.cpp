// A weak rival absorbed by another live company.
#include <gtest/gtest.h>

#include "actions/model_names.h"
#include "market/world_phases.h"
#include "market_fixture.h"
#include "turn/scripted_host.h"

using namespace gh;
using namespace gh::test;

namespace {

// The draw that picks company k: Floor(r * 12) + 1 = k.
float drawFor(int company) { return (static_cast<float>(company) - 0.5f) / 12; }

}  // namespace

TEST(Merger, StaffModelsAndSevenFiguresMoveToTheAcquirer) {
    Game game = marketWorld({drawFor(9)});
    ScriptedTurnHost host;
    // c is absorbed and k acquires; the one scripted draw, drawFor(9), picks k.
    const int c = 5, k = 9;
    game.sheet.setText(sheet::CompanyName, valueColumn(c), "ショップー");
    game.sheet.setText(sheet::CompanyName, valueColumn(k), "ブランド―");
    struct Figure { int row; const char* absorbed, *acquirer, *sum; };
    // Seven sheet rows are summed into the acquirer: absorbed value, acquirer value, expected sum.
    const Figure figures[] = {{sheet::StoreCount, "150", "300", "450"},  {sheet::SalespersonCount, "1500", "3000", "4500"},
                              {sheet::ProductionCapacity, "6", "20", "26"}, {sheet::TotalDebt, "6000", "100", "6100"},
                              {sheet::Assets, "6400", "2600", "9000"},   {sheet::Capital, "400", "2500", "2900"},
                              {sheet::Liabilities, "6000", "100", "6100"}};
    for (const Figure& f : figures) {
        game.sheet.setText(f.row, valueColumn(c), f.absorbed);
        game.sheet.setText(f.row, valueColumn(k), f.acquirer);
    }
    // Cash is set on both sides to show it is not summed: the acquirer keeps its own 100.
    game.sheet.setText(sheet::Cash, valueColumn(c), "777");
    game.sheet.setText(sheet::Cash, valueColumn(k), "100");
    // The absorbed company's cumulative ROA is checked below to stay at -42 after the reset.
    game.sheet.setText(sheet::CumulativeRoa, valueColumn(c), "-42");
    game.sheet.setText(sheet::SalesManagerName, textColumn(c), "部長");
    game.sheet.setText(sheet::F1ManagerName, textColumn(k), "監督");
    addPerson(game, k, "九の一", "60");
    addPerson(game, c, "五の一", "70", "8", "33");
    // An empty age is carried over as it is.
    addPerson(game, c, "五の二", "20", "2", "");
    addModel(game, k, "九号");
    addModel(game, c, "五号", {{model::monthUnits(3), "321"}, {model::UnitOverhead, "12.5"}});
    addModel(game, c, "九号");  // a name the acquirer already has is added as well

    // merge returns true only when an acquirer was found and the takeover was carried out.
    ASSERT_TRUE(merge(game, host, c));
    EXPECT_EQ(host.notices, std::vector<std::string>{"ブランド―がショップーを吸収合併しました。"});
    EXPECT_EQ(namesOf(game.staffList(k)), (std::vector<std::string>{"九の一", "五の一", "五の二"}));
    // The acquirer's own staff come first, then the absorbed staff in their order. So 五の一 lands on
    // row 2 with its own salary and age.
    EXPECT_EQ(game.staffList(k).text(2, person::Salary), "8");
    EXPECT_EQ(game.staffList(k).text(2, person::Age), "33");
    EXPECT_EQ(namesOf(game.modelTable(k)), (std::vector<std::string>{"九号", "五号", "九号"}));
    EXPECT_EQ(game.modelTable(k).text(2, model::monthUnits(3)), "321");
    EXPECT_EQ(game.modelTable(k).text(2, model::UnitOverhead), "12.5");
    // The absorbed tables keep only row 0.
    EXPECT_EQ(game.staffList(c).rows(), 1);
    EXPECT_EQ(game.modelTable(c).rows(), 1);
    for (const Figure& f : figures) EXPECT_EQ(cell(game, f.row, k), f.sum) << f.row;
    EXPECT_EQ(cell(game, sheet::Cash, k), "100");  // the absorbed cash is lost
    EXPECT_EQ(game.sheet.text(sheet::F1ManagerName, textColumn(k)), "監督");
    EXPECT_TRUE(game.unassignedStaff.empty());

    // The absorbed rival: a failed company with ones in its figures.
    EXPECT_EQ(cell(game, sheet::CompanyName, c), "破綻");
    // Every value row from 1 through Cash is reset to "1", while cumulative ROA below is left
    // untouched.
    for (int row = 1; row <= sheet::Cash; ++row) EXPECT_EQ(cell(game, row, c), "1") << row;
    EXPECT_EQ(cell(game, sheet::CumulativeRoa, c), "-42");
    // In the text column, the manager name is emptied and EngineerAbility is reset to "1".
    EXPECT_EQ(game.sheet.text(sheet::SalesManagerName, textColumn(c)), "");
    EXPECT_EQ(game.sheet.text(sheet::EngineerAbility, textColumn(c)), "1");
    EXPECT_TRUE(isFailed(game, c));
}

TEST(Merger, ThePlayerAsAcquirerGetsUnassignedStaffAndTheSheetsSums) {
    Game game = marketWorld({drawFor(1)});
    ScriptedTurnHost host;
    game.sheet.setText(sheet::CompanyName, valueColumn(2), "ＡＭ");
    // This game-wide cell lives in company 2's text column; it is set here to check that the reset
    // of company 2 leaves it alone.
    game.sheet.setText(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol, "1.05");
    game.sheet.setText(sheet::Capital, valueColumn(2), "450");
    game.unassignedStaff = {"既存"};
    game.unassignedStaffCopy = {"既存"};
    addPerson(game, 2, "甲", "50", "5", "41");
    addPerson(game, 2, "乙");
    addModel(game, 1, "自社号");
    game.ownModelList = {"自社号"};
    addModel(game, 2, "ＡＭ号");

    ASSERT_TRUE(merge(game, host, 2));
    EXPECT_EQ(host.notices, std::vector<std::string>{"我が社がＡＭを吸収合併しました。"});
    EXPECT_EQ(namesOf(game.staffList(1)), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(game.staffList(1).text(1, person::Age), "41");
    // Incoming staff are appended after the player's existing unassigned names.
    EXPECT_EQ(game.unassignedStaff, (std::vector<std::string>{"既存", "甲", "乙"}));
    EXPECT_EQ(game.unassignedStaffCopy, std::vector<std::string>{"既存"});  // the player's month rebuilds it
    EXPECT_EQ(namesOf(game.modelTable(1)), (std::vector<std::string>{"自社号", "ＡＭ号"}));
    EXPECT_EQ(game.ownModelList, (std::vector<std::string>{"自社号", "ＡＭ号"}));
    // 3000 from the fixture plus the absorbed 450.
    EXPECT_EQ(cell(game, sheet::Capital, 1), "3450");
    // The game-wide value in company 2's text column survives its reset.
    EXPECT_EQ(game.sheet.text(sheet::MaterialPriceIndexRow, sheet::MaterialPriceIndexCol), "1.05");
}

// Development and model change find a car by its name: a second car of one name could never be
// reached. A rival's acquirer other than the player keeps every name, as before.
TEST(Merger, AnIncomingCarWhoseNameThePlayerHoldsIsRenamedAsHisAutomaticNewCarIs) {
    // 200 equal draws are more than the name generator uses here. A separate Random fed the same
    // draws yields both the expected name and the number of draws it takes.
    const std::vector<float> nameDraws(200, 0.3f);
    Random expected = Random::scripted(nameDraws);
    const std::string redrawn = generateModelName(expected, FirstNameStage::Tested);
    struct Case {
        const char* why;
        std::vector<std::string> own, incoming, after;
    };
    const std::vector<Case> cases = {
        {"no clash takes no draw", {"自社号"}, {"ＡＭ号"}, {"自社号", "ＡＭ号"}},
        {"one of his names", {"自社号", "二号"}, {"ＡＭ号", "二号"}, {"自社号", "二号", "ＡＭ号", redrawn}},
        {"two incoming cars of one name", {"自社号"}, {"ＡＭ号", "ＡＭ号"}, {"自社号", "ＡＭ号", redrawn}},
    };
    for (const Case& c : cases) {
        // The first draw picks company 1 as acquirer; the name draws follow it.
        std::vector<float> draws{drawFor(1)};
        draws.insert(draws.end(), nameDraws.begin(), nameDraws.end());
        Game game = marketWorld(draws);
        ScriptedTurnHost host;
        for (const std::string& name : c.own) addModel(game, 1, name);
        game.ownModelList = c.own;
        // Incoming cars are priced 321, so the last row can be identified as an incoming car.
        for (const std::string& name : c.incoming) addModel(game, 2, name, {{model::Price, "321"}});

        ASSERT_TRUE(merge(game, host, 2)) << c.why;
        EXPECT_EQ(namesOf(game.modelTable(1)), c.after) << c.why;
        EXPECT_EQ(game.ownModelList, c.after) << c.why;
        EXPECT_EQ(game.modelTable(1).text(static_cast<int>(c.after.size()), model::Price), "321") << c.why;
        const bool renamed = c.after.back() == redrawn;
        // One draw for the acquirer, plus the generator's draws only when a name was redrawn. Each
        // case renames at most once, so one expected name covers all of them.
        EXPECT_EQ(game.random.drawCount(), 1 + (renamed ? expected.drawCount() : 0)) << c.why;
    }

    // A rival that takes a rival over keeps both cars of one name.
    Game game = marketWorld({drawFor(9)});
    ScriptedTurnHost host;
    addModel(game, 9, "九号");
    addModel(game, 2, "九号");
    ASSERT_TRUE(merge(game, host, 2));
    EXPECT_EQ(namesOf(game.modelTable(9)), (std::vector<std::string>{"九号", "九号"}));
}

TEST(Merger, ADrawOnTheAbsorbedRivalOrAFailedOneIsDrawnAgain) {
    // The first draw lands on the absorbed company 5 and the second on failed company 3; only the
    // third, 12, is accepted, so exactly three draws are taken.
    Game game = marketWorld({drawFor(5), drawFor(3), drawFor(12)});
    ScriptedTurnHost host;
    game.sheet.setText(sheet::CompanyName, valueColumn(3), "破綻");
    ASSERT_TRUE(merge(game, host, 5));
    EXPECT_EQ(game.random.drawCount(), 3u);
    EXPECT_EQ(host.notices, std::vector<std::string>{"社12が社5を吸収合併しました。"});
}

TEST(Merger, EveryOtherLiveCompanyCanAcquire) {
    for (int k = 1; k <= CompanyCount; ++k) {
        // Company 4 is the one absorbed, so it cannot also be the acquirer; the player, company 1,
        // is included.
        if (k == 4) continue;
        Game game = marketWorld({drawFor(k)});
        ScriptedTurnHost host;
        addPerson(game, 4, "四");
        ASSERT_TRUE(merge(game, host, 4));
        EXPECT_EQ(namesOf(game.staffList(k)), std::vector<std::string>{"四"}) << k;
    }
}

TEST(Merger, WithNobodyToTakeItOverTheRivalStaysAsItWas) {
    Game game = marketWorld({});
    ScriptedTurnHost host;
    for (int company = 1; company <= CompanyCount; ++company)
        if (company != 6) game.sheet.setText(sheet::CompanyName, valueColumn(company), "破綻");
    addPerson(game, 6, "六");
    EXPECT_FALSE(merge(game, host, 6));
    // When no company can acquire, merge returns false without drawing, and the name and staff
    // stay as they were.
    EXPECT_EQ(game.random.drawCount(), 0u);
    EXPECT_EQ(cell(game, sheet::CompanyName, 6), "社6");
    EXPECT_EQ(game.staffList(6).rows(), 2);
    EXPECT_TRUE(host.notices.empty());
}

TEST(Merger, ThePlayerTakesOnlyTheStaffHisUnassignedListHasRoomFor) {
    Game game = marketWorld({drawFor(1)});
    ScriptedTurnHost host;
    game.unassignedStaff.assign(UnassignedStaffLimit - 1, "既存");
    addPerson(game, 2, "甲");
    addPerson(game, 2, "乙");
    // The row count before the merge is also the index of the first incoming person's row in the
    // player's list.
    const int playerStaff = game.staffList(1).rows();
    ASSERT_TRUE(merge(game, host, 2));
    EXPECT_EQ(game.staffList(1).rows(), playerStaff + 1);
    EXPECT_EQ(game.staffList(1).text(playerStaff, person::PersonName), "甲");
    EXPECT_EQ(game.unassignedStaff.size(), UnassignedStaffLimit);
    EXPECT_EQ(game.unassignedStaff.back(), "甲");
    // 乙 finds no room, yet company 2's list is still emptied, so 乙 is dropped rather than left
    // behind.
    EXPECT_EQ(game.staffList(2).rows(), 1);
}
