#pragma once
// Replacing a file so that a failure at any point leaves the earlier one whole: the new contents go
// to a file of their own beside the target, reach the disk, and only then take the target's name;
// the folder is synced after the rename, so the new name is on the disk too when the caller hears
// that the file is written. The game file and the ranking file are both written this way. Nothing
// that can fail comes after the rename: once the file is in place the write has succeeded.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace gh {

// Writes all the bytes, through interrupted and partial writes; false (errno set) on a failure.
bool writeAll(int fd, const char* bytes, std::size_t size);

// What a name stands for when a file is to be written under it.
enum class TargetKind {
    Missing,     // nothing bears the name: a new file is made under it
    Regular,     // a regular file, directly or at the end of symbolic links
    Folder,      // a folder, directly or at the end of symbolic links
    Other,       // a FIFO, a device, a socket, ... (directly or at the end of links)
    BrokenLink,  // a symbolic link whose end is missing or that loops
    Unknown,     // the name cannot be looked up (see `error`)
};

struct WriteTarget {
    TargetKind kind = TargetKind::Missing;
    // The file to replace: the name itself, or for a link the file it finally names, so that the
    // link stays a link and the file the player meant gets the new contents.
    std::string path;
    struct stat info{};  // of the file at `path`, when it exists
    int error = 0;       // for Unknown: the errno of the look-up
};

// Looks the name up once: the checks before a write and the write itself use the path it gives.
WriteTarget resolveWriteTarget(const std::string& name);

// The player's words for a BrokenLink target: a chain of links that loops, or one whose end is missing.
std::string brokenLinkText(const WriteTarget& target);

// A file's new contents, written and synced under a temporary name beside it, waiting to take its
// name; one that never does is removed. `mode` is the permission bits to give it (an existing
// file's, which a replacement keeps); without one it gets the bits of any newly created file, 0666
// less the umask. Games writing at the same time never share a temporary file. A file-size limit
// fails the write with EFBIG instead of ending the program.
//
// The folder is opened for its sync before the rename. A folder that cannot be opened (one its
// owner may write and enter but not list) is not synced: the file is written all the same, rather
// than put in place and then reported as not written.
class PendingFile {
public:
    PendingFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // 0 when the contents are written and synced, or the errno of the step that failed (no
    // temporary file then stays).
    int error() const { return error_; }
    // Gives the contents the target's name, over any file that bears it (`overwrite`) or only where
    // nothing does (EEXIST otherwise). Returns 0, or the errno of the rename, the target then being
    // as it was. Once it is in place, nothing more is reported.
    int putInPlace(bool overwrite);

private:
    std::string target_;
    std::string temporary_;
    int folder_ = -1;  // the target's folder, open for its sync; -1 when it cannot be opened
    int error_ = 0;
    bool placed_ = false;
};

// A PendingFile put in place over the target at once. Returns 0, or the errno of the step that
// failed; the target is then as it was, and no temporary file stays.
int replaceFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write);

// The same, for a file that must not exist yet: EEXIST (and nothing written) when it does.
int createFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write);

// The player's words for why a file could not be written or read: Japanese for the common causes
// (no space, no permission, a read-only file system, a folder, too large, a quota, ...), the
// system's own text otherwise.
std::string fileErrorText(int error);

}  // namespace gh
