#include "lifecycle/ranking.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>

#include "core/cp932.h"
#include "core/file_replace.h"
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

// Gives up to 25 bytes of the file from an offset; fewer where the file ends.
using FetchBytes = std::function<std::size_t(std::uint64_t offset, char* bytes)>;

// Reads the value of one record, or nothing when the record cannot be read. The bytes after a
// value are never written, so the file may end right after the last value.
class RecordReader {
public:
    RecordReader(std::uint64_t fileBytes, FetchBytes fetch) : fileBytes_(fileBytes), fetch_(std::move(fetch)) {}

    // The records that are at least partly in the file.
    std::uint64_t present() const { return (fileBytes_ + ranking::RecordBytes - 1) / ranking::RecordBytes; }

    std::optional<std::string> text(std::uint64_t record) {
        if (record > present()) return std::nullopt;
        char bytes[ranking::RecordBytes];
        const std::size_t got = fetch_((record - 1) * ranking::RecordBytes, bytes);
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
    std::uint64_t fileBytes_;
    FetchBytes fetch_;
};

// The fields of the entry whose records start at `first`; `anyRead` and `allRead` tell how many of
// them could be read (those that could not are empty).
std::vector<std::string> readEntry(RecordReader& reader, std::uint64_t first, bool& anyRead, bool& allRead) {
    std::vector<std::string> fields;
    anyRead = false;
    allRead = true;
    for (int field = 0; field < ranking::Cols; ++field) {
        auto text = reader.text(first + static_cast<std::uint64_t>(field));
        if (text)
            anyRead = true;
        else
            allRead = false;
        fields.push_back(text.value_or(""));
    }
    return fields;
}

// Every record has its fixed place, so a record that cannot be read costs its own field alone: the
// entry keeps the fields that can be read, and only an entry without any is lost. A count that is
// no count costs nothing either: the entries are then as many as the file has room for. The game
// always writes a count equal to its entries, so entries past a smaller count are the file's too, a
// damaged count's entries: they are kept by the same rule.
RankingRead readRecords(RecordReader& reader) {
    RankingRead result{emptyRanking()};
    if (reader.present() == 0) return result;
    std::uint64_t entries = 0;
    const auto countText = reader.text(1);
    const auto rowCount = countText ? parseCellNumber(*countText) : std::nullopt;
    // The count came from a 32-bit integer; anything else is not a row count.
    if (rowCount && *rowCount >= 1 && *rowCount <= INT32_MAX && *rowCount == std::floor(*rowCount)) {
        entries = static_cast<std::uint64_t>(*rowCount) - 1;
        if (reader.present() > 1 + entries * ranking::Cols) result.whole = false;
    } else {
        result.whole = false;
        entries = (reader.present() - 1 + ranking::Cols - 1) / ranking::Cols;
    }

    // Nothing is allocated for entries that are not in the file.
    for (std::uint64_t entry = 0; entry < entries; ++entry) {
        const std::uint64_t first = 2 + entry * ranking::Cols;
        if (first > reader.present()) {
            result.whole = false;
            break;
        }
        bool anyRead = false, allRead = false;
        std::vector<std::string> fields = readEntry(reader, first, anyRead, allRead);
        if (!allRead) result.whole = false;
        if (anyRead) result.ranking.addRow(std::move(fields));
    }
    for (std::uint64_t first = 2 + entries * ranking::Cols; first <= reader.present(); first += ranking::Cols) {
        bool anyRead = false, allRead = false;
        std::vector<std::string> fields = readEntry(reader, first, anyRead, allRead);
        if (anyRead) result.ranking.addRow(std::move(fields));
    }
    return result;
}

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

// A reason as a notice gives it, in brackets within its sentence: without a full stop of its own.
std::string bracketed(std::string reason) {
    constexpr std::string_view FullStop = "。";
    if (reason.ends_with(FullStop)) reason.resize(reason.size() - FullStop.size());
    return "（" + reason + "）";
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The advisory lock that games of one user take around reading, updating and replacing the
// ranking. It lives on a file of its own: "ranking.dat" is replaced by a rename at every update,
// so a lock on it would guard a file that is no longer the ranking. Locking needs the file open,
// not writable, so a lock file that another user made serves as well; only a regular file is
// taken for one.
class RankingLock {
public:
    // A link under the lock's name is not followed: the lock would be made wherever it points,
    // outside the data folder.
    explicit RankingLock(const std::filesystem::path& folder)
        : file_(::open((folder / ranking::LockFileName).c_str(),
                       O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644)) {
        if (!file_.valid()) {
            const int error = errno;
            struct stat info{};
            const bool link = error == ELOOP && ::lstat((folder / ranking::LockFileName).c_str(), &info) == 0 &&
                              S_ISLNK(info.st_mode);
            reason_ = link ? "シンボリックリンクです。" : fileErrorText(error);
            return;
        }
        struct stat info{};
        if (::fstat(file_.get(), &info) != 0) {
            reason_ = fileErrorText(errno);
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            reason_ = "通常のファイルではありません。";
            return;
        }
        int result;
        do result = ::flock(file_.get(), LOCK_EX);
        while (result != 0 && errno == EINTR);
        held_ = result == 0;
        if (!held_) reason_ = fileErrorText(errno);
    }
    // Closing the file lets the lock go.
    bool held() const { return held_; }
    // Why it is not held.
    const std::string& reason() const { return reason_; }

private:
    FileDescriptor file_;
    bool held_ = false;
    std::string reason_;
};

// Where a damaged file is kept: "ranking.dat.bak", and for later ones "ranking.dat.bak.2", ... so
// that no copy ever takes the place of an earlier one.
std::filesystem::path spareFile(const std::filesystem::path& folder, int number) {
    std::string name(ranking::SpareFileName);
    if (number > 1) name += "." + std::to_string(number);
    return folder / name;
}

bool copyFile(int from, int to) {
    char buffer[1 << 16];
    for (off_t offset = 0;;) {
        ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!writeAll(to, buffer, static_cast<std::size_t>(got))) return false;
        offset += got;
    }
}

}  // namespace

Grid emptyRanking() {
    Grid grid(1, ranking::Cols, 1, 0);
    for (int col = 0; col < ranking::Cols; ++col) grid.setText(0, col, std::string(Headers[col]));
    return grid;
}

Grid readRanking(std::istream& in) { return readRankingFile(in).ranking; }

RankingRead readRankingFile(std::istream& in) {
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    RecordReader reader(size > 0 ? static_cast<std::uint64_t>(size) : 0, [&in](std::uint64_t offset, char* bytes) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in) return std::size_t{0};
        in.read(bytes, ranking::RecordBytes);
        return static_cast<std::size_t>(in.gcount());
    });
    return readRecords(reader);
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

RankingUpdate appendRankingEntry(const std::filesystem::path& folder, const RankingEntry& entry) {
    RankingUpdate update{emptyRanking(), {}};
    Grid& ranking = update.ranking;
    auto addEntry = [&] {
        ranking.addRow(std::vector<std::string>(entry.begin(), entry.end()));
        ranking.sortByColumn(ranking::Score, SortOrder::NumericDescending);
    };
    // Each thing the player should know, in the order it happened.
    auto tell = [&](const std::string& line) {
        if (!update.notice.empty()) update.notice += "\n";
        update.notice += line;
    };
    // Without a data folder (no home directory) the ranking is shown but kept nowhere, rather than
    // written into whatever the working directory happens to be.
    if (folder.empty()) {
        addEntry();
        return update;
    }
    const auto file = rankingFile(folder);
    const std::string notKept = "今回の結果を歴代ランキングに記録しませんでした。";
    auto unreadable = [&](const std::string& reason) {
        return "「" + file.string() + "」を読めないため" + bracketed(reason) + "、" + notKept;
    };
    auto unwritten = [&](int error) {
        return "「" + file.string() + "」に書き込めなかったため" + bracketed(fileErrorText(error)) + "、" + notKept;
    };
    const std::string notAFile = "「" + file.string() + "」は通常のファイルではないため、歴代ランキングに記録しませんでした。";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Games ending together take turns; without the lock (a folder that cannot be written) the file
    // is still read and shown, but never written.
    RankingLock lock(folder);
    bool mayWrite = lock.held();
    if (!mayWrite)
        tell("「" + (folder / ranking::LockFileName).string() + "」を使えないため" + bracketed(lock.reason()) + "、" +
             notKept);

    // A link is followed to the file it names, which the rewrite then replaces; the link stays.
    const WriteTarget target = resolveWriteTarget(file.string());
    bool whole = true;
    FileDescriptor in(-1);
    struct stat info{};
    if (target.kind == TargetKind::Unknown) {
        if (mayWrite) tell(unreadable(fileErrorText(target.error)));
        mayWrite = false;
    } else if (target.kind == TargetKind::BrokenLink) {
        if (mayWrite) tell(unreadable(brokenLinkText(target)));
        mayWrite = false;
    } else if (target.kind != TargetKind::Regular && target.kind != TargetKind::Missing) {
        // A FIFO would block the game, a device would give anything: neither is read nor replaced.
        mayWrite = false;
        tell(notAFile);
    } else if (target.kind == TargetKind::Regular) {
        FileDescriptor opened(::open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!opened.valid() || ::fstat(opened.get(), &info) != 0) {
            // A file that exists but cannot be read is left alone rather than replaced by this one entry.
            if (mayWrite) tell(unreadable(fileErrorText(errno)));
            mayWrite = false;
        } else if (!S_ISREG(info.st_mode)) {
            // Replaced by something else since it was looked up.
            mayWrite = false;
            tell(notAFile);
        } else {
            const int fd = opened.get();
            RecordReader reader(static_cast<std::uint64_t>(info.st_size), [fd](std::uint64_t offset, char* bytes) {
                std::size_t got = 0;
                while (got < ranking::RecordBytes) {
                    ssize_t n = ::pread(fd, bytes + got, ranking::RecordBytes - got, static_cast<off_t>(offset + got));
                    if (n < 0 && errno == EINTR) continue;
                    if (n <= 0) break;
                    got += static_cast<std::size_t>(n);
                }
                return got;
            });
            RankingRead read = readRecords(reader);
            ranking = std::move(read.ranking);
            whole = read.whole;
            in.reset(opened.release());
        }
    }
    addEntry();
    if (!mayWrite) return update;

    const std::optional<mode_t> mode =
        in.valid() ? std::optional<mode_t>(info.st_mode & 07777) : std::nullopt;
    // The new file is written and synced before anything else changes, so a copy of a damaged file
    // is made only when the rewrite can follow it: a full disk or a file-size limit leaves neither.
    std::ostringstream out;
    writeRanking(out, ranking);
    const std::string bytes = out.str();
    PendingFile rewrite(target.path, mode, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); });
    if (rewrite.error() != 0) {
        tell(unwritten(rewrite.error()));
        return update;
    }
    std::string kept;
    if (!whole) {
        // The rewrite leaves out what could not be read: the file as it was is kept beside it first,
        // under a name of its own.
        int copyError = EEXIST;
        std::filesystem::path spare;
        for (int number = 1; copyError == EEXIST && number <= 1000; ++number) {
            spare = spareFile(folder, number);
            // Only earlier copies are stepped over; anything else under the name stops the rewrite.
            struct stat existing{};
            if (::lstat(spare.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
                copyError = S_ISDIR(existing.st_mode) ? EISDIR : EEXIST;
                break;
            }
            copyError = createFile(spare.string(), mode, [&](int out) { return copyFile(in.get(), out); });
        }
        if (copyError != 0) {
            tell("「" + file.string() + "」に読めない記録がありましたが、元のファイルの控えを作れなかったため" +
                 bracketed(fileErrorText(copyError)) + "、書き換えず、" + notKept);
            return update;
        }
        kept = spare.string();
    }
    // A failed rename leaves the earlier file as it was; the window shows the ranking all the same.
    if (const int renameError = rewrite.putInPlace(true); renameError != 0) {
        std::string line = unwritten(renameError);
        if (!kept.empty()) line += "読めない記録があった元のファイルは「" + kept + "」に控えてあります。";
        tell(line);
    } else if (!kept.empty()) {
        tell("「" + file.string() + "」に読めない記録がありました。読めた記録で書き直し、元のファイルを「" + kept +
             "」に残しました。");
    }
    return update;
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
