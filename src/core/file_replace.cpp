#include "core/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace gh {

bool writeAll(int fd, const char* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::write(fd, bytes + done, size - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;  // a write that takes nothing and says nothing would loop for ever
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

namespace {

TargetKind kindOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return TargetKind::Regular;
    if (S_ISDIR(info.st_mode)) return TargetKind::Folder;
    return TargetKind::Other;
}

}  // namespace

WriteTarget resolveWriteTarget(const std::string& name) {
    WriteTarget target;
    target.path = name;
    if (::lstat(name.c_str(), &target.info) != 0) {
        target.error = errno;
        target.kind = errno == ENOENT ? TargetKind::Missing : TargetKind::Unknown;
        return target;
    }
    if (!S_ISLNK(target.info.st_mode)) {
        target.kind = kindOf(target.info);
        return target;
    }
    // The file the chain of links finally names, as one absolute path: the checks and the write
    // then cannot disagree on which file is meant.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name.c_str(), nullptr), &std::free);
    if (!resolved) {
        target.error = errno;
        target.kind = errno == ENOENT || errno == ELOOP ? TargetKind::BrokenLink : TargetKind::Unknown;
        return target;
    }
    target.path = resolved.get();
    if (::stat(target.path.c_str(), &target.info) != 0) {
        target.error = errno;
        target.kind = errno == ENOENT ? TargetKind::BrokenLink : TargetKind::Unknown;
        return target;
    }
    target.kind = kindOf(target.info);
    return target;
}

std::string brokenLinkText(const WriteTarget& target) {
    return target.error == ELOOP ? fileErrorText(ELOOP) : "リンク先のファイルがありません。";
}

namespace {

// A file-size limit ends the program with SIGXFSZ at the write that crosses it, unless the signal
// is ignored: the write then fails with EFBIG, like a full disk. Only the default disposition is
// changed, and only while a file is written; a handler the program set stays in place.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        if (::sigaction(SIGXFSZ, nullptr, &previous_) == 0 && previous_.sa_handler == SIG_DFL &&
            !(previous_.sa_flags & SA_SIGINFO))
            restore_ = ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (restore_) ::sigaction(SIGXFSZ, &previous_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_{};
    bool restore_ = false;
};

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::size_t RandomLetters = 6;

std::string randomLetters() {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits))
        bits = static_cast<std::uint64_t>(std::time(nullptr)) ^ static_cast<std::uint64_t>(::getpid()) << 32;
    bits += ++counter * 0x9E3779B97F4A7C15ull;
    std::string letters;
    for (std::size_t i = 0; i < RandomLetters; ++i, bits /= sizeof Letters - 1)
        letters += Letters[bits % (sizeof Letters - 1)];
    return letters;
}

// "<folder>/<name>.tmp-XXXXXX" beside the target. A name near the file system's limit is shortened,
// at a character boundary, so that the temporary name stays within the limit too.
std::string temporaryName(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    const std::size_t room = static_cast<std::size_t>(nameMax) - std::min<std::size_t>(
                                                                     static_cast<std::size_t>(nameMax),
                                                                     TemporaryMark.size() + RandomLetters);
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return folder + name + std::string(TemporaryMark) + randomLetters();
}

// The folder that holds the file, open for the sync that makes its entries durable, so the new name
// survives a power cut once the caller is told the file is written; -1 when it cannot be opened.
int openFolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Puts the temporary file in place: over the target, or only where nothing bears its name.
int takeName(const std::string& temporary, const std::string& target, bool overwrite) {
    if (overwrite) return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that rename: a second link is made only where no name is.
    if (::link(temporary.c_str(), target.c_str()) != 0) return errno;
    ::unlink(temporary.c_str());
    return 0;
}

}  // namespace

PendingFile::PendingFile(const std::string& target, std::optional<mode_t> mode,
                         const std::function<bool(int fd)>& write)
    : target_(target) {
    FileSizeSignalIgnored fileSizeLimitFails;
    int fd = -1;
    // A new file is created with 0666 so that the umask (or a folder's default ACL) gives it the
    // bits every new file of the user gets; a replacement starts private and takes the old bits.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary_ = temporaryName(target);
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error_ = errno;
        temporary_.clear();
        return;
    }
    errno = 0;
    if ((mode && ::fchmod(fd, *mode) != 0) || !write(fd) || ::fsync(fd) != 0) error_ = errno ? errno : EIO;
    if (::close(fd) != 0 && error_ == 0) error_ = errno;
    if (error_ != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return;
    }
    folder_ = openFolderOf(target);
}

PendingFile::~PendingFile() {
    if (!placed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    if (folder_ >= 0) ::close(folder_);
}

int PendingFile::putInPlace(bool overwrite) {
    if (error_ != 0) return error_;
    if (placed_) return 0;
    if (const int error = takeName(temporary_, target_, overwrite); error != 0) return error;
    placed_ = true;
    // The file is in place and reads back; a sync of the folder that fails now cannot undo that,
    // and a file system that cannot sync a folder has nothing to do.
    if (folder_ >= 0) ::fsync(folder_);
    return 0;
}

int replaceFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write) {
    return PendingFile(target, mode, write).putInPlace(true);
}

int createFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write) {
    return PendingFile(target, mode, write).putInPlace(false);
}

std::string fileErrorText(int error) {
    switch (error) {
        case ENOSPC: return "ディスクの空き容量が足りません。";
        case EDQUOT: return "ディスクの使用量の上限（クォータ）を超えます。";
        case EFBIG: return "ファイルが大きすぎます（ファイルの大きさの上限を超えます）。";
        case EACCES:
        case EPERM: return "アクセスする権限がありません。";
        case EROFS: return "読み込み専用のファイルシステムです。";
        case EISDIR: return "フォルダーです。";
        case ENOENT: return "フォルダーまたはファイルが見つかりません。";
        case ENOTDIR: return "途中の名前がフォルダーではありません。";
        case ENAMETOOLONG: return "名前が長すぎます。";
        case ELOOP: return "リンクが循環しています。";
        // What open gives for a socket, or a device whose device is not there.
        case ENXIO: return "通常のファイルではありません。";
        case EIO: return "入出力エラーが起きました。";
        case EEXIST: return "同じ名前のファイルがすでにあります。";
        case EMFILE:
        case ENFILE: return "開いているファイルが多すぎます。";
        case EBUSY:
        case ETXTBSY: return "ファイルが使用中です。";
        default: return std::strerror(error);
    }
}

}  // namespace gh
