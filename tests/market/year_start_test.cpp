// The start of a year: weak rivals are restructured, with departures and job applicants, or merged.
#include <gtest/gtest.h>

#include <algorithm>

#include "market/world_phases.h"
#include "market_fixture.h"
#include "turn/scripted_host.h"

using namespace gh;
using namespace gh::test;

namespace {

// The month handleWeakRivals acts in; any other month, such as the 6 used below, makes it draw
// nothing and log nothing.
constexpr int YearStart = 1;

// Writes a company's figure into the shared sheet, in that company's value column.
void setCell(Game& game, int row, int company, const std::string& text) { game.sheet.setText(row, valueColumn(company), text); }

// Log text appended after the company's name when a rival is restructured; the tests compare whole
// log lines against it.
const std::string Restructured = "が破綻しました。負債減額、資本注入、技術導入、車種選別、人員整理をして再生します。";

}  // namespace

// Weak means capital strictly below 500, so 500 stays and 499.5 qualifies. Company 5 is skipped
// under the name 破綻 although its capital is 100, and the player company 1 is skipped at -100, so
// exactly one draw is made.
TEST(WeakRivalChoice, OnlyAtTheYearsStartAndOnlyLiveRivalsBelowFiveHundred) {
    Game game = marketWorld({0.5f});
    ScriptedTurnHost host;
    setCell(game, sheet::Capital, 3, "500");
    setCell(game, sheet::Capital, 4, "499.5");
    setCell(game, sheet::Capital, 5, "100");
    setCell(game, sheet::CompanyName, 5, "破綻");
    setCell(game, sheet::Capital, 1, "-100");  // the player is never a weak rival

    handleWeakRivals(game, host, 6);
    EXPECT_EQ(game.random.drawCount(), 0u);
    EXPECT_TRUE(game.messageLog.empty());

    // The single draw of 0.5 restructures company 4, whose capital is reset to 3000 while the
    // others keep theirs.
    handleWeakRivals(game, host, YearStart);
    EXPECT_EQ(game.random.drawCount(), 1u);
    EXPECT_EQ(logTexts(game), std::vector<std::string>{"社4" + Restructured});
    EXPECT_EQ(cell(game, sheet::Capital, 4), "3000");
    EXPECT_EQ(cell(game, sheet::Capital, 3), "500");
    EXPECT_EQ(cell(game, sheet::Capital, 5), "100");
}

TEST(WeakRivalChoice, EachWeakRivalByItsOwnDrawInCompanyOrder) {
    // Company 4 draws 0.79 (restructured), company 9 draws 0.8 (merged; its acquirer draw 0.6 gives 8).
    Game game = marketWorld({0.79f, 0.8f, 0.6f});
    ScriptedTurnHost host;
    setCell(game, sheet::Capital, 4, "100");
    setCell(game, sheet::Capital, 9, "100");
    addPerson(game, 9, "九");
    // A draw of 0.79 restructures and 0.8 merges. The merger notice goes to the host, not to the
    // message log. Company 4 has no more than ten staff, so it draws nothing more, which makes
    // three draws in all.
    handleWeakRivals(game, host, YearStart);
    EXPECT_EQ(logTexts(game), std::vector<std::string>{"社4" + Restructured});
    EXPECT_EQ(host.notices, std::vector<std::string>{"社8が社9を吸収合併しました。"});
    // The merged company's people join the acquirer's staff list.
    EXPECT_EQ(namesOf(game.staffList(8)), std::vector<std::string>{"九"});
    EXPECT_EQ(game.random.drawCount(), 3u);
}

TEST(WeakRivalChoice, AnAcquirerFurtherOnMayNoLongerBeWeak) {
    // Company 3 (capital 400) is merged into company 6 (capital 300): 700 is no longer weak.
    Game game = marketWorld({0.9f, 0.45f});
    ScriptedTurnHost host;
    setCell(game, sheet::Capital, 3, "400");
    setCell(game, sheet::Capital, 6, "300");
    // Company 3 is handled first, so by the time company 6 is reached its capital is 700 and it is
    // not drawn for. That leaves two draws, a choice and an acquirer, and no restructuring line.
    handleWeakRivals(game, host, YearStart);
    EXPECT_EQ(cell(game, sheet::Capital, 6), "700");
    EXPECT_EQ(game.random.drawCount(), 2u);
    EXPECT_TRUE(game.messageLog.empty());
}

// Each case fits two thirds kept and rounded down. Capacity is floor(c × 2 / 3), so 40 gives 26.
// Stores go in whole hundreds, floor(stores / 150) × 100, so 1000 gives 600 and 149 gives 0.
// Salespeople go in whole thousands, floor(n / 1500) × 1000, so 10000 gives 6000.
TEST(Restructuring, ShrinksTheNetworkAndFactory) {
    struct Case { const char* stores, *storesAfter, *salespeople, *salesAfter, *capacity, *capacityAfter; };
    const Case cases[] = {{"100", "0", "1000", "0", "10", "6"},     {"149", "0", "1500", "1000", "5", "3"},
                          {"150", "100", "2500", "1000", "1", "0"}, {"250", "100", "10000", "6000", "40", "26"},
                          {"1000", "600", "999", "0", "0", "0"}};
    for (const Case& c : cases) {
        Game game = marketWorld({});
        ScriptedTurnHost host;
        setCell(game, sheet::StoreCount, 2, c.stores);
        setCell(game, sheet::SalespersonCount, 2, c.salespeople);
        setCell(game, sheet::ProductionCapacity, 2, c.capacity);
        // restructure is called directly, so no choice is drawn and the company's capital plays no
        // part here.
        restructure(game, host, 2);
        EXPECT_EQ(cell(game, sheet::StoreCount, 2), c.storesAfter) << c.stores;
        EXPECT_EQ(cell(game, sheet::SalespersonCount, 2), c.salesAfter) << c.salespeople;
        EXPECT_EQ(cell(game, sheet::ProductionCapacity, 2), c.capacityAfter) << c.capacity;
    }
}

TEST(Restructuring, ANewBalanceSheetEmptyPostsThickModelsAndHalfSalaries) {
    Game game = marketWorld({});
    ScriptedTurnHost host;
    const int c = 7;
    game.sheet.setText(sheet::CompanyName, valueColumn(c), "ポジット");
    // Each of the six posts keeps its holder's name in the text column and his ability in the next
    // row's value column.
    for (int row : {sheet::SalesManagerName, sheet::BrandManagerName, sheet::ProductionManagerName, sheet::TechManagerName,
                    sheet::FinanceManagerName, sheet::F1ManagerName}) {
        game.sheet.setText(row, textColumn(c), "部長");
        game.sheet.setText(row + 1, valueColumn(c), "55");
    }
    // The new-car planning post is not among the cleared posts and is checked below to survive.
    game.sheet.setText(sheet::NewCarManager, textColumn(c), "企画");
    setCell(game, sheet::TotalDebt, c, "20000");
    setCell(game, sheet::Liabilities, c, "20000");
    setCell(game, sheet::Capital, c, "-800");
    setCell(game, sheet::TechLevel, c, "35");
    setCell(game, sheet::CumulativeRoa, c, "12.5");
    setCell(game, sheet::Cash, c, "-3000");
    setCell(game, sheet::Assets, c, "19200");
    addModel(game, c, "薄60", {{model::Price, "200"}, {model::UnitCost, "140"}});
    addModel(game, c, "厚61", {{model::Price, "200"}, {model::UnitCost, "139"}});
    addModel(game, c, "赤字", {{model::Price, "200"}, {model::UnitCost, "250"}});
    addModel(game, c, "薄50", {{model::Price, "300"}, {model::UnitCost, "250"}});
    addModel(game, c, "厚", {{model::Price, "1000"}, {model::UnitCost, "300"}});
    addPerson(game, c, "七", "50", "7");
    addPerson(game, c, "一", "40", "1");
    addPerson(game, c, "零", "30", "0");

    restructure(game, host, c);
    for (int row : {sheet::SalesManagerName, sheet::BrandManagerName, sheet::ProductionManagerName, sheet::TechManagerName,
                    sheet::FinanceManagerName, sheet::F1ManagerName}) {
        // Every one of the six posts ends empty, with ability 0.
        EXPECT_EQ(game.sheet.text(row, textColumn(c)), "") << row;
        EXPECT_EQ(game.sheet.text(row + 1, valueColumn(c)), "0") << row;
    }
    EXPECT_EQ(game.sheet.text(sheet::NewCarManager, textColumn(c)), "企画");
    // Capital is set to 3000 whatever it was, and debt and liabilities fall from 20000 to 6000.
    // Technology rises by 200, from 35 to 235, and the cumulative return falls by 100, from 12.5
    // to -87.5. Cash and assets are left alone.
    EXPECT_EQ(cell(game, sheet::Capital, c), "3000");
    EXPECT_EQ(cell(game, sheet::TotalDebt, c), "6000");
    EXPECT_EQ(cell(game, sheet::Liabilities, c), "6000");
    EXPECT_EQ(cell(game, sheet::TechLevel, c), "235");
    EXPECT_EQ(cell(game, sheet::CumulativeRoa, c), "-87.5");
    EXPECT_EQ(cell(game, sheet::Cash, c), "-3000");
    EXPECT_EQ(cell(game, sheet::Assets, c), "19200");
    EXPECT_EQ(logTexts(game), std::vector<std::string>{"ポジット" + Restructured});
    // The restructuring line is logged without colour.
    EXPECT_FALSE(game.messageLog.front().colored);
    // At price 200 the cases separate a margin of 60, which goes, from 61, which stays. The
    // loss-maker and the 300 model over a cost of 250 go as well.
    EXPECT_EQ(namesOf(game.modelTable(c)), (std::vector<std::string>{"厚61", "厚"}));
    // Salaries are halved and rounded down: 7 gives 3, 1 gives 0, 0 stays 0.
    EXPECT_EQ(namesOf(game.staffList(c), person::Salary), (std::vector<std::string>{"3", "0", "0"}));
    EXPECT_EQ(game.random.drawCount(), 0u);  // three persons: nobody leaves
    EXPECT_TRUE(host.questions.empty());
}

// A table of only thin models is emptied; rows() still reports 1, because it counts one row beyond
// the entries, just as ten staff show as 11.
TEST(Restructuring, EveryThinModelGoesEvenAllOfThem) {
    Game game = marketWorld({});
    ScriptedTurnHost host;
    for (const char* name : {"a", "b", "c"}) addModel(game, 2, name, {{model::Price, "100"}, {model::UnitCost, "90"}});
    restructure(game, host, 2);
    EXPECT_EQ(game.modelTable(2).rows(), 1);
}

// Departures need more than ten staff: ten people draw nothing and all stay.
TEST(StaffDepartures, TenOrFewerStayAndDrawNothing) {
    Game game = marketWorld({});
    ScriptedTurnHost host;
    addStaff(game, 3, 10);
    staffDepartures(game, host, 3);
    EXPECT_EQ(game.staffList(3).rows(), 11);
    EXPECT_EQ(game.random.drawCount(), 0u);
}

// Each person draws once; 0.099 leaves while 0.1 stays. A leaver then draws a second number that
// decides whether he asks, and 0.15 does not ask.
TEST(StaffDepartures, EveryPersonIsExaminedOnceInListOrder) {
    struct Case { const char* why; std::vector<float> draws; std::vector<std::string> left; };
    const std::vector<std::string> all{"人1", "人2", "人3", "人4", "人5", "人6", "人7", "人8", "人9", "人10", "人11"};
    std::vector<float> stay(11, 0.1f);
    // Builds one draw per person for all eleven, adding a second 0.15 after each leaver so that he
    // leaves without asking.
    auto withLeavers = [&](std::vector<int> leavers) {
        std::vector<float> draws;
        for (int i = 1; i <= 11; ++i) {
            bool leaves = std::find(leavers.begin(), leavers.end(), i) != leavers.end();
            draws.push_back(leaves ? 0.099f : 0.1f);
            if (leaves) draws.push_back(0.15f);  // leaves without asking
        }
        return draws;
    };
    const Case cases[] = {
        {"nobody draws below 0.1", stay, all},
        {"two neighbours leave: the second moved up and is examined next", withLeavers({1, 2}),
         {"人3", "人4", "人5", "人6", "人7", "人8", "人9", "人10", "人11"}},
        {"the last person leaves and the scan ends with him", withLeavers({11}),
         {"人1", "人2", "人3", "人4", "人5", "人6", "人7", "人8", "人9", "人10"}},
    };
    // The draw count equals the draws given in every case, so the scan runs to the end of the list
    // even after it has fallen to ten or fewer people.
    for (const Case& c : cases) {
        Game game = marketWorld(c.draws);
        ScriptedTurnHost host;
        addStaff(game, 3, 11);
        staffDepartures(game, host, 3);
        EXPECT_EQ(namesOf(game.staffList(3)), c.left) << c.why;
        EXPECT_EQ(game.random.drawCount(), c.draws.size()) << c.why;
        EXPECT_TRUE(host.questions.empty()) << c.why;
    }
}

TEST(StaffDepartures, AnApplicantIsOfferedTwiceHisHalvedSalaryAndJoinsThePlayerOnYes) {
    for (bool hired : {true, false}) {
        // Company 5 is restructured: its first person (salary 13, halved to 6) leaves and asks.
        std::vector<float> draws{0.05f, 0.1f};
        // The other eleven people draw 0.5 and stay; restructuring itself draws nothing.
        draws.resize(2 + 11, 0.5f);
        Game game = marketWorld(draws);
        ScriptedTurnHost host;
        host.answer = hired;
        game.sheet.setText(sheet::CompanyName, valueColumn(5), "ショップー");
        addPerson(game, 5, "*技師", "88", "13", "45");
        addStaff(game, 5, 11);
        game.unassignedStaff = {"既存"};
        game.unassignedStaffCopy = {"既存"};
        addPerson(game, 1, "自社員");

        // Restructuring halves the salary from 13 to 6 before departures run, and the offer
        // doubles it back to 12, so the question shows 12 rather than 13.
        restructure(game, host, 5);
        EXPECT_EQ(host.questions, std::vector<std::string>{
                                      "ショップー社の*技師(能力：88,給与：12)が雇ってほしいとたずねてきています。雇いますか？"});
        // The leaver is gone from company 5 whether or not he is hired: twelve people become
        // eleven.
        EXPECT_EQ(game.staffList(5).rows(), 12);
        EXPECT_EQ(game.random.drawCount(), draws.size());
        const Grid& own = game.staffList(1);
        if (hired) {
            // When hired, he is appended to the player's list after 自社員 and added to both
            // unassigned lists, with the spare column cleared.
            ASSERT_EQ(own.rows(), 3);
            EXPECT_EQ(own.text(2, person::PersonName), "*技師");
            EXPECT_EQ(own.text(2, person::Ability), "88");
            EXPECT_EQ(own.text(2, person::Salary), "12");
            EXPECT_EQ(own.text(2, person::PersonSpare), "");
            EXPECT_EQ(own.text(2, person::Age), "");  // the staff step gives him an age next turn
            EXPECT_EQ(game.unassignedStaff, (std::vector<std::string>{"既存", "*技師"}));
            EXPECT_EQ(game.unassignedStaffCopy, (std::vector<std::string>{"既存", "*技師"}));
        } else {
            EXPECT_EQ(own.rows(), 2);
            EXPECT_EQ(game.unassignedStaff, std::vector<std::string>{"既存"});
        }
    }
}

TEST(StaffDepartures, QuestionsComeInCompanyOrder) {
    // Companies 3 and 7 are restructured; each loses its first person, who asks.
    std::vector<float> draws{0.5f};             // company 3's choice
    draws.insert(draws.end(), {0.0f, 0.0f});    // its first person leaves and asks
    draws.resize(draws.size() + 10, 0.5f);
    draws.push_back(0.5f);                      // company 7's choice
    draws.insert(draws.end(), {0.0f, 0.0f});
    draws.resize(draws.size() + 10, 0.5f);
    Game game = marketWorld(draws);
    ScriptedTurnHost host;
    host.answer = false;
    // A capital of 0 makes both companies weak, and each has eleven people, so departures run and
    // use the draws laid out above.
    for (int company : {3, 7}) {
        setCell(game, sheet::Capital, company, "0");
        addPerson(game, company, "先頭" + std::to_string(company), "90", "4");
        addStaff(game, company, 10);
    }
    // Both questions come from the one call, company 3's before company 7's, and every prepared
    // draw is used.
    handleWeakRivals(game, host, YearStart);
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_NE(host.questions[0].find("先頭3"), std::string::npos);
    EXPECT_NE(host.questions[1].find("先頭7"), std::string::npos);
    EXPECT_EQ(game.random.drawCount(), draws.size());
}

// With the unassigned list at UnassignedStaffLimit the leaver is not offered to the player, yet
// his second draw is still made: 13 draws for 12 people.
TEST(StaffDepartures, NoApplicantIsAskedWhileThePlayersUnassignedListIsFull) {
    std::vector<float> draws{0.05f, 0.1f};
    draws.resize(2 + 11, 0.5f);
    Game game = marketWorld(draws);
    ScriptedTurnHost host;
    host.answer = true;
    addStaff(game, 5, 12);
    game.unassignedStaff.assign(UnassignedStaffLimit, "社員");
    const int playerStaff = game.staffList(1).rows();
    staffDepartures(game, host, 5);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(game.staffList(5).rows(), 12);  // the leaver leaves the game
    EXPECT_EQ(game.staffList(1).rows(), playerStaff);
    EXPECT_EQ(game.unassignedStaff.size(), UnassignedStaffLimit);
    EXPECT_EQ(game.random.drawCount(), draws.size());
}
