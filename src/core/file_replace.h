#pragma once
// Replacing a file so that a failure at any point leaves the earlier one whole: the new contents go
// to a file of their own beside the target, reach the disk, and only then take the target's name.
// The game file and the ranking file are both written this way.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace gh {

// Writes all the bytes, through interrupted and partial writes; false (errno set) on a failure.
bool writeAll(int fd, const char* bytes, std::size_t size);

// Creates a temporary file beside the target with the given permission bits, lets `write` fill it,
// syncs it and renames it over the target. Returns 0, or the errno of the step that failed; the
// target is then as it was, and no temporary file stays. Games writing at the same time never share
// a temporary file.
int replaceFile(const std::string& target, mode_t mode, const std::function<bool(int fd)>& write);

}  // namespace gh
