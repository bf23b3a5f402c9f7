#pragma once
// The game file is a flat run of 25-byte records, one value each: a number as a little-endian
// double, or a text as a 16-bit byte count followed by at most 23 bytes of code page 932. The file
// carries no header and no count of its own; its structure is the order of its sections.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gh::savefile {

constexpr std::size_t RecordLength = 25;
constexpr std::size_t MaxTextBytes = 23;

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

    void number(double value);
    // A cell or caption that must hold a number; `what` names it in the message when it does not.
    void numberText(std::string_view text, std::string_view what);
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
    // Fails unless at least `records` more records follow.
    void require(std::uint64_t records) const;
    std::uint64_t remaining() const { return bytes_.size() / RecordLength - next_; }

    // A finite number.
    double number();
    // A whole number from minimum to maximum (a row count, a switch, a level, ...).
    std::int64_t count(std::int64_t minimum, std::int64_t maximum);
    // A text, converted from code page 932.
    std::string text();

    [[noreturn]] void fail(std::string_view problem) const;

private:
    const char* record();
    std::string_view bytes_;
    std::uint64_t next_ = 0;  // the record to read next, counted from 0
    std::string_view section_;
};

}  // namespace gh::savefile
