/*
 * Game values are turned into fixed-length records and back. RecordWriter appends zero-filled
 * records of RecordLength bytes: a figure as its raw double, a count as a double that must be
 * whole and within its limit, and a text as a two-byte length followed by code page 932 bytes.
 * RecordReader walks the same records by the index next_ and checks each value. On a bad value it
 * steps back so the error names that record, then throws GameFileError. The writer and the reader
 * share the same figure bounds, so a file the writer produced reads back without error.
 */
#include "savefile/game_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "core/cp932.h"
#include "core/numtext.h"

namespace gh::savefile {
namespace {

// memcpy copies the double's native bytes, so only a little-endian host produces the file's byte
// order.
static_assert(std::endian::native == std::endian::little, "the game file stores little-endian doubles");

// Any byte of 0x80 or above marks a non-ASCII text; an empty text counts as ASCII and is passed
// through unconverted.
bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// Most texts of a game are ages and figures; ASCII is the same in code page 932, so only the
// others pay for a conversion.
std::optional<std::string> toCodePage932(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return cp932::encode(utf8);
}

std::optional<std::string> fromCodePage932(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    return cp932::decode(bytes);
}

}  // namespace

// Zero is always storable; any other value needs a magnitude between SmallestFigure and
// FigureLimit. A NaN fails every comparison and is refused.
bool isStorableFigure(double value) {
    const double magnitude = std::fabs(value);
    return value == 0 || (magnitude >= SmallestFigure && magnitude <= FigureLimit);
}

// Only a finite, nonzero value below SmallestFigure is called too small. Every other refused value
// is called too large, and a non-finite one is shown by a word instead of digits.
std::string figureProblem(double value, std::string_view what) {
    if (std::isfinite(value) && value != 0 && std::fabs(value) < SmallestFigure)
        return std::string(what) + "の値（" + cellText(value) + "）が小さすぎます（0以外は絶対値" +
               cellText(SmallestFigure) + "から）。";
    return std::string(what) + "の値（" + (std::isfinite(value) ? cellText(value) : "無限大") +
           "）が大きすぎます（絶対値" + cellText(FigureLimit) + "まで）。";
}

// The zero fill leaves the unused tail of each record as zeros, for example after a short text.
char* RecordWriter::newRecord() {
    bytes_.append(RecordLength, '\0');
    return bytes_.data() + bytes_.size() - RecordLength;
}

void RecordWriter::number(double value, std::string_view what) {
    // The check runs before the append, so a refused figure adds no bytes.
    if (!isStorableFigure(value)) throw GameFileError(figureProblem(value, what));
    std::memcpy(newRecord(), &value, sizeof value);
}

void RecordWriter::numberText(std::string_view text, std::string_view what) {
    auto value = parseCellNumber(text);
    if (!value)
        throw GameFileError(std::string(what) + "が数値ではありません（「" + std::string(text) + "」）。");
    number(*value, what);
}

namespace {

std::string outOfRange(const CountLimit& limit) {
    return "範囲（" + std::to_string(limit.minimum) + "〜" + std::to_string(limit.maximum) + "）の整数ではありません。";
}

}  // namespace

void RecordWriter::count(double value, const CountLimit& limit) {
    // The equality with floor refuses fractions and NaN; 3.5 fails here even when the limit spans
    // 0 to 10.
    if (!(value == std::floor(value) && value >= static_cast<double>(limit.minimum) &&
          value <= static_cast<double>(limit.maximum)))
        throw GameFileError(std::string(limit.what) + "（" + (std::isfinite(value) ? cellText(value) : "無限大") + "）が" +
                            outOfRange(limit));
    std::memcpy(newRecord(), &value, sizeof value);
}

void RecordWriter::countText(std::string_view text, const CountLimit& limit) {
    auto value = parseCellNumber(text);
    if (!value)
        throw GameFileError(std::string(limit.what) + "が数値ではありません（「" + std::string(text) + "」）。");
    count(*value, limit);
}

void RecordWriter::text(std::string_view utf8, std::string_view what) {
    auto bytes = toCodePage932(utf8);
    if (!bytes)
        throw GameFileError(std::string(what) + "「" + std::string(utf8) + "」に保存できない文字があります。");
    if (bytes->size() > MaxTextBytes)
        throw GameFileError(std::string(what) + "「" + std::string(utf8) + "」が長すぎます（" +
                            std::to_string(MaxTextBytes) + "バイトまで）。");
    char* record = newRecord();
    // The length is stored low byte first: 300 bytes gives 44 here (300 & 0xFF) and 1 in the next
    // byte.
    record[0] = static_cast<char>(bytes->size() & 0xFF);
    record[1] = static_cast<char>(bytes->size() >> 8);
    std::memcpy(record + 2, bytes->data(), bytes->size());
}

void RecordReader::failAt(std::string_view section, std::uint64_t record, std::string_view problem) const {
    // Records are counted from zero internally and shown from one.
    throw GameFileError("セーブファイルが壊れています（" + std::string(section) + "、" + std::to_string(record + 1) +
                        "番目の記録）：" + std::string(problem));
}

void RecordReader::fail(std::string_view problem) const { failAt(section_, next_, problem); }

void RecordReader::require(std::initializer_list<Stretch> ahead) const {
    const std::uint64_t inFile = next_ + remaining();  // a record cut short counts
    std::uint64_t needed = next_;
    for (const Stretch& stretch : ahead) needed += stretch.records;
    // The file may end inside the last record called for: reading it tells whether its value is
    // whole.
    if (needed <= inFile) return;
    // Otherwise the record where the file ends is named, with its section: the record cut short
    // (its value may be whole, even read already), or the first one missing.
    const std::uint64_t end = bytes_.size() / RecordLength;
    // This happens when a record cut short has already been read, so the file ends before the
    // current record.
    if (end < next_) failAt(section_, end, "ファイルが途中で終わっています。");
    std::uint64_t first = next_;
    for (const Stretch& stretch : ahead) {
        // Example: next_ is 10 and the stretches are 3 and 2. If 13 records are whole, the first
        // stretch fits, and the failure names the second stretch's section at record 13, shown as
        // 14.
        if (end < first + stretch.records) failAt(stretch.section, end, "ファイルが途中で終わっています。");
        first += stretch.records;
    }
}

const char* RecordReader::record(std::size_t valueBytes) {
    const std::uint64_t start = next_ * RecordLength;
    // The division counts a partial last record; that record is still accepted if it holds
    // valueBytes, for example just the eight bytes of a double.
    if (next_ >= (bytes_.size() + RecordLength - 1) / RecordLength || bytes_.size() - start < valueBytes)
        fail("ファイルが途中で終わっています。");
    ++next_;
    return bytes_.data() + start;
}

double RecordReader::number() {
    double value;
    std::memcpy(&value, record(sizeof value), sizeof value);
    if (!std::isfinite(value)) {
        // The step back makes fail name the record just read rather than the next one.
        --next_;
        fail("数値が正しくありません。");
    }
    if (!isStorableFigure(value)) {
        --next_;
        fail("数値 " + cellText(value) + " はどのゲームにも現れない大きさです。");
    }
    return value;
}

std::int64_t RecordReader::count(const CountLimit& limit) {
    // Reading through number applies the finite and storable checks before the whole-number and
    // limit checks.
    double value = number();
    if (value != std::floor(value) || value < static_cast<double>(limit.minimum) ||
        value > static_cast<double>(limit.maximum)) {
        --next_;
        fail(std::string(limit.what) + "の値 " + cellText(value) + " が" + outOfRange(limit));
    }
    return static_cast<std::int64_t>(value);
}

std::string RecordReader::text() {
    const auto* start = reinterpret_cast<const unsigned char*>(record(2));
    std::size_t length = start[0] | (std::size_t{start[1]} << 8);
    if (length > MaxTextBytes) {
        --next_;
        fail("文字列の長さ " + std::to_string(length) + " が" + std::to_string(MaxTextBytes) + "バイトを超えています。");
    }
    // (next_ - 1) * RecordLength is the start of this record; the length bytes plus the text must
    // lie within the file.
    if (bytes_.size() - (next_ - 1) * RecordLength < 2 + length) {
        --next_;
        fail("ファイルが途中で終わっています。");
    }
    auto text = fromCodePage932({reinterpret_cast<const char*>(start) + 2, length});
    if (!text) {
        --next_;
        fail("文字列がシフトJISではありません。");
    }
    return std::move(*text);
}

}  // namespace gh::savefile
