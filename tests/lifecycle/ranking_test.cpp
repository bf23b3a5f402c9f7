/*
 * Tests reading, writing and updating the ranking file, which holds 25-byte record slots. The file
 * starts with a row count, followed by ten records per entry, each record being a tag and then
 * either a length-prefixed text or a four-byte integer. Helpers build such bytes by hand, so the
 * reader can be fed exact, damaged or cut files, and readRankingFile reports the entries it
 * recovered and whether the file was whole. appendRankingEntry is run against a real temporary
 * folder: it takes a lock file, reads the file, sorts by score, keeps copies of damaged files and
 * returns the shown ranking with a notice. Child processes cover permissions, file-size limits and
 * games ending at once.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "lifecycle/period_end.h"
#include "lifecycle/ranking.h"
#include "lifecycle/scored_game.h"
#include "support/child_process.h"
#include "support/socket_file.h"

using namespace gh;
using gh::test::inChild;

namespace {

// Ten fields in column order: name, score, units, share, capital, F1 points, an empty field, the
// difficulty name, years and the time played. Only name and score vary between tests.
RankingEntry entry(std::string name, std::string score) {
    return {name, score, "5000", "12.5", "3500", "10", "", "やや難しい", "13", "2024/05/01 21:07:45"};
}

// One record as the file holds it: the tag, then the value, then nothing (the reader pads).
std::string textRecord(std::string_view cp932Bytes) {
    // Tag 8, a zero, the value's byte count in one byte, a zero, then the bytes. A value longer
    // than 255 bytes could not be described here.
    std::string record{'\x08', '\0', static_cast<char>(cp932Bytes.size()), '\0'};
    return record + std::string(cp932Bytes);
}
std::string countRecord(std::int32_t rows) {
    std::string record{'\x03', '\0'};
    // Tag 3 and a zero, then the count as four little-endian bytes taken low byte first. -7 goes
    // through its unsigned form, giving f9 ff ff ff.
    for (int i = 0; i < 4; ++i) record.push_back(static_cast<char>(static_cast<std::uint32_t>(rows) >> (8 * i)));
    return record;
}
// Records laid at their 25-byte places; the last one ends the file after its value.
std::string file(const std::vector<std::string>& records) {
    std::string bytes;
    for (const auto& record : records) {
        // Rounds the size up to the next multiple of 25 before each record. After the six-byte
        // count record, (6 + 24) / 25 x 25 = 25, so the next record starts at byte 25. The last
        // record is never padded.
        bytes.resize((bytes.size() + 24) / 25 * 25, '\0');
        bytes += record;
    }
    return bytes;
}
std::vector<std::string> entryRecords(std::string_view nameBytes, std::string_view score) {
    // The eighth record holds fixed code page 932 bytes rather than a UTF-8 literal, because the
    // file stores code page 932.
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
    // Starts from the ranking's header row and adds one row per entry, so row n holds the nth
    // entry.
    Grid ranking = emptyRanking();
    for (const auto& e : entries) ranking.addRow(std::vector<std::string>(e.begin(), e.end()));
    return ranking;
}

// One folder per random seed and test name under the system temp directory. It is emptied when
// made and removed when done, so tests and runs do not see each other's files.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("gearhaven-ranking-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::set<std::string> names() const {
        std::set<std::string> result;
        // Lists file names only, so tests can assert that no temporary file or extra copy stays
        // behind.
        for (const auto& item : std::filesystem::directory_iterator(path)) result.insert(item.path().filename());
        return result;
    }
    void put(const std::string& bytes, std::string_view name = ranking::FileName) const {
        std::filesystem::create_directories(path);
        // Writes the bytes in binary form, so damaged files reach the folder unchanged.
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string bytes(std::string_view name = ranking::FileName) const {
        std::ifstream in(path / name, std::ios::binary);
        // A missing file gives an empty string rather than an error.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// A notice reads as Japanese sentences: outside the names of files in 「」, no Latin letters (no
// system text in English), and no sentence's full stop inside brackets.
::testing::AssertionResult readsWell(const std::string& notice) {
    std::string words;
    // Collects the text outside each 「」 pair. When no 「 remains, find gives npos and substr takes
    // the rest of the notice.
    for (std::size_t at = 0; at < notice.size();) {
        const std::size_t open = notice.find("「", at);
        words += notice.substr(at, open - at);
        if (open == std::string::npos) break;
        const std::size_t close = notice.find("」", open);
        if (close == std::string::npos) return ::testing::AssertionFailure() << "an unclosed 「: " << notice;
        // Steps past all the bytes of the closing bracket, which is several bytes long in UTF-8.
        at = close + std::string_view("」").size();
    }
    // Checked byte by byte: the UTF-8 bytes of Japanese text are all 0x80 or above, so only ASCII
    // letters can match.
    for (unsigned char c : words)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return ::testing::AssertionFailure() << "Latin letters: " << notice;
    if (words.find("。）") != std::string::npos) return ::testing::AssertionFailure() << "「。）」: " << notice;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(RankingFile, OneEntryIsWrittenByteForByte) {
    // The count is 2 for one entry, because it counts the header row too.
    std::vector<std::string> records{countRecord(2)};
    for (auto& record : entryRecords("\x83\x65\x83\x58\x83\x67", "104")) records.push_back(record);
    const std::string expected = file(records);
    // Ten records padded to 25 bytes each, plus the last record, the 19-byte time with its 4-byte
    // head: 250 + 23 = 273 bytes.
    EXPECT_EQ(expected.size(), 10u * 25 + 4 + 19);
    EXPECT_EQ(write(rankingOf({entry("テスト", "104")})), expected);
}

TEST(RankingFile, WhatIsWrittenReadsBackTheSame) {
    // Full-width, half-width and empty texts must all come back unchanged after a write and a
    // read.
    Grid ranking = rankingOf({entry("あいうえおかきく", "900"), entry("ｶﾞｰﾄﾞ", "-5"), entry("", "")});
    EXPECT_EQ(read(write(ranking)), ranking);
    // The header row belongs to the grid and carries its own half-width text.
    EXPECT_EQ(ranking.text(0, ranking::F1Points), "F1ﾎﾟｲﾝﾄ");
}

TEST(RankingFile, ATextLongerThanItsRecordIsCutAtACharacterBoundary) {
    Grid ranking = rankingOf({entry("テスト", "1")});
    // This 30-byte text is cut to 20 bytes, the last whole character that fits, so no two-byte
    // character is split.
    ranking.setText(1, ranking::PlayedAt, "２０２４年０５月０１日　２１時");  // 30 bytes
    ranking.setText(1, ranking::CompanyName, "名前😀");                  // no code page 932 form
    Grid back = read(write(ranking));
    ASSERT_EQ(back.rows(), 2);
    EXPECT_EQ(back.text(1, ranking::PlayedAt), "２０２４年０５月０１");  // 10 characters, 20 bytes
    // A character with no code page 932 form is written as "?".
    EXPECT_EQ(back.text(1, ranking::CompanyName), "名前?");
}

TEST(RankingFile, ADamagedOrHostileFileGivesEveryEntryItCanRead) {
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
    auto blank = [](RankingEntry e, std::initializer_list<int> fields) {
        for (int field : fields) e[field] = "";
        return e;
    };
    // An entry with one record that cannot be read, and one with its last five records missing.
    auto badTagged = [](std::vector<std::string> records) {
        // Tag 5 is unknown, so only this Share field is lost.
        records[ranking::Share][0] = '\x05';
        return records;
    };
    auto half = [](std::vector<std::string> records) {
        // Keeps the first five of the ten records, so fields 5 to 9 are missing.
        records.resize(ranking::Cols / 2);
        return records;
    };
    const RankingEntry a = entry("A", "300"), b = entry("B", "200");
    std::string twoEntries = withCount(countRecord(3), join(first, second));
    std::string badTag = twoEntries;
    // Record 14 comes after the count and the first entry's ten records; it is the second entry's
    // fourth record, its Share field.
    badTag[(1 + 10 + 3) * 25] = '\x05';  // a field of the second entry
    std::string tooLong = twoEntries;
    // Byte 2 of that record is its length. 22 is more than the 21 bytes left after the 4-byte
    // head.
    tooLong[(1 + 10 + 3) * 25 + 2] = 22;
    // The second entry's name bytes are not valid code page 932, so only that name is lost.
    std::string notCp932 = withCount(countRecord(3), join(first, entryRecords("\x85\x40", "200")));

    std::vector<std::string> six{countRecord(7)};
    for (char name = 'A'; name <= 'F'; ++name)
        for (auto& record : entryRecords(std::string(1, name), std::to_string(100 * ('G' - name)))) six.push_back(record);
    std::string sixBadFirst = file(six);
    // Byte 25 is the tag of record 1, the first entry's name; tag 9 is unknown.
    sixBadFirst[25] = '\x09';  // the tag of the first entry's name
    // Ten records of two 0xff bytes leave the first entry with no readable field, so it is dropped
    // entirely.
    std::string unreadableFirst = withCount(countRecord(3), join(std::vector<std::string>(10, "\xff\xff"), second));

    struct Case { std::string why; std::string bytes; std::vector<RankingEntry> entries; bool whole; };
    // whole is true only when there is nothing to repair: an empty file, a count alone, or a count
    // that matches its entries, even one stored as text. Any other count, or any lost field, gives
    // false, yet entries are still read from their fixed places.
    const Case cases[] = {
        {"an empty file", "", {}, true},
        {"a count alone", countRecord(1), {}, true},
        {"a count cut short", countRecord(3).substr(0, 4), {}, false},
        // A count that is not one costs no entry: the records have their fixed places.
        {"a count of zero", withCount(countRecord(0), first), {a}, false},
        {"a negative count", withCount(countRecord(-7), first), {a}, false},
        {"a count that is a text", withCount(textRecord("abc"), first), {a}, false},
        {"a count given as a number text", withCount(textRecord("2"), first), {a}, true},
        {"a huge count", withCount(countRecord(INT32_MAX), join(first, second)), {a, b}, false},
        {"a count larger than the entries", withCount(countRecord(5), first), {a}, false},
        // The game always writes a count equal to its entries: whole entries past a smaller count
        // are the file's too.
        {"a count smaller than the entries", withCount(countRecord(2), join(first, second)), {a, b}, false},
        {"a count of one before two entries", withCount(countRecord(1), join(first, second)), {a, b}, false},
        // Past such a count an entry keeps the fields that read, as one before it does.
        {"a count smaller than the entries, then a broken one", withCount(countRecord(2), join(first, badTagged(second))),
         {a, blank(b, {ranking::Share})}, false},
        {"a count smaller than the entries, then half of one", withCount(countRecord(2), join(first, half(second))),
         {a, blank(b, {5, 6, 7, 8, 9})}, false},
        {"a count smaller than the entries, then one cut inside a text",
         withCount(countRecord(2), join(first, second)).substr(0, twoEntries.size() - 5),
         {a, blank(b, {ranking::PlayedAt})}, false},
        {"a count smaller than the entries, then garbage",
         withCount(countRecord(2), join(first, std::vector<std::string>(10, "\xff\xff"))), {a}, false},
        {"a file cut inside the second entry", twoEntries.substr(0, (1 + 10 + 4) * 25 + 3),
         {a, blank(b, {4, 5, 6, 7, 8, 9})}, false},
        {"a file cut inside a text", twoEntries.substr(0, twoEntries.size() - 5), {a, blank(b, {ranking::PlayedAt})},
         false},
        {"an unknown tag", badTag, {a, blank(b, {ranking::Share})}, false},
        {"a text longer than a record holds", tooLong, {a, blank(b, {ranking::Share})}, false},
        {"bytes that are not code page 932", notCp932, {a, blank(b, {ranking::CompanyName})}, false},
        {"a bad byte in the first of six entries", sixBadFirst,
         {blank(entry("A", "600"), {ranking::CompanyName}), entry("B", "500"), entry("C", "400"), entry("D", "300"),
          entry("E", "200"), entry("F", "100")},
         false},
        {"an entry with no readable field is the only one lost", unreadableFirst, {b}, false},
        {"a count and garbage", countRecord(3) + std::string(500, '\xff'), {}, false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        // The cut at (1 + 10 + 4) x 25 + 3 = 378 bytes stops three bytes into the second entry's
        // fifth record. Fields 4 to 9 of that entry read as empty, and fields 0 to 3 keep their
        // values.
        RankingRead got = readRankingFile(in);
        EXPECT_EQ(got.ranking, rankingOf(c.entries)) << c.why;
        EXPECT_EQ(got.whole, c.whole) << c.why;
    }
}

TEST(RankingFile, AnIntegerFieldReadsAsItsDigits) {
    auto records = entryRecords("A", "");
    // An integer record in a text column reads as its decimal digits, with the sign.
    records[ranking::Score] = countRecord(-250);
    // Count 2: the header row and one entry.
    records.insert(records.begin(), countRecord(2));
    EXPECT_EQ(read(file(records)).text(1, ranking::Score), "-250");
}

TEST(RankingUpdate, TheFirstEntryCreatesTheFileAndLaterOnesSortByScore) {
    TempFolder folder;
    // The first call finds no file and creates it, and the shown ranking is exactly what was
    // written.
    Grid shown = appendRankingEntry(folder.path, entry("テスト", "104")).ranking;
    EXPECT_EQ(shown, rankingOf({entry("テスト", "104")}));
    EXPECT_EQ(folder.bytes(), write(shown));

    appendRankingEntry(folder.path, entry("B", "-3"));
    appendRankingEntry(folder.path, entry("C", "500"));
    shown = appendRankingEntry(folder.path, entry("D", "104")).ranking;
    // Highest score first. The earlier 104 stays above the later one, so a tie keeps the order in
    // which the entries arrived.
    EXPECT_EQ(shown, rankingOf({entry("C", "500"), entry("テスト", "104"), entry("D", "104"), entry("B", "-3")}));
    EXPECT_EQ(folder.bytes(), write(shown));
    // The rewrite leaves no ranking.dat.tmp behind; only the ranking and its lock file remain.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "ranking.dat.tmp"));
    // An intact file needs no spare copy, and no temporary file stays behind.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"ranking.dat", "ranking.dat.lock"}));
}

TEST(RankingUpdate, ADamagedFileKeepsItsValidEntriesAndIsRewrittenWhole) {
    TempFolder folder;
    // The count claims 40 rows, but the file holds one entry and a lone name record, so it is not
    // whole.
    std::vector<std::string> records{countRecord(40)};
    for (auto& record : entryRecords("A", "300")) records.push_back(record);
    records.push_back(textRecord("half an entry"));
    const std::string damaged = file(records);
    folder.put(damaged);

    // The damaged bytes are kept in ranking.dat.bak, the file is rewritten whole, and the notice
    // names the copy.
    RankingUpdate update = appendRankingEntry(folder.path, entry("N", "400"));
    const Grid& shown = update.ranking;
    // The half entry keeps the one field it has; without a score it sorts last.
    ASSERT_EQ(shown.rows(), 4);
    EXPECT_EQ(shown.text(1, ranking::CompanyName), "N");
    EXPECT_EQ(shown.text(2, ranking::CompanyName), "A");
    EXPECT_EQ(shown.text(3, ranking::CompanyName), "half an entry");
    EXPECT_EQ(read(folder.bytes()), shown);
    EXPECT_EQ(folder.bytes("ranking.dat.bak"), damaged);
    EXPECT_NE(update.notice.find("ranking.dat.bak"), std::string::npos) << update.notice;
    EXPECT_TRUE(readsWell(update.notice));
}

TEST(RankingUpdate, OneBadByteCostsNoOtherEntryAndTheDamagedFileIsKeptOnce) {
    TempFolder folder;
    std::vector<std::string> records{countRecord(7)};
    for (char name = 'A'; name <= 'F'; ++name)
        for (auto& record : entryRecords(std::string(1, name), std::to_string(100 * ('G' - name)))) records.push_back(record);
    std::string damaged = file(records);
    // Record 2 is the first entry's score. A length of 99 cannot fit in the record, so only that
    // field is lost.
    damaged[2 * 25 + 2] = 99;  // the length of the first entry's score
    folder.put(damaged);

    RankingUpdate update = appendRankingEntry(folder.path, entry("N", "50"));
    ASSERT_EQ(update.ranking.rows(), 8);
    // Rows 1 to 5 hold B to F, in order from 500 down to 100.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(update.ranking.text(row, ranking::CompanyName), std::string(1, static_cast<char>('A' + row)));
    // The first entry lost its score: it keeps its other fields and sorts as a score of 0.
    EXPECT_EQ(update.ranking.text(6, ranking::CompanyName), "N");
    EXPECT_EQ(update.ranking.text(7, ranking::CompanyName), "A");
    EXPECT_EQ(update.ranking.text(7, ranking::Score), "");
    EXPECT_EQ(update.ranking.text(7, ranking::PlayedAt), "2024/05/01 21:07:45");
    EXPECT_EQ(read(folder.bytes()), update.ranking);
    EXPECT_EQ(folder.bytes("ranking.dat.bak"), damaged);
    EXPECT_FALSE(update.notice.empty());

    // The rewritten file is whole: the next end of a period keeps the damaged copy as it was.
    RankingUpdate next = appendRankingEntry(folder.path, entry("M", "60"));
    // The rewritten file is whole, so the second update gives no notice and makes no new copy.
    EXPECT_EQ(next.ranking.rows(), 9);
    EXPECT_EQ(next.notice, "");
    EXPECT_EQ(folder.bytes("ranking.dat.bak"), damaged);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"ranking.dat", "ranking.dat.bak", "ranking.dat.lock"}));
}

// A folder its owner may write and enter but not list cannot be opened to be synced; the ranking is
// kept there all the same, and the notices say what was done: one copy of a damaged file, then a
// whole file that needs none.
TEST(RankingUpdate, AFolderThatCannotBeListedKeepsTheEntryAndSaysSo) {
    TempFolder folder;
    std::vector<std::string> records{countRecord(3)};
    for (auto& record : entryRecords("A", "300")) records.push_back(record);
    for (auto& record : entryRecords("B", "200")) records.push_back(record);
    std::string damaged = file(records);
    damaged[(1 + 10 + ranking::Share) * 25] = '\x05';
    folder.put(damaged);
    EXPECT_TRUE(inChild([&] {
        // Mode 0300 lets the owner write into and enter the folder, but not read its list.
        if (!test::asOrdinaryOwnerOf(folder.path) || ::chmod(folder.path.c_str(), 0300) != 0) return false;
        // If the folder can still be opened for listing, the setup did not take hold, so the child
        // reports failure rather than passing without testing.
        if (const int listed = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); listed >= 0) {
            ::close(listed);
            std::fprintf(stderr, "the folder can still be listed: nothing is tested\n");
            return false;
        }
        RankingUpdate first = appendRankingEntry(folder.path, entry("N", "400"));
        RankingUpdate second = appendRankingEntry(folder.path, entry("M", "100"));
        // The first notice must name the copy and must not contain 記録しませんでした. The second update
        // works on a whole file and must give no notice.
        const bool told = first.notice.find("ranking.dat.bak") != std::string::npos &&
                          first.notice.find("記録しませんでした") == std::string::npos && second.notice.empty();
        if (!told) std::fprintf(stderr, "notices: %s / %s\n", first.notice.c_str(), second.notice.c_str());
        return told && read(folder.bytes()) == second.ranking;
    }));
    // Restores read access so the parent can inspect the folder and TempFolder can remove it.
    ASSERT_EQ(::chmod(folder.path.c_str(), 0700), 0);
    // Five rows: the header, A, B, N and M.
    EXPECT_EQ(read(folder.bytes()).rows(), 5);
    EXPECT_EQ(folder.bytes("ranking.dat.bak"), damaged);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"ranking.dat", "ranking.dat.bak", "ranking.dat.lock"}));
}

TEST(RankingUpdate, ADamagedCountCostsNoEntryAndEveryDamagedFileKeepsItsOwnCopy) {
    TempFolder folder;
    std::vector<std::string> records{countRecord(8)};
    for (char name = 'A'; name <= 'G'; ++name)
        for (auto& record : entryRecords(std::string(1, name), std::to_string(100 * ('H' - name)))) records.push_back(record);
    std::string damaged = file(records);
    // Byte 2 is the low byte of the count, so 8 becomes 3, yet all seven entries are still read
    // from their places.
    damaged[2] = 3;  // the count of eight rows reads as three
    folder.put(damaged);

    RankingUpdate update = appendRankingEntry(folder.path, entry("N", "50"));
    ASSERT_EQ(update.ranking.rows(), 9);
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(update.ranking.text(row, ranking::CompanyName), std::string(1, static_cast<char>('A' + row - 1)));
    // N, at 50, sorts below G, at 100.
    EXPECT_EQ(update.ranking.text(8, ranking::CompanyName), "N");
    EXPECT_EQ(read(folder.bytes()), update.ranking);
    EXPECT_EQ(folder.bytes("ranking.dat.bak"), damaged);
    EXPECT_NE(update.notice.find("ranking.dat.bak"), std::string::npos) << update.notice;

    // A later damage keeps its own copy; the earlier copy stays as it was.
    std::string again = folder.bytes();
    // The rewritten file counts nine rows; setting its low byte to 2 damages it again.
    again[2] = 2;
    folder.put(again);
    RankingUpdate later = appendRankingEntry(folder.path, entry("M", "60"));
    EXPECT_EQ(later.ranking.rows(), 10);
    EXPECT_EQ(folder.bytes("ranking.dat.bak"), damaged);
    // ranking.dat.bak is already taken, so the second copy gets the suffix .2 instead of
    // overwriting the first.
    EXPECT_EQ(folder.bytes("ranking.dat.bak.2"), again);
    EXPECT_NE(later.notice.find("ranking.dat.bak.2"), std::string::npos) << later.notice;
    EXPECT_EQ(folder.names(),
              (std::set<std::string>{"ranking.dat", "ranking.dat.bak", "ranking.dat.bak.2", "ranking.dat.lock"}));
}

TEST(RankingUpdate, ADamagedFileWithoutRoomForItsCopyIsLeftAlone) {
    TempFolder folder;
    // Count 3, one name record, then an unreadable two-byte record.
    const std::string damaged = file({countRecord(3), textRecord("A"), "\xff\xff"});
    folder.put(damaged);
    // A folder where the copy should go: the copy cannot be made.
    std::filesystem::create_directories(folder.path / "ranking.dat.bak" / "inside");

    // The copy cannot be made, so the damaged file is neither copied nor rewritten. The shown
    // ranking still has the header, A and N.
    RankingUpdate update = appendRankingEntry(folder.path, entry("N", "400"));
    EXPECT_EQ(update.ranking.rows(), 3);
    EXPECT_EQ(folder.bytes(), damaged);
    EXPECT_NE(update.notice.find("フォルダーです"), std::string::npos) << update.notice;
    EXPECT_TRUE(readsWell(update.notice));
    EXPECT_EQ(folder.names(), (std::set<std::string>{"ranking.dat", "ranking.dat.bak", "ranking.dat.lock"}));
}

TEST(RankingUpdate, OnlyARegularFileIsOpened) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const auto target = folder.path / ranking::FileName;
    struct Case {
        std::string why;
        std::function<void()> make;
        std::filesystem::file_type type;  // as the entry is found, links not followed
        std::string_view says;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); }, std::filesystem::file_type::fifo,
         "通常のファイルではない"},
        {"a folder", [&] { std::filesystem::create_directories(target / "inside"); },
         std::filesystem::file_type::directory, "通常のファイルではない"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/null", target); },
         std::filesystem::file_type::symlink, "通常のファイルではない"},
        {"a link whose file is missing", [&] { std::filesystem::create_symlink("missing.dat", target); },
         std::filesystem::file_type::symlink, "リンク先のファイルがありません"},
        {"a link to itself", [&] { std::filesystem::create_symlink(ranking::FileName, target); },
         std::filesystem::file_type::symlink, "リンクが循環しています"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(target);
        c.make();
        // Should the FIFO be opened for reading without care, this writer lets the open return
        // rather than hang the test; the writer itself is released once the update is over.
        std::thread writer;
        if (c.type == std::filesystem::file_type::fifo)
            writer = std::thread([&] {
                int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            });
        RankingUpdate update = appendRankingEntry(folder.path, entry("N", "400"));
        if (writer.joinable()) {
            // A non-blocking reader opened here releases a writer still waiting in open, so join
            // cannot hang when the update never opened the FIFO.
            int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writer.join();
            if (fd >= 0) ::close(fd);
        }
        EXPECT_EQ(update.ranking, rankingOf({entry("N", "400")})) << c.why;
        EXPECT_NE(update.notice.find("ranking.dat"), std::string::npos) << c.why << ": " << update.notice;
        EXPECT_NE(update.notice.find(c.says), std::string::npos) << c.why << ": " << update.notice;
        EXPECT_TRUE(readsWell(update.notice)) << c.why;
        // symlink_status does not follow links, so this checks that the entry itself was left as
        // it was, not replaced by a regular file.
        EXPECT_EQ(std::filesystem::symlink_status(target).type(), c.type) << c.why;
        std::set<std::string> names = folder.names();
        // The lock file may be created; besides it, only the untouched entry may exist.
        names.erase("ranking.dat.lock");
        EXPECT_EQ(names, std::set<std::string>{"ranking.dat"}) << c.why;
    }
}

// Twelve games of one user ending their periods together: each is a process of its own, and all
// start their updates at once.
TEST(RankingUpdate, GamesEndingTogetherLoseNoEntry) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path);
    // 12 games of 4 entries each: 48 rows plus the header if no update is lost.
    constexpr int Games = 12, EntriesEach = 4;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int game = 0; game < Games; ++game) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go;
            // Each child blocks in read until every write end is closed; read then returns 0 to
            // all children at once. A read interrupted by a signal is retried.
            while (::read(start[0], &go, 1) < 0 && errno == EINTR) {
            }
            // The child ends with _exit, so the test framework's exit handling inherited from the
            // parent does not run in it.
            for (int i = 0; i < EntriesEach; ++i)
                appendRankingEntry(folder.path, entry("G" + std::to_string(game) + "-" + std::to_string(i), "1"));
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);  // every child reads the end of the pipe and goes
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    Grid ranking = read(folder.bytes());
    std::set<std::string> names;
    // Row 0 is the header. Each name is unique to its game and index, so the set's size shows that
    // no entry was lost or written twice.
    for (int row = 1; row < ranking.rows(); ++row) names.insert(ranking.text(row, ranking::CompanyName));
    EXPECT_EQ(ranking.rows(), 1 + Games * EntriesEach);
    EXPECT_EQ(names.size(), std::size_t{Games * EntriesEach});
    EXPECT_EQ(folder.names(), (std::set<std::string>{"ranking.dat", "ranking.dat.lock"}));
}

// The lock is taken only on a regular file under its own name: a link is not followed, so no lock
// file is ever made outside the data folder.
TEST(RankingUpdate, ALockThatCannotBeTakenIsTold) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const auto lock = folder.path / ranking::LockFileName;
    // A path beside the data folder, not in it. A lock link pointing there must not cause a file
    // to be created outside the folder.
    const auto elsewhere = folder.path.string() + "-elsewhere";
    struct Case { const char* why; std::function<void()> make; std::string_view says; };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(lock / "inside"); }, "フォルダーです"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "通常のファイルではありません"},
        {"a socket", [&] { ASSERT_TRUE(test::makeSocketFile(lock)); }, "通常のファイルではありません"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/null", lock); }, "リンク"},
        {"a link to a missing file outside the folder", [&] { std::filesystem::create_symlink(elsewhere, lock); },
         "リンク"},
        {"a link to a lock file beside it",
         [&] {
             // A real lock file sits beside the link, so even a link to a usable file in the
             // folder is refused.
             std::ofstream(folder.path / "other.lock").close();
             std::filesystem::create_symlink("other.lock", lock);
         },
         "リンク"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(lock);
        // The ranking file is removed each time, so the check below shows this update did not
        // write it.
        std::filesystem::remove(folder.path / ranking::FileName);
        c.make();
        RankingUpdate update = appendRankingEntry(folder.path, entry("N", "400"));
        EXPECT_EQ(update.ranking, rankingOf({entry("N", "400")})) << c.why;
        EXPECT_NE(update.notice.find(std::string(ranking::LockFileName)), std::string::npos) << c.why << ": " << update.notice;
        EXPECT_NE(update.notice.find(c.says), std::string::npos) << c.why << ": " << update.notice;
        EXPECT_TRUE(readsWell(update.notice)) << c.why;
        // Without the lock the entry is shown, but nothing is written.
        EXPECT_FALSE(std::filesystem::exists(folder.path / ranking::FileName)) << c.why;
        // symlink_status reports anything at that path, even a dangling link, so any object
        // created there is caught.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(elsewhere))) << c.why;
    }
    std::filesystem::remove(elsewhere);
}

// Locking takes no writing: a lock file that another user made, which this one may only read,
// serves all the same.
TEST(RankingUpdate, ALockFileThatMayOnlyBeReadServes) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path);
    const auto lock = folder.path / ranking::LockFileName;
    // An empty lock file that everyone may only read. The folder is open to all users, so the uid
    // 65534 user can still create the ranking file.
    std::ofstream(lock).close();
    ASSERT_EQ(::chmod(lock.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.path.c_str(), 0777), 0);
    EXPECT_TRUE(inChild([&] {
        // Anyone may write anything as root: the update then runs as nobody.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        RankingUpdate update = appendRankingEntry(folder.path, entry("N", "400"));
        if (!update.notice.empty()) std::fprintf(stderr, "notice: %s\n", update.notice.c_str());
        return update.notice.empty();
    }));
    EXPECT_EQ(read(folder.bytes()), rankingOf({entry("N", "400")}));

    // One it may not even read cannot be locked: the entry is shown, not kept, and that is told.
    ASSERT_EQ(::chmod(lock.c_str(), ::geteuid() == 0 ? 0600 : 0), 0);
    EXPECT_TRUE(inChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        RankingUpdate update = appendRankingEntry(folder.path, entry("M", "500"));
        const bool told = update.notice.find(std::string(ranking::LockFileName)) != std::string::npos &&
                          update.ranking.rows() == 3;
        if (!told) std::fprintf(stderr, "notice: %s\n", update.notice.c_str());
        return told;
    }));
    // The file still holds only N.
    EXPECT_EQ(read(folder.bytes()), rankingOf({entry("N", "400")}));
}

// A damaged file is copied aside only when its rewrite can follow, and the notice says what has
// happened: here, with no room for the rewrite, neither.
TEST(RankingUpdate, ADamagedFileIsCopiedAsideOnlyWhenItsRewriteCanFollow) {
    TempFolder folder;
    std::vector<std::string> records{countRecord(41)};
    for (int i = 0; i < 40; ++i)
        for (auto& record : entryRecords("E" + std::to_string(i), std::to_string(1000 - i))) records.push_back(record);
    // Record 1 + 10 x 5 + Units is the Units field of the sixth entry; two 0xff bytes make it
    // unreadable.
    records[1 + 10 * 5 + ranking::Units] = "\xff\xff";  // one unreadable record
    const std::string damaged = file(records);
    folder.put(damaged);
    // Room for the copy, not for the rewrite with one more entry.
    EXPECT_TRUE(inChild([&] {
        // RLIMIT_FSIZE caps every file the child writes at 100 bytes past the damaged file. That
        // leaves room for the copy, but not for a rewrite that adds ten more records, about 250
        // bytes.
        const rlimit limit{damaged.size() + 100, damaged.size() + 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        RankingUpdate update = appendRankingEntry(folder.path, entry("N", "400"));
        // The notice must mention neither ranking.dat.bak nor 書き直し, and must contain both
        // ファイルが大きすぎます and 記録しませんでした.
        const bool told = update.notice.find("ranking.dat.bak") == std::string::npos &&
                          update.notice.find("書き直し") == std::string::npos &&
                          update.notice.find("ファイルが大きすぎます") != std::string::npos &&
                          update.notice.find("記録しませんでした") != std::string::npos && readsWell(update.notice);
        if (!told) std::fprintf(stderr, "notice: %s\n", update.notice.c_str());
        // 42 rows: the header, 40 entries and N.
        return told && update.ranking.rows() == 42;
    }));
    EXPECT_EQ(folder.bytes(), damaged);
    // No copy remains, because a copy is kept only when its rewrite follows.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"ranking.dat", "ranking.dat.lock"}));
}

TEST(RankingUpdate, NoDataFolderShowsTheEntryAndWritesNothing) {
    // An empty folder path must not fall back to the current directory.
    const auto here = std::filesystem::current_path() / ranking::FileName;
    const bool existed = std::filesystem::exists(here);
    Grid shown = appendRankingEntry({}, entry("テスト", "104")).ranking;
    EXPECT_EQ(shown, rankingOf({entry("テスト", "104")}));
    EXPECT_EQ(std::filesystem::exists(here), existed);
}

TEST(RankingUpdate, AFolderThatCannotBeWrittenStillShowsTheEntry) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path.parent_path());
    // A regular file sits at the folder's path, so neither the folder nor the ranking file can be
    // created.
    std::ofstream(folder.path) << "a file where the folder should be";
    Grid shown = appendRankingEntry(folder.path, entry("テスト", "104")).ranking;
    EXPECT_EQ(shown, rankingOf({entry("テスト", "104")}));
}

TEST(RankingEntryOfGame, CopiesThePlayersFiguresAsTheirTexts) {
    Game game = test::scoredGame({{"自社", 0, 3500}}, "3", 13);
    game.sheet.setText(sheet::AnnualUnitsSold, valueColumn(PlayerCompany), "123456");
    game.sheet.setText(sheet::MarketShare, valueColumn(PlayerCompany), "8.25");
    game.sheet.setText(sheet::F1PointTotalRow, sheet::F1PointTotalCol, "42");
    // Score and time are passed in; the other fields are copied as text from the player's sheet
    // cells and the F1 total cell.
    RankingEntry made = rankingEntry(game, "178", "2024/05/01 21:07:45");
    RankingEntry expected = {"自社", "178", "123456", "8.25", "3500", "42", "", "普通", "13", "2024/05/01 21:07:45"};
    EXPECT_EQ(made, expected);

    struct Case { std::string code; std::string name; };
    for (auto [code, name] : {Case{"1", "易しい"}, {"2", "やや易しい"}, {"", "やや難しい"}, {"5", "難しい"}}) {
        game.sheet.setText(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol, code);
        // The difficulty column holds the name for the stored code, and the empty code names level
        // four.
        EXPECT_EQ(rankingEntry(game, "0", "")[ranking::Difficulty], name) << code;
    }
    // Whatever time playedAtNow gives must fit into one text record.
    EXPECT_LE(playedAtNow().size(), ranking::MaxTextBytes);
}

TEST(EndOfPeriod, AddsThePlayersScoreToTheRankingEachTime) {
    TempFolder folder;
    Game game = test::scoredGame({{"自社", 0, 3500}}, "", 13);
    // The time is passed in, so the written entry is fixed.
    EndOfPeriodResult first = endOfPeriod(game, folder.path, "2024/05/01 21:07:45");
    ASSERT_EQ(first.ranking.rows(), 2);
    EXPECT_EQ(first.ranking.text(1, ranking::Score), first.period.playerScore);
    EXPECT_EQ(first.ranking.text(1, ranking::Years), "13");
    // A game loaded from before its end and played out again ends its period once more.
    EndOfPeriodResult again = endOfPeriod(game, folder.path, "2024/05/02 08:00:00");
    EXPECT_EQ(again.ranking.rows(), 3);
    // Ending the period again recomputes the same standings, yet the ranking gains a second row.
    EXPECT_EQ(again.period.standings, first.period.standings);
    std::ifstream in(folder.path / ranking::FileName, std::ios::binary);
    // The returned ranking equals what the file reads back as.
    EXPECT_EQ(readRanking(in), again.ranking);
}
