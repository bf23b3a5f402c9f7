#pragma once
// The game file is a flat run of 25-byte records, one value each: a number as a little-endian
// double, or a text as a 16-bit byte count followed by at most 23 bytes of code page 932. The file
// carries no header and no count of its own; its structure is the order of its sections.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game_file_limits.h"

namespace gh::savefile {

constexpr std::size_t RecordLength = 25;
// MaxTextBytes, FigureLimit, SmallestFigure and CountLimit are defined with the file's other limits,
// in core/game_file_limits.h.

// Zero, or a finite magnitude from SmallestFigure to FigureLimit.
bool isStorableFigure(double value);
// Why a figure is not storable, for the player: "…の値（1E-310）が小さすぎます（…）。"
std::string figureProblem(double value, std::string_view what);

// A stretch of records that the counts read so far call for, named by its section.
struct Stretch {
    std::string_view section;
    std::uint64_t records;
};

// A game that cannot be written, or a file that is not a whole, sound game. The message is the one
// the player reads.
class GameFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the file in memory, record by record; nothing reaches the disk until every value has been
// found storable.
class RecordWriter {
public:
    explicit RecordWriter(std::size_t expectedRecords = 0) { bytes_.reserve(expectedRecords * RecordLength); }

    // A figure within FigureLimit; `what` names it in the message when it is not.
    void number(double value, std::string_view what = "数値");
    // A cell or caption that must hold a number; `what` names it in the message when it does not.
    void numberText(std::string_view text, std::string_view what);
    // A whole number within its limit, given as a number or as the text of one.
    void count(double value, const CountLimit& limit);
    void countText(std::string_view text, const CountLimit& limit);
    // Any text; refused when it has no code page 932 form or needs more than 23 bytes.
    void text(std::string_view utf8, std::string_view what);

    std::size_t records() const { return bytes_.size() / RecordLength; }
    std::string take() { return std::move(bytes_); }

private:
    char* newRecord();
    std::string bytes_;
};

// Reads the records of a whole file held in memory. Every read checks that the record is there and
// that it holds a sound value; a failure names the section being read.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    void beginSection(std::string_view name) { section_ = name; }
    // Fails unless the stretches that follow, in their order, are all in the file; the message
    // names the section and the record where the file ends (the record it ends inside, even one
    // read already, or else the first one missing). Called with the stretches known so far, before
    // a count sizes a table, so no table is made larger than the file can fill.
    void require(std::initializer_list<Stretch> ahead) const;
    // The records still to read. The file may end right after the last record's value: the bytes
    // after a value carry no meaning.
    std::uint64_t remaining() const { return (bytes_.size() + RecordLength - 1) / RecordLength - next_; }

    // A finite number within FigureLimit.
    double number();
    // A whole number within its limit.
    std::int64_t count(const CountLimit& limit);
    // A text, converted from code page 932.
    std::string text();

    [[noreturn]] void fail(std::string_view problem) const;

private:
    // The next record, of which at least `valueBytes` are in the file.
    const char* record(std::size_t valueBytes);
    [[noreturn]] void failAt(std::string_view section, std::uint64_t record, std::string_view problem) const;
    std::string_view bytes_;
    std::uint64_t next_ = 0;  // the record to read next, counted from 0
    std::string_view section_;
};

}  // namespace gh::savefile
