#pragma once
// Replacing a file so that a failure at any point leaves the earlier one whole: the new contents go
// to a file of their own beside the target, reach the disk, and only then take the target's name;
// the folder is synced after the rename, so the new name is on the disk too when the caller hears
// that the file is written. The game file and the ranking file are both written this way.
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

// Creates a temporary file beside the target, lets `write` fill it, syncs it and renames it over
// the target. `mode` is the permission bits to give it (an existing file's, which a replacement
// keeps); without one it gets the bits of any newly created file, 0666 less the umask. Returns 0,
// or the errno of the step that failed; the target is then as it was, and no temporary file
// stays (but for a folder that cannot be synced after the rename: the new file is then in place,
// not known to be on the disk, and that is reported). Games writing at the same time never share a temporary file. A file-size limit fails the
// write with EFBIG instead of ending the program.
int replaceFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write);

// The same, for a file that must not exist yet: EEXIST (and nothing written) when it does.
int createFile(const std::string& target, std::optional<mode_t> mode, const std::function<bool(int fd)>& write);

// The player's words for why a file could not be written or read: Japanese for the common causes
// (no space, no permission, a read-only file system, a folder, too large, a quota, ...), the
// system's own text otherwise.
std::string fileErrorText(int error);

}  // namespace gh
