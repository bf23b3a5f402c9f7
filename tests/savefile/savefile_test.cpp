/*
 * Checks the game file format end to end: encodeGame and decodeGameInto on in-memory byte strings,
 * then saveGame and loadGame on real files in a scratch directory. The helpers at the top work out
 * where each of the sixteen sections begins from the game's row counts, and they read or write
 * single fixed-length records, so a case can point at one value and spoil it. Refusal cases check
 * two things together: that the GameFileError or failed FileOutcome names what is at fault, and
 * that a Snapshot, or the whole Game, is unchanged afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <list>
#include <fcntl.h>
#include <sys/stat.h>

#include "core/cp932.h"
#include "core/game.h"
#include "core/numtext.h"
#include "savefile/game_file.h"
#include "savefile/layout.h"
#include "savefile/savefile.h"
#include "support/new_game.h"
#include "core/market_figures.h"
#include "savefile/save_fixture.h"
#include "talent/person.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;
using savefile::RecordLength;

namespace {

// Counts whole records only: integer division drops a trailing partial record, so a file cut
// mid-record counts one record fewer.
std::size_t records(const std::string& file) { return file.size() / RecordLength; }

// Two files compared record by record; the message names the first record that differs.
::testing::AssertionResult sameFile(const std::string& a, const std::string& b) {
    // Equal strings pass at once; otherwise the first differing byte is located and turned into a
    // 1-based record number.
    if (a == b) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // For example, a first difference at byte RecordLength + 3 is reported as record 2.
    return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size() << ", first difference in record "
                                         << at / RecordLength + 1;
}

// Where each section begins (counted in records from 0), from the row counts as the format gives
// them; a reader meets each count before the table it governs.
struct Sections {
    // Indexed by section number so that start[k] reads as section k; start[0] holds the total
    // record count, which the round-trip check compares against the real encoder.
    std::size_t start[17];  // start[1] .. start[16], and start[0] the end of the file
};
// The first four starts are fixed, and every later one adds the size of the section before it, so
// one wrong size shifts every start after it. Staff lists and model tables are counted without
// each table's first row, the pool is counted whole, and the queue is counted without its two
// fixed rows.
Sections sectionsOf(const Game& game) {
    std::size_t staff = 0, models = 0;
    for (const auto& list : game.staffLists) staff += list.rows() - 1;
    for (const auto& table : game.modelTables) models += table.rows() - 1;
    std::size_t pool = game.talentPool.rows(), projects = game.developmentQueue.rows() - 2;
    Sections s{};
    s.start[1] = 0;
    s.start[2] = 1287;
    s.start[3] = 2475;
    s.start[4] = 2488;
    // Three records a person: the names come first, then an ability and a salary for each person
    // (see the staff-list checks below).
    s.start[5] = s.start[4] + 3 * staff;
    s.start[6] = s.start[5] + 3 * pool;
    s.start[7] = s.start[6] + 13;  // 7a and 7b
    // 24 records a model and 6 a queued project, models first, so whether a record in the middle
    // of section 7 is a model or a queue record depends on the counts.
    s.start[8] = s.start[7] + 24 * models + 6 * projects;
    // One count record, then one record per unassigned name.
    s.start[9] = s.start[8] + 1 + game.unassignedStaff.size();
    s.start[10] = s.start[9] + 40;
    // 88 = 8 rows x 11 columns, the player's statement cells that the restore check compares one
    // by one.
    s.start[11] = s.start[10] + 88;
    s.start[12] = s.start[11] + 8;
    s.start[13] = s.start[12] + 11;
    s.start[14] = s.start[13] + 11;
    s.start[15] = s.start[14] + 6 * models;
    // Two records per person, staff and pool alike.
    s.start[16] = s.start[15] + 2 * (staff + pool);
    // 234 = 18 x 13, the whole season grid including its row 0 and column 0.
    s.start[0] = s.start[16] + 234;
    return s;
}

// A text record: byte 0 is the byte count, byte 1 is skipped, and the bytes follow from offset 2.
// The result is the raw stored bytes, not decoded, which is why callers compare it with
// cp932::encode.
std::string textAt(const std::string& file, std::size_t record) {
    auto length = static_cast<unsigned char>(file[record * RecordLength]);
    return file.substr(record * RecordLength + 2, length);
}
// A number record holds a double in its first sizeof(double) bytes, in host byte order; memcpy
// avoids an unaligned read.
double numberAt(const std::string& file, std::size_t record) {
    double value;
    std::memcpy(&value, file.data() + record * RecordLength, sizeof value);
    return value;
}
void putNumber(std::string& file, std::size_t record, double value) {
    std::memcpy(file.data() + record * RecordLength, &value, sizeof value);
}
// Writes the full size into the count byte but copies at most 23 bytes, and leaves any older bytes
// past the new count in place; textAt goes by the count, so it never sees them.
void putText(std::string& file, std::size_t record, std::string_view bytes) {
    file[record * RecordLength] = static_cast<char>(bytes.size());
    file[record * RecordLength + 1] = 0;
    std::memcpy(file.data() + record * RecordLength + 2, bytes.data(), std::min<std::size_t>(bytes.size(), 23));
}

// Loads over a game built from another seed, so a field the load left alone would keep that game's
// value and break the comparisons.
Game loadedFrom(const std::string& file, std::uint64_t otherSeed = 99) {
    Game game = test::savableNewGame(otherSeed);
    decodeGameInto(game, file);
    return game;
}

// What a failed load must leave exactly as it was: everything the file holds, and what it does not.
struct Snapshot {
    // The game's own encoding stands for every value the file holds.
    std::string file;
    // Company names across every sheet column, column 0 included; a successful load rewrites them,
    // so they are taken separately.
    std::vector<std::string> names;
    PanelControls controls;
    // A successful load clears the applicant name, as the names test shows, so a failed load must
    // leave it.
    std::string applicant;
    // A successful load builds the league, so a failed one must not change this flag.
    bool leagueBuilt;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(const Game& game) {
    Snapshot s{encodeGame(game), {}, game.panelControls, game.panel.applicantName, game.leagueBuilt};
    for (int col = 0; col < sheet::Cols; ++col) s.names.push_back(game.sheet.text(sheet::CompanyName, col));
    return s;
}

}  // namespace

// Adds the fixed sizes of all sections, 2894 records in all, to five records per person (three in
// its list, two among the person texts) and thirty per model (24 plus 6 texts). It also adds six
// per queued project and one per unassigned name. Subtracting 12 from the row totals does what
// sectionsOf does by taking one row off each table.
TEST(GameSave, NewGameHoldsTheRecordsItsRowCountsCallFor) {
    Game game = test::savableNewGame();
    std::size_t staff = 0, models = 0;
    for (const auto& list : game.staffLists) staff += list.rows();
    for (const auto& table : game.modelTables) models += table.rows();
    std::size_t expected = 2894 + 5 * (staff - 12) + 5 * game.talentPool.rows() + 30 * (models - 12) +
                           6 * (game.developmentQueue.rows() - 2) + game.unassignedStaff.size();
    EXPECT_EQ(records(encodeGame(game)), expected);
    // A whole number of records, with no partial record at the end.
    EXPECT_EQ(encodeGame(game).size() % RecordLength, 0u);
}

TEST(GameSave, SaveLoadSaveGivesTheSameBytes) {
    // Both the bare new game and the fixture with filled tables go through encode, decode and
    // encode again.
    for (const Game& game : {test::savableNewGame(), test::richGame()}) {
        std::string first = encodeGame(game);
        Game loaded = loadedFrom(first);
        EXPECT_TRUE(sameFile(encodeGame(loaded), first));
        // Ties sectionsOf to the real encoder, which every offset used below relies on.
        EXPECT_EQ(records(first), sectionsOf(game).start[0]);
        // A game that never started takes the file whole: building the league must not build
        // the company sheet again over the loaded one.
        Game blank;
        // A default-constructed Game with no league and no company sheet takes the file as it is.
        decodeGameInto(blank, first);
        EXPECT_TRUE(sameFile(encodeGame(blank), first));
        // Checks the cash row's column 0 directly as well as the bytes, since the record formulas
        // below place sheet cells from column 1 on.
        EXPECT_EQ(blank.sheet.text(sheet::Cash, 0), game.sheet.text(sheet::Cash, 0));
    }
}

TEST(GameSave, LoadRestoresEveryTableTheFileHolds) {
    Game game = test::richGame();
    Game loaded = loadedFrom(encodeGame(game));
    // Row 0 and column 0 are skipped; the sheet records begin at cell (1, 1) by the formulas in
    // the section-order check.
    for (int row = 1; row < sheet::Rows; ++row)
        for (int col = 1; col < sheet::Cols; ++col) ASSERT_EQ(loaded.sheet.text(row, col), game.sheet.text(row, col));
    for (int company = 1; company <= CompanyCount; ++company) {
        EXPECT_EQ(loaded.staffList(company), game.staffList(company)) << company;
        EXPECT_EQ(loaded.modelTable(company), game.modelTable(company)) << company;
    }
    EXPECT_EQ(loaded.talentPool, game.talentPool);
    EXPECT_EQ(loaded.developmentQueue, game.developmentQueue);
    EXPECT_EQ(loaded.unassignedStaff, game.unassignedStaff);
    EXPECT_EQ(loaded.f1Season, game.f1Season);
    EXPECT_EQ(loaded.autoSwitch, game.autoSwitch);
    EXPECT_EQ(loaded.autoLevel, game.autoLevel);
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 11; ++col) EXPECT_EQ(loaded.playerStatement.text(row, col), game.playerStatement.text(row, col));
    EXPECT_EQ(loaded.marketFigures, game.marketFigures);
    // The fixture's captions come back exactly as written, and the same holds for its texts below:
    // a salary of fifteen significant digits, a nine-digit ability, and an empty age that stays
    // empty instead of becoming 0.
    EXPECT_EQ(loaded.panel.newCarManagerAbility, "71");
    EXPECT_EQ(loaded.panel.modelChangeManagerAbility, "52");
    EXPECT_EQ(loaded.panel.interestRate, "4.25");
    EXPECT_EQ(loaded.panel.cash, "-123.456");
    EXPECT_EQ(loaded.talentPool.text(3, person::Salary), "0.333333333333333");
    EXPECT_EQ(loaded.talentPool.text(4, person::Ability), "123456789");
    EXPECT_EQ(loaded.talentPool.text(2, person::Age), "");
}

TEST(GameSave, SectionsComeInTheirOrderWithTheirLoops) {
    Game game = test::richGame();
    std::string file = encodeGame(game);
    Sections s = sectionsOf(game);
    // Sheet cell (r, c): record (r - 1) x 13 + (c + 1) / 2 counted from 1.
    EXPECT_EQ(cellText(numberAt(file, (65 - 1) * 13 + (1 + 1) / 2 - 1)), game.sheet.text(sheet::Cash, 1));
    // Text cells come after the 1287 number records: cell (19, 2) is 1287 + 18 x 12 + 1 = 1504
    // counted from 1.
    EXPECT_EQ(textAt(file, 1287 + (19 - 1) * 12 + 2 / 2 - 1), *cp932::encode(game.sheet.text(19, 2)));
    // Section 3 opens with the staff-list row counts, company 1 first; the pool's count is its
    // thirteenth record.
    EXPECT_EQ(numberAt(file, s.start[3]), game.staffList(1).rows());
    EXPECT_EQ(numberAt(file, s.start[3] + 12), game.talentPool.rows());
    // Names first, then abilities and salaries, company by company.
    EXPECT_EQ(textAt(file, 2488), *cp932::encode(game.staffList(1).text(1, person::PersonName)));
    int persons1 = game.staffList(1).rows() - 1;
    // After company 1's persons1 names come its pairs, ability before salary.
    EXPECT_EQ(cellText(numberAt(file, 2488 + persons1)), game.staffList(1).text(1, person::Ability));
    EXPECT_EQ(cellText(numberAt(file, 2488 + persons1 + 1)), game.staffList(1).text(1, person::Salary));
    // Interleaved posts: model-change name, new-car ability, new-car name, model-change ability.
    EXPECT_EQ(textAt(file, s.start[9] + 13), *cp932::encode("変更担当"));
    EXPECT_EQ(numberAt(file, s.start[9] + 14), 71);
    EXPECT_EQ(textAt(file, s.start[9] + 15), *cp932::encode("新車担当"));
    EXPECT_EQ(numberAt(file, s.start[9] + 16), 52);
    EXPECT_EQ(numberAt(file, s.start[9] + 31), 4.25);
    // Section 8 starts with its count, and the fixture has three unassigned names.
    EXPECT_EQ(numberAt(file, s.start[8]), 3);  // the unassigned count
    EXPECT_EQ(numberAt(file, s.start[12]), 1);
    EXPECT_EQ(numberAt(file, s.start[13] + 2), 3);
    // Season points: every cell of rows 0 to 17 and columns 0 to 12, row 0 and column 0 empty.
    EXPECT_EQ(textAt(file, s.start[16]), "");
    EXPECT_EQ(textAt(file, s.start[16] + 13 + 1), "10");
}

TEST(GameSave, LeagueNotYetBuiltIsSavedWithItsStartingPoints) {
    Game game = test::savableNewGame();
    ASSERT_FALSE(game.leagueBuilt);
    std::string file = encodeGame(game);
    // Encoding does not build the league as a side effect.
    EXPECT_FALSE(game.leagueBuilt);
    Game built = game;
    ensureLeagueTables(built);
    // The copy with the league built must encode to the same bytes, so the unbuilt game writes
    // exactly the starting points that building the league produces.
    EXPECT_TRUE(sameFile(encodeGame(built), file));
}

TEST(GameSave, UnstorableValuesAreRefusedWithAMessage) {
    struct Case { const char* why; void (*spoil)(Game&); };
    // Each case spoils one value of a fresh fixture, and encodeGame must throw. Twelve kanji take
    // two bytes each in code page 932, 24 in all, one more than the 23 a text record carries. An
    // emoji has no code page 932 form, and an empty caption is no number.
    const Case cases[] = {
        {"a name of 24 bytes", [](Game& g) { g.staffList(2).setText(1, person::PersonName, "一二三四五六七八九十一二"); }},
        {"a name with no code page 932 form", [](Game& g) { g.talentPool.setText(5, person::PersonName, "😀"); }},
        {"a value cell without a number", [](Game& g) { g.sheet.setText(sheet::Cash, valueColumn(3), "abc"); }},
        {"an empty caption meant as a number", [](Game& g) { g.panel.cash = ""; }},
    };
    for (const auto& c : cases) {
        Game game = test::richGame();
        c.spoil(game);
        EXPECT_THROW(encodeGame(game), savefile::GameFileError) << c.why;
    }
}

// Each control takes the nearest whole value it can hold; the caption, which the months read, keeps
// what the file holds, so the panel and the sheet say the same after a load. A bar holds up to 32767,
// as the player can set it.
TEST(GameLoad, PanelControlsTakeTheNearestValueAndTheCaptionsKeepTheFile) {
    using Controls = PanelControls;
    // caption points at the Dashboard member to set; control is a plain function pointer that
    // reads the matching control, and the captureless lambdas below convert to it.
    struct Case {
        const char* why;
        std::string Dashboard::*caption;
        std::string saved;
        std::int32_t (*control)(const Controls&);
        std::int32_t value;
    };
    auto brandFine = [](const Controls& c) { return c.brandFine.value(); };
    auto brandCoarse = [](const Controls& c) { return c.brandCoarse.value(); };
    auto research = [](const Controls& c) { return c.research.value(); };
    auto engineers = [](const Controls& c) { return c.engineers.value(); };
    auto f1Funds = [](const Controls& c) { return c.f1Funds.value(); };
    auto f1Engineers = [](const Controls& c) { return c.f1Engineers.value(); };
    auto stores = [](const Controls& c) { return c.stores.value(); };
    auto salespeople = [](const Controls& c) { return c.salespeople.value(); };
    // Values above 32767 stop at 32767, negatives stop at 0, and fractions come out as listed:
    // 250.5 gives 250 and 1000.4 gives 1000.
    const Case cases[] = {
        {"brand at the bar's end", &Dashboard::brandExpense, "32767", brandFine, 32767},
        {"brand's coarse bar follows", &Dashboard::brandExpense, "32767", brandCoarse, 32767},
        {"research at the bar's end", &Dashboard::researchExpense, "32767", research, 32767},
        {"engineers at the bar's end", &Dashboard::engineerCount, "32767", engineers, 32767},
        {"league funds at the bar's end", &Dashboard::f1Funds, "32767", f1Funds, 32767},
        {"league engineers at the bar's end", &Dashboard::f1EngineerCount, "32767", f1Engineers, 32767},
        {"research of 30000", &Dashboard::researchExpense, "30000", research, 30000},
        {"brand past every bar", &Dashboard::brandExpense, "45000", brandFine, 32767},
        {"engineers with a fraction", &Dashboard::engineerCount, "250.5", engineers, 250},
        {"negative league engineers", &Dashboard::f1EngineerCount, "-20", f1Engineers, 0},
        {"negative league funds", &Dashboard::f1Funds, "-5", f1Funds, 0},
        {"stores", &Dashboard::storeCount, "300", stores, 300},
        {"salespeople with a fraction", &Dashboard::salespersonCount, "1000.4", salespeople, 1000},
    };
    for (const Case& c : cases) {
        Game game = test::richGame();
        // Only the caption is set before encoding; the control takes its value from the file.
        game.panel.*c.caption = c.saved;
        const std::string file = encodeGame(game);
        Game loaded = loadedFrom(file);
        // The caption keeps the file's text unchanged, for example "45000", not the 32767 the
        // control holds.
        EXPECT_EQ(loaded.panel.*c.caption, c.saved) << c.why;
        EXPECT_EQ(c.control(loaded.panelControls), c.value) << c.why;
        // A load over a game whose control already stands there reads the same.
        decodeGameInto(loaded, file);
        EXPECT_EQ(loaded.panel.*c.caption, c.saved) << c.why << ", loaded twice";
        EXPECT_EQ(c.control(loaded.panelControls), c.value) << c.why << ", loaded twice";
    }
}

// A file whose sheet and panel agree (as every month leaves them) still agrees after the load, and
// the next save writes what was opened.
TEST(GameLoad, ThePanelAndTheSheetAgreeAfterALoad) {
    Game game = test::richGame();
    // The sheet column of the player's company, where sheet and panel must agree.
    constexpr int P = valueColumn(PlayerCompany);
    // Sheet and panel are set alike, at values the controls cannot hold as given: -20 is below 0,
    // and 32767 is the bar's end.
    game.sheet.setText(sheet::F1EngineerCount, P, "-20");
    game.panel.f1EngineerCount = "-20";
    game.sheet.setText(sheet::BrandExpense, P, "32767");
    game.panel.brandExpense = "32767";
    const std::string file = encodeGame(game);
    Game loaded = loadedFrom(file);
    EXPECT_EQ(loaded.panel.f1EngineerCount, loaded.sheet.text(sheet::F1EngineerCount, P));
    EXPECT_EQ(loaded.panel.brandExpense, loaded.sheet.text(sheet::BrandExpense, P));
    // The re-save must reproduce the file, so the clamped controls do not leak back into the
    // captions.
    EXPECT_TRUE(sameFile(encodeGame(loaded), file));
}

// Earlier builds wrote a negative count of league engineers, and negative funds, for a player's year
// at a loss. The league the load builds counts such engineers as none, as the months do: the team
// has the power the same game saved today (with no engineers) gives it, and a month does not grow
// it out of the loss.
TEST(GameLoad, TheLeagueCountsNegativeEngineersOfAnEarlierFileAsNone) {
    constexpr int P = valueColumn(PlayerCompany);
    Game today = test::richGame();
    // The league's auto switch is off in both games, which differ only in the engineer count set
    // below.
    today.autoSwitch[static_cast<int>(Department::League)] = false;
    today.sheet.setText(sheet::F1Funds, P, "-10");
    today.panel.f1Funds = "-10";
    today.sheet.setText(sheet::F1ManagerAbility, P, "50");
    today.panel.f1ManagerAbility = "50";
    today.sheet.setText(sheet::F1EngineerCount, P, "0");
    today.panel.f1EngineerCount = "0";
    // A copy that differs only in a negative engineer count, as the earlier files hold.
    Game earlier = today;
    earlier.sheet.setText(sheet::F1EngineerCount, P, "-2680");
    earlier.panel.f1EngineerCount = "-2680";

    Game fromToday = loadedFrom(encodeGame(today));
    Game fromEarlier = loadedFrom(encodeGame(earlier));
    // The player's team power is 0 in both the sheet and the panel.
    EXPECT_EQ(fromEarlier.f1Teams.text(PlayerCompany, team::F1Power), "0");
    EXPECT_EQ(fromEarlier.f1Teams, fromToday.f1Teams);

    // One scripted host drives a turn of each game; the teams must still match afterwards.
    ScriptedTurnHost host;
    ASSERT_EQ(playTurn(fromToday, host), TurnOutcome::Played);
    ASSERT_EQ(playTurn(fromEarlier, host), TurnOutcome::Played);
    EXPECT_EQ(fromEarlier.f1Teams.text(PlayerCompany, team::F1Power), "0");
    EXPECT_EQ(fromEarlier.f1Teams, fromToday.f1Teams);
}

TEST(GameLoad, NamesLeagueListsAndApplicantAreThoseOfTheLoadedGame) {
    Game game = test::richGame();  // company 3 has no staff
    std::string file = encodeGame(game);

    // Different seed, renamed companies, an applicant and no league: everything the load must
    // replace.
    Game other = test::savableNewGame(5);
    other.sheet.setText(sheet::CompanyName, valueColumn(2), "破綻");
    other.sheet.setText(sheet::CompanyName, valueColumn(1), "前の会社");
    other.panel.applicantName = "前の応募者";
    ASSERT_FALSE(other.leagueBuilt);
    decodeGameInto(other, file);

    Game fresh;
    buildCompanySheet(fresh);
    // Company 2 takes the loaded game's name, the one a fresh company sheet gives, not the name
    // set above.
    EXPECT_EQ(other.sheet.text(sheet::CompanyName, valueColumn(2)), fresh.sheet.text(sheet::CompanyName, valueColumn(2)));
    // Company 3 has no staff in the fixture and shows FailureMark.
    EXPECT_EQ(other.sheet.text(sheet::CompanyName, valueColumn(3)), FailureMark);
    EXPECT_EQ(other.sheet.text(sheet::CompanyName, valueColumn(1)), "テスト自動車");
    ASSERT_TRUE(other.leagueBuilt);
    EXPECT_EQ(other.f1Teams.text(1, team::TeamName), "テスト自動車");
    // The league the load builds names its teams as the saved game's did: a rival that failed
    // since keeps its starting name there.
    EXPECT_EQ(other.f1Teams.text(3, team::TeamName), fresh.sheet.text(sheet::CompanyName, valueColumn(3)));
    EXPECT_EQ(other.f1Races[0].text(5, race::TeamName), fresh.sheet.text(sheet::CompanyName, valueColumn(3)));
    EXPECT_EQ(other.f1Season, game.f1Season);
    // The previous game's applicant name is cleared.
    EXPECT_EQ(other.panel.applicantName, "");
    std::vector<std::string> models;
    // ownModelList is company 1's model names from table row 1 onward.
    for (int row = 1; row < game.modelTable(1).rows(); ++row) models.push_back(game.modelTable(1).text(row, model::ModelName));
    EXPECT_EQ(other.ownModelList, models);
    EXPECT_EQ(other.unassignedStaffCopy, game.unassignedStaff);
}

TEST(GameLoad, DamagedFilesAreRefusedAndTheGameStaysAsItWas) {
    Game source = test::richGame();
    const std::string good = encodeGame(source);
    Sections s = sectionsOf(source);

    // `says`: what the message must name, where the case is about the message too.
    struct Case { std::string why; std::string file; std::string_view says = {}; };
    // Indexed by section number like Sections::start; entry 0 is unused.
    const std::string_view sectionNames[17] = {
        {}, savefile::section::SheetValues, savefile::section::SheetTexts, savefile::section::StaffCounts,
        savefile::section::StaffLists, savefile::section::Pool, savefile::section::ModelCounts, savefile::section::Models,
        savefile::section::Unassigned, savefile::section::Panel, savefile::section::Statement,
        savefile::section::Settings, savefile::section::Switches, savefile::section::Levels,
        savefile::section::ModelTexts, savefile::section::PersonTexts, savefile::section::Season};
    // The last record holds a text; a file that stops inside its byte count does not hold it.
    std::vector<Case> cases = {{"empty", ""},
                               {"a last record cut inside its value", good.substr(0, good.size() - RecordLength + 1),
                                savefile::section::Season}};
    // The file ends one record into each section, and the message names that section.
    for (int section = 1; section <= 16; ++section)
        cases.push_back({"truncated in section " + std::to_string(section), good.substr(0, (s.start[section] + 1) * RecordLength),
                         sectionNames[section]});
    // The file ends inside the last record of a section, before that record's value ends: the
    // message names the section and the record that are cut, not what would have followed.
    std::list<std::string> cutRecords;
    for (int section = 4; section <= 15; ++section) {
        // The section's last record is one before the next section's start.
        const std::size_t last = s.start[section + 1] - 1;
        // In section 7 the queue's records follow the models', so the last record belongs to the
        // queue, and the message names it.
        const std::string_view name = section == 7 ? savefile::section::Queue : sectionNames[section];
        // The expected fragment is the section name, then "、", then the 1-based record number.
        cutRecords.push_back(std::string(name) + "、" + std::to_string(last + 1) + "番目の記録");
        // last x RecordLength + 1 bytes keeps only the first byte of that record.
        cases.push_back({"cut inside the last record of section " + std::to_string(section),
                         good.substr(0, last * RecordLength + 1), cutRecords.back()});
    }
    // One byte short of a whole record, past its value in most: the record the file ends in is named,
    // in every section, even where the section's last value is read before the file is found short.
    for (int section = 1; section <= 15; ++section) {
        // Takes a record halfway through the section as well as its last.
        const std::size_t middle = (s.start[section] + s.start[section + 1]) / 2;
        const std::size_t last = s.start[section + 1] - 1;
        const std::string_view name = section == 7 ? savefile::section::Queue : sectionNames[section];
        for (std::size_t record : {middle, last}) {
            if (section == 7 && record == middle) continue;  // the models or the queue, by the counts
            cutRecords.push_back(std::string(name) + "、" + std::to_string(record + 1) + "番目の記録");
            cases.push_back({"cut one byte short of record " + std::to_string(record + 1) + " of section " +
                                 std::to_string(section),
                             good.substr(0, (record + 1) * RecordLength - 1), cutRecords.back()});
        }
    }
    // Copies the good file, applies one change and queues the result as a case.
    auto spoiled = [&](std::string why, auto change, std::string_view says = {}) {
        std::string file = good;
        change(file);
        cases.push_back({std::move(why), std::move(file), says});
    };
    // 1e9 as company 1's staff row count; the next two spoil the pool's count.
    spoiled("10^9 people in a staff list", [&](std::string& f) { putNumber(f, s.start[3], 1e9); });
    spoiled("10^9 people in the pool", [&](std::string& f) { putNumber(f, s.start[3] + 12, 1e9); });
    spoiled("a negative pool", [&](std::string& f) { putNumber(f, s.start[3] + 12, -1); });
    spoiled("a staff count with a fraction", [&](std::string& f) { putNumber(f, s.start[3] + 1, 10.5); });
    // A count of 0 leaves no room for the first row every list keeps, and 10.5 above is no whole
    // count.
    spoiled("a staff list without its fixed row", [&](std::string& f) { putNumber(f, s.start[3] + 1, 0); });
    // The queue keeps two rows besides its projects, so a count of 1 is too few.
    spoiled("a queue without its blank row", [&](std::string& f) { putNumber(f, s.start[6] + 12, 1); });
    spoiled("10^9 models", [&](std::string& f) { putNumber(f, s.start[6], 1e9); });
    spoiled("100000 unassigned staff", [&](std::string& f) { putNumber(f, s.start[8], 100000); });
    // A raw count byte of 24 in the first staff name, one past the 23 bytes a text record carries.
    spoiled("a byte count of 24", [&](std::string& f) { f[s.start[4] * RecordLength] = 24; });
    spoiled("bytes not code page 932", [&](std::string& f) { putText(f, s.start[4], "\x81\x20"); });
    spoiled("NaN in a number record",
            [&](std::string& f) { putNumber(f, 0, std::numeric_limits<double>::quiet_NaN()); });
    spoiled("infinity in a number record",
            [&](std::string& f) { putNumber(f, s.start[5] + 3 * source.talentPool.rows() - 1, INFINITY); });
    spoiled("a month of 13", [&](std::string& f) { putNumber(f, s.start[9] + 1, 13); });
    spoiled("a month of 0", [&](std::string& f) { putNumber(f, s.start[9] + 1, 0); });
    spoiled("a year with a fraction", [&](std::string& f) { putNumber(f, s.start[9] + 2, 2.5); });
    // Record 1287 is sheet text cell (1, 2), which holds the difficulty code.
    spoiled("an unknown difficulty code", [&](std::string& f) { putText(f, 1287 + 0 * 12 + 1 - 1, "4"); });
    spoiled("a switch of 2", [&](std::string& f) { putNumber(f, s.start[12] + 3, 2); });
    spoiled("a level of 11", [&](std::string& f) { putNumber(f, s.start[13], 11); });
    // Season record +15 is cell (1, 2).
    spoiled("letters in the season points", [&](std::string& f) { putText(f, s.start[16] + 13 + 2, "x"); });
    spoiled("letters as an age", [&](std::string& f) { putText(f, s.start[15] + 1, "abc"); });
    // Text cell (19, 4): 1287 + 18 x 12 + 4 / 2 - 1 = 1504 from 0.
    spoiled("no engineers' ability", [&](std::string& f) { putText(f, 1287 + (19 - 1) * 12 + 4 / 2 - 1, ""); });
    spoiled("letters among the statement's figures", [&](std::string& f) { putText(f, s.start[10] + 2, "abc"); });
    spoiled("no length of the period", [&](std::string& f) { putText(f, s.start[11] + 4, ""); });
    spoiled("letters as the market size", [&](std::string& f) { putText(f, s.start[11] + 6, "x"); });
    // From here on, the message must also name the section at fault.
    spoiled("a figure no game reaches", [&](std::string& f) { putNumber(f, 0, 1e300); }, savefile::section::SheetValues);
    spoiled("the largest double as a salary",
            [&](std::string& f) { putNumber(f, s.start[6] - 1, std::numeric_limits<double>::max()); },
            savefile::section::Pool);
    spoiled("the most negative double as cash",
            [&](std::string& f) { putNumber(f, s.start[9], std::numeric_limits<double>::lowest()); },
            savefile::section::Panel);
    spoiled("an age no game reaches", [&](std::string& f) { putText(f, s.start[15] + 1, "1E+300"); },
            savefile::section::PersonTexts);
    // A month divides by such figures, and a subnormal one leaves no month playable.
    spoiled("a subnormal figure", [&](std::string& f) { putNumber(f, 0, 1e-310); }, savefile::section::SheetValues);
    std::size_t models = 0;
    for (const auto& table : source.modelTables) models += table.rows() - 1;
    // The first model's numbers follow every model's name and category; its freshness is the tenth.
    spoiled("a freshness far below any game's", [&](std::string& f) { putNumber(f, s.start[7] + 2 * models + 9, -1e-200); },
            savefile::section::Models);
    spoiled("a tiny age", [&](std::string& f) { putText(f, s.start[15] + 1, "1E-300"); }, savefile::section::PersonTexts);
    // Its December units, the 22nd number: the next month would divide them into figures past 1E+100.
    spoiled("a car's units too small to divide by", [&](std::string& f) { putNumber(f, s.start[7] + 2 * models + 21, 1e-99); },
            savefile::section::Models);
    // 2147483648 is one past the largest 32-bit int; the next case uses that largest int itself.
    spoiled("a year past the largest count", [&](std::string& f) { putNumber(f, s.start[9] + 2, 2147483648.0); },
            savefile::section::Panel);
    // A year so far on that the months could not go on from it.
    spoiled("the largest int as a year", [&](std::string& f) { putNumber(f, s.start[9] + 2, 2147483647.0); },
            savefile::section::Panel);
    spoiled("no season total while the points are carried over", [&](std::string& f) {
        // Sets the sheet's point total text to 25 and empties the player's season total cell,
        // found row-major at row SeasonTotal, column PlayerCompany.
        putText(f, 1287 + (sheet::F1PointTotalRow - 1) * 12 + sheet::F1PointTotalCol / 2 - 1, "25");
        putText(f, s.start[16] + season::SeasonTotal * season::Cols + PlayerCompany, "");
    }, savefile::section::Season);
    spoiled("letters as the demand factor", [&](std::string& f) { putText(f, s.start[11] + 2, "x"); },
            savefile::section::Settings);

    // Every case loads over the same kind of game, with an applicant name set so that its survival
    // is checked too.
    for (const auto& c : cases) {
        Game game = test::savableNewGame(3);
        game.panel.applicantName = "応募者";
        Snapshot before = snapshot(game);
        try {
            decodeGameInto(game, c.file);
            // Reaching this line means the damaged file was accepted.
            ADD_FAILURE() << c.why << ": loaded";
        } catch (const savefile::GameFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.why << ": " << error.what();
        }
        // The game must be unchanged whether or not the message matched.
        EXPECT_TRUE(snapshot(game) == before) << c.why;
    }
}

// A sound file whose loaded game cannot be shown (here the running game's display tables are cut
// short, so filling them fails) is no load at all: the running game stays whole, not half old and
// half new, and the player can play and save it on.
TEST(GameLoad, AFailureWhileShowingTheLoadedGameLeavesTheGameAsItWas) {
    // One sound file serves all cases; only the game it loads into is spoiled.
    const std::string file = encodeGame(test::richGame());
    struct Case { const char* why; void (*spoil)(Game&); };
    // Each case shrinks one display grid of the running game, so filling it from the loaded game
    // fails.
    const Case cases[] = {
        {"the department summary", [](Game& g) { g.departmentSummary = Grid(2, 2); }},
        {"the league standings", [](Game& g) { g.f1Standings = Grid(2, 2); }},
        {"the company comparison", [](Game& g) { g.companyComparison = Grid(2, 2); }},
        {"the list of every model", [](Game& g) { g.allModels = Grid(1, 2); }},
    };
    for (const Case& c : cases) {
        Game game = test::savableNewGame(3);
        game.panel.applicantName = "応募者";
        c.spoil(game);
        // A full copy: the check below compares the whole Game, not just a Snapshot.
        const Game before = game;
        // Any exception counts here, since the failure comes from filling a display table, not
        // from the file.
        EXPECT_ANY_THROW(decodeGameInto(game, file)) << c.why;
        EXPECT_TRUE(game == before) << c.why;
    }
}

TEST(GameLoad, BytesBeyondTheLastRecordAreNeverRead) {
    Game game = test::richGame();
    std::string file = encodeGame(game);
    // A thousand extra bytes after the last whole record must be ignored.
    Game loaded = loadedFrom(file + std::string(1000, '\x7F'));
    EXPECT_TRUE(sameFile(encodeGame(loaded), file));
}

TEST(GameLoad, FileEndingRightAfterItsLastValueLoads) {
    Game game = test::richGame();
    std::string file = encodeGame(game);
    // The last record is the text of season cell (17, 12): its count and its bytes, nothing after.
    std::size_t lastValue = 2 + static_cast<unsigned char>(file[file.size() - RecordLength]);
    // Unlike the damaged case that keeps only the count byte, this cut keeps the whole value.
    std::string cut = file.substr(0, file.size() - RecordLength + lastValue);
    Game loaded = loadedFrom(cut);
    EXPECT_TRUE(sameFile(encodeGame(loaded), file));
}

TEST(GameLoad, DemandFactorIsTheOneTheSavedGameComputed) {
    Game saved = test::richGame();
    // The market figure and the field are set to agree, as a computed month would leave them.
    saved.marketFigures.setNumber(figures::DemandFactorRow, figures::DemandFactorCol, 0.75);
    saved.demandFactor = 0.75;
    std::string file = encodeGame(saved);

    Game other = test::savableNewGame(5);
    other.demandFactor = 0.2;  // left by the game played before
    decodeGameInto(other, file);
    EXPECT_EQ(other.demandFactor, 0.75);

    // A game saved before its first month has computed none: the start-up's factor.
    Game fresh = test::savableNewGame(6);
    // The market figure cell is empty, so the load falls back to 1.0 whatever the earlier game
    // left.
    ASSERT_EQ(fresh.marketFigures.text(figures::DemandFactorRow, figures::DemandFactorCol), "");
    other.demandFactor = 0.2;
    decodeGameInto(other, encodeGame(fresh));
    EXPECT_EQ(other.demandFactor, 1.0);
}

class GameFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name carries the run's random seed and the test's name, so separate tests
        // get separate directories; removing it first clears one left by an interrupted run.
        dir = std::filesystem::temp_directory_path() /
              ("gearhaven-savefile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Reads the whole file in binary; a file that cannot be opened yields an empty string.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts every entry in the directory, so a temporary file left beside the target shows up as
    // a second entry.
    std::size_t filesIn() const {
        return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator());
    }
    std::filesystem::path dir;
};

TEST_F(GameFileOnDisk, SaveThenLoadGivesTheGameBack) {
    Game game = test::richGame();
    auto path = (dir / "game.ghv").string();
    ASSERT_TRUE(saveGame(game, path));
    EXPECT_TRUE(sameFile(contents(path), encodeGame(game)));
    Game other = test::savableNewGame(2);
    FileOutcome loaded = loadGame(other, path);
    // The outcome's message is printed if the load fails.
    ASSERT_TRUE(loaded) << loaded.message;
    EXPECT_TRUE(sameFile(encodeGame(other), encodeGame(game)));
    // Only the saved file is left in the directory.
    EXPECT_EQ(filesIn(), 1u);
}

TEST_F(GameFileOnDisk, FailedSaveLeavesTheEarlierFileWhole) {
    auto path = (dir / "game.ghv").string();
    Game game = test::richGame();
    ASSERT_TRUE(saveGame(game, path));
    std::string earlier = contents(path);

    // The same 24-byte name that encodeGame refuses.
    game.staffList(2).setText(1, person::PersonName, "一二三四五六七八九十一二");
    FileOutcome failed = saveGame(game, path);
    EXPECT_FALSE(failed);
    // The message quotes the name at fault.
    EXPECT_NE(failed.message.find("一二三四五六七八九十一二"), std::string::npos) << failed.message;
    EXPECT_TRUE(sameFile(contents(path), earlier));
    EXPECT_EQ(filesIn(), 1u);

    // The parent directory does not exist, so the save must fail with some message.
    FileOutcome nowhere = saveGame(game, (dir / "missing" / "game.ghv").string());
    EXPECT_FALSE(nowhere);
    EXPECT_FALSE(nowhere.message.empty());
}

TEST_F(GameFileOnDisk, SaveOverALongerFileShortensIt) {
    auto path = (dir / "game.ghv").string();
    ASSERT_TRUE(saveGame(test::richGame(), path));
    Game small = test::savableNewGame();
    // Cutting the pool to 10 rows makes the second file shorter; equal bytes prove no tail of the
    // longer file remains.
    small.talentPool.setRows(10);
    ASSERT_TRUE(saveGame(small, path));
    EXPECT_TRUE(sameFile(contents(path), encodeGame(small)));
}

TEST_F(GameFileOnDisk, LoadOfAMissingOrDamagedFileChangesNothing) {
    Game game = test::savableNewGame(4);
    Snapshot before = snapshot(game);
    auto missing = dir / "none.ghv";
    FileOutcome outcome = loadGame(game, missing.string());
    EXPECT_FALSE(outcome);
    // A failed load does not create the missing file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A directory path is refused too.
    EXPECT_FALSE(loadGame(game, dir.string()));

    auto damaged = dir / "damaged.ghv";
    std::string file = encodeGame(test::richGame());
    // Drops the whole last record, so the file ends early.
    file.resize(file.size() - RecordLength);
    std::ofstream(damaged, std::ios::binary) << file;
    outcome = loadGame(game, damaged.string());
    EXPECT_FALSE(outcome);
    // The phrase the message uses for a file that ends before its last record.
    EXPECT_NE(outcome.message.find("途中で終わって"), std::string::npos) << outcome.message;
    // Covers all three failed loads above.
    EXPECT_TRUE(snapshot(game) == before);
}

// A FIFO with nobody writing would hold an ordinary open for good, and the game with it.
TEST_F(GameFileOnDisk, LoadOfAFifoNeitherWaitsNorChangesAnything) {
    Game game = test::savableNewGame(4);
    Snapshot before = snapshot(game);
    auto fifo = dir / "pipe.ghv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The task captures game and fifo by reference; get() below waits for it before either goes
    // out of scope.
    auto load = std::async(std::launch::async, [&] { return loadGame(game, fifo.string()); });
    if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // A writer lets the stuck open return, so the failure is reported instead of a hang.
        int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "the load waited for a writer";
    }
    FileOutcome outcome = load.get();
    EXPECT_FALSE(outcome);
    // The load must report that the path is not a regular file.
    EXPECT_NE(outcome.message.find("ファイルではありません"), std::string::npos) << outcome.message;
    EXPECT_TRUE(snapshot(game) == before);
}

TEST_F(GameFileOnDisk, ReadOnlyTargetIsRefusedAndAWritableOneKeepsItsPermissions) {
    auto path = (dir / "game.ghv").string();
    Game game = test::richGame();
    ASSERT_TRUE(saveGame(game, path));
    std::string earlier = contents(path);

    // Read-only: the save below must be refused with a message about writing.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    game.panel.cash = "777";
    FileOutcome refused = saveGame(game, path);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("書き込み"), std::string::npos) << refused.message;
    EXPECT_TRUE(sameFile(contents(path), earlier));
    EXPECT_EQ(filesIn(), 1u);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // 07777 keeps the permission bits plus setuid, setgid and sticky; the refused save must not
    // have altered them.
    EXPECT_EQ(info.st_mode & 07777, 0444u);

    // Each writable mode must survive a save over the file.
    for (mode_t mode : {0600u, 0640u, 0664u}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        FileOutcome saved = saveGame(game, path);
        ASSERT_TRUE(saved) << saved.message;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
    EXPECT_TRUE(sameFile(contents(path), encodeGame(game)));
}

TEST_F(GameFileOnDisk, GameTheLoadWouldRefuseIsNotWritten) {
    auto path = (dir / "game.ghv").string();
    ASSERT_TRUE(saveGame(test::richGame(), path));
    const std::string earlier = contents(path);

    struct Case { const char* why; void (*spoil)(Game&); std::string_view says; };
    // Each spoil gives a value the load refuses, and says is the fragment that names the value in
    // saveGame's message.
    const Case cases[] = {
        {"a year past the largest count", [](Game& g) { g.panel.yearNumber = "2147483648"; }, "年"},
        {"the largest int as a year", [](Game& g) { g.panel.yearNumber = "2147483647"; }, "年"},
        {"more unassigned staff than the list holds",
         [](Game& g) { g.unassignedStaff.resize(savefile::UnassignedMaximum + 1, "a"); }, "未配属の社員"},
        {"a month of 13", [](Game& g) { g.panel.currentMonth = "13"; }, "月"},
        {"a level of 11", [](Game& g) { g.autoLevel[4] = 11; }, "自動のレベル"},
        {"a figure no game reaches", [](Game& g) { g.sheet.setText(sheet::Cash, valueColumn(2), "1E+300"); },
         "会社データの数値"},
        {"the largest double as a salary",
         [](Game& g) { g.talentPool.setNumber(6, person::Salary, std::numeric_limits<double>::max()); }, "給料"},
        {"letters as an age", [](Game& g) { g.talentPool.setText(6, person::Age, "abc"); }, "年齢"},
        {"a subnormal freshness", [](Game& g) { g.modelTable(3).setNumber(1, model::Freshness, 1e-310); }, "車種の数値"},
        {"a tiny cash", [](Game& g) { g.panel.cash = "-1E-150"; }, "会社の状況"},
        {"a tiny age", [](Game& g) { g.talentPool.setText(6, person::Age, "1E-200"); }, "年齢"},
        {"a car's units too small to divide by", [](Game& g) { g.modelTable(2).setNumber(1, model::monthUnits(12), 1e-99); },
         "車種の数値"},
        {"no season total while the points are carried over", [](Game& g) {
             g.sheet.setText(sheet::F1PointTotalRow, sheet::F1PointTotalCol, "25");
             g.f1Season.setText(season::SeasonTotal, PlayerCompany, "");
         }, "裏F1のポイント"},
    };
    for (const auto& c : cases) {
        Game game = test::richGame();
        c.spoil(game);
        // Every case saves over the same path, so earlier stays the file each refusal must leave
        // untouched.
        FileOutcome outcome = saveGame(game, path);
        EXPECT_FALSE(outcome) << c.why;
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << c.why << ": " << outcome.message;
        EXPECT_TRUE(sameFile(contents(path), earlier)) << c.why;
        EXPECT_EQ(filesIn(), 1u) << c.why;
    }
}
