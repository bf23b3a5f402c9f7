/*
 * Tests the game file's fixed-length records. RecordWriter packs each number or text into one
 * record of RecordLength bytes, and take hands back the whole file; RecordReader walks the same
 * records in order and throws GameFileError on anything a save would not write. Numbers are
 * doubles whose magnitude lies within FigureLimit and, unless zero, at least SmallestFigure. Texts
 * hold at most 23 bytes of code page 932 behind a byte count, and a file's last record may stop
 * right after its value. beginSection and require let the reader report which named stretch and
 * record a short file ends in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "savefile/game_file.h"

using namespace gh::savefile;

namespace {
// Turns a list of byte values into a string of one char each, so expected record bytes can be
// written out directly.
std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}
}  // namespace

TEST(GameFileRecord, NumbersAreLittleEndianDoublesAndTextsCountedCodePage932) {
    RecordWriter out;
    out.number(2000);
    out.text("普通車", "車種区分");
    out.text("", "空");
    std::string file = out.take();
    // Every value takes a whole record of RecordLength bytes, a number as much as a short text, so
    // three values make three records.
    ASSERT_EQ(file.size(), 3 * RecordLength);
    EXPECT_EQ(file.substr(0, 8), bytesOf({0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x9F, 0x40}));
    // The second and third records begin at offsets 25 and 50. A text record opens with its byte
    // count in two bytes, low byte first, followed by its code page 932 bytes, so the empty text
    // is a bare zero count.
    EXPECT_EQ(file.substr(25, 8), bytesOf({0x06, 0x00, 0x95, 0x81, 0x92, 0xCA, 0x8E, 0xD4}));
    EXPECT_EQ(file.substr(50, 2), bytesOf({0x00, 0x00}));

    RecordReader in(file);
    EXPECT_EQ(in.number(), 2000);
    EXPECT_EQ(in.text(), "普通車");
    EXPECT_EQ(in.text(), "");
    EXPECT_EQ(in.remaining(), 0u);
    // A read past the last record throws rather than returning an empty text.
    EXPECT_THROW(in.text(), GameFileError);
}

TEST(GameFileRecord, TextLimitIsTwentyThreeBytesOfCodePage932) {
    std::string katakana23, kanji12;
    // The limit counts code page 932 bytes, not the source's UTF-8 bytes: each half-width katakana
    // here is three UTF-8 bytes.
    for (int i = 0; i < 23; ++i) katakana23 += "ｱ";  // one byte each
    for (int i = 0; i < 12; ++i) kanji12 += "車";     // two bytes each: 24
    RecordWriter out;
    out.text(katakana23, "名前");
    // The first 33 UTF-8 bytes are 11 kanji, which come to 22 bytes in code page 932, within the
    // limit.
    out.text(kanji12.substr(0, 11 * 3), "名前");
    // Twelve kanji make 24 bytes, and so do 24 half-width katakana: one over the limit either way.
    EXPECT_THROW(out.text(kanji12, "名前"), GameFileError);
    EXPECT_THROW(out.text(katakana23 + "ｱ", "名前"), GameFileError);
    EXPECT_THROW(out.text("😀", "名前"), GameFileError);  // no code page 932 form
    // numberText refuses an empty text and a text with a thousands separator.
    EXPECT_THROW(out.numberText("", "現金"), GameFileError);
    EXPECT_THROW(out.numberText("1,000", "現金"), GameFileError);
    std::string file = out.take();
    // The refused writes leave nothing in front of the two accepted texts, which read back first
    // and in order.
    RecordReader in(file);
    EXPECT_EQ(in.text(), katakana23);
    EXPECT_EQ(in.text(), kanji12.substr(0, 11 * 3));
}

TEST(GameFileRecord, ReaderRefusesWhatNoSaveWrites) {
    // Pads the given head with zero bytes to one full record.
    auto record = [](std::string head) {
        head.resize(RecordLength, '\0');
        return head;
    };
    // A full record with the double's in-memory bytes at its start.
    auto number = [&](double value) {
        std::string bytes(sizeof value, '\0');
        std::memcpy(bytes.data(), &value, sizeof value);
        return record(bytes);
    };
    struct Case { const char* why; std::string file; bool asText; };
    const Case cases[] = {
        {"a byte count of 24", record(bytesOf({24, 0})), true},
        {"a byte count beyond the record", record(bytesOf({0xFF, 0xFF})), true},
        {"bytes that are not code page 932", record(bytesOf({2, 0, 0x81, 0x20})), true},
        {"a lone lead byte", record(bytesOf({1, 0, 0x82})), true},
        {"NaN", number(std::numeric_limits<double>::quiet_NaN()), false},
        {"infinity", number(std::numeric_limits<double>::infinity()), false},
        {"a last record that stops inside its number", std::string(7, '\0'), false},
        {"a last record that stops inside its byte count", std::string(1, '\0'), true},
        {"a last record that stops inside its text", bytesOf({3, 0, 'a', 'b'}), true},
    };
    for (const auto& c : cases) {
        RecordReader in(c.file);
        if (c.asText)
            EXPECT_THROW(in.text(), GameFileError) << c.why;
        else
            EXPECT_THROW(in.number(), GameFileError) << c.why;
    }
    struct CountCase { double value; std::int64_t minimum, maximum; };
    // count accepts only a whole number within its bounds: 2.5 is not whole, 13 is above 12, -1 is
    // below 0, and 1e10 is above 2147483647.
    for (auto [value, minimum, maximum] : {CountCase{2.5, 0, 100}, {13, 1, 12}, {-1, 0, 100}, {1e10, 1, 2147483647}}) {
        std::string file = number(value);
        RecordReader in(file);
        EXPECT_THROW(in.count({"数", minimum, maximum}), GameFileError) << value;
    }
    std::string twelve = number(12);
    RecordReader in(twelve);
    // 12 sits on the upper bound and is accepted.
    EXPECT_EQ(in.count({"月", 1, 12}), 12);
}

TEST(GameFileRecord, LastRecordNeedsNothingAfterItsValue) {
    auto eightBytes = [](double value) {
        std::string bytes(sizeof value, '\0');
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    std::string full = eightBytes(1.5);
    // A full first record, followed in each block by a last record that stops right after its
    // value.
    full.resize(RecordLength, '\0');
    {
        std::string file = full + eightBytes(2000);
        RecordReader in(file);
        // remaining counts records, and the 8-byte tail counts as one.
        EXPECT_EQ(in.remaining(), 2u);
        EXPECT_EQ(in.number(), 1.5);
        EXPECT_EQ(in.number(), 2000);
    }
    {
        // A count of 3 and three bytes, five bytes in all, are enough for a last text record.
        std::string file = full + bytesOf({3, 0, 'a', 'b', 'c'});
        RecordReader in(file);
        EXPECT_EQ(in.number(), 1.5);
        EXPECT_EQ(in.text(), "abc");
    }
    {
        // A bare zero count is enough for an empty last text.
        std::string file = full + bytesOf({0, 0});
        RecordReader in(file);
        EXPECT_EQ(in.number(), 1.5);
        EXPECT_EQ(in.text(), "");
    }
}

// Beyond FigureLimit the months' products overflow; a month that divides by a nonzero figure below
// SmallestFigure goes past FigureLimit (by a subnormal, to infinity).
TEST(GameFileRecord, FiguresBeyondAnyGameAreRefusedBothWays) {
    // Builds a full zero-filled record of RecordLength bytes with the double in its first eight.
    auto eightBytes = [](double value) {
        std::string bytes(RecordLength, '\0');
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    // Reader and writer take the same range: both bounds, both zeros, a large, a fractional and a
    // tiny figure each read back unchanged and write without throwing. 1e-16 passing shows that
    // SmallestFigure is no larger.
    for (double value : {FigureLimit, -FigureLimit, 0.0, -0.0, 1e15, -123.25, SmallestFigure, -SmallestFigure, 1e-16}) {
        std::string file = eightBytes(value);
        RecordReader in(file);
        EXPECT_EQ(in.number(), value);
        RecordWriter out;
        EXPECT_NO_THROW(out.number(value, "数値"));
    }
    // Just past FigureLimit, the ends of the double range, the next double below SmallestFigure,
    // subnormals and even the smallest normal double are refused on both sides.
    for (double value : {std::nextafter(FigureLimit, 2 * FigureLimit), -2 * FigureLimit,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                         std::nextafter(SmallestFigure, 0.0), -1e-310, std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::min()}) {
        std::string file = eightBytes(value);
        RecordReader in(file);
        EXPECT_THROW(in.number(), GameFileError) << value;
        RecordWriter out;
        EXPECT_THROW(out.number(value, "数値"), GameFileError) << value;
    }
}

TEST(GameFileRecord, AFileEndingInsideARecordNamesThatRecord) {
    // A full record holding the double at its start.
    auto number = [](double value) {
        std::string bytes(RecordLength, '\0');
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    const std::string two = number(1) + number(2);
    struct Case {
        const char* why;
        std::string file;
        std::string_view says;
    };
    // Records 1 and 2 are read before require, which then asks for one record of stretch 二 and two
    // of 三, records 3 to 5. The message names the stretch and the number, counted from the file's
    // start, of the first record that is cut short or missing.
    const Case cases[] = {
        {"cut inside the last record of a stretch", two + number(3).substr(0, 5), "二、3番目"},
        {"cut inside a record in the middle of a stretch", two + number(3) + number(4).substr(0, 1), "三、4番目"},
        {"whole records up to the middle of a stretch", two + number(3) + number(4), "三、5番目"},
        {"no record of the stretches", two, "二、3番目"},
    };
    for (const auto& c : cases) {
        RecordReader in(c.file);
        in.beginSection("一");
        in.number();
        in.number();
        try {
            in.require({{"二", 1}, {"三", 2}});
            // Reached only if require did not throw.
            ADD_FAILURE() << c.why << ": not refused";
        } catch (const GameFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.why << ": " << error.what();
        }
    }
    // The file may end inside the last record called for: reading it tells whether its value is whole.
    const std::string cut = two + number(3) + number(4).substr(0, 8);
    RecordReader in(cut);
    in.number();
    in.number();
    // require accepts the cut record, and the read after it finds the value whole.
    EXPECT_NO_THROW(in.require({{"二", 1}, {"三", 1}}));
    EXPECT_EQ(in.number(), 3);
    EXPECT_EQ(in.number(), 4);
}
