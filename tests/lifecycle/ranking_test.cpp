#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lifecycle/period_end.h"
#include "lifecycle/ranking.h"
#include "lifecycle/scored_game.h"

using namespace gh;

namespace {

RankingEntry entry(std::string name, std::string score) {
    return {name, score, "5000", "12.5", "3500", "10", "", "やや難しい", "13", "2024/05/01 21:07:45"};
}

// One record as the file holds it: the tag, then the value, then nothing (the reader pads).
std::string textRecord(std::string_view cp932Bytes) {
    std::string record{'\x08', '\0', static_cast<char>(cp932Bytes.size()), '\0'};
    return record + std::string(cp932Bytes);
}
std::string countRecord(std::int32_t rows) {
    std::string record{'\x03', '\0'};
    for (int i = 0; i < 4; ++i) record.push_back(static_cast<char>(static_cast<std::uint32_t>(rows) >> (8 * i)));
    return record;
}
// Records laid at their 25-byte places; the last one ends the file after its value.
std::string file(const std::vector<std::string>& records) {
    std::string bytes;
    for (const auto& record : records) {
        bytes.resize((bytes.size() + 24) / 25 * 25, '\0');
        bytes += record;
    }
    return bytes;
}
std::vector<std::string> entryRecords(std::string_view nameBytes, std::string_view score) {
    return {textRecord(nameBytes), textRecord(score), textRecord("5000"), textRecord("12.5"), textRecord("3500"),
            textRecord("10"), textRecord(""), textRecord("\x82\xe2\x82\xe2\x93\xef\x82\xb5\x82\xa2"),
            textRecord("13"), textRecord("2024/05/01 21:07:45")};
}

Grid read(const std::string& bytes) {
    std::istringstream in(bytes);
    return readRanking(in);
}
std::string write(const Grid& ranking) {
    std::ostringstream out;
    writeRanking(out, ranking);
    return out.str();
}

Grid rankingOf(const std::vector<RankingEntry>& entries) {
    Grid ranking = emptyRanking();
    for (const auto& e : entries) ranking.addRow(std::vector<std::string>(e.begin(), e.end()));
    return ranking;
}

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("gearhaven-ranking-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string bytes(std::string_view name = ranking::FileName) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace

TEST(RankingFile, OneEntryIsWrittenByteForByte) {
    std::vector<std::string> records{countRecord(2)};
    for (auto& record : entryRecords("\x83\x65\x83\x58\x83\x67", "104")) records.push_back(record);
    const std::string expected = file(records);
    EXPECT_EQ(expected.size(), 10u * 25 + 4 + 19);
    EXPECT_EQ(write(rankingOf({entry("テスト", "104")})), expected);
}

TEST(RankingFile, WhatIsWrittenReadsBackTheSame) {
    Grid ranking = rankingOf({entry("あいうえおかきく", "900"), entry("ｶﾞｰﾄﾞ", "-5"), entry("", "")});
    EXPECT_EQ(read(write(ranking)), ranking);
    EXPECT_EQ(ranking.text(0, ranking::F1Points), "F1ﾎﾟｲﾝﾄ");
}

TEST(RankingFile, ATextLongerThanItsRecordIsCutAtACharacterBoundary) {
    Grid ranking = rankingOf({entry("テスト", "1")});
    ranking.setText(1, ranking::PlayedAt, "２０２４年０５月０１日　２１時");  // 30 bytes
    ranking.setText(1, ranking::CompanyName, "名前😀");                  // no code page 932 form
    Grid back = read(write(ranking));
    ASSERT_EQ(back.rows(), 2);
    EXPECT_EQ(back.text(1, ranking::PlayedAt), "２０２４年０５月０１");  // 10 characters, 20 bytes
    EXPECT_EQ(back.text(1, ranking::CompanyName), "名前?");
}

TEST(RankingFile, ADamagedOrHostileFileGivesItsCompleteEntries) {
    const auto first = entryRecords("A", "300");
    const auto second = entryRecords("B", "200");
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto withCount = [&](std::string count, std::vector<std::string> rest) {
        rest.insert(rest.begin(), std::move(count));
        return file(rest);
    };
    std::string twoEntries = withCount(countRecord(3), join(first, second));
    std::string badTag = twoEntries;
    badTag[(1 + 10 + 3) * 25] = '\x05';  // a field of the second entry
    std::string tooLong = twoEntries;
    tooLong[(1 + 10 + 3) * 25 + 2] = 22;
    std::string notCp932 = withCount(countRecord(3), join(first, entryRecords("\x85\x40", "200")));

    struct Case { std::string why; std::string bytes; int entries; };
    const Case cases[] = {
        {"an empty file", "", 0},
        {"a count alone", countRecord(1), 0},
        {"a count cut short", countRecord(3).substr(0, 4), 0},
        {"a count of zero", withCount(countRecord(0), first), 0},
        {"a negative count", withCount(countRecord(-7), first), 0},
        {"a count that is a text", withCount(textRecord("abc"), first), 0},
        {"a count given as a number text", withCount(textRecord("2"), first), 1},
        {"a huge count", withCount(countRecord(INT32_MAX), join(first, second)), 2},
        {"a count larger than the entries", withCount(countRecord(5), first), 1},
        {"a count smaller than the entries", withCount(countRecord(2), join(first, second)), 1},
        {"a file cut inside the second entry", twoEntries.substr(0, (1 + 10 + 4) * 25 + 3), 1},
        {"a file cut inside a text", twoEntries.substr(0, twoEntries.size() - 5), 1},
        {"an unknown tag", badTag, 1},
        {"a text longer than a record holds", tooLong, 1},
        {"bytes that are not code page 932", notCp932, 1},
        {"a count and garbage", countRecord(3) + std::string(500, '\xff'), 0},
    };
    for (const auto& c : cases) {
        Grid ranking = read(c.bytes);
        EXPECT_EQ(ranking.rows(), 1 + c.entries) << c.why;
        EXPECT_EQ(ranking.text(0, ranking::CompanyName), "社名") << c.why;
        if (c.entries > 0) {
            EXPECT_EQ(ranking.text(1, ranking::CompanyName), "A") << c.why;
            EXPECT_EQ(ranking.text(1, ranking::Difficulty), "やや難しい") << c.why;
        }
    }
}

TEST(RankingFile, AnIntegerFieldReadsAsItsDigits) {
    auto records = entryRecords("A", "");
    records[ranking::Score] = countRecord(-250);
    records.insert(records.begin(), countRecord(2));
    EXPECT_EQ(read(file(records)).text(1, ranking::Score), "-250");
}

TEST(RankingUpdate, TheFirstEntryCreatesTheFileAndLaterOnesSortByScore) {
    TempFolder folder;
    Grid shown = appendRankingEntry(folder.path, entry("テスト", "104"));
    EXPECT_EQ(shown, rankingOf({entry("テスト", "104")}));
    EXPECT_EQ(folder.bytes(), write(shown));

    appendRankingEntry(folder.path, entry("B", "-3"));
    appendRankingEntry(folder.path, entry("C", "500"));
    shown = appendRankingEntry(folder.path, entry("D", "104"));
    EXPECT_EQ(shown, rankingOf({entry("C", "500"), entry("テスト", "104"), entry("D", "104"), entry("B", "-3")}));
    EXPECT_EQ(folder.bytes(), write(shown));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "ranking.dat.tmp"));
}

TEST(RankingUpdate, ADamagedFileKeepsItsValidEntriesAndIsRewrittenWhole) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path);
    {
        std::vector<std::string> records{countRecord(40)};
        for (auto& record : entryRecords("A", "300")) records.push_back(record);
        records.push_back(textRecord("half an entry"));
        std::ofstream(folder.path / ranking::FileName, std::ios::binary) << file(records);
    }
    Grid shown = appendRankingEntry(folder.path, entry("N", "400"));
    ASSERT_EQ(shown.rows(), 3);
    EXPECT_EQ(shown.text(1, ranking::CompanyName), "N");
    EXPECT_EQ(shown.text(2, ranking::CompanyName), "A");
    EXPECT_EQ(read(folder.bytes()), shown);
}

TEST(RankingUpdate, NoDataFolderShowsTheEntryAndWritesNothing) {
    const auto here = std::filesystem::current_path() / ranking::FileName;
    const bool existed = std::filesystem::exists(here);
    Grid shown = appendRankingEntry({}, entry("テスト", "104"));
    EXPECT_EQ(shown, rankingOf({entry("テスト", "104")}));
    EXPECT_EQ(std::filesystem::exists(here), existed);
}

TEST(RankingUpdate, AFolderThatCannotBeWrittenStillShowsTheEntry) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path.parent_path());
    std::ofstream(folder.path) << "a file where the folder should be";
    Grid shown = appendRankingEntry(folder.path, entry("テスト", "104"));
    EXPECT_EQ(shown, rankingOf({entry("テスト", "104")}));
}

TEST(RankingEntryOfGame, CopiesThePlayersFiguresAsTheirTexts) {
    Game game = test::scoredGame({{"自社", 0, 3500}}, "3", 13);
    game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(PlayerCompany), "123456");
    game.sheet.setText(sheet::MarketShare, valueColumn(PlayerCompany), "8.25");
    game.sheet.setText(sheet::F1PointTotalRow, sheet::F1PointTotalCol, "42");
    RankingEntry made = rankingEntry(game, "178", "2024/05/01 21:07:45");
    RankingEntry expected = {"自社", "178", "123456", "8.25", "3500", "42", "", "普通", "13", "2024/05/01 21:07:45"};
    EXPECT_EQ(made, expected);

    struct Case { std::string code; std::string name; };
    for (auto [code, name] : {Case{"1", "易しい"}, {"2", "やや易しい"}, {"", "やや難しい"}, {"5", "難しい"}}) {
        game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, code);
        EXPECT_EQ(rankingEntry(game, "0", "")[ranking::Difficulty], name) << code;
    }
    EXPECT_LE(playedAtNow().size(), ranking::MaxTextBytes);
}

TEST(EndOfPeriod, AddsThePlayersScoreToTheRankingEachTime) {
    TempFolder folder;
    Game game = test::scoredGame({{"自社", 0, 3500}}, "", 13);
    EndOfPeriodResult first = endOfPeriod(game, folder.path, "2024/05/01 21:07:45");
    ASSERT_EQ(first.ranking.rows(), 2);
    EXPECT_EQ(first.ranking.text(1, ranking::Score), first.period.playerScore);
    EXPECT_EQ(first.ranking.text(1, ranking::Years), "13");
    // A game loaded from before its end and played out again ends its period once more.
    EndOfPeriodResult again = endOfPeriod(game, folder.path, "2024/05/02 08:00:00");
    EXPECT_EQ(again.ranking.rows(), 3);
    EXPECT_EQ(again.period.standings, first.period.standings);
    std::ifstream in(folder.path / ranking::FileName, std::ios::binary);
    EXPECT_EQ(readRanking(in), again.ranking);
}
