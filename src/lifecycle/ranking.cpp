#include "lifecycle/ranking.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>

#include "core/cp932.h"
#include "core/game.h"
#include "core/numtext.h"
#include "lifecycle/new_game.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr std::array<std::string_view, ranking::Cols> Headers = {
    "社名", "得点", "販売台数", "シェア", "資本金", "F1ﾎﾟｲﾝﾄ", "F1勝利数", "難易度", "年数", "日時"};

std::uint16_t readU16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

void appendU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// Reads the value of one record, or nothing when the record cannot be read. The bytes after a
// value are never written, so the file may end right after the last value.
class RecordReader {
public:
    explicit RecordReader(std::istream& in) : in_(in) {}

    std::optional<std::string> text(std::uint64_t record) {
        char bytes[ranking::RecordBytes];
        in_.clear();
        in_.seekg(static_cast<std::streamoff>((record - 1) * ranking::RecordBytes));
        if (!in_) return std::nullopt;
        in_.read(bytes, sizeof bytes);
        const auto got = static_cast<std::size_t>(in_.gcount());
        if (got < 2) return std::nullopt;
        switch (readU16(bytes)) {
            case ranking::IntegerTag: {
                if (got < 6) return std::nullopt;
                const auto value = static_cast<std::int32_t>(readU16(bytes + 2) | std::uint32_t{readU16(bytes + 4)} << 16);
                return std::to_string(value);
            }
            case ranking::TextTag: {
                if (got < 4) return std::nullopt;
                const std::size_t length = readU16(bytes + 2);
                if (length > ranking::MaxTextBytes || got < 4 + length) return std::nullopt;
                return cp932::decode(std::string_view(bytes + 4, length));
            }
            default:
                return std::nullopt;
        }
    }

private:
    std::istream& in_;
};

std::string record(std::uint16_t tag, std::string_view value) {
    std::string bytes;
    appendU16(bytes, tag);
    bytes.append(value);
    return bytes;
}

// The code page 932 form of a text, cut at a character boundary to fit a record; a character that
// code page 932 lacks becomes "?".
std::string recordText(std::string_view utf8) {
    if (auto whole = cp932::encode(utf8); whole && whole->size() <= ranking::MaxTextBytes) return *whole;
    std::string bytes;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = start + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        std::string character = cp932::encode(utf8.substr(start, end - start)).value_or("?");
        if (bytes.size() + character.size() > ranking::MaxTextBytes) break;
        bytes += character;
        start = end;
    }
    return bytes;
}

std::filesystem::path rankingFile(const std::filesystem::path& folder) { return folder / ranking::FileName; }

}  // namespace

Grid emptyRanking() {
    Grid grid(1, ranking::Cols, 1, 0);
    for (int col = 0; col < ranking::Cols; ++col) grid.setText(0, col, std::string(Headers[col]));
    return grid;
}

Grid readRanking(std::istream& in) {
    Grid grid = emptyRanking();
    RecordReader reader(in);
    auto countText = reader.text(1);
    if (!countText) return grid;
    auto rowCount = parseCellNumber(*countText);
    // The count came from a 32-bit integer; anything else is not a row count.
    if (!rowCount || *rowCount < 1 || *rowCount > INT32_MAX || *rowCount != std::floor(*rowCount)) return grid;

    const auto entries = static_cast<std::uint64_t>(*rowCount) - 1;
    std::uint64_t next = 2;
    for (std::uint64_t entry = 0; entry < entries; ++entry) {
        std::vector<std::string> fields;
        for (int field = 0; field < ranking::Cols; ++field) {
            auto text = reader.text(next++);
            if (!text) return grid;
            fields.push_back(std::move(*text));
        }
        grid.addRow(std::move(fields));
    }
    return grid;
}

void writeRanking(std::ostream& out, const Grid& ranking) {
    std::string bytes;
    auto put = [&](std::string value) {
        // The previous record ends with zeros up to its 25 bytes; this one ends after its value.
        bytes.resize((bytes.size() + ranking::RecordBytes - 1) / ranking::RecordBytes * ranking::RecordBytes, '\0');
        bytes += value;
    };
    std::string count(4, '\0');
    const auto rows = static_cast<std::uint32_t>(ranking.rows());
    for (int i = 0; i < 4; ++i) count[i] = static_cast<char>(rows >> (8 * i) & 0xFF);
    put(record(ranking::IntegerTag, count));
    for (int row = 1; row < ranking.rows(); ++row)
        for (int col = 0; col < ranking::Cols; ++col) {
            std::string text = recordText(ranking.text(row, col));
            std::string length;
            appendU16(length, static_cast<std::uint16_t>(text.size()));
            put(record(ranking::TextTag, length + text));
        }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

RankingEntry rankingEntry(const Game& game, const std::string& playerScore, const std::string& playedAt) {
    const Grid& sheet = game.sheet;
    const int value = valueColumn(PlayerCompany);
    const std::string& code = sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol);
    RankingEntry entry;
    entry[ranking::CompanyName] = sheet.text(sheet::CompanyName, value);
    entry[ranking::Score] = playerScore;
    entry[ranking::Units] = sheet.text(sheet::AnnualUnitsSold, value);
    entry[ranking::Share] = sheet.text(sheet::MarketShare, value);
    entry[ranking::Capital] = sheet.text(sheet::Capital, value);
    entry[ranking::F1Points] = sheet.text(sheet::F1PointTotalRow, sheet::F1PointTotalCol);
    entry[ranking::F1Wins] = sheet.text(sheet::F1WinCountRow, sheet::F1WinCountCol);
    entry[ranking::Difficulty] = std::string(difficultyName(difficultyLevel(code)));
    entry[ranking::Years] = game.panel.yearNumber;
    entry[ranking::PlayedAt] = playedAt;
    return entry;
}

Grid appendRankingEntry(const std::filesystem::path& folder, const RankingEntry& entry) {
    const auto file = rankingFile(folder);
    Grid ranking = emptyRanking();
    std::error_code error;
    // Without a data folder (no home directory) the ranking is shown but kept nowhere, rather than
    // written into whatever the working directory happens to be.
    const bool exists = !folder.empty() && std::filesystem::exists(file, error);
    bool mayWrite = !folder.empty() && !exists;
    if (exists) {
        std::ifstream in(file, std::ios::binary);
        mayWrite = in.is_open();
        if (mayWrite) ranking = readRanking(in);
    }

    ranking.addRow(std::vector<std::string>(entry.begin(), entry.end()));
    ranking.sortByColumn(ranking::Score, SortOrder::NumericDescending);

    // A file that exists but cannot be read is left alone rather than replaced by this one entry.
    if (!mayWrite) return ranking;
    std::filesystem::create_directories(folder, error);
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return ranking;
        writeRanking(out, ranking);
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return ranking;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) std::filesystem::remove(temporary, error);
    return ranking;
}

std::string playedAtNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace gh
